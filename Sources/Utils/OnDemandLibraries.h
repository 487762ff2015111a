#pragma once

#include "Utils/OnDemandLibrary.h"

namespace quorvel {

// The names the libraries opened on first use are opened by.
inline constexpr const char* libcryptoName = "libcrypto.so.3";
inline constexpr const char* libcurlName = "libcurl.so.4";
inline constexpr const char* libarchiveName = "libarchive.so.13";
inline constexpr const char* libpulseName = "libpulse.so.0";

// The libraries opened on first use, each defined beside its entries: libcrypto with the MD5
// digest's (Utils/Md5OnDemand.cpp), the others with the Linux adapters'
// (Platform/Linux/*OnDemand.cpp).
OnDemandLibrary& libcrypto();
OnDemandLibrary& libcurl();
OnDemandLibrary& libarchive();
OnDemandLibrary& libpulse();

}  // namespace quorvel
