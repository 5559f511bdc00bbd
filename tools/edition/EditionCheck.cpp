/*
 * Checks a decoded edition text and prints what was read from it. CheckEdition() builds a Checker,
 * whose run() has ParseEdition() report each tag lookup; the checks then compare those lookups
 * with the text itself to find tags that are present but passed over, unknown, repeated or badly
 * filled. Findings gather in the EditionReport, sorted by line, with findings on the raw bytes put
 * in front. PrintEdition() only formats a finished report and checks nothing.
 */
#include "EditionCheck.h"

#include "util/TextFields.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

// Numbered tags past the last one read are looked for up to this number.
constexpr int kMaxNumberLookedFor = 99;

const QStringList& listWords()
{
    static const QStringList words = {QStringLiteral("Welcome"), QStringLiteral("Banner"), QStringLiteral("Link")};
    return words;
}

QString openTag(const QString& name)
{
    return QStringLiteral("<%%") + name + QStringLiteral("%%>");
}

QString closeTag(const QString& name)
{
    return QStringLiteral("<%%/") + name + QStringLiteral("%%>");
}

int lineOf(const QString& text, qsizetype position)
{
    return int(QStringView(text).first(std::clamp<qsizetype>(position, 0, text.size())).count(u'\n')) + 1;
}

// The name of a numbered entry ("Banner3") as word and number; number 0 when it is not one.
std::pair<QString, int> splitNumbered(const QString& name)
{
    for (const QString& word : listWords()) {
        if (name.startsWith(word, Qt::CaseInsensitive) && name.size() > word.size()) {
            const QString digits = name.mid(word.size());
            bool ok = false;
            const int n = digits.toInt(&ok);
            // toInt() accepts "03" and "+3", which are not how entries are numbered. So "banner3"
            // gives {"Banner", 3}, in the spelling of the word list, while "Banner03" gives number
            // 0.
            if (ok && !digits.startsWith(u'0') && !digits.startsWith(u'+') && n > 0)
                return {word, n};
        }
    }
    return {{}, 0};
}

// A byte order mark settles it. Plain ASCII answers false because it reads the same in both
// encodings. Otherwise the bytes must decode without error, which Windows-1252 text seldom does:
// an accented letter there is a single high byte, not a valid sequence.
bool looksLikeUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    const bool nonAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
    if (!nonAscii)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoded only for the error state it leaves in the decoder.
    [[maybe_unused]] const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

// Holds one text and the lookups made in it while the checks run. The report is kept by reference
// and must outlive the object. run() is meant to be called once, as it appends to m_reads and to
// the findings.
class Checker
{
public:
    Checker(QString text, EditionReport& report)
        : m_text(std::move(text))
        , m_report(report)
    {
    }

    void run(const QString& bannerFolder)
    {
        // Must come first: the checks below work from the recorded lookups and the parsed config.
        m_report.config = ParseEdition(m_text, [this](const TTagRead& read) { m_reads.append(read); });
        checkReads();
        checkListEnds();
        checkTagNames();
        checkEntries(bannerFolder);
        checkValues();
        // A stable sort keeps findings on the same line in the order of the checks; those without
        // a line (0) come first.
        std::stable_sort(m_report.findings.begin(), m_report.findings.end(),
                         [](const EditionFinding& a, const EditionFinding& b) { return a.line < b.line; });
    }

private:
    void warn(qsizetype position, const QString& message)
    {
        m_report.findings.append({position < 0 ? 0 : lineOf(m_text, position), message});
    }

    // Finds the nearest earlier lookup that gave a value, to name in the message the tag that
    // carried reading past this one. Empty when there is none.
    QString previousTag(int index) const
    {
        for (int i = index - 1; i >= 0; --i) {
            if (!m_reads[i].value.isEmpty())
                return openTag(m_reads[i].name);
        }
        return {};
    }

