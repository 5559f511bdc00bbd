// The poll's own texts in any script on every visitor page: shown exactly as stored (the form with and without
// JavaScript, a refused vote, the results, a closed and a not yet open poll, and the page's title), each in the
// direction of its own first strong character and at its own start edge whether it wraps or not, on pages of
// either direction, and in the poll's language where the poll has one.
// The texts are written into the database directly: no action of the program has to carry them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { loadEnv, createPoll, action, uniqueTag, caSpkiHash } from '../support/pollserver.mjs';

const env = loadEnv();
const tag = uniqueTag();
const polldb = fileURLToPath(new URL('../support/polldb.php', import.meta.url));
const showUrl = (id) => `${env.URL}/pollshow.php?poll_id=${id}`;
const resultsUrl = (id) => `${env.URL}/pollresults.php?poll_id=${id}`;

// lang: the poll's language (a shipped visitor language), or none; type: the answers as radio buttons (0), a
// drop-down (1) or check boxes (2).
const scripts = [
    { name: 'Cyrillic', lang: 'ru', type: '1', title: 'Опрос: любимый цвет', question: 'Какой цвет вам нравится больше всего?',
        description: 'Выберите один ответ.\nСпасибо, что участвуете!', header: 'Ежедневный опрос',
        footer: 'Итоги — в пятницу', answers: ['Красный', 'Синий', 'Зелёный «тёмный»'] },
    { name: 'CJK (Japanese)', lang: 'ja', type: '2', title: '好きな季節アンケート', question: '一番好きな季節はどれですか？',
        description: 'ひとつ選んでください。', header: '今日のアンケート', footer: '結果は金曜日に',
        answers: ['春', '夏', '秋', '冬（ふゆ）'] },
    { name: 'CJK (Chinese)', lang: 'zh-Hans', title: '你最喜欢的水果', question: '你最喜欢哪种水果？',
        description: '请选择一个答案。', header: '每日调查', footer: '结果周五公布', answers: ['苹果', '香蕉', '葡萄'] },
    { name: 'Arabic', lang: 'ar', title: 'استطلاع الألوان', question: 'ما هو لونك المفضل؟',
        description: 'اختر إجابة واحدة.\nشكراً لمشاركتك!', header: 'استطلاع اليوم', footer: 'النتائج يوم الجمعة',
        answers: ['أحمر', 'أزرق', 'أخضر ٣'] },
    { name: 'Hebrew', lang: null, title: 'סקר צבעים', question: 'מה הצבע האהוב עליך?', description: 'בחרו תשובה אחת.',
        header: 'הסקר היומי', footer: 'התוצאות ביום שישי', answers: ['אדום', 'כחול', 'ירוק'] },
    { name: 'Greek', lang: null, title: 'Δημοσκόπηση χρωμάτων', question: 'Ποιο είναι το αγαπημένο σας χρώμα;',
        description: 'Επιλέξτε μία απάντηση.', header: 'Ημερήσια δημοσκόπηση', footer: 'Αποτελέσματα την Παρασκευή',
        answers: ['Κόκκινο', 'Μπλε', 'Πράσινο'] },
    { name: 'Polish', lang: 'pl', title: 'Ankieta zażółć gęślą jaźń', question: 'Który kolor lubisz najbardziej?',
        description: 'Wybierz jedną odpowiedź.', header: 'Żółta ankieta', footer: 'Wyniki w piątek',
        answers: ['Czerwony', 'Źółty', 'Łososiowy'] },
    { name: 'Turkish', lang: 'tr', title: 'Renk anketi ğ ş ı İ', question: 'En sevdiğiniz renk hangisi?',
        description: 'Bir yanıt seçin.', header: 'Günlük anket', footer: 'Sonuçlar cuma günü',
        answers: ['Kırmızı', 'Mavi', 'Yeşil İstanbul'] },
    // Decomposed: the marks are separate combining characters, and stay so.
    { name: 'Vietnamese with combining marks', lang: null, title: 'Tie\u0302\u0301ng Vie\u0323\u0302t',
        question: 'Ba\u0323n thi\u0301ch ma\u0300u na\u0300o nha\u0302\u0301t?', description: 'Cho\u0323n mo\u0323\u0302t.',
        header: 'Kha\u0309o sa\u0301t', footer: 'Ke\u0302\u0301t qua\u0309', answers: ['Đo\u0309', 'Xanh', 'Va\u0300ng'] },
    { name: 'emoji', lang: null, title: 'Pizza 🍕 or sushi 🍣?', question: 'Which one? 👍🏽 👨‍👩‍👧 🇯🇵',
        description: 'Four-byte characters: 😀 𠀋 𝄞', header: '🎉 Party poll 🎉', footer: '✨ 𝓕𝓸𝓸𝓽𝓮𝓻',
        answers: ['🍕', '🍣 sushi', '🌮 tacos'] },
];

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let browser;

