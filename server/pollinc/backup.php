<?php
// Action 34: the site's backup, one UTF-8 JSON document (docs/trash-and-backup.md), written as it is read, a
// batch of polls at a time, from one consistent view of the database.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/counts.php';
require_once QV_LIB_DIR . '/themes.php';

const QV_BACKUP_FORMAT = 'quorvex-backup';
const QV_BACKUP_VERSION = 1;
const QV_BACKUP_BATCH = 2000;
// A batch holds no more than about this many bytes of the polls' texts, so that memory stays small however long
// the texts are.
const QV_BACKUP_BATCH_BYTES = 1 << 20;
const QV_JSON_FLAGS = JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES | JSON_INVALID_UTF8_SUBSTITUTE
    | JSON_THROW_ON_ERROR;

// Theme columns that hold numbers; the others are text.
const QV_THEME_NUMBERS = ['border_width', 'header_size', 'footer_size', 'question_size', 'answer_size'];

// "DON'T EXIST RECORD" for an id that is no live poll; otherwise the document is sent and null returned.
function qv_backup_send(QvDb $db, string $rawIds, string $counts, int $now): ?string
{
    $ids = $rawIds === '' ? null : qv_id_list($rawIds, 'poll_ids');
    if ($ids !== null) {
        sort($ids);
    }
    $withCounts = $counts === 'Y';
    // Made before the read view, which writes nothing.
    $identity = qv_site_identity($db, true);
    $db->beginReadView();
    try {
        if ($ids !== null) {
            foreach (array_chunk($ids, QV_BACKUP_BATCH) as $chunk) {
                if ((int)$db->value('SELECT COUNT(*) FROM quorvex_polls WHERE poll_id IN ' . qv_in($chunk), $chunk)
                    !== count($chunk)) {
                    return "DON'T EXIST RECORD";
                }
            }
        }
        header('Content-Type: application/json; charset=utf-8');
        header('Cache-Control: no-store');
        header('X-Content-Type-Options: nosniff');
        header('Content-Disposition: attachment; filename="backup.json"');
        while (ob_get_level() > 0) {
            ob_end_flush();
        }
        $out = new QvStream();
        $zone = qv_site_zone();
        $out->write('{"format":"' . QV_BACKUP_FORMAT . '","version":' . QV_BACKUP_VERSION
            . ',"created":' . qv_json(qv_local_text($now, $zone)) . ',"time_zone":' . qv_json($zone->getName())
            . ',"site":' . qv_json(qv_site_address()) . ',"site_id":' . qv_json($identity)
            . ',"scripts":' . qv_json(QV_SCRIPTS_VERSION) . ',"counts":' . ($withCounts ? 'true' : 'false')
            . ",\n\"themes\":[");
        $first = true;
        foreach (qv_backup_themes($db, $ids) as $theme) {
            $out->write(($first ? "\n" : ",\n") . qv_json($theme));
            $first = false;
        }
        $out->write("],\n\"polls\":[");
        $first = true;
        foreach (qv_backup_poll_batches($db, $ids) as [$batch, $where]) {
            foreach (qv_backup_polls($db, $batch, $where, $withCounts, $zone) as $poll) {
                $out->write(($first ? "\n" : ",\n") . qv_json($poll));
                $first = false;
            }
        }
        $out->write("]}\n");
        $out->flush();
    } finally {
        $db->endReadView();
    }
    return null;
}

function qv_json(mixed $value): string
{
    return json_encode($value, QV_JSON_FLAGS);
}

// Output in pieces of about 64 KB, so that neither PHP nor a web server buffers the whole document.
final class QvStream
{
    private string $buffer = '';

    public function write(string $bytes): void
    {
        $this->buffer .= $bytes;
        if (strlen($this->buffer) >= 65536) {
            $this->flush();
        }
    }

    public function flush(): void
    {
        echo $this->buffer;
        $this->buffer = '';
        flush();
    }
}

