#pragma once
// The stand-in of the user-consent service: a request answers on a thread of its own, as the
// real service does. By default it answers at once; a test can hold the answer back and release
// it when it wants, or make the consent information update fail.
#include <functional>

class ConsentService {
public:
    enum class Mode { Immediate, Held };

    ConsentService() = delete;

    // onDone runs on a worker thread once the consent step is over (with or without an error).
    // `updateFailed` tells whether the consent information could not be updated.
    using Callback = std::function<void(bool updateFailed)>;
    static void Request(bool tagForUnderAgeOfConsent, Callback onDone);

    static void SetMode(Mode mode);
    static void SetUpdateFails(bool fails);
    // Number of requests whose answer is held back.
    static int heldCount();
    // Answers every held request, each on its own worker thread.
    static void ReleaseHeld();
    // Waits until every answer started so far has returned. Tests call it before pumping.
    static void WaitIdle();
    static int requestCount();
    static void ResetForTests();
};
