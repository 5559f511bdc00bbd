// Parsing large list replies, and the client's request rate against bare libcurl on loopback.
#include "service/HttpClient.h"
#include "service/PollService.h"
#include "service/SiteClients.h"
#include "service/WireCodec.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace {

// Writes rows in the wire form the parser reads: quoted fields split by commas, a caret after each
// row and a bare OK at the end. A comma inside a text is written as &#44;, so the titles put that
// escape into the parsed data.
QString pollListReply(int count)
{
    QString reply;
    for (int i = 1; i <= count; ++i)
        reply += QStringLiteral("\"%1\",\"Poll number %1&#44; with a comma\",\"A description of poll %1\",\"%2\"^")
                     .arg(i)
                     .arg(i % 2 ? u'Y' : u'N');
    return reply + QStringLiteral("OK");
}

// A row has 21 fields, of which the first two change: the single arg(i) fills both places marked
// %1, so row 7 starts with "7","Theme 7".
QString themeListReply(int count)
{
    QString reply;
    for (int i = 1; i <= count; ++i)
        reply += QStringLiteral("\"%1\",\"Theme %1\",\"2\",\"#000000\",\"#FFFFFF\",\"#3366CC\",\"Vote\",\"#112233\","
                                "\"#FFFFFF\",\"Arial\",\"12\",\"#112233\",\"#FFFFFF\",\"Arial\",\"10\",\"#000000\","
                                "\"Arial\",\"11\",\"#333333\",\"Verdana\",\"10\"^")
                     .arg(i);
    return reply + QStringLiteral("OK");
}

void BM_ParsePollList10k(benchmark::State& state)
{
    // Built before the timed loop, so that the cost of formatting 10,000 rows stays out of the
    // result.
    const QString reply = pollListReply(10000);
    for (auto _ : state) {
        QList<TPollRow> rows;
        benchmark::DoNotOptimize(TPollService::ParsePollList(reply, rows));
        // A parser that gave up early would look fast; the count turns that into an error instead
        // of a good time.
        if (rows.size() != 10000)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_ParsePollList10k)->Unit(benchmark::kMillisecond);

// The same list as newer scripts send it in UTF-8, titles in several scripts: decoded, then parsed.
void BM_ReadPollListUtf8_10k(benchmark::State& state)
{
    // The mix gives the decoder UTF-8 sequences of one to four bytes: ASCII, Polish and Cyrillic
    // letters, Japanese, and emoji.
    const QString titles[] = {QStringLiteral("Ankieta zażółć gęślą jaźń nr %1"),
                              QStringLiteral("Опрос номер %1&#44; с запятой"), QStringLiteral("好きな季節は？ %1"),
                              QStringLiteral("ما رأيك في %1؟"), QStringLiteral("Pizza 🍕 or 🌮 %1")};
    QString reply;
    // The title gets its own number before it is put into the row, so no %1 is left over in it.
    // Row 7 takes titles[7 % 5], the Japanese one, and ends up with "好きな季節は？ 7".
    for (int i = 1; i <= 10000; ++i)
        reply += QStringLiteral("\"%1\",\"%2\",\"Opis ankiety %1\",\"Y\"^").arg(i).arg(titles[i % 5].arg(i));
    const QByteArray bytes = (reply + QStringLiteral("OK")).toUtf8();
    for (auto _ : state) {
        QList<TPollRow> rows;
        benchmark::DoNotOptimize(TPollService::ParsePollList(TWireText::decode(bytes, true), rows));
        if (rows.size() != 10000)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_ReadPollListUtf8_10k)->Unit(benchmark::kMillisecond);

void BM_ParseThemeList1k(benchmark::State& state)
{
    const QString reply = themeListReply(1000);
    for (auto _ : state) {
        QStringList lines;
        TPollService::ParseThemeList(reply, lines);
        if (lines.size() != 1000)
            state.SkipWithError("wrong line count");
    }
}
BENCHMARK(BM_ParseThemeList1k)->Unit(benchmark::kMillisecond);

// A real PHP server on loopback whose actions script answers "OK", so both loops below pay the
// same server cost and the difference is the client's own.
class PhpServer
{
public:
    // If the script can't be written, the constructor returns with the port still 0 and no server
    // started; the benchmarks then report failed requests.
    PhpServer()
    {
        QFile script(m_root.filePath(QStringLiteral("pollactions.php")));
        if (!script.open(QIODevice::WriteOnly) || script.write("<?php echo 'OK';") < 0)
            return;
        // Closing flushes the buffered text to disk before PHP can be asked to run the script.
        script.close();
        m_port = freePort();
        m_process.setProgram(QStringLiteral("php"));
        m_process.setArguments(
            {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("-t"), m_root.path()});
        // PHP's built-in server logs to standard error. Forwarding sends that log straight on, so
        // it can't fill a pipe that nobody here reads and stall the server.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        // PHP needs a moment before it listens. The loop makes at most 100 tries with 20 ms
        // between them, about 2 s when connections are refused at once.
        for (int i = 0; i < 100 && !ready(); ++i)
            QThread::msleep(20);
    }
    ~PhpServer()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    [[nodiscard]] QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    static quint16 freePort()
    {
        // Port 0 lets the system pick a free port. The probe closes when the function returns,
        // which leaves the port for PHP to bind.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    bool ready()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        return socket.waitForConnected(100);
    }

    // Declared before the process so that it is destroyed after it: the folder PHP serves from is
    // removed once the server object is gone.
    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
};

PhpServer& server()
{
    // Started at the first call and shared by both request benchmarks, so a run filtered down to
    // the parsers needs no PHP.
    static PhpServer s;
    return s;
}

// 1,000 sequential connection tests through the program's client.
void BM_TestConnection1000(benchmark::State& state)
{
    HttpClient http;
    TConnectionSettings settings;
    settings.webserver = server().url();
    settings.dbpassword = QStringLiteral("secret");
    TSiteClients clients(http, settings);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (!clients.status.TestConnection()) {
                state.SkipWithError("request failed");
                // SkipWithError doesn't end a range-based loop by itself; the return leaves both
                // loops.
                return;
            }
        }
    }
    // kIsRate divides by the measured time: three iterations taking 1.5 s in all give 3000 / 1.5 =
    // 2000 requests/s.
    state.counters["requests/s"] = benchmark::Counter(1000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is what counts here, since the client spends much of a request waiting for another
// process, which its CPU time would not show.
BENCHMARK(BM_TestConnection1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// libcurl takes a return value other than the number of bytes handed over as a write error, so the
// full size is returned. Without a callback it would print the replies to stdout.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// The same loop with bare libcurl: same body size, one reused easy handle, no framing or signing.
void BM_BareCurl1000(benchmark::State& state)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    const QByteArray url = (server().url() + QStringLiteral("/pollactions.php")).toUtf8();
    // The header and the body must carry the same boundary, so it is made once and passed to both.
    const QByteArray boundary = MultipartBoundary(QDateTime::currentDateTime());
    const QByteArray body = BuildMultipartBody({{"action", "1"}, {"end", ""}}, boundary);
    const QByteArray type = "Content-Type: multipart/form-data; boundary=" + boundary;
    curl_slist* headers = curl_slist_append(nullptr, type.constData());
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying the data, so body has to outlive the last
    // transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (curl_easy_perform(easy) != CURLE_OK) {
                state.SkipWithError("request failed");
                break;
            }
        }
    }
    // The handle refers to this list during transfers, so it is freed after the loop.
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    state.counters["requests/s"] = benchmark::Counter(1000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareCurl1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
