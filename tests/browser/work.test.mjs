// The work some votes need, in real Chromium: the poll page's own script solves it and the vote is counted,
// even when the visitor clicks before it is done; without JavaScript the visitor is told why in plain words.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, caSpkiHash } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const needsJs = 'Voting here needs JavaScript right now, because many votes are arriving from your network.'
    + ' Please turn JavaScript on, or try again later.';
let browser;
let noScriptBrowser;
const ids = [];

const launch = (extra = []) => chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        ...(env.CA_FILE ? [`--ignore-certificate-errors-spki-list=${caSpkiHash(env)}`] : []), ...extra],
});

before(async () => {
    browser = await launch();
    // Playwright's switch only stops scripts from running; the browser's own setting also shows <noscript>.
    noScriptBrowser = await launch(['--blink-settings=scriptEnabled=false']);
});

after(async () => {
    await browser?.close();
    await noScriptBrowser?.close();
    if (ids.length) await action(env, 4, [['polldeleteids', ids.join(',')]]);
});

// A poll whose owner asks work of every vote (each test its own: the test address votes once per poll).
async function workPoll(name) {
    const id = await createPoll(env, `${name} ${tag}`, { pollanswers: answersValue(['Tea', 'Coffee']) });
    ids.push(id);
    assert.equal(await action(env, 27, [['poll_id', id], ['poll_integrity', 'always']]), 'OK');
    return id;
}

const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;

async function counts(page, id) {
    await page.goto(`${env.URL}/pollresults.php?poll_id=${id}`);
    return page.$$eval('li.qv-result', (items) => items.map((li) => Number(li.dataset.votes)));
}

test('the page solves the work and the vote is counted, clicked before the work was done', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const id = await workPoll('solved');
    const problems = [];
    page.on('console', (m) => { if (/Content Security Policy|Refused/.test(m.text())) problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(e.message));
    await page.goto(showUrl(id));
    assert.ok(Number(await page.getAttribute('form', 'data-qv-level')) > 0, 'the form asks for work');
    assert.equal(await page.getByText(needsJs).count(), 0, 'with JavaScript the sentence is not shown');
    await page.getByLabel('Coffee').check();
    await Promise.all([page.waitForURL(/pollresults\.php/, { timeout: 60000 }), page.getByRole('button').click()]);
    assert.match(page.url(), /vote=thanks$/);
    assert.deepEqual(await counts(page, id), [0, 1]);
    assert.deepEqual(problems, [], 'no script error and nothing the page policy refused');
    await context.close();
});

test('without JavaScript the visitor is told why, on the form and when voting anyway', async () => {
    const context = await noScriptBrowser.newContext();
    const page = await context.newPage();
    const id = await workPoll('no script');
    await page.goto(showUrl(id));
    // Playwright's text search passes over <noscript>: found by its element.
    assert.equal(await page.locator('noscript p').textContent(), needsJs);
    assert.ok(await page.locator('noscript p').isVisible(), 'the sentence on the form');
    await page.getByLabel('Tea').check();
    const [response] = await Promise.all([page.waitForNavigation(), page.getByRole('button').click()]);
    assert.equal(response.status(), 403);
    assert.ok(await page.getByRole('alert').filter({ hasText: needsJs }).isVisible(), 'the sentence as the refusal');
    assert.ok(await page.locator('form').isVisible(), 'and the form again');
    assert.deepEqual(await counts(page, id), [0, 0], 'not counted');
    await context.close();
});
