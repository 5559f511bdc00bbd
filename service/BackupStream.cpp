/*
 * Drives a byte-by-byte state machine over a backup document: feed() hands each byte to step(),
 * which moves m_phase through the root object and its two lists while m_raw gathers one value at a
 * time. begin() opens a value, take() finds where it ends, and valueDone() or itemDone() then
 * parses and judges it. The root's own values stay in m_head, while polls and themes are checked,
 * tallied in m_summary and dropped. Some rules can be judged only on the whole document, so
 * finish() has to follow the last feed() before the summary is used.
 */
#include "service/BackupStream.h"

#include "service/BackupChecks.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(BackupDocument)
};

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// One value of JSON as the document holds it, or nothing when it is no JSON.
std::optional<QJsonValue> valueOf(const QByteArray& raw, QJsonParseError& error)
{
    // The brackets let a bare value such as 12 or "abc" be parsed as a document; it is then the
    // array's one element. Empty input parses as an empty array, which the size test turns into
    // nothing.
    const QJsonDocument doc = QJsonDocument::fromJson('[' + raw + ']', &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().first();
}

} // namespace

bool BackupStreamCheck::fail(const QString& text)
{
    // Failed is final: feed() and step() take no byte after it and finish() returns false, so the
    // first error text stands. The fixed false result lets callers return this call directly.
    m_error = text;
    m_phase = Phase::Failed;
    m_raw = QByteArray();
    return false;
}

bool BackupStreamCheck::damaged(const QString& what)
{
    // feed() advances m_offset after step(), so this is the zero-based position of the byte being
    // judged. From finish() it is the number of bytes read.
    return fail(Text::tr("The backup is damaged or incomplete (%1 at byte %2).").arg(what).arg(m_offset));
}

bool BackupStreamCheck::feed(QByteArrayView bytes)
{
    for (const char c : bytes) {
        // The phase is tested again after step() because blank() answers true even for the blank
        // that breaks the limit.
        if (m_phase == Phase::Failed || !step(c) || m_phase == Phase::Failed)
            return false;
        ++m_offset;
    }
    return m_phase != Phase::Failed;
}

bool BackupStreamCheck::blank(char c)
{
    if (!isBlank(c)) {
        m_blanks = 0;
        return false;
    }
    // A run of 1048576 blanks passes and the next one fails the document; a byte that is not blank
    // starts the count anew.
    if (++m_blanks > kMaxValueBytes)
        (void)damaged(Text::tr("blanks without end")); // taken, and the document given up
    return true;
}

bool BackupStreamCheck::begin(char c, qsizetype cap)
{
    m_raw = QByteArray(1, c);
    m_cap = cap;
    m_depth = c == '{' || c == '[' ? 1 : 0;
    // Noting the opening quote here lets take() treat the next unescaped quote as the closing one.
    m_inString = c == '"';
    m_escape = false;
    // The words true, false and null are read the way numbers are: they have no closing byte, so
    // their end shows only at the byte after them.
    m_number = c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
    if (m_depth == 0 && !m_inString && !m_number)
        return damaged(Text::tr("a value that is no JSON"));
    return true;
}

// Nesting is counted without telling braces from brackets, so [} is taken as whole and then
// refused by the parser in valueOf(). Those inside strings are not counted: {"a":"}"} ends at its
// last byte, not at the quoted brace.
BackupStreamCheck::Took BackupStreamCheck::take(char c)
{
    if (m_number) {
        if (isBlank(c) || c == ',' || c == '}' || c == ']')
            return Took::WholeBefore;
        m_raw.append(c);
        return Took::More;
    }
    m_raw.append(c);
    if (m_inString) {
        if (m_escape)
            m_escape = false;
        else if (c == '\\')
            m_escape = true;
        else if (c == '"')
            m_inString = false;
        // A string inside an object or array closes with m_depth above 0, so reading goes on; a
        // bare string is whole at its closing quote.
        return !m_inString && m_depth == 0 ? Took::Whole : Took::More;
    }
    if (c == '"')
        m_inString = true;
    else if (c == '{' || c == '[')
        ++m_depth;
    else if (c == '}' || c == ']')
        --m_depth;
    return m_depth == 0 ? Took::Whole : Took::More;
}

