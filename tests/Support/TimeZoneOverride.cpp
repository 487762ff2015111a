/*
 * Swaps the process's TZ, remembering an unset one as an empty optional so that it is removed
 * again later; tzset after each change makes the C library reread it.
 */
#include "Support/TimeZoneOverride.h"

#include <cstdlib>
#include <ctime>

namespace quorvel::testing {

TimeZoneOverride::TimeZoneOverride(const std::string& zone) {
    if (const char* current = std::getenv("TZ"); current != nullptr) {
        previous_ = current;
    }
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
}

TimeZoneOverride::~TimeZoneOverride() {
    if (previous_) {
        ::setenv("TZ", previous_->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

}  // namespace quorvel::testing
