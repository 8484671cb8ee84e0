/*
 * Runs the tree of clips: which children stand on the current frame, where each is drawn and which
 * notes sound. Entering a frame reaches placeClips, which creates and ends placed children and
 * then poses them; posing may start a child, which enters its own first frame in turn. Children
 * are held by shared pointers, while parent_ is a bare pointer back that must change together with
 * the parent's list. Painting and measuring share one walk, visitFigures, which adds up origins
 * and narrows the window on its way down.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/movie_instance.h"
#include "runtime/stage.h"

namespace runtime {
namespace {

const Symbol emptySymbol;

}  // namespace

// Looks the name up afresh on each use, since a placed clip may be ended and built anew as frames
// change.
Clip* PlacedClip::operator->() const {
    Clip* clip = owner_->findChild(name_);
    if (!clip) throw std::logic_error(name_ + " is used on a frame for which it was not declared");
    return clip;
}

Clip::Clip(const ClipSetup& setup)
    : Timeline(setup.movie->stage(), setup.symbol.frameCount, setup.movie->data().rate),
      movie_(setup.movie),
      symbol_(setup.symbol),
      placement_(setup.placement),
      name_(placement_ ? placement_->name : ""),
      placed_(symbol_.placements.size()) {}

Clip::Clip(Stage& stage, std::string name)
    : Timeline(stage, emptySymbol.frameCount, 1), symbol_(emptySymbol), name_(std::move(name)) {}

Clip::~Clip() {
    // A child that is also held elsewhere outlives this clip and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

const MovieInstance* Clip::rootedMovie() const {
    return placement_ ? nullptr : movie_.get();
}

// Needs buildRoot to have finished, so a clip's constructor cannot use it.
Clip& Clip::root() const {
    return *movie_->root();
}

void Clip::stopAllSounds() const {
    stage().stopAllSounds();
}

std::shared_ptr<Clip> Clip::shared() {
    return std::static_pointer_cast<Clip>(shared_from_this());
}

// Children

PlacedClip Clip::placed(std::string_view name, std::initializer_list<Frame> neededOn) const {
    // Consults the symbol's data, not the children, so it works in a constructor, before any child
    // exists.
    for (const Frame frame : neededOn) {
        const auto serves = [&](const Placement& p) { return p.name == name && p.life.contains(frame); };
        if (std::ranges::none_of(symbol_.placements, serves)) {
            throw BadMovie(className() + " lacks " + std::string(name) + " on frame " +
                           std::to_string(frame));
        }
    }
    return {*this, name};
}

Clip* Clip::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Clip::name_);
    return found == children_.end() ? nullptr : found->get();
}

void Clip::addChild(Clip& child) {
    if (hasEnded() || child.hasEnded()) return;
    // The old parent's list may hold the only other reference, so this one is taken before the
    // child leaves it.
    const auto added = child.shared();
    if (child.parent_) child.parent_->removeChild(child);
    children_.push_back(added);
    child.parent_ = this;
    // Comes last, so that a script on frame 1 finds the clip already in its parent.
    child.start();
}

void Clip::removeChild(Clip& child) {
    if (!holds(child)) return;
    child.parent_ = nullptr;
    // The temporary keeps the child alive through the erase; afterwards the reference may dangle,
    // which is why endChild ends it first.
    std::erase(children_, child.shared());
}

void Clip::endChild(Clip& child) {
    child.end();
    removeChild(child);
}

void Clip::end() {
    Timeline::end();
    for (const auto& child : children_) child->end();
}

void Clip::placeClips() {
    // Only the frame now entered counts. A clip with life 3 to 5 survives a jump from 3 to 5 and
    // ends on a jump to 6.
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const bool alive = symbol_.placements[i].life.contains(currentFrame());
        if (alive && !placed_[i]) createPlaced(i);
        if (!alive && placed_[i]) endChild(*std::exchange(placed_[i], nullptr));
    }
    // Only now do any scripts run, so each finds the whole frame in place.
    for (const auto& slot : placed_) {
        // The copy keeps the clip alive through takePose, whatever a script does to the slot.
        if (const auto child = slot) child->takePose(currentFrame());
    }
}

void Clip::createPlaced(std::size_t index) {
    const Placement& placement = symbol_.placements[index];
    placed_[index] = movie_->build(placement);
    // Bypasses addChild, which would start the clip before its neighbours are in place.
    placed_[index]->parent_ = this;

    // Placements lie in one vector, so their addresses give their order. Clips added without a
    // placement stay above: placement 1 goes between 0 and 2, below such a clip.
    const auto above = std::ranges::find_if(
        children_, [&](const auto& child) { return !child->placement_ || child->placement_ > &placement; });
    children_.insert(above, placed_[index]);
}

void Clip::takePose(Frame parentFrame) {
    const auto& poses = placement_->poses;
    const auto pose =
        std::ranges::find_if(poses, [&](const Pose& p) { return p.frames.contains(parentFrame); });
    pose_ = pose == poses.end() ? nullptr : &*pose;
    // Without a pose a new clip is not started, but one already playing is not stopped.
    if (!pose_) return;

    if (pose_->showFrame) {
        goToAndStop(*pose_->showFrame);
    } else {
        start();
    }
}

// Picture

bool Clip::isOnDisplay() const {
    if (!parent_) return this == &stage().display();
    return isShown() && parent_->isOnDisplay();
}

Point Clip::placeInParent() const {
    if (!pose_ || !parent_) return offset_;
    const Point travel = pose_->slideTo.value_or(pose_->at) - pose_->at;
    // With at.x 10, slideTo.x 30 and a span of length 4 from frame 5, position 7 gives progress
    // 0.5 and x 20.
    const double progress = (parent_->position() - pose_->frames.first) / pose_->frames.length();
    return offset_ + pose_->at + travel * progress;
}

void Clip::visitFigures(Point parentOrigin, Rect window, const FigureVisitor& visit) {
    const Point origin = parentOrigin + placeInParent();
    if (symbol_.scrolling) window = window.intersection(symbol_.scrolling->viewport.movedBy(origin));

    for (const Drawing& drawing : symbol_.drawings) {
        if (!drawing.frames.contains(currentFrame())) continue;
        // The pointer leads to the figure but shares ownership of the movie, so the item keeps the
        // figure's data alive.
        for (const Figure& figure : drawing.figures) visit(*this, {{movie_, &figure}, origin, window});
    }
    for (const auto& child : children_) {
        if (child->isShown()) child->visitFigures(origin, window, visit);
    }
}

Rect Clip::bounds() {
    Point parentOrigin;
    for (const Clip* holder = parent_; holder; holder = holder->parent_) {
        parentOrigin = parentOrigin + holder->placeInParent();
    }
    // Wide enough to cut nothing off, so only scroll panes at or below this clip limit the result,
    // not those above it.
    constexpr Rect everywhere = Rect{}.grownBy(1e6);
    Rect covered;
    visitFigures(parentOrigin, everywhere,
                 [&](const Clip&, const SceneItem& item) { covered = covered.united(item.bounds()); });
    return covered;
}

// Sound and motion

void Clip::soundNotes(double from, double to) {
    // Notes belong to the movie, so only its root sounds them, not each placed clip.
    if (!rootedMovie()) return;
    const Movie& data = movie_->data();
    // Relies on notes sorted by frame, as checkNotes requires. From 2 to 3 sounds a note at 2 and
    // leaves one at 3 to the next call.
    for (auto note = std::ranges::lower_bound(data.notes, from, {}, &Note::frame);
         note != data.notes.end() && note->frame < to; ++note) {
        stage().sound().play(movie_->soundSource(), *note, note->length / data.rate);
    }
}

bool Clip::changesWithinFrames() const {
    if (rootedMovie() && !movie_->data().notes.empty()) return true;
    // Direct children suffice: a slide follows its parent's position, so deeper ones are for their
    // own parents to report.
    return std::ranges::any_of(children_,
                               [](const auto& child) { return child->pose_ && child->pose_->slideTo; });
}

}  // namespace runtime
