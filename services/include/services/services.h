#pragma once

#include "services/advertising.h"
#include "services/consent.h"
#include "services/play_services.h"
#include "services/trace.h"
#include "services/url_opener.h"

namespace services {

/// All that the app asks of the device beyond playing movies.
struct Services {
    Advertising& advertising;
    ConsentPlatform& consent;
    PlayServices& playServices;
    UrlOpener& urlOpener;
    Trace& trace;
};

}  // namespace services
