#pragma once

#include <QString>

// News texts arrive with characters written as "$" and two hexadecimal digits (a lone digit is
// allowed at the very end). Any other use of "$" makes the whole result empty. The codes are
// bytes of the wire's Windows-1252 text, so "$80" is the euro sign.
[[nodiscard]] QString DecodeHexEscapes(const QString& text);
