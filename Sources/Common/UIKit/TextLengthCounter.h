#pragma once

class QLabel;
class QLineEdit;

namespace quorvel {

// Keeps `counter` telling how much of the field's room a name uses ("12/40") and saying when the
// field is full, so that a name that stops growing does not look like lost keystrokes.
void attachLengthCounter(QLineEdit* field, QLabel* counter);

}  // namespace quorvel
