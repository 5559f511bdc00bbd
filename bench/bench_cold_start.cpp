// Cold start of the program to a filled list of 1,000 polls from the local poll server, against a
// bare Qt program that makes the same two requests with libcurl and shows the rows in a plain list.
// Each iteration starts a fresh process; its wall time and peak RSS are taken from the outside.
// Needs the local poll server's tools (scripts/poll-server.sh): it starts one of its own.
#include "service/HttpClient.h"
#include "service/PollService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kPolls = 1000;

struct Server
{
    QString stateDir;
    QString url;
    QString password;
    // A text here makes coldStart skip its benchmark and report the text as the reason.
    QString error;
};

Server& server()
{
    static Server s;
    return s;
}

// Ends in a slash, since file names are appended to it directly; main sets it before startServer
// writes the settings file there.
QString& programFolder()
{
    static QString folder;
    return folder;
}

// Folder of this executable, without a trailing slash: /proc/self/exe points to the running file
// and section drops the last part, so /b/bench/tool gives /b/bench. The programs to be timed are
// looked up there.
QString benchDir()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(u'/', 0, -2);
}

// Runs the server script to its end and returns true only for a normal exit with status 0. The
// wait is capped at 180000 ms, three minutes; the script's error output goes to this process's
// own.
bool pollServer(const QStringList& arguments)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral(QUORVEX_SOURCE_DIR "/scripts/poll-server.sh"), arguments);
    return script.waitForFinished(180000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// Prepares what the timed programs need: a fresh server, its address and password read from
// server.env, kPolls polls added through the program's own client, and last the settings file. The
// polls go in one by one, and the first failure stops the work with its number in the error.
bool startServer()
{
    Server& s = server();
    s.stateDir = QStringLiteral(QUORVEX_BINARY_DIR "/bench-poll-server");
    if (!pollServer({QStringLiteral("start"), QStringLiteral("--state-dir"), s.stateDir, QStringLiteral("--fresh")})) {
        s.error = QStringLiteral("the poll server did not start");
        return false;
    }
    QFile env(s.stateDir + QStringLiteral("/server.env"));
    if (!env.open(QIODevice::ReadOnly))
        return false;
    // The prefixes are cut off by length: 4 characters for URL= and 12 for DB_PASSWORD=.
    for (const QByteArray& line : env.readAll().split('\n')) {
        if (line.startsWith("URL="))
            s.url = QString::fromUtf8(line.mid(4));
        else if (line.startsWith("DB_PASSWORD="))
            s.password = QString::fromUtf8(line.mid(12));
    }

    TConnectionSettings settings;
    settings.webserver = s.url;
    settings.dbpassword = s.password;
    HttpClient http;
    TPollService service(http, settings);
    for (int i = 1; i <= kPolls; ++i) {
        TPollRecord poll;
        poll.poll_title = QStringLiteral("Benchmark poll %1").arg(i);
        poll.poll_question = QStringLiteral("Question %1?").arg(i);
        poll.poll_desc = QStringLiteral("Description of poll %1").arg(i);
        // Every third poll gets false: of 1000 polls, 333 are false and 667 true.
        poll.poll_status = i % 3 != 0;
        poll.theme_id = QStringLiteral("1");
        poll.pollanswers = {QStringLiteral("Yes"), QStringLiteral("No")};
        if (service.AddPoll(poll) != srOk) {
            s.error = QStringLiteral("adding poll %1 failed: %2").arg(i).arg(service.lastError());
            return false;
        }
    }
    // The password in clear: the program reads it so, and never asks the user's secret store.
    QFile ini(programFolder() + QStringLiteral("pollsettings.dat"));
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write("[Settings]\r\nwebserver=" + s.url.toUtf8() + "\r\ndbpassword=" + s.password.toUtf8() + "\r\n") < 0) {
        s.error = QStringLiteral("cannot write %1").arg(ini.fileName());
        return false;
    }
    return true;
}

struct Run
{
    double seconds = 0;
    long peakRssKiB = 0;
    int status = -1;
};

