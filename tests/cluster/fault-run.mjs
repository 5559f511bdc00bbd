// Fault run on the Galera cluster: VISITORS distinct visitors each vote on two polls through HAProxy while
// database node 1 is killed with SIGKILL and started again (it rejoins), and front end 2 is stopped and
// started again; admin creates run alongside. A visitor whose vote failed tries again, as a person would.
// At the end every node must hold the same counts, equal to the votes accepted; no visitor counted twice;
// every admin create answered "OK" exists, and theme ids still run without gaps.
// Usage: node fault-run.mjs [VISITORS]   (QUORVEX_CLUSTER_ENV names the cluster's server.env)
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { pollFields, pollRecords, answersValue, uniqueTag } from '../support/pollserver.mjs';
import { env, action, vote, answerIds, onEveryNode, cluster, done } from './cluster-lib.mjs';

const visitorsWanted = Number(process.argv[2] ?? 3000);
const tag = uniqueTag();
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const log = (...a) => console.log(`[${(performance.now() / 1000).toFixed(1)} s]`, ...a);

function clusterAsync(...args) {
    return new Promise((resolve, reject) => {
        const p = spawn(env.CLUSTER_SCRIPT, [...args, '--state-dir', env.STATE_DIR], { stdio: 'inherit' });
        p.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${args.join(' ')}: exit ${code}`))));
    });
}

const ids = [];
for (const name of ['A', 'B']) {
    const title = `Fault ${tag} ${name}`;
    assert.equal(await action(env.URL, 2, pollFields(title, { pollanswers: answersValue(['red', 'green', 'blue']) })), 'OK');
    ids.push(pollRecords(await action(env.URL, 5)).find((r) => r[1] === title)[0]);
    // Thousands of votes from a few address blocks are stuffing to the adaptive defence: this run is about counts.
    assert.equal(await action(env.URL, 27, [['poll_id', ids.at(-1)], ['poll_integrity', 'off']]), 'OK');
}
const answers = await Promise.all(ids.map((id) => answerIds(env.URL, id)));
const votes = [];
for (let i = 0; i < visitorsWanted; i += 1) {
    const visitor = { cookie: randomBytes(16).toString('hex'), address: `10.${(i >> 16) & 255}.${(i >> 8) & 255}.${i & 255}` };
    ids.forEach((id, p) => votes.push({ visitor, poll: p, id, answer: answers[p][(i * 7 + p) % 3] }));
}

// Faults, each when a share of the votes has an answer.
const faults = [
    [0.15, 'kill database node 1 (SIGKILL)', () => clusterAsync('kill-node', '1')],
    [0.35, 'start database node 1 again', () => clusterAsync('start-node', '1')],
    [0.55, 'stop front end 2', () => clusterAsync('stop-front', '2')],
    [0.75, 'start front end 2 again', () => clusterAsync('start-front', '2')],
];
const pending = [];
let answered = 0;
let faultRunning = false;
const tally = { thanks: 0, already: 0, changed: 0, retries: 0, failedFirst: {}, alreadyAfterFailure: 0 };

async function castOne(v) {
    let failedBefore = false;
    for (let attempt = 1; attempt <= 200; attempt += 1) {
        const outcome = await vote(env.URL, v.id, v.answer, v.visitor);
        if (outcome === 'thanks' || outcome === 'already' || outcome === 'changed') {
            tally[outcome] += 1;
            // "already" after a failed try: the failed try was counted (its reply was lost), never twice.
            if (outcome === 'already' && failedBefore) tally.alreadyAfterFailure += 1;
            return outcome;
        }
        tally.retries += 1;
        tally.failedFirst[outcome] = (tally.failedFirst[outcome] ?? 0) + 1;
        failedBefore = failedBefore || outcome !== 'HTTP 503';
        await sleep(100 + Math.random() * 200);
    }
    throw new Error(`vote never answered: ${JSON.stringify(v)}`);
}

// Admin creates alongside the votes: each reply is "OK" or an "ERROR"; every "OK" must be stored.
const admin = { ok: [], error: 0, other: [] };
let adminStop = false;
const adminLoop = (async () => {
    for (let n = 0; !adminStop; n += 1) {
        const title = `Fault admin ${tag} ${n}`;
        const reply = await action(env.URL, n % 2 === 0 ? 2 : 13, n % 2 === 0 ? pollFields(title) : themeFieldsFor(title));
        if (reply === 'OK') admin.ok.push([n % 2 === 0 ? 'poll' : 'theme', title]);
        // "ERROR", possibly with the kind of problem ("ERROR DATABASE UNREACHABLE"); or the balancer's own 50x.
        else if (/^ERROR( [A-Z ]+)?$/.test(reply) || /^HTTP 50[234]$/.test(reply)) admin.error += 1;
        else admin.other.push(reply);
        await sleep(150);
    }
})();

function themeFieldsFor(title) {
    return Object.entries({
        theme_id: '1', theme_desc: title, theme_pollborderwidth: '1', theme_pollbordercolor: '#000000',
        theme_pollbgcolor: '#FFFFFF', theme_resultscolor: '#FF0000', theme_btntext: 'Vote', theme_headerbgcolor: '#000080',
        theme_headerforecolor: '#FFFFFF', theme_headerfont: 'Arial', theme_headerfontsize: '12',
        theme_footerbgcolor: '#EEEEEE', theme_footerforecolor: '#000000', theme_footerfont: 'Arial',
        theme_footerfontsize: '9', theme_questforecolor: '#000000', theme_questfont: 'Verdana',
        theme_questfontsize: '11', theme_answforecolor: '#333333', theme_answfont: 'Verdana', theme_answfontsize: '10',
    });
}

log(`${votes.length} votes from ${visitorsWanted} visitors on polls ${ids.join(', ')}`);
const started = performance.now();
let next = 0;
await Promise.all(Array.from({ length: 24 }, async () => {
    while (next < votes.length) {
        const v = votes[next++];
        await castOne(v);
        answered += 1;
        // One fault at a time: the next starts once the last is over (a node has rejoined, say).
        if (!faultRunning && faults.length && answered >= faults[0][0] * votes.length) {
            const [, what, run] = faults.shift();
            log(what);
            faultRunning = true;
            pending.push(run().then(() => { faultRunning = false; log(`done: ${what}`); }));
        }
    }
}));
const seconds = (performance.now() - started) / 1000;
adminStop = true;
await adminLoop;
await Promise.all(pending);
while (faults.length) {
    const [, what, run] = faults.shift();
    log(`${what} (after the votes)`);
    await run();
}
cluster('wait-synced');
log(`votes answered in ${seconds.toFixed(1)} s (${Math.round(votes.length / seconds)} votes/s with the faults)`);
log(`tally: ${JSON.stringify(tally)}; admin: ${admin.ok.length} OK, ${admin.error} ERROR, other ${JSON.stringify(admin.other)}`);

const expected = new Map();
for (const v of votes) expected.set(v.answer, (expected.get(v.answer) ?? 0) + 1);
assert.equal(tally.changed, 0);
assert.equal(tally.thanks + tally.already, votes.length, 'every vote has an answer');
assert.equal(tally.already, tally.alreadyAfterFailure, '"already" only where a failed try had been counted');
const sql = `SELECT a.answer_id, a.votes + COALESCE(SUM(c.votes), 0) FROM quorvex_answers a LEFT JOIN quorvex_counts c
    ON c.poll_id = a.poll_id AND c.answer_id = a.answer_id WHERE a.poll_id IN (${ids.join(',')})
    GROUP BY a.answer_id, a.votes ORDER BY a.answer_id`;
const want = [...answers.flat()].sort((a, b) => a - b).map((a) => [a, String(expected.get(a))]);
const perNode = onEveryNode(sql);
perNode.forEach((rows, n) => assert.deepEqual(rows, want, `counts on node ${n + 1}`));
for (const rows of onEveryNode(`SELECT poll_id, kind, COUNT(*) FROM quorvex_voters WHERE poll_id IN (${ids.join(',')})
    GROUP BY poll_id, kind ORDER BY poll_id, kind`)) {
    assert.deepEqual(rows, ids.flatMap((id) => [[id, 'a', String(visitorsWanted)], [id, 'c', String(visitorsWanted)]]),
        'one voter row of each kind per visitor and poll');
}
assert.deepEqual(admin.other, [], 'admin actions answer "OK" or "ERROR"');
const titles = new Set(onEveryNode(`SELECT title FROM quorvex_polls WHERE title LIKE 'Fault admin ${tag} %'
    UNION ALL SELECT title FROM quorvex_themes WHERE title LIKE 'Fault admin ${tag} %'`)[0].map((r) => r[0]));
for (const [, title] of admin.ok) assert.ok(titles.has(title), `"OK" create stored: ${title}`);
for (const rows of onEveryNode('SELECT COUNT(*) = MAX(theme_id) FROM quorvex_themes')) {
    assert.deepEqual(rows, [['1']], 'theme ids without gaps');
}
console.log(`fault run: ${votes.length} votes from ${visitorsWanted} visitors; accepted ${tally.thanks}, counted after a lost`
    + ` reply ${tally.alreadyAfterFailure}; stored per answer on each of 3 nodes: ${want.map((w) => w[1]).join('/')};`
    + ` failed tries retried ${tally.retries} ${JSON.stringify(tally.failedFirst)}; admin ${admin.ok.length} OK, ${admin.error} ERROR`);
done();
