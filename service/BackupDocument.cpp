/*
 * Turns the bytes of a backup into a checked document and cuts that document into smaller ones.
 * parse reads the JSON and runs check over it, and a root that passes is kept in m_root; the other
 * methods read from there without testing the values again. The rules sit in BackupChecks, which
 * check calls for the head first, then theme by theme, then poll by poll, stopping at the first
 * problem. chunks and subset pick themes and polls out of m_root and rebuild a whole document
 * around them with documentWith, so the result can be parsed like the original.
 */
#include "service/BackupDocument.h"

#include "service/BackupChecks.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <cmath>

namespace {

const QString kFormat = QStringLiteral("quorvex-backup");

class Text
{
    // The translations are looked up under the context BackupDocument, not under this class's own
    // name, so renaming the argument would lose them.
    Q_DECLARE_TR_FUNCTIONS(BackupDocument)
};

// A missing key passes, but a key that is present with null or a number does not.
bool optionalString(const QJsonObject& o, QLatin1StringView key)
{
    return !o.contains(key) || o.value(key).isString();
}

// Why the poll is malformed, or empty when it is sound.
QString fieldProblem(const QJsonObject& p, bool counts)
{
    const auto bad = [](const char* key) {
        return Text::tr("its \"%1\" is missing or of the wrong type").arg(QLatin1String(key));
    };
    using BackupChecks::isWhole;
    if (!p.value(u"title").isString())
        return bad("title");
    for (const char* key : {"question", "description", "status", "created", "integrity"}) {
        if (!optionalString(p, QLatin1StringView(key)))
            return bad(key);
    }
    for (const char* key : {"header", "footer"}) {
        if (p.contains(QLatin1StringView(key)) && !p.value(QLatin1StringView(key)).isObject())
            return bad(key);
    }
    // An empty text passes as no theme: idOf gives back an empty id for it, and themes with an
    // empty id are refused, so the lookups in chunks and subset find nothing for such a poll.
    if (p.contains(u"theme_id") && !p.value(u"theme_id").toString().isEmpty() &&
        BackupChecks::idOf(p.value(u"theme_id")).isEmpty())
        return bad("theme_id");
    if (p.contains(u"type") && !isWhole(p.value(u"type")))
        return bad("type");
    if (p.contains(u"schedule")) {
        const QJsonValue s = p.value(u"schedule");
        if (!s.isObject() || !optionalString(s.toObject(), QLatin1StringView("opens")) ||
            !optionalString(s.toObject(), QLatin1StringView("closes")) ||
            !optionalString(s.toObject(), QLatin1StringView("results")))
            return bad("schedule");
    }
    if (!p.value(u"answers").isArray())
        return bad("answers");
    // Votes may be left out as long as the document says it has no counts; with counts, one answer
    // without votes refuses the poll. A position or votes that is present must be a whole number
    // from 0 up in either case.
    for (const QJsonValue& a : p.value(u"answers").toArray()) {
        const QJsonObject answer = a.toObject();
        if (!a.isObject() || !answer.value(u"text").isString() ||
            (answer.contains(u"position") && !isWhole(answer.value(u"position"))) ||
            (answer.contains(u"votes") && !isWhole(answer.value(u"votes"))) || (counts && !answer.contains(u"votes")))
            return bad("answers");
    }
    if (p.contains(u"voters") && !isWhole(p.value(u"voters")))
        return bad("voters");
    if (p.contains(u"days")) {
        if (!p.value(u"days").isArray())
            return bad("days");
        // The date must exist in the calendar as well as fit the pattern: 2023-02-28 passes,
        // 2023-02-30 does not. A day without ballots fails too, because isWhole refuses a missing
        // value.
        for (const QJsonValue& d : p.value(u"days").toArray()) {
            const QJsonObject day = d.toObject();
            if (!d.isObject() || !isWhole(day.value(u"ballots")) ||
                !QDate::fromString(day.value(u"day").toString(), QStringLiteral("yyyy-MM-dd")).isValid())
                return bad("days");
        }
    }
    return {};
}

// Returns false so that check can report and leave in one statement; error may be null when the
// caller wants no reason.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool check(const QJsonObject& root, QString* error)
{
    if (const QString problem = BackupChecks::headProblem(root); !problem.isEmpty())
        return fail(error, problem);
    if (!root.value(u"themes").isArray() || !root.value(u"polls").isArray())
        return fail(error, BackupChecks::noListsText());

    // Holds ids as idOf writes them, so a poll with the id "7" and another with the number 7 count
    // as the same one. It is cleared between the lists because a theme and a poll may share an id.
    QSet<QString> ids;
    const QJsonArray themes = root.value(u"themes").toArray();
    for (qsizetype i = 0; i < themes.size(); ++i) {
        if (const QString problem = BackupChecks::themeProblem(themes.at(i), i + 1); !problem.isEmpty())
            return fail(error, problem);
        const QString id = BackupChecks::idOf(themes.at(i).toObject().value(u"id"));
        if (ids.contains(id))
            return fail(error, BackupChecks::twiceText(false, id));
        ids.insert(id);
    }
    ids.clear();
    const bool counts = root.value(u"counts").toBool();
    const QJsonArray polls = root.value(u"polls").toArray();
    for (qsizetype i = 0; i < polls.size(); ++i) {
        // The id is settled before the other fields, so a second poll 7 that also lacks a title is
        // reported as held twice, not as malformed. With no usable id, pollProblem is certain to
        // return its text about the missing id, so the error is not left empty here.
        const QString id = BackupChecks::idOf(polls.at(i).toObject().value(u"id"));
        if (!polls.at(i).isObject() || id.isEmpty())
            return fail(error, BackupChecks::pollProblem(polls.at(i), i + 1, counts));
        if (ids.contains(id))
            return fail(error, BackupChecks::twiceText(true, id));
        ids.insert(id);
        if (const QString problem = BackupChecks::pollProblem(polls.at(i), i + 1, counts); !problem.isEmpty())
            return fail(error, problem);
    }
    return true;
}

// root is taken by value, so the caller's document stays as it is. Its other values, such as
// format, version and counts, are carried over, and without them the result would fail
// headProblem.
QByteArray documentWith(QJsonObject root, const QJsonArray& themes, const QJsonArray& polls)
{
    root.insert(QStringLiteral("themes"), themes);
    root.insert(QStringLiteral("polls"), polls);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Counts the bytes of the compact UTF-8 form, the same form documentWith writes, so the sums in
// chunks can be compared with its limit.
qint64 sizeOf(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact).size();
}

} // namespace

