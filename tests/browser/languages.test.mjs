// The poll pages in every shipped visitor language, chosen by the browser's Accept-Language: for each page and
// state (the form, a vote with nothing chosen, a vote another site sent, a vote without the work a poll asks,
// thanks, already voted, scheduled, ended, closed, an unknown poll) the page is in that language and its
// direction, keeps no English text behind, has no serious or critical axe-core findings, and fits a 280 px phone.
// Right-to-left pages mirror the results' bars.
// With QUORVEX_SCREENSHOTS=DIR it also saves the form of each language as DIR/TAG.png.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, answersValue, uniqueTag, action, caSpkiHash } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const langDir = fileURLToPath(new URL('../../server/lang/', import.meta.url));
const shots = process.env.QUORVEX_SCREENSHOTS ?? '';
const rtl = new Set(['ar', 'fa', 'he', 'ur']);
const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;
const resultsUrl = (id) => `${env.URL}/pollresults.php?poll_id=${id}`;

// Every catalogue as the scripts read it, by language tag.
const catalogues = JSON.parse(execFileSync('php', ['-r', `
    define('QV_ENTRY', true);
    $all = [];
    foreach (glob($argv[1] . '*.php') as $file) {
        $lang = basename($file, '.php');
        if ($lang !== 'cldr') {
            $all[$lang] = require $file;
        }
    }
    echo json_encode($all, JSON_UNESCAPED_UNICODE | JSON_FORCE_OBJECT);`, langDir], { encoding: 'utf8' }));
const english = catalogues.en ?? {};
const languages = Object.keys(catalogues).sort();

// What a browser of that language sends: a region where browsers send one, and English as a lesser choice.
const acceptLanguage = (lang) => `${{ 'zh-Hans': 'zh-CN,zh', ja: 'ja-JP,ja', de: 'de-DE,de' }[lang] ?? lang},en;q=0.5`;

// The longest piece of a text between its placeholders.
const fragment = (text) => text.split(/%(?:\d+\$)?s/).reduce((a, b) => (b.trim().length > a.length ? b.trim() : a), '');

// The language's text for an English source text (or the one a pattern matches), as far as the page shows it
// without its placeholders.
function expected(lang, source) {
    const matches = (v) => typeof v === 'string' && (source instanceof RegExp ? source.test(v) : v === source);
    const key = Object.keys(english).find((k) => matches(english[k]));
    assert.ok(key !== undefined, `no catalogue text ${source}`);
    const text = catalogues[lang]?.[key];
    return fragment(typeof text === 'string' ? text : english[key]);
}

// English texts of at least a few words that the language words differently: none may show on its pages.
function englishLeftOvers(lang) {
    if (lang === 'en') return [];
    const own = (v) => (typeof v === 'string' ? [v] : Object.values(v ?? {}));
    const pieces = [];
    for (const [key, value] of Object.entries(english)) {
        if (key === 'date_pattern') continue; // a pattern, no text
        const translated = own(catalogues[lang]?.[key]).join('\n');
        for (const text of own(value)) {
            for (const piece of text.split(/%(?:\d+\$)?s/).map((p) => p.trim())) {
                if (piece.length >= 12 && !translated.includes(piece)) pieces.push(piece);
            }
        }
    }
    return pieces;
}

let browser;
let other;
let otherOrigin;
let polls;

