#include "Common/UIKit/Images.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace quorvel {
QString imageResourcePath(std::string_view name) {
    return QStringLiteral(":/images/%1.svg")
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

bool hasImageNamed(std::string_view name) {
    return QFile::exists(imageResourcePath(name));
}

QPixmap pixmapNamed(std::string_view name, QSize size, qreal devicePixelRatio) {
    QSvgRenderer renderer(imageResourcePath(name));
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the artwork's aspect ratio, centred in the asked size.
    QSizeF drawn = renderer.defaultSize();
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target((size.width() - drawn.width()) / 2.0,
                        (size.height() - drawn.height()) / 2.0, drawn.width(), drawn.height());
    renderer.render(&painter, target);
    return pixmap;
}

QIcon iconNamed(std::string_view name) {
    if (!hasImageNamed(name)) {
        return {};
    }
    return QIcon(imageResourcePath(name));
}

QIcon tintedIconNamed(std::string_view name, const QColor& color, QSize size) {
    QPixmap pixmap = pixmapNamed(name, size, 2.0);
    if (pixmap.isNull()) {
        return {};
    }
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), pixmap.size()), color);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace quorvel
