// Votes only from the poll's own page, in real Chromium: a page of another origin (a second loopback
// address) that posts the vote form for its visitors changes no count; that origin cannot show the poll in a
// frame until the owner lists it, and then a visitor voting in the framed poll is counted.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, caSpkiHash } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;
const resultsUrl = (id) => `${env.URL}/pollresults.php?poll_id=${id}`;
let browser;
let other;
let otherOrigin;
// The pages the other origin serves, by path.
const pages = new Map();

before(async () => {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            ...(env.CA_FILE ? [`--ignore-certificate-errors-spki-list=${caSpkiHash(env)}`] : [])],
    });
    other = createServer((req, res) => {
        const html = pages.get(req.url);
        res.writeHead(html ? 200 : 404, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(html ?? '');
    });
    await new Promise((resolve) => other.listen(0, '127.0.0.2', resolve));
    otherOrigin = `http://127.0.0.2:${other.address().port}`;
});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => (other ? other.close(resolve) : resolve()));
});

async function counts(page, id) {
    await page.goto(resultsUrl(id));
    return page.$$eval('li.qv-result', (items) => Object.fromEntries(
        items.map((li) => [li.querySelector('.qv-text').textContent, Number(li.dataset.votes)])));
}

test('a page of another origin that posts the vote form counts nothing', async () => {
    const id = await createPoll(env, `forged ${tag}`, { pollanswers: answersValue(['Ours', 'Theirs']) });
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(showUrl(id));
    const theirs = await page.getByLabel('Theirs').getAttribute('value');
    // Each visitor of that page would become a ballot: in the top window, and in a hidden frame.
    pages.set('/top', `<form id="f" method="post" action="${showUrl(id)}"><input name="answer" value="${theirs}">`
        + '</form><script>document.getElementById("f").submit()</script>');
    pages.set('/hidden', `<iframe name="sink" style="display:none"></iframe><form id="f" method="post" target="sink"
        action="${showUrl(id)}"><input name="answer" value="${theirs}"></form>
        <script>document.getElementById("f").submit()</script>`);
    const visitor = await browser.newContext();
    const victim = await visitor.newPage();
    await Promise.all([victim.waitForURL(/pollshow\.php/), victim.goto(`${otherOrigin}/top`)]);
    await victim.getByText('sent from another page').waitFor();
    assert.ok(await victim.getByText('Your vote was not counted because it was sent from another page. Please vote here.')
        .isVisible());
    const framed = await browser.newContext();
    const second = await framed.newPage();
    const refused = second.waitForResponse((r) => r.url().startsWith(showUrl(id)) && r.request().method() === 'POST');
    await second.goto(`${otherOrigin}/hidden`);
    assert.equal((await refused).status(), 403);
    assert.deepEqual(await counts(page, id), { Ours: 0, Theirs: 0 });

    // The refused visitor votes on the form they were given: that is counted.
    await victim.goto(showUrl(id));
    await victim.getByLabel('Ours').check();
    await Promise.all([victim.waitForURL(/vote=thanks/), victim.getByRole('button', { name: 'Vote' }).click()]);
    assert.deepEqual(await counts(page, id), { Ours: 1, Theirs: 0 });
    for (const c of [context, visitor, framed]) await c.close();
});

// The framing policy as action 47 reports it, to put back after.
async function framingNow() {
    const records = (await action(env, 47)).slice(0, -2).split('^').map((r) => r.slice(1, -1).split('","'));
    return { policy: records[0][1], origins: records.filter((r) => r[0] === 'origin').map((r) => r[1]).join('\n') };
}

test('another origin shows the poll in a frame only once the owner lists it', async () => {
    const id = await createPoll(env, `embedded ${tag}`, { pollanswers: answersValue(['Left', 'Right']) });
    pages.set('/embed', `<p>A blog post</p><iframe src="${showUrl(id)}" width=300 height=300></iframe>`);
    const context = await browser.newContext();
    const page = await context.newPage();
    const was = await framingNow();
    assert.equal(await action(env, 48, [['framing', 'self'], ['origins', '']]), 'OK');
    // Refused: Chromium puts its error page in the frame, and the poll page never runs there.
    await page.goto(`${otherOrigin}/embed`);
    assert.deepEqual(page.frames().slice(1).map((f) => f.url()), ['chrome-error://chromewebdata/']);
    assert.equal(await action(env, 48, [['framing', 'self'], ['origins', `https://www.example.com\n${otherOrigin}`]]),
        'OK');
    try {
        await page.goto(`${otherOrigin}/embed`);
        await voteInFrame(page, context, id);
    } finally {
        assert.equal(await action(env, 48, [['framing', was.policy], ['origins', was.origins]]), 'OK');
    }
    await context.close();
});

async function voteInFrame(page, context, id) {
    const frame = page.frameLocator('iframe');
    await frame.getByLabel('Right').check();
    await frame.getByRole('button', { name: 'Vote' }).click();
    await frame.getByText('Thank you for voting.').waitFor();
    const results = await context.newPage();
    assert.deepEqual(await counts(results, id), { Left: 0, Right: 1 });
}

test('clean up', async () => {
    const list = await action(env, 5);
    const ids = list.slice(0, -2).split('^').filter((r) => r.includes(tag)).map((r) => r.slice(1, r.indexOf('"', 1)));
    if (ids.length) assert.equal(await action(env, 4, [['polldeleteids', ids.join(',')]]), 'OK');
});
