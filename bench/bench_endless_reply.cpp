// The program's poll client against a server whose list reply never ends (and, with --drip,
// one that drips a byte at a time): reports when the request ended, why, and the peak memory
// of the process. Exit status 1 when the peak passes 200 MB or the request did not end in time.
//
//   bench_endless_reply [--drip] [--deadline-ms N]

#include "FakeHttpServer.h"
#include "service/HttpClient.h"
#include "service/PollService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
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
