// The poll pages in headless Chromium: voting with each answer control, results, the one-vote rule,
// keyboard use, the 300 by 300 frame of the embed code, and hostile text shown as text.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, caSpkiHash, showOnPollOrigin } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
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

// A fresh visitor (no cookies) whose page reports script runs and policy violations.
async function visitor(viewport = { width: 800, height: 600 }) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    const problems = [];
    page.on('console', (m) => { if (/Content Security Policy|Refused/.test(m.text())) problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(e.message));
    return { context, page, problems };
}

// A post as the poll's own page sends it (a script's request carries no origin of its own).
const sameOrigin = { 'Sec-Fetch-Site': 'same-origin' };
const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;
const resultsUrl = (id) => `${env.URL}/pollresults.php?poll_id=${id}`;

async function counts(page) {
    return page.$$eval('li.qv-result', (items) => Object.fromEntries(
        items.map((li) => [li.querySelector('.qv-text').textContent, Number(li.dataset.votes)])));
}

test('radio buttons: keyboard-only vote, results, second vote refused', async () => {
    const id = await createPoll(env, `radio ${tag}`, {
        poll_question: 'Pick a colour', pollanswers: answersValue(['Red', 'Green', 'Blue']), theme_id: '2',
        poll_headertitle: 'Header text', poll_headervisible: 'Y', poll_headerurl: 'https://example.org/',
    });
    const { context, page, problems } = await visitor();
    await page.goto(showUrl(id));
    assert.equal(await page.locator('fieldset > legend').textContent(), 'Pick a colour');
    for (const name of ['Red', 'Green', 'Blue']) {
        assert.equal(await page.getByLabel(name).getAttribute('type'), 'radio');
    }
    // Tab past the header link into the group, arrow to the second answer, tab to the button, Enter.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'A');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), await page.getByLabel('Red').getAttribute('id'));
    await page.keyboard.press('ArrowDown');
    assert.ok(await page.getByLabel('Green').isChecked());
    const green = await page.getByLabel('Green').getAttribute('value');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.tagName), 'BUTTON');
    await Promise.all([page.waitForURL(/pollresults\.php/), page.keyboard.press('Enter')]);
    assert.match(page.url(), /vote=thanks/);
    assert.ok(await page.getByText('Thank you for voting.').isVisible());
    assert.deepEqual(await counts(page), { Red: 0, Green: 1, Blue: 0 });
    // Result bars in the theme's result colour (#43A047 for theme 2).
    const bar = await page.$eval('li.qv-result:nth-child(2) .qv-meter span', (s) => getComputedStyle(s).backgroundColor);
    assert.equal(bar, 'rgb(67, 160, 71)');

    // Back on the poll: the visitor sees the results, and a replayed form post is not counted.
    await page.goto(showUrl(id));
    assert.ok(await page.getByText('You have already voted in this poll.').isVisible());
    const fresh = await visitor();
    await fresh.page.goto(showUrl(id));
    assert.ok(await fresh.page.getByText('You have already voted in this poll.').isVisible(),
        'the address alone identifies a visitor without the cookie');
    const res = await context.request.post(showUrl(id), { form: { answer: green }, headers: sameOrigin, maxRedirects: 0 });
    assert.equal(res.status(), 303);
    assert.match(res.headers().location, /vote=already/);
    await page.goto(resultsUrl(id));
    assert.deepEqual(await counts(page), { Red: 0, Green: 1, Blue: 0 });
    assert.deepEqual(problems, []);
    await fresh.context.close();
    await context.close();
});

test('drop-down menu: labelled select, vote counted', async () => {
    const id = await createPoll(env, `dropdown ${tag}`, {
        poll_type: '1', poll_question: 'Where to?', pollanswers: answersValue(['Lake', 'Mountains', 'City']), theme_id: '3',
    });
    const { context, page, problems } = await visitor();
    await page.goto(showUrl(id));
    const select = page.getByLabel('Where to?');
    assert.equal(await select.evaluate((e) => e.tagName), 'SELECT');
    await select.selectOption({ label: 'Mountains' });
    await Promise.all([page.waitForURL(/pollresults\.php/), page.getByRole('button', { name: 'Cast my vote' }).click()]);
    assert.deepEqual(await counts(page), { Lake: 0, Mountains: 1, City: 0 });
    assert.deepEqual(problems, []);
    await context.close();
});

