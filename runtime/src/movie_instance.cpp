/*
 * Creates the clips of one loaded movie: buildRoot tries out each symbol and keeps the root, and
 * later frames call build for each placement they need.
 */
#include "runtime/movie_instance.h"

#include <algorithm>
#include <utility>

#include "runtime/scroll_pane.h"

namespace runtime {

MovieInstance::MovieInstance(Stage& stage, std::string path, Movie data, MovieCode code, SoundSource source)
    : stage_(stage),
      path_(std::move(path)),
      data_(std::move(data)),
      code_(std::move(code)),
      soundSource_(source) {}

std::shared_ptr<Clip> MovieInstance::buildRoot() {
    if (data_.root().className != code_.root.name) throw BadMovie("the root has the wrong class");

    // Each constructor checks its symbol. Only the last clip, the root, is kept.
    std::shared_ptr<Clip> clip;
    for (const Symbol& symbol : data_.symbols) clip = build(symbol, nullptr);
    // Held weakly, because clips share ownership of this instance and a strong pointer would close
    // a cycle.
    root_ = clip;
    return clip;
}

std::shared_ptr<Clip> MovieInstance::build(const Placement& placement) {
    return build(data_.symbols[placement.symbol], &placement);
}

std::shared_ptr<Clip> MovieInstance::build(const Symbol& symbol, const Placement* placement) {
    // Needs the instance to be owned by a shared_ptr already, so nothing can be built in its
    // constructor.
    const ClipSetup setup{shared_from_this(), symbol, placement};
    if (symbol.scrolling) return std::make_shared<ScrollPane>(setup);
    if (symbol.className.empty()) return std::make_shared<Clip>(setup);
    // Compared by address, so only the root symbol itself gets the root's builder; other classes
    // are found by name.
    if (&symbol == &data_.root()) return code_.root.build(setup);

    const auto found = std::ranges::find(code_.clips, symbol.className, &ClipClass::name);
    if (found == code_.clips.end()) throw BadMovie("a symbol has an unknown class");
    return found->build(setup);
}

}  // namespace runtime
