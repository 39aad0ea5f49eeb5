#pragma once
// What the game asks of remote configuration. GetValue<T> reads text, 64-bit and 32-bit integers,
// doubles, bools and byte lists; any other T answers its default value.
#include "platform/lang/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

class IVorFirebaseRemoteConfig {
public:
    using Bytes = std::vector<std::uint8_t>;
    virtual ~IVorFirebaseRemoteConfig() = default;

    virtual void SetDefault(const std::map<std::string, Json>& dictCfg) = 0;
    virtual bool Contains(const std::string& key) = 0;

    template <class T> T GetValue(const std::string& key) {
        if constexpr (std::is_same_v<T, std::string>) return GetString(key);
        else if constexpr (std::is_same_v<T, std::int64_t>) return GetInt64(key);
        else if constexpr (std::is_same_v<T, std::int32_t>) return GetInt32(key);
        else if constexpr (std::is_same_v<T, double>) return GetDouble(key);
        else if constexpr (std::is_same_v<T, bool>) return GetBool(key);
        else if constexpr (std::is_same_v<T, Bytes>) return GetBytes(key);
        else return T{};
    }

protected:
    virtual std::string GetString(const std::string& key) = 0;
    virtual std::int64_t GetInt64(const std::string& key) = 0;
    // Read through the 64-bit value; one that does not fit answers 0.
    virtual std::int32_t GetInt32(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual Bytes GetBytes(const std::string& key) = 0;
};

// For builds without remote configuration: no keys, every value its default.
class FirebaseRemoteConfigNoImp : public IVorFirebaseRemoteConfig {
public:
    void SetDefault(const std::map<std::string, Json>&) override {}
    bool Contains(const std::string&) override { return false; }

protected:
    std::string GetString(const std::string&) override { return {}; }
    std::int64_t GetInt64(const std::string&) override { return 0; }
    std::int32_t GetInt32(const std::string&) override { return 0; }
    double GetDouble(const std::string&) override { return 0.0; }
    bool GetBool(const std::string&) override { return false; }
    Bytes GetBytes(const std::string&) override { return {}; }
};