namespace BackupChecks {

// The upper bound lies just under 2^53 (about 9.007e15), beyond which a double skips whole
// numbers. So 3 and 3.0 pass, while 3.5, the text "3" and 9.0e15 itself do not.
bool isWhole(const QJsonValue& v, qint64 min)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(min) && d < 9.0e15;
}

// Eighteen digits always fit a signed 64-bit number, whose largest value has nineteen, so a caller
// may convert the id without overflow. The comparison with 0 to 9 keeps out signs, spaces and the
// digits of other scripts.
QString idOf(const QJsonValue& v)
{
    if (v.isString()) {
        const QString s = v.toString();
        const bool digits = !s.isEmpty() && s.size() <= 18 &&
                            std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits ? s : QString();
    }
    return isWhole(v) ? QString::number(v.toInteger()) : QString();
}

QString headProblem(const QJsonObject& root)
{
    if (root.value(u"format").toString() != kFormat)
        return Text::tr("The file is not a backup of polls.");
    const QJsonValue version = root.value(u"version");
    // A missing version, a 0 and the text "1" all end here; a 2 passes this test and is refused by
    // the next one as newer than kVersion.
    if (!isWhole(version, 1))
        return Text::tr("The backup does not say which version of the format it has.");
    if (version.toInteger() > kVersion)
        return Text::tr("The backup was written in a newer format (version %1). Update this program to restore it.")
            .arg(version.toInteger());
    if (!root.value(u"counts").isBool())
        return Text::tr("The backup does not say whether it holds counts.");
    for (const char* key : {"created", "time_zone", "site", "scripts"}) {
        if (!optionalString(root, QLatin1StringView(key)))
            return Text::tr("The backup's \"%1\" is not text.").arg(QLatin1String(key));
    }
    return {};
}

