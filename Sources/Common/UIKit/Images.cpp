#include "Common/UIKit/Images.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <exception>
#include <future>
#include <memory>
#include <unordered_map>
#include <utility>

namespace quorvel {
namespace {

// Every image the screens draw, kept once per name, size and tint for the process, as the
// system's named images are. Handing out the same pixmap and icon each time matters beyond the
// drawing saved: Qt caches the scaled forms of an icon under the source pixmap's key, so a pixmap
// drawn anew for every screen would leave new entries behind with every opening. The keys come
// from the application's own image names, sizes and named colours, so the cache stays small.
class ImageCache {
  public:
    static ImageCache& shared() {
        static ImageCache cache;
        return cache;
    }

    QPixmap pixmap(std::string_view name, QSize size, qreal devicePixelRatio) {
        const QString key = pixmapKey(name, size, devicePixelRatio);
        const auto found = pixmaps_.constFind(key);
        if (found != pixmaps_.constEnd()) {
            return *found;
        }
        QImage image;
        if (auto prepared = prepared_.find(key); prepared != prepared_.end()) {
            std::future<QImage> drawing = std::move(prepared->second);
            prepared_.erase(prepared);
            image = drawing.get();  // waits for the worker while it still draws
        } else {
            image = render(imageResourcePath(name), size, devicePixelRatio);
        }
        QPixmap drawn = QPixmap::fromImage(std::move(image));
        pixmaps_.insert(key, drawn);
        return drawn;
    }

    void prepare(std::string_view name, QSize size, qreal devicePixelRatio) {
        QString key = pixmapKey(name, size, devicePixelRatio);
        if (pixmaps_.contains(key) || prepared_.contains(key)) {
            return;
        }
        // An image is drawn into a QImage, which any thread may paint; only the main thread
        // makes pixmaps of it. The application waits for the global pool's work as it ends.
        auto promise = std::make_shared<std::promise<QImage>>();
        prepared_.emplace(std::move(key), promise->get_future());
        QThreadPool::globalInstance()->start(
            [promise, path = imageResourcePath(name), size, devicePixelRatio] {
                try {
                    promise->set_value(render(path, size, devicePixelRatio));
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            });
    }

    QIcon icon(std::string_view name) {
        const QString key = nameText(name);
        const auto found = icons_.constFind(key);
        if (found != icons_.constEnd()) {
            return *found;
        }
        QIcon made = hasImageNamed(name) ? QIcon(imageResourcePath(name)) : QIcon();
        icons_.insert(key, made);
        return made;
    }

    QIcon tintedIcon(std::string_view name, const QColor& color, QSize size) {
        const QString key = QStringLiteral("%1|%2|%3x%4")
                                .arg(nameText(name))
                                .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                                .arg(size.width())
                                .arg(size.height());
        const auto found = tintedIcons_.constFind(key);
        if (found != tintedIcons_.constEnd()) {
            return *found;
        }
        QIcon made = tint(pixmap(name, size, 2.0), color);
        tintedIcons_.insert(key, made);
        return made;
    }

    std::size_t size() const {
        return static_cast<std::size_t>(pixmaps_.size() + icons_.size() + tintedIcons_.size());
    }

  private:
    static QString nameText(std::string_view name) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }

    static QString pixmapKey(std::string_view name, QSize size, qreal devicePixelRatio) {
        return QStringLiteral("%1|%2x%3@%4")
            .arg(nameText(name))
            .arg(size.width())
            .arg(size.height())
            .arg(devicePixelRatio);
    }

    // Touches nothing of the cache: it also runs on the pool's threads.
    static QImage render(const QString& path, QSize size, qreal devicePixelRatio) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid() || size.isEmpty()) {
            return {};
        }
        QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Keep the artwork's aspect ratio, centred in the asked size.
        QSizeF drawn = renderer.defaultSize();
        drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
        const QRectF target((size.width() - drawn.width()) / 2.0,
                            (size.height() - drawn.height()) / 2.0, drawn.width(), drawn.height());
        renderer.render(&painter, target);
        painter.end();
        return image;
    }

    static QIcon tint(QPixmap pixmap, const QColor& color) {
        if (pixmap.isNull()) {
            return {};
        }
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(0, 0), pixmap.size()), color);
        painter.end();
        return QIcon(pixmap);
    }

    QHash<QString, QPixmap> pixmaps_;
    // Images that pixmap() takes when asked for them, drawn or still drawing on the pool.
    std::unordered_map<QString, std::future<QImage>> prepared_;
    QHash<QString, QIcon> icons_;
    QHash<QString, QIcon> tintedIcons_;
};

}  // namespace

QString imageResourcePath(std::string_view name) {
    return QStringLiteral(":/images/%1.svg")
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

bool hasImageNamed(std::string_view name) {
    return QFile::exists(imageResourcePath(name));
}

QPixmap pixmapNamed(std::string_view name, QSize size, qreal devicePixelRatio) {
    return ImageCache::shared().pixmap(name, size, devicePixelRatio);
}

void prepareImageNamed(std::string_view name, QSize size, qreal devicePixelRatio) {
    ImageCache::shared().prepare(name, size, devicePixelRatio);
}

QIcon iconNamed(std::string_view name) {
    return ImageCache::shared().icon(name);
}

QIcon tintedIconNamed(std::string_view name, const QColor& color, QSize size) {
    return ImageCache::shared().tintedIcon(name, color, size);
}

std::size_t cachedImageCount() {
    return ImageCache::shared().size();
}

}  // namespace quorvel