// Rows straight into the database, in one transaction: [SQL, params] pairs.
const writeRows = (statements) => execFileSync('php', [polldb, env.WEBROOT], { input: JSON.stringify(statements) });

// A poll made by the program's action with placeholder texts, then given the row's own texts.
const made = [];
async function pollWith(texts, over = {}) {
    const id = await createPoll(env, `own ${tag} ${Math.random().toString(36).slice(2, 8)}`,
        { poll_headertitle: 'h', poll_headervisible: 'Y', poll_footertitle: 'f', poll_footervisible: 'Y', ...over });
    made.push(id);
    writeRows([
        ['UPDATE quorvex_polls SET title = ?, question = ?, description = ?, header_text = ?, footer_text = ?'
            + ' WHERE poll_id = ?', [texts.title, texts.question, texts.description, texts.header, texts.footer, id]],
        ['DELETE FROM quorvex_answers WHERE poll_id = ?', [id]],
        ...texts.answers.map((a, i) => ['INSERT INTO quorvex_answers (poll_id, position, text, votes)'
            + ' VALUES (?, ?, ?, 0)', [id, i, a]]),
        ...(texts.lang ? [['INSERT INTO quorvex_poll_lang (poll_id, language) VALUES (?, ?)', [id, texts.lang]]] : []),
    ]);
    return id;
}

before(async () => {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            ...(env.CA_FILE ? [`--ignore-certificate-errors-spki-list=${caSpkiHash(env)}`] : [])],
    });
});

// The suites after this one share the server: its polls, scheduled ones among them, go for good.
after(async () => {
    await browser?.close();
    if (made.length) {
        assert.equal(await action(env, 4, [['polldeleteids', made.join(',')]]), 'OK');
        await action(env, 32, [['poll_id', made.join(',')]]);
    }
});

