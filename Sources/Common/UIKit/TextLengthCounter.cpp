/*
 * Shows the used and allowed length of a line edit in a label and marks the label once the limit
 * is reached.
 */
#include "Common/UIKit/TextLengthCounter.h"

#include <QLabel>
#include <QLineEdit>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"

namespace quorvel {

void attachLengthCounter(QLineEdit* field, QLabel* counter) {
    if (field == nullptr || counter == nullptr) {
        return;
    }
    counter->setProperty("role", QStringLiteral("lengthCounter"));
    const auto update = [field, counter] {
        const auto used = field->text().length();
        const int room = field->maxLength();
        const bool full = used >= room;
        counter->setText(full ? L("text_field_length_full", "%1/%2 · max").arg(used).arg(room)
                              : QStringLiteral("%1/%2").arg(used).arg(room));
        const QString limit =
            L("text_field_length_limit", "A name can have up to %1 characters.").arg(room);
        counter->setToolTip(limit);
        counter->setAccessibleDescription(full ? limit : QString());
        setStyleProperty(counter, "full", full);
    };
    // The counter is the connection's context, so the lambda goes when either widget does. The
    // limit is read at each text change; the direct call below fills the label before the first
    // one.
    QObject::connect(field, &QLineEdit::textChanged, counter, update);
    update();
}

}  // namespace quorvel
