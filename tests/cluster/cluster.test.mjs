// The scripts on a three-node Galera cluster behind two front ends and HAProxy: tables created once, a
// signed request taken once across the cluster, creates on different nodes keep titles unique and theme
// ids without gaps, votes through both front ends counted exactly and alike on every node, and a poll deleted
// while votes arrive comes back from the trash with exactly the votes that were accepted, and page views on
// every node at once make one housekeeping run.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { pollFields, pollRecords, answersValue, uniqueTag } from '../support/pollserver.mjs';
import { env, fronts, request, signed, send, action, vote, answerIds, nodeSql, onEveryNode, done } from './cluster-lib.mjs';

const tag = uniqueTag();
after(done);

function themeFields(title) {
    return Object.entries({
        theme_id: '1', theme_desc: title, theme_pollborderwidth: '1', theme_pollbordercolor: '#000000',
        theme_pollbgcolor: '#FFFFFF', theme_resultscolor: '#FF0000', theme_btntext: 'Vote', theme_headerbgcolor: '#000080',
        theme_headerforecolor: '#FFFFFF', theme_headerfont: 'Arial', theme_headerfontsize: '12',
        theme_footerbgcolor: '#EEEEEE', theme_footerforecolor: '#000000', theme_footerfont: 'Arial',
        theme_footerfontsize: '9', theme_questforecolor: '#000000', theme_questfont: 'Verdana',
        theme_questfontsize: '11', theme_answforecolor: '#333333', theme_answfont: 'Verdana', theme_answfontsize: '10',
    });
}

const sorted = (a) => [...a].sort();

test('tables are created once, whichever node sees the first request', async () => {
    nodeSql(0, 'DROP TABLE IF EXISTS quorvex_counts, quorvex_voters, quorvex_answers, quorvex_polls, quorvex_themes,'
        + ' quorvex_authmacs, quorvex_meta, quorvex_schedules, quorvex_daily, quorvex_integrity, quorvex_rates,'
        + ' quorvex_suspects, quorvex_discards, quorvex_work_used, quorvex_answer_hours, quorvex_trash, quorvex_poll_lang,'
        + ' quorvex_texts, quorvex_codes');
    const replies = await Promise.all(Array.from({ length: 16 }, (_, i) => (i % 2 === 0
        ? action(fronts[(i / 2) % 2], 1)
        : request(`${fronts[((i - 1) / 2) % 2]}/pollresults.php?poll_id=1`).then((r) => `HTTP ${r.status}`))));
    assert.deepEqual(sorted(replies), sorted([...Array(8).fill('OK'), ...Array(8).fill('HTTP 404')]));
    // Seven tables of the polls, two of the schedules and days, six of vote integrity, one of the trash, two of
    // visitor languages, one of voting codes.
    for (const rows of onEveryNode("SELECT (SELECT value FROM quorvex_meta WHERE name = 'schema'),"
        + ' (SELECT COUNT(*) FROM quorvex_themes), (SELECT MAX(theme_id) FROM quorvex_themes),'
        + " (SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() AND table_name LIKE 'quorvex\\_%')")) {
        assert.deepEqual(rows, [['2', '6', '6', '19']]);
    }
});

test('the same signed request sent to both front ends at once is taken by one and refused by the other', async () => {
    for (let i = 0; i < 30; i += 1) {
        const title = `twice ${tag} ${i}`;
        const req = signed(2, pollFields(title));
        const replies = await Promise.all(fronts.map((f) => send(f, req)));
        assert.deepEqual(sorted(replies), ['DENIED', 'OK'], title);
    }
    for (const rows of onEveryNode(`SELECT COUNT(*), COUNT(DISTINCT title) FROM quorvex_polls WHERE title LIKE 'twice ${tag} %'`)) {
        assert.deepEqual(rows, [['30', '30']]);
    }
});

