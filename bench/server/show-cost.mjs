// What counting the forms costs the poll page: pages per second of a poll whose forms are not counted (mode "off")
// and of one whose forms are (the default), alternating, each page for a visitor of another network (through the
// trusted balancer of a private copy), so that every form needs no work and the one difference is the write.
// Usage: QUORVEX_POLL_SERVER_ENV=.../server.env node bench/server/show-cost.mjs [PAGES per run, 3000]   (not a test)
import { loadEnv, createPoll, answersValue, uniqueTag, action } from '../../tests/support/pollserver.mjs';
import { startBalancedServer, request, pool } from '../../tests/server/load/balanced.mjs';
const env = loadEnv();
const site = await startBalancedServer(env);
const ids = [];
for (const mode of ['off', 'adaptive']) {
    const id = await createPoll(env, `showcost ${mode} ${uniqueTag()}`, { pollanswers: answersValue(['A', 'B']) });
    ids.push(id);
    await action(env, 27, [['poll_id', id], ['poll_integrity', mode]]);
}
const n = Number(process.argv[2] ?? 3000);
for (let round = 0; round < 3; round += 1) {
    for (const [k, id] of ids.entries()) {
        const t = Date.now();
        await pool(Array.from({ length: n }, (_, i) => i), 4, (i) => request(`${site.base}/pollshow.php?poll_id=${id}`,
            { headers: { 'X-Forwarded-For': `10.${(i >> 8) & 255}.${i & 255}.${1 + round * 2 + k}` } }));
        console.log(k === 0 ? 'off     ' : 'adaptive', Math.round(n / ((Date.now() - t) / 1000)), 'pages/s');
    }
}
site.stop();
await action(env, 4, [['polldeleteids', ids.join(',')]]);
