#pragma once

#include <QString>

namespace quorvel {

// The application's style sheet in the appearance in force, built from the named colours.
QString applicationStyleSheet();

}  // namespace quorvel
