/*
 * Checks the measuring of text against Qt's own font metrics, first on one line and then wrapped
 * into a given width.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "Common/UIKit/TextMetrics.h"

namespace quorvel {
namespace {

TEST(TextMetricsTest, WrappedTextGrowsDownwardsWithinItsWidth) {
    QFont font;
    font.setPixelSize(14);
    const QString text =
        QStringLiteral("The update could not be installed. Quorvel was left as it was.");
    const QSizeF line = textSizeOnOneLine(text, font);
    const QFontMetricsF metrics(font);
    EXPECT_EQ(line.width(), std::ceil(metrics.horizontalAdvance(text)));
    EXPECT_EQ(line.height(), std::ceil(metrics.height()));

    // Ten pixels to spare must not change the height. At 120 pixels the sentence needs three lines
    // or more; the floor tolerates a fractional line spacing.
    const QSizeF wide = textSize(text, font, line.width() + 10);
    EXPECT_EQ(wide.height(), line.height());
    const QSizeF narrow = textSize(text, font, 120);
    EXPECT_LE(narrow.width(), 120);
    EXPECT_GE(narrow.height(), 3 * std::floor(metrics.lineSpacing()));
    // A line break always starts a new line, even with room to spare.
    EXPECT_GT(textSize(QStringLiteral("a\nb"), font, 500).height(), line.height());
}

}  // namespace
}  // namespace quorvel