before(async () => {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            ...(env.CA_FILE ? [`--ignore-certificate-errors-spki-list=${caSpkiHash(env)}`] : [])],
    });
    // Another site whose page posts the vote form of /forge?id=ID&answer=ANSWER as soon as it loads.
    other = createServer((req, res) => {
        const q = new URL(req.url, 'http://x').searchParams;
        res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        res.end(`<form id="f" method="post" action="${showUrl(Number(q.get('id')))}">`
            + `<input name="answer" value="${Number(q.get('answer'))}"></form>`
            + '<script>document.getElementById("f").submit()</script>');
    });
    await new Promise((resolve) => other.listen(0, '127.0.0.2', resolve));
    otherOrigin = `http://127.0.0.2:${other.address().port}`;

    // The same polls serve every language: no state here is changed by looking at it.
    const neutral = { poll_width: '100', poll_unit: '1', poll_question: 'Pizza, sushi, tacos?' };
    const foods = answersValue(['Pizza', 'Sushi', 'Tacos']);
    const schedule = async (id, opens, closes, results) => assert.equal(await action(env, 23, [['poll_id', id],
        ['poll_opens', opens], ['poll_closes', closes], ['poll_results', results]]), 'OK');
    polls = {
        open: await createPoll(env, `lang open ${tag}`, { ...neutral, poll_type: '1', pollanswers: foods,
            poll_headertitle: 'Pizza \xB7 Sushi \xB7 Tacos', poll_headervisible: 'Y' }),
        voted: await createPoll(env, `lang voted ${tag}`, { ...neutral, poll_type: '2', pollanswers: foods }),
        scheduled: await createPoll(env, `lang scheduled ${tag}`, { ...neutral, pollanswers: foods }),
        ended: await createPoll(env, `lang ended ${tag}`, { ...neutral, pollanswers: foods }),
        closed: await createPoll(env, `lang closed ${tag}`, { ...neutral, pollanswers: foods, poll_status: 'N' }),
        work: await createPoll(env, `lang work ${tag}`, { ...neutral, pollanswers: foods }),
    };
    assert.equal(await action(env, 27, [['poll_id', polls.work], ['poll_integrity', 'always']]), 'OK');
    await schedule(polls.open, '', '', 'always');
    await schedule(polls.scheduled, '2099-06-01 09:00:00', '', 'after');
    await schedule(polls.ended, '', '2020-01-01 12:00:00', 'after');
    // One ballot for two of three answers: the third bar stays empty, which shows where bars start.
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(showUrl(polls.voted));
    const boxes = page.locator('input[type="checkbox"]');
    await boxes.nth(0).check();
    await boxes.nth(1).check();
    await Promise.all([page.waitForURL(/vote=thanks/), page.locator('button[type="submit"]').click()]);
    await context.close();
});

after(async () => {
    await browser?.close();
    await new Promise((resolve) => (other ? other.close(resolve) : resolve()));
});