test('creates on different nodes keep titles unique and theme ids without gaps', async () => {
    const before = Number(nodeSql(0, 'SELECT MAX(theme_id) FROM quorvex_themes')[0][0]);
    const many = await Promise.all(Array.from({ length: 24 }, (_, i) => action(fronts[i % 2], 13,
        themeFields(`Theme ${tag} ${i}`))));
    assert.deepEqual(many, Array(24).fill('OK'));
    for (const rows of onEveryNode('SELECT COUNT(*), MIN(theme_id), MAX(theme_id) FROM quorvex_themes')) {
        assert.deepEqual(rows, [[String(before + 24), '1', String(before + 24)]], 'ids 1, 2, 3 ... without gaps');
    }
    for (let i = 0; i < 6; i += 1) {
        const theme = await Promise.all(fronts.map((f) => action(f, 13, themeFields(`Same theme ${tag} ${i}`))));
        assert.deepEqual(sorted(theme), ['EXIST RECORD', 'OK'], `theme title ${i}`);
        const poll = await Promise.all(fronts.map((f) => action(f, 2, pollFields(`Same poll ${tag} ${i}`))));
        assert.deepEqual(sorted(poll), ['EXIST RECORD', 'OK'], `poll title ${i}`);
    }
    const list = pollRecords(await action(env.URL, 11));
    assert.deepEqual(list.map((r) => Number(r[0])), Array.from({ length: list.length }, (_, i) => i + 1));
});

test('votes through both front ends are counted exactly, alike on every node', async () => {
    const ids = [];
    for (const name of ['A', 'B']) {
        assert.equal(await action(env.URL, 2, pollFields(`Votes ${tag} ${name}`, { pollanswers: answersValue(['x', 'y', 'z']) })), 'OK');
        ids.push(pollRecords(await action(env.URL, 5)).find((r) => r[1] === `Votes ${tag} ${name}`)[0]);
        // Hundreds of votes from one address block are stuffing to the adaptive defence: this test is about counts.
        assert.equal(await action(env.URL, 27, [['poll_id', ids.at(-1)], ['poll_integrity', 'off']]), 'OK');
    }
    const answers = await Promise.all(ids.map((id) => answerIds(env.URL, id)));
    const visitors = Array.from({ length: 300 }, (_, i) => ({ cookie: randomBytes(16).toString('hex'),
        address: `10.1.${i >> 8}.${i & 255}` }));
    const expected = new Map();
    const outcomes = await Promise.all(visitors.flatMap((v, i) => ids.map((id, p) => {
        const answer = answers[p][(i + p) % 3];
        expected.set(answer, (expected.get(answer) ?? 0) + 1);
        return vote(fronts[(i + p) % 2], id, answer, v);
    })));
    assert.deepEqual(outcomes.filter((o) => o !== 'thanks'), [], 'every vote accepted, none failed');

    // One visitor on both front ends at once: one vote counted.
    const twice = await Promise.all(Array.from({ length: 20 }, async (_, i) => {
        const v = { cookie: randomBytes(16).toString('hex'), address: `10.2.0.${i}` };
        return sorted(await Promise.all(fronts.map((f) => vote(f, ids[0], answers[0][0], v))));
    }));
    assert.deepEqual(twice, Array(20).fill(['already', 'thanks']));
    expected.set(answers[0][0], expected.get(answers[0][0]) + 20);

    const sql = `SELECT a.answer_id, a.votes + COALESCE(SUM(c.votes), 0) FROM quorvex_answers a LEFT JOIN quorvex_counts c
        ON c.poll_id = a.poll_id AND c.answer_id = a.answer_id WHERE a.poll_id IN (${ids.join(',')})
        GROUP BY a.answer_id, a.votes ORDER BY a.answer_id`;
    const want = [...answers.flat()].sort((a, b) => a - b).map((a) => [a, String(expected.get(a))]);
    for (const rows of onEveryNode(sql)) {
        assert.deepEqual(rows, want);
    }
    for (const rows of onEveryNode(`SELECT COUNT(*) FROM quorvex_voters WHERE poll_id IN (${ids.join(',')})`)) {
        assert.deepEqual(rows, [[String(2 * (2 * 300 + 20))]], 'a cookie and an address row per counted vote');
    }
});

