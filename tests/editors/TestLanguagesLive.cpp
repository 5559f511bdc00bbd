// Visitor languages on the real scripts and MariaDB: the client of actions 36 to 39, the Visitor Languages
// dialog and the poll editor's language box. Texts go both ways in UTF-8, scripts of every kind included.
// Scripts without these actions answer "INVALID action" to 36: then each case skips, saying so.
#include "EditorFixture.h"
#include "LiveSite.h"
#include "ui/dialogs/FLanguages.h"
#include "ui/dialogs/FPoll.h"
#include "ui/widgets/MsgMain.h"

#include <QComboBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// QSKIP returns from the function it stands in, so the macro belongs directly in a test slot,
// before its first request; in a helper it would leave just the helper. It expands to a bare if,
// so it has to be a statement of its own.
#define SKIP_WITHOUT_LANGUAGES()                                                                                       \
    if (!m_supported)                                                                                                  \
    QSKIP("The scripts answer \"INVALID action\" to action 36: their visitor languages are not here yet.")

// The slots run in the order declared and work on one real site, so their order matters:
// pollLanguageRoundTrip expects a poll without a language, and pollEditorSavesTheLanguage, which
// leaves that poll at ja, has to come later. QObject must stay the first base, as moc demands.
class TestLanguagesLive : public QObject, private TLiveSite
{
    Q_OBJECT

    TSiteLanguages m_before; // the site's settings as the suite found them, put back at the end
    QString m_pollId;
    bool m_supported = false;

