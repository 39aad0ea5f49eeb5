/*
 * Runs the consent flow from one scripted state guarded by a single mutex. Request settles the
 * status at once, unless the update is set to fail, and hands the answer to the delivery path; in
 * held mode it parks the callback until ReleaseHeld. The form step acts on the status it finds, so
 * a form is shown only after a request has left it at Required. Callbacks are started after the
 * lock is let go, because the mutex is not recursive and a callback may call this class again.
 */
#include "platform/services/ConsentService.h"

#include "platform/services/ScriptedAnswer.h"

#include <mutex>
#include <vector>

namespace {

struct State {
    std::mutex lock;
    ConsentService::Mode mode = ConsentService::Mode::Immediate;
    bool updateFails = false;
    bool formRequired = false;
    bool formFails = false;
    int formShows = 0;
    ConsentService::Status status = ConsentService::Status::Unknown;
    int requests = 0;
    std::vector<ConsentService::Callback> held;
    ScriptedAnswer path{ConsentService::kDefaultAnswerDelay};
};

State& S() {
    static State s;
    return s;
}

} // namespace

void ConsentService::Request(bool, Callback onDone) {
    State& s = S();
    bool failed = false;
    {
        std::lock_guard guard(s.lock);
        ++s.requests;
        if (s.mode == Mode::Held) {
            s.held.push_back(std::move(onDone));
            return;
        }
        failed = s.updateFails;
        // Consent obtained earlier survives a new request, even when a form is set as required. A
        // failed update leaves the status as it was.
        if (!failed && s.status != ConsentService::Status::Obtained)
            s.status = s.formRequired ? ConsentService::Status::Required : ConsentService::Status::NotRequired;
    }
    s.path.Send([onDone = std::move(onDone), failed] {
        if (onDone) onDone(failed);
    });
}

void ConsentService::LoadAndShowConsentFormIfRequired(FormCallback onDismissed) {
    State& s = S();
    std::string error;
    bool shown = false;
    {
        std::lock_guard guard(s.lock);
        if (s.status == Status::Required) {
            shown = true;
            ++s.formShows;
            // The status becomes Obtained here, before the dismissal is delivered. A failed form
            // leaves it at Required, so the next call shows the form, and counts it, again.
            if (s.formFails) error = "consent form could not be loaded";
            else s.status = Status::Obtained;
        }
    }
    if (!shown) {
        // No form needed: the step ends at once, where the update answered.
        if (onDismissed) onDismissed(error);
        return;
    }
    // The player reads the form, then dismisses it: as long as an answer takes.
    s.path.Send([onDismissed = std::move(onDismissed), error] {
        if (onDismissed) onDismissed(error);
    });
}

ConsentService::Status ConsentService::consentStatus() {
    std::lock_guard guard(S().lock);
    return S().status;
}
void ConsentService::SetFormRequired(bool required) {
    std::lock_guard guard(S().lock);
    S().formRequired = required;
}
void ConsentService::SetFormFails(bool fails) {
    std::lock_guard guard(S().lock);
    S().formFails = fails;
}
int ConsentService::formShowCount() {
    std::lock_guard guard(S().lock);
    return S().formShows;
}

void ConsentService::SetMode(Mode mode) {
    std::lock_guard guard(S().lock);
    S().mode = mode;
}

void ConsentService::SetDelivery(Delivery delivery) { S().path.SetDelivery(delivery); }

void ConsentService::SetAnswerDelay(float seconds) { S().path.SetDelay(seconds); }

void ConsentService::SetUpdateFails(bool fails) {
    std::lock_guard guard(S().lock);
    S().updateFails = fails;
}

int ConsentService::heldCount() {
    std::lock_guard guard(S().lock);
    return static_cast<int>(S().held.size());
}

int ConsentService::requestCount() {
    std::lock_guard guard(S().lock);
    return S().requests;
}

void ConsentService::ReleaseHeld() {
    std::vector<Callback> held;
    bool failed = false;
    {
        std::lock_guard guard(S().lock);
        // The swap empties the shared list under the lock, so a callback that makes another held
        // request adds to the new list and not to the one being walked.
        held.swap(S().held);
        // Held answers take the failure switch as it stands at release; the others take it when
        // the request is made.
        failed = S().updateFails;
    }
    for (auto& cb : held)
        S().path.SendNow([cb = std::move(cb), failed] {
            if (cb) cb(failed);
        });
}

void ConsentService::WaitIdle() { S().path.WaitIdle(); }

void ConsentService::ResetForTests() {
    S().path.Reset();
    std::lock_guard guard(S().lock);
    S().mode = Mode::Immediate;
    S().updateFails = false;
    S().formRequired = false;
    S().formFails = false;
    S().formShows = 0;
    S().status = Status::Unknown;
    S().requests = 0;
    // Held callbacks are discarded without being called.
    S().held.clear();
}