// Serious and critical findings of axe-core's WCAG 2.1 A and AA rules (among them valid lang attributes).
async function axeFindings(page) {
    await page.evaluate(axeSource);
    const result = await page.evaluate(() => window.axe.run(document,
        { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }, resultTypes: ['violations'] }));
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} ${n.failureSummary ?? ''}`));
}

const newContext = (lang, over = {}) => browser.newContext({ extraHTTPHeaders: { 'Accept-Language': lang }, ...over });

// What the page shows of the owner's texts, and the direction and language each element holding one carries.
const ownTexts = (page) => page.evaluate(() => {
    const one = (selector) => document.querySelector(selector)?.textContent ?? null;
    const holders = [...document.querySelectorAll(
        'legend, .qv-question, label.qv-sr, .qv-desc, .qv-answer, .qv-text, .qv-bar span, option')]
        .filter((e) => !(e.tagName === 'OPTION' && e.value === ''));
    return {
        title: document.title,
        question: one('legend, .qv-question'),
        description: one('.qv-desc'),
        header: one('.qv-header span'),
        footer: one('.qv-footer span'),
        answers: [...document.querySelectorAll('.qv-answer label, .qv-text, option:not([value=""])')]
            .map((e) => e.textContent),
        pageLang: document.documentElement.lang,
        holders: holders.map((e) => `${e.className || e.tagName.toLowerCase()} dir=${e.getAttribute('dir')}`
            + ` lang=${e.getAttribute('lang')}`),
        // Elements in the body that carry a language of their own.
        withLang: [...document.body.querySelectorAll('[lang]')].filter((e) => !holders.includes(e)).length,
    };
});

// The texts a page of this kind shows; the form alone shows the description.
function expectedTexts(s, kind) {
    return {
        title: s.title, question: s.question, description: kind === 'form' ? s.description : null,
        header: s.header, footer: s.footer, answers: kind === 'notice' ? [] : s.answers,
    };
}

async function checkPage(page, s, kind, what) {
    const seen = await ownTexts(page);
    const { pageLang, holders, withLang, ...texts } = seen;
    assert.deepEqual(texts, expectedTexts(s, kind), `${s.name}, ${what}: the texts as stored`);
    assert.ok(holders.length >= 3 + (kind === 'notice' ? 0 : s.answers.length), `${s.name}, ${what}: ${holders}`);
    for (const h of holders) {
        assert.match(h, new RegExp(` dir=auto lang=${s.lang ?? 'null'}$`), `${s.name}, ${what}: direction, language`);
    }
    assert.equal(withLang, 0, `${s.name}, ${what}: no other element has a language of its own`);
    assert.equal(pageLang, s.lang ?? 'en', `${s.name}, ${what}: the page's language`);
}

for (const s of scripts) {
    test(`${s.name}: every page shows the poll's texts as stored`, async () => {
        const id = await pollWith(s, { poll_width: '320', poll_type: s.type ?? '0' });
        // axe injects its script: the pages' policy allows none, so this context bypasses it.
        const context = await newContext('en', { bypassCSP: true });
        const page = await context.newPage();

        await page.goto(showUrl(id));
        await checkPage(page, s, 'form', 'the form');
        assert.deepEqual(await axeFindings(page), [], `${s.name}: axe-core on the form`);
        // Sent with nothing chosen, as an old browser would: the form again, 422.
        const [refused] = await Promise.all([page.waitForResponse((r) => r.request().method() === 'POST'),
            page.evaluate(() => setTimeout(() => document.querySelector('form').submit()))]);
        assert.equal(refused.status(), 422);
        await page.locator('.qv-note[role="alert"]').waitFor();
        await checkPage(page, s, 'form', 'a refused vote');
        await page.goto(resultsUrl(id));
        await checkPage(page, s, 'results', 'the results');

        const noScript = await newContext('en', { javaScriptEnabled: false });
        const plain = await noScript.newPage();
        await plain.goto(showUrl(id));
        await checkPage(plain, s, 'form', 'the form without JavaScript');
        await noScript.close();

        writeRows([["UPDATE quorvex_polls SET active = 'N' WHERE poll_id = ?", [id]]]);
        await page.goto(showUrl(id));
        await checkPage(page, s, 'results', 'a closed poll');
        writeRows([["UPDATE quorvex_polls SET active = 'Y' WHERE poll_id = ?", [id]]]);
        assert.equal(await action(env, 23, [['poll_id', id], ['poll_opens', '2099-06-01 09:00:00'],
            ['poll_closes', ''], ['poll_results', 'after']]), 'OK');
        await page.goto(showUrl(id));
        await checkPage(page, s, 'notice', 'a poll not yet open');
        await context.close();
    });
}

