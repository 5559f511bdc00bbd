#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// What makes an edition: names, codes, addresses, texts, welcome pages, banners and links.
// All empty when there is no edition file.
struct TEditionConfig
{
    QString ApplicationName;
    QString BranderCode;
    QString BranderType;
    QString AffiliateURL;
    QString AffiliateTYPE;
    QString AffiliateID;
    QString MasterNewsBaseURL;
    QString PlatinumNewsBaseURL;
    QString GoldNewsBaseURL;
    QString MasterPublID;
    QString PlatinumPublID;
    QString GoldPublID;
    QString MakeMoneyButton;
    QString AppHelpURL;
    QString CopyrightYears;
    QString CopyrightCompany;
    QString AboutText;
    QStringList WelcomePages;
    QStringList BannerEntries;
    QStringList LinkEntries;
};

// Numbered entries: Welcome1..Welcome16 and so on.
inline constexpr int kEditionMaxEntries = 16;

// One tag read while parsing, for tools that explain a file: where the search began, where the
// opening and closing tags were found (-1: not found) and the value taken.
struct TTagRead
{
    QString name;
    qsizetype from = 0;
    qsizetype openAt = -1;
    qsizetype closeAt = -1;
    QString value;
};
using TTagTrace = std::function<void(const TTagRead&)>;

// The names of the single-valued tags, in the order they are read.
[[nodiscard]] const QStringList& EditionFieldTags();

// The text as the program reads it: cut at the first NUL, split into lines at CR LF, CR or LF,
// and every line ended with CR LF.
[[nodiscard]] QString NormalizeEditionText(const QString& text);
// The same from the file's Windows-1252 bytes.
[[nodiscard]] QString EditionTextFromBytes(QByteArrayView bytes);

// Where `tag` first occurs in text at or after `from`, comparing ASCII letters without case and
// everything else exactly; -1 when it does not.
[[nodiscard]] qsizetype FindEditionTag(QStringView text, qsizetype from, QStringView tag);

// Reads the value between the first opening tag at or after `position` and the first closing
// tag after it. Found both: the value, and `position` moves to the closing tag. Found only the
// opening tag: empty, and `position` moves past it. Found neither: empty, `position` unchanged.
[[nodiscard]] QString ReadTagValue(QStringView text, qsizetype& position, QStringView openTag, QStringView closeTag);

// Parses normalised or raw edition text; the tags must stand in reading order.
[[nodiscard]] TEditionConfig ParseEdition(const QString& plainText, const TTagTrace& trace = {});

// The text with LastNewsId set: the span of the first LastNewsId tag pair (the one a reader
// finds) is replaced and everything else on its line kept; without one, a line is added.
[[nodiscard]] QString SetLastNewsIdInText(const QString& text, const QString& id);

// "dbsettings.dat" in the program folder (which ends with a separator). Fills config (empty
// when there is no file) and returns whether the file exists. Whatever deciphers is parsed: a
// file of another pass phrase reads as empty, a damaged one as far as it deciphers.
[[nodiscard]] bool ReadEdition(const QString& programFolder, TEditionConfig& config);

// The stored LastNewsId, or empty when the file or the tag is absent. An installed copy
// (files/DataFolder.h) reads "lastnewsid.txt" in its data folder first, once one was written.
[[nodiscard]] QString ReadLastNewsId(const QString& programFolder);
[[nodiscard]] QString ReadLastNewsId(const QString& programFolder, const QString& dataFolder);

// Stores the identifier; without an edition file it does nothing and succeeds. The file is
// replaced atomically and only when it deciphered intact, so a failure leaves it as it was.
// An identifier with markup characters (<, >, %) or a line break is refused. An installed copy
// never writes its read-only edition file: it writes "lastnewsid.txt" in its data folder.
bool WriteLastNewsId(const QString& programFolder, const QString& id, QString* error = nullptr);
bool WriteLastNewsId(const QString& programFolder, const QString& dataFolder, const QString& id,
                     QString* error = nullptr);
