<?php
// The database behind the scripts: MariaDB/MySQL, or SQLite when $hostname is "sqlite:PATH".
if (!defined('QV_ENTRY')) {
    http_response_code(404);
    exit;
}

require_once QV_LIB_DIR . '/dialect.php';
require_once QV_LIB_DIR . '/schema-parts.php';

// The database cannot take the request now and nothing was written: it was not reached, or it aborted the
// transaction every time it was tried. Safe to send again.
final class QvUnavailable extends RuntimeException
{
}

// The database aborted the transaction under the script; nothing of it was written.
final class QvTransactionLost extends RuntimeException
{
}

final class QvDb
{
    use QvDialect;
    use QvSchema;

    // A whole transaction is tried this many times when the database (or a cluster) aborts it.
    private const ATTEMPTS = 8;

    // Error of a server that does not know a system variable: a MariaDB or MySQL built without Galera has no
    // wsrep_sync_wait.
    private const UNKNOWN_VARIABLE = 1193;


    private bool $causalReads = false;
    private int $syncWait = 0;
    private bool $inTransaction = false;
    private readonly bool $mariadb;
    // Whether this connection's server knows Galera's wsrep_sync_wait: null until a statement that uses it
    // has run, then the answer, so that a server without it is asked once per connection.
    private ?bool $galera = null;
    // Whether this server is a node of a running cluster (wsrep_on): null until a read or a large insert asks.
    private ?bool $clustered = null;

    private function __construct(public readonly PDO $pdo, public readonly bool $sqlite)
    {
        $this->mariadb = !$sqlite && str_contains((string)$pdo->getAttribute(PDO::ATTR_SERVER_VERSION), 'MariaDB');
    }

    // $visitor: the visitor pages leave the server's SQL mode alone, as they write nothing a mode could change.
    // $keep: keep the connection open between requests (the worker reuses it after a liveness check); each
    // PHP worker then holds one, so the database must allow more connections than there are workers.
    public static function connect(array $s, bool $visitor = false, bool $keep = false): QvDb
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
        if ($keep) {
            $options[PDO::ATTR_PERSISTENT] = true;
        }
        if (!$visitor) {
            $init = defined('Pdo\\Mysql::ATTR_INIT_COMMAND') ? constant('Pdo\\Mysql::ATTR_INIT_COMMAND')
                : PDO::MYSQL_ATTR_INIT_COMMAND;
            $options[$init] = "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'";
        }
        $dsn = self::mysqlDsn($host, $s['database']);
        try {
            $pdo = new PDO($dsn, $s['username'], $s['password'], $options);
        } catch (PDOException $e) {
            // Server down or starting, too many connections, node not ready: worth another try. A refused
            // login or an unknown database is the owner's to fix.
            if (in_array($e->errorInfo[1] ?? $e->getCode(), [2002, 2003, 2006, 2013, 1040, 1047, 1053], true)) {
                throw new QvUnavailable('cannot connect: ' . $e->getMessage(), 0, $e);
            }
            throw $e;
        }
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

    // Whether a front end may take requests: always without a cluster; on Galera only while the node is synced.
    public function clusterNodeReady(): bool
    {
        if ($this->sqlite) {
            return true;
        }
        $status = [];
        foreach ($this->rows("SHOW STATUS WHERE Variable_name IN ('wsrep_ready', 'wsrep_local_state')") as $r) {
            $status[strtolower((string)$r['Variable_name'])] = (string)$r['Value'];
        }
        if (!isset($status['wsrep_local_state'])) {
            return true;
        }
        return ($status['wsrep_ready'] ?? 'ON') === 'ON' && $status['wsrep_local_state'] === '4';
    }

    // Secret per-site salt, made once: the key of the voter hashes only where the scripts cannot keep one in a
    // file (qv_voter_secret), and the key an older site's voters were recorded with until it moves there.
    public function salt(): string
    {
        $salt = $this->value("SELECT value FROM quorvex_meta WHERE name = 'salt'");
        if ($salt === null) {
            $salt = $this->retrying(function (): mixed {
                $this->run($this->insertIgnoreInto() . " quorvex_meta (name, value) VALUES ('salt', ?)",
                    [bin2hex(random_bytes(32))]);
                return $this->value("SELECT value FROM quorvex_meta WHERE name = 'salt'");
            });
        }
        return (string)$salt;
    }

