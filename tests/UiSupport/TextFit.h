#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace quorvel::testing {

// One text on screen that a user cannot read whole.
struct TextFitProblem {
    QString text;
    // "label#name in Parent#name > ...", from the widget up to the screen.
    QString where;
    QString why;
};

// Every text a label or a button of `screen` shows (visible widgets only) that does not fit its
// widget's content rectangle, is cut off by a widget around it, is shortened with an ellipsis, or
// overlaps the text of another widget. Texts are measured with the widget's own font as Qt lays
// them out: a label's lines (wrapped at its width when it wraps), a button's one line beside its
// icon. Painted texts (pictures, sliders' own drawing) are not looked at.
std::vector<TextFitProblem> textFitProblems(QWidget* screen);

// The problems as lines for a test's failure message.
QString describe(const std::vector<TextFitProblem>& problems);

}  // namespace quorvel::testing
