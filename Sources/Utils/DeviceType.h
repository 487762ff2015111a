#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The model lines of each device kind. The case order is the line index stored in a DeviceType
// byte.
enum class HeadsetSubtype : std::uint8_t { corvane = 0, pallix = 1, rondel3 = 2, tamber = 3 };
enum class MouseSubtype : std::uint8_t { corvane = 0, tamber = 1 };
enum class KeyboardSubtype : std::uint8_t { pallix = 0, corvane = 1, tamber = 2 };

std::string_view rawValue(HeadsetSubtype line);
std::string_view rawValue(MouseSubtype line);
std::string_view rawValue(KeyboardSubtype line);

// Line values from their text: exact comparison with the raw texts, anything else gives none.
template <typename Line>
std::optional<Line> lineFromRawValue(std::string_view text);

template <typename Line>
constexpr auto allCases();

template <>
constexpr auto allCases<HeadsetSubtype>() {
    return std::array{HeadsetSubtype::corvane, HeadsetSubtype::pallix, HeadsetSubtype::rondel3,
                      HeadsetSubtype::tamber};
}
template <>
constexpr auto allCases<MouseSubtype>() {
    return std::array{MouseSubtype::corvane, MouseSubtype::tamber};
}
template <>
constexpr auto allCases<KeyboardSubtype>() {
    return std::array{KeyboardSubtype::pallix, KeyboardSubtype::corvane, KeyboardSubtype::tamber};
}

template <typename Line>
std::optional<Line> lineFromRawValue(std::string_view text) {
    for (const Line line : allCases<Line>()) {
        if (rawValue(line) == text) {
            return line;
        }
    }
    return std::nullopt;
}

enum class DeviceKind : std::uint8_t { headset = 0, keyboard = 1, mouse = 2 };

// One byte naming a device's kind (bits 7-6) and line (bits 5-0). Its text form keys the stored
// profiles and decides equality.
class DeviceType {
  public:
    static constexpr DeviceType headset(HeadsetSubtype line) {
        return DeviceType(static_cast<std::uint8_t>(line));
    }
    static constexpr DeviceType keyboard(KeyboardSubtype line) {
        return DeviceType(static_cast<std::uint8_t>(0x40U | static_cast<std::uint8_t>(line)));
    }
    static constexpr DeviceType mouse(MouseSubtype line) {
        return DeviceType(static_cast<std::uint8_t>(0x80U | static_cast<std::uint8_t>(line)));
    }
    static constexpr DeviceType fromByte(std::uint8_t byte) { return DeviceType(byte); }

    constexpr std::uint8_t rawValue() const { return byte_; }

    // Callers that hold only the byte test the kind by its value range.
    constexpr DeviceKind kind() const {
        if (byte_ < 0x40U) {
            return DeviceKind::headset;
        }
        return byte_ < 0x80U ? DeviceKind::keyboard : DeviceKind::mouse;
    }
    constexpr bool isHeadset() const { return kind() == DeviceKind::headset; }
    constexpr bool isKeyboard() const { return kind() == DeviceKind::keyboard; }
    constexpr bool isMouse() const { return kind() == DeviceKind::mouse; }

    // The line, read as description() reads it (unknown line bits fall on the default line).
    HeadsetSubtype headsetSubtype() const;
    MouseSubtype mouseSubtype() const;
    KeyboardSubtype keyboardSubtype() const;

    // "type_headset_corvane", "type_keyboard_pallix", "type_mouse_tamber" ...
    std::string description() const;

    friend bool operator==(const DeviceType& a, const DeviceType& b) {
        return a.description() == b.description();
    }

  private:
    constexpr explicit DeviceType(std::uint8_t byte) : byte_(byte) {}
    std::uint8_t byte_;
};

// Look-up from a text form back to the type; none for any text that is not one of the nine.
std::optional<DeviceType> deviceTypeByName(std::string_view name);

// One connected or listed device. Shared by reference between the managers and the screens.
class DeviceMetadata {
  public:
    explicit DeviceMetadata(DeviceType type);

    const std::string& id() const { return id_; }
    DeviceType type() const { return type_; }
    const std::string& model() const { return model_; }

    const std::optional<std::string>& customName() const { return customName_; }
    void setCustomName(std::optional<std::string> name) { customName_ = std::move(name); }
    // A user-chosen picture, by resource name or path.
    const std::optional<std::string>& customImage() const { return customImage_; }
    void setCustomImage(std::optional<std::string> image) { customImage_ = std::move(image); }

  private:
    std::string id_;
    DeviceType type_;
    std::string model_;
    std::optional<std::string> customName_;
    std::optional<std::string> customImage_;
};

using DeviceMetadataPtr = std::shared_ptr<DeviceMetadata>;

}  // namespace quorvel

template <>
struct std::hash<quorvel::DeviceType> {
    std::size_t operator()(const quorvel::DeviceType& type) const noexcept {
        return std::hash<std::string>{}(type.description());
    }
};
