#pragma once

#include <initializer_list>
#include <string_view>

namespace quorvel {

// The one way to the terminal beside the logger. Standard output carries the lines the
// application prints by design (the screens' traces, the logger's start line, the transport
// framework's description); standard error carries the command line's own messages and what the
// logger cannot take itself. Each line is written whole and flushed, whatever thread writes it.
// Once a stream's reader has gone (the end of a pipe into `tee` or `less` that ended, a terminal
// that closed under it), nothing more is written there: the program goes on without it, and its
// log files keep everything.
void writeStandardOutputLine(std::string_view line);
void writeStandardErrorLine(std::string_view line);
// One line of several parts, written without allocating (for the logger's last resort).
void writeStandardErrorLine(std::initializer_list<std::string_view> parts) noexcept;

// A write to a pipe whose reader has ended would end the process with SIGPIPE, wherever it
// happens: in the middle of a firmware update, or before the last settings are stored. Each
// program calls this first in its main, before any thread starts, so that such a write only
// fails (and the console above stops). Programs it starts through QProcess get the signal's
// default back.
void keepRunningWhenTheConsoleCloses();

// A program started with standard input, output or error closed (`quorvel 2>&-`, or by a program
// that had one closed) would hand that descriptor to the next thing it opens: the display
// connection, a socket or a file would then take the lines meant for the terminal. Each program
// calls this first in its main, before anything opens a descriptor, so that each of the three
// that is closed reads or writes /dev/null instead. False, having said why where it still can,
// when that cannot be done: the program must not go on.
bool openClosedStandardStreams();

}  // namespace quorvel
