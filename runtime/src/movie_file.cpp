/*
 * Reads movies from JSON files and writes them back as JSON. Reader and Writer handle scalars and
 * lists themselves; for a record they make a new instance and call describe, which calls back into
 * row, field or alternative for each member, and so on down the tree. Reader checks shape and
 * whole numbers, while ranges and references are left to checkMovie, which parseMovie runs last.
 * Failures of the file, the JSON or the checks all reach the caller as BadMovie.
 */
#include "runtime/movie_file.h"

#include <cstdint>
#include <fstream>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace runtime {
namespace {

using Json = nlohmann::json;

constexpr std::uintmax_t maxFileBytes = 4'000'000;

// The file format. Each record is described once, for reading and writing alike: a `row` is a JSON
// array of fixed length, and `field`s make a JSON object.

void describe(auto& io, Point& v) {
    io.row(v.x, v.y);
}
void describe(auto& io, Size& v) {
    io.row(v.width, v.height);
}
void describe(auto& io, Rect& v) {
    io.row(v.x, v.y, v.width, v.height);
}
void describe(auto& io, FrameSpan& v) {
    io.row(v.first, v.last);
}
void describe(auto& io, Box& v) {
    io.row(v.rect, v.color, v.radius, v.stroke);
}
void describe(auto& io, Path::Curve& v) {
    io.row(v.control1, v.control2, v.end);
}
void describe(auto& io, Path& v) {
    io.row(v.start, v.curves, v.color, v.stroke);
}
void describe(auto& io, Text& v) {
    io.row(v.characters, v.origin, v.width, v.size, v.weight, v.color);
}
void describe(auto& io, Note& v) {
    io.row(v.frame, v.length, v.instrument, v.key, v.velocity);
}

// A figure is an object with a single member, whose name tells the shape.
void describe(auto& io, Figure& v) {
    io.template alternative<Box>("box", v);
    io.template alternative<Path>("path", v);
    io.template alternative<Text>("text", v);
}

void describe(auto& io, Drawing& v) {
    io.field("frames", v.frames);
    io.field("figures", v.figures);
}

void describe(auto& io, Pose& v) {
    io.field("frames", v.frames);
    io.field("at", v.at);
    io.field("slideTo", v.slideTo);
    io.field("showFrame", v.showFrame);
}

void describe(auto& io, Placement& v) {
    io.field("name", v.name);
    io.field("symbol", v.symbol);
    io.field("life", v.life);
    io.field("poses", v.poses);
}

void describe(auto& io, Scrolling& v) {
    io.field("viewport", v.viewport);
    io.field("contentTravel", v.contentTravel);
    io.field("thumbTravel", v.thumbTravel);
}

// A symbol without a class must still have this member, as an empty string; only scrolling may be
// left out.
void describe(auto& io, Symbol& v) {
    io.field("class", v.className);
    io.field("frameCount", v.frameCount);
    io.field("drawings", v.drawings);
    io.field("placements", v.placements);
    io.field("scrolling", v.scrolling);
}

void describe(auto& io, Movie& v) {
    io.field("rate", v.rate);
    io.field("size", v.size);
    io.field("background", v.background);
    io.field("symbols", v.symbols);
    io.field("notes", v.notes);
}

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

class Reader {
public:
    template <class T>
    static void read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_floating_point_v<T>) {
            json.get_to(value);
        } else if constexpr (std::is_enum_v<T>) {
            // Any whole number that fits an int passes here; checkNotes limits the instrument.
            value = static_cast<T>(wholeNumber<int>(json));
        } else if constexpr (std::is_integral_v<T>) {
            value = wholeNumber<T>(json);
        } else if constexpr (isList<T>) {
            if (!json.is_array()) throw BadMovie("a list was expected");
            value.reserve(json.size());
            for (const Json& element : json) read(element, value.emplace_back());
        } else {
            Reader reader(json);
            describe(reader, value);
            // Counting the members used exposes surplus ones: [3,4,5] as a Point uses 2 of 3. The
            // test for 0 catches an empty object given as a figure, where both counts would be 0.
            if (reader.used_ == 0 || reader.used_ != json.size())
                throw BadMovie("a record has the wrong members");
        }
    }

    // The comma fold runs from left to right, so used_ steps through the array in argument order.
    // A missing element makes at throw.
    void row(auto&... values) { (read(json_.at(used_++), values), ...); }

    void field(const char* name, auto& value) {
        read(json_.at(name), value);
        ++used_;
    }

    template <class T>
    void field(const char* name, std::optional<T>& value) {
        // emplace yields a plain T, so the inner call picks the overload above, which counts the
        // member. An absent member leaves the value empty and uncounted.
        if (json_.contains(name)) field(name, value.emplace());
    }

    template <class T>
    void alternative(const char* name, Figure& figure) {
        // Takes the first shape that matches. In an object with both box and path, the path stays
        // uncounted and the record is refused.
        if (used_ == 0 && json_.contains(name)) field(name, figure.emplace<T>());
    }