    void checkReads()
    {
        for (int i = 0; i < m_reads.size(); ++i) {
            const TTagRead& read = m_reads[i];
            const QString open = openTag(read.name);
            // Two cases are reported: a tag opened but never closed, and a tag not found from
            // where its lookup began although it stands earlier in the text. A tag that appears
            // nowhere is simply left out and draws no finding.
            if (read.openAt >= 0 && read.closeAt < 0) {
                warn(read.openAt, QStringLiteral("%1 has no closing %2: it reads as empty, and the tags after it are "
                                                 "looked for after it")
                                      .arg(open, closeTag(read.name)));
            } else if (read.openAt < 0) {
                const qsizetype earlier = FindEditionTag(m_text, 0, open);
                // Searching again from the start shows whether the tag exists at all; only a hit
                // before read.from means that it was passed over.
                if (earlier >= 0 && earlier < read.from) {
                    const QString after = previousTag(i);
                    warn(earlier, QStringLiteral("%1 stands before a tag read earlier%2, so it is not read; tags must "
                                                 "stand in the documented order")
                                      .arg(open, after.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(after)));
                }
            }
        }
    }

    // Entries after the first missing or empty one are never read.
    void checkListEnds()
    {
        for (const QString& word : listWords()) {
            // `end` becomes the first number that is missing or empty. With Banner1 and Banner2
            // filled and no Banner3, it is 3, and the search for stranded entries starts at 4.
            int end = 1;
            while (end <= kEditionMaxEntries && readValue(word + QString::number(end)).has_value() &&
                   !readValue(word + QString::number(end))->isEmpty())
                ++end;
            // A full list leaves `end` at kEditionMaxEntries + 1. The min() then starts the search
            // at that very number, which end + 1 would skip.
            for (int n = std::min(end + 1, kEditionMaxEntries + 1); n <= kMaxNumberLookedFor; ++n) {
                const qsizetype at = FindEditionTag(m_text, 0, openTag(word + QString::number(n)));
                if (at < 0)
                    continue;
                // Two reasons for an unread entry: its number is above the limit, or a gap before
                // it ended the list.
                if (n > kEditionMaxEntries)
                    warn(at, QStringLiteral("%1 is not read: at most %2 %3 entries are")
                                 .arg(openTag(word + QString::number(n)))
                                 .arg(kEditionMaxEntries)
                                 .arg(word));
                else if (end <= kEditionMaxEntries)
                    warn(at, QStringLiteral("%1 is not read: the %2 list ends at %3, which is missing or empty")
                                 .arg(openTag(word + QString::number(n)), word, word + QString::number(end)));
            }
        }
    }

    void checkTagNames()
    {
        QSet<QString> known;
        for (const QString& name : EditionFieldTags())
            known.insert(name.toLower());
        // LastNewsId is looked up separately in checkValues(), so its name is added here to keep
        // it from being called unknown.
        known.insert(QStringLiteral("lastnewsid"));
        // Group 1 holds the slash of a closing tag and group 2 the name. Names cannot run over a
        // line break or into another tag, so a stray "<%%" does not swallow the text after it.
        static const QRegularExpression tagPattern(QStringLiteral("<%%(/?)([^%<>\\r\\n]*)%%>"));
        QHash<QString, int> openings;
        for (auto it = tagPattern.globalMatch(m_text); it.hasNext();) {
            const auto match = it.next();
            const QString name = match.captured(2);
            const auto [word, n] = splitNumbered(name);
            // Names are compared in lower case. Numbered entries count as known whatever their
            // number; checkListEnds() deals with those beyond the end of a list.
            const bool isKnown = known.contains(name.toLower()) || n >= 1;
            if (!match.captured(1).isEmpty() && !isKnown)
                continue; // the opening tag was warned of
            if (!isKnown) {
                warn(match.capturedStart(), QStringLiteral("Unknown tag %1 is ignored").arg(match.captured()));
                continue;
            }
            // The empty slash group comes first so that only opening tags are counted. Testing for
            // exactly 2 gives one warning per name, at the second opening, however many follow.
            if (match.captured(1).isEmpty() && ++openings[name.toLower()] == 2)
                warn(match.capturedStart(),
                     QStringLiteral("%1 appears more than once; only one is read").arg(openTag(name)));
        }
    }

