/*
 * Reads SVG path data into a VectorPath, and number lists into vectors. A scanner moves through
 * the text and a parser on top of it runs one command at a time, adding to the path and
 * remembering the last control point for smooth curves. Quadratics and arcs are rewritten as
 * cubics on the way. Any fault is thrown as a failure carrying the scanner's position, and the two
 * public functions catch it and drop whatever was built so far.
 */
#include "Utils/Outlines/SvgPathData.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorvel {
namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Thrown inside the parser only and turned into the result's error; never leaves this file.
struct ParseFailure {
    // Where the scanner stood when it gave up; for a malformed number that is the number's first
    // character.
    std::size_t offset;
    const char* reason;
};

// A cursor over text it does not own, so the text must outlive it. The reading methods skip
// leading white space but leave separators to the caller.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }
    // The '\0' at the end matches no digit, sign, comma or flag, so callers can compare the result
    // without asking for the end first.
    char peek() const { return atEnd() ? '\0' : text_[position_]; }
    std::size_t position() const { return position_; }
    // Has no bounds check: call it only after peek() has shown a character.
    void advance() { ++position_; }

    void skipWhiteSpace() {
        while (!atEnd() && isWhiteSpace(peek())) {
            ++position_;
        }
    }
    // White space, at most one comma, white space.
    void skipSeparator() {
        skipWhiteSpace();
        if (peek() == ',') {
            ++position_;
            skipWhiteSpace();
        }
    }
    bool atNumber() const {
        const char c = peek();
        return isDigit(c) || c == '.' || c == '-' || c == '+';
    }

    [[noreturn]] void fail(const char* reason) const { throw ParseFailure{position_, reason}; }

    // sign? (digits ('.' digits?)? | '.' digits) (('e'|'E') sign? digits)?
    double number() {
        skipWhiteSpace();
        const std::size_t start = position_;
        std::size_t end = position_;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) {
            ++end;
        }
        const std::size_t mantissaStart = end;
        while (end < text_.size() && isDigit(text_[end])) {
            ++end;
        }
        // Digits on either side of the point are enough: "5." and ".5" pass, while "." and "-"
        // alone do not. A second point ends the number, so "1.5.5" gives 1.5 and then .5.
        bool digits = end > mantissaStart;
        if (end < text_.size() && text_[end] == '.') {
            const std::size_t fractionStart = ++end;
            while (end < text_.size() && isDigit(text_[end])) {
                ++end;
            }
            digits = digits || end > fractionStart;
        }
        if (!digits) {
            fail("a number was expected");
        }
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) {
                ++exponent;
            }
            const std::size_t exponentDigits = exponent;
            while (exponent < text_.size() && isDigit(text_[exponent])) {
                ++exponent;
            }
            // An "e" without digits ends the number; what follows is read as a command.
            if (exponent > exponentDigits) {
                end = exponent;
            }
        }
        // from_chars takes no plus sign.
        const std::size_t from = text_[start] == '+' ? start + 1 : start;
        double value = 0;
        const auto [stop, error] = std::from_chars(text_.data() + from, text_.data() + end, value);
        // The conversion must stop exactly where the scan above did, so that both agree on what
        // the number was.
        if (error != std::errc() || stop != text_.data() + end || !std::isfinite(value)) {
            fail("a number is out of range");
        }
        // Moved only on success, which is why a failure reports the start of the number.
        position_ = end;
        return value;
    }

    bool flag() {
        skipWhiteSpace();
        const char c = peek();
        if (c != '0' && c != '1') {
            fail("an arc flag (0 or 1) was expected");
        }
        // Takes exactly one character, so in "0110" two calls read the flags 0 and 1 and leave 10
        // for the x coordinate.
        ++position_;
        return c == '1';
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Appends the elliptical arc from `from` to `to` as cubic curves, following the conversion from
// end points to centre of the SVG implementation notes; false when the numbers overflow.
bool appendArc(VectorPath& path, Point from, double rx, double ry, double rotationDegrees,
               bool largeArc, bool sweep, Point to) {
    if (from == to) {
        return true;
    }
    rx = std::abs(rx);
    ry = std::abs(ry);
    // An ellipse without width or height has no curve to follow, and the divisions below need both
    // radii above zero.
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return true;
    }
    const double phi = rotationDegrees * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes. From (0,0) to (10,0) without rotation,
    // (x1, y1) is (-5, 0).
    const double hx = (from.x - to.x) / 2;
    const double hy = (from.y - to.y) / 2;
    const double x1 = cosPhi * hx + sinPhi * hy;
    const double y1 = -sinPhi * hx + cosPhi * hy;

    // Radii too small to reach the end point grow just enough.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // For that chord and radii of 1, lambda is 25, so both radii grow by 5 and the ellipse just
    // spans the end points.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double factor = 0;
    if (denominator > 0) {
        // Rounding can push the numerator slightly below zero when the radii only just reach; the
        // clamp keeps the root real and puts the centre at the chord's middle.
        factor = std::sqrt(std::max(0.0, (rx2 * ry2 - denominator) / denominator));
    }
    // Two ellipses of this size generally pass through both points, with centres on opposite sides
    // of the chord. The sign picks the one that suits the two flags.
    if (largeArc == sweep) {
        factor = -factor;
    }
    const double cxPrime = factor * rx * y1 / ry;
    const double cyPrime = -factor * ry * x1 / rx;
    const double cx = cosPhi * cxPrime - sinPhi * cyPrime + (from.x + to.x) / 2;
    const double cy = sinPhi * cxPrime + cosPhi * cyPrime + (from.y + to.y) / 2;

    const double startAngle = std::atan2((y1 - cyPrime) / ry, (x1 - cxPrime) / rx);
    const double endAngle = std::atan2((-y1 - cyPrime) / ry, (-x1 - cxPrime) / rx);
    double sweepAngle = endAngle - startAngle;
    // The difference of two atan2 results can run the wrong way round; a full turn brings it to
    // the direction the flag asks for.
    if (sweep && sweepAngle < 0) {
        sweepAngle += 2 * std::numbers::pi;
    } else if (!sweep && sweepAngle > 0) {
        sweepAngle -= 2 * std::numbers::pi;
    }
    // Must come before the piece count, since converting a non-finite value to int is undefined.
    // Nothing has been added to the path yet.
    if (!std::isfinite(sweepAngle) || !std::isfinite(cx) || !std::isfinite(cy)) {
        return false;
    }

    // Maps a point of the unit circle onto the ellipse: scale by the radii, rotate, then move to
    // the centre.
    const auto onEllipse = [&](double x, double y) {
        return Point{cx + rx * cosPhi * x - ry * sinPhi * y,
                     cy + rx * sinPhi * x + ry * cosPhi * y};
    };
    // The small subtraction stops rounding from splitting an exact quarter turn in two. A half
    // turn gives 2 pieces, a full quarter each.
    const int pieces = std::max(
        1, static_cast<int>(std::ceil(std::abs(sweepAngle) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweepAngle / pieces;
    // Length of the control handles on the unit circle, about 0.5523 for a quarter turn. It takes
    // the sign of the step, so the handles also point the right way when the angle decreases.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    double angle = startAngle;
    for (int i = 0; i < pieces; ++i) {
        const double next = angle + step;
        const double c0 = std::cos(angle);
        const double s0 = std::sin(angle);
        const double c1 = std::cos(next);
        const double s1 = std::sin(next);
        // The last piece ends on the given point itself, so rounding does not shift where the next
        // command starts.
        const Point end = i + 1 == pieces ? to : onEllipse(c1, s1);
        path.cubicTo(onEllipse(c0 - handle * s0, s0 + handle * c0),
                     onEllipse(c1 + handle * s1, s1 - handle * c1), end);
        angle = next;
    }
    return true;
}

// Holds the state of one reading: construct it for one string and call parse() once.
class PathDataParser {
  public:
    explicit PathDataParser(std::string_view data) : scanner_(data) {}

    VectorPath parse() {
        scanner_.skipWhiteSpace();
        if (scanner_.atEnd()) {
            return path_;
        }
        // Also ensures that the loop below sets a command before any number can ask for a repeat.
        if (scanner_.peek() != 'M' && scanner_.peek() != 'm') {
            scanner_.fail("path data must begin with a move command");
        }
        char command = 0;
        while (true) {
            scanner_.skipWhiteSpace();
            if (scanner_.atEnd()) {
                break;
            }
            const char c = scanner_.peek();
            // A letter replaces the command; a number keeps it. In "M1 2 3 4" the move returns
            // 'L', so 3 4 is read as a line. After a close nothing can repeat, so a number there
            // is refused.
            if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos) {
                command = c;
                scanner_.advance();
            } else if (!scanner_.atNumber() || command == 'Z' || command == 'z') {
                scanner_.fail("a path command was expected");
            }
            // Otherwise the previous command repeats with new arguments.
            command = runCommand(command);
        }
        return path_;
    }

  private:
    // Runs one command with one set of arguments; returns the command that repeats when more
    // numbers follow (after a move, the further pairs are lines).
    char runCommand(char command) {
        const bool relative = command >= 'a' && command <= 'z';
        // Fixed before any argument is read, so all points of a relative curve count from its
        // start: after "M10 10", "c1 0 2 0 3 0" has controls (11,10) and (12,10) and ends at
        // (13,10).
        const Point origin = relative ? path_.currentPoint() : Point{};
        const auto point = [&] {
            const double x = scanner_.number();
            scanner_.skipSeparator();
            const double y = scanner_.number();
            return origin + Point{x, y};
        };
        // Takes the separator after a set of arguments, so that "L1 1,2 2" can go on with the next
        // pair.
        const auto finish = [&](char next) {
            scanner_.skipSeparator();
            return next;
        };
        switch (command) {
            case 'M':
            case 'm':
                path_.moveTo(point());
                forget();
                return finish(relative ? 'l' : 'L');
            case 'L':
            case 'l':
                path_.lineTo(point());
                forget();
                return finish(command);
            case 'H':
            case 'h': {
                const double x = scanner_.number();
                path_.lineTo({relative ? origin.x + x : x, path_.currentPoint().y});
                forget();
                return finish(command);
            }
            case 'V':
            case 'v': {
                const double y = scanner_.number();
                path_.lineTo({path_.currentPoint().x, relative ? origin.y + y : y});
                forget();
                return finish(command);
            }
            case 'C':
            case 'c': {
                // Each point is read in its own statement because C++ does not fix the order in
                // which function arguments are evaluated.
                const Point c1 = point();
                scanner_.skipSeparator();
                const Point c2 = point();
                scanner_.skipSeparator();
                cubic(c1, c2, point());
                return finish(command);
            }
            case 'S':
            case 's': {
                const Point c1 = reflected(lastCubicControl_);
                const Point c2 = point();
                scanner_.skipSeparator();
                cubic(c1, c2, point());
                return finish(command);
            }
            case 'Q':
            case 'q': {
                const Point control = point();
                scanner_.skipSeparator();
                quadratic(control, point());
                return finish(command);
            }
            case 'T':
            case 't':
                // Here the argument order does not matter: the mirrored point depends on the path
                // and the new point on the scanner and the fixed origin.
                quadratic(reflected(lastQuadraticControl_), point());
                return finish(command);
            case 'A':
            case 'a': {
                const double rx = scanner_.number();
                scanner_.skipSeparator();
                const double ry = scanner_.number();
                scanner_.skipSeparator();
                const double rotation = scanner_.number();
                scanner_.skipSeparator();
                const bool largeArc = scanner_.flag();
                scanner_.skipSeparator();
                const bool sweep = scanner_.flag();
                scanner_.skipSeparator();
                const Point to = point();
                if (!appendArc(path_, path_.currentPoint(), rx, ry, rotation, largeArc, sweep,
                               to)) {
                    scanner_.fail("an arc is out of range");
                }
                // The arc's cubics went straight into the path, so a smooth curve after it must
                // not mirror a control point from before it.
                forget();
                return finish(command);
            }
            default:  // Z and z
                path_.close();
                forget();
                return command;
        }
    }

    void cubic(Point c1, Point c2, Point end) {
        path_.cubicTo(c1, c2, end);
        lastCubicControl_ = c2;
        lastQuadraticControl_.reset();
    }
    void quadratic(Point control, Point end) {
        const Point start = path_.currentPoint();
        // A cubic equals the quadratic when its controls lie two thirds of the way from each end
        // to the quadratic's control. For (0,0), (3,3), (6,0) they are (2,2) and (4,2).
        path_.cubicTo(start + (control - start) * (2.0 / 3.0), end + (control - end) * (2.0 / 3.0),
                      end);
        lastQuadraticControl_ = control;
        lastCubicControl_.reset();
    }
    // The smooth curves mirror the previous curve's last control point, when the previous
    // command was a curve of their kind; otherwise they start at the current point.
    Point reflected(const std::optional<Point>& control) const {
        const Point current = path_.currentPoint();
        // With the current point at (10,0) and the last control at (10,10), the mirrored one is
        // (10,-10).
        return control ? current * 2 - *control : current;
    }
    void forget() {
        lastCubicControl_.reset();
        lastQuadraticControl_.reset();
    }

    Scanner scanner_;
    VectorPath path_;
    // At most one of these two is set: each kind of curve clears the other's, and the remaining
    // commands clear both.
    std::optional<Point> lastCubicControl_;
    std::optional<Point> lastQuadraticControl_;
};

// Needed although each number read is finite: adding relative offsets can still overflow, as 1e308
// plus 1e308 does.
bool allPointsFinite(const VectorPath& path) {
    for (const auto& element : path.elements()) {
        for (const Point& point : element.points) {
            if (!point.isFinite()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

SvgPathParseResult parseSvgPathData(std::string_view data) {
    if (data.size() > kMaxSvgPathDataLength) {
        return {{}, SvgPathError{0, "path data is too long"}};
    }
    try {
        VectorPath path = PathDataParser(data).parse();
        if (!allPointsFinite(path)) {
            // The overflow is only noticed once everything is read, so the offset given is the end
            // of the data.
            return {{}, SvgPathError{data.size(), "coordinates are out of range"}};
        }
        return {std::move(path), std::nullopt};
    } catch (const ParseFailure& failure) {
        return {{}, SvgPathError{failure.offset, failure.reason}};
    }
}

std::optional<std::vector<double>> parseSvgNumberList(std::string_view text) {
    Scanner scanner(text);
    std::vector<double> numbers;
    try {
        scanner.skipWhiteSpace();
        // Ends because number() either consumes at least one character or throws. Blank text gives
        // an empty list rather than none, so callers check the count themselves.
        while (!scanner.atEnd()) {
            numbers.push_back(scanner.number());
            scanner.skipSeparator();
        }
    } catch (const ParseFailure&) {
        return std::nullopt;
    }
    return numbers;
}

}  // namespace quorvel
