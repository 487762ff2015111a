// The device pictures stand out from the circle they are drawn on, in both appearances: their
// outline reaches the contrast a user needs to see a shape.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/UIKit/DevicePicturePainter.h"
#include "Common/UIKit/ImageRendering.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Features/MainUI/Models/DeviceCardViewModel.h"
#include "UiSupport/PixelMeasures.h"
#include "UiSupport/UiFixture.h"

namespace quorvel {
namespace {

// The share of the picture's outline (its outermost opaque pixels) that reaches 3:1 against
// `background`.
double visibleOutlineShare(const QImage& picture, QColor background) {
    constexpr int opaque = 230;
    const int side = picture.width();
    int outline = 0;
    int visible = 0;
    for (int y = 1; y < side - 1; ++y) {
        for (int x = 1; x < side - 1; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) < opaque) {
                continue;
            }
            const bool outermost = qAlpha(picture.pixel(x - 1, y)) < opaque ||
                                   qAlpha(picture.pixel(x + 1, y)) < opaque ||
                                   qAlpha(picture.pixel(x, y - 1)) < opaque ||
                                   qAlpha(picture.pixel(x, y + 1)) < opaque;
            if (!outermost) {
                continue;
            }
            ++outline;
            visible += testing::contrastRatio(pixel, background) >= 3.0 ? 1 : 0;
        }
    }
    return outline == 0 ? 0.0 : static_cast<double>(visible) / outline;
}

// The share of the outline of `shape` that reaches 3:1 against `background` where `picture`
// (drawn over the same area) is laid over it: the edge of what `shape` covers with nearly its
// strongest alpha (a faded picture is measured as it is drawn, the antialiased rim that fades into
// the card is not).
double visibleOutlineShareOver(const QImage& picture, QColor background, const QImage& shape) {
    int strongest = 0;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            strongest = std::max(strongest, qAlpha(shape.pixel(x, y)));
        }
    }
    const int covered = std::max(1, strongest * 9 / 10);
    const auto covers = [&](int x, int y) { return qAlpha(shape.pixel(x, y)) >= covered; };
    int outline = 0;
    int visible = 0;
    for (int y = 1; y < shape.height() - 1; ++y) {
        for (int x = 1; x < shape.width() - 1; ++x) {
            if (!covers(x, y) ||
                (covers(x - 1, y) && covers(x + 1, y) && covers(x, y - 1) && covers(x, y + 1))) {
                continue;
            }
            const QRgb pixel = picture.pixel(x, y);
            const double alpha = qAlpha(pixel) / 255.0;
            const auto mix = [&](int top, int bottom) {
                return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
            };
            const QRgb drawn =
                qRgb(mix(qRed(pixel), background.red()), mix(qGreen(pixel), background.green()),
                     mix(qBlue(pixel), background.blue()));
            ++outline;
            visible += testing::contrastRatio(drawn, background) >= 3.0 ? 1 : 0;
        }
    }
    return outline == 0 ? 0.0 : static_cast<double>(visible) / outline;
}

double visibleOutlineShareOver(const QImage& picture, QColor background) {
    return visibleOutlineShareOver(picture, background, picture);
}

using DevicePicturesTest = testing::UiFixture;

TEST_F(DevicePicturesTest, EveryDetailPictureKeepsItsKeylineOnTheCardInBothAppearances) {
    const QSize size(450, 300);
    struct Picture {
        std::string name;
        QImage image;
    };
    std::vector<Picture> pictures;
    for (const char* name : {"img_hpx", "img_htb", "img_hrd", "img_mtb", "img_mcv", "img_kpx"}) {
        pictures.push_back({name, pixmapNamed(name, size).toImage()});
    }
    // The Corvane touch card's picture, and its grey copy that stands in during a drag.
    const QImage corvane =
        pixmapNamed("img_device_card_headset_corvane", QSize(300, 300)).toImage();
    pictures.push_back({"img_device_card_headset_corvane", corvane});
    pictures.push_back({"img_device_card_headset_corvane greyed", greyedPicture(corvane)});
    for (const Picture& picture : pictures) {
        ASSERT_FALSE(picture.image.isNull()) << picture.name;
        const QImage argb = picture.image.convertToFormat(QImage::Format_ARGB32);
        for (const bool dark : {false, true}) {
            EXPECT_GE(visibleOutlineShareOver(argb, namedColor("c_card_background", dark)), 0.9)
                << picture.name << (dark ? " on the dark card" : " on the light card");
        }
    }
}