    public function run(string $sql, array $params = []): PDOStatement
    {
        try {
            $st = $this->pdo->prepare($sql);
            $i = 1;
            foreach ($params as $p) {
                $st->bindValue($i++, $p, is_int($p) ? PDO::PARAM_INT : PDO::PARAM_STR);
            }
            $st->execute();
        } catch (PDOException $e) {
            // A causal read on a server without Galera: the same read without the wait, and no more tries.
            $prefix = 'SET STATEMENT ' . self::syncWaitVariable() . ' = 1 FOR ';
            if ($this->galera === null && str_starts_with($sql, $prefix) && self::isUnknownVariable($e)) {
                $this->galera = false;
                return $this->run(substr($sql, strlen($prefix)), $params);
            }
            // The same for the cluster's column on a server built without Galera: no cluster.
            $column = self::clusterColumnSql();
            if ($this->clustered === null && str_contains($sql, $column) && self::isUnknownVariable($e)) {
                $this->clustered = false;
                return $this->run(str_replace($column, '', $sql), $params);
            }
            throw $e;
        }
        if (str_starts_with($sql, 'SET STATEMENT ')) {
            $this->galera = true;
        }
        // A Galera node can abort the transaction between two statements (for a conflicting write from another
        // node) without the next statement failing: that statement then runs on its own and commits at once.
        // The reply's status shows it; stop before anything else runs outside the transaction.
        if ($this->inTransaction && !$this->sqlite && !$this->pdo->inTransaction()) {
            throw new QvTransactionLost('transaction aborted under the script');
        }
        return $st;
    }

    // "INSERT INTO t (columns) " . $head, then $rows rows of $columns values, then $tail (ON DUPLICATE ...).
    // Inside a transaction on a MariaDB cluster node each row is written only while the transaction is still
    // open (@@in_transaction), so that an insert can never commit on its own after the cluster aborted the rest
    // in the instant before it; such an insert writes nothing and the transaction runs again.
    // The guard costs more than the rows' own writing, so a server known to be no node of a cluster goes without
    // it (there an abort fails the statement that meets it); a large insert (a restore's) asks which it is.
    public function insert(string $head, int $rows, int $columns, array $values, string $tail = ''): PDOStatement
    {
        $row = implode(', ', array_fill(0, $columns, '?'));
        $guarded = $this->inTransaction && $this->mariadb && $this->clustered !== false
            && ($rows < 50 || $this->clustered());
        $source = $guarded
            ? implode(' UNION ALL ', array_fill(0, $rows, 'SELECT ' . $row . ' FROM DUAL WHERE @@in_transaction = 1'))
            : 'VALUES ' . implode(', ', array_fill(0, $rows, '(' . $row . ')'));
        $st = $this->run($head . ' ' . $source . ($tail === '' ? '' : ' ' . $tail), $values);
        if ($guarded && $rows > 0 && $st->rowCount() === 0) {
            throw new QvTransactionLost('transaction aborted before an insert');
        }
        return $st;
    }

    private function clustered(): bool
    {
        if ($this->clustered === null) {
            try {
                $this->clustered = (int)$this->pdo->query('SELECT @@wsrep_on')->fetchColumn() === 1;
            } catch (PDOException $e) {
                // A server built without Galera has no such variable.
                $this->clustered = false;
            }
        }
        return $this->clustered;
    }

    // A condition for the WHERE of an UPDATE or DELETE inside a transaction, for the same reason as insert():
    // on a MariaDB cluster node the statement changes nothing once the transaction is gone.
    public function stillInTransaction(): string
    {
        return $this->inTransaction && $this->mariadb && $this->clustered !== false ? ' AND @@in_transaction = 1' : '';
    }

