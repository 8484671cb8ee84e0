/*
 * Holds the data by which one C++ class serves eighty buttons: seventy for lessons, five for
 * instructions and five for rate pages. contentCode registers a MovieLoaderButton for each row
 * under the row's class name and binds a reference to the row. The button keeps that reference and
 * reads its movie path, loader name and next screen frame from it, so rows must have static
 * storage, as these arrays do. The array sizes are written out: a row too many does not compile,
 * while a row too few leaves an empty entry at the end.
 */
#pragma once

#include <array>
#include <string_view>

#include "shell_tables/frames.h"

namespace shell {

/// All that sets one class of movie-loader button apart from the others.
struct LoaderButtonEntry {
    // The name under which the button is registered, so it has to be unique across the three
    // tables. The number after the underscore does not follow from the lesson: lesson 1 ends in 4,
    // lesson 59 in 66 and lesson 60 in 65. A new name therefore has to be copied, not calculated.
    std::string_view className;
    // Becomes the button's load request as it stands, without a file extension. The lessons run
    // from lecciones/1a to lecciones/70a, while the other ten paths end in a language code, as in
    // lecciones/inst_esp.
    std::string_view moviePath;
    // Read by removeClickHandler; loading a movie or showing it again sends the screen to
    // requestAdvertFrame whatever stands here. Lessons 1, 6, 11, 16, 21, 26, 31 and 41 lead to
    // noAdvertFrame, as do all instructions and rate buttons, and the other 62 lessons lead to
    // showAdvertFrame. The step of five breaks at lesson 36, so the value has to be stored and
    // cannot be worked out from the lesson number.
    Frame hideScreenFrame;  ///< Where hiding the movie sends the language screen.
    // Must not be used as a key or as the lesson number. Lessons 41 to 49 carry 31, so together
    // with lesson 31 ten buttons name their loader loader_funk_31; the ten instructions and rate
    // buttons share loader_funk_26 with lesson 26. Each button still makes and owns a Loader of
    // its own, and only the names coincide.
    int memberNumber;       ///< Ends the name of the button's loader. Several buttons share one.
};

// clang-format off
/// Lesson 1 first.
inline constexpr std::array<LoaderButtonEntry, 70> lessonButtons{{
    {"CLIPLECC1_4",   "lecciones/1a",  screen::noAdvertFrame,    1},
    {"CLIPLECC2_6",   "lecciones/2a",  screen::showAdvertFrame,  2},
    {"CLIPLECC3_7",   "lecciones/3a",  screen::showAdvertFrame,  3},
    {"CLIPLECC4_8",   "lecciones/4a",  screen::showAdvertFrame,  4},
    {"CLIPLECC5_9",   "lecciones/5a",  screen::showAdvertFrame,  5},
    {"CLIPLECC6_10",  "lecciones/6a",  screen::noAdvertFrame,    6},
    {"CLIPLECC7_11",  "lecciones/7a",  screen::showAdvertFrame,  7},
    {"CLIPLECC8_12",  "lecciones/8a",  screen::showAdvertFrame,  8},
    {"CLIPLECC9_13",  "lecciones/9a",  screen::showAdvertFrame,  9},
    {"CLIPLECC10_14", "lecciones/10a", screen::showAdvertFrame, 10},
    {"CLIPLECC11_15", "lecciones/11a", screen::noAdvertFrame,   11},
    {"CLIPLECC12_16", "lecciones/12a", screen::showAdvertFrame, 12},
    {"CLIPLECC13_17", "lecciones/13a", screen::showAdvertFrame, 13},
    {"CLIPLECC14_18", "lecciones/14a", screen::showAdvertFrame, 14},
    {"CLIPLECC15_19", "lecciones/15a", screen::showAdvertFrame, 15},
    {"CLIPLECC16_20", "lecciones/16a", screen::noAdvertFrame,   16},
    {"CLIPLECC17_21", "lecciones/17a", screen::showAdvertFrame, 17},
    {"CLIPLECC18_22", "lecciones/18a", screen::showAdvertFrame, 18},
    {"CLIPLECC19_23", "lecciones/19a", screen::showAdvertFrame, 19},
    {"CLIPLECC20_24", "lecciones/20a", screen::showAdvertFrame, 20},
    {"CLIPLECC21_25", "lecciones/21a", screen::noAdvertFrame,   21},
    {"CLIPLECC22_26", "lecciones/22a", screen::showAdvertFrame, 22},
    {"CLIPLECC23_27", "lecciones/23a", screen::showAdvertFrame, 23},
    {"CLIPLECC24_28", "lecciones/24a", screen::showAdvertFrame, 24},
    {"CLIPLECC25_29", "lecciones/25a", screen::showAdvertFrame, 25},
    {"CLIPLECC26_30", "lecciones/26a", screen::noAdvertFrame,   26},
    {"CLIPLECC27_31", "lecciones/27a", screen::showAdvertFrame, 27},
    {"CLIPLECC28_32", "lecciones/28a", screen::showAdvertFrame, 28},
    {"CLIPLECC29_33", "lecciones/29a", screen::showAdvertFrame, 29},
    {"CLIPLECC30_34", "lecciones/30a", screen::showAdvertFrame, 30},
    {"CLIPLECC31_37", "lecciones/31a", screen::noAdvertFrame,   31},
    {"CLIPLECC32_38", "lecciones/32a", screen::showAdvertFrame, 32},
    {"CLIPLECC33_39", "lecciones/33a", screen::showAdvertFrame, 33},
    {"CLIPLECC34_40", "lecciones/34a", screen::showAdvertFrame, 34},
    {"CLIPLECC35_41", "lecciones/35a", screen::showAdvertFrame, 35},
    {"CLIPLECC36_42", "lecciones/36a", screen::showAdvertFrame, 36},
    {"CLIPLECC37_43", "lecciones/37a", screen::showAdvertFrame, 37},
    {"CLIPLECC38_44", "lecciones/38a", screen::showAdvertFrame, 38},
    {"CLIPLECC39_45", "lecciones/39a", screen::showAdvertFrame, 39},
    {"CLIPLECC40_46", "lecciones/40a", screen::showAdvertFrame, 40},
    {"CLIPLECC41_47", "lecciones/41a", screen::noAdvertFrame,   31},
    {"CLIPLECC42_48", "lecciones/42a", screen::showAdvertFrame, 31},
    {"CLIPLECC43_49", "lecciones/43a", screen::showAdvertFrame, 31},
    {"CLIPLECC44_50", "lecciones/44a", screen::showAdvertFrame, 31},
    {"CLIPLECC45_51", "lecciones/45a", screen::showAdvertFrame, 31},
    {"CLIPLECC46_52", "lecciones/46a", screen::showAdvertFrame, 31},
    {"CLIPLECC47_53", "lecciones/47a", screen::showAdvertFrame, 31},
    {"CLIPLECC48_54", "lecciones/48a", screen::showAdvertFrame, 31},
    {"CLIPLECC49_55", "lecciones/49a", screen::showAdvertFrame, 31},
    {"CLIPLECC50_56", "lecciones/50a", screen::showAdvertFrame, 50},
    {"CLIPLECC51_57", "lecciones/51a", screen::showAdvertFrame, 51},
    {"CLIPLECC52_58", "lecciones/52a", screen::showAdvertFrame, 52},
    {"CLIPLECC53_59", "lecciones/53a", screen::showAdvertFrame, 53},
    {"CLIPLECC54_60", "lecciones/54a", screen::showAdvertFrame, 54},
    {"CLIPLECC55_61", "lecciones/55a", screen::showAdvertFrame, 55},
    {"CLIPLECC56_62", "lecciones/56a", screen::showAdvertFrame, 56},
    {"CLIPLECC57_63", "lecciones/57a", screen::showAdvertFrame, 57},
    {"CLIPLECC58_64", "lecciones/58a", screen::showAdvertFrame, 58},
    {"CLIPLECC59_66", "lecciones/59a", screen::showAdvertFrame, 59},
    {"CLIPLECC60_65", "lecciones/60a", screen::showAdvertFrame, 60},
    {"CLIPLECC61_68", "lecciones/61a", screen::showAdvertFrame, 61},
    {"CLIPLECC62_69", "lecciones/62a", screen::showAdvertFrame, 62},
    {"CLIPLECC63_70", "lecciones/63a", screen::showAdvertFrame, 63},
    {"CLIPLECC64_71", "lecciones/64a", screen::showAdvertFrame, 64},
    {"CLIPLECC65_72", "lecciones/65a", screen::showAdvertFrame, 65},
    {"CLIPLECC66_67", "lecciones/66a", screen::showAdvertFrame, 66},
    {"CLIPLECC67_73", "lecciones/67a", screen::showAdvertFrame, 67},
    {"CLIPLECC68_74", "lecciones/68a", screen::showAdvertFrame, 68},
    {"CLIPLECC69_75", "lecciones/69a", screen::showAdvertFrame, 69},
    {"CLIPLECC70_76", "lecciones/70a", screen::showAdvertFrame, 70},
}};

/// In the order of `languages`.
inline constexpr std::array<LoaderButtonEntry, 5> instructionsButtons{{
    {"CLIPJALARINSTESP_35",  "lecciones/inst_esp",  screen::noAdvertFrame,   26},
    {"CLIPJALARINSTING_80",  "lecciones/inst_ing",  screen::noAdvertFrame,   26},
    {"CLIPJALARINSTITAL_83", "lecciones/inst_ital", screen::noAdvertFrame,   26},
    {"CLIPJALARINSTFRAN_86", "lecciones/inst_fran", screen::noAdvertFrame,   26},
    {"CLIPJALARINSTPORT_90", "lecciones/inst_port", screen::noAdvertFrame,   26},
}};

/// In the order of `languages`.
inline constexpr std::array<LoaderButtonEntry, 5> rateButtons{{
    {"CLIPJALARVOTESP_36",  "lecciones/vot_esp",  screen::noAdvertFrame,   26},
    {"CLIPJALARVOTING_79",  "lecciones/vot_ing",  screen::noAdvertFrame,   26},
    {"CLIPJALARVOTITAL_82", "lecciones/vot_ital", screen::noAdvertFrame,   26},
    {"CLIPJALARVOTFRAN_85", "lecciones/vot_fran", screen::noAdvertFrame,   26},
    {"CLIPJALARVOTPORT_88", "lecciones/vot_port", screen::noAdvertFrame,   26},
}};
// clang-format on

}  // namespace shell