    void checkEntries(const QString& bannerFolder)
    {
        static const QStringList imageTypes = {QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("ico"),
                                               QStringLiteral("emf"), QStringLiteral("wmf"), QStringLiteral("jpg"),
                                               QStringLiteral("jpeg")};
        const TEditionConfig& c = m_report.config;
        for (int i = 0; i < c.BannerEntries.size(); ++i) {
            // Lists count from 0 and tags from 1: BannerEntries[0] came from Banner1.
            const QString name = QStringLiteral("Banner") + QString::number(i + 1);
            const QStringList fields = SplitFields(c.BannerEntries[i], u'^');
            const qsizetype at = readAt(name);
            if (fields.size() < 2 || fields[1].isEmpty())
                warn(at, QStringLiteral("%1 has no \"^\" followed by a click address").arg(name));
            // value(0) gives an empty string for an empty list, where an index would be out of
            // range.
            const QString image = fields.value(0);
            if (!image.isEmpty() && !imageTypes.contains(QFileInfo(image).suffix().toLower()))
                warn(at, QStringLiteral("%1 names \"%2\", which is not a GIF, BMP, ICO, EMF, WMF or JPEG file")
                             .arg(name, image));
            // Without a folder, as when packing, the images are not looked for.
            if (!bannerFolder.isEmpty()) {
                // The file is found by the entry's number, not by the image name in the entry:
                // Banner2 needs banner2.dat.
                const QString file = QStringLiteral("banner%1.dat").arg(i + 1);
                if (!QFileInfo::exists(QDir(bannerFolder).filePath(file)))
                    warn(at, QStringLiteral("The image of %1, %2, is missing in %3")
                                 .arg(name, file, QDir::toNativeSeparators(bannerFolder)));
            }
        }
        for (int i = 0; i < c.LinkEntries.size(); ++i) {
            const QString name = QStringLiteral("Link") + QString::number(i + 1);
            const QStringList fields = SplitFields(c.LinkEntries[i], u'^');
            if (fields.size() < 2 || fields[1].isEmpty())
                warn(readAt(name), QStringLiteral("%1 has no \"^\" followed by an address").arg(name));
        }
    }

    void checkValues()
    {
        const TEditionConfig& c = m_report.config;
        const qsizetype typeAt = readAt(QStringLiteral("BranderType"));
        // Master and Free editions both depend on this pair of fields, while Platinum and Gold
        // each have their own.
        const bool master = !c.MasterPublID.isEmpty() && !c.MasterNewsBaseURL.isEmpty();
        // The comparison minds case, so "gold" ends in the last branch and is reported as no known
        // type. An empty type draws no warning.
        if (c.BranderType == u"Master" || c.BranderType == u"Free") {
            if (!master)
                warn(typeAt, QStringLiteral("BranderType %1 needs MasterPublID and MasterNewsBaseURL for news")
                                 .arg(c.BranderType));
        } else if (c.BranderType == u"Platinum") {
            if (c.PlatinumPublID.isEmpty() || c.PlatinumNewsBaseURL.isEmpty())
                warn(typeAt,
                     QStringLiteral("BranderType Platinum needs PlatinumPublID and PlatinumNewsBaseURL for news"));
        } else if (c.BranderType == u"Gold") {
            if (c.GoldPublID.isEmpty() || c.GoldNewsBaseURL.isEmpty())
                warn(typeAt, QStringLiteral("BranderType Gold needs GoldPublID and GoldNewsBaseURL for news"));
        } else if (!c.BranderType.isEmpty()) {
            warn(typeAt, QStringLiteral("BranderType \"%1\" is none of Master, Platinum, Gold or Free (compared with "
                                        "case): the edition has no news")
                             .arg(c.BranderType));
        }

        qsizetype position = 0;
        const QString open = openTag(QStringLiteral("LastNewsId"));
        // Looked up apart from the value, so that a missing tag can be told from an empty one:
        // only the latter sets hasLastNewsId, and it is also warned of because an empty string is
        // no number.
        const qsizetype at = FindEditionTag(m_text, 0, open);
        m_report.lastNewsId = ReadTagValue(m_text, position, open, closeTag(QStringLiteral("LastNewsId")));
        m_report.hasLastNewsId = at >= 0;
        bool numeric = false;
        // Only the flag matters here. Numbers outside the range of int fail as well, for example
        // 3000000000.
        m_report.lastNewsId.toInt(&numeric);
        if (at >= 0 && !numeric)
            warn(at,
                 QStringLiteral("LastNewsId \"%1\" is not a whole number; it counts as 0").arg(m_report.lastNewsId));
    }

    // No value means that the parser never looked for this name; an empty string means that it
    // looked and got nothing. checkListEnds() ends a list on either.
    std::optional<QString> readValue(const QString& name) const
    {
        for (const TTagRead& read : m_reads) {
            if (read.name == name)
                return read.value;
        }
        return std::nullopt;
    }

