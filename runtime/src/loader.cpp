/*
 * Swaps the loader's content: load ends the old movie at once, and a posted task builds and adds
 * the new one.
 */
#include "runtime/loader.h"

#include <utility>

#include "runtime/movie_instance.h"
#include "runtime/stage.h"

namespace runtime {

void Loader::load(const LoadRequest& request, const LoadContext& /*context*/) {
    unload();
    stage().post(*this, [this, path = request.path, load = currentLoad_] {
        // Another load or unload in the meantime has raised currentLoad_, which makes this task
        // stale.
        if (load == currentLoad_) complete(path);
    });
}

void Loader::unload() {
    ++currentLoad_;
    if (content_) endChild(*std::exchange(content_, nullptr));
}

void Loader::unloadAndStop() {
    if (content_) stage().sound().stop(content_->rootedMovie()->soundSource());
    unload();
}

void Loader::complete(const std::string& path) {
    try {
        content_ = stage().instantiate(path);
    } catch (const BadMovie&) {
        // Leaves content_ empty and emits nothing.
        return;
    }
    // Scripts started by addChild may release this loader before loaded is emitted.
    const auto keepAlive = shared_from_this();
    addChild(*content_);
    loaded.emit();
}

}  // namespace runtime
