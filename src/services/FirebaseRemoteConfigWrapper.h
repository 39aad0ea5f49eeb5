#pragma once
// Remote configuration over Firebase: hands the defaults to the service, fetches with a
// 15-minute cache, activates what a successful fetch brought, and answers lookups once Firebase
// has started (before that, nothing is contained and every value is its default).
#include "library/SingletonBase.h"
#include "services/IVorFirebaseRemoteConfig.h"

class FirebaseRemoteConfigWrapper : public IVorFirebaseRemoteConfig, public VorLabs::SingletonBase<FirebaseRemoteConfigWrapper> {
public:
    static constexpr double CACHE_EXPIRATION_SECONDS = 15 * 60;

    // Main thread, queued by the Firebase start once Firebase is ready.
    void Init();
    // The fetch's end, handed to the main thread.
    void FetchCfgComplete(bool completed);

    // Kept for the next Init.
    void SetDefault(const std::map<std::string, Json>& dictCfg) override;
    bool Contains(const std::string& key) override;
    const std::map<std::string, Json>& defaultCfg() const { return _defaultCfg; }

protected:
    std::string GetString(const std::string& key) override;
    std::int64_t GetInt64(const std::string& key) override;
    std::int32_t GetInt32(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    bool GetBool(const std::string& key) override;
    Bytes GetBytes(const std::string& key) override;

private:
    friend class VorLabs::SingletonBase<FirebaseRemoteConfigWrapper>;
    FirebaseRemoteConfigWrapper() = default;
    template <class T, class ReadFn> T Read(const std::string& key, ReadFn read);

    std::map<std::string, Json> _defaultCfg;
};