// The status stays -1 when the process cannot be started and is -1 when a signal ends it, so a
// caller needs only to test for 0.
Run runOnce(const QStringList& command)
{
    std::vector<QByteArray> args;
    for (const QString& a : command)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    // argv points into the byte arrays in args, so args must stay alive and unchanged until the
    // spawn; the list itself must end in a null pointer.
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn does no PATH search, so the command's first entry must be a path to the file.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 gives the resource usage of this one child; getrusage(RUSAGE_CHILDREN) would give the
    // largest peak of all children so far, and one heavy run would mark the later ones.
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakRssKiB = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::map<std::string, double>& medians()
{
    static std::map<std::string, double> m;
    return m;
}

// Times the command once per iteration and stores the median under name for the ratios main
// prints. A skipped or failed benchmark stores none.
void coldStart(benchmark::State& state, const std::string& name, const QStringList& command)
{
    if (!server().error.isEmpty()) {
        state.SkipWithError(server().error.toStdString().c_str());
        return;
    }
    std::vector<double> times;
    long peak = 0;
    for (auto _ : state) {
        const Run run = runOnce(command);
        if (run.status != 0) {
            state.SkipWithError(("the program ended with status " + std::to_string(run.status)).c_str());
            return;
        }
        // The benchmarks use manual time, so the reported time is the child's measured duration,
        // not that of this loop body.
        state.SetIterationTime(run.seconds);
        times.push_back(run.seconds);
        peak = std::max(peak, run.peakRssKiB);
    }
    std::sort(times.begin(), times.end());
    // With 15 iterations the index is 7, the eighth smallest time, so one slow start hardly moves
    // it.
    medians()[name] = times[times.size() / 2];
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["median_ms"] = times[times.size() / 2] * 1000.0;
}

QString kPollsText()
{
    return QString::number(kPolls);
}

void BM_ColdStartBare(benchmark::State& state)
{
    coldStart(state, "bare",
              {benchDir() + QStringLiteral("/bare_coldstart"), server().url, server().password, kPollsText()});
}

// The bare program with the program's start-up rule: requests 100 ms after the window is made.
void BM_ColdStartBareWithStartupDelay(benchmark::State& state)
{
    coldStart(state, "bare_delay",
              {benchDir() + QStringLiteral("/bare_coldstart"), server().url, server().password, kPollsText(),
               QStringLiteral("100")});
}

void BM_ColdStartQuorvex(benchmark::State& state)
{
    coldStart(state, "quorvex", {benchDir() + QStringLiteral("/quorvex_coldstart"), programFolder(), kPollsText()});
}

// The program with its start-up timer set to 0 ms: what it costs besides the prescribed wait.
void BM_ColdStartQuorvexWithoutStartupDelay(benchmark::State& state)
{
    coldStart(state, "quorvex_nodelay",
              {benchDir() + QStringLiteral("/quorvex_coldstart"), programFolder(), kPollsText(), QStringLiteral("0")});
}

BENCHMARK(BM_ColdStartBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ColdStartBareWithStartupDelay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ColdStartQuorvex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ColdStartQuorvexWithoutStartupDelay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both programs draw on the offscreen platform unless the caller chose one.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The folder is deleted when main returns, after the benchmarks have run.
    QTemporaryDir folder;
    programFolder() = folder.path() + u'/';
    if (!startServer())
        std::fprintf(stderr, "cold start: %s\n", qPrintable(server().error));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pollServer({QStringLiteral("stop"), QStringLiteral("--state-dir"), server().stateDir});

    auto& m = medians();
    // Gives 0.0 when either median is missing, as after a skipped benchmark or one filtered out on
    // the command line. Medians of 0.60 s and 0.40 s give 1.50.
    const auto ratio = [&m](const char* a, const char* b) { return m.count(a) && m.count(b) ? m[a] / m[b] : 0.0; };
    std::printf("Median cold start, Quorvex / bare with the same 100 ms start-up delay: %.2f (limit 1.50)\n",
                ratio("quorvex", "bare_delay"));
    std::printf("Median cold start without the start-up delay, Quorvex / bare: %.2f\n",
                ratio("quorvex_nodelay", "bare"));
    std::printf("Median cold start, Quorvex / bare without any delay: %.2f\n", ratio("quorvex", "bare"));
    return 0;
}
