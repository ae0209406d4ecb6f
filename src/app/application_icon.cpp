// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

// These are the sizes of the compiled-in pictures; pictureFor needs them in ascending order.
constexpr std::array<int, 6> Sizes = {16, 32, 48, 64, 128, 256};

class LazyIconEngine final : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const std::size_t k = pictureFor(size);
        // A null entry means the picture has not been read yet; a resource that fails to load
        // stays null and is tried again on the next call.
        if (m_read[k].isNull())
            m_read[k] = QPixmap(QStringLiteral(":/icons/%1.png").arg(Sizes[k]));
        QPixmap picture = m_read[k];
        // For example, a 20x20 request picks the 32-pixel picture and scales it down to 20x20.
        if (picture.size() != size && !picture.isNull())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A disabled or selected look, should anything ask, as Qt draws it.
        if (mode != QIcon::Normal && !picture.isNull())
            picture = QIcon(picture).pixmap(size, mode, state);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = Sizes[pictureFor(size)];
        // For example, a request for 20 maps to 32 and is bounded back to 20x20, while a request
        // for 300 gives 256x256.
        return QSize(side, side).boundedTo(size);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : Sizes)
            sizes << QSize(side, side);
        return sizes;
    }

    // The copy keeps the pictures already read, so it does not read them again.
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("tolvane-lazy"); }

private:
    // The smallest picture at least as large as asked, or the largest.
    static std::size_t pictureFor(const QSize &size)
    {
        // The larger side decides: 40x20 asks for 40, which picks index 2, the 48-pixel picture.
        const int wanted = std::max(size.width(), size.height());
        for (std::size_t k = 0; k < Sizes.size(); ++k)
            if (Sizes[k] >= wanted)
                return k;
        return Sizes.size() - 1;
    }

    std::array<QPixmap, Sizes.size()> m_read;
};

} // namespace

QIcon applicationIcon()
{
    return QIcon(new LazyIconEngine);
}
