/*
 * Turns a chord's name into its root and tones. The first letter and an optional accidental give
 * the root, and the rest must match an entry of the quality table exactly, so a major chord is the
 * one with nothing left over.
 */
#include "music/chord.h"

#include <algorithm>
#include <array>

namespace authoring {
namespace {

struct Quality {
    std::string_view name;
    ChordTones tones;
};

// clang-format off
constexpr auto qualities = std::to_array<Quality>({
    {"",      {4, 7,  9, 12}}, {"m",    {3, 7, 10, 10}}, {"5",     {7, 7, 12, 12}},
    {"6",     {4, 7,  9,  9}}, {"m6",   {3, 7,  9,  9}}, {"7",     {4, 7,  9, 10}},
    {"m7",    {3, 7, 10, 10}}, {"maj7", {4, 7,  9, 12}}, {"9",     {4, 7,  9, 10}},
    {"m9",    {3, 7, 10, 10}}, {"13",   {4, 7,  9, 10}}, {"7#9",   {4, 7, 10, 10}},
    {"sus2",  {2, 7, 12, 12}}, {"sus4", {5, 7, 12, 12}}, {"7sus4", {5, 7, 10, 10}},
    {"add9",  {4, 7,  9, 12}}, {"m7b5", {3, 6, 10, 10}}, {"dim7",  {3, 6,  9,  9}},
});
// clang-format on

}  // namespace

std::optional<Chord> parseChord(std::string_view name) {
    // A letter's position is its number of semitones above C, with spaces for the black keys: G is
    // at 7.
    constexpr std::string_view naturals = "C D EF G A B";
    const auto natural = name.empty() ? std::string_view::npos : naturals.find(name.front());
    if (natural == std::string_view::npos) return std::nullopt;

    int accidental = 0;
    if (name.substr(1).starts_with('#')) accidental = 1;
    if (name.substr(1).starts_with('b')) accidental = -1;
    const std::size_t rootLength = accidental == 0 ? 1 : 2;

    const auto quality = std::ranges::find(qualities, name.substr(rootLength), &Quality::name);
    if (quality == qualities.end()) return std::nullopt;
    // Adding 12 keeps the remainder from going negative: Cb is (0 - 1 + 12) % 12 = 11, and B#
    // wraps round to 0.
    return Chord{.rootName = std::string(name.substr(0, rootLength)),
                 .quality = std::string(quality->name),
                 .root = (static_cast<int>(natural) + accidental + 12) % 12,
                 .tones = quality->tones};
}

}  // namespace authoring
