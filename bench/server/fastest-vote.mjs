// The fastest vote a real browser driven by a script sends with real input events: headless Chromium opens the
// poll page, clicks an answer and the Vote button (mouse events through the browser's own input path) at once.
// Prints, per round, the milliseconds from the form's issue time (in its challenge) to the vote leaving the
// browser, the floor under which no one is a person (the scripts' "fast" line sits above it).
// Usage: QUORVEX_POLL_SERVER_ENV=.../server.env node bench/server/fastest-vote.mjs [ROUNDS, 20]   (not a test)
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadEnv, createPoll, answersValue, uniqueTag, action } from '../../tests/support/pollserver.mjs';
import { startBalancedServer } from '../../tests/server/load/balanced.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const { chromium } = createRequire(join(root, 'tests/browser/package.json'))('playwright-core');
const rounds = Number(process.argv[2] ?? 20);
const env = loadEnv();
const id = await createPoll(env, `fastest vote ${uniqueTag()}`, { pollanswers: answersValue(['Tea', 'Coffee']) });
// No work, so that the time is the page's and the clicks' alone.
await action(env, 27, [['poll_id', id], ['poll_integrity', 'off']]);
// Behind the trusted balancer of a private copy, so that each round is a visitor from another address.
const site = await startBalancedServer(env);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run'] });
const times = [];
try {
    for (let i = 0; i < rounds; i += 1) {
        const context = await browser.newContext({ extraHTTPHeaders: { 'X-Forwarded-For': `192.0.2.${1 + i}` } });
        const page = await context.newPage();
        let sent = null;
        page.on('request', (r) => { if (r.method() === 'POST') sent = Date.now(); });
        await page.goto(`${site.base}/pollshow.php?poll_id=${id}`, { waitUntil: 'commit' });
        const issued = Number((await page.getAttribute('input[name="qv_work"]', 'value')).split('.')[1]);
        await page.getByLabel('Coffee').click();
        await page.getByRole('button').click();
        await page.waitForURL(/pollresults\.php/);
        times.push(sent - issued);
        await context.close();
    }
} finally {
    await browser.close();
    site.stop();
    await action(env, 4, [['polldeleteids', id]]);
}
times.sort((a, b) => a - b);
console.log(`ms from the form's issue to the vote sent, ${rounds} rounds: min ${times[0]}, median`
    + ` ${times[Math.floor(times.length / 2)]}, max ${times[times.length - 1]}`);