    // For the select list of a transaction's first read: whether this server is a node of a running cluster,
    // asked along with it rather than on its own (noteCluster() takes the answer). '' when already known.
    public function clusterColumn(): string
    {
        return $this->mariadb && $this->clustered === null ? self::clusterColumnSql() : '';
    }

    // Under the seam of syncWaitVariable() the server lacks this variable too, as one built without Galera does.
    private static function clusterColumnSql(): string
    {
        return ', @@' . (defined('QV_TEST_SYNC_WAIT_VARIABLE') ? (string)constant('QV_TEST_SYNC_WAIT_VARIABLE')
            : 'wsrep_on') . ' AS qv_wsrep';
    }

    public function noteCluster(?array $row): void
    {
        if ($row !== null && array_key_exists('qv_wsrep', $row)) {
            $this->clustered = (int)$row['qv_wsrep'] === 1;
        }
    }

    // Every read of this connection waits until the node has applied what the cluster committed before it.
    public function readOwnWrites(): void
    {
        if ($this->mariadb && $this->setSyncWait(1)) {
            $this->syncWait = 1;
        }
    }

    // A read that must see every write the cluster committed before it (read-your-writes across nodes): on a
    // Galera node it waits until the node has applied them. Elsewhere (MySQL, which has no SET STATEMENT, or a
    // server without Galera) the read as it is; run() falls back when the server turns out not to know it.
    public function causal(string $sql): string
    {
        return $this->mariadb && $this->galera !== false
            ? 'SET STATEMENT ' . self::syncWaitVariable() . ' = 1 FOR ' . $sql : $sql;
    }

    // SET SESSION wsrep_sync_wait where the server has it; false (remembered) where it does not.
    private function setSyncWait(int $value): bool
    {
        if ($this->sqlite || $this->galera === false) {
            return false;
        }
        try {
            $this->pdo->exec('SET SESSION ' . self::syncWaitVariable() . ' = ' . $value);
            $this->galera = true;
            return true;
        } catch (PDOException $e) {
            if (self::isUnknownVariable($e)) {
                $this->galera = false;
                return false;
            }
            throw $e;
        }
    }

    // The variable's name. Test seam: QV_TEST_SYNC_WAIT_VARIABLE, a name no server knows, makes this server
    // answer as one built without Galera does.
    private static function syncWaitVariable(): string
    {
        return defined('QV_TEST_SYNC_WAIT_VARIABLE') ? (string)constant('QV_TEST_SYNC_WAIT_VARIABLE') : 'wsrep_sync_wait';
    }

