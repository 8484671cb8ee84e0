#pragma once

#include "runtime/movie_code.h"
#include "services/services.h"
#include "shell/settings.h"

// The classes of each of the shell's movies. The services and settings must outlive the movie.
namespace shell {

runtime::MovieCode launcherCode(const services::Services& services);
runtime::MovieCode contentCode(const services::Services& services, const Settings& settings);
runtime::MovieCode instructionsCode();
runtime::MovieCode ratePageCode(services::UrlOpener& urlOpener, const Settings& settings);

}  // namespace shell
