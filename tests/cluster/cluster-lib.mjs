// Helpers for tests on the private Galera cluster (scripts/galera-cluster.sh): requests through HAProxy or
// straight to one front end, signed actions whose exact bytes can be sent twice, SQL on one node.
import http from 'node:http';
import { execFileSync } from 'node:child_process';
import { createHmac } from 'node:crypto';
import { loadEnv, boundary, multipartBody } from '../support/pollserver.mjs';

export const env = loadEnv(process.env.QUORVEX_CLUSTER_ENV);
export const fronts = [env.FRONT1, env.FRONT2];
export const sockets = env.NODE_SOCKETS.split(',');

const agent = new http.Agent({ keepAlive: false, maxSockets: 64 });

export function request(url, { method = 'GET', headers = {}, body = '' } = {}) {
    return new Promise((resolve) => {
        const req = http.request(url, { method, agent, headers: { ...headers, 'Content-Length': Buffer.byteLength(body) } },
            (res) => {
                const chunks = [];
                res.on('data', (c) => chunks.push(c));
                res.on('end', () => resolve({ status: res.statusCode, headers: res.headers,
                    body: Buffer.concat(chunks).toString('latin1') }));
                res.on('error', (e) => resolve({ status: 0, headers: {}, body: String(e) }));
            });
        req.setTimeout(60000, () => req.destroy(new Error('time-out')));
        req.on('error', (e) => resolve({ status: 0, headers: {}, body: String(e) }));
        req.end(body);
    });
}

let lastStamp = 0;
// A signed action request (body and headers), signed with a fresh micro-second time stamp.
export function signed(code, fields = []) {
    const b = boundary();
    const body = multipartBody([['action', String(code)], ...fields, ['end', '']], b);
    lastStamp = Math.max(Math.round(Date.now() * 1000), lastStamp + 1);
    const stamp = `${Math.floor(lastStamp / 1e6)}.${String(lastStamp % 1e6).padStart(6, '0')}`;
    const mac = createHmac('sha256', Buffer.from(env.DB_PASSWORD, 'latin1')).update(stamp + '\n').update(body).digest('hex');
    return { body, headers: { 'Content-Type': `multipart/form-data; boundary=${b}`, 'X-Quorvex-Auth': `${stamp}:${mac}` } };
}

export async function send(base, req) {
    const res = await request(`${base}/pollactions.php`, { method: 'POST', ...req });
    return res.status === 200 ? res.body : `HTTP ${res.status}`;
}

export const action = (base, code, fields = []) => send(base, signed(code, fields));

// A vote as a browser sends it, from a visitor named by cookie and (through HAProxy) address.
export async function vote(base, pollId, answer, visitor) {
    const res = await request(`${base}/pollshow.php?poll_id=${pollId}`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/x-www-form-urlencoded', Cookie: `quorvex_voter=${visitor.cookie}`,
            'X-Forwarded-For': visitor.address, 'Sec-Fetch-Site': 'same-origin' },
        body: `answer=${answer}`,
    });
    const m = res.status === 303 && /vote=(\w+)$/.exec(res.headers.location ?? '');
    return m ? m[1] : `HTTP ${res.status}`;
}

export async function answerIds(base, pollId) {
    const { body } = await request(`${base}/pollshow.php?poll_id=${pollId}`);
    return [...body.matchAll(/type="(?:radio|checkbox)" name="answer(?:\[\])?" id="qv-a\d+" value="(\d+)"/g)].map((m) => m[1]);
}

// Rows of a query on node n (0-based) as arrays of strings.
export function nodeSql(n, sql) {
    const out = execFileSync('mariadb', ['--no-defaults', `--socket=${sockets[n]}`, '-N', '-B', env.DB_NAME, '-e', sql],
        { encoding: 'utf8' });
    return out.split('\n').filter((l) => l !== '').map((l) => l.split('\t'));
}

// Waits until every node has applied the same transactions, then runs the query on each.
export function onEveryNode(sql) {
    return sockets.map((_, n) => nodeSql(n, `SET SESSION wsrep_sync_wait = 1; ${sql}`));
}

export function cluster(...args) {
    return execFileSync(env.CLUSTER_SCRIPT, [...args, '--state-dir', env.STATE_DIR], { encoding: 'utf8' });
}

export function done() {
    agent.destroy();
}
