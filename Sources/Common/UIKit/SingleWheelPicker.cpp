/*
 * Shows a list of texts in a list view without scroll bars and reports the row that becomes
 * current. The texts pass through two stages: the picker holds the list its owner set, and the
 * model holds the copy taken at the last reload, which is what the view and the row queries see. A
 * choice by the user and a call to selectRow both end in the selection model's currentChanged
 * signal, which centres the row and then calls the callback.
 */
#include "Common/UIKit/SingleWheelPicker.h"

#include <QAbstractListModel>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quorvel {

// The picker's rows: the texts of the list as it was at the last reload.
class WheelPickerModel final : public QAbstractListModel {
  public:
    explicit WheelPickerModel(QObject* parent) : QAbstractListModel(parent) {}

    void reload(const QStringList& texts) {
        // The reset tells the view that all its old indexes are void; without it the view would go
        // on using the former row count.
        beginResetModel();
        shown_ = texts;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        // The list is flat, so a valid parent, which is a row, has no children.
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() < 0 || index.row() >= shown_.size()) {
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            return shown_.at(index.row());
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::AlignCenter);
        }
        if (role == Qt::SizeHintRole) {
            // With rows 40 high, a picker of 300 has room for at most seven and a half of them.
            return QSize(0, 40);
        }
        return {};
    }

  private:
    QStringList shown_;
};

SingleWheelPicker::SingleWheelPicker(QWidget* parent) : QWidget(parent) {
    setupUI();
}

SingleWheelPicker::~SingleWheelPicker() = default;

void SingleWheelPicker::setupUI() {
    model_ = new WheelPickerModel(this);
    picker_ = new QListView(this);
    picker_->setObjectName(QStringLiteral("wheelPicker"));
    picker_->setModel(model_);
    picker_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    picker_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picker_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picker_->setSelectionMode(QAbstractItemView::SingleSelection);
    picker_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    picker_->setFixedHeight(pickerHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picker_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(picker_, 0, Qt::AlignVCenter);
    // Connected after setModel, because setting a model gives the view a new selection model.
    connect(picker_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid()) {
                    return;
                }
                // The chosen row moves into the middle band, as on a wheel.
                picker_->scrollTo(current, QAbstractItemView::PositionAtCenter);
                if (valueDidChanged) {
                    valueDidChanged(titleForRow(current.row()));
                }
            });
}

void SingleWheelPicker::reloadAllComponents() {
    model_->reload(list_);
}

int SingleWheelPicker::numberOfRows() const {
    return model_->rowCount(QModelIndex());
}

QString SingleWheelPicker::titleForRow(int row) const {
    // A row out of range gives an invalid index, for which the model returns an empty variant and
    // thus an empty string.
    return model_->data(model_->index(row, 0), Qt::DisplayRole).toString();
}

void SingleWheelPicker::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (index.isValid()) {
        // Choosing the row that is already current emits no change, so the callback stays silent.
        picker_->setCurrentIndex(index);
    }
}

QSize SingleWheelPicker::sizeHint() const {
    // A width of -1 states no preference; the layout decides it.
    return {-1, pickerHeight};
}

}  // namespace quorvel
