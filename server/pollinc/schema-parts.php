<?php
// The schema: its base tables and the later parts, each feature's tables, and how QvDb brings a site's schema up to
// date. What the schema check, the trash, the backup and the restore know of the features.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// The parts of the schema that came after the base tables, in the order they install, by the name of their
// version in quorvex_meta:
// - module, version (the constant of it) and upgrade;
// - tables: those that hold rows of a poll by its id; large: of those the ones that grow with its votes and age;
// - backup: slot => hook(db, where, counts, zone), which reads a batch of polls and gives fn(poll id): the
//   part's fields of that poll's record, [field => value];
// - check: slot => hook(record, counts, zone): those fields of a record checked, [key => value] for the poll to
//   restore, or a QvBadBackup;
// - write: hook(poll to restore): the part's rows of it, [insert head => rows].
// A slot is a place in a poll's record ("before answers", "after voters"); the parts in one slot are walked in
// the order here, which is the order of the document's bytes. The restore checks a poll's language before its
// schedule, as it always has, so that the first fault named stays the same: that check's slot is "after theme".
// A feature with tables of its own adds its row here; nothing else needs to know it.
const QV_SCHEMA_PARTS = [
    // Schedules and votes per day.
    'insight' => [
        'module' => 'insight.php', 'version' => 'QV_INSIGHT_VERSION', 'upgrade' => 'qv_insight_upgrade',
        'tables' => ['quorvex_daily', 'quorvex_schedules'], 'large' => ['quorvex_daily'],
        'backup' => ['before answers' => 'qv_insight_backup_schedule', 'after voters' => 'qv_insight_backup_days'],
        'check' => ['before answers' => 'qv_insight_check_schedule', 'after voters' => 'qv_insight_check_days'],
        'write' => 'qv_insight_restore_rows',
    ],
    'integrity' => [
        'module' => 'integrity.php', 'version' => 'QV_INTEGRITY_VERSION', 'upgrade' => 'qv_integrity_upgrade',
        'tables' => ['quorvex_integrity', 'quorvex_rates', 'quorvex_suspects', 'quorvex_discards',
            'quorvex_answer_hours'],
        'large' => ['quorvex_rates', 'quorvex_suspects', 'quorvex_answer_hours'],
        'backup' => ['before answers' => 'qv_integrity_backup_mode'],
        'check' => ['before answers' => 'qv_integrity_check_mode'],
        'write' => 'qv_integrity_restore_rows',
    ],
    'languages' => [
        'module' => 'lang-site.php', 'version' => 'QV_LANG_VERSION', 'upgrade' => 'qv_lang_upgrade',
        'tables' => ['quorvex_poll_lang'], 'large' => [],
        'backup' => ['before answers' => 'qv_lang_backup_poll'],
        'check' => ['after theme' => 'qv_lang_check_poll'],
        'write' => 'qv_lang_restore_rows',
    ],
    // The trash's own table holds a poll only while it is there; it is named where polls move in and out.
    'trash' => [
        'module' => 'trash.php', 'version' => 'QV_TRASH_VERSION', 'upgrade' => 'qv_trash_upgrade',
        'tables' => [], 'large' => [],
    ],
    // Voting codes of closed polls: a backup holds none.
    'codes' => [
        'module' => 'codes.php', 'version' => 'QV_CODES_VERSION', 'upgrade' => 'qv_codes_upgrade',
        'tables' => ['quorvex_codes'], 'large' => [],
    ],
];

// Every table that holds rows of a poll by its id, in the order they can go (counts before answers).
function qv_poll_row_tables(): array
{
    return array_merge(['quorvex_voters', 'quorvex_counts', 'quorvex_answers'],
        ...array_column(QV_SCHEMA_PARTS, 'tables'));
}

// The tables that grow with a poll's votes and age, which the expiry trims a batch at a time.
function qv_poll_large_tables(): array
{
    return array_merge(['quorvex_voters'], ...array_column(QV_SCHEMA_PARTS, 'large'));
}

