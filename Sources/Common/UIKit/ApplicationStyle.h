#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QProxyStyle>
#include <functional>
#include <memory>

namespace quorvel {

// An icon made the first time it is drawn or measured, for icons that a window holds from the
// start but seldom shows. Copies share the one icon.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    // Not null without making it: only icons known to exist are deferred.
    bool isNull() override { return false; }

  private:
    struct Shared;
    explicit DeferredIconEngine(std::shared_ptr<Shared> shared);
    const QIcon& icon() const;

    std::shared_ptr<Shared> shared_;
};

// The application's widget style: the platform's own, except that the menu bar's overflow arrows
// are made from the style's icons only when one shows. Made with the menu bar, they would look up
// the icon theme and open Qt's image plug-ins before the first frame, for arrows that show only
// when the menus do not fit.
class ApplicationStyle final : public QProxyStyle {
  public:
    ApplicationStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

// Makes ApplicationStyle the application's style (the application owns it). Call after the
// application object exists and before any widget is made.
void installApplicationStyle();

}  // namespace quorvel
