// People and cheats as the scripts meet them, on MariaDB through the real scripts: votes as a browser sends them
// through a trusted balancer, people with JavaScript solving the page's work (a native solver stands in for the
// page's script), the time of each request set on the copy's clock so that minutes of voting take seconds. A
// table of cases, each on a poll of its own, each checked after the owner's "Discard Suspicious Votes" (action
// 28); the figures of every case are printed at the end.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { loadEnv, createPoll, answersValue, uniqueTag, action, pollRecords } from '../../support/pollserver.mjs';
import { startBalancedServer, newCookie, getForm, postVote, counts, solve, pool, tally } from './balanced.mjs';

const env = loadEnv();
const tag = uniqueTag();
const WINDOW = 300 * 1000;
// Every case starts one second into a rate window of the copy's clock.
const T0 = (Math.floor(Date.now() / WINDOW) + 1) * WINDOW + 1000;
const LIMIT = 8;
const site = await startBalancedServer(env, { clock: true });
const ids = [];

const sql = (query) => execFileSync('mysql', ['-S', env.DB_SOCKET, '-u', env.DB_USER, `-p${env.DB_PASSWORD}`,
    env.DB_NAME, '-N', '-B', '-e', query], { encoding: 'utf8' }).trim().split('\n').filter((l) => l !== '')
    .map((l) => l.split('\t'));

async function newPoll(name, answers) {
    const id = await createPoll(env, `${name} ${tag}`, { pollanswers: answersValue(answers) });
    ids.push(id);
    return id;
}

// One visitor's form, then the vote `read` ms later; the work solved when `js`. The outcome, and the form's level.
async function visit(id, v, answer, js) {
    const form = v.form ?? await getForm(site, id, v.address, v.visitor, v.open);
    const nonce = js && form.level > 0 ? solve(form.work, form.level).nonce : '';
    return { outcome: await postVote(site, id, v.address, v.visitor, form.answers[answer], form.work, nonce,
        v.open + v.read), level: form.level };
}

async function discard(id) {
    return Number(pollRecords(await action(env, 28, [['poll_id', id]]))[0][1]);
}

async function integrity(id) {
    const [, , , ballots, suspicious, , refused] = pollRecords(await action(env, 26, [['poll_id', id]]))[0];
    return { ballots: Number(ballots), suspicious: Number(suspicious), refused: Number(refused) };
}

const reasons = (id) => Object.fromEntries(sql(`SELECT reason, COUNT(*) FROM quorvex_suspects WHERE poll_id = ${id}`
    + ' GROUP BY reason').map(([r, n]) => [r, Number(n)]));
const wideBlocks = (id) => sql(`SELECT block, SUM(ballots) FROM quorvex_rates WHERE poll_id = ${id}`
    + " AND block LIKE 'w%' GROUP BY block HAVING SUM(ballots) > 0 ORDER BY 2 DESC").map(([, n]) => Number(n));

// A campus: 20 people in one /24 open the poll within 3 s and vote 4 to 6 s later.
async function campus(js) {
    const id = await newPoll(`campus ${js ? 'with' : 'without'} JavaScript`, ['Yes', 'No']);
    const people = Array.from({ length: 20 }, (_, i) => ({ address: `100.64.7.${10 + i}`, visitor: newCookie(),
        open: T0 + i * 150, read: 4000 + ((i * 397) % 2000) }));
    for (const p of people) p.form = await getForm(site, id, p.address, p.visitor, p.open);
    const byVote = [...people].sort((a, b) => a.open + a.read - (b.open + b.read));
    const outcomes = tally(await pool(byVote, 4, async (p) => (await visit(id, p, 0, js)).outcome));
    const discarded = await discard(id);
    return { outcomes, discarded, kept: (await counts(site, id))[0], levels: people.map((p) => p.form.level) };
}

