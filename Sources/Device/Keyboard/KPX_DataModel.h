#pragma once

#include "Device/Common/DataModel.h"

namespace quorvel {

// The Pallix keyboard keeps its settings in its profiles only; its model has no state.
class KPX_DataModel : public DataModel {};

}  // namespace quorvel
