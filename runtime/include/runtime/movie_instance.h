#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/movie.h"
#include "runtime/movie_code.h"
#include "runtime/sound_output.h"

namespace runtime {

/// One load of a movie: its data bound to its code. The movie's clips share it.
class MovieInstance : public std::enable_shared_from_this<MovieInstance> {
public:
    MovieInstance(Stage& stage, std::string path, Movie data, MovieCode code, SoundSource source);

    Stage& stage() const { return stage_; }
    const std::string& path() const { return path_; }
    const Movie& data() const { return data_; }
    SoundSource soundSource() const { return soundSource_; }
    Clip* root() const { return root_.lock().get(); }

    /// Throws BadMovie if any symbol, even one not needed yet, does not suit its class.
    std::shared_ptr<Clip> buildRoot();
    std::shared_ptr<Clip> build(const Placement& placement);

private:
    std::shared_ptr<Clip> build(const Symbol& symbol, const Placement* placement);

    Stage& stage_;
    std::string path_;
    Movie data_;
    MovieCode code_;
    SoundSource soundSource_;
    std::weak_ptr<Clip> root_;
};

}  // namespace runtime
