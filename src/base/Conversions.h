#pragma once
// The program's rules for turning stored text and fractions into Integers.
// QtCore only, so the book reader follows the same rule as the windows.
#include <QString>

namespace modUsefulFunctions {
// The one rule by which the program turns a fractional number into an
// Integer: truncation toward zero, clamped to the Integer range (NaN is 0).
int toInteger(double value);

// Decimal text to Integer; blanks around the number are ignored, a text
// without a number gives 0, values beyond the Integer range are clamped.
int cInt(const QString &text);
} // namespace modUsefulFunctions
