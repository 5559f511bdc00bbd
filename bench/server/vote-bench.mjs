// Votes and show-page reads per second, side by side with bare PDO scripts on the same stack, at 4 and 16
// concurrent visitors, the median of BENCH_ROUNDS (3) rounds of BENCH_REQUESTS (1000) requests each.
// Usage: node vote-bench.mjs SITES.json
//   SITES.json: [{ "stack": "php -S", "url": "...", "before": "<url of older scripts on their own database>" }, ...]
import http from 'node:http';
import { readFileSync } from 'node:fs';
import { createHash, randomBytes } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { userInfo } from 'node:os';

const sites = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const perRun = Number(process.env.BENCH_REQUESTS ?? 1000);
const rounds = Number(process.env.BENCH_ROUNDS ?? 3);
const slots = 16;

function request(agent, url, { method = 'GET', headers = {}, body = '' } = {}) {
    return new Promise((resolve) => {
        const req = http.request(url, { method, agent, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) } },
            (res) => {
                const chunks = [];
                res.on('data', (c) => chunks.push(c));
                res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks).toString() }));
            });
        req.on('error', (e) => resolve({ status: 0, headers: {}, body: String(e) }));
        req.end(body);
    });
}

// Runs `count` requests made by make(i) with `concurrency` in flight; requests per second and failures.
async function rate(concurrency, count, make, ok) {
    const agent = new http.Agent({ keepAlive: true, maxSockets: concurrency });
    let next = 0;
    let failed = 0;
    const started = process.hrtime.bigint();
    await Promise.all(Array.from({ length: concurrency }, async () => {
        while (next < count) {
            const i = next++;
            const { url, opts } = make(i);
            const res = await request(agent, url, opts);
            if (!ok(res)) failed += 1;
        }
    }));
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    agent.destroy();
    return { perSecond: Math.round(count / seconds), failed };
}

async function site(base) {
    const probe = new http.Agent();
    const ids = [];
    let hot = null;
    for (let id = 1; ids.length < 300 && id < 3000; id += 1) {
        const { status, body } = await request(probe, `${base}/pollshow.php?poll_id=${id}`);
        if (status !== 200 || !/<form/.test(body)) continue;
        ids.push(id);
        const m = /type="radio" name="answer" id="qv-a\d+" value="(\d+)"/.exec(body);
        if (!hot && m) hot = { id, answer: m[1] };
    }
    // The voted poll asks work of every vote.
    if (process.env.BENCH_DB) {
        execFileSync('mariadb', ['--no-defaults', `--socket=${process.env.BENCH_DB_SOCKET}`, '-u', userInfo().username,
            process.env.BENCH_DB, '-e', `REPLACE INTO quorvex_integrity (poll_id, mode) VALUES (${hot.id}, 'always')`]);
    }
    // A form of its own for each vote, from the visitors' networks in turn, solved and read for a while before the
    // votes (untimed).
    const forms = [];
    for (let i = 0; i < rounds * perRun * 2; i += 1) {
        const address = `10.${(i % networks) >> 8}.${i % networks & 255}.9`;
        const { body } = await request(probe, `${base}/pollshow.php?poll_id=${hot.id}`, { headers: { 'X-Forwarded-For': address } });
        const work = /name="qv_work" value="([^"]+)"/.exec(body)?.[1] ?? '';
        const level = Number(/data-qv-level="(\d+)"/.exec(body)?.[1] ?? 0);
        forms.push({ address, work, nonce: level > 0 ? solve(work, level) : '' });
    }
    probe.destroy();
    await new Promise((resolve) => setTimeout(resolve, 2500));
    return { ids, hot, forms };
}

const networks = 2000;

