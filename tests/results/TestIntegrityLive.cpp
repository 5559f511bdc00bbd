// Vote integrity on the real scripts and MariaDB: the client of actions 26 to 29, 41 to 43 and the Results
// window that shows them. Two polls with one vote each from this machine: one sent at once after its form (the
// scripts keep it as suspicious, "fast"), one sent after a person's reading time (not suspicious).
// Scripts without these actions answer "INVALID action" to 26: then each case skips, saying so.
#include "FormVoter.h"
#include "LiveSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FDiscardPreview.h"
#include "ui/dialogs/FResults.h"
#include "ui/widgets/MsgMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

#define SKIP_WITHOUT_INTEGRITY()                                                                                       \
    if (!m_supported)                                                                                                  \
    QSKIP("The scripts answer \"INVALID action\" to action 26: their vote integrity is not here yet.")

class TestIntegrityLive : public QObject, private TLiveSite
{
    Q_OBJECT

    QString m_pollId;    // its vote came at once: suspicious
    QString m_calmId;    // its vote came after the form was read
    QStringList m_extra; // polls of single cases
    bool m_supported = false;

    // A vote as a browser without JavaScript sends it: every hidden field of the form, and the answer,
    // readMs after the form came.
    bool vote(const QString& pollId, int position, int readMs = 0)
    {
        return FormVoter::vote(*m_http, m_env.url, pollId, position, FormVoter::Sender::Browser, readMs);
    }

    QString addPoll(const QString& name)
    {
        TPollRecord r;
        r.poll_title = u"Integrity, live, %1 #%2"_s.arg(name, QString::number(QRandomGenerator::global()->generate()));
        r.poll_question = u"Which?"_s;
        r.poll_status = true;
        r.theme_id = u"1"_s;
        r.pollanswers = {u"One"_s, u"Two"_s};
        if (m_clients->polls.AddPoll(r) != srOk)
            return {};
        QList<TPollRow> rows;
        if (!m_clients->polls.ListPolls(rows))
            return {};
        for (const TPollRow& row : rows) {
            if (row.title == r.poll_title)
                return row.pollId;
        }
        return {};
    }

    // Voters and the votes of "One" and "Two" as action 21 reports them.
    QList<qint64> counts(const QString& pollId)
    {
        TPollResults results;
        if (m_clients->insight.results(pollId, results) != TFeatureStatus::Ok || results.answers.size() != 2)
            return {};
        return {results.voters, results.answers.at(0).votes, results.answers.at(1).votes};
    }

private Q_SLOTS:
    void initTestCase()
    {
        MsgMain::setAutoAnswer(true);
        QVERIFY2(openLiveSite(), qPrintable(m_env.error));

        m_pollId = addPoll(u"at once"_s);
        m_calmId = addPoll(u"calm"_s);
        QVERIFY(!m_pollId.isEmpty() && !m_calmId.isEmpty());
        QVERIFY(vote(m_pollId, 1));
        QVERIFY(vote(m_calmId, 0, 2100)); // past the 2 s a form must be read for

        TPollIntegrity integrity;
        const TFeatureStatus status = m_clients->integrity.get(m_pollId, integrity);
        m_supported = status != TFeatureStatus::NotSupported;
        if (!m_supported)
            QVERIFY(m_clients->polls.lastError().startsWith(u"Newer poll scripts add vote integrity"_s));
    }

    // Each vote as the scripts count it, and nothing that could be an address.
    void integrityOfAPoll()
    {
        SKIP_WITHOUT_INTEGRITY();
        TPollIntegrity r;
        QCOMPARE(m_clients->integrity.get(m_pollId, r), TFeatureStatus::Ok);
        QCOMPARE(r.pollId, m_pollId);
        QCOMPARE(r.mode, u"adaptive"_s); // never set
        QCOMPARE(r.ballots, 1);
        QCOMPARE(r.suspicious, 1);
        QCOMPARE(r.discarded, 0);
        QCOMPARE(r.hours.size(), 1);
        QCOMPARE(r.hours.first().ballots, 1);
        QCOMPARE(r.hours.first().suspicious, 1);
        QCOMPARE(r.networks.size(), 1); // its label passed the parser: eight hex digits
        QCOMPARE(r.networks.first().ballots, 1);
        QCOMPARE(r.networks.first().suspicious, 1);
        QVERIFY(!r.timeZone.isEmpty());
        QVERIFY(r.discards.isEmpty());

        QCOMPARE(m_clients->integrity.get(m_calmId, r), TFeatureStatus::Ok);
        QCOMPARE(r.ballots, 1);
        QCOMPARE(r.suspicious, 0);
        QCOMPARE(r.hours.size(), 1);
        QCOMPARE(r.hours.first().suspicious, 0);
        QCOMPARE(r.networks.first().suspicious, 0);
        QCOMPARE(m_clients->integrity.get(u"4000000000"_s, r), TFeatureStatus::NotFound);
    }

