/*
 * Reads text into trimmed lines that remember where they came from. Source::read loads a file's
 * bytes and hands them to Source::of, which skips a byte order mark, then cuts comments, trims and
 * checks the encoding line by line. Lines left empty are dropped.
 */
#include "authoring/source.h"

#include <fstream>
#include <sstream>

#include <glib.h>

namespace authoring {
namespace {

// The carriage return is here because getline leaves it on lines that end in CR LF.
constexpr std::string_view blanks = " \t\r";

/// A hash inside a word is a sharp, not a comment.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // "F#m | q r" keeps its hash, while "q r # rest" is cut before it.
        if (line[i] == '#' && (i == 0 || blanks.find(line[i - 1]) != std::string_view::npos))
            return line.substr(0, i);
    }
    return line;
}

}  // namespace

SourceError::SourceError(const Location& where, const std::string& reason)
    : std::runtime_error(where.file + (where.line > 0 ? ":" + std::to_string(where.line) : "") + ": " +
                         reason) {}

Source Source::read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError({file.string()}, "cannot be read");
    std::ostringstream contents;
    contents << stream.rdbuf();
    return of(file.string(), contents.str());
}

Source Source::of(const std::string& name, const std::string& contents) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream stream(
        contents.substr(contents.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));

    Source source{.name = name};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before anything is dropped, so that the numbers match those in an editor.
        ++number;
        const std::string text = trimmed(withoutComment(line));
        if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) {
            throw SourceError({name, number}, "the file must be saved as UTF-8");
        }
        if (!text.empty()) source.lines.push_back({{name, number}, text});
    }
    return source;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    // Without this, substr would throw on a blank line.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace authoring
