#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace runtime {

class Clip;
struct ClipSetup;

/// The code behind a class name.
///
/// A movie is checked by building one clip of each of its classes and dropping it, so a clip's
/// constructor only declares its frame scripts and placed clips; the work starts on frame 1.
struct ClipClass {
    std::string_view name;
    std::function<std::shared_ptr<Clip>(const ClipSetup&)> build;
};

/// Builds `T(setup, args...)`. The arguments are copied: wrap references in `std::ref`.
template <class T, class... Args>
ClipClass clipClass(std::string_view name, Args... args) {
    return {name, [args...](const ClipSetup& setup) { return std::make_shared<T>(setup, args...); }};
}

/// The class that a movie's root must have, and the classes that its other symbols may have.
struct MovieCode {
    ClipClass root;
    std::vector<ClipClass> clips;
};

/// Gives the code for the movie at a path.
using CodeSource = std::function<MovieCode(std::string_view path)>;

}  // namespace runtime
