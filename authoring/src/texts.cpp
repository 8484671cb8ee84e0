/*
 * Keeps the named texts of one language for lookup, and joins one text across languages. Reading
 * and lookup both throw SourceError, so a malformed, repeated or missing text is reported with its
 * origin.
 */
#include "texts.h"

#include <algorithm>
#include <set>

namespace authoring {

Texts::Texts(const Source& source) : file_(source.name) {
    for (const Source::Line& line : source.lines) {
        // Only the first equals sign divides, so the text itself may contain more.
        const auto equals = line.text.find('=');
        if (equals == std::string::npos) throw SourceError(line.where, "expected \"name = text\"");
        const std::string name = trimmed(line.text.substr(0, equals));
        const std::string text = trimmed(line.text.substr(equals + 1));
        // Unsigned, since the bytes of non-ASCII letters can be negative as plain char and would
        // then count as control characters.
        if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) {
            throw SourceError(line.where, name + " holds a tab or another control character");
        }
        if (text.empty()) throw SourceError(line.where, name + " has no text");
        if (!words_.emplace(name, Words(text, line.where)).second) {
            throw SourceError(line.where, name + " is given twice");
        }
    }
}

const Words& Texts::operator[](const std::string& name) const {
    const auto found = words_.find(name);
    if (found == words_.end()) throw SourceError({file_}, "the text " + name + " is missing");
    return found->second;
}

Words inEveryLanguage(const AllTexts& all, const std::string& name) {
    std::string joined;
    std::set<std::string> said;
    for (const Texts& texts : all) {
        const std::string& text = texts[name].text;
        // Languages that share a wording give it once: "Stop", "Stop", "Halt" become "Stop ·
        // Halt".
        if (said.insert(text).second) joined += (joined.empty() ? "" : " · ") + text;
    }
    return {joined, {"the five texts named " + name}};
}

}  // namespace authoring
