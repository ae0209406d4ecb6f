// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_setup_text.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

#include <cmath>
#include <map>

namespace {

// The first field. Text whose first field differs, including empty text, is refused whole.
const QString Tag = QStringLiteral("tolvane-page-setup 1");

// Millimetres keep custom paper sizes exact enough and are readable in a debugger.
QString number(double value)
{
    // Fixed notation with four decimals writes 210 as "210.0000", never in exponent form.
    // QString::number ignores the locale, so no decimal comma can clash with the ',' that
    // separates the margins.
    return QString::number(value, 'f', 4);
}

std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// The result is fields joined by ';': the tag, then key=value pairs for page id, size,
// orientation, margins and units.
QString pageSetupText(const QPageLayout &layout)
{
    const QPageSize &page = layout.pageSize();
    // A QPageSize carries no orientation, so this is the paper's own size. The orientation is kept
    // in its own field.
    const QSizeF size = page.size(QPageSize::Millimeter);
    // Margins are always written in millimetres, whatever units the layout shows. The units field
    // lets pageLayoutFromText convert them back.
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    QStringList fields{Tag};
    fields << QStringLiteral("page=") + QString::number(int(page.id()));
    fields << QStringLiteral("size=") + number(size.width()) + QLatin1Char('x') + number(size.height());
    fields << QStringLiteral("orientation=")
                  + (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                    : QStringLiteral("portrait"));
    fields << QStringLiteral("margins=") + number(margins.left()) + QLatin1Char(',') + number(margins.top())
                  + QLatin1Char(',') + number(margins.right()) + QLatin1Char(',') + number(margins.bottom());
    // The enum value as an integer. It must stay within Millimeter to Cicero to be read back.
    fields << QStringLiteral("units=") + QString::number(int(layout.units()));
    return fields.join(QLatin1Char(';'));
}

std::optional<QPageLayout> pageLayoutFromText(const QString &text)
{
    // Empty text splits into one empty field, which fails the tag check.
    const QStringList fields = text.split(QLatin1Char(';'));
    if (fields.isEmpty() || fields.front() != Tag)
        return std::nullopt;

    std::map<QString, QString> values;
    for (qsizetype i = 1; i < fields.size(); ++i) {
        // The split is at the first '=', so a value may itself contain '='.
        const qsizetype eq = fields[i].indexOf(QLatin1Char('='));
        // -1 means no '=' and 0 means an empty key. Either refuses the whole text.
        if (eq <= 0)
            return std::nullopt;
        // A repeated key keeps its last value. Unknown keys are kept but never read.
        values[fields[i].left(eq)] = fields[i].mid(eq + 1);
    }
    for (const char *key : {"page", "size", "orientation", "margins", "units"})
        if (!values.count(QString::fromLatin1(key)))
            return std::nullopt;

    bool ok = false;
    const int pageId = values[QStringLiteral("page")].toInt(&ok);
    // Any id within the enum's range is accepted.
    if (!ok || pageId < 0 || pageId > int(QPageSize::LastPageSize))
        return std::nullopt;

    const QStringList sizeParts = values[QStringLiteral("size")].split(QLatin1Char('x'));
    if (sizeParts.size() != 2)
        return std::nullopt;
    const auto width = readNumber(sizeParts[0]);
    const auto height = readNumber(sizeParts[1]);
    // Zero, negative or unreadable sizes are refused even for standard page ids, whose stored size
    // is otherwise unused.
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;

    QPageLayout::Orientation orientation;
    // Only the exact lowercase words that pageSetupText writes are accepted.
    if (values[QStringLiteral("orientation")] == QStringLiteral("landscape"))
        orientation = QPageLayout::Landscape;
    else if (values[QStringLiteral("orientation")] == QStringLiteral("portrait"))
        orientation = QPageLayout::Portrait;
    else
        return std::nullopt;

    const QStringList marginParts = values[QStringLiteral("margins")].split(QLatin1Char(','));
    if (marginParts.size() != 4)
        return std::nullopt;
    // The order is left, top, right, bottom, as pageSetupText writes them. A negative margin
    // refuses the text.
    double m[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = readNumber(marginParts[i]);
        if (!value || *value < 0)
            return std::nullopt;
        m[i] = *value;
    }

    const int units = values[QStringLiteral("units")].toInt(&ok);
    if (!ok || units < int(QPageLayout::Millimeter) || units > int(QPageLayout::Cicero))
        return std::nullopt;

    // The stored size rebuilds only a Custom page. Any other id takes Qt's own size for that id.
    const QPageSize page = pageId == int(QPageSize::Custom) ? QPageSize(QSizeF(*width, *height), QPageSize::Millimeter)
                                                            : QPageSize(QPageSize::PageSizeId(pageId));
    QPageLayout layout(page, orientation, QMarginsF(), QPageLayout::Millimeter);
    // Margins go in before the units change so they are converted, not reinterpreted.
    if (!layout.setMargins(QMarginsF(m[0], m[1], m[2], m[3])))
        return std::nullopt;
    // setUnits converts the millimetre margins into the stored units.
    layout.setUnits(QPageLayout::Unit(units));
    return layout;
}
