// While a request waits the windows take no input, so the user must have a way out: Escape, and
// a "Cancel" that shows when the wait lasts. Either ends the request as cancelled.
#include "FakeHttpServer.h"
#include "service/HttpClient.h"
#include "ui/widgets/BusyGuard.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Checks BusyGuard around a blocking HttpClient request, with the reply's speed deciding the case.
// http.get() does not return until the request ends, so a timer started beforehand plays the user
// during the wait. Clicks on the window must be dropped meanwhile, while Escape or the panel's
// button cuts the request short.
class TestBusyGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userGivesUp_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel on the panel") << false;
        QTest::newRow("Escape") << true;
    }
    void userGivesUp()
    {
        QFETCH(bool, escape);
        FakeHttpServer server;
        QVERIFY(server.start());
        FakeHttpServer::Reply reply{200, QByteArray(40, 'd'), {}, 0, false};
        reply.dripMs = 200; // 8 s in all
        server.setDefaultReply(reply);
        HttpClient http;
        BusyGuard guard(http);
        // The panel is due after 200 ms and the timer below acts at 700 ms, which leaves it half a
        // second to appear.
        guard.setCancelPanelDelayMs(200);
        QWidget window;
        auto* other = new QPushButton(u"Other"_s, &window);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int otherClicks = 0;
        connect(other, &QPushButton::clicked, this, [&] { ++otherClicks; });

        bool panelShown = false;
        QTimer::singleShot(700, this, [&] {
            // The result is kept in a flag, as a failing QVERIFY in here would leave only the
            // lambda.
            QWidget* panel = guard.cancelPanel();
            panelShown = panel && panel->isVisible();
            QTest::mouseClick(other, Qt::LeftButton); // still dropped: only the way out gets through
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else if (panel)
                QTest::mouseClick(panel->findChild<QPushButton*>(u"btnCancelRequest"_s), Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        const HttpResult result = http.get(server.url());
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, HttpFailure::Cancelled);
        QVERIFY2(result.error.contains(u"cancelled"_s), qPrintable(result.error));
        // Far below the 8 s of the full reply, so the request was really cut short.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(panelShown);
        QCOMPARE(otherClicks, 0);
        QVERIFY(!guard.cancelPanel());
        QVERIFY(!guard.isActive());
        QTest::mouseClick(other, Qt::LeftButton);
        // Exactly one: input works again, and the click dropped during the wait was not kept and
        // delivered later.
        QCOMPARE(otherClicks, 1);
    }

    // A prompt reply never shows the panel.
    void quickReplyShowsNoPanel()
    {
        FakeHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply({200, "OK", {}, 0, false});
        HttpClient http;
        BusyGuard guard(http);
        guard.setCancelPanelDelayMs(100);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(http.get(server.url()).ok);
        // Waits past the 100 ms delay, so a panel timer still running after the reply would have
        // shown itself.
        QTest::qWait(300);
        QVERIFY(!guard.cancelPanel());
        QVERIFY(!window.findChild<QWidget*>(u"panCancelRequest"_s));
    }
};

QTEST_MAIN(TestBusyGuard)
#include "TestBusyGuard.moc"
