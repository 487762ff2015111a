#pragma once

#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace quorvel {

class BaseViewController;

// Builds screens by their storyboard and identifier (the class name), the way the screens were
// laid out in resources. Each feature registers its screens at start-up. Asking for a screen
// nobody registered is a programming error: it asserts in debug builds; in release builds it is
// logged and gives no screen.
class ScreenFactory {
  public:
    using Creator = std::function<BaseViewController*()>;

    static ScreenFactory& shared();

    void registerScreen(const QString& storyboard, const QString& identifier, Creator creator);
    bool knows(const QString& storyboard, const QString& identifier) const;
    BaseViewController* instantiate(const QString& storyboard, const QString& identifier) const;

    template <typename Screen>
    Screen* instantiate(const QString& storyboard, const QString& identifier) const {
        return qobject_cast<Screen*>(instantiate(storyboard, identifier));
    }

  private:
    std::map<std::pair<QString, QString>, Creator> creators_;
};

}  // namespace quorvel
