<?php
// The database behind the scripts: MariaDB/MySQL, or SQLite when $hostname is "sqlite:PATH".
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

final class QvDb
{
    private const SCHEMA_VERSION = '1';

    private function __construct(public readonly PDO $pdo, public readonly bool $sqlite)
    {
    }

    public static function connect(array $s): QvDb
    {
        $options = [
            PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
            PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
            PDO::ATTR_EMULATE_PREPARES => false,
        ];
        $host = $s['hostname'];
        if (str_starts_with($host, 'sqlite:')) {
            $path = substr($host, strlen('sqlite:'));
            if ($path === '' || str_contains($path, "\0")) {
                throw new QvConfigError('empty SQLite path');
            }
            if ($path[0] !== '/' && !preg_match('~^[A-Za-z]:[\\\\/]~', $path)) {
                $path = QV_BASE_DIR . '/' . $path;
            }
            $options[PDO::ATTR_TIMEOUT] = 15;
            $pdo = new PDO('sqlite:' . $path, null, null, $options);
            $pdo->exec('PRAGMA busy_timeout = 15000');
            return new QvDb($pdo, true);
        }
        $init = defined('Pdo\\Mysql::ATTR_INIT_COMMAND') ? constant('Pdo\\Mysql::ATTR_INIT_COMMAND')
            : PDO::MYSQL_ATTR_INIT_COMMAND;
        $options[$init] = "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'";
        $pdo = new PDO(self::mysqlDsn($host, $s['database']), $s['username'], $s['password'], $options);
        return new QvDb($pdo, false);
    }

    // "host", "host:port", "[v6]:port", "host:/path/to/socket" or "/path/to/socket".
    public static function mysqlDsn(string $host, string $database): string
    {
        foreach ([$host, $database] as $v) {
            if (preg_match('/[;\x00-\x1F]/', $v)) {
                throw new QvConfigError('database host or name holds a character a connection string cannot');
            }
        }
        $dsn = 'mysql:';
        if ($host === '') {
            $dsn .= 'host=localhost';
        } elseif (preg_match('~^[^/]*:(/.+)$~D', $host, $m) || preg_match('~^(/.+)$~D', $host, $m)) {
            $dsn .= 'unix_socket=' . $m[1];
        } elseif (preg_match('~^\[([0-9A-Fa-f:.]+)\](?::([0-9]{1,5}))?$~D', $host, $m)) {
            $dsn .= 'host=' . $m[1] . (isset($m[2]) ? ';port=' . $m[2] : '');
        } elseif (preg_match('~^([^:]+):([0-9]{1,5})$~D', $host, $m)) {
            $dsn .= 'host=' . $m[1] . ';port=' . $m[2];
        } else {
            $dsn .= 'host=' . $host;
        }
        return $dsn . ';dbname=' . $database . ';charset=utf8mb4';
    }

    // Tables and ready themes on first use; a hand-run schema file is found as installed.
    public function ensureSchema(): void
    {
        try {
            $version = $this->value("SELECT value FROM quorvex_meta WHERE name = 'schema'");
        } catch (PDOException $e) {
            $version = null;
        }
        if ($version !== self::SCHEMA_VERSION) {
            $this->installSchema();
        }
    }

    private function installSchema(): void
    {
        $this->runSqlFile(QV_LIB_DIR . ($this->sqlite ? '/schema-sqlite.sql' : '/schema-mysql.sql'));
    }

    public function runSqlFile(string $file): void
    {
        $sql = file_get_contents($file);
        // Statements end with a semicolon at the end of a line; the file has no other.
        foreach (preg_split('/;\s*$/m', $sql) as $statement) {
            $statement = trim(preg_replace('/^--.*$/m', '', $statement));
            if ($statement !== '') {
                $this->pdo->exec($statement);
            }
        }
    }

    // Secret per-site salt for visitor hashes, made once.
    public function salt(): string
    {
        $salt = $this->value("SELECT value FROM quorvex_meta WHERE name = 'salt'");
        if ($salt === null) {
            $this->run($this->sqlite
                ? "INSERT OR IGNORE INTO quorvex_meta (name, value) VALUES ('salt', ?)"
                : "INSERT IGNORE INTO quorvex_meta (name, value) VALUES ('salt', ?)", [bin2hex(random_bytes(32))]);
            $salt = $this->value("SELECT value FROM quorvex_meta WHERE name = 'salt'");
        }
        return (string)$salt;
    }

    public function run(string $sql, array $params = []): PDOStatement
    {
        $st = $this->pdo->prepare($sql);
        $i = 1;
        foreach ($params as $p) {
            $st->bindValue($i++, $p, is_int($p) ? PDO::PARAM_INT : PDO::PARAM_STR);
        }
        $st->execute();
        return $st;
    }

    public function value(string $sql, array $params = []): mixed
    {
        $v = $this->run($sql, $params)->fetchColumn();
        return $v === false ? null : $v;
    }

    public function row(string $sql, array $params = []): ?array
    {
        $r = $this->run($sql, $params)->fetch();
        return $r === false ? null : $r;
    }

    public function rows(string $sql, array $params = []): array
    {
        return $this->run($sql, $params)->fetchAll();
    }

    // Runs $work in a transaction and retries it when the database picked it as a deadlock victim.
    // $serial: creates that must see every other create (title checks, gap-free theme ids).
    public function transaction(callable $work, bool $serial = false): mixed
    {
        for ($attempt = 1; ; ++$attempt) {
            try {
                if ($this->sqlite) {
                    // Every transaction here writes: take the write lock first, so none has to upgrade.
                    $this->pdo->exec('BEGIN IMMEDIATE');
                } else {
                    $this->pdo->beginTransaction();
                    if ($serial) {
                        $this->run("SELECT value FROM quorvex_meta WHERE name = 'lock' FOR UPDATE");
                    }
                }
                $result = $work($this);
                $this->sqlite ? $this->pdo->exec('COMMIT') : $this->pdo->commit();
                return $result;
            } catch (Throwable $e) {
                $this->rollbackQuietly();
                if ($attempt < 5 && $e instanceof PDOException && self::isRetryable($e)) {
                    usleep(random_int(1000, 20000) * $attempt);
                    continue;
                }
                throw $e;
            }
        }
    }

    private function rollbackQuietly(): void
    {
        try {
            if ($this->sqlite) {
                $this->pdo->exec('ROLLBACK');
            } elseif ($this->pdo->inTransaction()) {
                $this->pdo->rollBack();
            }
        } catch (Throwable $ignored) {
            // No transaction was open.
        }
    }

    private static function isRetryable(PDOException $e): bool
    {
        $code = $e->errorInfo[1] ?? null;
        // MySQL deadlock and lock wait time-out; SQLite busy and locked.
        return $e->getCode() === '40001' || in_array($code, [1213, 1205, 5, 6], true);
    }

    public static function isDuplicate(PDOException $e): bool
    {
        return $e->getCode() === '23000';
    }
}