bool BackupStreamCheck::step(char c)
{
    switch (m_phase) {
    case Phase::Start:
        if (blank(c))
            return true;
        if (c != '{')
            return fail(Text::tr("The file is not a backup of polls."));
        m_phase = Phase::KeyOrEnd;
        return true;
    // Two phases share this code so that {} is accepted while a closing brace after a comma, as in
    // {"a":1,}, is refused.
    case Phase::KeyOrEnd:
    case Phase::NextKey:
        if (blank(c))
            return true;
        if (c == '}' && m_phase == Phase::KeyOrEnd) {
            m_phase = Phase::Done;
            return true;
        }
        if (c != '"')
            return damaged(Text::tr("a name expected"));
        m_phase = Phase::Key;
        return begin(c, 1024);
    case Phase::Key: {
        if (m_raw.size() >= m_cap)
            return damaged(Text::tr("a name without end"));
        if (take(c) != Took::Whole)
            return true;
        QJsonParseError error{};
        // The parser undoes escapes in the name before it is compared with the list names.
        const std::optional<QJsonValue> key = valueOf(m_raw, error);
        if (!key)
            return damaged(error.errorString());
        m_key = key->toString();
        m_phase = Phase::Colon;
        return true;
    }
    case Phase::Colon:
        if (blank(c))
            return true;
        if (c != ':')
            return damaged(Text::tr("\":\" expected"));
        m_phase = Phase::Value;
        return true;
    case Phase::Value:
        if (blank(c))
            return true;
        // An array under these names is read item by item. A value of another type goes to m_head
        // instead and leaves the list unseen, which finish() refuses.
        if (c == '[' && (m_key == u"themes" || m_key == u"polls")) {
            bool& saw = m_key == u"themes" ? m_sawThemes : m_sawPolls;
            if (saw)
                return fail(BackupChecks::noListsText());
            saw = true;
            m_list = m_key;
            m_lastId = -1;
            m_items = 0;
            m_phase = Phase::ItemOrEnd;
            return true;
        }
        m_phase = Phase::ValueBody;
        return begin(c, kMaxValueBytes) && (m_depth > 0 || m_inString || m_number || valueDone());
    case Phase::ValueBody:
    case Phase::Item: {
        const bool item = m_phase == Phase::Item;
        // The size is tested before the byte is kept, so m_raw cannot outgrow m_cap. The shift
        // turns the cap of 4194304 bytes into the 4 of the message.
        if (m_raw.size() >= m_cap)
            return item ? fail(Text::tr("A poll or theme of the backup is larger than %1 MB.").arg(m_cap >> 20))
                        : damaged(Text::tr("a value without end"));
        const Took took = take(c);
        if (took == Took::More)
            return true;
        if (!(item ? itemDone() : valueDone()))
            return false;
        // A number ends at a byte that is not part of it and still has to be handled. In
        // "version":3} the brace completes the 3, valueDone() moves to AfterValue, and step() then
        // takes the same brace as the end of the root.
        return took == Took::Whole || step(c);
    }
    case Phase::AfterValue:
        if (blank(c))
            return true;
        if (c == ',')
            m_phase = Phase::NextKey;
        else if (c == '}')
            m_phase = Phase::Done;
        else
            return damaged(Text::tr("\",\" or \"}\" expected"));
        return true;
    case Phase::ItemOrEnd:
    case Phase::NextItem:
        if (blank(c))
            return true;
        // An empty list may close at once. After a comma the bracket goes on to begin(), which
        // refuses it as no value.
        if (c == ']' && m_phase == Phase::ItemOrEnd) {
            m_list.clear();
            m_phase = Phase::AfterValue;
            return true;
        }
        m_phase = Phase::Item;
        return begin(c, kMaxItemBytes) && (m_depth > 0 || m_inString || m_number || itemDone());
    case Phase::AfterItem:
        if (blank(c))
            return true;
        if (c == ',') {
            m_phase = Phase::NextItem;
        } else if (c == ']') {
            m_list.clear();
            m_phase = Phase::AfterValue;
        } else {
            return damaged(Text::tr("\",\" or \"]\" expected"));
        }
        return true;
    case Phase::Done:
        return blank(c) || damaged(Text::tr("more after the end of the backup"));
    case Phase::Failed:
        return false;
    }
    return false;
}

