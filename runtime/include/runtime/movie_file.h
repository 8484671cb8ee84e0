#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/movie.h"

namespace runtime {

/// Reads and checks a movie's JSON. Throws BadMovie.
Movie parseMovie(std::string_view json);

std::string serialiseMovie(Movie movie);

/// The file of the movie at `path` (such as "pages/about") in `folder`.
std::filesystem::path movieFile(const std::filesystem::path& folder, std::string_view path);

/// Gives the checked movie at a path. Throws BadMovie.
using MovieSource = std::function<Movie(std::string_view path)>;

MovieSource moviesIn(const std::filesystem::path& folder);

}  // namespace runtime
