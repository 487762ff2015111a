/*
 * Keeps the process's central in an atomic, unowned pointer and compares UUID texts.
 */
#include "Ports/BleCentral.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace quorvel {
namespace {
std::atomic<BleCentral*> installedCentral{nullptr};
}

bool BleUuid::equal(std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different lengths unequal; the casts matter because toupper
    // is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

BleCentral* installedBleCentral() {
    return installedCentral.load();
}

void setBleCentral(BleCentral* central) {
    installedCentral.store(central);
}

}  // namespace quorvel
