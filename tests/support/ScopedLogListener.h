#pragma once
// A log listener that a test adds for its own lines: it goes when the scope ends, also when an
// ASSERT leaves the test early, so no later line reaches the test's dead locals.
#include "platform/lang/Log.h"

#include <utility>

namespace testsupport {

class ScopedLogListener {
public:
    explicit ScopedLogListener(Log::Listener listener) : id_(Log::AddListener(std::move(listener))) {}
    ~ScopedLogListener() { Remove(); }
    ScopedLogListener(const ScopedLogListener&) = delete;
    ScopedLogListener& operator=(const ScopedLogListener&) = delete;

    // Stops listening before the scope ends.
    void Remove() {
        if (id_ != 0) Log::RemoveListener(id_);
        id_ = 0;
    }

private:
    int id_ = 0;
};

} // namespace testsupport