    // Gives -1 when the name was never looked for, and a negative openAt when it was looked for
    // but not found; warn() treats both alike.
    qsizetype readAt(const QString& name) const
    {
        for (const TTagRead& read : m_reads) {
            if (read.name == name)
                return read.openAt;
        }
        return -1;
    }

    // The positions in m_reads are offsets into this text, so it must stay unchanged once run()
    // has parsed it.
    QString m_text;
    EditionReport& m_report;
    QList<TTagRead> m_reads;
};

QString render(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("(empty)");
    const QStringList lines = SplitLines(value);
    // A value that ends in a line break is shown in the form for several lines even if it is one
    // line long, so that the break does not go unnoticed.
    if (lines.size() <= 1 && !value.endsWith(u'\n'))
        return u'"' + value + u'"';
    QString out = QStringLiteral("(%1 lines)").arg(lines.size());
    for (const QString& line : lines)
        out += QStringLiteral("\n      | ") + line;
    return out;
}

} // namespace

EditionReport CheckEdition(QByteArrayView plainBytes, const QString& bannerFolder)
{
    EditionReport report;
    Checker(EditionTextFromBytes(plainBytes), report).run(bannerFolder);
    // Examines the raw bytes, since the Checker only has the decoded text. Both findings are put
    // in front after run() has sorted, so the one on the NUL byte, added last, heads the list.
    if (looksLikeUtf8(plainBytes))
        report.findings.prepend({0, QStringLiteral("The text looks like UTF-8; edition files are Windows-1252, so "
                                                   "letters beyond ASCII will show wrong")});
    if (plainBytes.contains('\0'))
        report.findings.prepend({0, QStringLiteral("The text holds a NUL byte; everything after it is ignored")});
    return report;
}

void PrintEdition(const EditionReport& report, QTextStream& out)
{
    const TEditionConfig& c = report.config;
    // The table fixes the order of the output. It holds pointers into the caller's report, valid
    // for the length of this call; a new field of TEditionConfig shows up only once it is added
    // here.
    const std::pair<const char*, const QString*> fields[] = {
        {"ApplicationName", &c.ApplicationName},
        {"BranderCode", &c.BranderCode},
        {"BranderType", &c.BranderType},
        {"AffiliateURL", &c.AffiliateURL},
        {"AffiliateTYPE", &c.AffiliateTYPE},
        {"AffiliateID", &c.AffiliateID},
        {"MasterNewsBaseURL", &c.MasterNewsBaseURL},
        {"PlatinumNewsBaseURL", &c.PlatinumNewsBaseURL},
        {"GoldNewsBaseURL", &c.GoldNewsBaseURL},
        {"MasterPublID", &c.MasterPublID},
        {"PlatinumPublID", &c.PlatinumPublID},
        {"GoldPublID", &c.GoldPublID},
        {"MakeMoneyButton", &c.MakeMoneyButton},
        {"AppHelpURL", &c.AppHelpURL},
        {"CopyrightYears", &c.CopyrightYears},
        {"CopyrightCompany", &c.CopyrightCompany},
        {"AboutText", &c.AboutText},
    };
    for (const auto& [name, value] : fields)
        out << QString::fromLatin1(name).leftJustified(20) << ' ' << render(*value) << '\n';
    const std::pair<const char*, const QStringList*> lists[] = {
        {"Welcome", &c.WelcomePages}, {"Banner", &c.BannerEntries}, {"Link", &c.LinkEntries}};
    for (const auto& [word, list] : lists) {
        out << QStringLiteral("%1 entries").arg(QString::fromLatin1(word)).leftJustified(20) << ' ' << list->size()
            << '\n';
        // leftJustified() pads short labels to 20 characters and leaves longer ones whole, so the
        // values line up without any name being cut.
        for (int i = 0; i < list->size(); ++i)
            out << QStringLiteral("  %1%2").arg(QString::fromLatin1(word)).arg(i + 1).leftJustified(20) << ' '
                << render(list->at(i)) << '\n';
    }
    // "(no tag)" sets a missing LastNewsId apart from an empty one, which render() shows as
    // "(empty)".
    out << QStringLiteral("LastNewsId").leftJustified(20) << ' '
        << (report.hasLastNewsId ? render(report.lastNewsId) : QStringLiteral("(no tag)")) << '\n';
}
