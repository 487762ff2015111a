#pragma once

#include <string>

#include "Utils/OnDemandLibrary.h"

namespace quorvel {

// While one lives, the library is unavailable and every function of it answers as when it cannot
// be opened, whether it was opened before or not, as on a system that lacks it: "<soname> cannot
// be loaded (withheld)". Made and ended while no client of the library is at work.
class WithheldLibrary {
  public:
    explicit WithheldLibrary(OnDemandLibrary& library);
    ~WithheldLibrary();
    WithheldLibrary(const WithheldLibrary&) = delete;
    WithheldLibrary& operator=(const WithheldLibrary&) = delete;

  private:
    OnDemandLibrary& library_;
    bool wasOpen_ = false;
    std::string openError_;
};

}  // namespace quorvel