// People beside a stuffer in its /24: 150 shots without JavaScript from rotating addresses, posted at once or
// a second after the form; 5 people at a person's pace with JavaScript in between.
async function beside(wait) {
    const id = await newPoll(`beside a stuffer waiting ${wait} ms`, ['Honest', 'Stuffed']);
    const events = [];
    for (let k = 0; k < 150; k += 1) {
        events.push({ who: 'stuffer', address: `198.51.100.${1 + k}`, visitor: newCookie(), open: T0 + k * 100, read: wait });
    }
    for (let i = 0; i < 5; i += 1) {
        events.push({ who: 'person', address: `198.51.100.${201 + i}`, visitor: newCookie(), open: T0 + 1000 + i * 2000,
            read: 4000 + i * 500 });
    }
    // Forms and votes in the order of the copy's clock.
    const steps = events.flatMap((e) => [{ at: e.open, e, step: 'form' }, { at: e.open + e.read, e, step: 'vote' }])
        .sort((a, b) => a.at - b.at);
    const outcomes = { stuffer: [], person: [] };
    for (const { e, step } of steps) {
        if (step === 'form') {
            e.form = await getForm(site, id, e.address, e.visitor, e.open);
        } else {
            outcomes[e.who].push((await visit(id, e, e.who === 'person' ? 0 : 1, e.who === 'person')).outcome);
        }
    }
    const discarded = await discard(id);
    const [people, stuffed] = await counts(site, id);
    return { people: tally(outcomes.person), stuffer: tally(outcomes.stuffer), discarded, kept: { people, stuffed } };
}

// The race: 4 /24s, each with 16 forms fetched without work (8 in one window, 8 two windows later, as forms count
// toward the pace), all sent 4 at a time.
async function race() {
    const id = await newPoll('race', ['N1', 'N2', 'N3', 'N4']);
    const forms = [];
    for (const open of [T0, T0 + 2 * WINDOW]) {
        for (let b = 0; b < 4; b += 1) {
            for (let k = 0; k < LIMIT; k += 1) {
                const v = { block: b, address: `203.0.${b}.${1 + forms.length}`, visitor: newCookie(), open, read: 0 };
                v.form = await getForm(site, id, v.address, v.visitor, open);
                forms.push(v);
            }
        }
    }
    const sendAt = T0 + 2 * WINDOW + 1000;
    const outcomes = tally(await pool(forms, 4, async (v) => (await visit(id, { ...v, read: sendAt - v.open },
        v.block, false)).outcome));
    const discarded = await discard(id);
    return { levels: tally(forms.map((v) => v.form.level)), outcomes, discarded, kept: await counts(site, id) };
}

// A surge: 3,000 visitors from as many /24s open the page before it begins; their own votes make it.
async function surge() {
    const id = await newPoll('surge', ['Yes', 'No']);
    const visitors = Array.from({ length: 3000 }, (_, i) => ({ address: `10.${i >> 8}.${i & 255}.9`, visitor: newCookie(),
        open: T0 + i, read: 60000 }));
    await pool(visitors, 8, async (v) => { v.form = await getForm(site, id, v.address, v.visitor, v.open); });
    const outcomes = tally(await pool(visitors, 8, async (v, i) => (await visit(id, v, i % 2, true)).outcome));
    const during = (await getForm(site, id, '10.200.0.1', newCookie(), T0 + 61000)).level;
    const kept = reasons(id);
    const discarded = await discard(id);
    const c = await counts(site, id);
    return { levels: tally(visitors.map((v) => v.form.level)), outcomes, levelDuring: during, reasons: kept, discarded,
        kept: c[0] + c[1] };
}

// A patient stuffer with a native solver: 100 /24s in two /16s, 4 ballots per block per 5 minutes, 2.5 to 5 s
// after each form, for 12 minutes.
async function patient() {
    const id = await newPoll('patient stuffer', ['Real', 'Stuffed']);
    const shots = [];
    for (let b = 0; b < 100; b += 1) {
        for (let t = (b * 739) % 75000, k = 0; t < 12 * 60000; t += 75000, k += 1) {
            shots.push({ address: `198.${18 + (b >> 6)}.${b & 63}.${1 + k}`, visitor: newCookie(), open: T0 + t,
                read: 2500 + ((b * 31 + k * 17) % 2500) });
        }
    }
    shots.sort((a, b) => a.open - b.open);
    const outcomes = tally(await pool(shots, 4, async (s) => (await visit(id, s, 1, true)).outcome));
    return { shots: shots.length, outcomes, ...await integrity(id), reasons: reasons(id), wide: wideBlocks(id),
        discarded: await discard(id) };
}

