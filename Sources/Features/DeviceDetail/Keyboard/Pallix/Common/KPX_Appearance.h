#pragma once

#include <QString>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

class QWidget;

namespace quorvel {

// The keyboard screens' named colours; registered once, before the first screen shows.
void registerKeyboardColors();

// The keyboard screens' text of `text` in the interface language.
QString kpxText(const KPX_Text& text);
// The title a key function shows: the catalogue's text, a macro's name, "+" for the add entry.
QString keyFuncTitle(const KPX_KeyFunc& func);

// Gives `root` the keyboard screens' style sheet in the appearance in force, and again whenever
// the appearance changes, while `root` lives.
void applyKeyboardStyle(QWidget* root);

}  // namespace quorvel
