#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvel {

// What kind of failure an Error is, for callers that act on it; the text is for people.
enum class ErrorCode {
    failed,        // anything not named below
    notFound,      // the file, folder or record is not there
    invalidInput,  // the input (a file, a name, an address) is not of the form asked for
    tooLarge,      // more bytes than allowed
    io,            // the system refused a read, write, rename or sync
    refused,       // allowed by nobody: an unsafe address, a version that does not fit
    unavailable,   // this system lacks what the step needs: a library that cannot be loaded
};

// A failure with what was being done when it happened and, where the system gave one, its
// reason.
struct Error {
    Error(ErrorCode errorCode, std::string what, std::error_code systemError = {})
        : code(errorCode), context(std::move(what)), system(systemError) {}

    ErrorCode code;
    std::string context;
    std::error_code system;

    // The error from errno, read now.
    static Error fromErrno(ErrorCode code, std::string context);

    // "context: system reason", or the context alone.
    std::string text() const;
    friend bool operator==(const Error&, const Error&) = default;
};

// A value or the error that kept it from being made. Functions of the core return it where a
// failure has a reason worth telling; the interfaces the application's own conventions fix (a
// bool, an optional, a status) wrap it.
template <typename T, typename E = Error>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const E& error() const& {
        assert(!ok());
        return std::get<1>(state_);
    }
    E&& error() && {
        assert(!ok());
        return std::get<1>(std::move(state_));
    }

    // The value, or none: for the interfaces that answer with an optional.
    std::optional<T> toOptional() && {
        return ok() ? std::optional<T>(std::get<0>(std::move(state_))) : std::nullopt;
    }

  private:
    std::variant<T, E> state_;
};

template <typename E>
class [[nodiscard]] Result<void, E> {
  public:
    Result() = default;
    Result(E error) : error_(std::move(error)) {}  // NOLINT

    static Result success() { return {}; }

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const E& error() const& {
        assert(!ok());
        return *error_;
    }
    E&& error() && {
        assert(!ok());
        return std::move(*error_);
    }

  private:
    std::optional<E> error_;
};

}  // namespace quorvel
