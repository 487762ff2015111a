#pragma once

#include <QAbstractButton>

namespace quorvel {

// An on/off switch: a rounded track with a knob, in the accent colour while on. A click flips
// it and emits `toggled`, as a checkable button does.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