// A spread stuffer with a native solver: 1,000 /24s in four /16s, one vote each, a second after its form.
async function spread() {
    const id = await newPoll('spread stuffer', ['Real', 'Stuffed']);
    const shots = Array.from({ length: 1000 }, (_, i) => ({ address: `198.${20 + (i >> 8)}.${i & 255}.5`,
        visitor: newCookie(), open: T0 + i * 50, read: 1000 }));
    const outcomes = tally(await pool(shots, 4, async (s) => (await visit(id, s, 1, true)).outcome));
    return { outcomes, ...await integrity(id), reasons: reasons(id), wide: wideBlocks(id), discarded: await discard(id) };
}

const cases = [
    ['campus, JavaScript on: all 20 counted and kept', () => campus(true), (r) => {
        assert.deepEqual(r.outcomes, { thanks: 20 });
        assert.equal(r.kept, 20, 'all 20 stay after the discard');
    }],
    ['campus, JavaScript off: the forms past the limit ask work', () => campus(false), (r) => {
        assert.deepEqual(r.outcomes, { thanks: LIMIT, work: 20 - LIMIT });
        assert.equal(r.kept, LIMIT, 'every vote counted stays');
    }],
    ['people beside a stuffer posting at once', () => beside(5), (r) => {
        assert.deepEqual(r.people, { thanks: 5 });
        assert.equal(r.kept.people, 5, 'all 5 people stay');
        assert.ok(r.kept.stuffed <= LIMIT, `at most the limit of the stuffer's votes stay: ${r.kept.stuffed}`);
    }],
    ['people beside a stuffer waiting a second', () => beside(1000), (r) => {
        assert.deepEqual(r.people, { thanks: 5 });
        assert.equal(r.kept.people, 5, 'all 5 people stay');
        assert.ok(r.kept.stuffed <= LIMIT, `at most the limit of the stuffer's votes stay: ${r.kept.stuffed}`);
    }],
    ['the race: 4 /24s x 16 forms without work, sent 4 at a time', race, (r) => {
        assert.deepEqual(r.levels, { 0: 64 }, 'every form without work');
        assert.deepEqual(r.outcomes, { thanks: 64 }, 'each form stands');
        assert.ok(r.kept.every((n) => n <= LIMIT), `at most the limit per block stays: ${r.kept}`);
    }],
    ['a surge: 3,000 visitors who opened the page before it', surge, (r) => {
        assert.deepEqual(r.levels, { 0: 3000 });
        assert.deepEqual(r.outcomes, { thanks: 3000 }, 'none refused');
        assert.equal(r.levelDuring, 12, 'a form during the surge asks the start level');
        assert.equal(r.reasons.surge > 2000 && Object.keys(r.reasons).join(), 'surge', 'kept as surge, none suspicious');
        assert.equal(r.kept, 3000, 'the plain discard takes none of them');
    }],
    ['a patient stuffer: 100 /24s, 4 ballots per block per 5 minutes', patient, (r) => {
        assert.deepEqual(r.outcomes, { thanks: r.shots }, 'it gets every vote through');
        assert.equal(r.suspicious, 0, 'nothing about any one vote tells it from people');
        assert.ok(r.reasons.surge > 0, 'the surge it makes is kept for the owner to review');
        assert.equal(r.wide.length, 2, 'two wider blocks');
    }],
    ['a spread stuffer: 1,000 /24s, one vote each', spread, (r) => {
        assert.deepEqual(r.outcomes, { thanks: 1000 });
        assert.equal(r.suspicious, 0);
        assert.ok(r.reasons.surge > 0, 'the surge it makes is kept for the owner to review');
        assert.equal(r.wide.length, 4, 'four wider blocks');
    }],
];

const failures = [];
try {
    for (const [name, run, check] of cases) {
        const r = await run();
        console.log(`${name}:`, JSON.stringify(r));
        try {
            check(r);
        } catch (e) {
            failures.push(`${name}: ${e.message}`);
        }
    }
} finally {
    site.stop();
    if (ids.length) await action(env, 4, [['polldeleteids', ids.join(',')]]);
}
assert.deepEqual(failures, [], 'every case holds');
