// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/shown_text.h"

#include <algorithm>

namespace shownText {

QString cut(const QString &text, qsizetype maxChars, qsizetype maxLines)
{
    // Only the part that can be kept is looked at, however long the text.
    const qsizetype scanned = std::min(text.size(), maxChars);
    qsizetype end = scanned;
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < scanned; ++i) {
        // A line break that only ends the last line starts no new one.
        if (text.at(i) == QLatin1Char('\n') && ++breaks == maxLines && i + 1 < text.size()) {
            end = i;
            break;
        }
    }
    if (end == text.size())
        return text;
    if (end == maxChars)
        end = std::max<qsizetype>(maxChars - 1, 0); // room for the ellipsis
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.first(end) + Ellipsis;
}

QString withoutDirectionControls(const QString &text)
{
    QString kept = text;
    kept.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
    return kept;
}

QString isolated(const QString &text)
{
    const bool rightToLeft = std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN || d == QChar::DirRLE || d == QChar::DirRLO
               || d == QChar::DirRLI || d == QChar::DirFSI || d == QChar::DirLRE || d == QChar::DirLRO
               || d == QChar::DirLRI || d == QChar::DirPDF || d == QChar::DirPDI;
    });
    if (!rightToLeft)
        return text;
    const QChar firstStrongIsolate(0x2068);
    const QChar popDirectionalIsolate(0x2069);
    return firstStrongIsolate + text + popDirectionalIsolate;
}

} // namespace shownText