    void modeRoundTrip()
    {
        SKIP_WITHOUT_INTEGRITY();
        for (const QString& mode : {u"always"_s, u"off"_s, u"adaptive"_s}) {
            QCOMPARE(m_clients->integrity.setMode(m_pollId, mode), TFeatureStatus::Ok);
            TPollIntegrity r;
            QCOMPARE(m_clients->integrity.get(m_pollId, r), TFeatureStatus::Ok);
            QCOMPARE(r.mode, mode);
        }
        QCOMPARE(m_clients->integrity.setMode(u"4000000000"_s, u"off"_s), TFeatureStatus::NotFound);
    }

    // Nothing suspicious: nothing discarded and nothing recorded; an unknown discard cannot be undone.
    void discardWithNothingSuspicious()
    {
        SKIP_WITHOUT_INTEGRITY();
        QString id = u"untouched"_s;
        qint64 votes = -1;
        QCOMPARE(m_clients->integrity.discardSuspicious(m_calmId, id, votes), TFeatureStatus::Ok);
        QVERIFY(id.isEmpty());
        QCOMPARE(votes, 0);
        QCOMPARE(counts(m_calmId), (QList<qint64>{1, 1, 0}));
        TPollIntegrity r;
        QCOMPARE(m_clients->integrity.get(m_calmId, r), TFeatureStatus::Ok);
        QVERIFY(r.discards.isEmpty());
        QCOMPARE(r.discarded, 0);
        QCOMPARE(m_clients->integrity.undoDiscard(m_calmId, u"999999999"_s), TFeatureStatus::NotFound);
        QVERIFY(m_clients->polls.lastError().contains(u"already undone"_s));
    }

    // The suspicious vote leaves the counts and its voter with the discard, and comes back with the undo.
    void discardAndUndo()
    {
        SKIP_WITHOUT_INTEGRITY();
        QCOMPARE(counts(m_pollId), (QList<qint64>{1, 0, 1}));
        QString id;
        qint64 votes = 0;
        QCOMPARE(m_clients->integrity.discardSuspicious(m_pollId, id, votes), TFeatureStatus::Ok);
        QVERIFY(!id.isEmpty());
        QCOMPARE(votes, 1);
        QCOMPARE(counts(m_pollId), (QList<qint64>{0, 0, 0}));
        TPollIntegrity r;
        QCOMPARE(m_clients->integrity.get(m_pollId, r), TFeatureStatus::Ok);
        QCOMPARE(r.suspicious, 0);
        QCOMPARE(r.discarded, 1);
        QCOMPARE(r.ballots, 1); // ballots that arrived stay
        QCOMPARE(r.discards.size(), 1);
        QCOMPARE(r.discards.first().id, id);
        QCOMPARE(r.discards.first().votes, 1);
        QVERIFY(r.discards.first().active);

        // Nothing left to take out: no second discard.
        QString again = u"untouched"_s;
        QCOMPARE(m_clients->integrity.discardSuspicious(m_pollId, again, votes), TFeatureStatus::Ok);
        QVERIFY(again.isEmpty());
        QCOMPARE(votes, 0);

        QCOMPARE(m_clients->integrity.undoDiscard(m_pollId, id), TFeatureStatus::Ok);
        QCOMPARE(counts(m_pollId), (QList<qint64>{1, 0, 1}));
        QCOMPARE(m_clients->integrity.get(m_pollId, r), TFeatureStatus::Ok);
        QCOMPARE(r.suspicious, 1); // suspicious again
        QCOMPARE(r.discarded, 0);
        QCOMPARE(r.discards.size(), 1);
        QVERIFY(!r.discards.first().active);
        QCOMPARE(m_clients->integrity.undoDiscard(m_pollId, id), TFeatureStatus::NotFound);
        QCOMPARE(m_clients->integrity.undoDiscard(m_calmId, id), TFeatureStatus::NotFound); // another poll's discard
    }

