// Colour and path images made in code, and the named images of the resources.

#include <gtest/gtest.h>

#include <QPainterPath>
#include <limits>

#include "Common/UIKit/ImageRendering.h"
#include "Common/UIKit/Images.h"

namespace quorvel {
namespace {

// Qt caches the scaled forms of an icon under its source pixmap's key: a named image drawn anew on
// every request would leave new cache entries behind with every screen that shows it.
TEST(ImagesTest, ANamedImageAskedAgainIsTheOneDrawnBefore) {
    const QSize side(20, 20);
    const QPixmap pixmap = pixmapNamed("icon_close", side, 2.0);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmapNamed("icon_close", side, 2.0).cacheKey(), pixmap.cacheKey());
    EXPECT_NE(pixmapNamed("icon_close", side, 1.0).cacheKey(), pixmap.cacheKey());

    const QIcon tinted = tintedIconNamed("icon_close", Qt::red, side);
    ASSERT_FALSE(tinted.isNull());
    EXPECT_EQ(tintedIconNamed("icon_close", Qt::red, side).cacheKey(), tinted.cacheKey());
    EXPECT_NE(tintedIconNamed("icon_close", Qt::blue, side).cacheKey(), tinted.cacheKey());

    EXPECT_EQ(iconNamed("icon_close").cacheKey(), iconNamed("icon_close").cacheKey());
    EXPECT_TRUE(pixmapNamed("no_such_image", side).isNull());
    EXPECT_TRUE(iconNamed("no_such_image").isNull());
}

// A picture drawn ahead on a worker thread is the one that would be drawn on the spot: its size,
// its ratio and every pixel; kept as any other, and only for the size and ratio prepared.
TEST(ImagesTest, APreparedImageIsTheOneDrawnOnTheSpot) {
    const std::string_view name = "img_device_card_headset_rondel3";
    const QSize side(61, 47);
    prepareImageNamed(name, side, 2.0);
    prepareImageNamed("no_such_image", side, 2.0);
    const QPixmap prepared = pixmapNamed(name, side, 2.0);
    ASSERT_FALSE(prepared.isNull());
    EXPECT_EQ(prepared.size(), side * 2);
    EXPECT_EQ(prepared.devicePixelRatio(), 2.0);
    EXPECT_EQ(pixmapNamed(name, side, 2.0).cacheKey(), prepared.cacheKey());
    EXPECT_TRUE(pixmapNamed("no_such_image", side, 2.0).isNull());

    // The same device pixels, drawn here: twice the size at the ratio 1.
    const QPixmap onTheSpot = pixmapNamed(name, side * 2, 1.0);
    ASSERT_EQ(onTheSpot.size(), prepared.size());
    EXPECT_EQ(onTheSpot.devicePixelRatio(), 1.0);
    QImage expected = onTheSpot.toImage();
    expected.setDevicePixelRatio(2.0);
    EXPECT_EQ(prepared.toImage(), expected);
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::transparent);
    blank.setDevicePixelRatio(2.0);
    EXPECT_NE(expected, blank);
}

TEST(ImageRenderingTest, ColourImagesHaveTheSizeAndColourAsked) {
    const QImage clear = image(Qt::transparent, QSizeF(1, 1));
    ASSERT_FALSE(clear.isNull());
    EXPECT_EQ(clear.size(), QSize(1, 1));
    EXPECT_EQ(clear.pixelColor(0, 0).alpha(), 0);

    const QImage translucent = image(QColor(255, 0, 0, 128), QSizeF(3, 2), 2.0);
    EXPECT_EQ(translucent.size(), QSize(6, 4));
    EXPECT_EQ(translucent.deviceIndependentSize(), QSizeF(3, 2));
    const QColor pixel = translucent.pixelColor(5, 3);
    EXPECT_EQ(pixel.red(), 255);
    EXPECT_NEAR(pixel.alpha(), 128, 1);
}

TEST(ImageRenderingTest, PathImagesCoverThePathsBoundsWhereverItLies) {
    // A circle of radius 5 around (20, 20): a 10 x 10 image with the whole circle in it.
    QPainterPath circle;
    circle.addEllipse(QPointF(20, 20), 5, 5);
    const QImage disc = image(circle, Qt::black);
    ASSERT_EQ(disc.size(), QSize(10, 10));
    EXPECT_EQ(disc.pixelColor(5, 5).alpha(), 255);
    EXPECT_GT(disc.pixelColor(5, 0).alpha(), 0);  // the top of the circle is in
    EXPECT_EQ(disc.pixelColor(0, 0).alpha(), 0);  // the corners outside it are clear
    EXPECT_EQ(disc.pixelColor(9, 9).alpha(), 0);
}

// A 30 x 30 square with a 10 x 10 square in its middle, the inner one drawn clockwise like the
// outer one or the other way round.
QPainterPath squareWithHole(bool holeSameDirection) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(30, 0);
    path.lineTo(30, 30);
    path.lineTo(0, 30);
    path.closeSubpath();
    path.moveTo(10, 10);
    if (holeSameDirection) {
        path.lineTo(20, 10);
        path.lineTo(20, 20);
        path.lineTo(10, 20);
    } else {
        path.lineTo(10, 20);
        path.lineTo(20, 20);
        path.lineTo(20, 10);
    }
    path.closeSubpath();
    return path;
}

TEST(ImageRenderingTest, PathsFillWithTheNonZeroRule) {
    // Qt paths fill even-odd unless told otherwise; these images fill them non-zero all the same.
    const QImage filled = image(squareWithHole(true), Qt::blue);
    EXPECT_EQ(filled.pixelColor(15, 15), QColor(Qt::blue));
    const QImage holed = image(squareWithHole(false), Qt::blue);
    EXPECT_EQ(holed.pixelColor(15, 15).alpha(), 0);
    EXPECT_EQ(holed.pixelColor(5, 5), QColor(Qt::blue));
}

TEST(ImageRenderingTest, EmptyAndOddSizesGiveNoImage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(-3, 4), QSizeF(4, 0), QSizeF(nan, 4),
                              QSizeF(1e9, 1), QSizeF(20000, 20000)}) {
        EXPECT_TRUE(image(Qt::red, size).isNull()) << size.width() << "x" << size.height();
    }
    EXPECT_TRUE(image(Qt::red, QSizeF(2, 2), 0).isNull());
    EXPECT_TRUE(image(QPainterPath(), Qt::red).isNull());
    QPainterPath line;
    line.moveTo(0, 5);
    line.lineTo(10, 5);  // no height, nothing to fill
    EXPECT_TRUE(image(line, Qt::red).isNull());
}

}  // namespace
}  // namespace quorvel
