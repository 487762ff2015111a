/*
 * Maps a pair of storyboard and identifier to a function that builds the screen, in one registry
 * shared by the whole program. A pair must be registered before it is first instantiated.
 */
#include "Common/UIKit/ScreenFactory.h"

#include <cassert>

#include "Common/Base/BaseViewController.h"
#include "Utils/Log.h"

namespace quorvel {

ScreenFactory& ScreenFactory::shared() {
    static ScreenFactory factory;
    return factory;
}

void ScreenFactory::registerScreen(const QString& storyboard, const QString& identifier,
                                   Creator creator) {
    // Registering the same pair again replaces the earlier creator.
    creators_[{storyboard, identifier}] = std::move(creator);
}

bool ScreenFactory::knows(const QString& storyboard, const QString& identifier) const {
    return creators_.contains({storyboard, identifier});
}

BaseViewController* ScreenFactory::instantiate(const QString& storyboard,
                                               const QString& identifier) const {
    const auto found = creators_.find({storyboard, identifier});
    if (found == creators_.end()) {
        logError("Storyboard " + storyboard.toStdString() + " has no screen " +
                 identifier.toStdString());
        assert(false && "unknown screen identifier");
        return nullptr;
    }
    // The creator runs on each call; the factory itself stores creators, not the screens they
    // return.
    return found->second();
}

}  // namespace quorvel
