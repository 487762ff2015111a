/*
 * Puts off building the icons of the two toolbar extension arrows until Qt first paints, measures
 * or asks pixmaps of them. standardIcon() wraps a request for either arrow in an engine that holds
 * a recipe, and the engine's drawing and measuring calls go through icon(), which runs the recipe
 * once and keeps the result. Clones share that state, so whichever copy is used first makes the
 * icon for the others.
 */
#include "Common/UIKit/ApplicationStyle.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <utility>

namespace quorvel {

struct DeferredIconEngine::Shared {
    std::function<QIcon()> make;
    std::optional<QIcon> icon;
};

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : shared_(std::make_shared<Shared>(Shared{std::move(make), std::nullopt})) {}

DeferredIconEngine::DeferredIconEngine(std::shared_ptr<Shared> shared)
    : shared_(std::move(shared)) {}

const QIcon& DeferredIconEngine::icon() const {
    if (!shared_->icon) {
        shared_->icon = shared_->make();
        // Dropping the recipe frees what it captured. The stored icon, even a null one, keeps this
        // branch from running again, so the emptied function is not called.
        shared_->make = nullptr;
    }
    return *shared_->icon;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

QIconEngine* DeferredIconEngine::clone() const {
    return new DeferredIconEngine(shared_);  // owned by the QIcon that asked for the copy
}

ApplicationStyle::ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The option lives only for this call, and the widget may go before its icon is drawn.
    return QIcon(new DeferredIconEngine(
        [base = QPointer<QStyle>(baseStyle()), standardIcon, widget = QPointer(widget)] {
            // A base style destroyed before the first drawing leaves the guarded pointer null, and
            // the engine then keeps an empty icon for good.
            return base != nullptr ? base->standardIcon(standardIcon, nullptr, widget) : QIcon();
        }));
}

void installApplicationStyle() {
    QApplication::setStyle(new ApplicationStyle);  // owned by the application
}

}  // namespace quorvel
