/*
 * Captures errno in an Error and renders an error as text.
 */
#include "Utils/Result.h"

#include <cerrno>

namespace quorvel {

Error Error::fromErrno(ErrorCode code, std::string context) {
    return Error{code, std::move(context), std::error_code(errno, std::generic_category())};
}

std::string Error::text() const {
    // A system code of 0 counts as no reason.
    if (!system) {
        return context;
    }
    return context + ": " + system.message();
}

}  // namespace quorvel