private:
    explicit Reader(const Json& json) : json_(json) {}

    template <class T>
    static T wholeNumber(const Json& json) {
        // Refuses negative numbers and fractions, even 2.0, and then whatever T cannot hold, such
        // as 3,000,000,000 for a 32-bit int.
        if (!json.is_number_unsigned() || !std::in_range<T>(json.get<std::uint64_t>())) {
            throw BadMovie("a count or an index was expected");
        }
        return json.get<T>();
    }

    const Json& json_;
    std::size_t used_ = 0;
};

class Writer {
public:
    template <class T>
    static Json write(T& value) {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (isList<T>) {
            Json list = Json::array();
            for (auto& element : value) list.push_back(write(element));
            return list;
        } else {
            Writer writer;
            describe(writer, value);
            // A member of a local is not moved implicitly, so without the move the whole subtree
            // would be copied.
            return std::move(writer.json_);
        }
    }

    // The JSON value starts as null: push_back turns it into an array here, and indexing by name
    // turns it into an object in field.
    void row(auto&... values) { (json_.push_back(write(values)), ...); }

    void field(const char* name, auto& value) { json_[name] = write(value); }

    template <class T>
    void field(const char* name, std::optional<T>& value) {
        // An empty optional leaves no member behind, which is how Reader recognises it.
        if (value) field(name, *value);
    }

    template <class T>
    void alternative(const char* name, Figure& figure) {
        if (auto* shape = std::get_if<T>(&figure)) field(name, *shape);
    }

private:
    Json json_;
};

std::string contentsOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw BadMovie(error.message());
    // Tested before the buffer is allocated.
    if (size > maxFileBytes) throw BadMovie("the file is too large");

    std::string contents(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Also fails if the file has become shorter since its size was taken.
    if (!stream.read(contents.data(), std::ssize(contents))) throw BadMovie("the file cannot be read");
    return contents;
}

}  // namespace

Movie parseMovie(std::string_view json) {
    Movie movie;
    try {
        Reader::read(Json::parse(json), movie);
    } catch (const Json::exception& error) {
        throw BadMovie(error.what());
    }
    checkMovie(movie);
    return movie;
}

// Takes a copy because describe needs members it can modify, even when Writer only reads them.
std::string serialiseMovie(Movie movie) {
    return Writer::write(movie).dump();
}

std::filesystem::path movieFile(const std::filesystem::path& folder, std::string_view path) {
    // Appends to the name instead of replacing an extension, so a.b becomes a.b.movie.
    return (folder / path).concat(".movie");
}

MovieSource moviesIn(const std::filesystem::path& folder) {
    // Holds its own copy of the folder, and reads the file again on each call.
    return [folder](std::string_view path) { return parseMovie(contentsOf(movieFile(folder, path))); };
}

}  // namespace runtime
