// The work some votes need, in real Chromium: the poll page's own script solves it and the vote is counted,
// even when the visitor clicks before it is done; without JavaScript the visitor is told why in plain words.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, pollRecords, caSpkiHash } from '../support/pollserver.mjs';
import { startBalancedServer, newCookie, getForm, postVote, counts as countsOn } from '../server/load/balanced.mjs';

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

test('people who vote about a second after the page opened stay when the owner discards a stuffer\'s votes', async () => {
    // Each person from a network of their own, through a copy of the scripts behind a trusted balancer.
    const site = await startBalancedServer(env);
    try {
        const id = await createPoll(env, `people and a stuffer ${tag}`, { pollanswers: answersValue(['Tea', 'Coffee']) });
        ids.push(id);
        await Promise.all(Array.from({ length: 10 }, async (_, i) => {
            const context = await browser.newContext({ extraHTTPHeaders: { 'X-Forwarded-For': `198.51.${i}.7` } });
            const page = await context.newPage();
            await page.goto(`${site.base}/pollshow.php?poll_id=${id}`);
            // A person who knows the answer: a second to read the question and click twice.
            await page.waitForTimeout(1000);
            await page.getByLabel('Tea').click();
            await Promise.all([page.waitForURL(/pollresults\.php/), page.getByRole('button').click()]);
            assert.match(page.url(), /vote=thanks$/);
            await context.close();
        }));
        // A script from one network fetching each form and posting at once, without JavaScript.
        for (let k = 0; k < 40; k += 1) {
            const visitor = newCookie();
            const address = `203.0.113.${1 + k}`;
            const form = await getForm(site, id, address, visitor);
            await postVote(site, id, address, visitor, form.answers[1], form.work);
        }
        await action(env, 28, [['poll_id', id]]);
        assert.deepEqual(await countsOn(site, id), [10, 0], 'all ten people stay, none of the stuffer\'s votes');
        assert.equal(pollRecords(await action(env, 26, [['poll_id', id]]))[0][4], '0', 'nothing suspicious left');
    } finally {
        site.stop();
    }
});
