#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Features/Manager/Profiles/Headset/Corvane/HCV_ProfileManager.h"
#include "Features/Manager/Profiles/Keyboard/KPX_ProfileManager.h"
#include "Features/Manager/Profiles/Mouse/MouseProfileManagers.h"
#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Ports/SettingsStore.h"
#include "Support/ManualRunLoop.h"

namespace {

using namespace quorvel;
using std::chrono::milliseconds;

constexpr int profileCount = 100;

const DeviceType headsetType = DeviceType::headset(HeadsetSubtype::corvane);
const DeviceType mouseType = DeviceType::mouse(MouseSubtype::tamber);
const DeviceType keyboardType = DeviceType::keyboard(KeyboardSubtype::pallix);

// 100 user profiles of a kind with settings in every list, as the managers store them.
nlohmann::json hundredProfiles(int kind) {
    nlohmann::json array = nlohmann::json::array();
    for (int i = 0; i < profileCount; ++i) {
        const std::string name = "Profile " + std::to_string(i);
        if (kind == 0) {
            HCV_Profile profile(headsetType, HCV_ProfileName(name));
            profile.controls = {HCV_ButtonControlsProfile{}};
            array.push_back(profile.toJson());
        } else if (kind == 1) {
            MTB_Profile profile(mouseType, MTB_ProfileName(name));
            profile.btns["default"] = MTB_ButtonFuncProfile::defaultFuncs();
            profile.lights["colo_breathe"] = {
                .speed = 2, .brigthness = 0.5, .color = MTB_LightColorData{1, 2, 3}};
            profile.dpiColors = MTB_Profile::defaultDPIColors();
            array.push_back(profile.toJson());
        } else {
            KPX_Profile profile(keyboardType, KPX_ProfileName(name));
            for (int key = 0; key < 10; ++key) {
                KPX_ActuationDistanceProfile distance;
                distance.keyId = key;
                profile.distances.push_back(distance);
                KPX_DKSProfile dks;
                dks.keyId = key;
                dks.setPhase(KPX_DKSPhase::fullPress, KPX_Macro(0xFF0000 + key));
                profile.dks.push_back(dks);
            }
            array.push_back(profile.toJson());
        }
    }
    return array;
}

std::unique_ptr<ProfileManagerBase> makeManager(int kind, ProfileStore& store) {
    if (kind == 0) {
        return std::make_unique<HCV_ProfileManager>(headsetType, store, nullptr);
    }
    if (kind == 1) {
        return std::make_unique<MTB_ProfileManager>(mouseType, store);
    }
    return std::make_unique<KPX_ProfileManager>(keyboardType, store);
}

DeviceType typeOf(int kind) {
    return kind == 0 ? headsetType : kind == 1 ? mouseType : keyboardType;
}

// Arg: 0 headset, 1 mouse, 2 keyboard. One manager's start: read, decode, merge, store back.
void BM_LoadHundredProfiles(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const std::string text = hundredProfiles(kind).dump();
    for (auto _ : state) {
        InMemorySettingsStore settings;
        settings.setValue(ProfileManagerBase::profilesKey(typeOf(kind)), text);
        ProfileStore store(settings, nullptr);
        const auto manager = makeManager(kind, store);
        benchmark::DoNotOptimize(manager->profiles().size());
    }
    state.SetLabel(std::to_string(text.size()) + " bytes stored");
}
BENCHMARK(BM_LoadHundredProfiles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One saved change with 100 user profiles in the list: encode the list and hand it to the store.
void BM_StoreHundredProfiles(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    InMemorySettingsStore settings;
    settings.setValue(ProfileManagerBase::profilesKey(typeOf(kind)), hundredProfiles(kind).dump());
    ProfileStore store(settings, nullptr);
    const auto manager = makeManager(kind, store);
    const ProfilePtr profile = manager->profiles().back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->upsert(profile));
    }
}
BENCHMARK(BM_StoreHundredProfiles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

class ScratchSettingsFile {
  public:
    ScratchSettingsFile() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/profiles-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string("/tmp");
    }
    ~ScratchSettingsFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path() const { return folder_ + "/settings.json"; }

  private:
    std::string folder_;
};

// Waits until the settings file's writer thread has caught up.
std::uint64_t settledWrites(const JsonFileSettingsStore& settings) {
    std::uint64_t writes = settings.fileWriteCount();
    for (;;) {
        std::this_thread::sleep_for(milliseconds(100));
        const std::uint64_t now = settings.fileWriteCount();
        if (now == writes) {
            return writes;
        }
        writes = now;
    }
}

// 50 slider edits on the microphone level of the current headset profile, saved with upsert, into
// a real settings file. Arg 0: every save synchronises at once (no run loop). Arg 1: the saves are
// coalesced on the run loop, back to back. Arg 2: coalesced, one edit every 0.3 s of virtual time
// (the slider's pace). Arg 3: no coalescing and no synchronise: only the settings file's own
// writer thread, back to back. Arg 4: the same with one edit every 20 ms of real time (any pace
// slower than one file write). Counter file_writes = settings-file writes per burst.
void BM_SliderBurstFileWrites(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    double writes = 0;
    for (auto _ : state) {
        ScratchSettingsFile scratch;
        JsonFileSettingsStore settings(scratch.path());
        ManualRunLoop loop;
        ProfileStore store(settings, mode == 0 ? nullptr : &loop);
        HCV_ProfileManager manager(headsetType, store, nullptr);
        store.flush();
        const std::uint64_t before = settledWrites(settings);
        auto profile = std::dynamic_pointer_cast<HCV_Profile>(manager.profiles().front());
        for (int edit = 0; edit < 50; ++edit) {
            profile->micVolume = 50 + edit;
            if (mode >= 3) {
                settings.setValue(ProfileManagerBase::profilesKey(headsetType),
                                  nlohmann::json::array({profile->toJson()}).dump());
                if (mode == 4) {
                    std::this_thread::sleep_for(milliseconds(20));
                }
                continue;
            }
            benchmark::DoNotOptimize(manager.upsert(profile));
            if (mode == 2) {
                loop.advance(milliseconds(300));
            }
        }
        loop.advance(milliseconds(2000));
        writes += static_cast<double>(settledWrites(settings) - before);
    }
    state.counters["file_writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SliderBurstFileWrites)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
