/*
 * Connects the controls of three pages with the store and with each other. Controls are grouped by
 * the frames they stand on, which two small helpers spell out once for all of them.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "services/url_opener.h"
#include "shell/settings.h"
#include "shell_tables/frames.h"

namespace shell {

/// The root of a rate page: a main page and two group pages of links to the store.
class RatePageTimeline final : public runtime::Clip {
public:
    RatePageTimeline(const runtime::ClipSetup& setup, services::UrlOpener& opener,
                     const Settings& buildSettings);

private:
    void onMainFrame();
    void onGroupFrame(const Settings::AppGroup& appIds);

    void armLink(const runtime::PlacedClip& control, const std::string& appId);
    // linkFrame is the frame on which the link was armed; a tap on another frame opens nothing.
    void storeLinkHandler(Frame linkFrame, const std::string& appId);
    void pageClickHandler(Frame page);

    runtime::PlacedClip onMainPage(std::string_view name) const;
    runtime::PlacedClip onGroupPages(std::string_view name) const;

    // The opener and the settings are held by reference, so both must outlive this timeline.
    services::UrlOpener& urlOpener;
    const Settings& settings;

    // These initialisers call member functions during construction. That works because the helpers
    // use just their argument and the base Clip, which is already built.
    runtime::PlacedClip btn_pro = onMainPage("btn_pro");
    runtime::PlacedClip btn_guit = onMainPage("btn_guit");
    runtime::PlacedClip btn_lec = onMainPage("btn_lec");
    runtime::PlacedClip btn_vot = onMainPage("btn_vot");
    runtime::PlacedClip btn_1 = onGroupPages("btn_1");
    runtime::PlacedClip btn_2 = onGroupPages("btn_2");
    runtime::PlacedClip btn_3 = onGroupPages("btn_3");
    runtime::PlacedClip btn_back = onGroupPages("btn_back");
};

}  // namespace shell