test('a poll deleted while votes arrive and restored through another node keeps exactly the accepted votes', async () => {
    assert.equal(await action(fronts[0], 2, pollFields(`Trash ${tag}`, { pollanswers: answersValue(['x', 'y']) })), 'OK');
    const id = pollRecords(await action(fronts[1], 5)).find((r) => r[1] === `Trash ${tag}`)[0];
    assert.equal(await action(fronts[1], 27, [['poll_id', id], ['poll_integrity', 'off']]), 'OK');
    const answers = await answerIds(env.URL, id);
    const visitors = Array.from({ length: 80 }, (_, i) => ({ cookie: randomBytes(16).toString('hex'),
        address: `10.3.0.${i}` }));
    const votes = visitors.map((v, i) => vote(fronts[i % 2], id, answers[i % 2], v));
    const deleted = action(fronts[0], 4, [['polldeleteids', id]]);
    const outcomes = await Promise.all(votes);
    assert.equal(await deleted, 'OK');
    const accepted = [0, 1].map((a) => outcomes.filter((o, i) => o === 'thanks' && i % 2 === a).length);
    assert.deepEqual(outcomes.filter((o) => o !== 'thanks' && o !== 'HTTP 404'), [], 'accepted, or refused as gone');

    const trashed = pollRecords(await action(fronts[1], 30)).find((r) => r[0] === 'poll' && r[1] === id);
    assert.equal(trashed?.[6], String(accepted[0] + accepted[1]), 'the trash knows every accepted voter');
    assert.equal(await action(fronts[1], 31, [['poll_id', id]]), `"poll","${id}","${id}"^OK`);
    const results = pollRecords(await action(fronts[0], 21, [['poll_id', id]]));
    assert.deepEqual(results.filter((r) => r[0] === 'answer').map((r) => r[3]), accepted.map(String));
    const sql = `SELECT a.votes + COALESCE(SUM(c.votes), 0) FROM quorvex_answers a LEFT JOIN quorvex_counts c
        ON c.poll_id = a.poll_id AND c.answer_id = a.answer_id WHERE a.poll_id = ${id}
        GROUP BY a.answer_id, a.votes ORDER BY a.position`;
    for (const rows of onEveryNode(sql)) {
        assert.deepEqual(rows, accepted.map((n) => [String(n)]), 'alike on every node');
    }
    assert.equal(await action(fronts[0], 4, [['polldeleteids', id]]), 'OK');
    assert.equal(await action(fronts[1], 32, [['poll_id', id]]), '"purged","1"^OK');
    for (const rows of onEveryNode(`SELECT (SELECT COUNT(*) FROM quorvex_answers WHERE poll_id = ${id})
        + (SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = ${id})
        + (SELECT COUNT(*) FROM quorvex_trash WHERE poll_id = ${id})`)) {
        assert.deepEqual(rows, [['0']], 'purged on every node');
    }
});

test('page views on both front ends at once make one housekeeping run across the cluster', async () => {
    assert.equal(await action(env.URL, 2, pollFields(`Housekeeping ${tag}`)), 'OK');
    const id = pollRecords(await action(env.URL, 5)).find((r) => r[1] === `Housekeeping ${tag}`)[0];
    // Closed longer than the retention: each run erases one batch of its voters (200 where the visitor waits,
    // as on PHP's own server), so the rows erased count the runs.
    const batch = 200;
    nodeSql(0, `INSERT INTO quorvex_schedules (poll_id, opens_at, closes_at, results)
        VALUES (${id}, NULL, UNIX_TIMESTAMP() - 91 * 86400, 'after')`);
    const runs = "SELECT SUBSTRING_INDEX(value, ' ', -1) FROM quorvex_meta WHERE name = 'housekeeping'";
    for (let round = 0; round < 6; round += 1) {
        // A site that never ran (every node inserts the row), or one whose run is due (every node updates it).
        nodeSql(0, `DELETE FROM quorvex_voters WHERE poll_id = ${id}; INSERT INTO quorvex_voters (poll_id, kind, voter,
            voted_at) SELECT ${id}, 'c', MD5(CONCAT(seq, '-${round}')), UNIX_TIMESTAMP() - 95 * 86400 FROM seq_1_to_${4 * batch};
            DELETE FROM quorvex_meta WHERE name = 'housekeeping'`
            + (round % 2 ? "; INSERT INTO quorvex_meta (name, value) VALUES ('housekeeping', '1 0')" : ''));
        onEveryNode('SELECT 1');
        const pages = await Promise.all(Array.from({ length: 16 }, (_, i) =>
            request(`${fronts[i % 2]}/${i % 4 < 2 ? 'pollshow' : 'pollresults'}.php?poll_id=${id}`)));
        assert.deepEqual(pages.map((p) => p.status), Array(16).fill(200), `round ${round}: every page served`);
        for (const rows of onEveryNode(`${runs} UNION ALL SELECT COUNT(*) FROM quorvex_voters WHERE poll_id = ${id}`)) {
            assert.deepEqual(rows, [['1'], [String(3 * batch)]], `round ${round}: one run, one batch`);
        }
    }
    assert.equal(await action(env.URL, 4, [['polldeleteids', id]]), 'OK');
});
