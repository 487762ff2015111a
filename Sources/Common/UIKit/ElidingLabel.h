#pragma once

#include <QLabel>
#include <QString>

namespace quorvel {

// A one-line label that shows as much of its text as its width allows and ends it with an
// ellipsis, never growing its parent: a long name keeps the controls beside it in place. The
// whole text is its tool tip and accessible name while it is cut.
class ElidingLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    const QString& fullText() const { return fullText_; }
    // Whether the text shown is cut.
    bool isElided() const { return text() != fullText_; }

    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void elide();

    QString fullText_;
};

}  // namespace quorvel
