// Node helpers for tests of the poll server: the fixture's address and signed action requests,
// written the way the desktop program writes them (Windows-1252 multipart body, X-Quorvex-Auth).
import { readFileSync } from 'node:fs';
import { X509Certificate, createHash, createHmac, randomBytes } from 'node:crypto';

export function loadEnv(path = process.env.QUORVEX_POLL_SERVER_ENV) {
    if (!path) throw new Error('QUORVEX_POLL_SERVER_ENV is not set');
    const env = {};
    for (const line of readFileSync(path, 'utf8').split('\n')) {
        const eq = line.indexOf('=');
        if (eq > 0) env[line.slice(0, eq)] = line.slice(eq + 1).trim();
    }
    if (!env.URL) throw new Error(`no URL in ${path}`);
    // Node reads extra trusted certificates only at start, so an https fixture's test CA comes in that way.
    if (env.CA_FILE && process.env.NODE_EXTRA_CA_CERTS !== env.CA_FILE) {
        throw new Error(`the poll server speaks https: run with NODE_EXTRA_CA_CERTS=${env.CA_FILE}`);
    }
    return env;
}

let sequence = 0;
export function boundary() {
    sequence = (sequence + 1) % 1000;
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return '--------' + two(d.getMonth() + 1) + two(d.getDate()) + two(d.getFullYear() % 100) + two(d.getHours())
        + two(d.getMinutes()) + two(d.getSeconds()) + String(sequence).padStart(3, '0');
}

// Fields are [name, value] pairs; values are JS strings of Windows-1252 characters in the Latin-1 range.
export function multipartBody(fields, b) {
    let text = '';
    for (const [name, value] of fields) {
        text += `--${b}\r\nContent-Disposition: form-data; name="${name}"\r\n\r\n${value}\r\n`;
    }
    text += `\r\n--${b}--\r\n`;
    return Buffer.from(text, 'latin1');
}

export async function action(env, code, fields = []) {
    const b = boundary();
    const body = multipartBody([['action', String(code)], ...fields, ['end', '']], b);
    const stamp = String(Math.floor(Date.now() / 1000));
    const mac = createHmac('sha256', Buffer.from(env.DB_PASSWORD, 'latin1'))
        .update(stamp + '\n').update(body).digest('hex');
    const res = await fetch(`${env.URL}/pollactions.php`, {
        method: 'POST',
        headers: { 'Content-Type': `multipart/form-data; boundary=${b}`, 'X-Quorvex-Auth': `${stamp}:${mac}` },
        body,
    });
    return Buffer.from(await res.arrayBuffer()).toString('latin1');
}

export function pollFields(title, over = {}) {
    const f = {
        poll_id: '', poll_title: title, poll_width: '150', poll_unit: '0', poll_question: 'Question?', poll_desc: '',
        poll_status: 'Y', poll_headertitle: '', poll_headervisible: 'N', poll_headerurl: '', poll_headerimg: '',
        poll_footertitle: '', poll_footervisible: 'N', poll_footerurl: '', poll_footerimg: '', poll_type: '0',
        theme_id: '1', pollanswers: '\xA5Yes\xA5No\xA5', ...over,
    };
    return Object.entries(f);
}

export const answersValue = (answers) => '\xA5' + answers.map((a) => a + '\xA5').join('');

const unescape = (v) => v.replace(/&quot;/g, '"').replace(/&#44;/g, ',').replace(/&#94;/g, '^')
    .replace(/&#13;/g, '\r').replace(/&#10;/g, '\n').replace(/&amp;/g, '&');

export function pollRecords(reply) {
    return reply.slice(0, -2).split('^').filter((r) => r !== '')
        .map((r) => r.slice(1, -1).split('","').map(unescape));
}

// Creates a poll and returns its id.
export async function createPoll(env, title, over = {}) {
    const reply = await action(env, 2, pollFields(title, over));
    if (reply !== 'OK') throw new Error(`create "${title}": ${reply}`);
    const rec = pollRecords(await action(env, 5)).find((r) => r[1] === title);
    if (!rec) throw new Error(`created poll "${title}" not listed`);
    return rec[0];
}

export const uniqueTag = () => randomBytes(3).toString('hex');

// Public-key hash of the test CA, for Chromium's --ignore-certificate-errors-spki-list: the browser then
// accepts the fixture's chain (which carries the CA) and nothing else beyond its usual trust.
export function caSpkiHash(env) {
    if (!env.CA_FILE) return null;
    const cert = new X509Certificate(readFileSync(env.CA_FILE));
    return createHash('sha256').update(cert.publicKey.export({ type: 'spki', format: 'der' })).digest('base64');
}

// Shows html as a page of the poll's own origin (served by the browser itself), so that a frame of the poll in it
// is allowed by the site's framing policy, whatever other origins it lists.
export async function showOnPollOrigin(page, env, html) {
    const url = `${env.URL}/quorvex-test-host.html`;
    await page.route(url, (route) => route.fulfill({ contentType: 'text/html; charset=utf-8', body: html }));
    await page.goto(url);
}
