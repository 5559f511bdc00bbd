<?php
// What MariaDB/MySQL and SQLite write or do differently. Only QvDb uses this; the features ask QvDb and never
// look at which database they run on.
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

// For QvDb, whose $sqlite says which database this is.
trait QvDialect
{
    // The schema file of a part ("" for the base tables), in this database's dialect.
    public function schemaFile(string $part = ''): string
    {
        return QV_LIB_DIR . '/schema-' . ($part === '' ? '' : $part . '-') . ($this->sqlite ? 'sqlite' : 'mysql')
            . '.sql';
    }

    // A column that came later, added to a table that lacks it; each dialect has its own type for it.
    public function addColumnIfMissing(string $table, string $column, string $sqliteType, string $mysqlType): void
    {
        $columns = $this->sqlite ? array_column($this->rows("PRAGMA table_info($table)"), 'name')
            : array_column($this->rows("SHOW COLUMNS FROM $table"), 'Field');
        if (!in_array($column, $columns, true)) {
            $this->run("ALTER TABLE $table ADD COLUMN $column " . ($this->sqlite ? $sqliteType : $mysqlType));
        }
    }

    // "INSERT ... INTO" for rows whose key may be taken already: those rows are skipped.
    public function insertIgnoreInto(): string
    {
        return $this->sqlite ? 'INSERT OR IGNORE INTO' : 'INSERT IGNORE INTO';
    }

    // The tail of an insert that adds each new row's $columns to the row already under $key instead.
    public function addOnConflict(array $key, array $columns): string
    {
        $sets = array_map(fn(string $c) => $c . ' = ' . $c . ' + ' . ($this->sqlite ? 'excluded.' . $c : 'VALUES(' . $c . ')'),
            $columns);
        return ($this->sqlite ? 'ON CONFLICT (' . implode(', ', $key) . ') DO UPDATE SET ' : 'ON DUPLICATE KEY UPDATE ')
            . implode(', ', $sets);
    }

    // Deletes at most $limit rows of $table that $where picks (SQLite has no DELETE ... LIMIT); the rows deleted.
    public function deleteAtMost(string $table, string $where, array $values, int $limit): int
    {
        return $this->run($this->sqlite
            ? "DELETE FROM $table WHERE rowid IN (SELECT rowid FROM $table WHERE $where LIMIT ?)"
            : "DELETE FROM $table WHERE $where LIMIT ?", array_merge($values, [$limit]))->rowCount();
    }

    // Rows of one multi-row insert of $columns values each: SQLite before 3.32 takes at most 999 values in a
    // statement.
    public function rowsPerInsert(int $columns): int
    {
        return $this->sqlite ? intdiv(999, $columns) : intdiv(4000, $columns);
    }

    // The tail of a read inside a transaction that locks the row it found (SQLite's write lock covers it already).
    public function forUpdate(): string
    {
        return $this->sqlite ? '' : ' FOR UPDATE';
    }

    // Whole-number division of $expr, which may be text that holds a number.
    public function intDiv(string $expr, int $by): string
    {
        return $this->sqlite ? 'CAST(' . $expr . ' AS INTEGER) / ' . $by : $expr . ' DIV ' . $by;
    }

    // The texts of $exprs joined.
    public function concat(string ...$exprs): string
    {
        return $this->sqlite ? '(' . implode(' || ', $exprs) . ')' : 'CONCAT(' . implode(', ', $exprs) . ')';
    }

    // How many distinct pairs of $first and $second there are.
    public function countDistinctPairs(string $first, string $second): string
    {
        return $this->sqlite ? "COUNT(DISTINCT $first || '|' || $second)" : "COUNT(DISTINCT $first, $second)";
    }

    // Whether a query may name another database of the server (SQLite has one file).
    public function namesDatabases(): bool
    {
        return !$this->sqlite;
    }

    // The name the queries give $table of $database ("" for this connection's), quoted.
    public function quotedTable(string $database, string $table): string
    {
        return $this->sqlite ? '"' . str_replace('"', '""', $table) . '"'
            : '`' . str_replace('`', '``', $database) . '`.`' . str_replace('`', '``', $table) . '`';
    }

    // This connection's database: "" for SQLite's one file.
    public function currentDatabase(): string
    {
        return $this->sqlite ? '' : (string)$this->value('SELECT DATABASE()');
    }

    // A connection that streams a large read in one read view while this one writes: on MariaDB/MySQL a second,
    // unbuffered one; SQLite reads and writes on its own connection. endReadView() on it when done.
    public function streamingReader(array $settings): QvDb
    {
        if ($this->sqlite) {
            return $this;
        }
        $reader = QvDb::connect($settings);
        $buffered = defined('Pdo\\Mysql::ATTR_USE_BUFFERED_QUERY') ? constant('Pdo\\Mysql::ATTR_USE_BUFFERED_QUERY')
            : PDO::MYSQL_ATTR_USE_BUFFERED_QUERY;
        $reader->pdo->setAttribute($buffered, false);
        $reader->beginReadView();
        return $reader;
    }

    // Every read until endReadView() sees the database as it was at the first one.
    public function beginReadView(): void
    {
        $this->pdo->exec($this->sqlite ? 'BEGIN' : 'START TRANSACTION WITH CONSISTENT SNAPSHOT, READ ONLY');
    }

    public function endReadView(): void
    {
        try {
            $this->pdo->exec($this->sqlite ? 'COMMIT' : 'ROLLBACK');
        } catch (PDOException $e) {
            error_log('quorvex: ending a read view: ' . $e->getMessage());
        }
    }
}
