#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "authoring/source.h"
#include "runtime/movie.h"

// Sources in, movies out. A fault in a source is thrown as a SourceError.
namespace authoring {

/// By movie path.
using Movies = std::map<std::string, runtime::Movie>;

runtime::Movie lessonMovie(int lessonNumber, const Source& source);

/// The lesson's movie, from its file in the folder of sources.
Movies authorLesson(int lessonNumber, const std::filesystem::path& sources);
/// Every movie but the lessons, from the texts in the folder of sources.
Movies authorShell(const std::filesystem::path& sources);

/// Each file appears whole or not at all.
void save(const Movies& movies, const std::filesystem::path& folder);

}  // namespace authoring
