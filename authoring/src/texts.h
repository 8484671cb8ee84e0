#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "authoring/source.h"

namespace authoring {

/// Something to be written on a page, and where to complain if it does not fit.
struct Words {
    Words(std::string characters, Location origin = {"the theme"})
        : text(std::move(characters)), where(std::move(origin)) {}
    Words(const char* characters) : Words(std::string(characters)) {}

    std::string text;
    Location where;
};

/// The words of one language, from lines of the form "name = text".
class Texts {
public:
    explicit Texts(const Source& source);

    /// Throws SourceError if the language lacks the text.
    const Words& operator[](const std::string& name) const;

private:
    std::string file_;
    std::map<std::string, Words> words_;
};

/// In the order of `shell::languages`.
using AllTexts = std::vector<Texts>;

/// One text in every language, for where the user's is not known.
Words inEveryLanguage(const AllTexts& all, const std::string& name);

}  // namespace authoring