    // AddPoll reports a status and not the id, so the id is looked up in the list by title. The
    // random number in the title keeps it apart from polls of earlier runs. The result is empty
    // when the create or the list fails, or when the title is not found.
    QString addPoll()
    {
        TPollRecord r;
        r.poll_title = u"Languages, live #%1"_s.arg(QRandomGenerator::global()->generate());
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

    QString pollLanguageOnServer(const QString& pollId)
    {
        TSiteLanguages site;
        // A failed read must not pass for the empty tag, which stands for the site's language,
        // hence a value that is no tag.
        if (m_clients->languages.get(QString(), pollId, site) != TFeatureStatus::Ok)
            return u"<unread>"_s;
        return site.pollLanguage;
    }

    // The text with this key as the server lists it in a language; key empty when it is not listed.
    TVisitorText textOnServer(const QString& language, const QString& key)
    {
        TSiteLanguages site;
        // A failed read and an unlisted key both give an empty record, so ownTextsInUtf8 compares
        // the key before it relies on the translation.
        if (m_clients->languages.get(language, QString(), site) != TFeatureStatus::Ok)
            return {};
        for (const TVisitorText& text : std::as_const(site.texts)) {
            if (text.key == key)
                return text;
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        MsgMain::setAutoAnswer(true);
        QVERIFY2(openLiveSite(), qPrintable(m_env.error));
        m_pollId = addPoll();
        QVERIFY(!m_pollId.isEmpty());
        // Fills m_before, which cleanupTestCase puts back and which shippedLanguages checks
        // without a read of its own.
        const TFeatureStatus status = m_clients->languages.get(QString(), QString(), m_before);
        // Just NotSupported turns the cases into skips. Another failure leaves m_supported true
        // and then fails the comparison with Ok below, so a site that cannot be read is not taken
        // for an older one.
        m_supported = status != TFeatureStatus::NotSupported;
        if (!m_supported)
            QVERIFY(m_clients->polls.lastError().startsWith(u"Newer poll scripts add visitor languages"_s));
        else
            QCOMPARE(status, TFeatureStatus::Ok);
    }

    void cleanupTestCase()
    {
        // dialogSavesToTheSite leaves the site at fr, and siteLanguageRoundTrip would leave it at
        // pl if it failed midway, so the settings found at the start go back here.
        if (m_supported)
            (void)m_clients->languages.setSiteLanguage(m_before.siteLanguage, m_before.negotiate);
    }

    void init() { MsgMain::clearShown(); }

    void shippedLanguages()
    {
        SKIP_WITHOUT_LANGUAGES();
        const TSiteLanguages& site = m_before;
        QVERIFY2(site.languages.size() >= 12, qPrintable(QString::number(site.languages.size())));
        for (const char* tag : {"en", "de", "pl", "ar", "ja"})
            QVERIFY2(site.language(QLatin1String(tag)), tag);
        QVERIFY(site.language(u"ar"_s)->rightToLeft);
        QVERIFY(!site.language(u"ja"_s)->rightToLeft);
        QCOMPARE(site.language(u"de"_s)->nativeName, u"Deutsch"_s);
        QCOMPARE(site.language(u"ja"_s)->nativeName, u"日本語"_s);
        QVERIFY(site.language(site.siteLanguage));
        QVERIFY(!site.texts.isEmpty());
        QCOMPARE(site.textsLanguage, site.siteLanguage);
    }

    void siteLanguageRoundTrip()
    {
        SKIP_WITHOUT_LANGUAGES();
        QCOMPARE(m_clients->languages.setSiteLanguage(u"pl"_s, false), TFeatureStatus::Ok);
        TSiteLanguages site;
        QCOMPARE(m_clients->languages.get(QString(), QString(), site), TFeatureStatus::Ok);
        QCOMPARE(site.siteLanguage, u"pl"_s);
        QVERIFY(!site.negotiate);
        QCOMPARE(site.textsLanguage, u"pl"_s);
        // A tag the scripts do not know is refused, and the message names it. The error text of a
        // languages call is read from polls.lastError().
        QCOMPARE(m_clients->languages.setSiteLanguage(u"xx"_s, true), TFeatureStatus::Failed);
        QVERIFY2(m_clients->polls.lastError().contains(u"\"xx\""_s), qPrintable(m_clients->polls.lastError()));
        QCOMPARE(m_clients->languages.setSiteLanguage(m_before.siteLanguage, m_before.negotiate), TFeatureStatus::Ok);
    }

    // An own text in one language leaves the others alone; clearing it brings the catalogue's text back.
    void ownTextsInUtf8()
    {
        SKIP_WITHOUT_LANGUAGES();
        const QString key = m_before.texts.first().key;
        // Read before the change, since its translation is what must show again once the own text
        // is cleared.
        const TVisitorText polish = textOnServer(u"pl"_s, key);
        QCOMPARE(polish.key, key);
        QVERIFY(!polish.translation.isEmpty());
        // The quote and the caret also delimit fields and records in a reply, and the last
        // character lies outside the BMP, so this text shows whether escaping and encoding hold in
        // both directions.
        const QString own = u"Zażółć, \"gęślą\" & jaźń ^ 投票 😀"_s;
        QCOMPARE(m_clients->languages.setVisitorText(u"pl"_s, key, own), TFeatureStatus::Ok);
        QCOMPARE(textOnServer(u"pl"_s, key).override, own);
        QCOMPARE(textOnServer(u"pl"_s, key).shown(), own);
        QCOMPARE(textOnServer(u"de"_s, key).override, QString());

        QCOMPARE(m_clients->languages.setVisitorText(u"pl"_s, key, QString()), TFeatureStatus::Ok);
        QCOMPARE(textOnServer(u"pl"_s, key).override, QString());
        QCOMPARE(textOnServer(u"pl"_s, key).shown(), polish.translation);

        QCOMPARE(m_clients->languages.setVisitorText(u"pl"_s, u"no_such_text_here"_s, u"x"_s), TFeatureStatus::Failed);
        QVERIFY2(m_clients->polls.lastError().contains(u"no_such_text_here"_s),
                 qPrintable(m_clients->polls.lastError()));
        QCOMPARE(m_clients->languages.setVisitorText(u"xx"_s, key, u"x"_s), TFeatureStatus::Failed);
        // 500 characters outside the BMP are 500 to the scripts too.
        QCOMPARE(m_clients->languages.setVisitorText(u"ja"_s, key, u"😀"_s.repeated(500)), TFeatureStatus::Ok);
        // In a QString this text is 1000 UTF-16 units and in UTF-8 it is 2000 bytes, so a limit of
        // 500 counted in either would have refused or cut it.
        QCOMPARE(textOnServer(u"ja"_s, key).override, u"😀"_s.repeated(500));
        QCOMPARE(m_clients->languages.setVisitorText(u"ja"_s, key, QString()), TFeatureStatus::Ok);
    }

    void pollLanguageRoundTrip()
    {
        SKIP_WITHOUT_LANGUAGES();
        QCOMPARE(pollLanguageOnServer(m_pollId), QString());
        QCOMPARE(m_clients->languages.setPollLanguage(m_pollId, u"ar"_s), TFeatureStatus::Ok);
        QCOMPARE(pollLanguageOnServer(m_pollId), u"ar"_s);
        QCOMPARE(m_clients->languages.setPollLanguage(m_pollId, u"xx"_s), TFeatureStatus::Failed);
        // A refused tag must leave the stored one alone.
        QCOMPARE(pollLanguageOnServer(m_pollId), u"ar"_s);
        QCOMPARE(m_clients->languages.setPollLanguage(m_pollId, QString()), TFeatureStatus::Ok);
        QCOMPARE(pollLanguageOnServer(m_pollId), QString());
        // An id without a poll comes back as NotFound, unlike an unknown tag, which is Failed.
        QCOMPARE(m_clients->languages.setPollLanguage(u"4000000000"_s, u"de"_s), TFeatureStatus::NotFound);
        TSiteLanguages site;
        QCOMPARE(m_clients->languages.get(QString(), u"4000000000"_s, site), TFeatureStatus::NotFound);
    }

    // The poll editor shows the poll's language and saves a new choice after the poll.
    void pollEditorSavesTheLanguage()
    {
        SKIP_WITHOUT_LANGUAGES();
        QCOMPARE(m_clients->languages.setPollLanguage(m_pollId, u"de"_s), TFeatureStatus::Ok);
        TPollRecord record;
        QVERIFY(m_clients->polls.GetPoll(m_pollId, record));
        QStringList themeLines;
        QStringList themeIds;
        m_clients->polls.ListThemes(themeLines);
        TfrmPoll editor(*m_clients, themeLines, themeIds);
        editor.loadPoll(record);
        editor.loadLanguages();
        auto* box = child<QComboBox>(&editor, "cbxLanguage");
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentText(), u"Deutsch"_s);
        box->setCurrentIndex(box->findData(u"ja"_s));
        editor.show();
        child<QPushButton>(&editor, "btnOk")->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The editor can close as Accepted although the language was not saved, and then tells it
        // in a message, so the result alone would not be enough here.
        QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));
        QCOMPARE(pollLanguageOnServer(m_pollId), u"ja"_s);
    }

    // The dialog's own text reaches the server for the language chosen in it, and its settings too.
    void dialogSavesToTheSite()
    {
        SKIP_WITHOUT_LANGUAGES();
        TfrmLanguages dialog(m_clients->languages);
        QCOMPARE(dialog.load(), TFeatureStatus::Ok);
        auto* texts = child<QComboBox>(&dialog, "cbxTextLanguage");
        texts->setCurrentIndex(texts->findData(u"ar"_s));
        auto* table = child<QTableWidget>(&dialog, "tblTexts");
        QVERIFY(table->rowCount() > 0);
        // The tool tip of the first column holds the text's key, which is needed to find the same
        // text on the server.
        const QString key = table->item(0, 0)->toolTip();
        table->item(0, 2)->setText(u"صوّت الآن"_s);
        auto* site = child<QComboBox>(&dialog, "cbxSiteLanguage");
        site->setCurrentIndex(site->findData(u"fr"_s));
        dialog.show();
        child<QPushButton>(&dialog, "btnOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(MsgMain::shown().isEmpty(), qPrintable(MsgMain::lastText()));

        QCOMPARE(textOnServer(u"ar"_s, key).override, u"صوّت الآن"_s);
        TSiteLanguages now;
        QCOMPARE(m_clients->languages.get(QString(), QString(), now), TFeatureStatus::Ok);
        QCOMPARE(now.siteLanguage, u"fr"_s);
        // Takes the own text off the site again; the site language goes back in cleanupTestCase.
        QCOMPARE(m_clients->languages.setVisitorText(u"ar"_s, key, QString()), TFeatureStatus::Ok);
    }
};

QTEST_MAIN(TestLanguagesLive)
#include "TestLanguagesLive.moc"