QString themeProblem(const QJsonValue& theme, qsizetype place)
{
    const QJsonObject t = theme.toObject();
    if (!theme.isObject() || idOf(t.value(u"id")).isEmpty() || !optionalString(t, QLatin1StringView("title")))
        return Text::tr("Theme %1 of the backup is malformed.").arg(place);
    return {};
}

// A poll without a usable id is named by its place in the list, any other by its id, which is
// easier to find in a long backup.
QString pollProblem(const QJsonValue& poll, qsizetype place, bool counts)
{
    const QString id = idOf(poll.toObject().value(u"id"));
    if (!poll.isObject() || id.isEmpty())
        return Text::tr("Poll %1 of the backup has no id.").arg(place);
    const QString problem = fieldProblem(poll.toObject(), counts);
    return problem.isEmpty() ? problem : Text::tr("Poll %1 of the backup is malformed: %2.").arg(id, problem);
}

QString twiceText(bool poll, const QString& id)
{
    return poll ? Text::tr("The backup holds poll %1 twice.").arg(id) : Text::tr("The backup holds theme %1 twice.").arg(id);
}

QString noListsText()
{
    return Text::tr("The backup has no list of themes or of polls.");
}

} // namespace BackupChecks

using BackupChecks::idOf;

// Bytes that start with a brace but do not parse are reported as damaged, with the place of the
// error; anything else that is not an object, such as a list, is reported as no backup. error is
// written only on failure.
std::optional<BackupDocument> BackupDocument::parse(QByteArrayView json, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        fail(error, json.trimmed().startsWith('{') ? Text::tr("The backup is damaged or incomplete (%1 at byte %2).")
                                                         .arg(parseError.errorString())
                                                         .arg(parseError.offset)
                                                   : Text::tr("The file is not a backup of polls."));
        return std::nullopt;
    }
    if (!check(doc.object(), error))
        return std::nullopt;
    BackupDocument backup;
    backup.m_root = doc.object();
    return backup;
}

TBackupSummary BackupDocument::summary() const
{
    TBackupSummary s;
    s.version = m_root.value(u"version").toInt();
    s.createdAt = m_root.value(u"created").toString();
    s.site = m_root.value(u"site").toString();
    s.hasCounts = m_root.value(u"counts").toBool();
    const QJsonArray polls = m_root.value(u"polls").toArray();
    s.polls = polls.size();
    s.themes = m_root.value(u"themes").toArray().size();
    for (const QJsonValue& p : polls) {
        // An answer without votes adds 0, the value toInteger falls back to.
        for (const QJsonValue& a : p.toObject().value(u"answers").toArray())
            s.votes += a.toObject().value(u"votes").toInteger();
    }
    return s;
}

QList<TBackupPoll> BackupDocument::polls() const
{
    QList<TBackupPoll> list;
    for (const QJsonValue& p : m_root.value(u"polls").toArray())
        list.append({idOf(p.toObject().value(u"id")), p.toObject().value(u"title").toString()});
    return list;
}