    private static function isUnknownVariable(PDOException $e): bool
    {
        return ($e->errorInfo[1] ?? null) === self::UNKNOWN_VARIABLE;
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

    // Runs $work in a transaction. When the database aborts it (a deadlock; on a Galera cluster a conflict
    // with another node, reported as a deadlock at commit or as the transaction vanishing under the script),
    // the whole transaction runs again after a short random pause, a bounded number of times.
    // $serial: creates that must see every other create (title checks, gap-free theme ids). On a cluster a
    // row lock is local to one node, so the lock row is written: two serial transactions on different
    // nodes then conflict at commit and one of them runs again, seeing the other's rows.
    public function transaction(callable $work, bool $serial = false): mixed
    {
        return $this->retrying(function () use ($work, $serial): mixed {
            if ($this->sqlite) {
                // Every transaction here writes: take the write lock first, so none has to upgrade.
                $this->pdo->exec('BEGIN IMMEDIATE');
            } else {
                $this->pdo->beginTransaction();
                $this->inTransaction = true;
                if ($serial) {
                    $this->run("UPDATE quorvex_meta SET value = ? WHERE name = 'lock'", [bin2hex(random_bytes(8))]);
                }
            }
            try {
                $result = $work($this);
            } catch (PDOException $e) {
                // The connection died before the commit was sent: the database rolls back, nothing was written.
                if (in_array($e->errorInfo[1] ?? null, [2006, 2013], true)) {
                    throw new QvUnavailable('connection lost before commit: ' . $e->getMessage(), 0, $e);
                }
                throw $e;
            }
            $this->inTransaction = false;
            $this->sqlite ? $this->pdo->exec('COMMIT') : $this->pdo->commit();
            return $result;
        }, $serial);
    }

    // Runs $attempt again (after rolling back what it left open) while the database reports a conflict.
    public function retrying(callable $attempt, bool $serial = false): mixed
    {
        for ($n = 1; ; ++$n) {
            try {
                $result = $attempt();
                if ($this->causalReads) {
                    // A kept connection must not make every later read wait.
                    $this->causalReads = false;
                    $this->setSyncWait($this->syncWait);
                }
                return $result;
            } catch (Throwable $e) {
                $this->rollbackQuietly();
                if (!self::isRetryable($e, $serial)) {
                    throw $e;
                }
                if ($n === self::ATTEMPTS) {
                    throw new QvUnavailable('still conflicting after ' . $n . ' attempts: ' . $e->getMessage(), 0, $e);
                }
                $this->afterConflict($n);
            }
        }
    }

    // A random pause that grows with each attempt, so that two conflicting requests drift apart. On a
    // cluster, later attempts also wait until this node has applied what the others committed before.
    private function afterConflict(int $attempt): void
    {
        usleep(random_int(500, 2000 << min($attempt, 5)));
        if (!$this->sqlite && !$this->causalReads) {
            try {
                $this->causalReads = $this->setSyncWait(7);
            } catch (PDOException $ignored) {
                // The connection is in trouble; the next attempt finds out.
            }
        }
    }

    // Leaves no transaction open, whatever PDO believes. pdo_mysql's inTransaction() reads the status of the
    // last reply, and an error reply has none: after a Galera node aborted the transaction its ROLLBACK fails
    // with a deadlock error, the status still says "in transaction" though the server has none, and the next
    // beginTransaction() would be refused. A plain ROLLBACK (nothing to do without a transaction) then ends
    // whatever is open and brings a fresh status.
    private function rollbackQuietly(): void
    {
        $this->inTransaction = false;
        $ended = false;
        try {
            if ($this->sqlite) {
                $this->pdo->exec('ROLLBACK');
                return;
            }
            if ($this->pdo->inTransaction()) {
                $this->pdo->rollBack();
                $ended = true;
            }
        } catch (Throwable $ignored) {
            // No transaction was open, or the database had already given it up.
        }
        if (!$ended) {
            try {
                $this->pdo->exec('ROLLBACK');
            } catch (Throwable $ignored) {
                // The connection is in trouble; its next statement finds out.
            }
        }
    }

    private static function isRetryable(Throwable $e, bool $serial): bool
    {
        if ($e instanceof QvTransactionLost) {
            return true;
        }
        if (!$e instanceof PDOException) {
            return false;
        }
        $code = $e->errorInfo[1] ?? null;
        // MySQL deadlock and lock wait time-out; Galera's node not ready (1047) and commit refused (1180);
        // SQLite busy and locked. A transaction aborted under the script leaves PDO without one to commit.
        // In a serial create a duplicate id means another node's create came first.
        return $e->getCode() === '40001' || in_array($code, [1213, 1205, 1047, 1180, 5, 6], true)
            || ($serial && self::isDuplicate($e))
            || str_contains($e->getMessage(), 'There is no active transaction');
    }

    // Whether a failure left nothing written, so that the request may be sent again: the database was not
    // reached or gave up on the transaction, a cluster node was not ready, or (for a request that only
    // reads) the connection broke.
    public static function nothingWritten(?Throwable $e, bool $readOnly): bool
    {
        if ($e instanceof QvUnavailable) {
            return true;
        }
        $code = $e instanceof PDOException ? ($e->errorInfo[1] ?? null) : null;
        return $code === 1047 || ($readOnly && in_array($code, [2006, 2013], true));
    }

    public static function isDuplicate(PDOException $e): bool
    {
        return $e->getCode() === '23000';
    }
}

// The placeholders of an IN list of these values: "(?, ?, ?)".
function qv_in(array $values): string
{
    return '(' . implode(', ', array_fill(0, count($values), '?')) . ')';
}

