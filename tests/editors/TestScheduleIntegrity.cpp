// The poll's vote integrity mode in the poll editor's schedule dialog: read with the schedule when the
// dialog first opens, sent after the poll's save only when it changed, and shut with a reason against
// scripts that predate it.
#include "EditorFixture.h"
#include "ui/dialogs/FPoll.h"
#include "ui/dialogs/FSchedule.h"
#include "ui/widgets/MsgMain.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each data row gets its own backend and editor, opens the schedule dialog once, presses OK in it,
// then saves the poll. The order of the recorded posts is what proves whether the mode was sent.
class TestScheduleIntegrity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MsgMain::setAutoAnswer(true); }

    void modeInTheEditor_data()
    {
        QTest::addColumn<QByteArray>("integrityReply");
        QTest::addColumn<int>("choose"); // index to pick, -1 to leave it
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<QByteArray>>("actions");
        QTest::addColumn<QByteArray>("sent"); // poll_integrity of the 27, if any

        const QByteArray always = "\"integrity\",\"42\",\"always\",\"3\",\"0\",\"0\",\"0\",\"file\",\"90\","
                                  "\"2026-12-14 19:00:00\",\"UTC\"^OK";
        // Index 0 is picked while 2 is shown, so a 27 carrying off must come last, after the
        // save's 3.
        QTest::newRow("changed: sent after the save")
            << always << 0 << 2 << true << QList<QByteArray>{"22", "26", "3", "27"} << QByteArray("off");
        QTest::newRow("unchanged: not sent")
            << always << -1 << 2 << true << QList<QByteArray>{"22", "26", "3"} << QByteArray();
        // Index 2 is picked while 2 is already current, so the dialog ends on the mode the server
        // reported and no 27 may follow.
        QTest::newRow("set back to what the server has: not sent")
            << always << 2 << 2 << true << QList<QByteArray>{"22", "26", "3"} << QByteArray();
        // The choice of 0 is never applied here, since the box is disabled; index 1 is what it
        // shows when no mode could be read.
        QTest::newRow("older scripts: disabled")
            << QByteArray("INVALID action") << 0 << 1 << false << QList<QByteArray>{"22", "26", "3"} << QByteArray();
    }

    void modeInTheEditor()
    {
        QFETCH(QByteArray, integrityReply);
        QFETCH(int, choose);
        QFETCH(int, shown);
        QFETCH(bool, enabled);
        QFETCH(QList<QByteArray>, actions);
        QFETCH(QByteArray, sent);

        EditorBackend backend;
        QVERIFY(backend.start());
        QStringList themeLines{themeLine(themeValues(u"7"_s, u"Sunset"_s))};
        QStringList themeIds;
        TfrmPoll editor(*backend.clients, themeLines, themeIds);
        TPollRecord record;
        record.poll_id = u"42"_s;
        record.poll_title = u"Lunch"_s;
        record.poll_width = 100;
        record.theme_id = u"7"_s;
        record.pollanswers = {u"Yes"_s};
        editor.loadPoll(record);
        backend.server.enqueue(200, "\"42\",\"\",\"\",\"after\",\"UTC\",\"2026-12-14 19:00:00\"^OK");
        backend.server.enqueue(200, integrityReply);

        // Starting at -1 makes the comparison fail if the dialog never opens, because the rows
        // expect 1 or 2.
        int shownIndex = -1;
        bool shownEnabled = false;
        QString tip;
        // Registered before the click because the modal dialog runs inside it. Values are copied
        // out to be checked afterwards: a failed QCOMPARE in here would leave only the lambda, not
        // the test.
        onNextModal<TfrmSchedule>([&](TfrmSchedule* dialog) {
            auto* box = dialog->findChild<QComboBox*>(u"cbxIntegrity"_s);
            shownIndex = box->currentIndex();
            shownEnabled = box->isEnabled();
            tip = box->toolTip();
            if (choose >= 0 && box->isEnabled())
                box->setCurrentIndex(choose);
            dialog->findChild<QPushButton*>(u"btnOk"_s)->click();
        });
        editor.findChild<QPushButton*>(u"btnSchedule"_s)->click();
        QCOMPARE(shownIndex, shown);
        QCOMPARE(shownEnabled, enabled);
        QCOMPARE(tip.isEmpty(), enabled);
        if (!enabled)
            QVERIFY2(tip.startsWith(u"Newer poll scripts add vote integrity"_s), qPrintable(tip));

        // Messages from opening the dialog are dropped so that the check below covers the save
        // alone.
        MsgMain::clearShown();
        editor.findChild<QPushButton*>(u"btnOk"_s)->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QVERIFY(MsgMain::shown().isEmpty());
        QList<QByteArray> got;
        for (const auto& fields : backend.posts())
            got.append(fieldValue(fields, "action"));
        QCOMPARE(got, actions);
        // With no value expected, the list of actions has already shown that no 27 went out;
        // otherwise the 27 is the last post.
        if (!sent.isEmpty()) {
            const auto last = backend.posts().last();
            QCOMPARE(fieldValue(last, "poll_id"), QByteArray("42"));
            QCOMPARE(fieldValue(last, "poll_integrity"), sent);
        }
    }
};

QTEST_MAIN(TestScheduleIntegrity)
#include "TestScheduleIntegrity.moc"
