// The program's poll client against a server whose list reply never ends (and, with --drip,
// one that drips a byte at a time): reports when the request ended, why, and the peak memory
// of the process. Exit status 1 when the peak passes 200 MB or the request did not end in time.
//
// With --backup, the backup request instead: a 64 MB backup that arrives whole, then replies that
// never end or drip; each run must end (the document checked, or given up with its cause) with the
// process's peak under 300 MB. Run each case in a process of its own (--case N) for its own peak.
//
//   bench_endless_reply [--drip] [--deadline-ms N]
//   bench_endless_reply --backup [--case 0|1|2|3] [--mb N]

#include "FakeHttpServer.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>

#include <sys/resource.h>

namespace {

constexpr qint64 kPeakLimitBytes = qint64(200) << 20;

qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024; // kilobytes on Linux
}

constexpr qint64 kBackupPeakLimitBytes = qint64(300) << 20;

// A document as the scripts write it, of about mb megabytes: one theme, polls of 100 answers each.
QByteArray backupDocument(int mb)
{
    QByteArray doc = R"({"format":"quorvex-backup","version":1,"created":"2026-12-15 01:20:00",)"
                     R"("time_zone":"Europe/Berlin","site":"","scripts":"2.2","counts":true,)"
                     "\n\"themes\":[\n{\"id\":\"1\",\"title\":\"Plain\"}],\n\"polls\":[";
    QByteArray answers;
    for (int a = 0; a < 100; ++a)
        answers += (a ? "," : "") + QByteArray(R"({"position":)") + QByteArray::number(a) +
                   R"(,"text":"Answer number )" + QByteArray::number(a) + R"( with some words","votes":3})";
    const qint64 target = qint64(mb) << 20;
    doc.reserve(target + (1 << 20));
    for (int id = 1; doc.size() < target; ++id)
        doc += (id > 1 ? ",\n" : "\n") + QByteArray(R"({"id":")") + QByteArray::number(id) +
               R"(","title":"Poll )" + QByteArray::number(id) + R"(","theme_id":"1","answers":[)" + answers +
               R"(],"voters":300})";
    doc += "]}\n";
    return doc;
}

FakeHttpServer::Reply backupReply(int which, int mb, const char*& name)
{
    FakeHttpServer::Reply reply{200, {}, {}, 0, false};
    switch (which) {
    case 0:
        name = "a whole backup";
        reply.body = backupDocument(mb);
        break;
    case 1:
        name = "an endless poll list";
        reply.body = QByteArray("\"1\",\"Title\",\"Text\",\"Y\"^").repeated(4000);
        reply.endless = true;
        break;
    case 2:
        name = "an endless answer text";
        reply.body = QByteArray(R"({"format":"quorvex-backup","polls":[{"id":"1","title":")") + QByteArray(1 << 16, 'a');
        reply.endless = true;
        break;
    default:
        name = "a backup that drips a byte every 20 ms";
        reply.body = backupDocument(1);
        reply.dripMs = 20;
        break;
    }
    return reply;
}

// The server runs in a process of its own, so that its copies of the reply do not count in the client's peak.
int serveBackup(int which, int mb)
{
    const char* name = "";
    FakeHttpServer server;
    if (!server.start())
        return 2;
    server.setDefaultReply(backupReply(which, mb, name));
    QTextStream(stdout) << server.port() << Qt::endl;
    QTextStream in(stdin);
    while (!in.atEnd())
        in.readLine();
    return 0;
}

