#pragma once

#include <initializer_list>
#include <string_view>

namespace quorvel {

// The one way to the terminal beside the logger. Standard output carries the lines the
// application prints by design (the screens' traces, the logger's start line, the transport
// framework's description); standard error carries the command line's own messages and what the
// logger cannot take itself. Each line is written whole and flushed, whatever thread writes it.
void writeStandardOutputLine(std::string_view line);
void writeStandardErrorLine(std::string_view line);
// One line of several parts, written without allocating (for the logger's last resort).
void writeStandardErrorLine(std::initializer_list<std::string_view> parts) noexcept;

}  // namespace quorvel
