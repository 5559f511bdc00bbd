// The translation files themselves: every translated text keeps the source's placeholders, line
// breaks and edge blanks, and keeps a keyboard shortcut where the English has one, without adding
// clashes of shortcut letters inside a window that the English does not have.
#include "TestConfig.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a translation file. The list of forms is empty when there is no finished
// translation, holds one text for an ordinary message and several for one with a count.
struct Message
{
    QString context;
    QString source;
    QStringList forms;
};

// The text of the element the reader is on, up to its end; lupdate writes characters that XML
// cannot carry (a carriage return) as <byte value="xd"/>. Numerus forms go to forms, if given.
QString readText(QXmlStreamReader& xml, QStringList* forms)
{
    // Copied, because the reader's own name changes with every step and the end of this element
    // must still be recognised later.
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            // The value is a hexadecimal number after an x: "xd" becomes "d", which is 13, the
            // carriage return. A value that does not parse adds nothing.
            bool ok = false;
            const uint code = xml.attributes().value(QLatin1String("value")).toString().remove(u'x').toUInt(&ok, 16);
            if (ok)
                text += QChar(code);
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            // Drops the line breaks and indentation between the form elements, which would
            // otherwise end up in front of the next form.
            text.clear();
        } else if (xml.isEndElement() && xml.name() == u"numerusform" && forms) {
            forms->append(text);
            text.clear();
        } else if (xml.isEndElement() && xml.name() == element) {
            break;
        }
    }
    // For a message with plural forms this is only the blank space after the last one, so the
    // caller uses the list instead. On broken XML the loop ends early and the reader keeps the
    // error for readTs to report.
    return text;
}

// Reads the file in one pass and files each message under the last context name seen. The error is
// written only on failure, so callers pass an empty string and test whether it still is. Messages
// read before an XML error are returned as well.
QList<Message> readTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                messages.append(current);
            continue;
        }
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            current = Message{context, {}, {}};
        else if (xml.name() == u"source")
            current.source = readText(xml, {});
        else if (xml.name() == u"translation" &&
                 !QStringList{QStringLiteral("unfinished"), QStringLiteral("vanished"), QStringLiteral("obsolete")}
                      .contains(xml.attributes().value(QLatin1String("type")).toString())) {
            // Reached only for finished translations. The three types ruled out above leave the
            // forms empty, so those messages count as untranslated.
            QStringList forms;
            const QString text = readText(xml, &forms);
            current.forms = forms.isEmpty() ? QStringList{text} : forms;
        }
    }
    if (xml.hasError())
        *error = xml.errorString() + QStringLiteral(" (line %1)").arg(xml.lineNumber());
    return messages;
}

// Sorted, because a translation may change the order: "%1 of %2" and "%2: %1" both give %1 and %2.
// Repeats are kept, so using one twice where the source has it once is a difference, and so is %L1
// in place of %1.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%L?\\d|%n"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// The shortcut letter of a caption, lower case; empty without one ("&&" is a plain ampersand).
QString shortcut(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            // Steps over the second ampersand too. Otherwise "R&&D" would yield the shortcut "d"
            // from a text that has none.
            ++i;
            continue;
        }
        // An ampersand before a blank, as in "Save & close", marks no letter, so the search goes
        // on.
        if (!text.at(i + 1).isSpace())
            return text.at(i + 1).toLower();
    }
    return {};
}

// Counts each use of a letter after its first: f, f, f and s give 2. Captions without a shortcut
// are empty and do not count.
int clashes(const QStringList& letters)
{
    QHash<QString, int> seen;
    int count = 0;
    for (const QString& l : letters) {
        if (!l.isEmpty() && seen[l]++ > 0)
            ++count;
    }
    return count;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wellFormed_data();
    void wellFormed();
    void englishHasEveryPluralForm();
};

void TestTranslationFiles::wellFormed_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(QUORVEX_SOURCE_DIR "/translations"));
    const QStringList files = dir.entryList({QStringLiteral("quorvex_*.ts")}, QDir::Files, QDir::Name);
    // Without this floor, a wrong folder would give no rows and so nothing to check.
    QVERIFY(files.size() >= 3);
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

void TestTranslationFiles::wellFormed()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With no messages, every check below would pass without having looked at anything.
    QVERIFY(!messages.isEmpty());

    // Problems are collected rather than failing at the first, so one run lists all that is wrong
    // in the file.
    QStringList problems;
    QHash<QString, QStringList> sourceLetters;
    QHash<QString, QStringList> translatedLetters;
    for (const Message& m : messages) {
        for (const QString& form : m.forms) {
            const auto show = [&](const char* what) {
                problems.append(
                    QStringLiteral("%1 \"%2\" -> \"%3\": %4").arg(m.context, m.source, form, QLatin1String(what)));
            };
            // Every plural form is held to the source, the singular included: a form that writes
            // "1" instead of %n is reported.
            if (placeholders(form) != placeholders(m.source))
                show("placeholders differ");
            if (form.count(u'\n') != m.source.count(u'\n'))
                show("line breaks differ");
            if (form.startsWith(u' ') != m.source.startsWith(u' ') || form.endsWith(u' ') != m.source.endsWith(u' '))
                show("edge blanks differ");
            // Only the presence of a shortcut is compared. The letter itself may differ, as the
            // translated word often lacks the English one.
            if (shortcut(form).isEmpty() != shortcut(m.source).isEmpty())
                show("shortcut lost or added");
        }
        sourceLetters[m.context].append(shortcut(m.source));
        // An untranslated message is shown in English, so its English letter competes with the
        // translated ones. Of several plural forms only the first counts, as they never appear
        // together.
        translatedLetters[m.context].append(m.forms.isEmpty() ? shortcut(m.source) : shortcut(m.forms.first()));
    }
    // The limit is the English count and not zero: where the English of a context has two clashes,
    // a translation may have two but not three.
    for (auto it = translatedLetters.cbegin(); it != translatedLetters.cend(); ++it) {
        if (clashes(it.value()) > clashes(sourceLetters.value(it.key())))
            problems.append(QStringLiteral("%1: shortcut letters clash: %2").arg(it.key(), it.value().join(u' ')));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// English is the source; "%n poll(s)" reads "1 poll" and "2 polls" only through plurals_en.ts, which
// must hold every text with a count that the translations hold.
void TestTranslationFiles::englishHasEveryPluralForm()
{
    QString error;
    const QList<Message> english = readTs(QStringLiteral(QUORVEX_SOURCE_DIR "/translations/plurals_en.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QString, QStringList> forms;
    // The context is part of the key because the same text can occur in several contexts, each
    // with its own forms.
    for (const Message& m : english)
        forms.insert(m.context + u'|' + m.source, m.forms);
    const QList<Message> german = readTs(QStringLiteral(QUORVEX_SOURCE_DIR "/translations/quorvex_de.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const Message& m : german) {
        if (!m.source.contains(u"%n") && !m.source.contains(u"%Ln"))
            continue;
        const QStringList f = forms.value(m.context + u'|' + m.source);
        // English needs exactly two forms, singular and plural. A text that is absent or
        // unfinished gives an empty list and is reported too, as is a form that still contains
        // "(s)".
        if (f.size() != 2 || f.join(u' ').contains(u"(s)"))
            missing.append(m.context + u": " + m.source);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "TestTranslationFiles.moc"
