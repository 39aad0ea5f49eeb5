#pragma once
// Loads asset bundles from the streaming-assets folder by relative path. One loader exists per path
// while it loads, so every request for that path shares one read; at most MaxLoadingCnt bundles
// load at once; an asynchronous decode that fails is retried MaxRetryCnt times, reading the file
// anew each time. The bytes are read with decryption asked for, so bundle files may be encrypted.
//
// Waiters hear (path, bundle or nullptr) in request order, each under its own guard. A finished
// loader leaves the map before its waiters are called, so a waiter may ask for the same path again
// and is served by a fresh load. Asynchronous decodes run on the persistent Core component.
#include "library/DelegateDef.h"
#include "platform/engine/AssetBundle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VorLabs {

class AsyncABLoader : public std::enable_shared_from_this<AsyncABLoader> {
public:
    using Bytes = DelegateDef::Bytes;
    using BundlePtr = std::shared_ptr<AssetBundle>;
    using calleeStrAB2Void = Action<const std::string&, const BundlePtr&>;

    static inline Action<const std::string&> AnalysticError;
    static inline std::map<std::string, std::shared_ptr<AsyncABLoader>> _dictLoaders;
    static inline std::vector<std::string> _lstWait4Loading;
    static inline int _cntLoading = 0;
    static inline int MaxLoadingCnt = 2;
    static inline int MaxRetryCnt = 3;

    std::string _pathAB;
    std::vector<calleeStrAB2Void> _calleeComplete;
    std::shared_ptr<AssetBundleCreateRequest> _request;
    int _state = 0; // 0 created, 1 reading bytes, 2 decoding, 3 decoded
    bool _foce2Sync = false;
    int _cntRetry = 0;

    explicit AsyncABLoader(std::string path) : _pathAB(std::move(path)) {}
    virtual ~AsyncABLoader() = default;
    AsyncABLoader(const AsyncABLoader&) = delete;
    AsyncABLoader& operator=(const AsyncABLoader&) = delete;

    // With foceSync the bytes are decoded at once when they arrive (no retry on that path).
    static void Load(const std::string& path, const calleeStrAB2Void& onLoaded, bool foceSync);
    static void ProcessLoading();
    static void OnLoaderComplete(AsyncABLoader* loader);

    void Append4Load(bool foce2Sync, const calleeStrAB2Void& calleeComplete);
    // Starts (or restarts) reading this loader's bytes.
    void Load();
    virtual void Dispose();
    virtual void HandleABComplete(const BundlePtr& ab);

private:
    void OnBytes(const Bytes* bytes);
    void OnDecoded(AssetBundleCreateRequest* request);
    void Retry();
    void DropRequest();

    Action<AssetBundleCreateRequest*> onDecoded_;
    bool finished_ = false;
};

} // namespace VorLabs
