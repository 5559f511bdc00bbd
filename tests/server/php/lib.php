<?php
// Small harness for the server scripts' tests: signed action requests over raw HTTP, checks, private servers.
error_reporting(E_ALL);
set_error_handler(static function (int $no, string $msg, string $file, int $line): bool {
    if (!(error_reporting() & $no)) {
        return false;
    }
    throw new ErrorException($msg, 0, $no, $file, $line);
});

final class Qvt
{
    public static int $failures = 0;
    public static int $checks = 0;
    public static ?string $caFile = null;
    private static array $servers = [];

    // KEY=VALUE lines of the fixture's server.env.
    public static function env(string $file): array
    {
        if (!is_file($file)) {
            fwrite(STDERR, "poll server not started: $file\n");
            exit(1);
        }
        $env = [];
        foreach (file($file, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
            [$k, $v] = explode('=', $line, 2) + [1 => ''];
            $env[$k] = $v;
        }
        self::$caFile = ($env['CA_FILE'] ?? '') !== '' ? $env['CA_FILE'] : null;
        return $env;
    }

    public static function check(bool $ok, string $what): void
    {
        ++self::$checks;
        if (!$ok) {
            ++self::$failures;
            $where = debug_backtrace(DEBUG_BACKTRACE_IGNORE_ARGS, 1)[0]['line'] ?? '?';
            fwrite(STDERR, "FAIL (line $where): $what\n");
        }
    }

    public static function same(mixed $expected, mixed $actual, string $what): void
    {
        ++self::$checks;
        if ($expected !== $actual) {
            ++self::$failures;
            $where = debug_backtrace(DEBUG_BACKTRACE_IGNORE_ARGS, 1)[0]['line'] ?? '?';
            fwrite(STDERR, "FAIL (line $where): $what\n  expected: " . self::show($expected) . "\n  actual:   "
                . self::show($actual) . "\n");
        }
    }

    private static function show(mixed $v): string
    {
        $s = is_string($v) ? $v : var_export($v, true);
        return strlen($s) > 600 ? substr($s, 0, 600) . '...' : addcslashes($s, "\0..\37\177..\377");
    }

    public static function finish(): never
    {
        foreach (array_keys(self::$servers) as $pgid) {
            self::stopServer($pgid);
        }
        echo self::$checks . ' checks, ' . self::$failures . " failures\n";
        exit(self::$failures === 0 ? 0 : 1);
    }

    // The scripts in this process as an entry script of the site folder $webroot has them: bootstrap.php and the
    // modules it loads, with that site's polloptions.php and key file, then $modules. A web request's handlers are
    // taken back, so that a failure here is the test's, with its message.
    public static function loadScripts(string $webroot, string ...$modules): void
    {
        define('QV_ENTRY', true);
        require_once $webroot . '/pollinc/bootstrap.php';
        restore_exception_handler();
        restore_error_handler();
        ini_set('display_errors', '1');
        while (ob_get_level() > 0) {
            ob_end_flush();
        }
        foreach ($modules as $module) {
            require_once QV_LIB_DIR . '/' . $module;
        }
    }

    public static function boundary(): string
    {
        static $n = 0;
        return '--------' . date('mdyHis') . sprintf('%03d', (++$n + random_int(0, 999)) % 1000);
    }

    // The body as the program writes it.
    public static function body(array $fields, string $boundary): string
    {
        $body = '';
        foreach ($fields as [$name, $value]) {
            $body .= '--' . $boundary . "\r\n" . 'Content-Disposition: form-data; name="' . $name . "\"\r\n\r\n"
                . $value . "\r\n";
        }
        return $body . "\r\n--" . $boundary . "--\r\n";
    }

    public static function sign(string $key, int|string $stamp, string $body): string
    {
        return $stamp . ':' . hash_hmac('sha256', $stamp . "\n" . $body, $key);
    }

    // One HTTP/1.0 exchange: [status, headers (lower-case name => value), body]. An https address is
    // verified against the fixture's test CA (CA_FILE, read by env()).
    public static function http(string $method, string $url, array $headers = [], string $body = ''): array
    {
        $u = parse_url($url);
        $tls = ($u['scheme'] ?? 'http') === 'https';
        $port = $u['port'] ?? ($tls ? 443 : 80);
        $ssl = ['verify_peer' => true, 'verify_peer_name' => true, 'peer_name' => $u['host']];
        if (self::$caFile !== null) {
            $ssl['cafile'] = self::$caFile;
        }
        $context = stream_context_create(['ssl' => $ssl]);
        $fp = stream_socket_client(($tls ? 'tls://' : 'tcp://') . $u['host'] . ':' . $port, $errno, $errstr, 10,
            STREAM_CLIENT_CONNECT, $context);
        stream_set_timeout($fp, 60);
        $target = ($u['path'] ?? '/') . (isset($u['query']) ? '?' . $u['query'] : '');
        $req = "$method $target HTTP/1.0\r\nHost: {$u['host']}:$port\r\nConnection: keep-alive\r\n";
        foreach ($headers as $h) {
            $req .= $h . "\r\n";
        }
        if ($method === 'POST') {
            $req .= 'Content-Length: ' . strlen($body) . "\r\n";
        }
        fwrite($fp, $req . "\r\n" . $body);
        // The program asks for keep-alive, which servers other than PHP's own grant: the reply ends at its
        // Content-Length then, not when the connection closes.
        $head = '';
        while (!str_contains($head, "\r\n\r\n") && !feof($fp)) {
            $line = fgets($fp);
            if ($line === false) {
                break;
            }
            $head .= $line;
        }
        $lines = explode("\r\n", rtrim($head, "\r\n"));
        preg_match('~^HTTP/\S+ (\d+)~', $lines[0], $m);
        $hs = [];
        foreach (array_slice($lines, 1) as $l) {
            [$k, $v] = explode(':', $l, 2) + [1 => ''];
            $hs[strtolower(trim($k))][] = trim($v);
        }
        $status = (int)($m[1] ?? 0);
        if ($method === 'HEAD' || $status === 204 || $status === 304) {
            $content = '';
        } elseif (isset($hs['content-length'][0])) {
            $content = '';
            $want = (int)$hs['content-length'][0];
            while (strlen($content) < $want && !feof($fp)) {
                $chunk = fread($fp, $want - strlen($content));
                if ($chunk === false || ($chunk === '' && stream_get_meta_data($fp)['timed_out'])) {
                    break;
                }
                $content .= $chunk;
            }
        } else {
            $content = (string)stream_get_contents($fp);
        }
        fclose($fp);
        return [$status, $hs, $content];
    }

    // A time stamp never used before in this run, as the program makes them: two equal bodies in one
    // second must still sign apart, since the server takes each signature once.
    public static function freshStamp(): string
    {
        static $last = 0;
        $last = max((int)round(microtime(true) * 1000000), $last + 1);
        return sprintf('%d.%06d', intdiv($last, 1000000), $last % 1000000);
    }

    // A signed action: the reply body. $fields without "action" and "end".
    public static function action(array $env, int|string $action, array $fields = [], ?int $stamp = null): string
    {
        return self::actionReply($env, $action, $fields, $stamp)[2];
    }

    // The same with the whole reply: [status, headers, body].
    public static function actionReply(array $env, int|string $action, array $fields = [], ?int $stamp = null): array
    {
        $all = array_merge([['action', (string)$action]], $fields, [['end', '']]);
        $b = self::boundary();
        $body = self::body($all, $b);
        $auth = self::sign($env['DB_PASSWORD'], $stamp ?? self::freshStamp(), $body);
        return self::post($env['URL'] . '/pollactions.php', $body, $b, $auth);
    }

    public static function post(string $url, string $body, string $boundary, ?string $auth): array
    {
        $headers = ['Content-Type: multipart/form-data; boundary=' . $boundary];
        if ($auth !== null) {
            $headers[] = 'X-Quorvex-Auth: ' . $auth;
        }
        return self::http('POST', $url, $headers, $body);
    }

    // Poll fields as the program sends them, in its order; $over replaces values by name.
    public static function pollFields(string $title, array $over = []): array
    {
        $f = [
            'poll_id' => '', 'poll_title' => $title, 'poll_width' => '150', 'poll_unit' => '0',
            'poll_question' => 'Question?', 'poll_desc' => '', 'poll_status' => 'Y', 'poll_headertitle' => 'Head',
            'poll_headervisible' => 'Y', 'poll_headerurl' => '', 'poll_headerimg' => '', 'poll_footertitle' => 'Foot',
            'poll_footervisible' => 'Y', 'poll_footerurl' => '', 'poll_footerimg' => '', 'poll_type' => '0',
            'theme_id' => '1', 'pollanswers' => "\xA5Yes\xA5No\xA5",
        ];
        foreach ($over as $k => $v) {
            $f[$k] = $v;
        }
        $out = [];
        foreach ($f as $k => $v) {
            if ($v !== null) {
                $out[] = [$k, $v];
            }
        }
        return $out;
    }

    public static function themeFields(string $title, array $over = []): array
    {
        $f = [
            'theme_id' => '', 'theme_desc' => $title, 'theme_pollborderwidth' => '1', 'theme_pollbordercolor' => '#000000',
            'theme_pollbgcolor' => '#FFFFFF', 'theme_resultscolor' => '#FF0000', 'theme_btntext' => 'Vote',
            'theme_headerbgcolor' => '#000080', 'theme_headerforecolor' => '#FFFFFF', 'theme_headerfont' => 'Arial',
            'theme_headerfontsize' => '12', 'theme_footerbgcolor' => '#EEEEEE', 'theme_footerforecolor' => '#000000',
            'theme_footerfont' => 'Arial', 'theme_footerfontsize' => '9', 'theme_questforecolor' => '#000000',
            'theme_questfont' => 'Times New Roman', 'theme_questfontsize' => '11', 'theme_answforecolor' => '#333333',
            'theme_answfont' => 'Verdana', 'theme_answfontsize' => '10',
        ];
        foreach ($over as $k => $v) {
            $f[$k] = $v;
        }
        $out = [];
        foreach ($f as $k => $v) {
            if ($v !== null) {
                $out[] = [$k, $v];
            }
        }
        return $out;
    }

    // Id of the poll with this exact wire title, from the list reply; null when absent.
    public static function pollId(array $env, string $title): ?string
    {
        foreach (self::pollRecords(self::action($env, 5)) as $r) {
            if ($r[1] === $title) {
                return $r[0];
            }
        }
        return null;
    }

    // Records of a list reply, values with the six escapes turned back.
    public static function pollRecords(string $reply): array
    {
        $records = [];
        foreach (explode('^', substr($reply, 0, -2)) as $rec) {
            if ($rec === '') {
                continue;
            }
            $values = explode('","', substr($rec, 1, -1));
            $records[] = array_map([self::class, 'unescape'], $values);
        }
        return $records;
    }

    public static function unescape(string $v): string
    {
        return strtr($v, ['&amp;' => '&', '&quot;' => '"', '&#44;' => ',', '&#94;' => '^', '&#13;' => "\r",
            '&#10;' => "\n"]);
    }

    // Vote counts of a poll from its results page, answer text => votes.
    public static function results(string $url, string $pollId): array
    {
        [$status, , $html] = self::http('GET', $url . '/pollresults.php?poll_id=' . $pollId);
        $out = [];
        if ($status === 200) {
            preg_match_all('~data-votes="(\d+)"><div class="qv-line"><span class="qv-text"[^>]*>(.*?)</span>~', $html, $m, PREG_SET_ORDER);
            foreach ($m as $x) {
                $out[html_entity_decode($x[2], ENT_QUOTES | ENT_HTML5, 'UTF-8')] = (int)$x[1];
            }
        }
        return $out;
    }

    // A vote as a browser form on the poll's own page sends it: [status, location]. $cookie null sends none.
    public static function vote(string $url, string $pollId, array $answerIds, ?string $cookie, bool $multi = false): array
    {
        [$status, $h] = self::voteReply($url, $pollId, $answerIds, $cookie, $multi);
        return [$status, $h['location'][0] ?? ''];
    }

    // The same vote with the reply in full: [status, headers, body]. $headers replace the browser's
    // "Sec-Fetch-Site: same-origin" when given; $extra: more form fields, already encoded.
    public static function voteReply(string $url, string $pollId, array $answerIds, ?string $cookie,
                                     bool $multi = false, ?array $headers = null, string $extra = ''): array
    {
        $pairs = [];
        foreach ($answerIds as $a) {
            $pairs[] = ($multi ? 'answer%5B%5D=' : 'answer=') . rawurlencode((string)$a);
        }
        if ($extra !== '') {
            $pairs[] = $extra;
        }
        $headers = array_merge(['Content-Type: application/x-www-form-urlencoded'],
            $headers ?? ['Sec-Fetch-Site: same-origin']);
        if ($cookie !== null) {
            $headers[] = 'Cookie: quorvex_voter=' . $cookie;
        }
        return self::http('POST', $url . '/pollshow.php?poll_id=' . $pollId, $headers, implode('&', $pairs));
    }

    // Answer ids of a poll from its show page, in order.
    public static function answerIds(string $url, string $pollId): array
    {
        [, , $html] = self::http('GET', $url . '/pollshow.php?poll_id=' . $pollId);
        preg_match_all('~(?:<input type="(?:radio|checkbox)"[^>]* value|<option value)="(\d+)"~', $html, $m);
        return array_map('intval', $m[1]);
    }

    // A private copy of the scripts with its own settings and options, served by its own PHP server.
    // Returns the URL. $ini: extra -d settings. No settings file when $settingsPhp is null; its mode
    // is $settingsMode. $prefix: a command the server runs under (another user, say).
    public static function startServer(string $sourceDir, ?string $settingsPhp, ?string $optionsPhp = null,
                                       array $ini = [], int $workers = 2, int $settingsMode = 0644,
                                       array $prefix = []): string
    {
        $dir = sys_get_temp_dir() . '/qvt-www-' . bin2hex(random_bytes(4));
        mkdir($dir);
        chmod($dir, 0755);
        exec('cp -R ' . escapeshellarg($sourceDir . '/.') . ' ' . escapeshellarg($dir . '/'), $o, $rc);
        @unlink($dir . '/pollsettings.php');
        if ($settingsPhp !== null) {
            file_put_contents($dir . '/pollsettings.php', $settingsPhp);
            chmod($dir . '/pollsettings.php', $settingsMode);
        }
        if ($optionsPhp !== null) {
            file_put_contents($dir . '/polloptions.php', $optionsPhp);
        }
        $s = stream_socket_server('tcp://127.0.0.1:0');
        $name = stream_socket_get_name($s, false);
        fclose($s);
        $port = (int)substr($name, strrpos($name, ':') + 1);
        $args = array_merge(['setsid'], $prefix, [PHP_BINARY, '-d', 'error_log=' . $dir . '/php-errors.log']);
        foreach ($ini as $d) {
            array_push($args, '-d', $d);
        }
        array_push($args, '-S', '127.0.0.1:' . $port, '-t', $dir);
        $proc = proc_open($args, [0 => ['file', '/dev/null', 'r'], 1 => ['file', '/dev/null', 'w'],
            2 => ['file', $dir . '/server.log', 'a']], $pipes, null, ['PHP_CLI_SERVER_WORKERS' => (string)$workers]);
        $pgid = proc_get_status($proc)['pid'];
        self::$servers[$pgid] = ['proc' => $proc, 'dir' => $dir, 'port' => $port];
        $url = 'http://127.0.0.1:' . $port;
        for ($i = 0; $i < 100; ++$i) {
            $fp = @stream_socket_client('tcp://127.0.0.1:' . $port, $e, $es, 1);
            if ($fp) {
                fclose($fp);
                return $url;
            }
            usleep(50000);
        }
        fwrite(STDERR, "private PHP server did not start\n");
        exit(1);
    }

    // The folder of a private server started by startServer().
    public static function serverDir(string $url): string
    {
        $port = parse_url($url, PHP_URL_PORT);
        foreach (self::$servers as $server) {
            if (($server['port'] ?? null) === $port) {
                return $server['dir'];
            }
        }
        throw new RuntimeException("no private server at $url");
    }

    private static function stopServer(int $pgid): void
    {
        posix_kill(-$pgid, SIGTERM);
        proc_close(self::$servers[$pgid]['proc']);
        exec('rm -rf ' . escapeshellarg(self::$servers[$pgid]['dir']));
        unset(self::$servers[$pgid]);
    }

    // pollsettings.php as the program writes it.
    public static function settingsPhp(string $host, string $database, string $user, string $password): string
    {
        $esc = static fn(string $v) => addcslashes($v, '\\"$');
        return "<?php\r\n  \$hostname=\"" . $esc($host) . "\";\r\n  \$database=\"" . $esc($database)
            . "\";\r\n  \$username=\"" . $esc($user) . "\";\r\n  \$password=\"" . $esc($password) . "\";\r\n?>\r\n";
    }
}
