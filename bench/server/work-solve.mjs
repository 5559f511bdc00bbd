// Time the poll page's own script takes to solve the work of each level in headless Chromium, at full speed
// and with the CPU slowed down 4x (a phone-class device), on challenges like the scripts issue.
// Usage: node bench/server/work-solve.mjs [LEVELS, e.g. 10-18] [TRIALS per level, 20]    (not part of the test run)
import http from 'node:http';
import { readFileSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const { chromium } = createRequire(join(root, 'tests/browser/package.json'))('playwright-core');
const [from, to] = (process.argv[2] ?? '10-18').split('-').map(Number);
const trials = Number(process.argv[3] ?? 20);
const solver = readFileSync(join(root, 'server/pollwork.js'));

// A form as the poll page writes it, with a fresh challenge of the asked level.
const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    if (url.pathname === '/pollwork.js') {
        res.writeHead(200, { 'Content-Type': 'text/javascript' });
        res.end(solver);
        return;
    }
    const level = Number(url.searchParams.get('level'));
    const now = Math.floor(Date.now() / 1000);
    const work = `1.${Date.now()}.${now + 1800}.${level}.${randomBytes(16).toString('hex')}.${randomBytes(16).toString('hex')}`;
    res.writeHead(200, { 'Content-Type': 'text/html' });
    res.end(`<!DOCTYPE html><html><head><script src="pollwork.js" defer></script></head><body>
<form method="post" data-qv-level="${level}"><input type="hidden" name="qv_work" value="${work}">
<input type="hidden" name="qv_nonce" value=""><button type="submit">Vote</button></form></body></html>`);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--no-first-run'] });
const stats = (ms) => {
    const s = [...ms].sort((a, b) => a - b);
    const mean = s.reduce((a, b) => a + b, 0) / s.length;
    return `median ${s[s.length >> 1]} ms, mean ${Math.round(mean)} ms, 90th ${s[Math.floor(s.length * 0.9)]} ms`;
};
console.log(`Solve time per level, ${trials} challenges each (Chromium ${browser.version()})`);
for (const slowdown of [1, 4]) {
    const page = await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    for (let level = from; level <= to; level += 1) {
        const ms = [];
        for (let i = 0; i < trials; i += 1) {
            await page.goto(`${base}/?level=${level}`);
            await page.waitForSelector('form[data-qv-solved-ms]', { timeout: 120000 });
            ms.push(Number(await page.getAttribute('form', 'data-qv-solved-ms')));
        }
        console.log(`CPU ${slowdown}x slower, level ${level}: ${stats(ms)}`);
    }
    await page.close();
}
await browser.close();
server.close();
