#pragma once

#include <optional>
#include <string>

namespace quorvel::testing {

// Sets TZ for the lifetime of the object and puts the previous zone back afterwards.
class TimeZoneOverride {
  public:
    explicit TimeZoneOverride(const std::string& zone);
    TimeZoneOverride(const TimeZoneOverride&) = delete;
    TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;
    ~TimeZoneOverride();

  private:
    std::optional<std::string> previous_;
};

}  // namespace quorvel::testing
