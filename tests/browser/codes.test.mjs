// Closed polls in real Chromium: people vote through their personal links (the code filled in), two of
// them in one browser; a mistyped, a used and a missing code get the form again with a plain sentence; the
// code field in every seeded theme has no serious or critical axe-core finding.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, pollRecords, caSpkiHash } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let browser;

before(async () => {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            ...(env.CA_FILE ? [`--ignore-certificate-errors-spki-list=${caSpkiHash(env)}`] : [])],
    });
});

after(async () => {
    await browser?.close();
});

async function counts(page, id) {
    await page.goto(`${env.URL}/pollresults.php?poll_id=${id}`);
    return page.$$eval('li.qv-result', (items) => Object.fromEntries(
        items.map((li) => [li.querySelector('.qv-text').textContent, Number(li.dataset.votes)])));
}

async function vote(page, answer) {
    await page.getByLabel(answer).check();
    const sent = page.waitForResponse((r) => r.request().method() === 'POST');
    // The theme names the button ("Vote", "Cast my vote", "Submit").
    await page.locator('button[type=submit]').click();
    const status = (await sent).status();
    await page.waitForLoadState();
    return status;
}

test('people vote through their personal links, a code once', async () => {
    const id = await createPoll(env, `board ${tag}`, { pollanswers: answersValue(['Ada', 'Grace']) });
    const codes = pollRecords(await action(env, 44, [['poll_id', id], ['count', '3']])).map((r) => r[1]);
    assert.equal(codes.length, 3);
    // Two people at one computer: the same browser, cookie and network, each with their own code.
    const context = await browser.newContext();
    const page = await context.newPage();
    for (const [code, answer] of [[codes[0], 'Ada'], [codes[1], 'Grace']]) {
        await page.goto(`${showUrl(id)}&code=${code}`);
        assert.equal(await page.getByLabel('Voting code').inputValue(), code);
        assert.equal(await vote(page, answer), 303);
        await page.getByText('Thank you for voting.').waitFor();
    }
    // The link once more: the code is used.
    await page.goto(`${showUrl(id)}&code=${codes[0]}`);
    assert.equal(await vote(page, 'Grace'), 403);
    await page.getByText('This voting code has already been used, so your vote was not counted.').waitFor();
    assert.deepEqual(await counts(page, id), { Ada: 1, Grace: 1 });
    await context.close();
});

test('a code typed in by hand: mistyped, then as a person types it', async () => {
    const id = await createPoll(env, `typed ${tag}`, { pollanswers: answersValue(['Yes', 'No']) });
    const [code] = pollRecords(await action(env, 44, [['poll_id', id], ['count', '1']])).map((r) => r[1]);
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(showUrl(id));
    const field = page.getByLabel('Voting code');
    assert.equal(await field.inputValue(), '');
    // The form asks for the code before it goes.
    await page.getByLabel('Yes').check();
    await page.locator('button[type=submit]').click();
    assert.equal(await field.evaluate((input) => input.validity.valueMissing), true);
    await field.fill('ZZZZ-ZZZZ-ZZZZ');
    assert.equal(await vote(page, 'Yes'), 403);
    await page.getByText('This voting code is not valid for this poll').waitFor();
    assert.equal(await page.getByLabel('Voting code').inputValue(), 'ZZZZ-ZZZZ-ZZZZ');
    await page.getByLabel('Voting code').fill(code.replaceAll('-', ' ').toLowerCase());
    assert.equal(await vote(page, 'No'), 303);
    await page.getByText('Thank you for voting.').waitFor();
    assert.deepEqual(await counts(page, id), { Yes: 0, No: 1 });
    await context.close();
});

test('the code field and its sentence in every seeded theme: no serious or critical axe findings', async () => {
    // axe injects its script: the pages' policy allows none, so this context bypasses it.
    const context = await browser.newContext({ bypassCSP: true, viewport: { width: 400, height: 600 } });
    const page = await context.newPage();
    for (let theme = 1; theme <= 6; ++theme) {
        const id = await createPoll(env, `a11y codes ${theme} ${tag}`,
            { theme_id: String(theme), pollanswers: answersValue(['First answer', 'Second answer']) });
        await action(env, 44, [['poll_id', id], ['count', '1']]);
        await page.goto(showUrl(id));
        await page.getByLabel('Voting code').fill('ZZZZ-ZZZZ-ZZZZ');
        assert.equal(await vote(page, 'First answer'), 403);
        await page.evaluate(axeSource);
        const result = await page.evaluate(() => window.axe.run(document,
            { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
        const findings = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} ${n.failureSummary ?? ''}`));
        assert.deepEqual(findings, [], `theme ${theme}`);
    }
    await context.close();
});

test('clean up', async () => {
    const list = await action(env, 5);
    const ids = list.slice(0, -2).split('^').filter((r) => r.includes(tag)).map((r) => r.slice(1, r.indexOf('"', 1)));
    if (ids.length) assert.equal(await action(env, 4, [['polldeleteids', ids.join(',')]]), 'OK');
});