// Serious and critical findings of axe-core's WCAG 2.1 A and AA rules, as readable lines.
async function axeFindings(page) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    const result = await page.evaluate(() => window.axe.run(document,
        { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }, resultTypes: ['violations'] }));
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} ${n.failureSummary ?? ''}`));
}

// Every text of the page that a person sees or hears.
const pageTexts = (page) => page.evaluate(() => [document.body.innerText,
    ...[...document.querySelectorAll('[aria-label],[alt],[title],option')]
        .flatMap((e) => [e.getAttribute('aria-label'), e.getAttribute('alt'), e.getAttribute('title'), e.textContent])
        .filter((t) => t)].join('\n'));

// Where the empty bar starts and on which side of its answer the count stands.
const geometry = (page) => page.evaluate(() => {
    const item = [...document.querySelectorAll('li.qv-result')].find((li) => li.dataset.votes === '0');
    const meter = item.querySelector('.qv-meter').getBoundingClientRect();
    const fill = item.querySelector('.qv-meter span').getBoundingClientRect();
    const text = item.querySelector('.qv-text').getBoundingClientRect();
    const count = item.querySelector('.qv-count').getBoundingClientRect();
    // The owner's Latin question keeps its own order on any page: its "?" ends it on the right.
    const question = document.querySelector('.qv-question').firstChild;
    const charBox = (i) => {
        const range = document.createRange();
        range.setStart(question, i);
        range.setEnd(question, i + 1);
        return range.getBoundingClientRect();
    };
    return { barFromRight: Math.abs(fill.left - meter.right) < 1, countLeftOfText: count.left < text.left,
        questionMarkLast: charBox(question.length - 1).left > charBox(0).left };
});

test('the languages shipped', () => {
    for (const lang of ['en', 'de', 'fr', 'es', 'it', 'pt-BR', 'nl', 'pl', 'ru', 'ar', 'ja', 'zh-Hans', 'tr']) {
        assert.ok(languages.includes(lang), `${lang} in ${languages}`);
    }
});

for (const lang of languages) {
    test(`${lang}: every page and state`, async () => {
        const dir = rtl.has(lang) ? 'rtl' : 'ltr';
        const leftOvers = englishLeftOvers(lang);
        const context = await browser.newContext({ bypassCSP: true, viewport: { width: 280, height: 640 },
            extraHTTPHeaders: { 'Accept-Language': acceptLanguage(lang) } });
        const page = await context.newPage();
        const states = [
            ['form', () => page.goto(showUrl(polls.open)), 200, 'Current results'],
            // The browser would not send the form as it stands: sent anyway, as an old browser would.
            ['vote with nothing chosen', () => page.evaluate(() => setTimeout(() => {
                const form = document.querySelector('form');
                form.querySelector('select').value = '';
                form.submit();
            })), 422, 'Please choose an answer.'],
            ['vote sent by another site', () => page.goto(`${otherOrigin}/forge?id=${polls.open}&answer=1`),
                403, 'Your vote was not counted because it was sent from another page. Please vote here.'],
            ['form asking for work', () => page.goto(showUrl(polls.work)), 200, 'View results'],
            // Sent before the page's script did the work: refused, and the script words the refusal anew.
            ['vote without the work', () => page.evaluate(() => setTimeout(() => {
                const form = document.querySelector('form');
                form.querySelector('input[type="radio"]').checked = true;
                form.elements.qv_nonce.value = '';
                form.submit();
            })), 403, 'Please choose your answer and vote again.'],
            ['results with a way back', () => page.goto(resultsUrl(polls.open)), 200, 'Back to the poll'],
            ['thanks', () => page.goto(`${resultsUrl(polls.voted)}&vote=thanks`), 200, 'Thank you for voting.'],
            ['already voted', () => page.goto(showUrl(polls.voted)), 200, 'You have already voted in this poll.'],
            ['scheduled', () => page.goto(showUrl(polls.scheduled)), 200, /^Voting opens on/],
            ['scheduled results', () => page.goto(resultsUrl(polls.scheduled)), 200, /^Voting opens on/],
            ['ended', () => page.goto(showUrl(polls.ended)), 200, 'Voting has ended.'],
            ['ended results', () => page.goto(resultsUrl(polls.ended)), 200, 'Voting has ended.'],
            ['closed', () => page.goto(showUrl(polls.closed)), 200, 'This poll is closed.'],
            ['closed results', () => page.goto(resultsUrl(polls.closed)), 200, 'This poll is closed.'],
            ['unknown poll', () => page.goto(showUrl(4000000000)), 404, 'This poll does not exist.'],
        ];
        for (const [state, load, status, source] of states) {
            const response = page.waitForResponse((r) => r.url().startsWith(env.URL) && r.request().isNavigationRequest()
                && /poll(show|results)\.php/.test(r.url()));
            // The page before is marked, so that the wait below ends on the new one only.
            await page.evaluate(() => { window.qvOld = true; }).catch(() => {});
            await load();
            assert.equal((await response).status(), status, `${lang} ${state}: status`);
            await page.waitForFunction(() => !window.qvOld && document.readyState === 'complete');
            const where = `${lang} ${state}`;
            const root = await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]);
            assert.deepEqual(root, [lang, dir], `${where}: <html lang dir>`);
            const texts = await pageTexts(page);
            const wanted = expected(lang, source);
            assert.ok(texts.includes(wanted), `${where}: "${wanted}" missing from\n${texts}`);
            assert.deepEqual(leftOvers.filter((piece) => texts.includes(piece)), [], `${where}: English left`);
            assert.deepEqual(await axeFindings(page), [], `${where}: axe`);
            const width = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(width <= 280, `${where}: ${width} px wide in a 280 px frame`);
            if (state === 'form' && shots !== '') {
                mkdirSync(shots, { recursive: true });
                await page.locator('.qv-poll').screenshot({ path: `${shots}/${lang}.png` });
            }
        }
        // Bars grow from the start side of the text and the count stands at its end, in both directions.
        await page.goto(resultsUrl(polls.voted));
        assert.deepEqual(await geometry(page),
            { barFromRight: dir === 'rtl', countLeftOfText: dir === 'rtl', questionMarkLast: true },
            `${lang}: bars and counts follow the direction`);
        await context.close();
    });
}

test('clean up', async () => {
    const list = await action(env, 5);
    const ids = list.slice(0, -2).split('^').filter((r) => r.includes(tag)).map((r) => r.slice(1, r.indexOf('"', 1)));
    if (ids.length) assert.equal(await action(env, 4, [['polldeleteids', ids.join(',')]]), 'OK');
});
