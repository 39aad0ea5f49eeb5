#pragma once
// The plain singletons made so far, so a test run can start each test with none. The game
// itself never destroys a singleton. Header-only, as SingletonBase is.
#include <mutex>
#include <vector>

namespace VorLabs {

class SingletonReset {
public:
    // Called by SingletonBase once an instance exists; `destroy` deletes it.
    static void Track(void (*destroy)()) {
        std::lock_guard lock(Mutex());
        Made().push_back(destroy);
    }

    // Destroys every singleton, the last made first (and any a destructor makes on the way).
    // A constructor's kept failure stays as it is. For tests.
    static void DestroyAllForTests() {
        for (;;) {
            void (*destroy)() = nullptr;
            {
                std::lock_guard lock(Mutex());
                if (Made().empty()) return;
                destroy = Made().back();
                Made().pop_back();
            }
            // Outside the lock: a destructor may read (and so make) another singleton.
            destroy();
        }
    }

private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<void (*)()>& Made() {
        static std::vector<void (*)()> made;
        return made;
    }
};

} // namespace VorLabs
