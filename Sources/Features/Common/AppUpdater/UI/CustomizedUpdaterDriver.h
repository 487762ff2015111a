#pragma once

#include "Features/Common/AppUpdater/UI/StandardUpdaterDriver.h"

namespace quorvel {

// The application's interactive update driver: the standard one as it is.
class CustomizedUpdaterDriver final : public StandardUpdaterDriver {
    Q_OBJECT
  public:
    using StandardUpdaterDriver::StandardUpdaterDriver;
};

}  // namespace quorvel
