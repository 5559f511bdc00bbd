// Hostile voters against the real scripts, on a private copy that trusts 127.0.0.1 as its load balancer so
// that each request can come from another address (X-Forwarded-For):
//  - a stuffer with fresh cookies and rotating addresses (many in a few IPv4 and IPv6 blocks, and many blocks)
//    that runs no JavaScript: after the owner's discard, at least 99% of its votes are not in the counts;
//  - people from distinct networks voting at a human pace beside it: never asked for work, never refused,
//    and every one of their votes still counted after the discard;
//  - a solver with real SHA-256 gets through at the cost its level sets, the level rising with its rate,
//    and a solution sent twice is refused.
import assert from 'node:assert/strict';
import http from 'node:http';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';
import { createHash, randomBytes } from 'node:crypto';
import { loadEnv, createPoll, answersValue, uniqueTag, action, pollRecords } from '../../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const agent = new http.Agent({ keepAlive: true, maxSockets: 16 });

function request(url, { method = 'GET', headers = {}, body = '' } = {}) {
    return new Promise((resolve, reject) => {
        const req = http.request(url, { method, agent, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) } },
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

function freePort() {
    return new Promise((resolve) => {
        const s = createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
    });
}

async function startBalancedServer() {
    const dir = mkdtempSync(join(tmpdir(), 'qv-stuff-'));
    cpSync(env.WEBROOT, dir, { recursive: true });
    writeFileSync(join(dir, 'polloptions.php'), "<?php\n$trusted_proxies = ['127.0.0.1'];\n");
    const port = await freePort();
    const php = spawn('php', ['-d', `error_log=${join(dir, 'php-errors.log')}`, '-S', `127.0.0.1:${port}`, '-t', dir], {
        detached: true, stdio: 'ignore', env: { ...process.env, PHP_CLI_SERVER_WORKERS: '4' },
    });
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 100; i += 1) {
        try {
            await request(`${base}/pollactions.php`);
            break;
        } catch {
            await new Promise((r) => setTimeout(r, 50));
        }
    }
    return { base, stop() { try { process.kill(-php.pid, 'SIGTERM'); } catch { /* gone */ } rmSync(dir, { recursive: true, force: true }); } };
}

const site = await startBalancedServer();
const show = (id) => `${site.base}/pollshow.php?poll_id=${id}`;
const cookie = () => `quorvex_voter=${randomBytes(16).toString('hex')}`;

// The form as one visitor at `address` gets it.
async function getForm(id, address, visitor) {
    const res = await request(show(id), { headers: { 'X-Forwarded-For': address, Cookie: visitor } });
    assert.equal(res.status, 200, `form for ${address}`);
    return {
        work: /name="qv_work" value="([^"]+)"/.exec(res.body)?.[1] ?? '',
        level: Number(/data-qv-level="(\d+)"/.exec(res.body)?.[1] ?? -1),
        answers: [...res.body.matchAll(/type="radio" name="answer" id="qv-a\d+" value="(\d+)"/g)].map((m) => m[1]),
    };
}

// "thanks", "work" (403, the form again) or what else came back.
async function postVote(id, address, visitor, answer, work, nonce = '') {
    const body = `answer=${answer}${work === null ? '' : `&qv_work=${encodeURIComponent(work)}&qv_nonce=${nonce}`}`;
    const res = await request(show(id), { method: 'POST', body,
        headers: { 'X-Forwarded-For': address, Cookie: visitor, 'Content-Type': 'application/x-www-form-urlencoded',
            'Sec-Fetch-Site': 'same-origin' } });
    if (res.status === 303 && /vote=thanks$/.test(res.headers.location)) return 'thanks';
    if (res.status === 403 && /needs JavaScript right now/.test(res.body)) return 'work';
    return `HTTP ${res.status} ${res.headers.location ?? ''}`;
}

async function counts(id) {
    const { body } = await request(`${site.base}/pollresults.php?poll_id=${id}`);
    return [...body.matchAll(/data-votes="(\d+)"/g)].map((m) => Number(m[1]));
}

// The nonce a solver in native code finds, and the hashes it took.
function solve(work, level) {
    for (let n = 0; ; n += 1) {
        const d = createHash('sha256').update(`${work}:${n.toString(36)}`).digest();
        let bits = 0;
        for (const b of d) {
            if (b === 0) { bits += 8; continue; }
            bits += Math.clz32(b) - 24;
            break;
        }
        if (bits >= level) return { nonce: n.toString(36), hashes: n + 1 };
    }
}

async function pool(items, width, work) {
    let next = 0;
    const out = new Array(items.length);
    await Promise.all(Array.from({ length: width }, async () => {
        while (next < items.length) {
            const i = next++;
            out[i] = await work(items[i], i);
        }
    }));
    return out;
}

