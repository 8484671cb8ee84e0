#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/event.h"
#include "runtime/geometry.h"

// Events are sent between frames, never from inside the call that asks for them. Any call may
// throw a std::exception.
namespace services {

enum class Alignment { start, centre, end };

/// Once shown, a banner stays, whether or not anyone still holds it.
class BannerView {
public:
    virtual ~BannerView() = default;

    runtime::Event<> loaded;
    runtime::Event<int> failed;  ///< With an error code.

    virtual void useAdaptiveSize() = 0;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void placeAt(runtime::Point position) = 0;
    virtual void align(Alignment horizontal, Alignment vertical) = 0;
    /// Makes a default ad request.
    virtual void load() = 0;
    virtual void show() = 0;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;

    runtime::Event<int> failed;  ///< With an error code.
    runtime::Event<> shown;
    runtime::Event<> dismissed;

    virtual void setAdUnitId(const std::string& id) = 0;
    /// Makes a default ad request.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

struct AdvertisingId {
    std::string id;
    bool limitAdTracking = false;
};

class Advertising {
public:
    virtual ~Advertising() = default;

    runtime::Event<AdvertisingId> advertisingIdReported;

    virtual bool isSupported() const = 0;
    virtual bool supportsAdMob() const = 0;
    virtual std::string version() const = 0;

    virtual void setUpAdMob(const std::optional<std::string>& applicationId) = 0;
    virtual void initialise() = 0;
    virtual std::shared_ptr<BannerView> createBannerView() = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
};

}  // namespace services
