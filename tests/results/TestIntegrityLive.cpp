// Vote integrity on the real scripts and MariaDB: the client of actions 26 to 29 and the Results window
// that shows them. Scripts without these actions answer "INVALID action" to 26: then each case skips,
// saying so.
#include "PollServerEnv.h"
#include "service/HttpClient.h"
#include "service/PollService.h"
#include "ui/dialogs/FResults.h"
#include "ui/widgets/MsgMain.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

using namespace Qt::Literals::StringLiterals;

#define SKIP_WITHOUT_INTEGRITY()                                                                                       \
    if (!m_supported)                                                                                                  \
    QSKIP("The scripts answer \"INVALID action\" to action 26: their vote integrity is not here yet.")

class TestIntegrityLive : public QObject
{
    Q_OBJECT

    PollServerEnv m_env;
    TConnectionSettings m_settings;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<TPollService> m_service;
    QString m_pollId;
    bool m_supported = false;

    // A vote as a browser without JavaScript sends it: every hidden field of the form, and the answer.
    bool vote(const QString& pollId, int position)
    {
        const QString url = m_env.url + u"/pollshow.php?poll_id="_s + pollId;
        const QString form = QString::fromUtf8(m_http->get(url).body);
        QByteArray body;
        static const QRegularExpression hidden(u"<input type=\"hidden\" name=\"([^\"]+)\" value=\"([^\"]*)\""_s);
        for (const auto& m : hidden.globalMatch(form))
            body += QUrl::toPercentEncoding(m.captured(1)) + '=' + QUrl::toPercentEncoding(m.captured(2)) + '&';
        static const QRegularExpression answer(u"name=\"answer\" id=\"qv-a\\d+\" value=\"(\\d+)\""_s);
        QStringList ids;
        for (const auto& m : answer.globalMatch(form))
            ids.append(m.captured(1));
        if (position >= ids.size())
            return false;
        const HttpResult done =
            m_http->post(url, body + "answer=" + ids.at(position).toLatin1(), "application/x-www-form-urlencoded",
                         {"Origin: " + QUrl(m_env.url).adjusted(QUrl::RemovePath).toEncoded()});
        return done.ok && done.body.contains("Thank you for voting.");
    }

private Q_SLOTS:
    void initTestCase()
    {
        MsgMain::setAutoAnswer(true);
        m_env = PollServerEnv::load();
        QVERIFY2(m_env.isValid(), qPrintable(m_env.error));
        m_settings.webserver = m_env.url;
        m_settings.dbpassword = m_env.dbPassword;
        m_http = std::make_unique<HttpClient>();
        m_service = std::make_unique<TPollService>(*m_http, m_settings);

        TPollRecord r;
        r.poll_title = u"Integrity, live #"_s + QString::number(QRandomGenerator::global()->generate());
        r.poll_question = u"Which?"_s;
        r.poll_status = true;
        r.theme_id = u"1"_s;
        r.pollanswers = {u"One"_s, u"Two"_s};
        QCOMPARE(m_service->AddPoll(r), srOk);
        QList<TPollRow> rows;
        QVERIFY(m_service->ListPolls(rows));
        for (const TPollRow& row : rows) {
            if (row.title == r.poll_title)
                m_pollId = row.pollId;
        }
        QVERIFY(!m_pollId.isEmpty());
        QVERIFY(vote(m_pollId, 1));

        TPollIntegrity integrity;
        const TInsightStatus status = m_service->GetIntegrity(m_pollId, integrity);
        m_supported = status != TInsightStatus::NotSupported;
        if (!m_supported)
            QVERIFY(m_service->lastError().startsWith(u"Newer poll scripts add vote integrity"_s));
    }

    // The vote above, as the scripts count it, and nothing that could be an address.
    void integrityOfAPoll()
    {
        SKIP_WITHOUT_INTEGRITY();
        TPollIntegrity r;
        QCOMPARE(m_service->GetIntegrity(m_pollId, r), TInsightStatus::Ok);
        QCOMPARE(r.pollId, m_pollId);
        QCOMPARE(r.mode, u"adaptive"_s); // never set
        QCOMPARE(r.ballots, 1);
        QCOMPARE(r.suspicious, 0);
        QCOMPARE(r.hours.size(), 1);
        QCOMPARE(r.hours.first().ballots, 1);
        QCOMPARE(r.networks.size(), 1); // its label passed the parser: eight hex digits
        QCOMPARE(r.networks.first().ballots, 1);
        QVERIFY(!r.timeZone.isEmpty());
        QVERIFY(r.discards.isEmpty());
        QCOMPARE(m_service->GetIntegrity(u"4000000000"_s, r), TInsightStatus::NotFound);
    }

