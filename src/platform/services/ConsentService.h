#pragma once
// The stand-in of the user-consent service. By default it answers on the engine's frame clock: a
// set delay of unscaled frame time after the request, at the end of a frame on the main thread, so
// a run is the same every time. It can instead answer on a worker thread of its own, as the real
// service does (for the tests of the threading). Either way a test can hold the answer back and
// release it when it wants, or make the consent information update fail.
#include "platform/services/ScriptedAnswer.h"

#include <functional>
#include <string>

class ConsentService {
public:
    enum class Mode { Immediate, Held };
    using Delivery = ScriptedAnswer::Delivery;

    // How long the service takes to answer on the engine's clock, in unscaled seconds.
    static constexpr float kDefaultAnswerDelay = 0.5f;

    ConsentService() = delete;

    // onDone runs once the consent step is over (with or without an error): at the end of a
    // frame, or on a worker thread. `updateFailed` tells whether the consent information could
    // not be updated. The caller hands the rest of its work to the main-thread pipeline.
    using Callback = std::function<void(bool updateFailed)>;
    // Main thread (the engine clock is read and scheduled on it).
    static void Request(bool tagForUnderAgeOfConsent, Callback onDone);

    // The form step, after an update without error: when the service finds a form required it
    // shows it, and onDismissed runs when the player dismisses it (or at once when none was
    // needed) with the form's error text, empty for none. Same thread rules as Request.
    enum class Status { Unknown, Required, NotRequired, Obtained };
    using FormCallback = std::function<void(const std::string& formError)>;
    static void LoadAndShowConsentFormIfRequired(FormCallback onDismissed);
    static Status consentStatus();
    static void SetFormRequired(bool required);
    static void SetFormFails(bool fails);
    static int formShowCount();

    static void SetMode(Mode mode);
    static void SetDelivery(Delivery delivery);
    // Seconds below 0 (or not a number) count as 0.
    static void SetAnswerDelay(float seconds);
    static void SetUpdateFails(bool fails);
    // Number of requests whose answer is held back.
    static int heldCount();
    // Answers every held request: at once on the calling thread on the engine clock, each on its
    // own worker thread otherwise.
    static void ReleaseHeld();
    // Waits until every worker-thread answer started so far has returned. Tests call it before pumping.
    static void WaitIdle();
    static int requestCount();
    // Back to the defaults; answers still scheduled on the engine clock are dropped.
    static void ResetForTests();
};