// The site's identity: a random text kept in its database and written into its backups, so that a restore tells
// the site's own polls from copies of another site's, whatever address either was reached by. Made on first
// need when $make (null otherwise, until then).
function qv_site_identity(QvDb $db, bool $make): ?string
{
    $id = $db->value("SELECT value FROM quorvex_meta WHERE name = 'site_id'");
    if ($id === null && $make) {
        $id = $db->retrying(function () use ($db): mixed {
            $db->run($db->insertIgnoreInto() . " quorvex_meta (name, value) VALUES ('site_id', ?)",
                [bin2hex(random_bytes(16))]);
            return $db->value("SELECT value FROM quorvex_meta WHERE name = 'site_id'");
        });
    }
    return $id === null ? null : (string)$id;
}

// The folder of the scripts as this request reached it ("" when the host is not a plain host name).
function qv_site_address(): string
{
    $host = $_SERVER['HTTP_HOST'] ?? '';
    if (!is_string($host)
        || !preg_match('/^[A-Za-z0-9.\-]+(:[0-9]{1,5})?$|^\[[0-9A-Fa-f:.]+\](:[0-9]{1,5})?$/D', $host)) {
        return '';
    }
    $dir = str_replace('\\', '/', dirname((string)($_SERVER['SCRIPT_NAME'] ?? '/')));
    $dir = ($dir === '' || $dir === '.' || !preg_match('#^/[A-Za-z0-9._~/%-]*$#D', $dir))
        ? '/' : rtrim($dir, '/') . '/';
    return (qv_request_is_https(qv_load_options()) ? 'https://' : 'http://') . strtolower($host) . $dir;
}

// Every theme ($ids null), or those the polls use.
function qv_backup_themes(QvDb $db, ?array $ids): array
{
    $columns = array_column(QV_THEME_FIELDS, 0);
    $sql = 'SELECT theme_id, ' . implode(', ', $columns) . ' FROM quorvex_themes';
    $rows = [];
    if ($ids === null) {
        $rows = $db->rows($sql . ' ORDER BY theme_id');
    } else {
        $used = [];
        foreach (array_chunk($ids, QV_BACKUP_BATCH) as $chunk) {
            foreach ($db->rows('SELECT DISTINCT theme_id FROM quorvex_polls WHERE poll_id IN ' . qv_in($chunk), $chunk)
                as $r) {
                $used[(int)$r['theme_id']] = (int)$r['theme_id'];
            }
        }
        if ($used) {
            $rows = $db->rows($sql . ' WHERE theme_id IN ' . qv_in($used) . ' ORDER BY theme_id', array_values($used));
        }
    }
    $themes = [];
    foreach ($rows as $r) {
        $theme = ['id' => (string)$r['theme_id']];
        foreach ($columns as $c) {
            $theme[$c] = in_array($c, QV_THEME_NUMBERS, true) ? (int)$r[$c] : (string)$r[$c];
        }
        $themes[] = $theme;
    }
    return $themes;
}

// The polls' rows a batch at a time in ascending id, each with the condition that picks the rows of its polls
// in the other tables: [rows, [condition, values]]. A batch of every poll is a range of ids, which the tables'
// keys read fastest; the rows of trashed polls in it are read too, and passed over.
function qv_backup_poll_batches(QvDb $db, ?array $ids): Generator
{
    if ($ids !== null) {
        foreach (array_chunk($ids, 200) as $chunk) {
            yield [$db->rows('SELECT * FROM quorvex_polls WHERE poll_id IN ' . qv_in($chunk) . ' ORDER BY poll_id',
                $chunk), ['poll_id IN ' . qv_in($chunk), $chunk]];
        }
        return;
    }
    $texts = implode(' + ', array_map(static fn(string $c) => 'LENGTH(' . $c . ')', ['title', 'description',
        'question', 'header_text', 'header_url', 'header_img', 'footer_text', 'footer_url', 'footer_img']));
    $after = 0;
    while (true) {
        $sizes = $db->run('SELECT poll_id, ' . $texts . ' FROM quorvex_polls WHERE poll_id > ? ORDER BY poll_id LIMIT '
            . QV_BACKUP_BATCH, [$after])->fetchAll(PDO::FETCH_NUM);
        if (!$sizes) {
            return;
        }
        $bytes = 0;
        foreach ($sizes as $i => [$id, $n]) {
            // A poll's answers come along, a few hundred bytes as a rule.
            $bytes += (int)$n + 300;
            if ($bytes > QV_BACKUP_BATCH_BYTES && $i > 0) {
                break;
            }
            $last = (int)$id;
        }
        $rows = $db->rows('SELECT * FROM quorvex_polls WHERE poll_id > ? AND poll_id <= ? ORDER BY poll_id',
            [$after, $last]);
        yield [$rows, ['poll_id BETWEEN ? AND ?', [$after + 1, $last]]];
        $after = $last;
    }
}

