// A kit bridge of another build: it has the loader's entry points but another ABI tag. Calling
// any of them would stop the test process, so a loader that calls before checking fails loudly.

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char quorvel_bridge_abi_tag[] =
    "quorvel-kit-bridge protocol 0; quorvel 0.0.0; compiler other; libstdc++ other";

extern "C" __attribute__((visibility("default"))) void* quorvel_bridge_create(const char*, int) {
    std::abort();
}

extern "C" __attribute__((visibility("default"))) void quorvel_bridge_destroy(void*) {
    std::abort();
}
