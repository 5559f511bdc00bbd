// The WordPress plugin in Debian's WordPress, in real Chromium: uploaded as the build's zip and activated in
// the Plugins screen, the scripts' address saved in its settings page, and posts holding [quorvex id="N"],
// WP-Polls' [poll id="M"] and the block. A visitor votes in each frame, the count rises on the Quorvex site, and
// the frame is as tall as the poll. Generate Poll Output's embed fits its frame the same way.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, copyFileSync, existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { userInfo } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { loadEnv, createPoll, answersValue, uniqueTag, action, caSpkiHash, pollRecords } from '../support/pollserver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
// The browser tests' own playwright-core (tests/browser, installed by scripts/setup.sh).
const { chromium } = createRequire(join(root, 'tests/browser/package.json'))('playwright-core');
const wp = Object.fromEntries(readFileSync(process.env.QUORVEX_WORDPRESS_ENV, 'utf8').split('\n')
    .filter((l) => l.includes('=')).map((l) => [l.slice(0, l.indexOf('=')), l.slice(l.indexOf('=') + 1)]));
const env = loadEnv(wp.QUORVEX_ENV);
const zip = process.env.QUORVEX_WORDPRESS_ZIP;
const tag = uniqueTag();
const plugin = 'quorvex-polls/quorvex-polls.php';
let browser;
let admin;
const posts = {};
const polls = {};

const sql = (query) => execFileSync('mariadb', ['--no-defaults', `--socket=${env.DB_SOCKET}`, '-u', userInfo().username,
    '-N', '-B', env.DB_NAME, '-e', query], { encoding: 'utf8' }).trim();
const wpCli = (...args) => execFileSync('php', [join(here, 'wp-cli.php'), wp.WP_ROOT, wp.WP_URL, ...args],
    { encoding: 'utf8' }).trim();

// Counts per answer as the Quorvex site's results page shows them.
async function counts(id) {
    const html = await (await fetch(`${env.URL}/pollresults.php?poll_id=${id}`)).text();
    return Object.fromEntries([...html.matchAll(/<li class="qv-result"[^>]*data-votes="(\d+)"[^>]*>.*?<span class="qv-text"[^>]*>([^<]*)</gs)]
        .map((m) => [m[2], Number(m[1])]));
}

// Waits until the frame's viewport is as tall as the document inside it, then says what both are and whether
// the document fits the frame without scrolling.
async function fitted(page, frameElement) {
    const frame = await frameElement.contentFrame();
    let last;
    for (let i = 0; i < 100; ++i) {
        const inner = await frame.evaluate(() => ({
            height: Math.ceil(document.documentElement.getBoundingClientRect().height),
            scrolls: document.documentElement.scrollHeight > document.documentElement.clientHeight
                || document.documentElement.scrollWidth > document.documentElement.clientWidth,
            sizes: [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                document.documentElement.scrollHeight, document.documentElement.clientHeight],
        }));
        const outer = inner.sizes[3];
        last = { frame: outer, document: inner.height, scrolls: inner.scrolls, sizes: inner.sizes };
        if (outer === inner.height) return last;
        await page.waitForTimeout(50);
    }
    return last;
}

async function expectFitted(page, frameElement, what) {
    const f = await fitted(page, frameElement);
    assert.equal(f.frame, f.document, `${what}: the frame is as tall as the poll (${JSON.stringify(f)})`);
    assert.notEqual(f.frame, 300, `${what}: not the embed's first height`);
    assert.equal(f.scrolls, false, `${what}: no scroll bar (${JSON.stringify(f)})`);
}

