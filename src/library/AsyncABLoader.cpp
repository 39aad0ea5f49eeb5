/*
 * Loads bundles through a queue with a limit on parallel loads. Load files a path in the map and
 * the queue, ProcessLoading starts the first one waiting, and its bytes travel through OnBytes,
 * and OnDecoded when asynchronous, to HandleABComplete. That calls the waiters, then
 * OnLoaderComplete frees the slot and starts the next path. Map, queue and counter are static and
 * unlocked, so calls have to stay on one thread.
 */
#include "library/AsyncABLoader.h"

#include "library/AssetFileUtil.h"
#include "library/Core.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <exception>

namespace VorLabs {

void AsyncABLoader::Load(const std::string& path, const calleeStrAB2Void& onLoaded, bool foceSync) {
    auto it = _dictLoaders.find(path);
    if (it == _dictLoaders.end()) {
        it = _dictLoaders.emplace(path, std::make_shared<AsyncABLoader>(path)).first;
        if (std::find(_lstWait4Loading.begin(), _lstWait4Loading.end(), path) == _lstWait4Loading.end())
            _lstWait4Loading.push_back(path);
    }
    // The waiter is added before the queue moves, because a read may finish before ProcessLoading
    // returns.
    it->second->Append4Load(foceSync, onLoaded);
    ProcessLoading();
}

void AsyncABLoader::Append4Load(bool foce2Sync, const calleeStrAB2Void& calleeComplete) {
    _calleeComplete.push_back(calleeComplete);
    // One synchronous request switches the shared load for all its waiters, provided the bytes
    // have not arrived yet.
    _foce2Sync = _foce2Sync || foce2Sync;
}

void AsyncABLoader::ProcessLoading() {
    // With MaxLoadingCnt 2 a third path stays queued until a running load completes.
    if (_cntLoading >= MaxLoadingCnt || _lstWait4Loading.empty()) return;
    const std::string path = _lstWait4Loading.front();
    _lstWait4Loading.erase(_lstWait4Loading.begin());
    auto it = _dictLoaders.find(path);
    if (it == _dictLoaders.end()) return;
    ++_cntLoading;
    // This reference keeps the loader alive when it completes, and leaves the map, during its own
    // Load.
    const std::shared_ptr<AsyncABLoader> loader = it->second;
    loader->Load();
}

void AsyncABLoader::Load() {
    // Captured by the callback below, so the loader lives until its bytes arrive.
    const auto self = shared_from_this();
    _state = 1;
    DropRequest();
    try {
        AssetFileUtil::FetchRawBytesInStreamAsync(
            _pathAB, DelegateDef::calleeStrBytes2Void([self](const std::string&, const Bytes* bytes) { self->OnBytes(bytes); }), true);
    } catch (const std::exception& e) {
        Debug::LogError("AsyncABLoader: can't read '" + _pathAB + "': " + e.what());
        // A read that failed before it answered counts as no bytes.
        if (_state == 1) OnBytes(nullptr);
    }
}

void AsyncABLoader::OnBytes(const Bytes* bytes) {
    // Drops a second or late answer, which would otherwise decode twice.
    if (finished_ || _state != 1) return;
    _state = 2;
    if (_foce2Sync) {
        BundlePtr ab;
        try {
            ab = AssetBundle::LoadFromMemory(bytes);
        } catch (const std::exception& e) {
            Debug::LogError("AsyncABLoader: can't decode '" + _pathAB + "': " + e.what());
        }
        HandleABComplete(ab);
        return;
    }
    try {
        _request = AssetBundle::LoadFromMemoryAsync(bytes, Core::inst());
    } catch (const std::exception& e) {
        Debug::LogError("AsyncABLoader: can't decode '" + _pathAB + "': " + e.what());
        _request.reset();
    }
    if (_request == nullptr) {
        Retry();
        return;
    }
    // The loader owns the request and the request holds this callback, so a strong reference would
    // form a cycle.
    const std::weak_ptr<AsyncABLoader> weak = weak_from_this();
    onDecoded_ = Action<AssetBundleCreateRequest*>([weak](AssetBundleCreateRequest* r) {
        if (auto loader = weak.lock()) loader->OnDecoded(r);
    });
    _request->completed += onDecoded_;
    if (_request->isDone()) OnDecoded(_request.get()); // done before we could listen
}

void AsyncABLoader::OnDecoded(AssetBundleCreateRequest* request) {
    // Both the event and the isDone test may report the same request; the state and pointer checks
    // let one through and ignore a request replaced by a retry.
    if (finished_ || _state != 2 || request == nullptr || request != _request.get()) return;
    const auto self = shared_from_this();
    if (request->isDone() && request->assetBundle() != nullptr) {
        _state = 3;
        const BundlePtr ab = request->assetBundle();
        HandleABComplete(ab);
        return;
    }
    Retry();
}

void AsyncABLoader::Retry() {
    // With MaxRetryCnt 3 there are up to four reads: the first and three retries.
    if (_cntRetry >= MaxRetryCnt) {
        try {
            AnalysticError.SafeInvoke(_pathAB);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("AsyncABLoader: the error report failed: ") + e.what());
        }
        HandleABComplete(nullptr);
        return;
    }
    ++_cntRetry; // counted first: a read may answer before Load returns
    Load();
}

void AsyncABLoader::HandleABComplete(const BundlePtr& ab) {
    if (finished_) return;
    finished_ = true;
    const auto self = shared_from_this();
    const std::string path = _pathAB;
    std::vector<calleeStrAB2Void> waiters;
    waiters.swap(_calleeComplete);
    if (auto it = _dictLoaders.find(path); it != _dictLoaders.end() && it->second.get() == this) _dictLoaders.erase(it);
    for (const auto& waiter : waiters) {
        // Calling the entries one by one keeps a throwing one from silencing those after it.
        const auto entries = waiter.Snapshot();
        if (!entries) continue;
        for (const auto& e : *entries) {
            try {
                (*e.fn)(path, ab);
            } catch (const std::exception& ex) {
                Debug::LogError("AsyncABLoader: a waiter for '" + path + "' failed: " + ex.what());
            } catch (...) {
                Debug::LogError("AsyncABLoader: a waiter for '" + path + "' failed");
            }
        }
    }
    OnLoaderComplete(this);
}

void AsyncABLoader::OnLoaderComplete(AsyncABLoader* loader) {
    _cntLoading = std::max(_cntLoading - 1, 0);
    if (loader != nullptr) {
        const auto keep = loader->shared_from_this();
        // A waiter may have requested the same path again, so the entry is erased only if it is
        // still this loader.
        if (auto it = _dictLoaders.find(loader->_pathAB); it != _dictLoaders.end() && it->second.get() == loader)
            _dictLoaders.erase(it);
        loader->Dispose();
    }
    ProcessLoading();
}

void AsyncABLoader::DropRequest() {
    // Unsubscribes while the request and the action still exist; the two lines below release both.
    if (_request != nullptr) _request->completed -= onDecoded_;
    _request.reset();
    onDecoded_.Clear();
}

void AsyncABLoader::Dispose() {
    DropRequest();
    _calleeComplete.clear();
    _cntRetry = 0;
}

} // namespace VorLabs
