#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/clip.h"

namespace runtime {

struct LoadRequest {
    std::string path;  ///< Relative to the app, without the file extension.
};

/// The terms of a load. Movie files are local and hold no code, so this runtime loads alike under
/// any of them; they matter to one that does not.
struct LoadContext {
    enum class ClassSpace { own, holder };

    bool checkPolicyFile = false;
    ClassSpace classSpace = ClassSpace::own;
    std::optional<std::string> securityDomain;
};

/// A clip that holds at most one loaded movie, at its origin.
class Loader final : public Clip {
public:
    Loader(Stage& stage, std::string name) : Clip(stage, std::move(name)) {}

    /// The movie has arrived and run its frame 1. A failed load sends nothing.
    Event<> loaded;

    /// Drops what the loader holds and starts a load, which completes between frames.
    void load(const LoadRequest& request, const LoadContext& context = {});
    /// Ends the movie, or abandons its load. Notes that have begun ring out.
    void unload();
    /// As `unload`, but cuts the movie's notes.
    void unloadAndStop();

    /// The root of the loaded movie, or null.
    std::shared_ptr<Clip> content() const { return content_; }

private:
    void complete(const std::string& path);

    std::shared_ptr<Clip> content_;
    unsigned currentLoad_ = 0;
};

}  // namespace runtime
