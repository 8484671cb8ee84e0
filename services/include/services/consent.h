/*
 * Declares how the app learns whether the user agrees to advertising. Calls start the work and
 * events report its end: an update makes the status known, and a form that has been loaded and
 * then shown lets the user answer. The status is read from the information object, not carried by
 * the events.
 */
#pragma once

#include <string>

#include "runtime/event.h"

// Events are sent between frames, never from inside the call that asks for them.
namespace services {

enum class ConsentStatus { unknown, required, notRequired, obtained };

// An unknown status counts as a refusal, so adverts have to wait for an update.
constexpr bool allowsAdvertising(ConsentStatus status) {
    return status == ConsentStatus::obtained || status == ConsentStatus::notRequired;
}

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int id = 0;
    std::string message;
};

class ConsentInformation {
public:
    virtual ~ConsentInformation() = default;

    runtime::Event<> updateSucceeded;
    runtime::Event<ConsentError> updateFailed;

    virtual void requestUpdate(const ConsentRequestParameters& parameters) = 0;
    virtual bool isFormAvailable() const = 0;
    virtual ConsentStatus status() const = 0;
};

class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    runtime::Event<> formLoaded;
    runtime::Event<> formFailedToLoad;
    runtime::Event<> formDismissed;

    virtual ConsentInformation& information() = 0;
    virtual void loadForm() = 0;
    virtual void showForm() = 0;
};

}  // namespace services
