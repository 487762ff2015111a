#pragma once

#include <QLabel>

namespace quorvel {

// A one-line label that shortens its text with an ellipsis when the text does not fit, instead of
// cutting it off mid-letter; the whole text is then its tool tip.
class ElidedLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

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