// While a function is dragged the screens dim their device picture; its outline stays.
TEST_F(DevicePicturesTest, ADimmedPictureKeepsItsKeylineAndAHiddenOneDrawsNothing) {
    const QSize size(450, 300);
    for (const char* name : {"img_hpx", "img_htb", "img_hrd", "img_mtb", "img_mcv", "img_kpx"}) {
        DevicePicturePainter picture;
        picture.setPicture(imageResourcePath(name));
        ASSERT_TRUE(picture.hasPicture()) << name;
        const auto drawn = [&](qreal opacity) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), opacity, nullptr);
            painter.end();
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        // The two-button headsets and Rondel 3 dim to 0.4, the mice and the keyboard to 0.7;
        // the outline is the undimmed picture's.
        const QImage whole = drawn(1);
        for (const qreal opacity : {0.4, 0.7}) {
            const QImage dimmed = drawn(opacity);
            for (const bool dark : {false, true}) {
                EXPECT_GE(
                    visibleOutlineShareOver(dimmed, namedColor("c_card_background", dark), whole),
                    0.9)
                    << name << " at " << opacity << (dark ? " on the dark card" : " on light");
            }
        }
        // A picture faded out (the keyboard's highlight layer) leaves no keyline behind.
        const QImage hidden = drawn(0);
        bool empty = true;
        for (int y = 0; y < hidden.height() && empty; ++y) {
            for (int x = 0; x < hidden.width() && empty; ++x) {
                empty = qAlpha(hidden.pixel(x, y)) == 0;
            }
        }
        EXPECT_TRUE(empty) << name;
    }
}

TEST_F(DevicePicturesTest, EveryCardPictureKeepsItsOutlineOnLightAndDark) {
    constexpr int side = 248;
    // Every picture on its circle, light above dark, for a look at them side by side.
    QImage sheet(side * 9, side * 2, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    int column = 0;
    const DeviceType types[] = {DeviceType::headset(HeadsetSubtype::corvane),
                                DeviceType::headset(HeadsetSubtype::pallix),
                                DeviceType::headset(HeadsetSubtype::rondel3),
                                DeviceType::headset(HeadsetSubtype::tamber),
                                DeviceType::mouse(MouseSubtype::corvane),
                                DeviceType::mouse(MouseSubtype::tamber),
                                DeviceType::keyboard(KeyboardSubtype::pallix),
                                DeviceType::keyboard(KeyboardSubtype::corvane),
                                DeviceType::keyboard(KeyboardSubtype::tamber)};
    for (const DeviceType type : types) {
        const std::string name = DeviceCardViewModel::defaultImage(type);
        const QImage picture =
            pixmapNamed(name, QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull()) << name;
        for (const bool dark : {false, true}) {
            const QColor circle = namedColor("c_device_card_image_background", dark);
            EXPECT_GE(visibleOutlineShare(picture, circle), 0.9)
                << name << (dark ? " on dark" : " on light");
            const QRect cell(column * side, dark ? side : 0, side, side);
            painter.fillRect(cell, namedColor("c_card_background", dark));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(circle);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(cell);
            painter.drawImage(cell, picture);
        }
        ++column;
    }
    painter.end();
    QLabel view;
    view.setPixmap(QPixmap::fromImage(sheet));
    view.resize(sheet.size());
    snapshot(&view, QStringLiteral("device_pictures"));
}

}  // namespace
}  // namespace quorvel
