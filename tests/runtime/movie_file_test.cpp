/*
 * Feeds movie descriptions in JSON to the parser and the checker. One complete sample is read,
 * written and read again; then it is damaged in one place at a time or cut short, and each such
 * version has to throw BadMovie. Trees that are well formed but too costly are built with a Sketch
 * and go straight to checkMovie().
 */
#include "runtime/movie_file.h"

#include <gmock/gmock.h>

#include "support/test_stage.h"

namespace {

using namespace runtime;

constexpr std::string_view sample = R"({
    "rate": 12.5, "size": [400, 800], "background": 255,
    "symbols": [
        {"class": "", "frameCount": 2, "placements": [], "drawings": [{"frames": [1, 2], "figures": [
            {"box": [[1, 2, 30, 40], 4278190335, 5, 0]},
            {"path": [[0, 0], [[[1, 1], [2, 2], [9, 3]]], 255, 2]},
            {"text": ["Leçons", [10, 20], 55, 16, 600, 255]}]}]},
        {"class": "Root", "frameCount": 9, "drawings": [], "placements": [
            {"name": "n", "symbol": 0, "life": [1, 9], "poses": [
                {"frames": [2, 8], "at": [0, 0], "slideTo": [5, 6], "showFrame": 2}]}]}],
    "notes": [[1.5, 2, 3, 60, 100], [4, 1, 0, 62, 90]]})";

TEST(MovieFile, ReadsBackWhatItWrites) {
    // The checks below look at the second reading, so a value lost by either the reader or the
    // writer is noticed.
    const Movie movie = parseMovie(serialiseMovie(parseMovie(sample)));

    EXPECT_EQ(movie.rate, 12.5);
    const auto& figures = movie.symbols.at(0).drawings.at(0).figures;
    EXPECT_EQ(std::get<Box>(figures.at(0)).color, 0xff0000ff);
    // The path runs from (0, 0) to (9, 3), and its width of 2 adds 1 on each side: x from -1 to
    // 10, y from -1 to 4.
    EXPECT_EQ(boundsOf(figures.at(1)), (Rect{-1, -1, 11, 5}));
    EXPECT_EQ(std::get<Text>(figures.at(2)).characters, "Leçons");
    const Pose& pose = movie.root().placements.at(0).poses.at(0);
    EXPECT_EQ(pose.slideTo, (Point{5, 6}));
    EXPECT_EQ(pose.showFrame, 2);
    EXPECT_EQ(movie.notes.at(0).instrument, Instrument::drums);
}

TEST(MovieFile, RefusesDamage) {
    // Some entries are subtle: 4294967305 is 2^32 + 9 and would pass as 9 if cut to 32 bits,
    // symbol 1 is Root placing itself, showFrame 3 exceeds the two frames of symbol 0, and a note
    // moved to frame 5 would come after the one on frame 4.
    const std::vector<std::pair<std::string, std::string>> damage{
        {"12.5", "\"fast\""},
        {"12.5", "0"},
        {"12.5", "1e999"},
        {"\"rate\": 12.5,", ""},
        {"\"rate\"", "\"extra\": 1, \"rate\""},
        {"[400, 800]", "[400]"},
        {"[400, 800]", std::string(100'000, '[') + std::string(100'000, ']')},
        {"\"frameCount\": 9", "\"frameCount\": 4294967305"},
        {"\"frameCount\": 9", "\"frameCount\": 9.5"},
        {"\"placements\": []", "\"placements\": {}"},
        {"\"symbol\": 0", "\"symbol\": 1"},
        {"\"symbol\": 0", "\"symbol\": 7"},
        {"\"symbol\": 0", "\"symbol\": -1"},
        {"\"life\": [1, 9]", "\"life\": [3, 9]"},
        {"\"frames\": [2, 8]", "\"frames\": [8, 2]"},
        {"\"showFrame\": 2", "\"showFrame\": 3"},
        {R"("class": "")", R"("class": "Scripted")"},
        {"\"box\"", "\"blob\""},
        {"[1, 2, 30, 40]", "[1, 2, 1e30, 40]"},
        {"Leçons", "Le\\u0000ons"},
        {"Leçons", "Le\xffons"},
        {"[1.5, 2, 3,", "[1.5, 2, 4,"},
        {"[1.5, 2, 3,", "[1.5, 1e9, 3,"},
        {"[1.5, 2, 3,", "[5, 2, 3,"},
    };
    for (const auto& [sound, broken] : damage) {
        std::string json(sample);
        // If the sample changes so that a text is no longer found, replace() throws
        // std::out_of_range, so an outdated entry cannot pass unnoticed.
        json.replace(json.find(sound), sound.size(), broken);
        EXPECT_THROW(parseMovie(json), BadMovie) << sound << " -> " << broken.substr(0, 40);
    }
    for (std::size_t length = 0; length < sample.size(); ++length) {
        EXPECT_THROW(parseMovie(sample.substr(0, length)), BadMovie) << "cut at " << length;
    }
}

TEST(MovieFile, RefusesATreeTooDeepOrTooLarge) {
    const auto nested = [](int depth, int copies, Frame frameCount = 1) {
        support::Sketch sketch;
        SymbolId inner = sketch.square();
        for (int level = 0; level < depth; ++level) {
            // Each level holds `copies` of the one below, so depth 8 with 2 copies ends in 2^8 =
            // 256 squares, and depth 12 with 10 copies in 10^12, far too many to visit one by one.
            inner = sketch.add(
                {.frameCount = frameCount, .placements = std::vector(copies, support::place("", inner))});
        }
        return sketch.finish({});
    };
    EXPECT_NO_THROW(checkMovie(nested(8, 2)));
    EXPECT_THROW(checkMovie(nested(8, 2, 2)), BadMovie) << "hundreds of clips, all playing";
    EXPECT_THROW(checkMovie(nested(100, 1)), BadMovie);
    EXPECT_THROW(checkMovie(nested(12, 10)), BadMovie);

    Movie wordy = nested(0, 0);
    wordy.symbols[0].drawings[0].figures.assign(20, Text{.characters = "W", .width = 2000, .size = 200});
    EXPECT_THROW(checkMovie(wordy), BadMovie);
}

TEST(MovieFile, AMissingFileIsABadMovie) {
    EXPECT_THROW(moviesIn("nowhere")("nothing"), BadMovie);
}

}  // namespace
