#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QString>
#include <string>

class QLabel;

namespace quorvel {

class DevicePictureView;

// A text that can be pressed, as the mouse cards list their choices (scroll speeds, function
// groups, light modes, cursor values): drawn in one named colour, in another (and another
// weight) while it is the selected choice. Not a toggle: its owner sets what is selected.
class MouseTextButton final : public QAbstractButton {
    Q_OBJECT
  public:
    struct Style {
        std::string normalColor;
        std::string selectedColor;
        int pixelSize = 16;
        QFont::Weight normalWeight = QFont::Normal;
        QFont::Weight selectedWeight = QFont::Bold;
        int height = 24;
        // Room after the text.
        int trailing = 0;
    };

    MouseTextButton(const QString& text, Style style, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // The font the title shows in now.
    QFont titleFont() const;
    // Where the title is drawn: inside the room its ring keeps clear at each end.
    QRect textRect() const;
    // The title's size, for an owner that shrinks a title too long for the room it has.
    void setPixelSize(int pixelSize);
    // The width the title needs at `pixelSize`, with the room round it.
    int widthAt(int pixelSize) const;
    // The largest size from `largest` down to `smallest` at which the title fits `width` with
    // the room round it; `smallest` when none does.
    int largestPixelSizeWithin(int width, int largest, int smallest) const;

    QSize sizeHint() const override;
    // Never narrower than its text and the room round it, which its ring needs.
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The title's font in the heavier of its two weights, so that it does not move when chosen.
    QFont widestFont() const;
    // The room beside the title: the ring's clearance at each end and the room after it.
    int roomBesideTitle() const;

    Style style_;
    bool selected_ = false;
};

// A card's caption: a short bold title over a part of the card, in the primary text colour.
QLabel* makeCardCaption(const QString& text, QWidget* parent);
// A card's hint: a line of help in the secondary text colour, wrapped.
QLabel* makeCardHint(const QString& text, QWidget* parent);

// A value of the cursor card's lists.
using MTB_CursorCell = MouseTextButton;
using MCV_CursorCell = MouseTextButton;

// The buttons' picture draws its lit buttons itself: it is the overlay the buttons glow in.
using MTB_BtnHighlightContentView = DevicePictureView;
using MCV_BtnHighlightContentView = DevicePictureView;

}  // namespace quorvel
