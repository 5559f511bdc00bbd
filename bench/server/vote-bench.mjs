// Votes and show-page reads per second, side by side with bare PDO scripts on the same stack, at 4 and 16
// concurrent visitors, the median of BENCH_ROUNDS (3) rounds of BENCH_REQUESTS (1000) requests each. Every vote
// carries the challenge of a form fetched for it and solved here (SHA-256 with node's crypto, as a native solver
// does), from a network of its own. Then, one request at a time, the statements each kind of request sends to
// the database (MariaDB's status counters) and the CPU it takes in PHP and in the database server.
// Usage: node vote-bench.mjs SITES.json
//   SITES.json: [{ "stack": "php -S", "url": "...", "group": <process group of its PHP>, "before": "<url of older
//   scripts on their own database>" }, ...]; QUORVEX_DB_SOCKET and QUORVEX_DB_PID name the database server.
import http from 'node:http';
import { readFileSync, readdirSync } from 'node:fs';
import { createHash, randomBytes } from 'node:crypto';
import { execFileSync } from 'node:child_process';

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

// The leading zero bits a challenge "POLL.ISSUED.EXPIRES.LEVEL.ID.MAC" asks for; a nonce that meets them.
function solve(work) {
    const level = Number(work.split('.')[3] ?? 0);
    if (!level) return '';
    for (let n = 0; ; n += 1) {
        const nonce = n.toString(36);
        const h = createHash('sha256').update(`${work}:${nonce}`).digest();
        let bits = 0;
        for (const byte of h) {
            if (byte === 0) { bits += 8; continue; }
            bits += Math.clz32(byte) - 24;
            break;
        }
        if (bits >= level) return nonce;
    }
}

let networkCount = 0;
// A network of its own for each vote (never a burst of one block), spread over the /16s.
const nextAddress = () => {
    const i = networkCount++;
    return `10.${i & 255}.${(i >> 8) & 255}.9`;
};

// Forms for `count` votes, fetched (8 at a time) and solved before the timed run, then left for the time a
// person reads, so that none is answered faster than people do.
async function forms(base, hot, count) {
    const agent = new http.Agent({ keepAlive: true, maxSockets: 8 });
    const out = new Array(count);
    let next = 0;
    await Promise.all(Array.from({ length: 8 }, async () => {
        while (next < count) {
            const i = next++;
            const address = nextAddress();
            const { body } = await request(agent, `${base}/pollshow.php?poll_id=${hot.id}`, { headers: { 'X-Forwarded-For': address } });
            const work = /name="qv_work" value="([^"]+)"/.exec(body)?.[1] ?? '';
            out[i] = { address, work, nonce: solve(work) };
        }
    }));
    agent.destroy();
    await new Promise((resolve) => setTimeout(resolve, 2500));
    return out;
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
    probe.destroy();
    return { ids, hot };
}

const vote = (base, hot, list) => (i) => {
    const form = list[i];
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
        body: `voter=${randomBytes(16).toString('hex')}&poll=${hot.id}&answer=${hot.answer}&slot=${Math.floor(Math.random() * slots)}`
            + `&block=${randomBytes(4).toString('hex')}&work=${randomBytes(16).toString('hex')}` },
});
const show = (base, ids) => (i) => ({ url: `${base}/pollshow.php?poll_id=${ids[i % ids.length]}`, opts: {} });
const bareRead = (base, ids) => (i) => ({ url: `${base}/bare-read.php?poll_id=${ids[i % ids.length]}`, opts: {} });
const barePage = (base, ids) => (i) => ({ url: `${base}/bare-page.php?poll_id=${ids[i % ids.length]}`, opts: {} });
const voted = (r) => r.status === 303 && /vote=thanks$/.test(r.headers.location ?? '');
const page = (r) => r.status === 200;
const bareOk = (r) => r.status === 200 && r.body === 'ok';

