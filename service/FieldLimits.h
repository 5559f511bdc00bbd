#pragma once

#include "service/PollRecords.h"

#include <QString>

// What the server's scripts accept, so that the editors can hold to it while the user types and
// refuse the rest, naming the field, before anything is sent. Lengths are characters as the
// database counts them: a four-byte character such as an emoji is one.
namespace FieldLimits {

constexpr int kPollTitle = 255;
constexpr int kQuestion = 1000;
constexpr int kDescription = 4000; // as sent, line breaks counting two
constexpr int kBarText = 255;      // header and footer text
constexpr int kAddress = 2048;     // header and footer links and images
constexpr int kAnswerCount = 100;
constexpr int kAnswer = 255;
constexpr int kThemeTitle = 100;
constexpr int kButtonText = 50;
constexpr int kFontName = 64;

// Links and images: http(s) addresses and paths on the site ("/images/logo.gif", "logo.gif");
// never another scheme (javascript:, data: ...), a blank or a control character.
[[nodiscard]] bool IsAcceptedAddress(const QString& address);
// Letters, digits, blanks and _ . - + & ( ) ', 1 to 64 of them.
[[nodiscard]] bool IsAcceptedFontName(const QString& name);

// The first value the server would refuse, as a message naming the field; empty when all pass.
[[nodiscard]] QString CheckPoll(const TPollRecord& record);
[[nodiscard]] QString CheckTheme(const TThemeRecord& theme);

} // namespace FieldLimits
