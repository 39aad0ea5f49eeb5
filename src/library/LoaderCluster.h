#pragma once
// The web request pool: GETs by URL, at most MAX_LODER_CNT at a time, each URL's bytes handed to
// every waiter that asked for it. Requests run as routines on the host given to Init, which is
// kept across scene changes. Waiters are called on the main thread with the bytes, or with
// nullptr when the request failed; a waiter that throws is logged and the others still run.
#include "library/DelegateDef.h"
#include "library/SingletonBase.h"
#include "library/WebRequest.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace VorLabs {

// Carries one request at a time; restarts a request that ended without its whole download,
// except one the request refused (too large, a redirect not allowed), which fails at once.
class ClusterLoader {
public:
    using Bytes = DelegateDef::Bytes;

    std::string _strUrl;
    std::unique_ptr<WebRequest> _loader;
    int _errorCnt = 0;
    bool _loadFail = false;

    // The downloaded data once the request is done and did not fail, else nullptr.
    const Bytes* bytes() const;
    // The same as text, else the empty text.
    std::string text() const;
    float Progress() const;

    void Load(const std::string& url);
    void StartLoading(bool isErrorReload);

private:
    Coroutine LoadRoutine();
    void Finish();

    CoroutineHandle routine_;
    Ref<MonoBehaviour> routineHost_;
};

class LoaderCluster : public SingletonBase<LoaderCluster> {
public:
    using Bytes = DelegateDef::Bytes;
    using Headers = std::map<std::string, std::string>;
    using calleeUrl2Headers = Func<Headers, const std::string&>;
    using calleeRequireHeaders = Func<bool, const std::string&>;
    using Waiter = std::variant<DelegateDef::calleeBytes2Void, DelegateDef::calleeStrBytes2Void>;

    static constexpr int MAX_LODER_CNT = 2;
    static constexpr int MAX_ERROR = 3;

    static inline Ref<MonoBehaviour> _loaderTicker;
    static inline calleeUrl2Headers _calleeUrl2Headers;
    static inline calleeRequireHeaders _calleeRequireHeaders;

    // Also marks the ticker's object to survive scene loads, so requests are never cut off.
    void Init(MonoBehaviour* ticker, const calleeUrl2Headers& url2Headers, const calleeRequireHeaders& requireHeaders);

    void Load(const std::string& url, const DelegateDef::calleeBytes2Void& callee) { LoadHandle(url, Waiter(callee)); }
    void Load(const std::string& url, const DelegateDef::calleeStrBytes2Void& callee) { LoadHandle(url, Waiter(callee)); }
    // A URL already being fetched is not fetched again: the waiter joins that request.
    void LoadHandle(const std::string& url, const Waiter& callee);
    bool IsLoading(const std::string& url) const;
    void Cancel(const std::string& url, const DelegateDef::calleeBytes2Void& callee) { CancelWaiter(url, Waiter(callee)); }
    void Cancel(const std::string& url, const DelegateDef::calleeStrBytes2Void& callee) { CancelWaiter(url, Waiter(callee)); }
    float CurProgress() const;

    // Called by a loader whose request has ended.
    void OnLoad(ClusterLoader* loader);

    // For tests and diagnostics.
    int busyCount() const { return static_cast<int>(_lstLoader.size()); }
    int idleCount() const { return static_cast<int>(_lstLoaderIdle.size()); }
    const std::vector<std::string>& pendingUrls() const { return _lstPenddingUrl; }

private:
    friend class SingletonBase<LoaderCluster>;
    LoaderCluster() = default;

    void Process();
    void CancelWaiter(const std::string& url, const Waiter& callee);

    std::map<std::string, std::vector<Waiter>> _dictCallee;
    std::vector<ClusterLoader*> _lstLoader;
    std::vector<ClusterLoader*> _lstLoaderIdle;
    std::vector<std::string> _lstPenddingUrl;
    std::vector<std::unique_ptr<ClusterLoader>> owned_;
};

} // namespace VorLabs
