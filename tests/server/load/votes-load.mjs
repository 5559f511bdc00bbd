// Bounded load on 127.0.0.1: counts stay exact under parallel votes.
//  - 2,000 votes with distinct cookies on a server with the address check and the work for stuffers off:
//    stored = accepted.
//  - 200 parallel votes from one visitor with protection on: exactly one is counted.
import assert from 'node:assert/strict';
import http from 'node:http';
import https from 'node:https';
import { randomBytes } from 'node:crypto';
import { loadEnv, createPoll, answersValue, uniqueTag, action } from '../../support/pollserver.mjs';
import { startPrivateCopy } from './balanced.mjs';

const env = loadEnv();
const tag = uniqueTag();
const agent = new http.Agent({ keepAlive: false, maxSockets: 64 });
const tlsAgent = new https.Agent({ keepAlive: false, maxSockets: 64 });

function request(url, { method = 'GET', headers = {}, body = '' } = {}) {
    return new Promise((resolve, reject) => {
        const tls = url.startsWith('https:');
        const options = { method, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) },
            agent: tls ? tlsAgent : agent };
        const req = (tls ? https : http).request(url, options,
            (res) => {
                let data = '';
                res.setEncoding('utf8');
                res.on('data', (c) => { data += c; });
                res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: data }));
            });
        req.on('error', reject);
        req.end(body);
    });
}

async function answerIds(base, id) {
    const { body } = await request(`${base}/pollshow.php?poll_id=${id}`);
    return [...body.matchAll(/type="radio" name="answer" id="qv-a\d+" value="(\d+)"/g)].map((m) => m[1]);
}

async function storedCounts(base, id) {
    const { body } = await request(`${base}/pollresults.php?poll_id=${id}`);
    return [...body.matchAll(/data-votes="(\d+)"/g)].map((m) => Number(m[1]));
}

// Sends the votes all at once (the agent bounds open connections); tallies the outcomes by answer.
async function castAll(base, id, votes) {
    const outcomes = await Promise.all(votes.map(async ({ answer, cookie }) => {
        const res = await request(`${base}/pollshow.php?poll_id=${id}`, {
            method: 'POST',
            headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'Sec-Fetch-Site': 'same-origin',
                Cookie: `quorvex_voter=${cookie}` },
            body: `answer=${answer}`,
        });
        const m = res.status === 303 && /vote=(thanks|already)$/.exec(res.headers.location ?? '');
        return { answer, outcome: m ? m[1] : `HTTP ${res.status}` };
    }));
    const tally = { thanks: 0, already: 0, other: [] };
    const perAnswer = {};
    for (const { answer, outcome } of outcomes) {
        if (outcome === 'thanks') {
            tally.thanks += 1;
            perAnswer[answer] = (perAnswer[answer] ?? 0) + 1;
        } else if (outcome === 'already') {
            tally.already += 1;
        } else {
            tally.other.push(outcome);
        }
    }
    return { tally, perAnswer };
}

// A second web folder on the same database whose owner switched the address check off.
const startCookieOnlyServer = () => startPrivateCopy(env, '<?php\n$vote_protection = "cookie";\n');

const ids = [];
const cookieOnly = await startCookieOnlyServer();
try {
    const many = await createPoll(env, `load many ${tag}`, { pollanswers: answersValue(['A', 'B', 'C', 'D']) });
    ids.push(many);
    // One address sending 2,000 votes is a stuffer to the adaptive defence; this poll's owner turned it off.
    assert.equal(await action(env, 27, [['poll_id', many], ['poll_integrity', 'off']]), 'OK');
    const answers = await answerIds(cookieOnly.base, many);
    assert.equal(answers.length, 4);
    const votes = Array.from({ length: 2000 }, (_, i) => ({ answer: answers[i % 4], cookie: randomBytes(16).toString('hex') }));
    const started = Date.now();
    const { tally, perAnswer } = await castAll(cookieOnly.base, many, votes);
    const seconds = (Date.now() - started) / 1000;
    console.log(`2000 votes with distinct cookies: ${tally.thanks} accepted in ${seconds.toFixed(1)} s`
        + ` (${Math.round(2000 / seconds)} votes/s)`);
    assert.deepEqual(tally.other, [], 'every vote got an answer');
    assert.equal(tally.thanks, 2000, 'distinct visitors are all counted');
    assert.deepEqual(await storedCounts(env.URL, many), answers.map((a) => perAnswer[a] ?? 0), 'stored = accepted');
    // The ballots per day (several slots per day, summed on read) add up to the same.
    const days = (await action(env, 21, [['poll_id', many]])).split('^').filter((r) => r.startsWith('"day"'))
        .reduce((sum, r) => sum + Number(r.split('","')[2].replace('"', '')), 0);
    assert.equal(days, 2000, 'ballots per day = accepted');

    const one = await createPoll(env, `load one ${tag}`, { pollanswers: answersValue(['Yes', 'No']) });
    ids.push(one);
    const [yes] = await answerIds(env.URL, one);
    const cookie = randomBytes(16).toString('hex');
    const same = await castAll(env.URL, one, Array.from({ length: 200 }, () => ({ answer: yes, cookie })));
    console.log(`200 votes from one visitor: ${same.tally.thanks} accepted, ${same.tally.already} refused`);
    assert.deepEqual(same.tally.other, [], 'every vote got an answer');
    assert.equal(same.tally.thanks, 1, 'exactly one vote of one visitor counted');
    assert.equal(same.tally.already, 199);
    assert.deepEqual(await storedCounts(env.URL, one), [1, 0]);
} finally {
    cookieOnly.stop();
    if (ids.length) await action(env, 4, [['polldeleteids', ids.join(',')]]);
    agent.destroy();
    tlsAgent.destroy();
}
