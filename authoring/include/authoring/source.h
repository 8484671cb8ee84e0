#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

/// A line of a source file, or with number 0 the file as a whole.
struct Location {
    std::string file;
    int line = 0;
};

/// Reads "file:line: reason", as a compiler's message does.
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& reason);
};

/// A hand-written text file, less its comments and blank lines.
struct Source {
    struct Line {
        Location where;
        std::string text;  ///< Trimmed.
    };

    static Source read(const std::filesystem::path& file);
    static Source of(const std::string& name, const std::string& contents);

    std::string name;
    std::vector<Line> lines;
};

std::string trimmed(std::string_view text);

}  // namespace authoring
