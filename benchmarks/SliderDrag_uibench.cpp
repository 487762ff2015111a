// CPU a slider drag costs: the pointer drags a card's slider up and down its track for five
// seconds at 60 events a second, through the window as a desktop delivers them, while the card
// does what it does with the values that pass its throttle (sets the output volume, stores the
// profile and sends the headset its command). The counters give the share of one core the whole
// process used during the drag, all threads together (goal: under 10 %), and the context switches
// a second.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "UiBenchApp.h"

namespace {

using namespace quorvel;
using quorvel::bench::UiBenchApp;
using Clock = std::chrono::steady_clock;

constexpr int eventsPerSecond = 60;
constexpr int dragSeconds = 5;

// The kinds of slider card: the output volume, a headset setting of one slider (microphone level)
// and a band of the custom sound EQ (a card of several sliders).
enum class SliderCard { volume, microphoneLevel, eqBand };

struct CpuSample {
    Clock::time_point wall = Clock::now();
    rusage usage{};
    CpuSample() { ::getrusage(RUSAGE_SELF, &usage); }

    double cpuSeconds() const {
        const auto seconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
        };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    double switches() const { return static_cast<double>(usage.ru_nvcsw + usage.ru_nivcsw); }
};

// Lets the event loop run, timers and painting included, until `deadline`.
void runUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Body>
Body* bodyOnPage(FeaturesBaseViewController& page) {
    for (FeatureCardView* card : page.cardViews()) {
        if (auto* body = qobject_cast<Body*>(card->contentView())) {
            return body;
        }
    }
    return nullptr;
}

FeaturesBaseViewController* showPage(UiBenchApp& app, DeviceDetailViewController& screen,
                                     std::size_t index) {
    DeviceDetailContainerViewController* container = screen.container();
    container->featureButtons().at(index)->click();
    app.settle();
    return container->pageViewControllers().at(index);
}

// The slider to drag on the open Corvane screen: shows its page and, for the EQ, picks the
// custom EQ, whose bands alone take a drag.
CustomSlider* sliderOf(UiBenchApp& app, DeviceDetailViewController& screen, SliderCard card) {
    switch (card) {
        case SliderCard::volume: {
            auto* body = bodyOnPage<HeadsetVolumeView>(*showPage(app, screen, 0));
            return body != nullptr ? body->slider()->slider() : nullptr;
        }
        case SliderCard::microphoneLevel: {
            auto* body = bodyOnPage<HeadsetMicLevelView>(*showPage(app, screen, 1));
            return body != nullptr ? body->slider()->slider() : nullptr;
        }
        case SliderCard::eqBand: {
            FeaturesBaseViewController* page = showPage(app, screen, 3);
            auto* levels = bodyOnPage<HeadsetSoundEQLevelsView>(*page);
            auto* modes = bodyOnPage<HeadsetSoundEQsView>(*page);
            if (levels == nullptr || modes == nullptr) {
                return nullptr;
            }
            for (QPushButton* mode : modes->buttons()) {
                mode->click();
                app.settle();
                VerticalSliderView* band = levels->sliders().front();
                if (band->model().isInteractive()) {
                    return band->slider();
                }
            }
            return nullptr;
        }
    }
    return nullptr;
}

void BM_SliderDragCpu(benchmark::State& state, SliderCard card) {
    UiBenchApp& app = UiBenchApp::shared();
    if (!app.waitForDeviceCards()) {
        state.SkipWithError("the simulated headsets' cards did not show");
        return;
    }
    DeviceDetailViewController* screen = app.openDetail(HeadsetSubtype::corvane);
    CustomSlider* slider = screen != nullptr ? sliderOf(app, *screen, card) : nullptr;
    if (slider == nullptr) {
        state.SkipWithError("the card's slider did not show");
        return;
    }
    QWindow* window = slider->window()->windowHandle();
    // The thumb's centre runs from 10 points above the track's bottom to 10 below its top.
    const auto pointAt = [slider](double fraction) {
        constexpr double inset = 10;
        const double travel = slider->height() - 2 * inset;
        const QPoint inSlider(slider->width() / 2,
                              static_cast<int>(slider->height() - inset - travel * fraction));
        return slider->mapTo(slider->window(), inSlider);
    };
    constexpr int events = eventsPerSecond * dragSeconds;
    const auto interval = std::chrono::microseconds(1'000'000 / eventsPerSecond);
    double cpu = 0;
    double wall = 0;
    double switches = 0;
    for (auto _ : state) {
        QTest::mousePress(window, Qt::LeftButton, {}, pointAt(0));
        const CpuSample start;
        for (int event = 1; event <= events; ++event) {
            runUntil(start.wall + interval * event);
            // Up over the whole track in the first half, down again in the second.
            const double along = static_cast<double>(event) / (events / 2.0);
            QTest::mouseMove(window, pointAt(along <= 1 ? along : 2 - along));
        }
        const CpuSample end;
        QTest::mouseRelease(window, Qt::LeftButton, {}, pointAt(0));
        app.settle();
        cpu += end.cpuSeconds() - start.cpuSeconds();
        wall += std::chrono::duration<double>(end.wall - start.wall).count();
        switches += end.switches() - start.switches();
    }
    app.closeDetail(*screen);
    state.counters["core_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["cpu_ms_per_s"] = wall > 0 ? 1000.0 * cpu / wall : 0;
    state.counters["switches_per_s"] = wall > 0 ? switches / wall : 0;
}
BENCHMARK_CAPTURE(BM_SliderDragCpu, volume, SliderCard::volume)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SliderDragCpu, microphone_level, SliderCard::microphoneLevel)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SliderDragCpu, eq_band, SliderCard::eqBand)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
