#pragma once
// Assets shipped with the game, by resource path ("Sound/click", "Langue/en"), handed to a callback
// at once or a frame later. A missing asset, or one of another type, gives the warning
// "Failed to load resource   <path>" and the callback with nullptr. The asynchronous form runs on
// the persistent Core component; without one it is logged and the callback gets nullptr at once.
#include "library/Core.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Delegate.h"

#include <string>

namespace VorLabs {

class AssetManager {
public:
    template <class T>
    static void LoadResource(const std::string& url, const Action<T*>& callback, bool isAysnc) {
        if (!isAysnc) {
            callback.SafeInvoke(LoadNow<T>(url));
            return;
        }
        if (!StartOnCore(url, LoadAsyncResource<T>(url, callback))) callback.SafeInvoke(nullptr);
    }

    template <class T>
    static void LoadResource(const std::string& url, const Action<T*, const std::string&>& callback, bool isAysnc) {
        if (!isAysnc) {
            callback.SafeInvoke(LoadNow<T>(url), url);
            return;
        }
        if (!StartOnCore(url, LoadAsyncResource<T>(url, callback))) callback.SafeInvoke(nullptr, url);
    }

    // The routines themselves, for callers that host them.
    template <class T>
    static Coroutine LoadAsyncResource(std::string url, Action<T*> callback) {
        co_await NextFrame{}; // the request takes a frame
        callback.SafeInvoke(LoadNow<T>(url));
    }

    template <class T>
    static Coroutine LoadAsyncResource(std::string url, Action<T*, const std::string&> callback) {
        co_await NextFrame{};
        callback.SafeInvoke(LoadNow<T>(url), url);
    }

private:
    template <class T>
    static T* LoadNow(const std::string& url) {
        T* asset = Resources::Load<T>(url);
        if (asset == nullptr) WarnMissing(url);
        return asset;
    }
    static void WarnMissing(const std::string& url);
    // False (and logged) when there is no active Core to run on.
    static bool StartOnCore(const std::string& url, Coroutine routine);
};

} // namespace VorLabs