    // The window reads integrity on every refresh; its discard and undo go to the scripts and the counts
    // it shows follow.
    void resultsWindowShowsIt()
    {
        SKIP_WITHOUT_INTEGRITY();
        TPollResults results;
        QCOMPARE(m_clients->insight.results(m_pollId, results), TFeatureStatus::Ok);
        TfrmResults window(*m_clients, *m_http, results);
        window.show();
        QSignalSpy refreshed(&window, &TfrmResults::refreshed);
        window.findChild<QPushButton*>(u"btnRefresh"_s)->click();
        QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
        QVERIFY(!window.findChild<QLabel*>(u"lblStatus"_s)->isVisible());
        auto* tabs = window.findChild<QTabWidget*>(u"pgcResults"_s);
        QVERIFY(tabs->isTabVisible(tabs->indexOf(window.findChild<QWidget*>(u"stsIntegrity"_s))));
        QCOMPARE(window.findChild<QTreeWidget*>(u"lvwNetworks"_s)->topLevelItemCount(), 1);
        auto* summary = window.findChild<QLabel*>(u"lblIntegrity"_s);
        QVERIFY2(summary->text().contains(u"Suspicious votes: 1"_s), qPrintable(summary->text()));
        auto* answers = window.findChild<QTreeWidget*>(u"lvwAnswers"_s);
        QCOMPARE(answers->topLevelItem(1)->text(1), u"1"_s);

        auto* discard = window.findChild<QPushButton*>(u"btnDiscard"_s);
        QVERIFY(discard->isEnabled());
        refreshed.clear();
        // The preview shows the one vote; its discard is confirmed by the auto answer.
        QString previewed;
        QTimer::singleShot(0, &window, [&previewed] {
            if (auto* dialog = qobject_cast<TfrmDiscardPreview*>(QApplication::activeModalWidget())) {
                previewed = dialog->findChild<QLabel*>(u"lblPreview"_s)->text();
                dialog->findChild<QPushButton*>(u"btnDiscard"_s)->click();
            }
        });
        discard->click();
        QVERIFY2(previewed.startsWith(u"The discard takes out 1 vote.\nNetworks: 1"_s), qPrintable(previewed));
        QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
        QCOMPARE(answers->topLevelItem(1)->text(1), u"0"_s);
        QVERIFY2(summary->text().contains(u"Discarded votes: 1"_s), qPrintable(summary->text()));
        QVERIFY(!discard->isEnabled());
        QCOMPARE(counts(m_pollId), (QList<qint64>{0, 0, 0}));

        auto* discards = window.findChild<QTreeWidget*>(u"lvwDiscards"_s);
        QCOMPARE(discards->topLevelItemCount(), 2); // the undone one above, and this one
        discards->setCurrentItem(discards->topLevelItem(1));
        auto* undo = window.findChild<QPushButton*>(u"btnUndoDiscard"_s);
        QVERIFY(undo->isEnabled());
        refreshed.clear();
        undo->click();
        QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
        QCOMPARE(answers->topLevelItem(1)->text(1), u"1"_s);
        QVERIFY2(summary->text().contains(u"Suspicious votes: 1"_s), qPrintable(summary->text()));
        QCOMPARE(counts(m_pollId), (QList<qint64>{1, 0, 1}));
    }

    // Once the poll no longer takes votes, a discard stays: the scripts answer "POLL CLOSED" and the
    // window no longer offers the undo.
    void noUndoOnceThePollStops()
    {
        SKIP_WITHOUT_INTEGRITY();
        QString id;
        qint64 votes = 0;
        QCOMPARE(m_clients->integrity.discardSuspicious(m_pollId, id, votes), TFeatureStatus::Ok);
        QCOMPARE(votes, 1);
        TPollRecord record;
        QVERIFY(m_clients->polls.GetPoll(m_pollId, record));
        record.poll_status = false;
        QCOMPARE(m_clients->polls.EditPoll(record, false), srOk);

        QCOMPARE(m_clients->integrity.undoDiscard(m_pollId, id), TFeatureStatus::PollClosed);
        QVERIFY(m_clients->polls.lastError().contains(u"no longer takes votes"_s));
        QCOMPARE(counts(m_pollId), (QList<qint64>{0, 0, 0}));

        TPollResults results;
        QCOMPARE(m_clients->insight.results(m_pollId, results), TFeatureStatus::Ok);
        QVERIFY(!results.active);
        TfrmResults window(*m_clients, *m_http, results);
        window.show();
        QSignalSpy refreshed(&window, &TfrmResults::refreshed);
        window.findChild<QPushButton*>(u"btnRefresh"_s)->click();
        QVERIFY(refreshed.count() == 1 || refreshed.wait(10000));
        auto* discards = window.findChild<QTreeWidget*>(u"lvwDiscards"_s);
        QCOMPARE(discards->topLevelItemCount(), 3);
        discards->setCurrentItem(discards->topLevelItem(2));
        QVERIFY(!window.findChild<QPushButton*>(u"btnUndoDiscard"_s)->isEnabled());
    }

