#pragma once

#include <array>
#include <string_view>

#include "shell_tables/frames.h"

namespace shell {

struct Language {
    std::string_view code;
    std::string_view button;  ///< On the content movie's root.
    Frame rootFrame;          ///< Where that button leads, and the screen stands.
    std::string_view screenClass;
    std::string_view coursesPath;
};

// clang-format off
inline constexpr std::array<Language, 5> languages{{
    {"esp",  "btn_esp",   5, "CLIP0ESP_3",   "/cursos-de-musica-gratis/es/2"},
    {"ing",  "btn_ing",  10, "CLIP0ING_78",  "/cursos-de-musica-gratis/en/2"},
    {"ital", "btn_ital", 15, "CLIP0ITAL_81", "/cursos-de-musica-gratis/it/2"},
    {"fran", "btn_fran", 20, "CLIP0FRAN_84", "/cursos-de-musica-gratis/"},
    {"port", "btn_port", 25, "CLIP0PORT_87", "/cursos-de-musica-gratis/pt/2"},
}};
// clang-format on

}  // namespace shell