// Rows of a batch's polls from another table, poll id => list of rows.
function qv_backup_rows(QvDb $db, string $select, array $where, string $tail = ''): array
{
    $by = [];
    foreach ($db->rows($select . ' WHERE ' . $where[0] . $tail, $where[1]) as $r) {
        $by[(int)$r['poll_id']][] = $r;
    }
    return $by;
}

function qv_backup_polls(QvDb $db, array $rows, array $where, bool $withCounts, DateTimeZone $zone): array
{
    // Read in the table's own order, which is cheaper than the database sorting them; put in order here.
    $answers = [];
    $st = $db->run('SELECT poll_id, answer_id, text, votes, position FROM quorvex_answers WHERE ' . $where[0],
        $where[1]);
    while (($r = $st->fetch(PDO::FETCH_NUM)) !== false) {
        $answers[(int)$r[0]][] = $r;
    }
    foreach ($answers as &$list) {
        for ($i = 1, $n = count($list); $i < $n; ++$i) {
            if ([(int)$list[$i - 1][4], (int)$list[$i - 1][1]] > [(int)$list[$i][4], (int)$list[$i][1]]) {
                usort($list, static fn(array $x, array $y) => [(int)$x[4], (int)$x[1]] <=> [(int)$y[4], (int)$y[1]]);
                break;
            }
        }
    }
    unset($list);
    // The slots summed apart: joined to the answers the sums cost several times more.
    $slots = [];
    if ($withCounts) {
        foreach ($db->rows('SELECT answer_id, SUM(votes) AS votes, SUM(voters) AS voters FROM quorvex_counts WHERE '
            . $where[0] . ' GROUP BY answer_id', $where[1]) as $r) {
            $slots[(int)$r['answer_id']] = [(int)$r['votes'], (int)$r['voters']];
        }
    }
    $before = qv_backup_part_fields($db, 'before answers', $where, $withCounts, $zone);
    $after = qv_backup_part_fields($db, 'after voters', $where, $withCounts, $zone);
    $polls = [];
    foreach ($rows as $p) {
        $id = (int)$p['poll_id'];
        $poll = [
            'id' => (string)$id,
            'title' => (string)$p['title'],
            'question' => (string)$p['question'],
            'description' => (string)$p['description'],
            'width' => (int)$p['width'],
            'unit' => (int)$p['unit'],
            'status' => (string)$p['active'],
            'header' => ['text' => (string)$p['header_text'], 'visible' => (string)$p['header_visible'],
                'url' => (string)$p['header_url'], 'image' => (string)$p['header_img']],
            'footer' => ['text' => (string)$p['footer_text'], 'visible' => (string)$p['footer_visible'],
                'url' => (string)$p['footer_url'], 'image' => (string)$p['footer_img']],
            'type' => (int)$p['poll_type'],
            'theme_id' => (string)$p['theme_id'],
        ];
        foreach ($before as $fields) {
            $poll += $fields($id);
        }
        $poll['answers'] = [];
        $voters = (int)$p['voters'];
        foreach ($answers[$id] ?? [] as $position => [, $answerId, $text, $base]) {
            $answer = ['position' => $position, 'text' => (string)$text];
            if ($withCounts) {
                [$votes, $slotVoters] = $slots[(int)$answerId] ?? [0, 0];
                $answer['votes'] = (int)$base + $votes;
                $voters += $slotVoters;
            }
            $poll['answers'][] = $answer;
        }
        if ($withCounts) {
            $poll['voters'] = $voters;
        }
        foreach ($after as $fields) {
            $poll += $fields($id);
        }
        $polls[] = $poll;
    }
    return $polls;
}

// For one batch, the parts' functions giving a poll's fields in one slot of its record.
function qv_backup_part_fields(QvDb $db, string $slot, array $where, bool $withCounts, DateTimeZone $zone): array
{
    return array_map(static fn(string $hook) => $hook($db, $where, $withCounts, $zone),
        qv_part_hooks('backup', $slot));
}
