/*
 * Shows a temporary box over a host widget with a spinner, an image or just text. The static show
 * functions all lead to make(), which creates the widget hidden and has appear() run later from
 * the main run loop. A message or image then closes on a timer, while a spinner turns until
 * hideAnimated() is called; both end in finish(), which deletes the widget. Callers should
 * therefore not count on the returned pointer staying valid.
 */
#include "Common/UIKit/HUD.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/PageCover.h"
#include "Common/UIKit/ViewHierarchy.h"

namespace quorvel {
namespace {

// Negative values become zero, and so does NaN, because std::max returns its first argument when
// the comparison fails.
RunLoop::Duration seconds(double value) {
    return std::chrono::duration_cast<RunLoop::Duration>(
        std::chrono::duration<double>(std::max(0.0, value)));
}

// Plain text wins over rich text. Rich text is parsed as HTML and loses its formatting:
// "<b>Hi</b>" gives "Hi".
QString plainOf(const QString& text, const QString& rich) {
    if (!text.isEmpty()) {
        return text;
    }
    if (rich.isEmpty()) {
        return {};
    }
    QTextDocument document;
    document.setHtml(rich);
    return document.toPlainText();
}

constexpr int kMaxLines = 8;

}  // namespace

HUD::HUD(QWidget* host, Mode mode, const QString& text, const QString& imageName)
    : QWidget(host), mode_(mode), text_(text), imageName_(imageName) {
    setObjectName(QStringLiteral("hud"));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    QWidget::hide();
}

HUD::~HUD() = default;

HUD* HUD::make(QWidget* host, Mode mode, const QString& text, const QString& imageName,
               double delay) {
    if (host == nullptr) {
        host = keyWindow();
    }
    auto* hud = new HUD(host, mode, text, imageName);
    // The HUD is a child of its host and may be destroyed with it before the callback runs; the
    // guard is then null and nothing happens.
    QPointer<HUD> guard(hud);
    // NaN and negative delays count as none; the HUD still appears in a later turn of the loop.
    const double wait = std::isnan(delay) ? 0.0 : std::max(0.0, delay);
    auto appearLater = [guard] {
        if (guard != nullptr) {
            guard->appear();
        }
    };
    if (wait == 0.0) {
        mainRunLoop().post(appearLater);
    } else {
        // hideTimer_ holds the wait for the appearance first and the wait for the closing later,
        // so finish() can cancel whichever is pending.
        hud->hideTimer_ = mainRunLoop().startTimer(seconds(wait), false, appearLater);
    }
    return hud;
}

HUD* HUD::show() {
    return make(nullptr, Mode::indeterminate, {}, {}, 0);
}

HUD* HUD::showLoading(const QString& message, QWidget* host, double delay) {
    return make(host, Mode::indeterminate, message, {}, delay);
}

HUD* HUD::showLoading(const QString& message, const QString& richMessage, QWidget* host,
                      double delay) {
    return make(host, Mode::indeterminate, plainOf(message, richMessage), {}, delay);
}

HUD* HUD::show(const QString& message, const QString& imageName, const QString& richMessage,
               QWidget* host, double delay) {
    return make(host, imageName.isEmpty() ? Mode::text : Mode::customView,
                plainOf(message, richMessage), imageName, delay);
}

HUD* HUD::showWithMsg(const QString& message, double delay, QWidget* host) {
    return show(message, {}, {}, host, delay);
}

HUD* HUD::showSucWithMsg(const QString& message, double delay, QWidget* host) {
    return show(message, {}, {}, host, delay);
}

HUD* HUD::showFailWithMsg(const QString& message, double delay, QWidget* host) {
    return show(message, {}, {}, host, delay);
}

void HUD::appear() {
    shown_ = true;
    shownAt_ = mainRunLoop().now();
    if (parentWidget() != nullptr) {
        cover_ = std::make_unique<PageCover>(*this);
        // Qualified because the show functions of this class hide QWidget's; a plain show() would
        // create another HUD.
        QWidget::show();
        raise();
    }
    QPointer<HUD> guard(this);
    if (mode_ == Mode::indeterminate) {
        // Twelve steps of 30 degrees at 80 ms make a full turn in 960 ms.
        spinnerTimer_ = mainRunLoop().startTimer(std::chrono::milliseconds(80), true, [guard] {
            if (guard != nullptr) {
                guard->spinnerAngle_ = (guard->spinnerAngle_ + 30) % 360;
                guard->update();
            }
        });
        // A hide asked for before the appearance was only noted. Calling again now, with shown_
        // and shownAt_ set, lets the spinner stay for its minimum time.
        if (hideRequested_) {
            hideAnimated();
        }
        return;
    }
    hideTimer_ = mainRunLoop().startTimer(seconds(messageShowTime), false, [guard] {
        if (guard != nullptr) {
            guard->finish();
        }
    });
}

// Closes at once when the minimum time has passed, otherwise waits for the remainder. A call
// before the appearance leaves only the flag, which appear() reads for spinners.
void HUD::hideAnimated() {
    hideRequested_ = true;
    if (!shown_) {
        return;  // hides as soon as it has appeared and shown for its minimum time
    }
    const auto shownFor = mainRunLoop().now() - shownAt_;
    const auto minimum = seconds(minimumShowTime);
    if (shownFor >= minimum) {
        finish();
        return;
    }
    QPointer<HUD> guard(this);
    hideTimer_ = mainRunLoop().startTimer(minimum - shownFor, false, [guard] {
        if (guard != nullptr) {
            guard->finish();
        }
    });
}

void HUD::finish() {
    spinnerTimer_.cancel();
    hideTimer_.cancel();
    QWidget::hide();
    // Deletion is deferred because finish() can run inside a callback of one of this object's own
    // timers.
    deleteLater();
}

void HUD::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    const int textWidth = 260;
    QRect textRect;
    if (!text_.isEmpty()) {
        // Measured with the same font and flags as the drawing below; if they differed, the text
        // could wrap differently and no longer fit the box.
        textRect = metrics.boundingRect(QRect(0, 0, textWidth, metrics.lineSpacing() * kMaxLines),
                                        Qt::AlignHCenter | Qt::TextWordWrap, text_);
    }
    const bool hasIndicator = mode_ != Mode::text;
    const int indicator = hasIndicator ? 40 : 0;
    const int gap = hasIndicator && !text_.isEmpty() ? 14 : 0;
    // The margins are 24 on each side and 20 above and below. A spinner alone gives 88 by 80; with
    // text measuring 100 by 18 the box is 148 by 112, including the gap of 14.
    const int width = std::max({indicator, textRect.width()}) + 48;
    const int height = indicator + gap + textRect.height() + 40;
    bezel_ = QRect((this->width() - width) / 2, (this->height() - height) / 2, width, height);