int backupBench(const QStringList& args)
{
    const int which = args.contains(u"--case"_qs) ? args.value(args.indexOf(u"--case"_qs) + 1).toInt() : 0;
    const int mb = args.contains(u"--mb"_qs) ? args.value(args.indexOf(u"--mb"_qs) + 1).toInt() : 64;
    if (args.contains(u"--serve"_qs))
        return serveBackup(which, mb);
    const char* name = "";
    const FakeHttpServer::Reply reply = backupReply(which, 0, name);
    QProcess serving;
    serving.start(QCoreApplication::applicationFilePath(),
                  {u"--backup"_qs, u"--serve"_qs, u"--case"_qs, QString::number(which), u"--mb"_qs, QString::number(mb)});
    if (!serving.waitForReadyRead(60000)) {
        QTextStream(stderr) << "cannot start the server\n";
        return 2;
    }
    const QString port = QString::fromLatin1(serving.readLine()).trimmed();

    HttpClient http;
    TConnectionSettings settings;
    settings.webserver = u"http://127.0.0.1:"_qs + port;
    settings.dbpassword = u"bench"_qs;
    TSiteClients clients(http, settings);
    clients.transport.setReadTimeoutMs(5000); // the crawl rule judges a read time-out's bytes

    QTemporaryFile part;
    if (!part.open())
        return 2;
    const qint64 before = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    TBackupSummary summary;
    const TFeatureStatus status = clients.backups.backup({}, true, part, summary);
    const qint64 elapsedMs = clock.elapsed();
    const qint64 peak = peakResidentBytes();

    QTextStream out(stdout);
    const bool ok = status == TFeatureStatus::Ok;
    serving.closeWriteChannel();
    serving.waitForFinished(10000);
    out << "backup request, " << name << (which == 0 ? u" of %1 MB"_qs.arg(mb) : QString())
        << (reply.endless ? ", again and again" : "") << "\n";
    out << "ended after " << elapsedMs << " ms: "
        << (ok ? u"checked, %1 polls, %2 MB on disk"_qs.arg(summary.polls).arg(part.size() / (1 << 20))
               : clients.transport.lastError())
        << "\n";
    out << "peak memory of the client " << peak / (1 << 20) << " MB (" << before / (1 << 20)
        << " MB before the request; the server runs apart)\n";
    const bool right = which == 0 ? ok : !ok;
    const bool small = peak < kBackupPeakLimitBytes;
    out << (right && small ? "PASS" : "FAIL") << "\n";
    return right && small ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(u"--backup"_qs))
        return backupBench(args);
    const bool drip = args.contains(u"--drip"_qs);
    HttpLimits limits; // the program's own defaults unless a deadline is given
    if (const qsizetype at = args.indexOf(u"--deadline-ms"_qs); at >= 0 && at + 1 < args.size())
        limits.deadlineMs = args.at(at + 1).toInt();

    FakeHttpServer server;
    if (!server.start()) {
        QTextStream(stderr) << "cannot start the server\n";
        return 2;
    }
    FakeHttpServer::Reply reply{
        200, QByteArray("\"1\",\"Title\",\"Text\",\"Y\"^").repeated(drip ? 100 : 4000), {}, 0, false};
    reply.endless = true;
    reply.dripMs = drip ? 1000 : 0;
    server.setDefaultReply(reply);

    HttpClient http;
    TConnectionSettings settings;
    settings.webserver = server.url();
    settings.dbpassword = u"bench"_qs;
    TPollService service(http, settings);
    service.setRequestLimits(limits);

    const qint64 before = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    QList<TPollRow> rows;
    const bool listed = service.ListPolls(rows);
    const qint64 elapsedMs = clock.elapsed();
    const qint64 peak = peakResidentBytes();

    QTextStream out(stdout);
    out << (drip ? "dripping" : "endless") << " list reply, cap " << limits.maxBytes << " bytes, deadline "
        << limits.deadlineMs << " ms\n";
    out << "ended after " << elapsedMs << " ms: " << (listed ? u"success (wrong)"_qs : service.lastError()) << "\n";
    out << "peak memory " << peak / (1 << 20) << " MB (" << before / (1 << 20) << " MB before the request)\n";
    const bool inTime = elapsedMs < limits.deadlineMs + 2000;
    const bool small = peak < kPeakLimitBytes;
    out << (inTime && small && !listed ? "PASS" : "FAIL") << "\n";
    return inTime && small && !listed ? 0 : 1;
}
