/*
 * Converts between slider positions, hue indexes and stored RGB colours, and writes colours as
 * text. Two divisors are in use: an index over 255 is a hue, while an index over 254 is a slider
 * position. Mixing them would shift the indexes read back.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/HueColors.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace quorvel {
namespace {

// The shortest decimal that reads back as the same double, with ".0" on whole numbers.
QString shortest(double value) {
    std::string text;
    // Tries 1 to 17 significant digits and stops at the first text that parses back to the same
    // value; 17 are enough for any finite double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::ostringstream attempt;
        attempt.precision(digits);
        attempt << value;
        text = attempt.str();
        if (std::strtod(text.c_str(), nullptr) == value) {
            break;
        }
    }
    // An "e" marks an exponent and an "n" marks "inf" or "nan"; adding ".0" to these would spoil
    // the text.
    if (text.find_first_of(".en") == std::string::npos) {
        text += ".0";
    }
    return QString::fromStdString(text);
}

int clampedIndex(long value) {
    return static_cast<int>(std::clamp<long>(value, 0, IndexedHueColor::lastIndex));
}

}  // namespace

std::array<std::int64_t, 3> HSB::rgb() const {
    const QColor color = QColor::fromHsvF(static_cast<float>(std::clamp(h, 0.0, 1.0)),
                                          static_cast<float>(std::clamp(s, 0.0, 1.0)),
                                          static_cast<float>(std::clamp(b, 0.0, 1.0)));
    const auto component = [](float fraction) {
        // The cast truncates: a fraction of 0.5 gives 127.5 and is returned as 127.
        return static_cast<std::int64_t>(std::clamp(fraction * 255.0F, 0.0F, 255.0F));
    };
    return {component(color.redF()), component(color.greenF()), component(color.blueF())};
}

QString HSB::description() const {
    return QStringLiteral("(h:") + shortest(h) + QStringLiteral(", s:") + shortest(s) +
           QStringLiteral(", b:") + shortest(b) + QStringLiteral(")");
}

IndexedHueColor IndexedHueColor::atIndex(int index) {
    const int clamped = clampedIndex(index);
    return {clamped, HSB{clamped / 255.0, 1, 1}};
}

IndexedHueColor IndexedHueColor::nearest(std::int64_t red, std::int64_t green, std::int64_t blue) {
    const auto fraction = [](std::int64_t value) {
        return static_cast<float>(std::clamp<std::int64_t>(value, 0, 255)) / 255.0F;
    };
    const float hue = QColor::fromRgbF(fraction(red), fraction(green), fraction(blue)).hsvHueF();
    // hsvHueF() is -1 for a colour without a hue, hence the test for index 0. A hue of 0.999 gives
    // 254.745, rounds to 255 and is clamped to 254.
    return atIndex(hue < 0 ? 0 : clampedIndex(std::lround(static_cast<double>(hue) * 255.0)));
}

QString IndexedHueColor::description() const {
    return QStringLiteral("Index:") + QString::number(index_) + QStringLiteral(", HSB:") +
           hsb_.description();
}

int hueIndexOf(double sliderValue) {
    // Clamping would let NaN through to lround(), whose result is then unspecified. Infinities
    // also give 0, not the nearer end of the scale.
    if (!std::isfinite(sliderValue)) {
        return 0;
    }
    return clampedIndex(
        std::lround(std::clamp(sliderValue, 0.0, 1.0) * IndexedHueColor::lastIndex));
}

double sliderValueOf(int index) {
    return static_cast<double>(clampedIndex(index)) / IndexedHueColor::lastIndex;
}

}  // namespace quorvel
