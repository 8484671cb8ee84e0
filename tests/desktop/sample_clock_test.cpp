#include "desktop/sample_clock.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using namespace desktop;

struct FakeDevice final : SoundDevice {
    void enqueue(std::span<const Sample> samples) override { waiting += static_cast<int>(samples.size()); }
    int queued() const override { return waiting; }
    bool isLost() const override { return lost; }

    int waiting = 0;
    bool lost = false;
};

class SampleClockTest : public testing::Test {
protected:
    /// The samples rendered in `count` ticks of 10 ms, before each of which the device takes some.
    int ticks(int count, int taken, runtime::Seconds each = 0.01) {
        int rendered = 0;
        for (int i = 0; i < count; ++i) {
            device->waiting = std::max(0, device->waiting - taken);
            clock.tick(each,
                       [&](std::span<Sample> samples) { rendered += static_cast<int>(samples.size()); });
        }
        return rendered;
    }

    long traceLines() const { return std::ranges::count(output.str(), '\n'); }

    std::ostringstream output;
    services::StreamTrace trace{output};
    FakeDevice* device = new FakeDevice;
    SampleClock clock{std::unique_ptr<SoundDevice>(device), trace};
};

TEST_F(SampleClockTest, FollowsTheDeviceAndMakesUpForNoStall) {
    EXPECT_EQ(ticks(1, 0), SampleClock::lead);
    EXPECT_EQ(ticks(100, 500), 50'000) << "a device that runs fast";
    EXPECT_EQ(ticks(1, 0, 60), 0) << "suspended together with the device";
    EXPECT_EQ(ticks(1, 60 * sampleRate, 60), SampleClock::lead) << "suspended while the device ran on";
    EXPECT_EQ(traceLines(), 0);
}

TEST_F(SampleClockTest, TheWallClockStandsInWhileTheDeviceTakesNothing) {
    ticks(50, 0);
    EXPECT_NEAR(ticks(100, 0), sampleRate, 1);
    EXPECT_EQ(device->waiting, SampleClock::lead);
    EXPECT_EQ(ticks(10, 500), 5'000);
    EXPECT_EQ(traceLines(), 1);
}

TEST_F(SampleClockTest, ALostDeviceIsReportedOnceAndTheTempoHolds) {
    ticks(5, 480);
    device->lost = true;
    EXPECT_NEAR(ticks(300, 0, 1.0 / 300), sampleRate, 1);
    EXPECT_LE(ticks(1, 0, 60), sampleRate / 10);
    EXPECT_EQ(traceLines(), 1);
}

}  // namespace
