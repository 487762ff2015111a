#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

#include "Utils/Result.h"

// What an adapter module and the application that opens it must agree on: the same release built
// by the same compiler, as the two share C++ types.
#define QUORVEL_ADAPTER_MODULE_TAG "quorvel adapter module " QUORVEL_VERSION " " __VERSION__

// Defines the only two exports of an adapter module, named as adapterModuleTagSymbol and
// adapterModuleCreateSymbol below: its tag, and the function that makes its `Adapter` as a `Port`
// and hands it to the caller, or answers null (nothing may cross the C boundary).
#define QUORVEL_ADAPTER_MODULE(Port, Adapter)                                                   \
    extern "C" __attribute__((visibility("default"))) const char quorvel_adapter_module_tag[] = \
        QUORVEL_ADAPTER_MODULE_TAG;                                                             \
    extern "C" __attribute__((visibility("default")))                                           \
    Port* /* NOLINT(bugprone-macro-parentheses) */                                              \
    quorvel_adapter_module_create() {                                                           \
        try {                                                                                   \
            return std::make_unique<Adapter>().release();                                       \
        } catch (const std::exception&) {                                                       \
            return nullptr;                                                                     \
        }                                                                                       \
    }

namespace quorvel {

// The symbols each adapter module exports: its tag (a C string) and the function that makes its
// adapter, handing the caller the ownership.
inline constexpr char adapterModuleTagSymbol[] = "quorvel_adapter_module_tag";
inline constexpr char adapterModuleCreateSymbol[] = "quorvel_adapter_module_create";

// Below the install prefix.
inline constexpr std::string_view adapterModulesFolder = "lib/quorvel/adapters";
inline constexpr std::string_view bluetoothAdapterModuleName = "libquorvel-bluetooth.so";
inline constexpr std::string_view audioAdapterModuleName = "libquorvel-audio.so";

// The adapters on Qt Bluetooth and Qt Multimedia are modules of their own, opened when they are
// first needed: linked into the application, those libraries and the ones they bring (Qt Network,
// Kerberos) would be mapped and relocated before the window could show, for a microphone test or a
// Bluetooth device that many sessions never use.
class AdapterModule {
  public:
    AdapterModule() = delete;

    // The modules' folder in the install the application runs from; empty outside the install
    // layout.
    static std::filesystem::path folder();

    // Makes the adapter of the module at `path` (absolute), once the module proves to be of this
    // build. A module stays open for the rest of the process: what it made, and subscriptions to
    // it, may live that long.
    template <typename Port>
    static Result<std::unique_ptr<Port>> create(const std::filesystem::path& path) {
        Result<void*> factory = openFactory(path);
        if (!factory) {
            return std::move(factory).error();
        }
        using Factory = Port* (*)();
        Port* made = reinterpret_cast<Factory>(*factory)();
        if (made == nullptr) {
            return Error(ErrorCode::failed, path.string() + " made no adapter");
        }
        return std::unique_ptr<Port>(made);
    }

  private:
    static Result<void*> openFactory(const std::filesystem::path& path);
};

}  // namespace quorvel
