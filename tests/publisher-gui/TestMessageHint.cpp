// The balloon hint: where it points, one at a time, and how it goes away.
#include "ui/widgets/MessageHint.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Shows message hints on a button of a small test window and checks their place, their look and
// the ways they disappear. ShowMessageHint() makes a hint and TMessageHint::current() returns the
// one in force, or null, so the tests follow the hint through that shared pointer. Its removal may
// come only after the event that caused it, hence the waiting checks.
class TestMessageHint : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Owned by the window and gone with it; init() sets it anew for each test.
    QPushButton* m_news = nullptr;

    static int visibleHints()
    {
        int n = 0;
        // Counts widgets on the screen instead of asking current(), so a hint left over from
        // before would be noticed.
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TMessageHint*>(w) && w->isVisible() ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 400);
        m_window->move(200, 200);
        m_news = new QPushButton(u"News"_s, m_window.get());
        // The odd sizes make the rounding visible: 81 / 2 gives 40 and 25 / 2 gives 12, so the
        // centre lies at 341, 52 in the window.
        m_news->setGeometry(301, 40, 81, 25);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        if (TMessageHint* hint = TMessageHint::current())
            hint->close();
        m_window.reset();
        // Waits until the hint is really gone, so the next test starts without one.
        QTRY_VERIFY(!TMessageHint::current());
    }

    void hangsBelowLeftOfTheButtonCentre()
    {
        const QString text = u"You've Got A Message!\r\nSpring sale"_s;
        ShowMessageHint(m_news, text);
        TMessageHint* hint = TMessageHint::current();
        QVERIFY(hint);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), text);
        // Truncating halves of the button's size, from its left and top edges.
        const QPoint centre = m_window->mapToGlobal(QPoint(301 + 81 / 2, 40 + 25 / 2));
        QCOMPARE(hint->tipPosition(), centre);
        const QRect box = hint->frameGeometry();
        QCOMPARE(box.top(), centre.y());
        // The tip lies right of the box's middle but still within its width, so most of the
        // balloon hangs to the left.
        QVERIFY(box.left() < centre.x() - box.width() / 2);
        QVERIFY(box.right() > centre.x());
        QVERIFY(hint->font().pointSize() == 8);
    }

    void castsAShadow()
    {
        ShowMessageHint(m_news, u"x"_s);
        const QImage image = TMessageHint::current()->grab().toImage();
        // Below the body's bottom edge lies only the 4-pixel shadow: partly transparent dark.
        const QColor shadow = image.pixelColor(image.width() / 2, image.height() - 2);
        // Neither fully clear nor solid: an alpha of 0 would mean no shadow, 255 an opaque edge.
        QVERIFY2(shadow.alpha() > 0 && shadow.alpha() < 255, qPrintable(shadow.name(QColor::HexArgb)));
        QVERIFY(shadow.lightness() < 100);
    }

    void oneAtATime()
    {
        ShowMessageHint(m_news, u"first"_s);
        // The guarded pointer turns null when the hint is deleted, so the old one can be watched
        // without touching freed memory.
        QPointer<TMessageHint> first = TMessageHint::current();
        ShowMessageHint(m_news, u"second"_s);
        QCOMPARE(TMessageHint::current()->text(), u"second"_s);
        QTRY_VERIFY(!first);
        QCOMPARE(visibleHints(), 1);
    }

    void clickDismisses()
    {
        ShowMessageHint(m_news, u"click me"_s);
        QTest::mouseClick(TMessageHint::current(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(!TMessageHint::current());
        QCOMPARE(visibleHints(), 0);
    }

    void goesAwayAfterAWhile()
    {
        // The last argument is the life of the hint in milliseconds; the limit of 3000 below
        // leaves room for a slow machine.
        ShowMessageHint(m_news, u"brief"_s, 150);
        QVERIFY(TMessageHint::current());
        QTRY_VERIFY_WITH_TIMEOUT(!TMessageHint::current(), 3000);
    }

    void goesWithItsWindow()
    {
        ShowMessageHint(m_news, u"owned"_s);
        QPointer<TMessageHint> hint = TMessageHint::current();
        m_window.reset();
        // Checked without waiting: the hint must be destroyed together with the window, not by a
        // later event.
        QVERIFY(!hint);
    }
};

QTEST_MAIN(TestMessageHint)
#include "TestMessageHint.moc"
