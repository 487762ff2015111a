#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace quorvel {

// A question asked inside a screen rather than presented over it (a card's own confirmation),
// with a safe answer that changes nothing (No, Cancel) and one that acts. While it is asked the
// keyboard treats it as a desktop treats a question: the focus starts on the safe answer, Tab and
// Shift+Tab go round the two answers, Return and Enter press the focused one, and Escape gives the
// safe answer, from within the question or from anywhere on its screen (the screen stays open).
// Once answered, the focus goes back to the control the question was asked from.
class InlineQuestion : public QWidget {
    Q_OBJECT
  public:
    explicit InlineQuestion(QWidget* parent = nullptr);

    QAbstractButton* safeAnswer() const { return safe_; }
    QAbstractButton* actingAnswer() const { return acting_; }

    // Takes the focus on the safe answer, noting the control that had it to give it back after
    // the answer. Call once the question shows, before that control is disabled.
    void ask();
    bool isAsking() const { return asking_; }
    // Answers as the safe answer's button would; false when nothing is asked.
    bool answerSafely();

  protected:
    // The two answers, once built; each press of one of them ends the question and calls
    // `answered`.
    void setAnswers(QAbstractButton* safe, QAbstractButton* acting);
    // The owner hears the answer: true for the acting one.
    virtual void answered(bool acting) = 0;

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void finish(bool acting);

    QAbstractButton* safe_ = nullptr;
    QAbstractButton* acting_ = nullptr;
    QPointer<QWidget> askedFrom_;
    bool asking_ = false;
};

}  // namespace quorvel
