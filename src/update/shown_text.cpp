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

} // namespace shownText
