#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QListView;

namespace quorvel {

class WheelPickerModel;

// A one-column picker over a list of texts, the chosen row in the middle band. Setting the list
// does not show it: its owner reloads the picker after changing the list.
class SingleWheelPicker : public QWidget {
    Q_OBJECT
  public:
    static constexpr int pickerHeight = 300;

    explicit SingleWheelPicker(QWidget* parent = nullptr);
    ~SingleWheelPicker() override;

    QListView* picker() const { return picker_; }
    const QStringList& list() const { return list_; }
    void setList(QStringList list) { list_ = std::move(list); }
    // Shows the list as it is now.
    void reloadAllComponents();
    // The rows the picker shows.
    int numberOfRows() const;
    // The text of a row the picker shows; none outside them.
    QString titleForRow(int row) const;
    // Chooses `row` as the user would; tells `valueDidChanged` when set.
    void selectRow(int row);

    // Called with the text of the row the user chose.
    std::function<void(const QString&)> valueDidChanged;

    QSize sizeHint() const override;

  private:
    void setupUI();

    QStringList list_;
    WheelPickerModel* model_ = nullptr;
    QListView* picker_ = nullptr;
};

}  // namespace quorvel
