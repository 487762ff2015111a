/*
 * Turns a device type byte into its line and text form, and the text back into a type. The subtype
 * readers decode the low bits, description joins kind and line into a name, and deviceTypeByName
 * searches a table made from those same names. Equality and hashing in the header rest on
 * description too, so changing a text here changes which types match.
 */
#include "Utils/DeviceType.h"

#include <map>

#include "Utils/Uuid.h"

namespace quorvel {

std::string_view rawValue(HeadsetSubtype line) {
    switch (line) {
        case HeadsetSubtype::corvane:
            return "corvane";
        case HeadsetSubtype::pallix:
            return "pallix";
        case HeadsetSubtype::rondel3:
            return "rondel3";
        case HeadsetSubtype::tamber:
            return "tamber";
    }
    // Reached only by a value outside the enumerators; it gives the same line as the default in
    // headsetSubtype.
    return "corvane";
}

std::string_view rawValue(MouseSubtype line) {
    return line == MouseSubtype::tamber ? "tamber" : "corvane";
}

std::string_view rawValue(KeyboardSubtype line) {
    switch (line) {
        case KeyboardSubtype::pallix:
            return "pallix";
        case KeyboardSubtype::corvane:
            return "corvane";
        case KeyboardSubtype::tamber:
            return "tamber";
    }
    return "tamber";
}

HeadsetSubtype DeviceType::headsetSubtype() const {
    switch (byte_ & 0x3FU) {
        case 1:
            return HeadsetSubtype::pallix;
        case 2:
            return HeadsetSubtype::rondel3;
        case 3:
            return HeadsetSubtype::tamber;
        default:
            return HeadsetSubtype::corvane;
    }
}

MouseSubtype DeviceType::mouseSubtype() const {
    // Only the lowest bit counts here, so 0x80 reads as corvane and 0x81 as tamber.
    return (byte_ & 0x01U) != 0 ? MouseSubtype::tamber : MouseSubtype::corvane;
}

KeyboardSubtype DeviceType::keyboardSubtype() const {
    // The numbering differs from the headsets: byte 0x41 leaves 1, which is corvane here but
    // pallix there.
    switch (byte_ & 0x3FU) {
        case 0:
            return KeyboardSubtype::pallix;
        case 1:
            return KeyboardSubtype::corvane;
        default:
            return KeyboardSubtype::tamber;
    }
}

std::string DeviceType::description() const {
    switch (kind()) {
        case DeviceKind::headset:
            // The namespace is spelled out because the member rawValue() hides the free functions
            // of that name.
            return "type_headset_" + std::string(quorvel::rawValue(headsetSubtype()));
        case DeviceKind::keyboard:
            return "type_keyboard_" + std::string(quorvel::rawValue(keyboardSubtype()));
        case DeviceKind::mouse:
            return "type_mouse_" + std::string(quorvel::rawValue(mouseSubtype()));
    }
    return {};
}

std::optional<DeviceType> deviceTypeByName(std::string_view name) {
    // Built once; function-local statics are initialised under the runtime's one-time guard.
    static const std::map<std::string, DeviceType, std::less<>> table = [] {
        // The transparent comparator lets find take a string_view without building a string.
        std::map<std::string, DeviceType, std::less<>> result;
        for (const auto line : allCases<HeadsetSubtype>()) {
            const auto type = DeviceType::headset(line);
            result.emplace(type.description(), type);
        }
        for (const auto line : allCases<MouseSubtype>()) {
            const auto type = DeviceType::mouse(line);
            result.emplace(type.description(), type);
        }
        for (const auto line : allCases<KeyboardSubtype>()) {
            const auto type = DeviceType::keyboard(line);
            result.emplace(type.description(), type);
        }
        return result;
    }();
    const auto found = table.find(name);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Each object draws its own id, so two devices of the same type stay distinguishable. Model and
// custom fields start empty.
DeviceMetadata::DeviceMetadata(DeviceType type) : id_(makeUuidString()), type_(type) {}

}  // namespace quorvel
