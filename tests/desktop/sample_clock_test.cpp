/*
 * Drives the clock with a fake sound device and made-up tick lengths, so that minutes of sound
 * pass without waiting. In each tick the device first takes samples, then the clock renders and
 * enqueues more. The tests judge by the samples rendered, the holes in the sound, the depth of the
 * queue and the lines traced. Bursts of uneven size stand for a server that takes its sound in
 * lumps.
 */
#include "desktop/sample_clock.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace desktop;
using runtime::Seconds;

constexpr int fiftyMilliseconds = sampleRate / 20;

struct FakeDevice final : SoundDevice {
    void enqueue(std::span<const Sample> samples) override { waiting += static_cast<int>(samples.size()); }
    int queued() const override { return waiting; }
    bool isLost() const override { return lost; }

    // Asking for more than is queued counts as one hole, however large the shortfall, and leaves
    // the queue empty rather than negative.
    void take(int count) {
        if (count > waiting) ++holes;
        waiting = std::max(0, waiting - count);
    }

    int waiting = 0;
    int holes = 0;
    bool lost = false;
};

/// The helpings in each of a server's bursts, over and over.
using Bursts = std::vector<int>;

class SampleClockTest : public testing::Test {
protected:
    /// The samples rendered in `count` ticks, before each of which the device takes some.
    int ticks(int count, int taken, Seconds each = 0.01, Seconds delay = 0) {
        int rendered = 0;
        const auto render = [&](std::span<Sample> samples) { rendered += static_cast<int>(samples.size()); };
        for (int i = 0; i < count; ++i) {
            device->take(taken);
            clock.tick(each, render, delay);
            deepestQueue = std::max(deepestQueue, device->waiting);
        }
        return rendered;
    }

    /// The server takes a burst and plays it, at two ticks to a helping.
    void burstOf(int helpings) {
        // Three helpings make one tick that takes them all and five that take nothing: 6 * 0.008 =
        // 0.048 seconds, the same 3 * 0.016 that play() subtracts.
        ticks(1, helpings * SoundDevice::helping, 0.008);
        ticks(2 * helpings - 1, 0, 0.008);
    }

    /// Returns the number of holes in the sound.
    int play(Seconds length, const Bursts& bursts) {
        device->holes = 0;
        for (std::size_t i = 0; length > 0; i = (i + 1) % bursts.size()) {
            burstOf(bursts[i]);
            length -= 0.016 * bursts[i];
        }
        return device->holes;
    }

    /// As the program does before it first goes to sleep.
    void watch(const Bursts& bursts) {
        ticks(1, 0);
        for (std::size_t i = 0; clock.isWatchingDevice(); ++i) {
            ASSERT_LT(i, 100) << "it never rests";
            burstOf(bursts[i % bursts.size()]);
        }
    }

    long traceLines() const { return std::ranges::count(output.str(), '\n'); }

    std::ostringstream output;
    services::StreamTrace trace{output};
    // The clock owns the device and this pointer only looks at it. It has to be declared before
    // the clock, which takes it over on construction.
    FakeDevice* device = new FakeDevice;
    SampleClock clock{std::unique_ptr<SoundDevice>(device), trace};
    int deepestQueue = 0;
};

TEST_F(SampleClockTest, FollowsTheDeviceAndMakesUpForNoStall) {
    EXPECT_EQ(ticks(1, 0), Lead::shortest);
    // What the device takes sets the pace: 100 ticks of 500 samples render 50,000, not the one
    // second that the ticks add up to.
    EXPECT_EQ(ticks(100, 500), 50'000) << "a device that runs fast";
    EXPECT_EQ(ticks(1, 0, 60), 0) << "suspended together with the device";
    EXPECT_EQ(ticks(1, 60 * sampleRate, 60), Lead::shortest) << "suspended while the device ran on";
    EXPECT_EQ(traceLines(), 0);
}

class BurstyServer : public SampleClockTest, public testing::WithParamInterface<Bursts> {};

TEST_P(BurstyServer, LeavesNoHoleFromTheFirstLessonOn) {
    watch(GetParam());
    clock.rest();
    // The queue is emptied as if it had run dry during the rest, so the clock has to rely on what
    // it learned in watch().
    device->waiting = 0;
    ticks(1, 0);
    EXPECT_EQ(play(300, GetParam()), 0);
    EXPECT_EQ(traceLines(), 0);
}

TEST_P(BurstyServer, ThatWasSteadyAtFirstCostsOneStumbleAtMost) {
    watch({1});
    play(5, {1});
    EXPECT_LE(play(300, GetParam()), 1);
}

INSTANTIATE_TEST_SUITE_P(, BurstyServer,
                         testing::Values(Bursts{3, 3, 2}, Bursts{6}, Bursts{12, 13}, Bursts{4, 5, 1, 9, 12}));

TEST_F(SampleClockTest, ASteadyServerPaysNothingNotEvenAfterASlowFrameOrASuspension) {
    watch({1});
    for (const Seconds gap : {0.06, 2.0}) {
        EXPECT_EQ(play(10, {1, 1, 2}), 0);
        ticks(1, static_cast<int>(gap * sampleRate), gap);
        burstOf(3);  // The server catches up.
    }
    play(10, {1});
    EXPECT_LE(deepestQueue, fiftyMilliseconds);
}

TEST_F(SampleClockTest, TheQueueIsDeepOnlyWhileThereIsNeed) {
    watch({1});
    // The last argument announces a delay of 0.2 seconds; the device then takes that much sound,
    // sampleRate / 5 samples, in one go.
    ticks(1, 0, 0.008, 0.2);
    ticks(1, sampleRate / 5, 0.2);
    EXPECT_EQ(device->holes, 0) << "a delay that was seen coming";
    play(1, {1});
    EXPECT_LE(device->waiting, fiftyMilliseconds);

    play(5, {12});
    play(60, {1});
    EXPECT_LE(device->waiting, fiftyMilliseconds);
}

TEST_F(SampleClockTest, TheWallClockStandsInWhileTheDeviceTakesNothing) {
    ticks(50, 0);
    // 100 ticks of 0.01 seconds render one second of sound, yet the queue stays at Lead::shortest,
    // so these samples are rendered without being queued.
    EXPECT_NEAR(ticks(100, 0), sampleRate, 1);
    EXPECT_EQ(device->waiting, Lead::shortest);
    EXPECT_EQ(ticks(10, 500), 5'000);
}

TEST_F(SampleClockTest, OnlyADeviceThatStaysStillIsSaidToHaveStopped) {
    ticks(200, 0);
    play(1, {1});
    EXPECT_EQ(traceLines(), 0) << "slow to start";

    for (const int stops : {1, 2}) {
        ticks(1000, 0);
        EXPECT_EQ(traceLines(), stops);
        EXPECT_FALSE(clock.isWatchingDevice());
        // The device moves again, so that the next standstill counts as a new one and adds its own
        // line.
        play(0.1, {1});
    }
}

TEST_F(SampleClockTest, ALostDeviceIsReportedOnceAndTheTempoHolds) {
    ticks(5, 480);
    device->lost = true;
    EXPECT_NEAR(ticks(300, 0, 1.0 / 300), sampleRate, 1);
    EXPECT_LE(ticks(1, 0, 60), sampleRate / 10);
    EXPECT_EQ(traceLines(), 1);
}

}  // namespace