// The mapping the [poll] post needs: through the real import when the scripts have pollwp.php, else the
// test's stand-in with a poll made for it.
async function wpPollsPoll() {
    const wpId = 7;
    if (existsSync(join(env.WEBROOT, 'pollwp.php'))) {
        // WP-Polls' tables as WP-Polls makes them, in the scripts' own database with WordPress's prefix.
        sql(`CREATE TABLE wp_pollsq (pollq_id int NOT NULL AUTO_INCREMENT PRIMARY KEY, pollq_question varchar(200) NOT NULL,
            pollq_timestamp varchar(20) NOT NULL, pollq_totalvotes int NOT NULL DEFAULT 0, pollq_active tinyint(1) NOT NULL DEFAULT 1,
            pollq_expiry int NOT NULL DEFAULT 0, pollq_multiple tinyint(3) NOT NULL DEFAULT 0, pollq_totalvoters int NOT NULL DEFAULT 0);
            CREATE TABLE wp_pollsa (polla_aid int NOT NULL AUTO_INCREMENT PRIMARY KEY, polla_qid int NOT NULL, polla_answers varchar(200) NOT NULL,
            polla_votes int NOT NULL DEFAULT 0);
            CREATE TABLE wp_pollsip (pollip_id int NOT NULL AUTO_INCREMENT PRIMARY KEY, pollip_qid int NOT NULL, pollip_aid int NOT NULL,
            pollip_ip varchar(100) NOT NULL, pollip_host varchar(200) NOT NULL, pollip_timestamp int NOT NULL, pollip_user tinytext NOT NULL,
            pollip_userid int NOT NULL DEFAULT 0);
            INSERT INTO wp_pollsq VALUES (${wpId}, 'Coffee &amp; tea ${tag}?', UNIX_TIMESTAMP() - 86400, 3, 1, 0, 0, 3);
            INSERT INTO wp_pollsa VALUES (1, ${wpId}, 'Coffee', 2), (2, ${wpId}, 'Tea', 1);
            INSERT INTO wp_pollsip VALUES (1, ${wpId}, 1, '10.0.0.1', '', UNIX_TIMESTAMP() - 86400, 'a', 0),
                (2, ${wpId}, 1, '10.0.0.2', '', UNIX_TIMESTAMP() - 3600, 'b', 0), (3, ${wpId}, 2, '10.0.0.3', '', UNIX_TIMESTAMP(), 'c', 0);`);
        const reply = await action(env, 40, [['wp_database', ''], ['wp_prefix', 'wp_'], ['dry_run', 'N']]);
        const record = pollRecords(reply).find((r) => r[0] === String(wpId));
        assert.ok(record && record[1] === 'new' && record[2] !== '', `the import: ${reply}`);
        return { wpId, id: record[2], answer: 'Tea', how: 'the real import (action 40) and pollwp.php' };
    }
    const id = await createPoll(env, `WP-Polls stand-in ${tag}`, { pollanswers: answersValue(['Coffee', 'Tea']) });
    copyFileSync(join(here, 'pollwp-standin.php'), join(env.WEBROOT, 'pollwp.php'));
    writeFileSync(join(env.WEBROOT, 'pollwp-standin.json'), JSON.stringify({ [wpId]: Number(id) }), { mode: 0o644 });
    return { wpId, id, answer: 'Tea', how: "the test's stand-in pollwp.php (the scripts have none yet)" };
}

before(async () => {
    browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            `--ignore-certificate-errors-spki-list=${caSpkiHash(env)}`],
    });
    admin = await (await browser.newContext()).newPage();
    await admin.goto(`${wp.WP_URL}/wp-login.php`);
    await admin.fill('#user_login', wp.WP_ADMIN_USER);
    await admin.fill('#user_pass', wp.WP_ADMIN_PASSWORD);
    await Promise.all([admin.waitForURL(/wp-admin/), admin.click('#wp-submit')]);
});

after(async () => {
    await browser?.close();
});

test('the build\'s zip uploads and activates in the Plugins screen', async () => {
    await admin.goto(`${wp.WP_URL}/wp-admin/plugin-install.php?tab=upload`);
    await admin.setInputFiles('#pluginzip', zip);
    await Promise.all([admin.waitForURL(/update\.php/), admin.click('#install-plugin-submit')]);
    const activate = admin.locator('a[href*="action=activate"][href*="quorvex-polls"]');
    assert.equal(await activate.count(), 1, await admin.locator('.wrap').innerText());
    await Promise.all([admin.waitForURL(/plugins\.php/), activate.click()]);
    assert.equal(await admin.locator('tr.active[data-plugin="quorvex-polls/quorvex-polls.php"]').count(), 1, 'active');
});

test('the settings page keeps an http(s) address only, and gives the line that lets this site frame the polls', async () => {
    const settings = `${wp.WP_URL}/wp-admin/options-general.php?page=quorvex-polls`;
    await admin.goto(settings);
    for (const [typed, saved, refused] of [['javascript:alert(1)', '', true], [`${env.URL}/`, env.URL, false],
        ['ftp://example.com/polls', env.URL, true]]) {
        await admin.fill('#quorvex_polls_url', typed);
        await Promise.all([admin.waitForURL(/settings-updated=true/), admin.click('#submit')]);
        assert.equal(await admin.inputValue('#quorvex_polls_url'), saved, `${typed}: saved as`);
        assert.equal(await admin.locator('#setting-error-quorvex_polls_url').count(), refused ? 1 : 0, `${typed}: refused`);
    }
    assert.equal(sql("SELECT option_value FROM wp_options WHERE option_name = 'quorvex_polls_url'"), env.URL);
    const line = await admin.locator('#quorvex-polls-frame-line').innerText();
    assert.equal(line, `$frame_ancestors = ["${wp.WP_URL}"];`);
    // The owner adds the line: from now on only this site (and the scripts' own) may frame the polls.
    writeFileSync(join(env.WEBROOT, 'polloptions.php'), `<?php\n${line}\n`, { mode: 0o644 });
    const csp = (await fetch(`${env.URL}/pollshow.php?poll_id=1`)).headers.get('content-security-policy') ?? '';
    assert.ok(csp.endsWith(`frame-ancestors 'self' ${wp.WP_URL}`), csp);
});

