// "Voting Codes..." offscreen against the real scripts: codes made, exported as CSV with their personal links,
// and printed as a PDF sheet whose pages are rendered (pdftoppm) and whose QR codes are read back (zbarimg);
// a revoke, the guard against closing with codes nobody saved, and older scripts, which get a sentence.
#include "FakeSite.h"
#include "LiveSite.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/CodeSheet.h"
#include "ui/dialogs/FVotingCodes.h"
#include "ui/widgets/MsgMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// What zbarimg reads in one page image, one symbol's text per entry.
QStringList decodedQrCodes(const QString& image)
{
    // The two -S options work in order: the first switches every symbology off, the second
    // switches QR back on alone, so a chance barcode reading elsewhere in the picture is not
    // reported. With --raw, zbarimg prints the bare payload without its type in front.
    QProcess zbar;
    zbar.start(u"zbarimg"_s, {u"--quiet"_s, u"--raw"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s, image});
    // A tool that does not start or runs past 60 seconds gives an empty list, just as a picture
    // without a code does, so the caller sees a link missing rather than a hang.
    if (!zbar.waitForFinished(60000))
        return {};
    // The output ends in a newline; without SkipEmptyParts it would count as one more, empty
    // symbol.
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// The tests share one poll on the live site, made in initTestCase and removed in cleanupTestCase,
// and Qt runs them in the order they are declared. revokeAndCloseGuard counts on the codes that
// makeExportAndPrint leaves on that poll, so the two cannot change places; olderScripts talks to a
// fake server of its own and needs neither.
class TestVotingCodes : public QObject, private TLiveSite
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_title;
    QString m_pollId;

    // Widgets are reached by their object names, so renaming one in the dialog means changing it
    // here too. findChild gives null when either the name or the type does not match.
    template <typename T>
    static T* child(QWidget& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(!QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty(), "zbarimg (zbar-tools) is needed");
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty(), "pdftoppm (poppler-utils) is needed");
        QVERIFY2(openLiveSite(), qPrintable(m_env.error));
        // The random number makes the title unique among polls already on the site. AddPoll's
        // result is only checked as a status here, so the title is what finds the new poll's id in
        // the list.
        m_title = u"Board election #"_s + QString::number(QRandomGenerator::global()->generate());
        TPollRecord poll;
        poll.poll_title = m_title;
        poll.poll_width = 150;
        poll.poll_question = u"Who chairs the board?"_s;
        poll.poll_status = true;
        poll.theme_id = u"1"_s;
        poll.pollanswers = QStringList{u"Ada"_s, u"Grace"_s};
        QCOMPARE(m_clients->polls.AddPoll(poll), srOk);
        QList<TPollRow> rows;
        QVERIFY(m_clients->polls.ListPolls(rows));
        for (const TPollRow& row : rows) {
            if (row.title == m_title)
                m_pollId = row.pollId;
        }
        QVERIFY(!m_pollId.isEmpty());
    }

    void cleanupTestCase()
    {
        // Qt calls this even when initTestCase failed, hence the checks for clients and an id.
        // Deleting is followed by a purge from the trash, so that repeated runs do not pile up
        // polls there.
        if (m_clients && !m_pollId.isEmpty() && m_clients->polls.DeletePolls(m_pollId)) {
            qint64 purged = 0;
            (void)m_clients->trash.purge(m_pollId, purged);
        }
    }

    // 14 codes: a sheet of two pages (12 and 2), every QR code the personal link of a code made.
    void makeExportAndPrint()
    {
        TfrmVotingCodes dialog(m_clients->codes, m_env.url, m_pollId, m_title);
        QString chosen;
        // The chooser holds a reference to chosen, so the path assigned just before each click is
        // the one that the export or the print gets; no file dialog opens.
        dialog.setFileChooser([&chosen](QWidget*, const QString&, const QString&, const QString&) { return chosen; });
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        dialog.show();
        QVERIFY(child<QLabel>(dialog, "lblCounts")->text().contains(u"open"_s));
        QVERIFY(!child<QPushButton>(dialog, "btnPrint")->isEnabled());
        child<QSpinBox>(dialog, "spnCount")->setValue(14);
        // Closing the poll is asked first; no is no.
        MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
        // The question is put and answered inside the click, which is why the answer has to be set
        // before it.
        QTest::mouseClick(child<QPushButton>(dialog, "btnMake"), Qt::LeftButton);
        QVERIFY(MsgMain::lastText().contains(u"takes votes only with a code"_s));
        QVERIFY(dialog.madeCodes().isEmpty());
        MsgMain::setNextAnswer(MsgMain::Answer::Ok);
        QTest::mouseClick(child<QPushButton>(dialog, "btnMake"), Qt::LeftButton);
        const QStringList codes = dialog.madeCodes();
        QVERIFY2(codes.size() == 14, qPrintable(child<QLabel>(dialog, "lblNote")->text()));
        QCOMPARE(child<QListWidget>(dialog, "lstCodes")->count(), 14);
        // Comparing the three counts as lists checks them in one go; the outer parentheses keep
        // the commas within the braces from being taken for macro arguments.
        QCOMPARE((QList<qint64>{dialog.counts().made, dialog.counts().used, dialog.counts().revoked}),
                 (QList<qint64>{14, 0, 0}));
        const auto linkOf = [this](const QString& code) -> QString {
            return m_env.url + u"/pollshow.php?poll_id="_s + m_pollId + u"&code="_s + code;
        };

        chosen = m_dir.filePath(u"codes.csv"_s);
        QTest::mouseClick(child<QPushButton>(dialog, "btnExport"), Qt::LeftButton);
        QFile csv(chosen);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        // The literal is split after the byte order mark because the "c" of "code" is a hex digit:
        // written in one piece, it would be read as part of the \xBF escape.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "code,link\r\n"));
        const QStringList lines = QString::fromUtf8(bytes).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // One header line and 14 codes; the code at index i is therefore on line i + 1.
        QCOMPARE(lines.size(), 15);
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(lines.at(i + 1), codes.at(i) + u',' + linkOf(codes.at(i)));
        // Whoever has a code can vote with it, so the mask must come out empty: neither group nor
        // others may read the export.
        QCOMPARE(csv.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

        chosen = m_dir.filePath(u"sheet.pdf"_s);
        QTest::mouseClick(child<QPushButton>(dialog, "btnPrint"), Qt::LeftButton);
        QVERIFY2(QFile::exists(chosen), qPrintable(child<QLabel>(dialog, "lblNote")->text()));
        QCOMPARE(QFile(chosen).permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
        constexpr int kDpi = 150;
        QProcess render;
        render.start(u"pdftoppm"_s, {u"-r"_s, QString::number(kDpi), u"-png"_s, chosen, m_dir.filePath(u"page"_s)});
        QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
        // The page number is part of each file name, so sorting by name gives the pages in
        // printing order, which the comparison of links below depends on.
        const QStringList pages = QDir(m_dir.path()).entryList({u"page*.png"_s}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), 2);
        // Each slip of the grid (inside the page's 12 mm margins) read on its own: its one QR code is the
        // personal link of the code printed there, in the order the codes were made; the empty places are empty.
        const qreal margin = 12 / 25.4 * kDpi;
        QStringList read;
        for (const QString& page : pages) {
            const QImage image(m_dir.filePath(page));
            QVERIFY(!image.isNull());
            // At 150 dpi the margin is 12 / 25.4 * 150, about 70.9 pixels. It comes off both sides
            // before the rest is divided evenly among the columns; the height is treated likewise
            // with the rows.
            const qreal width = (image.width() - 2 * margin) / CodeSheet::kColumns;
            const qreal height = (image.height() - 2 * margin) / CodeSheet::kRows;
            for (int place = 0; place < CodeSheet::kPerPage; ++place) {
                // Places run row by row: the remainder gives the column and the quotient the row,
                // so place kColumns is the first slip of the second row.
                const QRect cell(qRound(margin + (place % CodeSheet::kColumns) * width),
                                 qRound(margin + (place / CodeSheet::kColumns) * height), qRound(width),
                                 qRound(height));
                const QString file = m_dir.filePath(u"slip.png"_s);
                QVERIFY(image.copy(cell).save(file));
                const QStringList symbols = decodedQrCodes(file);
                // Two symbols in one cell would mean that the slips overlap or that the grid is
                // not where CodeSheet's constants put it. None is allowed, since 14 codes leave
                // places empty on the second page.
                QVERIFY2(symbols.size() <= 1, qPrintable(symbols.join(u' ')));
                read += symbols;
            }
        }
        QStringList links;
        for (const QString& code : codes)
            links.append(linkOf(code));
        // Comparing whole lists catches a code missing, printed twice or out of order, as well as
        // a wrong link.
        QCOMPARE(read, links);
        // Saved: closing asks nothing.
        MsgMain::clearShown();
        dialog.reject();
        QVERIFY(!dialog.isVisible());
        QVERIFY(MsgMain::shown().isEmpty());
    }

    // Typed as people type it; and codes nobody saved keep the dialog open until the owner says so.
    void revokeAndCloseGuard()
    {
        TfrmVotingCodes dialog(m_clients->codes, m_env.url, m_pollId, m_title);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        dialog.show();
        // The starting count comes from the site, not from this dialog, which has made nothing
        // yet. It is above zero only because makeExportAndPrint ran before.
        const qint64 made = dialog.counts().made;
        QVERIFY(made > 0);
        child<QSpinBox>(dialog, "spnCount")->setValue(1);
        QTest::mouseClick(child<QPushButton>(dialog, "btnMake"), Qt::LeftButton);
        QCOMPARE(dialog.madeCodes().size(), 1);
        auto* revoke = child<QPushButton>(dialog, "btnRevoke");
        child<QLineEdit>(dialog, "edtRevoke")->setText(u"not a code"_s);
        QVERIFY(!revoke->isEnabled());
        // Lower case and without its dashes, the code must still be recognised, whereas the text
        // above, which is no code, leaves the button disabled.
        child<QLineEdit>(dialog, "edtRevoke")->setText(dialog.madeCodes().first().toLower().remove(u'-'));
        QVERIFY(revoke->isEnabled());
        MsgMain::setNextAnswer(MsgMain::Answer::Ok);
        QTest::mouseClick(revoke, Qt::LeftButton);
        // A revoked code still counts as made: after 14 codes from the earlier test, this reads 15
        // made and 1 revoked.
        QCOMPARE((QList<qint64>{dialog.counts().made, dialog.counts().revoked}), (QList<qint64>{made + 1, 1}));
        QVERIFY(child<QLabel>(dialog, "lblCounts")->text().contains(u"revoked: 1."_s));

        MsgMain::setNextAnswer(MsgMain::Answer::Cancel);
        // The only code made in this dialog has just been revoked, yet it still counts as not
        // saved and the question is asked. Cancel keeps the dialog open, Ok lets the second
        // reject() through.
        dialog.reject();
        QVERIFY(dialog.isVisible());
        QVERIFY(MsgMain::lastText().contains(u"not saved"_s));
        MsgMain::setNextAnswer(MsgMain::Answer::Ok);
        dialog.reject();
        QVERIFY(!dialog.isVisible());
    }

    void olderScripts()
    {
        FakeSite older;
        // "INVALID action" is the reply that load() turns into NotSupported. The server gives no
        // other, so the poll id and title passed below need not exist anywhere.
        QVERIFY(older.start("INVALID action"));
        TfrmVotingCodes dialog(older.clients->codes, older.settings.webserver, u"7"_s, u"Old"_s);
        QCOMPARE(dialog.load(), TFeatureStatus::NotSupported);
        QVERIFY2(child<QLabel>(dialog, "lblNote")->text().contains(u"Newer poll scripts add voting codes"_s),
                 qPrintable(child<QLabel>(dialog, "lblNote")->text()));
        QVERIFY(!child<QPushButton>(dialog, "btnMake")->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "btnRevoke")->isEnabled());
    }
};

// The macro makes a QApplication, which the dialogs need. The moc include has to follow because
// the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestVotingCodes)
#include "TestVotingCodes.moc"