// Polls are packed greedily in document order: each joins the current chunk while the estimated
// size stays within maxBytes, otherwise the chunk is written and a new one begun. A theme used in
// several chunks is repeated in each of them, since each must stand alone.
QList<QByteArray> BackupDocument::chunks(qint64 maxBytes) const
{
    const QJsonArray themes = m_root.value(u"themes").toArray();
    const QJsonArray polls = m_root.value(u"polls").toArray();
    QHash<QString, qsizetype> themeAt;
    for (qsizetype i = 0; i < themes.size(); ++i)
        themeAt.insert(idOf(themes.at(i).toObject().value(u"id")), i);

    // Themes no poll uses travel with the first chunk.
    QSet<QString> used;
    for (const QJsonValue& p : polls)
        used.insert(idOf(p.toObject().value(u"theme_id")));
    QJsonArray unused;
    for (const QJsonValue& t : themes) {
        if (!used.contains(idOf(t.toObject().value(u"id"))))
            unused.append(t);
    }

    const qint64 base = documentWith(m_root, {}, {}).size();
    QList<QByteArray> out;
    QJsonArray chunkThemes = unused;
    QJsonArray chunkPolls;
    QSet<QString> chunkThemeIds;
    // The one-key object is there only to measure the list, and its few extra bytes make the
    // estimate slightly high rather than low.
    qint64 size = base + sizeOf(QJsonObject{{QStringLiteral("t"), unused}});
    for (const QJsonValue& p : polls) {
        const QString themeId = idOf(p.toObject().value(u"theme_id"));
        const bool needsTheme = themeAt.contains(themeId) && !chunkThemeIds.contains(themeId);
        // The extra byte is for the comma between list entries.
        const qint64 pollSize = sizeOf(p.toObject()) + 1;
        const qint64 themeSize =
            themeAt.contains(themeId) ? sizeOf(themes.at(themeAt.value(themeId)).toObject()) + 1 : 0;
        // With base 200 and no unused themes, size starts at 208. A poll of 299 bytes with a theme
        // of 99 brings it to 608, and a second such poll on the same theme to 908. A third of 100
        // would make 1009, so under a limit of 1000 it opens a new chunk. The test for an empty
        // chunk lets an oversized poll through instead of writing a chunk without polls.
        if (!chunkPolls.isEmpty() && size + pollSize + (needsTheme ? themeSize : 0) > maxBytes) {
            out.append(documentWith(m_root, chunkThemes, chunkPolls));
            chunkThemes = {};
            chunkPolls = {};
            chunkThemeIds.clear();
            size = base;
        }
        // Asked again rather than taken from needsTheme, because starting a new chunk has just
        // cleared chunkThemeIds: a theme the last chunk already held must be added to this one.
        if (themeAt.contains(themeId) && !chunkThemeIds.contains(themeId)) {
            chunkThemes.append(themes.at(themeAt.value(themeId)));
            chunkThemeIds.insert(themeId);
            size += themeSize;
        }
        chunkPolls.append(p);
        size += pollSize;
    }
    // A backup without polls still gives one document, which carries its themes, so the list
    // returned is not empty.
    if (!chunkPolls.isEmpty() || out.isEmpty())
        out.append(documentWith(m_root, chunkThemes, chunkPolls));
    return out;
}

// The ids must be written as polls() gives them. Those that match nothing are passed over, the
// order is the document's and not that of pollIds, and themes that none of the chosen polls use
// are left out, unlike in chunks.
QByteArray BackupDocument::subset(const QStringList& pollIds) const
{
    const QSet<QString> wanted(pollIds.cbegin(), pollIds.cend());
    QJsonArray polls;
    QSet<QString> themeIds;
    for (const QJsonValue& p : m_root.value(u"polls").toArray()) {
        if (wanted.contains(idOf(p.toObject().value(u"id")))) {
            polls.append(p);
            themeIds.insert(idOf(p.toObject().value(u"theme_id")));
        }
    }
    QJsonArray themes;
    for (const QJsonValue& t : m_root.value(u"themes").toArray()) {
        if (themeIds.contains(idOf(t.toObject().value(u"id"))))
            themes.append(t);
    }
    return documentWith(m_root, themes, polls);
}
