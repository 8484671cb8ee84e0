/*
 * Turns taps on a rate page into store links and page changes. Each frame script arms the controls
 * of its page: armLink binds an app id together with the frame it was armed on, and
 * storeLinkHandler compares that frame with the current one before it opens the address. Page
 * changes go through pageClickHandler, which stops on the frame it reaches, so the group scripts
 * need no stop() of their own.
 */
#include "rate_page_timeline.h"

namespace shell {

using namespace rate_page;

RatePageTimeline::RatePageTimeline(const runtime::ClipSetup& setup, services::UrlOpener& opener,
                                   const Settings& buildSettings)
    : Clip(setup), urlOpener(opener), settings(buildSettings) {
    addFrameScript(mainFrame, [this] { onMainFrame(); });
    addFrameScript(firstGroupFrame, [this] { onGroupFrame(settings.firstGroupAppIds); });
    addFrameScript(secondGroupFrame, [this] { onGroupFrame(settings.secondGroupAppIds); });
}

void RatePageTimeline::onMainFrame() {
    stop();
    armLink(btn_pro, settings.proAppId);
    btn_guit->tapped.arm(*this, &RatePageTimeline::pageClickHandler, firstGroupFrame);
    btn_lec->tapped.arm(*this, &RatePageTimeline::pageClickHandler, secondGroupFrame);
    armLink(btn_vot, settings.thisAppId);
}

void RatePageTimeline::onGroupFrame(const Settings::AppGroup& appIds) {
    armLink(btn_1, appIds[0]);
    armLink(btn_2, appIds[1]);
    armLink(btn_3, appIds[2]);
    btn_back->tapped.arm(*this, &RatePageTimeline::pageClickHandler, mainFrame);
}

void RatePageTimeline::armLink(const runtime::PlacedClip& control, const std::string& appId) {
    // currentFrame() is read while the frame script runs, not at the tap. A link armed on frame 5
    // therefore stays silent when btn_1 is tapped on frame 10.
    control->tapped.arm(*this, &RatePageTimeline::storeLinkHandler, currentFrame(), appId);
}

void RatePageTimeline::storeLinkHandler(Frame linkFrame, const std::string& appId) {
    // A control that spans both group pages holds a link of each.
    if (linkFrame != currentFrame()) return;
    urlOpener.openInNewWindow(settings.storeBaseAddress + "/store/apps/details?id=" + appId);
}

void RatePageTimeline::pageClickHandler(Frame page) {
    goToAndStop(page);
}

runtime::PlacedClip RatePageTimeline::onMainPage(std::string_view name) const {
    return placed(name, {mainFrame});
}

runtime::PlacedClip RatePageTimeline::onGroupPages(std::string_view name) const {
    return placed(name, {firstGroupFrame, secondGroupFrame});
}

}  // namespace shell