const ids = [];
try {
    const id = await createPoll(env, `stuffing ${tag}`, { pollanswers: answersValue(['Honest', 'Stuffed']) });
    ids.push(id);

    // People: one each from 40 networks, reading the question for a couple of seconds before voting.
    const people = Array.from({ length: 40 }, (_, i) => ({ address: `10.${20 + (i >> 4)}.${i}.${7 + i}`, visitor: cookie() }));
    const honest = (async () => {
        const forms = await pool(people, 8, (p) => getForm(id, p.address, p.visitor));
        assert.ok(forms.every((f) => f.level === 0), 'no person is asked for work');
        await new Promise((r) => setTimeout(r, 2100));
        return pool(people, 8, (p, i) => postVote(id, p.address, p.visitor, forms[i].answers[0], forms[i].work));
    })();

    // The stuffer: fetches each form (for the cookie and the challenge) and posts at once, from a new address
    // each time: 3 IPv4 blocks and one IPv6 /48 with 60 addresses each, and 120 further blocks with 2 each.
    const shots = [];
    for (let b = 0; b < 3; b += 1) for (let a = 0; a < 60; a += 1) shots.push(`198.18.${b}.${a + 1}`);
    for (let a = 0; a < 60; a += 1) shots.push(`2001:db8:77:${a.toString(16)}::${a + 1}`);
    for (let b = 0; b < 120; b += 1) for (let a = 0; a < 2; a += 1) shots.push(`198.19.${b}.${a + 1}`);
    const started = Date.now();
    const stuffed = await pool(shots, 8, async (address) => {
        const visitor = cookie();
        const form = await getForm(id, address, visitor);
        return postVote(id, address, visitor, form.answers[1], form.work);
    });
    const tally = (list) => list.reduce((t, o) => ({ ...t, [o]: (t[o] ?? 0) + 1 }), {});
    console.log(`stuffer: ${shots.length} votes in ${((Date.now() - started) / 1000).toFixed(1)} s:`, tally(stuffed));
    assert.deepEqual(Object.keys(tally(stuffed)).filter((o) => o !== 'thanks' && o !== 'work'), [], 'a vote or a refusal');

    const people1 = await honest;
    assert.deepEqual(tally(people1), { thanks: people.length }, 'every person counted, none refused');

    const discard = pollRecords(await action(env, 28, [['poll_id', id]]))[0];
    console.log(`owner's discard: ${discard[1]} votes taken out`);
    const [honestVotes, stuffedVotes] = await counts(id);
    assert.equal(honestVotes, people.length, 'the people\'s votes all still counted');
    assert.ok(stuffedVotes <= shots.length / 100, `at most 1% of the stuffer's votes counted: ${stuffedVotes}`);

    const [, , , , , , refused] = pollRecords(await action(env, 26, [['poll_id', id]]))[0];
    assert.equal(Number(refused), tally(stuffed).work ?? 0, 'every refusal shown to the owner');

    // A solver with native SHA-256 from one network: the level climbs by one per doubling of its ballots.
    const id2 = await createPoll(env, `solver ${tag}`, { pollanswers: answersValue(['A', 'B']) });
    ids.push(id2);
    const levels = [];
    let hashes = 0;
    let last = null;
    for (let i = 0; i < 40; i += 1) {
        const visitor = cookie();
        const address = `203.0.113.${i + 1}`;
        const form = await getForm(id2, address, visitor);
        const s = form.level > 0 ? solve(form.work, form.level) : { nonce: '', hashes: 0 };
        hashes += s.hashes;
        levels.push(form.level);
        assert.equal(await postVote(id2, address, visitor, form.answers[0], form.work, s.nonce), 'thanks', `solved vote ${i}`);
        if (form.level > 0) last = { form, nonce: s.nonce };
    }
    console.log(`solver: levels ${levels.join(' ')}, ${hashes} hashes for 40 votes`);
    assert.deepEqual(levels.slice(0, 8), Array(8).fill(0), 'a human pace costs nothing');
    assert.ok(levels[8] > 0 && levels.every((l, i) => i === 0 || l >= levels[i - 1]), 'then the work rises');
    assert.equal(levels[39], levels[8] + 2, 'two doublings beyond the limit: two levels more');
    assert.equal(await postVote(id2, '203.0.113.200', cookie(), last.form.answers[0], last.form.work, last.nonce), 'work',
        'the solution sent again from another address is refused');
    assert.deepEqual(await counts(id2), [40, 0], 'every solved vote counted once');
} finally {
    site.stop();
    if (ids.length) await action(env, 4, [['polldeleteids', ids.join(',')]]);
    agent.destroy();
}
