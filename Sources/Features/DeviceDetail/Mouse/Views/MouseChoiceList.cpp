/*
 * Keeps a stack of text buttons in step with a list of titles and turns a click into a position.
 * The arranged views are the one record of the buttons: buttons() reads them afresh for the
 * rebuild, the clicks and the selection alike. Selection is a separate call to make after
 * setChoices(), since it marks only the buttons that exist by then.
 */
#include "Features/DeviceDetail/Mouse/Views/MouseChoiceList.h"

#include <algorithm>

namespace quorvel {

MouseChoiceList::MouseChoiceList(QWidget* parent) : StackView(StackView::Axis::vertical, parent) {
    setAlignment(StackView::Alignment::leading);
}

void MouseChoiceList::setChoices(const QStringList& titles, const MouseTextButton::Style& style) {
    // The style is not compared: the same titles in a new style keep the old buttons.
    if (titles == titles_ && buttons().size() == static_cast<std::size_t>(titles.size())) {
        return;
    }
    for (MouseTextButton* button : buttons()) {
        removeArrangedSubview(button);
        button->hide();
        button->deleteLater();
    }
    titles_ = titles;
    for (const QString& title : titles) {
        auto* button = new MouseTextButton(title, style, this);
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            const std::vector<MouseTextButton*> all = buttons();
            const auto found = std::find(all.begin(), all.end(), button);
            if (found != all.end()) {
                emit chosen(static_cast<std::size_t>(found - all.begin()));
            }
        });
        addArrangedSubview(button);
    }
}

std::vector<MouseTextButton*> MouseChoiceList::buttons() const {
    std::vector<MouseTextButton*> list;
    for (QWidget* view : arrangedSubviews()) {
        if (auto* button = qobject_cast<MouseTextButton*>(view)) {
            list.push_back(button);
        }
    }
    return list;
}

void MouseChoiceList::setSelectedIndex(std::optional<std::size_t> index) {
    const std::vector<MouseTextButton*> all = buttons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // An empty index equals no position, so it deselects every button.
        all[i]->setSelected(index == i);
    }
}

}  // namespace quorvel
