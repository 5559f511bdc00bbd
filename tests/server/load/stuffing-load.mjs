// Hostile voters against the real scripts, on a private copy that trusts 127.0.0.1 as its load balancer so
// that each request can come from another address (X-Forwarded-For):
//  - a stuffer with fresh cookies and rotating addresses (many in a few IPv4 and IPv6 blocks, and many blocks)
//    that runs no JavaScript: after the owner's discard, at least 99% of its votes are not in the counts;
//  - people from distinct networks voting at a human pace beside it: never asked for work, never refused,
//    and every one of their votes still counted after the discard;
//  - a solver with real SHA-256 gets through at the cost its level sets, the level rising with its rate,
//    and a solution sent twice is refused.
import assert from 'node:assert/strict';
import { loadEnv, createPoll, answersValue, uniqueTag, action, pollRecords } from '../../support/pollserver.mjs';
import { startBalancedServer, newCookie, getForm as formAt, postVote as voteAt, counts as countsOf, solve, pool, tally }
    from './balanced.mjs';

const env = loadEnv();
const tag = uniqueTag();
const site = await startBalancedServer(env);
const cookie = newCookie;
const getForm = (id, address, visitor) => formAt(site, id, address, visitor);
const postVote = (id, address, visitor, answer, work, nonce = '') => voteAt(site, id, address, visitor, answer, work, nonce);
const counts = (id) => countsOf(site, id);

const ids = [];
try {
    const id = await createPoll(env, `stuffing ${tag}`, { pollanswers: answersValue(['Honest', 'Stuffed']) });
    ids.push(id);

    // People: one each from 40 networks, reading the question for a couple of seconds before voting.
    const people = Array.from({ length: 40 }, (_, i) => ({ address: `10.${20 + (i >> 4)}.${i}.${7 + i}`, visitor: cookie() }));
    const honest = (async () => {
        const forms = await pool(people, 8, (p) => getForm(id, p.address, p.visitor));
        assert.ok(forms.every((f) => f.level === 0), 'no person is asked for work');
        await new Promise((r) => setTimeout(r, 2100));
        return pool(people, 8, (p, i) => postVote(id, p.address, p.visitor, forms[i].answers[0], forms[i].work));
    })();

    // The stuffer: fetches each form (for the cookie and the challenge) and posts at once, from a new address
    // each time: 3 IPv4 blocks and one IPv6 /48 with 60 addresses each, and 120 further blocks with 2 each.
    const shots = [];
    for (let b = 0; b < 3; b += 1) for (let a = 0; a < 60; a += 1) shots.push(`198.18.${b}.${a + 1}`);
    for (let a = 0; a < 60; a += 1) shots.push(`2001:db8:77:${a.toString(16)}::${a + 1}`);
    for (let b = 0; b < 120; b += 1) for (let a = 0; a < 2; a += 1) shots.push(`198.19.${b}.${a + 1}`);
    const started = Date.now();
    const stuffed = await pool(shots, 8, async (address) => {
        const visitor = cookie();
        const form = await getForm(id, address, visitor);
        return postVote(id, address, visitor, form.answers[1], form.work);
    });
    console.log(`stuffer: ${shots.length} votes in ${((Date.now() - started) / 1000).toFixed(1)} s:`, tally(stuffed));
    assert.deepEqual(Object.keys(tally(stuffed)).filter((o) => o !== 'thanks' && o !== 'work'), [], 'a vote or a refusal');

    const people1 = await honest;
    assert.deepEqual(tally(people1), { thanks: people.length }, 'every person counted, none refused');

    const discard = pollRecords(await action(env, 28, [['poll_id', id]]))[0];
    console.log(`owner's discard: ${discard[1]} votes taken out`);
    const [honestVotes, stuffedVotes] = await counts(id);
    assert.equal(honestVotes, people.length, 'the people\'s votes all still counted');
    assert.ok(stuffedVotes <= shots.length / 100, `at most 1% of the stuffer's votes counted: ${stuffedVotes}`);

    const [, , , , , , refused] = pollRecords(await action(env, 26, [['poll_id', id]]))[0];
    assert.equal(Number(refused), tally(stuffed).work ?? 0, 'every refusal shown to the owner');

    // A solver with native SHA-256 from one network: the level climbs by one per doubling of its ballots.
    const id2 = await createPoll(env, `solver ${tag}`, { pollanswers: answersValue(['A', 'B']) });
    ids.push(id2);
    const levels = [];
    let hashes = 0;
    let last = null;
    for (let i = 0; i < 40; i += 1) {
        const visitor = cookie();
        const address = `203.0.113.${i + 1}`;
        const form = await getForm(id2, address, visitor);
        const s = form.level > 0 ? solve(form.work, form.level) : { nonce: '', hashes: 0 };
        hashes += s.hashes;
        levels.push(form.level);
        assert.equal(await postVote(id2, address, visitor, form.answers[0], form.work, s.nonce), 'thanks', `solved vote ${i}`);
        if (form.level > 0) last = { form, nonce: s.nonce };
    }
    console.log(`solver: levels ${levels.join(' ')}, ${hashes} hashes for 40 votes`);
    assert.deepEqual(levels.slice(0, 8), Array(8).fill(0), 'a human pace costs nothing');
    assert.ok(levels[8] > 0 && levels.every((l, i) => i === 0 || l >= levels[i - 1]), 'then the work rises');
    assert.equal(levels[39], levels[8] + 2, 'two doublings beyond the limit: two levels more');
    assert.equal(await postVote(id2, '203.0.113.200', cookie(), last.form.answers[0], last.form.work, last.nonce), 'work',
        'the solution sent again from another address is refused');
    assert.deepEqual(await counts(id2), [40, 0], 'every solved vote counted once');
} finally {
    site.stop();
    if (ids.length) await action(env, 4, [['polldeleteids', ids.join(',')]]);
}