bool BackupStreamCheck::valueDone()
{
    QJsonParseError error{};
    const std::optional<QJsonValue> value = valueOf(m_raw, error);
    m_raw = QByteArray();
    if (!value)
        return damaged(error.errorString());
    // The phase is set before headValue() runs, because setting it afterwards would overwrite the
    // Failed that a refused value leaves.
    m_phase = Phase::AfterValue;
    return headValue(m_key, *value);
}

// The values that tell whether this is a backup at all are judged as they come.
bool BackupStreamCheck::headValue(const QString& key, const QJsonValue& value)
{
    m_head.insert(key, value);
    if (key == u"format" && value.toString() != u"quorvex-backup")
        return fail(BackupChecks::headProblem(m_head));
    if (key == u"version" && (!BackupChecks::isWhole(value, 1) || value.toInteger() > BackupChecks::kVersion)) {
        // "version" may come before "format", so the expected format is filled in to have
        // headProblem() judge the version.
        QJsonObject probe = m_head;
        probe.insert(QStringLiteral("format"), QStringLiteral("quorvex-backup"));
        return fail(BackupChecks::headProblem(probe));
    }
    if (key == u"counts" && value.isBool()) {
        m_countsKnown = true;
        m_counts = value.toBool();
    }
    return true;
}

bool BackupStreamCheck::itemDone()
{
    QJsonParseError error{};
    const std::optional<QJsonValue> item = valueOf(m_raw, error);
    m_raw = QByteArray();
    if (!item)
        return damaged(error.errorString());
    m_phase = Phase::AfterItem;
    ++m_items;
    const bool poll = m_list == u"polls";
    const QString problem = poll ? BackupChecks::pollProblem(*item, m_items, m_countsKnown && m_counts)
                                 : BackupChecks::themeProblem(*item, m_items);
    if (!problem.isEmpty())
        return fail(problem);
    const QString id = BackupChecks::idOf(item->toObject().value(u"id"));
    // m_lastId starts at -1 in each list, so a first id of 0 passes. After 3 and 7, another 7 is
    // refused as a repeat and a 5 as out of order.
    const qint64 number = id.toLongLong();
    if (number == m_lastId)
        return fail(BackupChecks::twiceText(poll, id));
    if (number < m_lastId)
        return fail(Text::tr("The backup lists %1 %2 after %3: not in the order the scripts write.")
                        .arg(poll ? QStringLiteral("poll") : QStringLiteral("theme"), id)
                        .arg(m_lastId));
    m_lastId = number;
    if (!poll) {
        ++m_summary.themes;
        return true;
    }
    ++m_summary.polls;
    for (const QJsonValue& a : item->toObject().value(u"answers").toArray()) {
        const QJsonObject answer = a.toObject();
        m_summary.votes += answer.value(u"votes").toInteger();
        // While "counts" is unread, nobody can tell whether votes are required, so the first poll
        // lacking them is remembered and finish() decides. Until then a missing number adds 0 to
        // the total.
        if (!m_countsKnown && !answer.contains(u"votes") && m_pollWithoutVotes.isEmpty())
            m_pollWithoutVotes = id;
    }
    return true;
}

bool BackupStreamCheck::finish()
{
    if (m_phase == Phase::Failed)
        return false;
    if (m_phase == Phase::Start)
        return fail(Text::tr("The file is not a backup of polls."));
    if (m_phase != Phase::Done)
        return damaged(Text::tr("it ends before the backup does"));
    // An absent value shows only once the root has closed, so the head is judged again as a whole.
    if (const QString problem = BackupChecks::headProblem(m_head); !problem.isEmpty())
        return fail(problem);
    if (!m_sawThemes || !m_sawPolls)
        return fail(BackupChecks::noListsText());
    if (m_head.value(u"counts").toBool() && !m_pollWithoutVotes.isEmpty())
        return fail(Text::tr("Poll %1 of the backup is malformed: %2.")
                        .arg(m_pollWithoutVotes, Text::tr("its \"%1\" is missing or of the wrong type")
                                                     .arg(QLatin1String("answers"))));
    m_summary.version = m_head.value(u"version").toInt();
    m_summary.createdAt = m_head.value(u"created").toString();
    m_summary.site = m_head.value(u"site").toString();
    m_summary.hasCounts = m_head.value(u"counts").toBool();
    return true;
}
