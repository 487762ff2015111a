/*
 * Measures contrast, change and distance on colours and pictures pixel by pixel, keeping no state
 * between calls. Three thresholds drive it: the channel difference of two colours, the count of
 * changed pixels, and the share of a border that a colour takes. The two ring functions compare a
 * picture with the ring to one without it, over the part both cover: first they find what changed,
 * then they measure that against its surroundings. Where a background is needed, it is the most
 * common colour, so the picture must show more background than anything else.
 */
#include "UiSupport/PixelMeasures.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace quorvel::testing {
namespace {

// Each channel is first turned back from its stored sRGB value into linear light, with a straight
// line for very dark values and a power curve above. The weights add up to 1, so black gives 0 and
// white gives 1. Alpha plays no part.
double relativeLuminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// How much two colours differ over the three channels.
int difference(QRgb p, QRgb q) {
    // Runs from 0 to 765 (three channels of 255); alpha is not compared.
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
}

// Two colours that differ by more than 120 over the three channels.
bool clearlyDiffers(QRgb p, QRgb q) {
    // Black against (40, 40, 40) is exactly 120 and does not count; against (41, 40, 40) it is 121
    // and does.
    return difference(p, q) > 120;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(relativeLuminance(a), relativeLuminance(b));
    const double darker = std::min(relativeLuminance(a), relativeLuminance(b));
    // Sorting the two first makes the order of the arguments irrelevant. The 0.05 keeps the
    // divisor above zero: white and black give 1.05 / 0.05 = 21, equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor laidOver(const QColor& top, const QColor& bottom) {
    const double alpha = top.alphaF();
    // The alpha of `bottom` is not read, and the result is opaque. Black at alpha 0.5 over white
    // gives about 0.5 in each channel.
    return QColor::fromRgbF(
        static_cast<float>(top.redF() * alpha + bottom.redF() * (1 - alpha)),
        static_cast<float>(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
        static_cast<float>(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

int clearlyChangedPixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            changed += clearlyDiffers(a.pixel(x, y), b.pixel(x, y)) ? 1 : 0;
        }
    }
    return changed;
}

double ringContrast(const QImage& with, const QImage& without, int leastPixels) {
    // One common format without alpha makes equal colours equal QRgb values, which the colour
    // counts below rely on as map keys.
    const QImage a = with.convertToFormat(QImage::Format_RGB32);
    const QImage b = without.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    const auto at = [width](int x, int y) {
        // Row by row: with a width of 10, pixel (3, 2) has index 23. Both factors are widened
        // before they are multiplied.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    };
    const auto inside = [width, height](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height;
    };
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<bool> changed(size);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            changed[at(x, y)] = clearlyDiffers(a.pixel(x, y), b.pixel(x, y));
        }
    }
    // The ring is the patch of changed pixels (pixels that touch one another) that spans the
    // widest box: it goes round anything else that changes with the focus (an icon that lights
    // up).
    std::vector<int> patch(size, -1);
    // The numbers in `patch` are -1 until a pixel is assigned to a patch, then the number of that
    // patch, from 0.
    std::vector<std::pair<int, int>> ring;
    int ringSpan = 0;
    int patches = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!changed[at(x, y)] || patch[at(x, y)] >= 0) {
                continue;
            }
            std::vector<std::pair<int, int>> members{{x, y}};
            patch[at(x, y)] = patches;
            // `members` is the patch and also the queue of pixels still to look round from, and it
            // grows while the loop runs. That is why the loop goes by index and copies the pixel:
            // emplace_back may move the storage.
            for (std::size_t next = 0; next < members.size(); ++next) {
                const auto [px, py] = members[next];
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (inside(nx, ny) && changed[at(nx, ny)] && patch[at(nx, ny)] < 0) {
                            // Marked as it is queued, not when it is visited, so that no pixel
                            // enters the list twice.
                            patch[at(nx, ny)] = patches;
                            members.emplace_back(nx, ny);
                        }
                    }
                }
            }
            QRect box;
            for (const auto& [mx, my] : members) {
                box |= QRect(mx, my, 1, 1);
            }
            // The area of the box decides, not the number of pixels. An outline of 20x10 that is
            // one pixel wide has 56 pixels and a span of 200, and beats a filled 9x9 icon with 81
            // of each. Of two equal spans the first found stays.
            if (box.width() * box.height() > ringSpan) {
                ringSpan = box.width() * box.height();
                ring = std::move(members);
            }
            ++patches;
        }
    }
    // With a `leastPixels` of 1 or more, a picture without changes ends here too, so that
    // ring.front() below has a pixel to read.
    if (static_cast<int>(ring.size()) < leastPixels) {
        return 1;
    }
    const int ringPatch = patch[at(ring.front().first, ring.front().second)];
    std::map<QRgb, int> ringColors;
    // The colours that touch the ring, each counted once per ring pixel it touches.
    std::map<QRgb, int> around;
    int touches = 0;
    for (const auto& [x, y] : ring) {
        ++ringColors[a.pixel(x, y)];
        // Only the four side neighbours count as bordering, though patches also join at corners.
        // Changed pixels of another patch count as surroundings, in the colour they have with the
        // ring shown.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (inside(nx, ny) && patch[at(nx, ny)] != ringPatch) {
                ++around[a.pixel(nx, ny)];
                ++touches;
            }
        }
    }
    // The most common colour stands for the ring, so that a few blended pixels at its edge do not
    // decide the result.
    const QColor ringColor =
        std::max_element(ringColors.begin(), ringColors.end(), [](auto p, auto q) {
            return p.second < q.second;
        })->first;
    // The highest ratio there is, so that a bordering colour can only lower it. It is also the
    // result when no colour reaches a tenth of the touches.
    double lowest = 21;
    for (const auto& [color, count] : around) {
        // A tenth without division: of 200 touches, a colour needs 20 to count.
        if (count * 10 >= touches) {
            lowest = std::min(lowest, contrastRatio(ringColor, QColor(color)));
        }
    }
    return lowest;
}

