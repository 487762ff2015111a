#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace quorvel {

// What a device line's function palette drags onto its buttons or keys: the line's notification
// names and the line's short name, which the dragged data carries so that a target takes
// functions of its own line only.
struct FunctionDragChannel {
    std::string line;
    std::string willBeginName;
    std::string movedName;
    std::string didEndName;

    // A line whose notifications are "<line>_touchControlsDragWillBegin", "..Moved", "..DidEnd".
    static FunctionDragChannel forLine(std::string_view line);
};

// One dragged function: its line, its code (the value the line stores for it) and its title.
struct DraggedFunction {
    std::string line;
    std::int64_t code = 0;
    QString title;

    friend bool operator==(const DraggedFunction&, const DraggedFunction&) = default;
};

// The type of our dragged data. Nothing outside the application reads it, and it carries no
// plain text, so a function cannot be dropped into another application.
inline constexpr const char* kFunctionDragMimeType = "application/x-quorvel-function";

// A token made once per process at random; dragged data carries it, so a target can tell data
// from this process from data another process (another copy of Quorvel included) offers.
QString processDragToken();

// The data of a drag of `function` from this process.
std::unique_ptr<QMimeData> makeFunctionDragData(const DraggedFunction& function);

// Whether a line knows a function by its code.
using FunctionLookup = std::function<bool(std::int64_t code)>;

enum class DropRefusal {
    notAFunction,     // not our data at all
    malformed,        // our type, but not data we wrote
    foreignProcess,   // written by another process
    otherLine,        // a function of another device line
    unknownFunction,  // a code the line does not know
};

struct DropDecision {
    std::optional<DraggedFunction> function;
    std::optional<DropRefusal> refusal;

    bool accepted() const { return function.has_value(); }
};

// Decides whether `data` may be dropped on a target of `channel`'s line: only a function dragged
// in this process, of the same line, that the line knows.
DropDecision decideFunctionDrop(const QMimeData* data, const FunctionDragChannel& channel,
                                const FunctionLookup& isKnownFunction);

std::string_view describe(DropRefusal refusal);

}  // namespace quorvel
