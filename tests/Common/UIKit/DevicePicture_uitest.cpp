// The device picture with lit outlines: what the painter draws, where the view finds outlines,
// and how it looks in the light and dark appearance.

#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <memory>

#include "Common/UIKit/DevicePicturePainter.h"
#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutlinePaths.h"
#include "Support/FixtureFiles.h"
#include "Support/ScratchFolder.h"
#include "UiSupport/UiFixture.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel::testing {
namespace {

constexpr std::array kSampleColors{
    NamedColorEntry{"c_toolkit_sample_glow", 0xFF2D6BE4, 0xFFFF9F1C},
};

QString fixture(const char* name) {
    return QString::fromStdString(fixturePath(std::string("Outlines/") + name));
}

std::shared_ptr<const OutlineSet> buttonOutlines() {
    return std::make_shared<const OutlineSet>(OutlineSet::fromFile(
        fixturePath("Outlines/buttons.svg"), {"left", "ring", "filled_ring", "circle"}));
}

class DevicePictureTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerNamedColors(kSampleColors);
        // A picture of one flat colour over the whole canvas.
        redPicture = QString::fromStdString(scratch.write(
            "red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 600">)"
                       R"(<rect width="900" height="600" fill="#ff0000"/></svg>)"));
    }

    // The red picture at 0.4 over white, with `lit` lit in blue, drawn 900 x 600.
    QImage drawRed(const std::vector<std::string>& lit) {
        DevicePicturePainter painter;
        painter.setPicture(redPicture);
        const auto outlines = buttonOutlines();
        LitOutlines litOutlines{toPainterPath(outlines->joinedOutline(lit, {900, 600})),
                                QColor(0, 0, 255), 6};
        QImage canvas(900, 600, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter target(&canvas);
        painter.paint(target, QRectF(0, 0, 900, 600), 0.4, &litOutlines);
        return canvas;
    }

    ScratchFolder scratch;
    QString redPicture;
};

TEST_F(DevicePictureTest, LitOutlinesShowThePictureInFullWithAGlowAround) {
    const QImage drawn = drawRed({"left", "ring"});
    const QColor dimmed(255, 153, 153);  // red at 0.4 over white
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    EXPECT_EQ(drawn.pixelColor(200, 200), QColor(Qt::red));  // inside "left"
    EXPECT_EQ(drawn.pixelColor(520, 120), QColor(Qt::red));  // inside "ring"
    EXPECT_TRUE(near(drawn.pixelColor(650, 250), dimmed));   // the ring's hole is not lit
    EXPECT_TRUE(near(drawn.pixelColor(250, 555), dimmed));   // "circle" is not lit
    EXPECT_TRUE(near(drawn.pixelColor(850, 50), dimmed));    // far from any lit outline
    // Just outside a lit outline the glow tints the dimmed picture blue.
    const QColor glow = drawn.pixelColor(97, 300);
    EXPECT_GT(glow.blue() - glow.green(), 10) << glow.name().toStdString();

    // Nothing lit: the dimmed picture only.
    const QImage plain = drawRed({});
    EXPECT_TRUE(near(plain.pixelColor(200, 200), dimmed));
    EXPECT_TRUE(near(plain.pixelColor(97, 300), dimmed));
}

TEST_F(DevicePictureTest, TheViewFindsOutlinesOnItsCentredCanvas) {
    DevicePictureView view;
    view.setOutlines(buttonOutlines());
    view.resize(1000, 600);  // wider than 3:2: the canvas sits in the middle
    EXPECT_EQ(view.canvasRect(), QRectF(50, 0, 900, 600));
    EXPECT_EQ(view.outlineAt(QPointF(250, 200)), "left");
    EXPECT_EQ(view.outlineAt(QPointF(130, 200)), std::nullopt);  // left of "left" on the canvas
    EXPECT_EQ(view.outlineAt(QPointF(20, 300)), std::nullopt);   // beside the canvas
    EXPECT_EQ(view.outlinesIn(QRectF(400, 150, 200, 20)),
              (std::vector<std::string>{"left", "ring"}));

    view.resize(450, 400);  // taller: the canvas is 450 x 300 in the middle
    EXPECT_EQ(view.canvasRect(), QRectF(0, 50, 450, 300));
    EXPECT_EQ(view.outlineAt(QPointF(100, 150)), "left");
    EXPECT_EQ(view.heightForWidth(900), 600);

    // A view with no room gives no outlines and draws nothing, without complaint beyond a log.
    view.resize(0, 0);
    EXPECT_EQ(view.outlineAt(QPointF(0, 0)), std::nullopt);
    EXPECT_TRUE(view.outlinesIn(QRectF(0, 0, 10, 10)).empty());
}

TEST_F(DevicePictureTest, AMissingOutlineFileGivesAnEmptySet) {
    const auto outlines = outlineSetNamed("no_such_outlines", {"left"});
    EXPECT_TRUE(outlines->isEmpty());
    EXPECT_TRUE(outlines->error());
}

TEST_F(DevicePictureTest, SampleMouseLitInTheLightAndDarkAppearance) {
    QWidget card;
    card.setAutoFillBackground(true);
    card.resize(640, 440);
    auto* view = new DevicePictureView(&card);  // NOLINT(cppcoreguidelines-owning-memory)
    view->setGeometry(20, 20, 600, 400);
    view->setPicture(fixture("sample_mouse.svg"));
    view->setOutlines(std::make_shared<const OutlineSet>(
        OutlineSet::fromFile(fixturePath("Outlines/sample_mouse_outlines.svg"),
                             {"left", "right", "wheel", "dpi", "forward", "backward"})));
    ASSERT_TRUE(view->outlines()->missingIds().empty());
    view->setGlowColorName("c_toolkit_sample_glow");
    card.show();

    // Against a fixed white, the glow is the only colour that follows the appearance.
    const auto grabOnWhite = [&card] {
        QPalette palette = card.palette();
        palette.setColor(QPalette::Window, Qt::white);
        card.setPalette(palette);
        return card.grab().toImage();
    };
    const auto snapshotOnCard = [&card](const QString& name) {
        QPalette palette = card.palette();
        palette.setColor(QPalette::Window, namedColor("c_card_background"));
        card.setPalette(palette);
        snapshot(&card, name);
    };
    snapshotOnCard(QStringLiteral("device_picture_plain_light"));
    EXPECT_EQ(view->outlineAt(QPointF(250, 100)), "left");
    EXPECT_EQ(view->outlineAt(QPointF(300, 100)), "wheel");
    EXPECT_EQ(view->outlineAt(QPointF(205, 213)), "forward");
    EXPECT_EQ(view->outlineAt(QPointF(300, 300)), std::nullopt);

    view->setPictureOpacity(0.4);
    view->setLitOutlines({"left", "wheel"});
    const QImage light = grabOnWhite();
    snapshotOnCard(QStringLiteral("device_picture_lit_light"));
    setDark(true);
    const QImage dark = grabOnWhite();
    snapshotOnCard(QStringLiteral("device_picture_lit_dark"));
    setDark(false);

    const QPoint besideWheel = view->mapTo(&card, QPoint(300, 71));
    const QPoint farFromLit = view->mapTo(&card, QPoint(300, 300));
    EXPECT_NE(light.pixelColor(besideWheel), dark.pixelColor(besideWheel));
    EXPECT_EQ(light.pixelColor(farFromLit), dark.pixelColor(farFromLit));
}

}  // namespace
}  // namespace quorvel::testing
