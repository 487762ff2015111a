// The mouse screens of both lines, opened directly with a profile of their line: the pages and
// their cards, what the cards store, and how every page looks in the light and dark appearance.

#include <gtest/gtest.h>

#include <QTest>

#include "Features/DeviceDetail/Mouse/MouseScreenSupport.h"

namespace quorvel::testing {
namespace {

TEST_F(MouseScreenTest, EveryPageOfBothMiceShowsInLightAndDark) {
    for (const bool dark : {false, true}) {
        setDark(dark);
        for (const char* line : {"mtb", "mcv"}) {
            MouseDetailViewController* screen =
                std::string_view(line) == "mtb"
                    ? static_cast<MouseDetailViewController*>(openTamber(tamberProfile()))
                    : openCorvane(corvaneProfile());
            const std::size_t count = screen->featurePageViewControllers().size();
            ASSERT_GE(count, 3U) << line;
            for (std::size_t page = 0; page < count; ++page) {
                showPage(screen, page);
                snapshot(root, QStringLiteral("mouse_%1_page%2_%3")
                                   .arg(QString::fromLatin1(line))
                                   .arg(page)
                                   .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
            root->dismiss(false);
            settle();
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