test('posts with [quorvex id], [poll id] and the block', async () => {
    polls.quorvex = await createPoll(env, `Shortcode ${tag}`, { pollanswers: answersValue(['Red', 'Green', 'Blue']) });
    polls.block = await createPoll(env, `Block ${tag}`, { pollanswers: answersValue(['Up', 'Down']) });
    polls.wp = await wpPollsPoll();
    console.log(`[poll id="${polls.wp.wpId}"] maps through ${polls.wp.how}`);
    const [a, b, c] = wpCli('posts', `Quorvex poll ${tag}`, `Before.\n\n[quorvex id="${polls.quorvex}"]\n\nAfter.`,
        `Old WP-Polls post ${tag}`, `Vote:\n\n[poll id="${polls.wp.wpId}"]`,
        `Block post ${tag}`, `<!-- wp:quorvex/poll {"id":${polls.block}} /-->`).split('\n');
    Object.assign(posts, { quorvex: a, wp: b, block: c });
    assert.ok(a && b && c);
});

for (const [name, answer] of [['quorvex', 'Green'], ['wp', 'Tea']]) {
    test(`a visitor votes in the frame of the ${name === 'wp' ? '[poll id]' : '[quorvex id]'} post`, async () => {
        const id = name === 'wp' ? polls.wp.id : polls.quorvex;
        const before = await counts(id);
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(posts[name]);
        const element = page.locator('iframe.quorvex-poll');
        assert.equal(await element.count(), 1, 'one frame');
        assert.equal(await element.getAttribute('src'), `${env.URL}/pollshow.php?poll_id=${id}`);
        const handle = await element.elementHandle();
        const frame = await handle.contentFrame();
        await frame.waitForSelector('form button[type="submit"]');
        await expectFitted(page, handle, 'the form');
        // A message from anything but the frame changes nothing.
        const height = await handle.evaluate((f) => f.getBoundingClientRect().height);
        await page.evaluate(() => new Promise((resolve) => {
            window.addEventListener('message', (e) => e.data === 'done' && resolve());
            window.postMessage({ type: 'quorvex-height', height: 5 }, '*');
            window.postMessage('done', '*');
        }));
        assert.equal(await handle.evaluate((f) => f.getBoundingClientRect().height), height, 'a forged height is ignored');
        await frame.getByLabel(answer).check();
        await Promise.all([frame.waitForURL(/pollresults\.php.*vote=thanks/), frame.click('form button[type="submit"]')]);
        await expectFitted(page, handle, 'the results after the vote');
        const after = await counts(id);
        assert.equal(after[answer], (before[answer] ?? 0) + 1, `the vote counted: ${JSON.stringify([before, after])}`);
        await context.close();
    });
}

test('the mapping is remembered in a transient', () => {
    const value = sql("SELECT option_value FROM wp_options WHERE option_name LIKE '\\_transient\\_quorvex\\_polls\\_wp\\_%'");
    assert.equal(value, String(polls.wp.id));
});

test('the block shows its poll through the same embed', async () => {
    const page = await (await browser.newContext()).newPage();
    await page.goto(posts.block);
    const handle = await page.locator('iframe.quorvex-poll').elementHandle();
    assert.equal(await handle.getAttribute('src'), `${env.URL}/pollshow.php?poll_id=${polls.block}`);
    await (await handle.contentFrame()).waitForSelector('form');
    await expectFitted(page, handle, 'the block');
});

// Generate Poll Output's embed, as the program writes it (its listener read from the program's source).
function desktopEmbed(src) {
    const cpp = readFileSync(join(root, 'ui/dialogs/FFormCode.cpp'), 'utf8');
    const body = cpp.slice(cpp.indexOf('QString TfrmFormCode::FrameHeightScript()'));
    const literal = body.slice(body.indexOf('QStringLiteral('), body.indexOf(');\n}'));
    const script = [...literal.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => JSON.parse(`"${m[1]}"`)).join('');
    assert.ok(script.startsWith('<script>') && script.endsWith('</script>'), script);
    return `<iframe src="${src}" width=300 height=300 frameborder=0 scrolling=no></iframe>\n${script}`;
}

test('Generate Poll Output\'s embed fits its frame the same way', async () => {
    writeFileSync(join(wp.WP_ROOT, `desktop-${tag}.html`), `<!DOCTYPE html><html><body><p>A page of the site.</p>
${desktopEmbed(`${env.URL}/pollshow.php?poll_id=${polls.block}`)}
<p>After.</p></body></html>`, { mode: 0o644 });
    const page = await (await browser.newContext()).newPage();
    await page.goto(`${wp.WP_URL}/desktop-${tag}.html`);
    const handle = await page.locator('iframe').elementHandle();
    await (await handle.contentFrame()).waitForSelector('form');
    await expectFitted(page, handle, 'the program\'s embed');
});

test('uninstalling removes the option and the remembered mappings', () => {
    wpCli('uninstall', plugin);
    assert.equal(sql("SELECT COUNT(*) FROM wp_options WHERE option_name = 'quorvex_polls_url' OR option_name LIKE '%transient%quorvex\\_polls%'"), '0');
});