// Where each own text's first line starts and ends, against the poll's content box (left/right gaps in px),
// and whether the question and answers wrapped.
const edges = (page) => page.evaluate(() => {
    const main = document.querySelector('.qv-main');
    const style = getComputedStyle(main);
    const box = main.getBoundingClientRect();
    const left = box.left + parseFloat(style.paddingLeft) + parseFloat(style.borderLeftWidth);
    const right = box.right - parseFloat(style.paddingRight) - parseFloat(style.borderRightWidth);
    const lines = (e) => {
        const range = document.createRange();
        range.selectNodeContents(e);
        return [...range.getClientRects()].filter((r) => r.width > 0);
    };
    const place = (e) => {
        const all = lines(e);
        const first = all.reduce((a, r) => (r.top < a.top - 1 ? r : a), all[0]);
        return { left: Math.round(first.left - left), right: Math.round(right - first.right),
            wraps: new Set(all.map((r) => Math.round(r.top))).size > 1 };
    };
    return {
        question: place(document.querySelector('legend, .qv-question')),
        description: document.querySelector('.qv-desc') ? place(document.querySelector('.qv-desc')) : null,
        answers: [...document.querySelectorAll('.qv-answer')].map((a) => {
            const text = lines(a.querySelector('label'))[0];
            const control = a.querySelector('input').getBoundingClientRect();
            return { ...place(a.querySelector('label')), controlLeft: control.right <= text.left,
                controlRight: control.left >= text.right };
        }),
        results: [...document.querySelectorAll('.qv-text')].map(place),
        centre: (right - left) / 2,
    };
});

test('own texts stand at their own start edge, wrapped or not, on pages of either direction', async () => {
    const latin = 'Which of these dishes would you rather share with your friends on a long Friday evening at home?';
    const arabic = 'أي من هذه الأطباق تفضل أن تتقاسمها مع أصدقائك في مساء يوم الجمعة الطويل في البيت؟';
    const rows = [
        { name: 'Latin on an Arabic page', page: 'ar', ltr: true, short: 'Pizza or sushi?', long: latin,
            answers: ['Pizza', 'A very long answer that cannot fit on one line of this narrow poll box at all'] },
        { name: 'Arabic on an English page', page: 'en', ltr: false, short: 'بيتزا أم سوشي؟', long: arabic,
            answers: ['بيتزا', 'إجابة طويلة جدا لا يمكن أن تتسع في سطر واحد من صندوق الاستطلاع الضيق هذا أبدا'] },
    ];
    for (const r of rows) {
        const context = await newContext(r.page, { viewport: { width: 600, height: 800 } });
        const page = await context.newPage();
        for (const question of [r.short, r.long]) {
            const texts = { lang: null, title: question, question, description: question, header: '', footer: '',
                answers: r.answers };
            const id = await pollWith(texts, { poll_width: '320' });
            for (const [url, what] of [[showUrl(id), 'form'], [resultsUrl(id), 'results']]) {
                await page.goto(url);
                assert.equal(await page.evaluate(() => document.dir), r.page === 'ar' ? 'rtl' : 'ltr');
                const e = await edges(page);
                const label = `${r.name}, ${what}, ${question === r.short ? 'one line' : 'wrapping'}`;
                assert.equal(e.question.wraps, question === r.long, `${label}: ${JSON.stringify(e.question)}`);
                const own = [e.question, ...(e.description ? [e.description] : [])];
                for (const p of own) {
                    assert.equal(r.ltr ? p.left : p.right, 0, `${label}: at the start edge ${JSON.stringify(p)}`);
                }
                // An answer stands beside its control, on its own start side, wrapped or not.
                if (e.answers.length) {
                    assert.equal(e.answers[1].wraps, true, `${label}: the long answer wraps`);
                    const starts = e.answers.map((a) => (r.ltr ? a.left : a.right));
                    assert.equal(starts[0], starts[1], `${label}: answers start alike ${JSON.stringify(e.answers)}`);
                    for (const a of e.answers) {
                        assert.ok(r.ltr ? a.controlLeft : a.controlRight, `${label}: control first ${JSON.stringify(a)}`);
                    }
                }
                // A result's text on its own side of the line, its count on the page's end side.
                for (const t of e.results) {
                    assert.ok(r.ltr ? t.left < e.centre : t.right < e.centre, `${label}: ${JSON.stringify(t)}`);
                }
            }
        }
        await context.close();
    }
});
