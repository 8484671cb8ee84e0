#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "runtime/movie.h"
#include "runtime/scene.h"
#include "runtime/timeline.h"

namespace runtime {

class Clip;
class MovieInstance;

/// What a clip is built from. A clip class only passes it on to `Clip`.
struct ClipSetup {
    std::shared_ptr<MovieInstance> movie;
    const Symbol& symbol;
    const Placement* placement = nullptr;  ///< Null for a root.
};

/// A script's handle on whichever clip is placed under a name on the current frame.
class PlacedClip {
public:
    Clip* operator->() const;

private:
    friend class Clip;
    PlacedClip(const Clip& owner, std::string_view name) : owner_(&owner), name_(name) {}

    const Clip* owner_;
    std::string name_;
};

/// A timeline that draws figures and holds other clips. Always owned through `std::shared_ptr`.
class Clip : public Timeline {
public:
    explicit Clip(const ClipSetup& setup);
    /// An empty clip that belongs to no movie, to hold others.
    Clip(Stage& stage, std::string name);
    ~Clip() override;

    /// A tap on this clip or on anything inside it. The innermost clip hears of it first.
    Event<> tapped;

    const std::string& name() const { return name_; }
    const std::string& className() const { return symbol_.className; }
    /// The movie whose root this is; null for any other clip.
    const MovieInstance* rootedMovie() const;
    Clip* parent() const { return parent_; }

    /// Lowest first, with those that the current frame does not show.
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    Clip* findChild(std::string_view name) const;
    bool holds(const Clip& child) const { return child.parent_ == this; }
    /// Puts `child` above all the others, also if it is one of them already.
    void addChild(Clip& child);
    void removeChild(Clip& child);

    /// Whether its parent's frame shows it.
    bool isShown() const { return !placement_ || pose_; }
    bool isOnDisplay() const;

    /// Moves the clip from where its parent places it.
    void setOffset(Point offset) { offset_ = offset; }
    /// The area of the stage that the clip and its shown children cover.
    Rect bounds();

protected:
    /// Declares a child that the scripts of the given frames use. Throws BadMovie if one of those
    /// frames lacks it.
    PlacedClip placed(std::string_view name, std::initializer_list<Frame> neededOn) const;
    /// The root of the movie that this clip belongs to.
    Clip& root() const;
    /// Silences the whole app.
    void stopAllSounds() const;

    void end() override;
    /// Removes a child and ends it.
    void endChild(Clip& child);

private:
    friend class Stage;

    using FigureVisitor = std::function<void(Clip& owner, SceneItem&& item)>;

    void placeClips() final;
    void soundNotes(double from, double to) final;
    bool changesWithinFrames() const final;

    void createPlaced(std::size_t index);
    void takePose(Frame parentFrame);
    Point placeInParent() const;
    void visitFigures(Point parentOrigin, Rect window, const FigureVisitor& visit);
    std::shared_ptr<Clip> shared();

    std::shared_ptr<MovieInstance> movie_;
    const Symbol& symbol_;
    const Placement* placement_ = nullptr;
    std::string name_;

    Clip* parent_ = nullptr;
    const Pose* pose_ = nullptr;
    Point offset_;
    std::vector<std::shared_ptr<Clip>> children_;
    std::vector<std::shared_ptr<Clip>> placed_;  // One for each placement; null outside its life.
};

}  // namespace runtime
