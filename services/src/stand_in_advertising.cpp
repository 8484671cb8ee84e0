/*
 * Acts as an advertising service by showing movies on the stage. Loading is posted as a stage
 * task, so its outcome comes in a later advance and callers can arm events after asking. An empty
 * ad unit ID fails with invalidRequest, and a view that does not load with viewMissing. A banner
 * may be shown before it has loaded, but an interstitial only afterwards.
 */
#include <algorithm>
#include <utility>

#include "runtime/movie_instance.h"
#include "services/stand_ins.h"
#include "stand_in_views.h"

namespace services {
namespace {

// The part of the spare room that goes before the view: 0 at the start, 0.5 in the centre and 1 at
// the end.
double shareOfRoomBefore(Alignment alignment) {
    if (alignment == Alignment::centre) return 0.5;
    return alignment == Alignment::start ? 0 : 1;
}

}  // namespace

// Must be owned by a shared_ptr, since load calls shared_from_this.
class StandInAdvertising::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    explicit Banner(StandInAdvertising& service) : service_(service) {}

    void useAdaptiveSize() override {}  // The view is as wide as the stage already.
    void setAdUnitId(const std::string& id) override { adUnitId_ = id; }

    void placeAt(runtime::Point position) override {
        // The place and the alignment overrule each other: setting either clears the other, so the
        // later call wins.
        position_ = position;
        alignment_ = {};
    }

    void align(Alignment horizontal, Alignment vertical) override {
        position_ = {};
        alignment_ = {shareOfRoomBefore(horizontal), shareOfRoomBefore(vertical)};
    }

    void load() override {
        // The task is tied to the service and holds the banner itself, so a banner that its caller
        // has let go still loads and shows.
        service_.stage_.post(service_, [self = shared_from_this()] { self->finishLoad(); });
    }

    void show() override {
        // The wish is never withdrawn, so it is met when a pending load ends, and any later load
        // shows its view at once.
        wanted_ = true;
        showIfReady();
    }

private:
    void finishLoad() {
        if (adUnitId_.empty()) return failed.emit(invalidRequest);
        view_ = loadBannerView(service_.stage_);
        if (!view_) return failed.emit(viewMissing);
        showIfReady();
        loaded.emit();
    }

    void showIfReady() {
        if (!wanted_ || !view_) return;
        const runtime::Size stage = service_.stage_.size();
        const runtime::Size view = view_->rootedMovie()->data().size;
        // One of the two terms is always zero. For a stage 400 wide and a view 320 wide, centring
        // gives 0.5 * 80 = 40.
        const runtime::Point place = position_ + runtime::Point{alignment_.x * (stage.width - view.width),
                                                                alignment_.y * (stage.height - view.height)};
        // Emptying view_ makes further calls to show do nothing until another load.
        service_.showBanner(*std::exchange(view_, nullptr), place);
    }

    StandInAdvertising& service_;
    std::string adUnitId_;
    runtime::Point position_;
    runtime::Point alignment_;
    std::shared_ptr<runtime::Clip> view_;
    bool wanted_ = false;
};

// Unlike a banner's, these tasks are tied to the advert itself, so they are dropped if it is
// destroyed first.
class StandInAdvertising::FullScreenAdvert final : public Interstitial, public runtime::Listener {
public:
    explicit FullScreenAdvert(runtime::Stage& stage) : stage_(stage) {}

    void setAdUnitId(const std::string& id) override { adUnitId_ = id; }
    bool isLoaded() const override { return view_ != nullptr; }

    void load() override {
        stage_.post(*this, [this] { finishLoad(); });
    }

    void show() override {
        if (!view_) return;
        // Closing the view posts dismissed through send, so the event does not go out from inside
        // the tap.
        view_->closed.arm(*this, &FullScreenAdvert::send, &dismissed);
        // Once shown, the advert no longer counts as loaded and must be loaded again for another
        // showing.
        stage_.display().addChild(*std::exchange(view_, nullptr));
        send(&shown);
    }

private:
    void finishLoad() {
        if (adUnitId_.empty()) return failed.emit(invalidRequest);
        // A view that is still waiting to be shown is kept.
        if (!view_) view_ = InterstitialView::load(stage_);
        // Success sends no event, so callers find out through isLoaded.
        if (!view_) failed.emit(viewMissing);
    }

    void send(const runtime::Event<>* event) {
        // The event is a member of this advert, and the task runs only while the advert lives, so
        // the pointer stays good.
        stage_.post(*this, [event] { event->emit(); });
    }

    runtime::Stage& stage_;
    std::string adUnitId_;
    std::shared_ptr<InterstitialView> view_;
};

std::shared_ptr<BannerView> StandInAdvertising::createBannerView() {
    return std::make_shared<Banner>(*this);
}

std::shared_ptr<Interstitial> StandInAdvertising::createInterstitial() {
    return std::make_shared<FullScreenAdvert>(stage_);
}

void StandInAdvertising::showBanner(runtime::Clip& view, runtime::Point place) {
    // Banners all look alike and are never taken down, so one in each place is enough.
    if (std::ranges::find(bannerPlaces_, place) != bannerPlaces_.end()) return;
    bannerPlaces_.push_back(place);
    view.setOffset(place);
    stage_.display().addChild(view);
}

}  // namespace services
