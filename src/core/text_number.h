// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers out of text the way the program has always done it:
// the number at the start of the text counts, anything after it is ignored,
// and text that does not start with a number reads as 0.

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace textNumber {

// Optional blanks, optional sign, digits, optional "." and fraction digits.
inline double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double value = 0;
    bool anyDigit = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        value = value * 10 + (text[i].unicode() - '0');
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        double scale = 0.1;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            value += (text[i].unicode() - '0') * scale;
            scale /= 10;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

// Truncates toward zero and clamps to the 32-bit range, so a huge value in a
// file cannot overflow.
inline std::int32_t toInt32(double value)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, lo, hi)));
}

inline std::int32_t leadingInt32(const QString &text)
{
    return toInt32(leadingNumber(text));
}

} // namespace textNumber