    QPainterPath path;
    path.addRoundedRect(bezel_, 14, 14);
    painter.fillPath(path, namedColor("c_hud_background"));

    const QColor content = namedColor("c_hud_text");
    int y = bezel_.top() + 20;
    if (mode_ == Mode::indeterminate) {
        const QPointF centre(bezel_.center().x(), y + indicator / 2.0);
        for (int spoke = 0; spoke < 12; ++spoke) {
            QColor color = content;
            // The opacity rises from about 0.22 at spoke 0 to about 0.93 at spoke 10, then falls
            // to 0.15 at spoke 11, so the bright end seems to lead as the angle grows.
            color.setAlphaF(0.15 + 0.85 * static_cast<double>((spoke + 1) % 12) / 12.0);
            painter.save();
            painter.translate(centre);
            painter.rotate(spinnerAngle_ + spoke * 30);
            painter.setPen(QPen(color, 3.5, Qt::SolidLine, Qt::RoundCap));
            // With the round cap a spoke reaches 19.75 from the centre, just inside the 40-pixel
            // indicator.
            painter.drawLine(QPointF(0, -18), QPointF(0, -10));
            painter.restore();
        }
    } else if (mode_ == Mode::customView) {
        const QPixmap image =
            pixmapNamed(imageName_.toStdString(), QSize(indicator, indicator), devicePixelRatioF());
        painter.drawPixmap(bezel_.center().x() - indicator / 2, y, image);
    }
    // In text mode both values are 0, so the text starts directly at the top margin.
    y += indicator + gap;
    if (!text_.isEmpty()) {
        painter.setFont(font);
        painter.setPen(content);
        painter.drawText(QRect(bezel_.left() + 24, y, width - 48, textRect.height()),
                         Qt::AlignHCenter | Qt::TextWordWrap, text_);
    }
}

}  // namespace quorvel
