#pragma once

#include <QLineEdit>

namespace quorvel {

// A text field that refuses the edit actions (copy, cut, paste, select all, undo, redo), their
// keys, its context menu and pasting by the middle button and by dropping, while
// `isMenuRestricted` is set. Typing and deleting work as in any field.
class RestrictedTextField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool isMenuRestricted READ isMenuRestricted WRITE setMenuRestricted)
  public:
    enum class EditAction { copy, cut, paste, select, selectAll, undo, redo, deleteSelection };

    explicit RestrictedTextField(QWidget* parent = nullptr);

    bool isMenuRestricted() const { return restricted_; }
    void setMenuRestricted(bool restricted);
    // Whether the field performs `action` now.
    bool canPerformAction(EditAction action) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    bool restricted_ = true;
};

}  // namespace quorvel