// What the page's script finds, in native code.
function solve(work, level) {
    for (let n = 0; ; n += 1) {
        const d = createHash('sha256').update(`${work}:${n.toString(36)}`).digest();
        let bits = 0;
        for (const b of d) {
            if (b === 0) { bits += 8; continue; }
            bits += Math.clz32(b) - 24;
            break;
        }
        if (bits >= level) return n.toString(36);
    }
}
let voteCount = 0;
const vote = (base, hot, forms) => () => {
    const form = forms[voteCount++ % forms.length];
    return {
        url: `${base}/pollshow.php?poll_id=${hot.id}`,
        opts: { method: 'POST', body: `answer=${hot.answer}&qv_work=${encodeURIComponent(form.work)}&qv_nonce=${form.nonce}`,
            headers: { 'Content-Type': 'application/x-www-form-urlencoded', 'X-Forwarded-For': form.address,
                'Sec-Fetch-Site': 'same-origin', Cookie: `quorvex_voter=${randomBytes(16).toString('hex')}` } },
    };
};
const bareVote = (base, hot) => () => ({
    url: `${base}/bare-vote.php`,
    opts: { method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
        body: `voter=${randomBytes(16).toString('hex')}&poll=${hot.id}&answer=${hot.answer}`
            + `&slot=${Math.floor(Math.random() * slots)}&block=${randomBytes(4).toString('hex')}` },
});
const show = (base, ids) => (i) => ({ url: `${base}/pollshow.php?poll_id=${ids[i % ids.length]}`, opts: {} });
const bareRead = (base, ids) => (i) => ({ url: `${base}/bare-read.php?poll_id=${ids[i % ids.length]}`, opts: {} });
const voted = (r) => r.status === 303 && /vote=thanks$/.test(r.headers.location ?? '');
const page = (r) => r.status === 200;

async function resultsMs(base, id) {
    const agent = new http.Agent({ keepAlive: true });
    const ms = [];
    for (let i = 0; i < 100; i += 1) {
        const t = process.hrtime.bigint();
        await request(agent, `${base}/pollresults.php?poll_id=${id}`);
        ms.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
    agent.destroy();
    ms.sort((a, b) => a - b);
    return ms[50].toFixed(1);
}

const rows = [];
for (const s of sites) {
    const now = await site(s.url);
    const before = s.before ? await site(s.before) : null;
    for (const c of [4, 16]) {
        // Rounds interleaved, so that other load on the machine falls on all of them alike; the median round.
        const runs = { bareVote: [], vote: [], voteBefore: [], bareRead: [], show: [], showBefore: [] };
        for (let round = 0; round < rounds; round += 1) {
            runs.bareVote.push(await rate(c, perRun, bareVote(s.url, now.hot), (x) => x.status === 200 && x.body === 'ok'));
            runs.vote.push(await rate(c, perRun, vote(s.url, now.hot, now.forms), voted));
            if (before) runs.voteBefore.push(await rate(c, perRun, vote(s.before, before.hot, before.forms), voted));
            runs.bareRead.push(await rate(c, perRun, bareRead(s.url, now.ids), page));
            runs.show.push(await rate(c, perRun, show(s.url, now.ids), page));
            if (before) runs.showBefore.push(await rate(c, perRun, show(s.before, before.ids), page));
        }
        const median = (list) => (list.length ? [...list].sort((a, b) => a.perSecond - b.perSecond)[list.length >> 1] : null);
        const r = Object.fromEntries(Object.entries(runs).map(([k, v]) => [k, median(v)]));
        rows.push([s.stack, c, r]);
        const f = (x) => (x ? `${x.perSecond}${x.failed ? ` (${x.failed} failed)` : ''}` : '-');
        const ratio = r.vote.perSecond / r.bareVote.perSecond;
        console.log(`${s.stack}, ${c} concurrent: the vote path with every check runs at ${ratio.toFixed(2)} of the`
            + ` bare PDO writes (at least 0.75 wanted)${ratio < 0.75 ? ': BELOW' : ''}`);
        console.log(`${s.stack}, ${c} concurrent: votes/s bare ${f(r.bareVote)}, now ${f(r.vote)}`
            + ` (${(r.vote.perSecond / r.bareVote.perSecond).toFixed(2)} of bare), before ${f(r.voteBefore)};`
            + ` show pages/s bare ${f(r.bareRead)}, now ${f(r.show)} (${(r.show.perSecond / r.bareRead.perSecond).toFixed(2)}`
            + ` of bare), before ${f(r.showBefore)}`);
    }
    console.log(`${s.stack}: results page of the voted poll, median of 100: now ${await resultsMs(s.url, now.hot.id)} ms`
        + (before ? `, before ${await resultsMs(s.before, before.hot.id)} ms` : ''));
}
