#pragma once

#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

namespace quorvel {

// A vertical list of choices of a mouse card (scroll speeds, light modes): one text button per
// choice, the selected one drawn in its selected style. A tap reports the choice's position; the
// owner stores it and selects it.
class MouseChoiceList final : public StackView {
    Q_OBJECT
  public:
    explicit MouseChoiceList(QWidget* parent = nullptr);

    // Makes one button per title, unless the list shows these titles already.
    void setChoices(const QStringList& titles, const MouseTextButton::Style& style);
    std::vector<MouseTextButton*> buttons() const;
    void setSelectedIndex(std::optional<std::size_t> index);

  signals:
    void chosen(std::size_t index);

  private:
    QStringList titles_;
};

}  // namespace quorvel