int ringClearance(const QImage& with, const QImage& without) {
    const QImage a = with.convertToFormat(QImage::Format_RGB32);
    const QImage b = without.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    std::map<QRgb, int> counts;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ++counts[b.pixel(x, y)];
        }
    }
    // Empty when the pictures share no pixel; max_element would then return the end, which must
    // not be read.
    if (counts.empty()) {
        return std::numeric_limits<int>::max();
    }
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto p, auto q) {
                                return p.second < q.second;
                            })->first;
    std::vector<QPoint> ring;
    std::vector<QPoint> drawn;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (clearlyDiffers(a.pixel(x, y), b.pixel(x, y))) {
                // A changed pixel belongs to the ring even where the control had drawn something
                // before, so no pixel lands in both lists and the distance below cannot fall under
                // 0.
                ring.emplace_back(x, y);
            } else if (clearlyDiffers(b.pixel(x, y), background)) {
                drawn.emplace_back(x, y);
            }
        }
    }
    int least = std::numeric_limits<int>::max();
    for (const QPoint& r : ring) {
        for (const QPoint& d : drawn) {
            // The larger of the two offsets, less one, is the number of pixels between: (10, 4)
            // and (13, 6) give max(3, 2) - 1 = 2. Each ring pixel is held against each drawn one,
            // so the pictures should be small.
            least = std::min(least, std::max(std::abs(r.x() - d.x()), std::abs(r.y() - d.y())) - 1);
        }
    }
    return least;
}

std::vector<int> gapsAcross(const QImage& picture, const QRect& band, int least) {
    const QImage area = picture.copy(band).convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            ++counts[area.pixel(x, y)];
        }
    }
    if (counts.empty()) {
        return {};
    }
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto p, auto q) {
                                return p.second < q.second;
                            })->first;
    std::vector<int> gaps;
    std::optional<int> lastDrawn;
    for (int x = 0; x < area.width(); ++x) {
        bool drawn = false;
        for (int y = 0; y < area.height() && !drawn; ++y) {
            drawn = difference(area.pixel(x, y), background) > 24;
        }
        if (!drawn) {
            continue;
        }
        // Drawn columns 4 and 10 leave 10 - 4 - 1 = 5 between them. Background before the first
        // drawn column has no `lastDrawn` to count from, and background after the last one is
        // never closed, so neither margin is a gap.
        if (lastDrawn && x - *lastDrawn - 1 >= least) {
            gaps.push_back(x - *lastDrawn - 1);
        }
        lastDrawn = x;
    }
    return gaps;
}

}  // namespace quorvel::testing
