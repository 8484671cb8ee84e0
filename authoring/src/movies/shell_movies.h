#pragma once

#include "runtime/movie.h"
#include "texts.h"

namespace authoring {

runtime::Movie launcherMovie(const AllTexts& all);
runtime::Movie contentMovie(const AllTexts& all);
runtime::Movie instructionsMovie(const Texts& texts);
runtime::Movie rateMovie(const Texts& texts);

// The stand-in services do not know the user's language, so their views speak all five.
runtime::Movie bannerMovie(const AllTexts& all);
runtime::Movie consentMovie(const AllTexts& all);
runtime::Movie interstitialMovie(const AllTexts& all);

}  // namespace authoring
