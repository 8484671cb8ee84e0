/*
 * Keeps the clock and the display that all movies share, and turns pointer input into taps and
 * scrolling. Clips hang under one display clip, and both drawing and hit testing walk it with
 * visitFigures. Time moves only through advance: it runs the posted tasks, then finishes frames in
 * the order they end, setting the clock to each end on the way. Timelines and task owners are held
 * weakly, so the stage keeps neither alive between calls.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/movie_instance.h"
#include "runtime/scroll_pane.h"

namespace runtime {
namespace {

/// How far a finger may slip and still be tapping.
constexpr double tapSlop = 10;
/// Keeps rounding from putting off a frame that ends exactly when an advance does.
constexpr Seconds instant = 1e-9;

}  // namespace

Stage::Stage(MovieSource movies, CodeSource code, SoundOutput& sound)
    : movies_(std::move(movies)),
      code_(std::move(code)),
      sound_(sound),
      display_(std::make_shared<Clip>(*this, "")) {}

// Movies

Clip& Stage::open(const std::string& path) {
    const auto root = instantiate(path);
    size_ = root->rootedMovie()->data().size;
    background_ = root->rootedMovie()->data().background;
    display_->addChild(*root);
    return *root;
}

std::shared_ptr<Clip> Stage::instantiate(const std::string& path) {
    return instantiate(path, code_(path));
}

std::shared_ptr<Clip> Stage::instantiate(const std::string& path, MovieCode code) {
    // Each load takes a new number, so two copies of the same movie count as different sound
    // sources.
    const SoundSource source{++moviesLoaded_};
    return std::make_shared<MovieInstance>(*this, path, movies_(path), std::move(code), source)->buildRoot();
}

Scene Stage::scene() const {
    Scene items;
    display_->visitFigures({}, {0, 0, size_.width, size_.height},
                           [&](const Clip&, SceneItem&& item) { items.push_back(std::move(item)); });
    return items;
}

// Time

void Stage::post(const Listener& owner, std::function<void()> task) {
    // Only the owner's life is stored, so that advance can drop the task if the owner has gone by
    // then.
    tasks_.push_back({owner.life(), std::move(task)});
}

void Stage::advance(Seconds span) {
    // The list is emptied before the first task runs, so a task posted by another task waits for
    // the next advance.
    for (const Task& task : std::exchange(tasks_, {})) {
        if (!task.owner.expired()) task.run();
    }

    const Seconds end = now_ + span;
    // The search starts afresh after each frame, since a frame script can start, stop or move any
    // timeline. With frames of 0.04 s and a span of 0.1 s, a timeline at the start of a frame
    // finishes two, at 0.04 and 0.08, and ends up halfway through the third.
    while (const auto timeline = firstDue(end + instant)) {
        passTime(timeline->frameEnd());
        timeline->finishFrame();
    }
    passTime(end);
}

// Gives 0 when a task waits or a timeline changes within its frames, and nothing when no timeline
// plays. Otherwise the nearest frame end counts: waits of 0.03 and 0.01 give 0.01.
std::optional<Seconds> Stage::timeToNextChange() const {
    if (!tasks_.empty()) return 0;
    std::optional<Seconds> soonest;
    for (const auto& timeline : playingTimelines()) {
        const Seconds wait = timeline->changesWithinFrames() ? 0 : std::max(0.0, timeline->frameEnd() - now_);
        soonest = std::min(soonest.value_or(wait), wait);
    }
    return soonest;
}

void Stage::schedule(Timeline& timeline) {
    // Stopped and destroyed timelines are cleared out here, and the timeline's own entry too, so
    // that it is listed once. One that stopped must therefore be scheduled again when it plays.
    std::erase_if(scheduled_, [&](const auto& entry) {
        const auto other = entry.lock();
        return !other || !other->isPlaying() || other.get() == &timeline;
    });
    scheduled_.push_back(timeline.weak_from_this());
}

// The result holds strong pointers in a list of its own, so callers can loop over it while the
// schedule changes.
std::vector<std::shared_ptr<Timeline>> Stage::playingTimelines() const {
    std::vector<std::shared_ptr<Timeline>> playing;
    for (const auto& entry : scheduled_) {
        if (auto timeline = entry.lock(); timeline && timeline->isPlaying())
            playing.push_back(std::move(timeline));
    }
    return playing;
}

std::shared_ptr<Timeline> Stage::firstDue(Seconds by) const {
    const auto playing = playingTimelines();
    // Of several frames that end together, the timeline scheduled earliest comes first.
    const auto first = std::ranges::min_element(playing, {}, &Timeline::frameEnd);
    return first != playing.end() && (*first)->frameEnd() <= by ? *first : nullptr;
}

void Stage::passTime(Seconds until) {
    // A frame let in by the rounding allowance may have put the clock slightly past the end of the
    // span, and time must not run back.
    now_ = std::max(now_, until);
    for (const auto& timeline : playingTimelines()) timeline->playUpTo(timeline->position());
}

// Playing timelines are marked as well, or the next step of time would go on sounding their notes.
// A goTo from outside a frame script lifts the mark.
void Stage::stopAllSounds() {
    sound_.stopAll();
    for (const auto& timeline : playingTimelines()) timeline->silenced_ = true;
}

// Pointer

void Stage::press(Point at) {
    const auto pane = paneAt(at);
    if (pane) pane->grab(at);
    press_ = Press{.last = at, .pane = pane};
}

void Stage::move(Point to) {
    if (!press_) return;
    const Point moved = to - press_->last;
    // Until the drag begins, last stays at the press, so small slips add up: after a press at (0,
    // 0), a move to (6, 0) does nothing, and one to (11, 0) starts a drag that covers all 11.
    if (!press_->dragging && std::hypot(moved.x, moved.y) <= tapSlop) return;

    press_->dragging = true;
    if (const auto pane = press_->pane.lock()) pane->drag(press_->last, to);
    press_->last = to;
}

void Stage::release(Point at) {
    // This last step may itself turn the press into a drag, so it must come before the choice
    // below. A tap lands where the press began.
    move(at);
    const auto finished = std::exchange(press_, std::nullopt);
    if (finished && !finished->dragging) tap(finished->last);
}

void Stage::tap(Point at) {
    for (const auto& clip : clipsAt(at)) {
        // The handler of an inner clip may have ended one further out, which then gets no tap.
        if (!clip->hasEnded()) clip->tapped.emit();
    }
}

void Stage::scroll(Point at, double distance) {
    if (const auto pane = paneAt(at)) pane->scrollBy(distance);
}

// Lists the clip that owns the topmost figure, then its parents outwards. Later figures replace
// earlier ones, so this relies on visitFigures going from back to front. The test uses bounding
// boxes, not outlines.
std::vector<std::shared_ptr<Clip>> Stage::clipsAt(Point at) const {
    Clip* topmost = nullptr;
    display_->visitFigures({}, {0, 0, size_.width, size_.height}, [&](Clip& owner, const SceneItem& item) {
        if (item.bounds().contains(at)) topmost = &owner;
    });

    std::vector<std::shared_ptr<Clip>> clips;
    for (Clip* clip = topmost; clip; clip = clip->parent()) clips.push_back(clip->shared());
    return clips;
}

std::shared_ptr<ScrollPane> Stage::paneAt(Point at) const {
    for (const auto& clip : clipsAt(at)) {
        if (auto pane = std::dynamic_pointer_cast<ScrollPane>(clip)) return pane;
    }
    return nullptr;
}

}  // namespace runtime
