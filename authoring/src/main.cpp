/*
 * Authors the shell or one numbered lesson from SOURCES and saves it to OUTPUT; a wrong count of
 * arguments exits with 2, an exception with 1.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "authoring/authoring.h"

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3) {
        std::cerr << "usage: author SOURCES OUTPUT shell|LESSON_NUMBER\n";
        return 2;
    }
    const std::string& sources = arguments[0];
    const std::string& what = arguments[2];
    // An argument that is neither "shell" nor starts with a number makes std::stoi throw, which
    // ends in the handler below.
    authoring::save(
        what == "shell" ? authoring::authorShell(sources) : authoring::authorLesson(std::stoi(what), sources),
        arguments[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