// CPU seconds so far of a process group (PHP's workers) and of one process (the database server).
const tick = 100;
function cpuOfGroup(group) {
    let total = 0;
    for (const pid of readdirSync('/proc')) {
        if (!/^\d+$/.test(pid)) continue;
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
            const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            // After the name: state, ppid, pgrp, ... utime (14th field), stime (15th).
            if (Number(f[2]) === group) total += Number(f[11]) + Number(f[12]);
        } catch { /* gone meanwhile */ }
    }
    return total / tick;
}
function cpuOfProcess(pid) {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return (Number(f[11]) + Number(f[12])) / tick;
}

// MariaDB's counters: statements (Questions, which counts each execution), prepares and commits.
const counters = ['Questions', 'Com_stmt_prepare', 'Com_stmt_execute', 'Com_select', 'Com_insert', 'Com_insert_select',
    'Com_update', 'Com_begin', 'Com_commit'];
function dbStatus() {
    const out = execFileSync('mariadb', ['--no-defaults', `--socket=${process.env.QUORVEX_DB_SOCKET}`, '-N', '-B', '-e',
        `SHOW GLOBAL STATUS WHERE Variable_name IN (${counters.map((c) => `'${c}'`).join(', ')})`], { encoding: 'utf8' });
    return Object.fromEntries(out.trim().split('\n').map((l) => l.split('\t')).map(([k, v]) => [k, Number(v)]));
}
const statusCost = (() => {
    const a = dbStatus();
    const b = dbStatus();
    return Object.fromEntries(counters.map((c) => [c, b[c] - a[c]]));
})();

// One request at a time: statements and CPU milliseconds per request.
async function profile(group, count, make, ok) {
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    for (let i = 0; i < 5; i += 1) await request(agent, make(i).url, make(i).opts);
    const s0 = dbStatus();
    const php0 = cpuOfGroup(group);
    const db0 = cpuOfProcess(process.env.QUORVEX_DB_PID);
    let failed = 0;
    for (let i = 5; i < count + 5; i += 1) {
        const { url, opts } = make(i);
        if (!ok(await request(agent, url, opts))) failed += 1;
    }
    const php = ((cpuOfGroup(group) - php0) * 1000) / count;
    const dbms = ((cpuOfProcess(process.env.QUORVEX_DB_PID) - db0) * 1000) / count;
    const s1 = dbStatus();
    agent.destroy();
    const per = (c) => ((s1[c] - s0[c] - statusCost[c]) / count).toFixed(1);
    return `${per('Questions')} statements (${per('Com_select')} SELECT, ${per('Com_insert')} INSERT, ${per('Com_insert_select')}`
        + ` INSERT ... SELECT, ${per('Com_update')} UPDATE, ${per('Com_begin')} BEGIN, ${per('Com_commit')} COMMIT),`
        + ` ${per('Com_stmt_prepare')} prepares;`
        + ` CPU ${php.toFixed(2)} ms PHP, ${dbms.toFixed(2)} ms database${failed ? ` (${failed} failed)` : ''}`;
}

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

// A timed run with the CPU it took per request: PHP's and the database server's, in ms.
async function measured(group, concurrency, count, make, ok) {
    const php0 = cpuOfGroup(group);
    const db0 = cpuOfProcess(process.env.QUORVEX_DB_PID);
    const r = await rate(concurrency, count, make, ok);
    r.php = ((cpuOfGroup(group) - php0) * 1000) / count;
    r.db = ((cpuOfProcess(process.env.QUORVEX_DB_PID) - db0) * 1000) / count;
    return r;
}

