// The Results window from a reply in hand to its charts drawn, for a poll with 1,000,000 votes over 365 days
// and two days of votes per hour:
// the reply parsed, the window built and filled, shown, and painted once (grabbed, which draws every chart).
// Usage: QT_QPA_PLATFORM=offscreen bench_results_window [RUNS [PNG]]   (PNG: saves the last window drawn)
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FResults.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString yearReply()
{
    // A fixed date keeps the reply, and with it the drawn charts, the same from one day to the
    // next.
    const QDate today(2026, 12, 14);
    QString reply = QStringLiteral("\"poll\",\"1\",\"Bench poll with a million votes\",\"Which one&#44; over a year?\","
                                   "\"0\",\"1000000\",\"Y\",\"\",\"\",\"after\",\"open\",\"%1 12:00:00\","
                                   "\"Europe/Berlin\"^")
                        .arg(today.toString(Qt::ISODate));
    // These add up to the 1000000 given in the poll row above.
    const int votes[] = {400000, 300000, 200000, 100000};
    for (int i = 0; i < 4; ++i)
        reply += QStringLiteral("\"answer\",\"%1\",\"Answer %2\",\"%3\"^").arg(i).arg(i + 1).arg(votes[i]);
    // Oldest day first: d = 364 is 2025-12-15 and d = 0 is 2026-12-14, 365 rows. The counts run
    // from 2739 to 2741, so the days add up to roughly a million.
    for (int d = 364; d >= 0; --d)
        reply +=
            QStringLiteral("\"day\",\"%1\",\"%2\"^").arg(today.addDays(-d).toString(Qt::ISODate)).arg(2739 + d % 3);
    return reply + QStringLiteral("OK");
}

// A poll under a stuffing attack in its last hours: what the integrity action tells.
QString integrityReply()
{
    QString reply = QStringLiteral("\"integrity\",\"1\",\"adaptive\",\"1000000\",\"4212\",\"0\",\"53400\",\"file\","
                                   "\"90\",\"2026-12-14 12:00:00\",\"Europe/Berlin\"^");
    // The 48 hours start at noon on 12 December, so the last row, h = 47, is 11:00 on the 14th,
    // one hour before the time in the first row.
    for (int h = 0; h < 48; ++h) {
        // Four hours, 40 to 43, carry the attack. Their extra figures match the totals in the
        // first row: 4 x 1053 = 4212 and 4 x 13350 = 53400. For h = 40 the first count is 110 +
        // 1480 % 60 + 1053 = 1203.
        const bool attack = h >= 40 && h < 44;
        reply += QStringLiteral("\"hour\",\"%1\",\"%2\",\"%3\",\"%4\"^")
                     .arg(QDateTime(QDate(2026, 12, 12), QTime(12, 0))
                              .addSecs(3600 * h)
                              .toString(QStringLiteral("yyyy-MM-dd HH:00:00")))
                     .arg(110 + (h * 37) % 60 + (attack ? 1053 : 0))
                     .arg(attack ? 1053 : 0)
                     .arg(attack ? 13350 : 0);
    }
    const char* labels[] = {"3f9a01c2", "0b77e410", "9c4d2e71", "51aa07f3", "e2c90b18"};
    // The first network carries the whole 4212 of the attack; the other four have small counts of
    // 33, 26, 19 and 12 and a zero.
    for (int i = 0; i < 5; ++i)
        reply += QStringLiteral("\"network\",\"%1\",\"%2\",\"%3\"^")
                     .arg(QLatin1String(labels[i]))
                     .arg(i == 0 ? 4230 : 40 - i * 7)
                     .arg(i == 0 ? 4212 : 0);
    reply += QStringLiteral("\"discard\",\"3\",\"2026-12-13 09:14:00\",\"57\",\"undone\"^");
    return reply + QStringLiteral("OK");
}

