/*
 * Pairs the class names of each movie with the C++ classes that run them and binds their
 * constructor arguments. Each function returns one MovieCode with a root; the content movie also
 * gets clips, 5 language screens and 80 loader buttons.
 */
#include "shell/shell_code.h"

#include <functional>
#include <span>

#include "content_timeline.h"
#include "instructions_timeline.h"
#include "language_screen.h"
#include "launcher_timeline.h"
#include "movie_loader_button.h"
#include "rate_page_timeline.h"

namespace shell {

using runtime::clipClass;
using runtime::MovieCode;
using std::cref;

MovieCode launcherCode(const services::Services& services) {
    // cref binds the caller's object, not a copy, so it must outlive the returned code.
    return {.root = clipClass<LauncherTimeline>(launcher::className, cref(services))};
}

MovieCode contentCode(const services::Services& services, const Settings& settings) {
    MovieCode code{.root = clipClass<ContentTimeline>(content::className)};
    for (const Language& language : languages) {
        code.clips.push_back(
            clipClass<LanguageScreen>(language.screenClass, cref(language), cref(services), cref(settings)));
    }
    using Entries = std::span<const LoaderButtonEntry>;
    // Arrays of 70 and 5 entries differ in type; spans let one loop walk them all.
    for (const Entries entries :
         {Entries(lessonButtons), Entries(instructionsButtons), Entries(rateButtons)}) {
        // The loop variable must stay a reference: cref to a copy would dangle after each pass.
        for (const LoaderButtonEntry& entry : entries) {
            code.clips.push_back(clipClass<MovieLoaderButton>(entry.className, cref(entry)));
        }
    }
    return code;
}

MovieCode instructionsCode() {
    return {.root = clipClass<InstructionsTimeline>(instructions::className)};
}

MovieCode ratePageCode(services::UrlOpener& urlOpener, const Settings& settings) {
    return {.root = clipClass<RatePageTimeline>(rate_page::className, std::ref(urlOpener), cref(settings))};
}

}  // namespace shell
