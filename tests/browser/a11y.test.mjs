// What visitors of a poll expect beyond voting: no serious or critical axe-core findings on the show and results
// pages of every seeded theme, visible focus, voting without JavaScript, 280 px phone frames, and cache headers
// that keep whole-page caches from serving one visitor's state to another.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, showOnPollOrigin } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let browser;

before(async () => {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
});

after(async () => {
    await browser?.close();
});

// A post as the poll's own page sends it (a script's request carries no origin of its own).
const sameOrigin = { 'Sec-Fetch-Site': 'same-origin' };
const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;
const resultsUrl = (id) => `${env.URL}/pollresults.php?poll_id=${id}`;

// Serious and critical findings of axe-core's WCAG 2.1 A and AA rules, as readable lines.
async function axeFindings(page) {
    await page.evaluate(axeSource);
    const result = await page.evaluate(() => window.axe.run(document,
        { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} ${n.failureSummary ?? ''}`));
}

test('no serious or critical axe findings on the show and results pages of every seeded theme', async () => {
    const themes = (await action(env, 11)).slice(0, -2).split('^').filter((r) => r !== '').length;
    assert.ok(themes >= 6, 'the six seeded themes');
    // axe injects its script: the pages' policy allows none, so this context bypasses it.
    const context = await browser.newContext({ bypassCSP: true, viewport: { width: 400, height: 600 } });
    const page = await context.newPage();
    for (let theme = 1; theme <= 6; ++theme) {
        const id = await createPoll(env, `a11y ${theme} ${tag}`, {
            theme_id: String(theme), poll_question: 'Which one do you like best?', poll_desc: 'A short description',
            pollanswers: answersValue(['First answer', 'Second answer', 'Third answer']),
            poll_headertitle: 'Header text', poll_headervisible: 'Y', poll_headerurl: 'https://example.org/',
            poll_footertitle: 'Footer text', poll_footervisible: 'Y',
        });
        // Results shown below the form too, so one page holds every element of both.
        assert.equal(await action(env, 23, [['poll_id', id], ['poll_opens', ''], ['poll_closes', ''],
            ['poll_results', 'always']]), 'OK');
        await page.goto(showUrl(id));
        assert.ok(await page.getByText('Current results').isVisible());
        assert.deepEqual(await axeFindings(page), [], `show page, theme ${theme}`);
        const answer = await page.getByLabel('Second answer').getAttribute('value');
        await page.request.post(showUrl(id), { form: { answer }, headers: sameOrigin, maxRedirects: 0 });
        await page.goto(`${resultsUrl(id)}&vote=thanks`);
        assert.ok(await page.getByText('Thank you for voting.').isVisible());
        assert.deepEqual(await axeFindings(page), [], `results page, theme ${theme}`);
        // Results as text; the bars are for the eye only.
        assert.equal(await page.locator('.qv-meter[role="presentation"][aria-hidden="true"]').count(), 3);
        assert.ok(await page.getByText('1 vote (100%)').isVisible());
    }
    await context.close();
});

test('keyboard focus stays visible on every control', async () => {
    const id = await createPoll(env, `focus ${tag}`, { pollanswers: answersValue(['Yes', 'No']), theme_id: '6' });
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(showUrl(id));
    for (let i = 0; i < 3; ++i) {
        await page.keyboard.press('Tab');
        const outline = await page.evaluate(() => {
            const s = getComputedStyle(document.activeElement);
            return { tag: document.activeElement.tagName, style: s.outlineStyle, width: parseFloat(s.outlineWidth) };
        });
        assert.ok(outline.style !== 'none' && outline.width >= 2, `${outline.tag}: ${JSON.stringify(outline)}`);
    }
    await context.close();
});

test('voting and results work without JavaScript', async () => {
    const id = await createPoll(env, `nojs ${tag}`, { poll_type: '2', pollanswers: answersValue(['Tea', 'Coffee']) });
    const context = await browser.newContext({ javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(showUrl(id));
    await page.getByLabel('Coffee').check();
    await Promise.all([page.waitForURL(/pollresults\.php/), page.getByRole('button', { name: 'Vote' }).click()]);
    assert.ok(await page.getByText('Thank you for voting.').isVisible());
    assert.ok(await page.getByText('1 vote (100%)').isVisible());
    await context.close();
});

test('a poll whose width is in % fits a 280 px phone, in a frame and alone', async () => {
    const long = 'Antidisestablishmentarianismandmorewordswithoutanybreak';
    const ids = [];
    for (const [width, unit] of [['100', '1'], ['60', '1'], ['400', '0']]) {
        ids.push(await createPoll(env, `narrow ${width}${unit} ${tag}`, {
            poll_width: width, poll_unit: unit, poll_question: `A question with ${long}`,
            pollanswers: answersValue([long, 'Short']), poll_headertitle: 'Header', poll_headervisible: 'Y',
            poll_footertitle: 'Footer', poll_footervisible: 'Y', poll_type: '1',
        }));
    }
    const context = await browser.newContext({ viewport: { width: 280, height: 640 } });
    const page = await context.newPage();
    for (const url of [...ids.map(showUrl), ...ids.map(resultsUrl)]) {
        await page.goto(url);
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 280, `${url} is ${width} px wide`);
        // A fresh page: one navigated to about:blank may not load a loopback frame.
        const host = await context.newPage();
        await showOnPollOrigin(host, env, `<iframe src="${url}" style="width:100%;height:600px;border:0"></iframe>`);
        const frame = await (await host.$('iframe')).contentFrame();
        await frame.waitForSelector('.qv-footer');
        const inFrame = await frame.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(inFrame[0] <= inFrame[1], `${url} in a frame: ${inFrame[0]} px in ${inFrame[1]}`);
        await host.close();
    }
    await context.close();
});

test('cache headers: the form is kept by no cache, a vote is a POST, results revalidate', async () => {
    const id = await createPoll(env, `cache ${tag}`, { pollanswers: answersValue(['Up', 'Down']) });
    const context = await browser.newContext();
    const page = await context.newPage();
    const show = await page.goto(showUrl(id));
    assert.match(show.headers()['cache-control'], /no-store/);
    assert.match(show.headers()['cache-control'], /private/);
    assert.match(show.headers().vary ?? '', /Cookie/);
    const first = await context.request.get(resultsUrl(id));
    assert.equal(first.headers()['cache-control'], 'no-cache');
    const etag = first.headers().etag;
    assert.ok(etag);
    const again = await context.request.get(resultsUrl(id), { headers: { 'If-None-Match': etag } });
    assert.equal(again.status(), 304);
    const answer = await page.getByLabel('Up').getAttribute('value');
    const vote = await context.request.post(showUrl(id), { form: { answer }, headers: sameOrigin, maxRedirects: 0 });
    assert.equal(vote.status(), 303);
    assert.match(vote.headers()['cache-control'], /no-store/);
    const after = await context.request.get(resultsUrl(id), { headers: { 'If-None-Match': etag } });
    assert.equal(after.status(), 200, 'a vote changes what a cache must serve');
    await context.close();
});

test('clean up', async () => {
    const list = await action(env, 5);
    const ids = list.slice(0, -2).split('^').filter((r) => r.includes(tag)).map((r) => r.slice(1, r.indexOf('"', 1)));
    if (ids.length) assert.equal(await action(env, 4, [['polldeleteids', ids.join(',')]]), 'OK');
});