// The parts' hooks of one kind ("backup", "check", "write") and, but for "write", one slot, in registry order,
// with their modules loaded. Kept once found: a restore asks for every poll.
function qv_part_hooks(string $kind, ?string $slot = null): array
{
    static $found = [];
    $key = $kind . ':' . $slot;
    if (!isset($found[$key])) {
        $found[$key] = [];
        foreach (QV_SCHEMA_PARTS as $part) {
            $hook = $slot === null ? $part[$kind] ?? null : $part[$kind][$slot] ?? null;
            if ($hook !== null) {
                require_once QV_LIB_DIR . '/' . $part['module'];
                $found[$key][] = $hook;
            }
        }
    }
    return $found[$key];
}

// For QvDb: the schema check and the install of the base tables and the parts.
trait QvSchema
{
    // 2: vote counts kept in slots (quorvex_counts); the schema file adds the table to older sites.
    private const SCHEMA_VERSION = '2';

    // Tables and ready themes on first use; a hand-run schema file is found as installed. Every statement
    // of the schema file is idempotent, so an older site's schema is brought up to date by running it again.
    // The parts that came later (QV_SCHEMA_PARTS) each follow with their own version and upgrade.
    public function ensureSchema(): void
    {
        // One read for the versions of the base tables and of every later part.
        $names = array_merge(['schema'], array_keys(QV_SCHEMA_PARTS));
        try {
            $versions = [];
            foreach ($this->rows('SELECT name, value FROM quorvex_meta WHERE name IN ' . qv_in($names), $names) as $r) {
                $versions[$r['name']] = $r['value'];
            }
        } catch (PDOException $e) {
            $versions = [];
        }
        if (($versions['schema'] ?? null) !== self::SCHEMA_VERSION) {
            $this->installSchema();
        }
        foreach (QV_SCHEMA_PARTS as $name => ['module' => $module, 'version' => $version, 'upgrade' => $upgrade]) {
            // The module is loaded here, so the upgrade does not depend on which modules the entry script chose.
            require_once QV_LIB_DIR . '/' . $module;
            if (($versions[$name] ?? null) !== constant($version)) {
                $upgrade($this);
            }
        }
    }

    // Visitor pages skip the schema check on every request: their work runs as it is, and only when the
    // database says a table or column is missing is the schema installed and the work run once more.
    public function withSchema(callable $work): mixed
    {
        try {
            return $work($this);
        } catch (PDOException $e) {
            if (!self::isMissingSchema($e)) {
                throw $e;
            }
            $this->rollbackQuietly();
        }
        $this->ensureSchema();
        return $work($this);
    }

    private static function isMissingSchema(PDOException $e): bool
    {
        $code = $e->errorInfo[1] ?? null;
        // MySQL: no such table, no such column; SQLite reports both as a general error.
        return in_array($code, [1146, 1054], true) || in_array($e->getCode(), ['42S02', '42S22'], true)
            || preg_match('/no such (table|column)/', $e->getMessage()) === 1;
    }

    // Two nodes of a cluster may install at once: each statement is retried when the cluster aborts it.
    private function installSchema(): void
    {
        $this->runSqlFile($this->schemaFile());
    }

    // Tables that came later in a file of their own ("schema-$part-sqlite.sql" / "-mysql.sql"), then their
    // version row under $name, so that the check above skips them from now on.
    public function installSchemaPart(string $part, string $name, string $version): void
    {
        $this->runSqlFile($this->schemaFile($part));
        $this->retrying(function () use ($name, $version): void {
            $this->run($this->insertIgnoreInto() . ' quorvex_meta (name, value) VALUES (?, ?)', [$name, $version]);
            $this->run('UPDATE quorvex_meta SET value = ? WHERE name = ?', [$version, $name]);
        });
    }

    public function runSqlFile(string $file): void
    {
        $sql = file_get_contents($file);
        // Statements end with a semicolon at the end of a line; the file has no other.
        foreach (preg_split('/;\s*$/m', $sql) as $statement) {
            $statement = trim(preg_replace('/^--.*$/m', '', $statement));
            if ($statement !== '') {
                $this->retrying(fn() => $this->pdo->exec($statement));
            }
        }
    }
}