    // The preview names the vote and its reason; a discard limited to it takes it only while the preview holds,
    // records what it was limited to, and its undo puts it back. The spread report reads on the real scripts.
    void previewLimitsTheDiscard()
    {
        SKIP_WITHOUT_INTEGRITY();
        const QString id = addPoll(u"preview"_s);
        QVERIFY(!id.isEmpty());
        m_extra.append(id);
        QVERIFY(vote(id, 1)); // at once: "fast"
        TDiscardPreview p;
        QCOMPARE(m_clients->integrity.previewDiscard(id, {}, p), TFeatureStatus::Ok);
        QCOMPARE(p.votes, 1);
        QCOMPARE(p.blocks.size(), 1);
        QCOMPARE(p.answers.size(), 2);
        QCOMPARE(p.answers.at(1).votes, 1);
        qint64 fast = -1;
        for (const TCountOf& r : p.reasons)
            fast = r.key == u"fast" ? r.votes : fast;
        QCOMPARE(fast, 1);
        QCOMPARE(m_clients->integrity.previewDiscard(id, {{u"surge"_s}}, p), TFeatureStatus::Ok);
        QCOMPARE(p.votes, 0); // a surge is taken only when named, and there is none

        const TDiscardFilters onlyFast{{u"fast"_s}, {}, {p.answers.at(1).id}};
        QString discardId;
        qint64 votes = 0;
        bool changed = false;
        QCOMPARE(m_clients->integrity.previewDiscard(id, onlyFast, p), TFeatureStatus::Ok);
        QCOMPARE(p.votes, 1);
        TDiscardPreview wrong = p;
        wrong.votes = 2;
        QCOMPARE(m_clients->integrity.discardLimited(id, onlyFast, wrong, discardId, votes, changed),
                 TFeatureStatus::Failed);
        QVERIFY(changed);
        QCOMPARE(counts(id), (QList<qint64>{1, 0, 1}));
        QCOMPARE(m_clients->integrity.discardLimited(id, onlyFast, p, discardId, votes, changed), TFeatureStatus::Ok);
        QVERIFY(!changed);
        QCOMPARE(votes, 1);
        QCOMPARE(counts(id), (QList<qint64>{0, 0, 0}));
        TPollIntegrity r;
        QCOMPARE(m_clients->integrity.get(id, r), TFeatureStatus::Ok);
        QCOMPARE(r.discards.size(), 1);
        QCOMPARE(r.discards.first().filters.reasons, QStringList{u"fast"_s});
        QCOMPARE(r.discards.first().filters.answers, onlyFast.answers);
        QVERIFY(r.discards.first().undoable);
        QCOMPARE(m_clients->integrity.undoDiscard(id, discardId), TFeatureStatus::Ok);
        QCOMPARE(counts(id), (QList<qint64>{1, 0, 1}));

        TPollSpread spread;
        QCOMPARE(m_clients->integrity.spread(id, spread), TFeatureStatus::Ok);
        QCOMPARE(spread.answers.size(), 2);
        QCOMPARE(spread.blockCount, 1);
        QCOMPARE(m_clients->integrity.spread(u"4000000000"_s, spread), TFeatureStatus::NotFound);
    }

    // Scripts without integrity: the window says what newer scripts add and keeps everything else.
    void resultsWindowWithoutIt()
    {
        if (m_supported)
            QSKIP("These scripts have vote integrity.");
        TPollResults results;
        QCOMPARE(m_clients->insight.results(m_pollId, results), TFeatureStatus::Ok);
        TfrmResults window(*m_clients, *m_http, results);
        TPollIntegrity none;
        window.showIntegrity(m_clients->integrity.get(m_pollId, none), none, m_clients->polls.lastError());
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
        for (const QString& id : QStringList{m_pollId, m_calmId} + m_extra) {
            if (m_clients && !id.isEmpty())
                QVERIFY(m_clients->polls.DeletePolls(id));
        }
    }
};

QTEST_MAIN(TestIntegrityLive)
#include "TestIntegrityLive.moc"
