#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace quorvel {

// A colour as hue, saturation and brightness, each from 0 to 1.
struct HSB {
    double h = 0;
    double s = 0;
    double b = 0;

    // Red, green and blue from 0 to 255, each fraction times 255 and truncated.
    std::array<std::int64_t, 3> rgb() const;
    // "(h:0.0, s:1.0, b:1.0)".
    QString description() const;

    friend bool operator==(const HSB&, const HSB&) = default;
};

// One hue of the lights' colour scale: its position and its colour. The colour of index i has the
// hue i / 255 at full saturation and brightness; the scale has 255 steps, so its right end
// (254/255) is not red again.
class IndexedHueColor {
  public:
    static constexpr int lastIndex = 254;

    IndexedHueColor(int index, HSB hsb) : index_(index), hsb_(hsb) {}
    // The colour of the scale at `index`, within 0 to lastIndex.
    static IndexedHueColor atIndex(int index);
    // The colour of the scale nearest to the hue of a stored colour (components 0 to 255); grey and
    // black read as hue 0. Rounding, not truncation, so a colour stored from index i reads back
    // as index i.
    static IndexedHueColor nearest(std::int64_t red, std::int64_t green, std::int64_t blue);

    int index() const { return index_; }
    const HSB& hsb() const { return hsb_; }
    // "Index:0, HSB:(h:0.0, s:1.0, b:1.0)".
    QString description() const;

    friend bool operator==(const IndexedHueColor&, const IndexedHueColor&) = default;

  private:
    int index_;
    HSB hsb_;
};

// The one mapping between the picker's slider (0 to 1) and the hue scale, used both ways: the
// slider stands at index / 254 and reads the nearest index, so a shown colour reports its own
// index again and never drifts.
int hueIndexOf(double sliderValue);
double sliderValueOf(int index);

}  // namespace quorvel
