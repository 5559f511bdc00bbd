// Server figures on a seeded database: action 5 (list 10,000 polls), pollresults.php, vote throughput.
// Usage: node bench-server.mjs SERVER_ENV [POLL_ID of the poll with a year of votes]
import http from 'node:http';
import { createHmac, randomBytes } from 'node:crypto';
import { loadEnv, pollRecords, boundary, multipartBody } from '../../tests/support/pollserver.mjs';

const env = loadEnv(process.argv[2]);
const agent = new http.Agent({ keepAlive: false, maxSockets: 16 });

function request(url, { method = 'GET', headers = {}, body = '' } = {}) {
    return new Promise((resolve, reject) => {
        const req = http.request(url, { method, agent, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) } },
            (res) => {
                const chunks = [];
                res.on('data', (c) => chunks.push(c));
                res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
            });
        req.on('error', reject);
        req.end(body);
    });
}

// A signed action over a plain HTTP/1.0-style connection, as the program sends it; the reply as Latin-1 text.
async function action(env, code, fields = []) {
    const b = boundary();
    const body = multipartBody([['action', String(code)], ...fields, ['end', '']], b);
    const stamp = (Date.now() / 1000).toFixed(6);
    const mac = createHmac('sha256', Buffer.from(env.DB_PASSWORD, 'latin1')).update(stamp + '\n').update(body).digest('hex');
    const res = await request(`${env.URL}/pollactions.php`, {
        method: 'POST', body,
        headers: { 'Content-Type': `multipart/form-data; boundary=${b}`, 'X-Quorvex-Auth': `${stamp}:${mac}` },
    });
    return res.body.toString('latin1');
}

function stats(ms) {
    const s = [...ms].sort((a, b) => a - b);
    const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
    return `median ${at(0.5).toFixed(1)} ms, p95 ${at(0.95).toFixed(1)} ms, max ${s[s.length - 1].toFixed(1)} ms`
        + ` (${s.length} runs)`;
}

async function timed(fn, runs) {
    const ms = [];
    for (let i = 0; i < runs; i += 1) {
        const t = process.hrtime.bigint();
        await fn();
        ms.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
    return ms;
}

const list = await action(env, 5);
const records = pollRecords(list);
console.log(`action 5: ${records.length} polls, ${list.length} bytes`);
console.log(`action 5 (list polls): ${stats(await timed(() => action(env, 5), 30))}`);
const ids = records.map((r) => r[0]);
let i = 0;
console.log(`action 9 (fetch poll): ${stats(await timed(() => action(env, 9, [['poll_id', ids[(i += 7) % ids.length]]]), 100))}`);
const pick = () => ids[Math.floor(Math.random() * ids.length)];
const big = process.argv[3];
if (big) {
    console.log(`action 21 (results and votes per day, 1,000,000 votes over 365 days) over HTTP: ${stats(
        await timed(() => action(env, 21, [['poll_id', big]]), 50))}`);
}
console.log(`pollresults.php: ${stats(await timed(() => request(`${env.URL}/pollresults.php?poll_id=${pick()}`), 300))}`);
console.log(`pollshow.php: ${stats(await timed(() => request(`${env.URL}/pollshow.php?poll_id=${pick()}`), 300))}`);

// Votes: each on its own active poll (one visitor per poll from this address), 16 at a time.
const answers = new Map();
for (const [id, , , status] of records) {
    if (status !== 'Y' || answers.size === 4000) continue;
    const page = (await request(`${env.URL}/pollshow.php?poll_id=${id}`)).body.toString();
    const m = /(?:type="radio" name="answer"|type="checkbox" name="answer\[\]"|<option) [^>]*value="(\d+)"/.exec(page);
    if (m) answers.set(id, m[1]); // a poll already voted on from here shows its results
}
const active = [...answers.keys()];
const started = process.hrtime.bigint();
const outcomes = await Promise.all(active.map(async (id) => {
    const res = await request(`${env.URL}/pollshow.php?poll_id=${id}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'Sec-Fetch-Site': 'same-origin',
            Cookie: `quorvex_voter=${randomBytes(16).toString('hex')}` },
        body: `answer=${answers.get(id)}`,
    });
    return res.status === 303 && /vote=thanks$/.test(res.headers.location ?? '');
}));
const seconds = Number(process.hrtime.bigint() - started) / 1e9;
const accepted = outcomes.filter(Boolean).length;
console.log(`votes: ${accepted} of ${active.length} accepted in ${seconds.toFixed(2)} s = ${Math.round(accepted / seconds)} votes/s`
    + ' (16 connections)');
agent.destroy();