// The same attack as the spread report tells it: most of it from one wider network, one answer's surge.
QString spreadReply()
{
    // The first wide row repeats the 4230 and 4212 of the first network in integrityReply, so that
    // both reports describe one event. Change them together.
    QString reply =
        QStringLiteral("\"spread\",\"1\",\"1180\",\"96\",\"2400\"^\"wide\",\"w3f9a01c\",\"4230\",\"4212\","
                       "\"13350\"^\"wide\",\"w0b77e41\",\"310\",\"0\",\"0\"^\"wide\",\"w9c4d2e7\",\"122\",\"0\","
                       "\"0\"^");
    for (int i = 0; i < 4; ++i)
        reply += QStringLiteral("\"answer\",\"%1\",\"Answer %2\"^").arg(i + 1).arg(i + 1);
    // Just the last eight hours, with a row for each of the four answers: 32 rows.
    for (int h = 40; h < 48; ++h) {
        const QString hour = QDateTime(QDate(2026, 12, 12), QTime(12, 0))
                                 .addSecs(3600 * h)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:00:00"));
        // The surge is two hours long and touches answer 2 alone. At h = 42 that answer gets 30 +
        // (294 + 22) % 20 + 1200 = 1246, while the others stay below 50.
        const bool surge = h >= 42 && h < 44;
        for (int a = 1; a <= 4; ++a)
            reply += QStringLiteral("\"hour\",\"%1\",\"%2\",\"%3\",\"%4\"^")
                         .arg(hour)
                         .arg(a)
                         .arg(30 + (h * 7 + a * 11) % 20 + (surge && a == 2 ? 1200 : 0))
                         .arg(surge && a == 2 ? 1200 : 0);
    }
    return reply + QStringLiteral("OK");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Zero, a negative number or text that isn't a number becomes 1, so ms is never empty when its
    // first and last values are read below.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    HttpClient http;
    TConnectionSettings settings;
    TSiteClients clients(http, settings);
    // The replies are built once, outside the timed part: a run starts with the text in hand.
    const QString reply = yearReply();
    const QString integrity = integrityReply();
    const QString spreadText = spreadReply();

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        TPollResults results;
        if (!PollInsight::ParseResults(reply, results))
            return 1;
        TPollIntegrity guard;
        if (!PollInsight::ParseIntegrity(integrity, guard))
            return 1;
        TfrmResults window(clients, http, results);
        window.showIntegrity(TFeatureStatus::Ok, guard);
        TPollSpread spread;
        if (!PollInsight::ParseSpread(spreadText, spread))
            return 1;
        window.showSpread(TFeatureStatus::Ok, spread);
        window.show();
        // grab() paints the window into a pixmap before it returns, so no event loop has to run
        // for the drawing to be counted.
        const QImage drawn = window.grab().toImage();
        // Taken before the image is checked or saved, and before the window is destroyed at the
        // end of the pass, so none of that is in the figure.
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (drawn.isNull())
            return 1;
        // Saves the last run alone, switching tabs before each further grab. For out.png the
        // others become out-days.png, out-hours.png and out-integrity.png; replace() changes its
        // string in place, hence the copies of file.
        if (argc > 2 && i == runs - 1) {
            const QString file = QString::fromLocal8Bit(argv[2]);
            drawn.save(file);
            window.findChild<QTabWidget*>()->setCurrentIndex(1);
            window.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-days.png")));
            window.findChild<QTabWidget*>()->setCurrentIndex(2);
            window.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-hours.png")));
            window.findChild<QTabWidget*>()->setCurrentIndex(3);
            window.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-integrity.png")));
        }
    }
    // Sorting a copy keeps ms in run order, so ms.front() is still the first run, which is
    // reported apart from the median.
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    // With the default 20 runs the median is sorted[10], the upper of the two middle values, and
    // the p95 index is 19, so p95 equals the maximum.
    std::printf("Results window, reply to drawn (4 answers, 365 days): first %.1f ms, median %.1f ms, p95 %.1f ms, "
                "max %.1f ms (%d runs)\n",
                ms.front(), sorted[sorted.size() / 2],
                sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.95))], sorted.back(),
                runs);
    return 0;
}
