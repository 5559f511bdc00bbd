#pragma once

#include <QString>
#include <QStringList>

#include <array>

// Outcome of a create or update; the numbers are fixed.
enum TSaveResult : int {
    srFailed = 0,
    srOk = 1,
    srRecordConflict = 2,
};

// One row of the main window's poll list; pollId is never displayed.
struct TPollRow
{
    QString title;
    QString description;
    bool active = false;
    QString pollId;

    bool operator==(const TPollRow&) const = default;
};

// One poll, one field per wire key.
struct TPollRecord
{
    QString poll_id;
    QString poll_title;
    int poll_width = 150;
    int poll_unit = 0; // 0 = "px", 1 = "%"
    QString poll_desc; // lines separated by CR LF
    bool poll_status = false;
    QString poll_headertitle;
    bool poll_headervisible = false;
    QString poll_headerurl;
    QString poll_headerimg;
    QString poll_footertitle;
    bool poll_footervisible = false;
    QString poll_footerurl;
    QString poll_footerimg;
    int poll_type = 0; // 0 radio buttons, 1 drop-down, 2 check boxes
    QString poll_question;
    QString theme_id;
    QStringList pollanswers;
    QString loadedAnswers; // the answers value as fetched; never sent
};

// One theme: 21 values in wire order.
struct TThemeRecord
{
    static constexpr int kFieldCount = 21;
    static const std::array<const char*, kFieldCount> kFieldNames; // "theme_id" .. "theme_answfontsize"

    enum Position {
        Id = 0,
        Desc,
        PollBorderWidth,
        PollBorderColor,
        PollBgColor,
        ResultsColor,
        BtnText,
        HeaderBgColor,
        HeaderForeColor,
        HeaderFont,
        HeaderFontSize,
        FooterBgColor,
        FooterForeColor,
        FooterFont,
        FooterFontSize,
        QuestForeColor,
        QuestFont,
        QuestFontSize,
        AnswForeColor,
        AnswFont,
        AnswFontSize,
    };

    std::array<QString, kFieldCount> values;

    [[nodiscard]] const QString& at(Position p) const { return values[static_cast<std::size_t>(p)]; }
    QString& at(Position p) { return values[static_cast<std::size_t>(p)]; }
};

// A theme line as kept in ThemeLines: the values split at commas, the outer quotes of
// positions 0 and 20 removed and the wire escapes turned back. Missing positions stay empty;
// ok is false when the line has fewer than 21 values.
struct TParsedThemeLine
{
    TThemeRecord record;
    bool ok = false;
};
[[nodiscard]] TParsedThemeLine ParseThemeLine(const QString& line);
// The theme id of a ThemeLines line: position 0 without quotes.
[[nodiscard]] QString ThemeIdOfLine(const QString& line);
// Title (position 1) of a ThemeLines line, escapes turned back.
[[nodiscard]] QString ThemeTitleOfLine(const QString& line);
