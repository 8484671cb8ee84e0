/*
 * Turns the text sources into movies, keyed by the path at which the app will ask for them, and
 * writes those movies to disk. Lessons are made one at a time, while the shell's movies are made
 * together, since some need the texts of every language at once.
 */
#include "authoring/authoring.h"

#include <fstream>

#include "lesson_tables/lesson_tables.h"
#include "movies/shell_movies.h"
#include "runtime/movie_file.h"
#include "shell_tables/languages.h"
#include "shell_tables/loader_buttons.h"
#include "stand_in_names/names.h"

namespace authoring {

Movies authorLesson(int lessonNumber, const std::filesystem::path& sources) {
    const Source source = Source::read(sources / (std::to_string(lessonNumber) + "a.txt"));
    return {{lesson_tables::moviePathOf(lessonNumber), lessonMovie(lessonNumber, source)}};
}

Movies authorShell(const std::filesystem::path& sources) {
    Movies movies;
    AllTexts all;
    // One index serves the languages and both button tables, so the three must keep the same
    // order.
    for (std::size_t i = 0; i < shell::languages.size(); ++i) {
        const auto file = (sources / "texts" / shell::languages[i].code).concat(".txt");
        // This reference is used only within its own turn of the loop, as a later emplace_back may
        // move the texts.
        const Texts& texts = all.emplace_back(Source::read(file));
        movies.emplace(shell::instructionsButtons[i].moviePath, instructionsMovie(texts));
        movies.emplace(shell::rateButtons[i].moviePath, rateMovie(texts));
    }
    movies.emplace(shell::launcher::moviePath, launcherMovie(all));
    movies.emplace(shell::content::moviePath, contentMovie(all));
    movies.emplace(services::banner_view::moviePath, bannerMovie(all));
    movies.emplace(services::consent_form::moviePath, consentMovie(all));
    movies.emplace(services::interstitial_view::moviePath, interstitialMovie(all));
    return movies;
}

void save(const Movies& movies, const std::filesystem::path& folder) {
    for (const auto& [path, movie] : movies) {
        // A movie that fails the check stops the run before its own file is touched, though movies
        // saved earlier in the loop stay.
        runtime::checkMovie(movie);
        const std::string json = runtime::serialiseMovie(movie);
        const auto file = runtime::movieFile(folder, path);
        // The draft lies in the same folder as its target, so the rename stays within one file
        // system and replaces an older file in one step.
        const auto draft = std::filesystem::path(file).concat(".draft");
        std::filesystem::create_directories(file.parent_path());

        std::ofstream stream(draft, std::ios::binary);
        stream << json;
        // Closing flushes what is still buffered, so a late failure, such as a full disk, shows in
        // the test below and not after the rename.
        stream.close();
        if (!stream) throw std::runtime_error("cannot write " + draft.string());
        std::filesystem::rename(draft, file);
    }
}

}  // namespace authoring
