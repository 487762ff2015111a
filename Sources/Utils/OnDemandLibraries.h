#pragma once

#include "Utils/OnDemandLibrary.h"

namespace quorvel {

// The libraries opened on first use, each defined beside its entries: libcrypto with the MD5
// digest's (Utils/Md5OnDemand.cpp), the others with the Linux adapters'
// (Platform/Linux/*OnDemand.cpp).
OnDemandLibrary& libcrypto();
OnDemandLibrary& libcurl();
OnDemandLibrary& libarchive();
OnDemandLibrary& libpulse();

}  // namespace quorvel