for (const s of sites) {
    const now = await site(s.url);
    const before = s.before ? await site(s.before) : null;
    for (const c of [4, 16]) {
        // Rounds interleaved, so that other load on the machine falls on all of them alike; the median round.
        const runs = { bareVote: [], vote: [], voteBefore: [], bareRead: [], barePage: [], show: [], showBefore: [] };
        for (let round = 0; round < rounds; round += 1) {
            const mine = await forms(s.url, now.hot, perRun);
            const theirs = before ? await forms(s.before, before.hot, perRun) : null;
            runs.bareVote.push(await measured(s.group, c, perRun, bareVote(s.url, now.hot), bareOk));
            runs.vote.push(await measured(s.group, c, perRun, vote(s.url, now.hot, mine), voted));
            if (before) runs.voteBefore.push(await measured(s.group, c, perRun, vote(s.before, before.hot, theirs), voted));
            runs.bareRead.push(await measured(s.group, c, perRun, bareRead(s.url, now.ids), page));
            runs.barePage.push(await measured(s.group, c, perRun, barePage(s.url, now.ids), page));
            runs.show.push(await measured(s.group, c, perRun, show(s.url, now.ids), page));
            if (before) runs.showBefore.push(await measured(s.group, c, perRun, show(s.before, before.ids), page));
        }
        const median = (list) => (list.length ? [...list].sort((a, b) => a.perSecond - b.perSecond)[list.length >> 1] : null);
        const r = Object.fromEntries(Object.entries(runs).map(([k, v]) => [k, median(v)]));
        const f = (x) => (x ? `${x.perSecond}${x.failed ? ` (${x.failed} failed)` : ''}` : '-');
        const of = (a, b) => (a && b ? (a.perSecond / b.perSecond).toFixed(2) : '-');
        const cpu = (x) => (x ? `${x.php.toFixed(2)}+${x.db.toFixed(2)}` : '-');
        console.log(`${s.stack}, ${c} concurrent: votes/s bare ${f(r.bareVote)}, now ${f(r.vote)} (${of(r.vote, r.bareVote)}`
            + ` of bare; 0.75 wanted), before ${f(r.voteBefore)} (${of(r.voteBefore, r.bareVote)})`);
        console.log(`${s.stack}, ${c} concurrent: show pages/s bare row ${f(r.bareRead)}, bare page ${f(r.barePage)},`
            + ` now ${f(r.show)} (${of(r.show, r.bareRead)} of the bare row, ${of(r.show, r.barePage)} of the bare page;`
            + ` 0.7 wanted), before ${f(r.showBefore)} (${of(r.showBefore, r.bareRead)}, ${of(r.showBefore, r.barePage)})`);
        console.log(`${s.stack}, ${c} concurrent: CPU ms per request PHP+database: vote bare ${cpu(r.bareVote)},`
            + ` now ${cpu(r.vote)}, before ${cpu(r.voteBefore)}; show bare row ${cpu(r.bareRead)}, bare page`
            + ` ${cpu(r.barePage)}, now ${cpu(r.show)}, before ${cpu(r.showBefore)}`);
    }
    console.log(`${s.stack}: results page of the voted poll, median of 100: now ${await resultsMs(s.url, now.hot.id)} ms`
        + (before ? `, before ${await resultsMs(s.before, before.hot.id)} ms` : ''));
    // Statements per request, one at a time (the same on every stack: measured on the first only).
    if (s === sites[0]) {
        const n = 200;
        const mine = await forms(s.url, now.hot, n + 5);
        console.log(`per request, ${n} one at a time: vote bare: ${await profile(s.group, n, bareVote(s.url, now.hot), bareOk)}`);
        console.log(`per request: vote now: ${await profile(s.group, n, vote(s.url, now.hot, mine), voted)}`);
        if (before) {
            const theirs = await forms(s.before, before.hot, n + 5);
            console.log(`per request: vote before: ${await profile(s.group, n, vote(s.before, before.hot, theirs), voted)}`);
        }
        console.log(`per request: show bare row: ${await profile(s.group, n, bareRead(s.url, now.ids), page)}`);
        console.log(`per request: show bare page: ${await profile(s.group, n, barePage(s.url, now.ids), page)}`);
        console.log(`per request: show now: ${await profile(s.group, n, show(s.url, now.ids), page)}`);
        if (before) console.log(`per request: show before: ${await profile(s.group, n, show(s.before, before.ids), page)}`);
    }
}
