#pragma once

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace quorvel {

// A caption of a switch editor.
QLabel* makeSwitchCaption(const QString& text);

// Hands what the user typed into a millimetre field to `apply` (in tenths of a millimetre) once
// the edit ends. Text that is no number shows the alert `alertTitle` instead; either way
// `reload` then shows the stored value again. A field the user did not change is only reloaded.
void connectTenthsField(QLineEdit* field, const QString& alertTitle,
                        std::function<bool()> hasViewModel, std::function<void(std::int64_t)> apply,
                        std::function<void()> reload);

}  // namespace quorvel