    void modeRoundTrip()
    {
        SKIP_WITHOUT_INTEGRITY();
        for (const QString& mode : {u"always"_s, u"off"_s, u"adaptive"_s}) {
            QCOMPARE(m_service->SetIntegrityMode(m_pollId, mode), TInsightStatus::Ok);
            TPollIntegrity r;
            QCOMPARE(m_service->GetIntegrity(m_pollId, r), TInsightStatus::Ok);
            QCOMPARE(r.mode, mode);
        }
        QCOMPARE(m_service->SetIntegrityMode(u"4000000000"_s, u"off"_s), TInsightStatus::NotFound);
    }

    // Nothing suspicious: nothing discarded and nothing recorded; an unknown discard cannot be undone.
    void discardWithNothingSuspicious()
    {
        SKIP_WITHOUT_INTEGRITY();
        QString id = u"untouched"_s;
        qint64 votes = -1;
        QCOMPARE(m_service->DiscardSuspicious(m_pollId, id, votes), TInsightStatus::Ok);
        QVERIFY(id.isEmpty());
        QCOMPARE(votes, 0);
        TPollIntegrity r;
        QCOMPARE(m_service->GetIntegrity(m_pollId, r), TInsightStatus::Ok);
        QVERIFY(r.discards.isEmpty());
        QCOMPARE(m_service->UndoDiscard(m_pollId, u"999999999"_s), TInsightStatus::NotFound);
        QVERIFY(m_service->lastError().contains(u"already undone"_s));
    }

    // The window reads integrity on every refresh: the hour chart and the networks come from the scripts.
    void resultsWindowShowsIt()
    {
        SKIP_WITHOUT_INTEGRITY();
        TPollResults results;
        QCOMPARE(m_service->GetResults(m_pollId, results), TInsightStatus::Ok);
        TfrmResults window(*m_service, *m_http, results);
        window.show();
        QSignalSpy refreshed(&window, &TfrmResults::refreshed);
        window.findChild<QPushButton*>(u"btnRefresh"_s)->click();
        QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
        QVERIFY(!window.findChild<QLabel*>(u"lblStatus"_s)->isVisible());
        auto* tabs = window.findChild<QTabWidget*>(u"pgcResults"_s);
        QVERIFY(tabs->isTabVisible(tabs->indexOf(window.findChild<QWidget*>(u"stsIntegrity"_s))));
        QCOMPARE(window.findChild<QTreeWidget*>(u"lvwNetworks"_s)->topLevelItemCount(), 1);
        QVERIFY(window.findChild<QLabel*>(u"lblIntegrity"_s)->text().contains(u"Suspicious votes: 0"_s));
    }

    // Scripts without integrity: the window says what newer scripts add and keeps everything else.
    void resultsWindowWithoutIt()
    {
        if (m_supported)
            QSKIP("These scripts have vote integrity.");
        TPollResults results;
        QCOMPARE(m_service->GetResults(m_pollId, results), TInsightStatus::Ok);
        TfrmResults window(*m_service, *m_http, results);
        TPollIntegrity none;
        window.showIntegrity(m_service->GetIntegrity(m_pollId, none), none, m_service->lastError());
        window.show();
        QVERIFY(window.findChild<QLabel*>(u"lblIntegrityNote"_s)->isVisible());
        QSignalSpy refreshed(&window, &TfrmResults::refreshed);
        window.findChild<QPushButton*>(u"btnRefresh"_s)->click();
        QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
        QCOMPARE(refreshed.first().first().toBool(), true);
        QVERIFY(!window.findChild<QLabel*>(u"lblStatus"_s)->isVisible());
        QCOMPARE(window.findChild<QTreeWidget*>(u"lvwAnswers"_s)->topLevelItem(1)->text(1), u"1"_s);
    }

    void cleanupTestCase()
    {
        if (m_service && !m_pollId.isEmpty())
            QVERIFY(m_service->DeletePolls(m_pollId));
    }
};

QTEST_MAIN(TestIntegrityLive)
#include "TestIntegrityLive.moc"
