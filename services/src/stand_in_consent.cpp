/*
 * Acts out the consent service with a form movie, posting each event to the stage so that it
 * arrives in a later advance. Callers must wait for formLoaded before showForm, which does nothing
 * without a form.
 */
#include <utility>

#include "services/stand_ins.h"
#include "stand_in_views.h"

namespace services {

void StandInConsent::requestUpdate(const ConsentRequestParameters& /*parameters*/) {
    // Requests made together share one outcome.
    if (std::exchange(updating_, true)) return;
    stage_.post(*this, [this] {
        // Cleared before the event, so a handler can ask for another update.
        updating_ = false;
        // An answer already given is kept.
        if (status_ == ConsentStatus::unknown) status_ = ConsentStatus::required;
        updateSucceeded.emit();
    });
}

void StandInConsent::loadForm() {
    stage_.post(*this, [this] {
        const auto form = ConsentForm::load(stage_);
        form_ = form;
        if (form) {
            form->answered.arm(*this, &StandInConsent::answer);
            formLoaded.emit();
        } else {
            formFailedToLoad.emit();
        }
    });
}

void StandInConsent::showForm() {
    // Each loaded form shows once.
    if (form_) stage_.display().addChild(*std::exchange(form_, nullptr));
}

void StandInConsent::answer(bool accepted) {
    // The status changes at once, so handlers of formDismissed read the new one.
    status_ = accepted ? ConsentStatus::obtained : ConsentStatus::required;
    stage_.post(*this, [this] { formDismissed.emit(); });
}

}  // namespace services
