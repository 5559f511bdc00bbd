#pragma once

#include <QString>

// Versions are decimal numbers with a point, read the same whatever the user's locale: an
// optional sign, digits, an optional point and digits. Anything else (a comma, a word, an
// exponent, blanks inside) counts as 0. Compared exactly, so 10.0 > 2.0 and 2.10 == 2.1.
[[nodiscard]] bool IsDecimalNumber(const QString& text);
// <0, 0 or >0 as a is smaller, equal or greater than b.
[[nodiscard]] int CompareDecimalNumbers(const QString& a, const QString& b);
[[nodiscard]] bool IsNewerVersion(const QString& published, const QString& own);
