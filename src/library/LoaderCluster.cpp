/*
 * Runs queued URLs through a small set of reused loaders. LoadHandle files the waiter under its
 * URL, Process gives the first pending URL to a loader, LoadRoutine drives the request, and Finish
 * reports to OnLoad, which calls the waiters and starts the next URL. A failure while starting
 * takes the same way back within the same call, so the lists must be consistent before a loader is
 * started. Init has to come first, because a request without an active host fails at once.
 */
#include "library/LoaderCluster.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <exception>

namespace VorLabs {

namespace {

bool SameWaiter(const LoaderCluster::Waiter& a, const LoaderCluster::Waiter& b) {
    // Waiters of different kinds are never equal, and std::get below would throw if the kinds
    // differed.
    if (a.index() != b.index()) return false;
    return std::visit([&](const auto& x) { return x == std::get<std::decay_t<decltype(x)>>(b); }, a);
}

// Calls every entry of the waiter on its own, so one that throws does not silence the rest.
void CallWaiter(const LoaderCluster::Waiter& waiter, const std::string& url, const LoaderCluster::Bytes* bytes) {
    std::visit(
        [&](const auto& d) {
            const auto entries = d.Snapshot();
            if (!entries) return;
            for (const auto& e : *entries) {
                try {
                    if constexpr (std::is_same_v<std::decay_t<decltype(d)>, DelegateDef::calleeBytes2Void>)
                        (*e.fn)(bytes);
                    else
                        (*e.fn)(url, bytes);
                } catch (const std::exception& ex) {
                    Debug::LogError("LoaderCluster: a waiter for '" + url + "' failed: " + ex.what());
                } catch (...) {
                    Debug::LogError("LoaderCluster: a waiter for '" + url + "' failed");
                }
            }
        },
        waiter);
}

} // namespace

// --- ClusterLoader ------------------------------------------------------------------------------

const ClusterLoader::Bytes* ClusterLoader::bytes() const {
    // An empty download still gives a non-null pointer, so callers can tell it from a failure.
    if (_loader == nullptr || _loadFail || !_loader->downloadDone()) return nullptr;
    return &_loader->data();
}

std::string ClusterLoader::text() const {
    const Bytes* b = bytes();
    return b != nullptr ? std::string(b->begin(), b->end()) : std::string();
}

float ClusterLoader::Progress() const { return _loader != nullptr ? _loader->downloadProgress() : 0.f; }

void ClusterLoader::Load(const std::string& url) {
    _strUrl = url;
    StartLoading(false);
}

void ClusterLoader::StartLoading(bool isErrorReload) {
    // Only a retry adds to the count; a fresh start resets it, so a reused loader does not inherit
    // old errors.
    _errorCnt = isErrorReload ? _errorCnt + 1 : 0;
    if (_loader != nullptr) {
        // The routine holds a raw pointer to the request, so it is stopped before the request is
        // released. The stop goes to the host that started it, since Init may have named another
        // since.
        if (MonoBehaviour* host = routineHost_.get()) host->StopCoroutine(routine_);
        routine_ = {};
        _loader.reset();
    }
    _loadFail = false;
    try {
        _loader = WebRequest::Get(_strUrl);
        const auto& require = LoaderCluster::_calleeRequireHeaders;
        // Headers are added only when both callbacks are set and the first says yes for this URL.
        // They are asked for again on every retry.
        if (!require.IsEmpty() && require.Invoke(_strUrl) && !LoaderCluster::_calleeUrl2Headers.IsEmpty()) {
            for (const auto& [name, value] : LoaderCluster::_calleeUrl2Headers.Invoke(_strUrl))
                _loader->SetRequestHeader(name, value);
        }
    } catch (const std::exception& e) {
        Debug::LogError("LoaderCluster: can't prepare the request for '" + _strUrl + "': " + e.what());
        _loadFail = true;
        Finish();
        return;
    }
    MonoBehaviour* host = LoaderCluster::_loaderTicker.get();
    routineHost_ = host;
    if (host != nullptr && host->gameObject()->activeInHierarchy()) routine_ = host->StartCoroutine(LoadRoutine());
    if (!routine_) {
        // Without a host the request could never run; its waiters must still hear of it.
        Debug::LogError("LoaderCluster: no active host to run the request for '" + _strUrl + "'");
        _loadFail = true;
        Finish();
    }
}

Coroutine ClusterLoader::LoadRoutine() {
    WebRequest* request = _loader.get();
    request->Send();
    co_await WaitUntil{[request] { return request->isDone(); }};
    // Tested before the retry below, so that a refusal is never repeated.
    if (request->refused()) {
        // Too large, or sent where it must not go: asking again would end the same way.
        Debug::LogError("LoaderCluster: '" + _strUrl + "' " + request->error());
        _loadFail = true;
        Finish();
        co_return;
    }
    if (request->downloadDone()) {
        // A complete download that carries an error text fails without a retry.
        _loadFail = !request->error().empty();
        Finish();
        co_return;
    }
    // Ended without the whole download (with or without an error text): start again, a few times.
    if (_errorCnt < LoaderCluster::MAX_ERROR) {
        // Cleared first, or StartLoading would stop the very routine that is calling it.
        routine_ = {}; // this routine ends by itself
        // With MAX_ERROR at 3 the count goes 0, 1, 2, 3, so a URL is sent at most four times.
        // StartLoading releases the old request, so `request` must not be touched afterwards.
        StartLoading(true);
        co_return;
    }
    _loadFail = true;
    Finish();
}

void ClusterLoader::Finish() {
    // Cleared before OnLoad, which may start this loader on another URL; clearing it later would
    // lose the new handle.
    routine_ = {};
    LoaderCluster::inst().OnLoad(this);
}

// --- LoaderCluster ------------------------------------------------------------------------------

void LoaderCluster::Init(MonoBehaviour* ticker, const calleeUrl2Headers& url2Headers, const calleeRequireHeaders& requireHeaders) {
    _loaderTicker = ticker;
    _calleeUrl2Headers = url2Headers;
    _calleeRequireHeaders = requireHeaders;
    if (ticker != nullptr && ticker->gameObject() != nullptr) {
        // The topmost object is marked, because a child would be destroyed along with its parent.
        Transform* root = ticker->transform() != nullptr ? ticker->transform()->root() : nullptr;
        Object::DontDestroyOnLoad(root != nullptr ? static_cast<Object*>(root->gameObject()) : ticker->gameObject());
    }
}

void LoaderCluster::LoadHandle(const std::string& url, const Waiter& callee) {
    const bool inFlight = IsLoading(url);
    if (!inFlight && std::find(_lstPenddingUrl.begin(), _lstPenddingUrl.end(), url) == _lstPenddingUrl.end())
        _lstPenddingUrl.push_back(url);
    auto& list = _dictCallee[url];
    // An equal waiter is kept once per URL, so asking twice before the result arrives still gives
    // one call.
    if (std::none_of(list.begin(), list.end(), [&](const Waiter& w) { return SameWaiter(w, callee); })) list.push_back(callee);
    // Comes after the waiter is filed, because a request that fails to start calls OnLoad before
    // this returns.
    Process();
}

bool LoaderCluster::IsLoading(const std::string& url) const {
    // Only busy loaders are searched; idle ones still carry their last URL.
    return std::any_of(_lstLoader.begin(), _lstLoader.end(), [&](const ClusterLoader* l) { return l->_strUrl == url; });
}

void LoaderCluster::CancelWaiter(const std::string& url, const Waiter& callee) {
    auto it = _dictCallee.find(url);
    if (it == _dictCallee.end()) return;
    auto& list = it->second;
    auto w = std::find_if(list.begin(), list.end(), [&](const Waiter& x) { return SameWaiter(x, callee); });
    if (w != list.end()) list.erase(w);
    // Without waiters a pending URL is dropped. A request already running goes on, and OnLoad then
    // finds nobody to call.
    if (list.empty()) {
        _dictCallee.erase(it);
        _lstPenddingUrl.erase(std::remove(_lstPenddingUrl.begin(), _lstPenddingUrl.end(), url), _lstPenddingUrl.end());
    }
}

float LoaderCluster::CurProgress() const { return _lstLoader.empty() ? 0.f : _lstLoader.front()->Progress(); }

void LoaderCluster::Process() {
    // Starts at most one URL per call. With a, b and c queued in turn, a and b start at once and c
    // waits until OnLoad frees a loader.
    if (_lstPenddingUrl.empty() || static_cast<int>(_lstLoader.size()) >= MAX_LODER_CNT) return;
    ClusterLoader* loader = nullptr;
    if (!_lstLoaderIdle.empty()) {
        loader = _lstLoaderIdle.front();
        _lstLoaderIdle.erase(_lstLoaderIdle.begin());
    } else {
        // A loader is made only when none is idle and fewer than MAX_LODER_CNT are busy, so the
        // pool never outgrows that limit.
        owned_.push_back(std::make_unique<ClusterLoader>());
        loader = owned_.back().get();
    }
    _lstLoader.push_back(loader);
    loader->_strUrl = _lstPenddingUrl.front();
    // Removed before the start, or an immediate failure would lead OnLoad's own Process call to
    // take the same URL again.
    _lstPenddingUrl.erase(_lstPenddingUrl.begin());
    loader->StartLoading(false);
}

void LoaderCluster::OnLoad(ClusterLoader* loader) {
    const std::string url = loader->_strUrl;
    // The result stays with us while the waiters run: one of them may restart this loader.
    const bool failed = loader->bytes() == nullptr;
    const std::unique_ptr<WebRequest> request = std::move(loader->_loader);
    const Bytes* bytes = failed ? nullptr : &request->data();

    // The URL is finished before anyone hears of it, so a waiter that asks for it again is served
    // by a new request instead of joining a list that is already being called.
    std::vector<Waiter> waiters;
    if (auto it = _dictCallee.find(url); it != _dictCallee.end()) {
        waiters = std::move(it->second);
        _dictCallee.erase(it);
    }
    // A loader started directly through its own Load is not in the busy list and so never enters
    // the pool.
    if (auto it = std::find(_lstLoader.begin(), _lstLoader.end(), loader); it != _lstLoader.end()) {
        _lstLoader.erase(it);
        _lstLoaderIdle.push_back(loader);
    }
    // The bytes are released with the request when this function ends, so a waiter that needs them
    // later must copy them.
    for (const Waiter& w : waiters) CallWaiter(w, url, bytes);
    Process();
}

} // namespace VorLabs
