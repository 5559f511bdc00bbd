// A private copy of the scripts behind a trusted balancer (127.0.0.1), so that each request can come from another
// address (X-Forwarded-For) and, where asked, at another time (X-Quorvex-Test-Clock, milliseconds), with what the
// load suites share: the form as a visitor gets it, a vote as a browser sends it, a native solver for the work.
import http from 'node:http';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';
import { createHash, randomBytes } from 'node:crypto';

const agent = new http.Agent({ keepAlive: true, maxSockets: 16 });

export function request(url, { method = 'GET', headers = {}, body = '' } = {}) {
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

// A private copy of the scripts on the fixture's database, with polloptions.php as given, served by its own
// php -S; stop() ends it and removes the copy.
export async function startPrivateCopy(env, optionsPhp) {
    const dir = mkdtempSync(join(tmpdir(), 'qv-copy-'));
    cpSync(env.WEBROOT, dir, { recursive: true });
    writeFileSync(join(dir, 'polloptions.php'), optionsPhp);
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
    const stop = () => {
        try { process.kill(-php.pid, 'SIGTERM'); } catch { /* gone */ }
        rmSync(dir, { recursive: true, force: true });
    };
    return { base, stop };
}

// $clock: the copy takes each request's time from X-Quorvex-Test-Clock.
export async function startBalancedServer(env, { clock = false } = {}) {
    const copy = await startPrivateCopy(env, "<?php\n$trusted_proxies = ['127.0.0.1'];\n"
        + (clock ? "define('QV_TEST_CLOCK', true);\n" : ''));
    return {
        base: copy.base,
        stop() {
            copy.stop();
            agent.destroy();
        },
    };
}

export const newCookie = () => `quorvex_voter=${randomBytes(16).toString('hex')}`;

const clockHeader = (at) => (at === undefined ? {} : { 'X-Quorvex-Test-Clock': String(at) });

// The form as one visitor at `address` gets it (at `at` ms on the copy's clock, when given).
export async function getForm(site, id, address, visitor, at) {
    const res = await request(`${site.base}/pollshow.php?poll_id=${id}`,
        { headers: { 'X-Forwarded-For': address, Cookie: visitor, ...clockHeader(at) } });
    if (res.status !== 200) throw new Error(`form for ${address}: HTTP ${res.status}`);
    return {
        work: /name="qv_work" value="([^"]+)"/.exec(res.body)?.[1] ?? '',
        level: Number(/data-qv-level="(\d+)"/.exec(res.body)?.[1] ?? -1),
        answers: [...res.body.matchAll(/type="radio" name="answer" id="qv-a\d+" value="(\d+)"/g)].map((m) => m[1]),
    };
}

// "thanks", "work" (403, the form again) or what else came back.
export async function postVote(site, id, address, visitor, answer, work, nonce = '', at = undefined) {
    const body = `answer=${answer}${work === null ? '' : `&qv_work=${encodeURIComponent(work)}&qv_nonce=${nonce}`}`;
    const res = await request(`${site.base}/pollshow.php?poll_id=${id}`, { method: 'POST', body,
        headers: { 'X-Forwarded-For': address, Cookie: visitor, 'Content-Type': 'application/x-www-form-urlencoded',
            'Sec-Fetch-Site': 'same-origin', ...clockHeader(at) } });
    if (res.status === 303 && /vote=thanks$/.test(res.headers.location)) return 'thanks';
    if (res.status === 403 && /needs JavaScript right now/.test(res.body)) return 'work';
    return `HTTP ${res.status} ${res.headers.location ?? ''}`;
}

// Votes per answer, in the poll's order, as the results page shows them.
export async function counts(site, id) {
    const { body } = await request(`${site.base}/pollresults.php?poll_id=${id}`);
    return [...body.matchAll(/data-votes="(\d+)"/g)].map((m) => Number(m[1]));
}

// The nonce a solver in native code finds, and the hashes it took.
export function solve(work, level) {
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

// Runs `work` over `items`, `width` at a time; the results in the items' order.
export async function pool(items, width, work) {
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

export const tally = (list) => list.reduce((t, o) => ({ ...t, [o]: (t[o] ?? 0) + 1 }), {});
