/*
 * Builds the captions of the switch editors and turns the end of a text edit into a parse, an
 * apply and a reload through the caller's callbacks.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeatureSupport.h"

#include <QLabel>
#include <QLineEdit>

#include "Common/UIKit/AlertController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchValues.h"
#include "Utils/Log.h"

namespace quorvel {

QLabel* makeSwitchCaption(const QString& text) {
    auto* label = new QLabel(text);
    label->setProperty("kpxRole", QStringLiteral("caption"));
    return label;
}

void connectTenthsField(QLineEdit* field, const QString& alertTitle,
                        std::function<bool()> hasViewModel, std::function<void(std::int64_t)> apply,
                        std::function<void()> reload) {
    // The field is also the connection's context, so the callbacks are dropped with it. Whatever
    // they capture must live as long as the field.
    QObject::connect(
        field, &QLineEdit::editingFinished, field,
        [field, alertTitle, hasViewModel = std::move(hasViewModel), apply = std::move(apply),
         reload = std::move(reload)] {
            if (!hasViewModel()) {
                return;
            }
            if (!field->isModified()) {
                reload();
                return;
            }
            // One edit can end twice, on Return and again when focus leaves, perhaps for the
            // alert. Clearing the flag first makes the second signal only reload, without another
            // apply or alert.
            field->setModified(false);
            logInfo("textFieldDidEndEditing, text: " + field->text().toStdString(), "KPX");
            if (const std::optional<std::int64_t> tenths = parseTenths(field->text())) {
                apply(*tenths);
            } else {
                showOKAlert(alertTitle);
            }
            reload();
        });
}

}  // namespace quorvel