test('check boxes: several answers in one vote, none is asked again', async () => {
    const id = await createPoll(env, `checkbox ${tag}`, {
        poll_type: '2', poll_question: 'Which do you use?', pollanswers: answersValue(['Mail', 'Chat', 'Phone']),
        theme_id: '4',
    });
    const { context, page, problems } = await visitor();
    await page.goto(showUrl(id));
    await Promise.all([page.waitForLoadState(), page.getByRole('button', { name: 'Vote' }).click()]);
    assert.ok(await page.getByRole('alert').filter({ hasText: 'Please choose at least one answer.' }).isVisible());
    await page.getByLabel('Mail').check();
    await page.getByLabel('Phone').check();
    await Promise.all([page.waitForURL(/pollresults\.php/), page.getByRole('button', { name: 'Vote' }).click()]);
    assert.deepEqual(await counts(page), { Mail: 1, Chat: 0, Phone: 1 });
    assert.ok(await page.getByText('Voters: 1').isVisible());
    assert.deepEqual(problems, []);
    await context.close();
});

test('every control has a label and the poll fits the 300 by 300 frame of the embed code', async () => {
    const answers = ['Every day', 'A few times a week', 'Once a week', 'Rarely'];
    const ids = [];
    for (const type of ['0', '1', '2']) {
        ids.push(await createPoll(env, `fit ${type} ${tag}`, {
            poll_type: type, poll_question: 'How often do you visit our website?', pollanswers: answersValue(answers),
            poll_headertitle: 'Quick poll', poll_headervisible: 'Y', poll_footertitle: 'Thank you!',
            poll_footervisible: 'Y', theme_id: '1',
        }));
    }
    const { context, page } = await visitor();
    for (const url of [...ids.map(showUrl), ...ids.map(resultsUrl)]) {
        await showOnPollOrigin(page, env,
            `<iframe src="${url}" width=300 height=300 frameborder=0 scrolling=no></iframe>`);
        const frame = page.frame({ url: /poll(show|results)\.php/ });
        await frame.waitForSelector('.qv-footer');
        const size = await frame.evaluate(() => [document.documentElement.scrollWidth,
            document.documentElement.scrollHeight]);
        assert.ok(size[0] <= 300 && size[1] <= 300, `${url} needs ${size[0]} by ${size[1]}`);
        const unlabelled = await frame.$$eval('input:not([type=hidden]), select',
            (els) => els.filter((e) => e.labels.length === 0).length);
        assert.equal(unlabelled, 0);
    }
    await context.close();
});

test('hostile text in title, question, answer and header shows as text', async () => {
    const payload = `<img src=x onerror="window.__xss=1"><script>window.__xss=1</script>"'&`;
    const id = await createPoll(env, `${payload} ${tag}`, {
        poll_question: payload, pollanswers: answersValue([payload, 'Safe']), poll_headertitle: payload,
        poll_headervisible: 'Y', poll_footertitle: payload, poll_footervisible: 'Y', poll_desc: payload,
    });
    const { context, page } = await visitor();
    await page.goto(showUrl(id));
    assert.equal(await page.title(), `${payload} ${tag}`);
    assert.equal(await page.locator('legend').textContent(), payload);
    assert.equal(await page.locator('.qv-header').textContent(), payload);
    assert.equal(await page.locator('.qv-footer').textContent(), payload);
    assert.equal(await page.locator('.qv-desc').textContent(), payload);
    assert.ok(await page.getByLabel(payload, { exact: true }).isVisible());
    assert.equal(await page.locator('body script, body img').count(), 0); // the page's own script is in its head
    await page.getByLabel(payload, { exact: true }).check();
    await Promise.all([page.waitForURL(/pollresults\.php/), page.getByRole('button', { name: 'Vote' }).click()]);
    assert.equal(await page.locator('h1').textContent(), payload);
    assert.deepEqual(await counts(page), { [payload]: 1, Safe: 0 });
    assert.equal(await page.locator('body script, body img').count(), 0);
    assert.equal(await page.evaluate(() => window.__xss), undefined);
    await context.close();
});

test('inactive and unknown polls', async () => {
    const id = await createPoll(env, `closed ${tag}`, { poll_status: 'N' });
    const { context, page } = await visitor();
    await page.goto(showUrl(id));
    assert.ok(await page.getByText('This poll is closed.').isVisible());
    assert.equal(await page.locator('form').count(), 0);
    const res = await context.request.post(showUrl(id), { form: { answer: '1' }, headers: sameOrigin, maxRedirects: 0 });
    assert.equal(res.status(), 303);
    assert.match(res.headers().location, /vote=closed/);
    for (const url of [showUrl(999999999), resultsUrl(999999999), showUrl('abc')]) {
        const r = await page.goto(url);
        assert.equal(r.status(), 404);
        assert.ok(await page.getByText('This poll does not exist.').isVisible());
    }
    await context.close();
});

test('clean up', async () => {
    const list = await action(env, 5);
    const ids = list.slice(0, -2).split('^').filter((r) => r.includes(tag)).map((r) => r.slice(1, r.indexOf('"', 1)));
    if (ids.length) assert.equal(await action(env, 4, [['polldeleteids', ids.join(',')]]), 'OK');
});
