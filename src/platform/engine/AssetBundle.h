#pragma once
// A named set of assets shipped as one file, read from a file or from bytes.
//
// Bundle file (integers are unsigned 32-bit little-endian):
//   "HWAB"                          magic
//   version                         1
//   name length, name               the bundle's name, UTF-8
//   asset count
//   per asset: name length, name (UTF-8, not empty, unique), data length, data
// Nothing follows the last asset. Bytes that break any of this give no bundle.
#include "platform/lang/Delegate.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MonoBehaviour;

class AssetBundle {
public:
    using Bytes = std::vector<std::uint8_t>;

    const std::string& name() const { return name_; }
    bool Contains(const std::string& assetName) const;
    // In file order.
    std::vector<std::string> GetAllAssetNames() const;
    // The asset's bytes, or nullptr when the bundle has no such asset.
    const Bytes* LoadAsset(const std::string& assetName) const;

    // nullptr when the file is missing or is not a bundle (logged).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    // nullptr for no or empty bytes, and for bytes that are not a bundle (logged).
    static std::shared_ptr<AssetBundle> LoadFromMemory(const Bytes* bytes);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const Bytes& bytes) { return LoadFromMemory(&bytes); }
    // Decodes on a later frame in a routine of `host` (see AssetBundleCreateRequest).
    static std::shared_ptr<class AssetBundleCreateRequest> LoadFromMemoryAsync(const Bytes* bytes, MonoBehaviour* host);

    // The bytes of a bundle file holding these assets, in this order.
    static Bytes Encode(const std::string& bundleName, const std::vector<std::pair<std::string, Bytes>>& assets);

private:
    std::string name_;
    std::vector<std::pair<std::string, Bytes>> assets_;
};

// An asynchronous decode. It is done one frame after it began (its routine runs on the host
// given to LoadFromMemoryAsync), then `completed` is raised once. Without a usable host it is
// done at once, with no bundle, before LoadFromMemoryAsync returns.
class AssetBundleCreateRequest {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.f : 0.f; }
    // The decoded bundle once done; nullptr when the bytes were no bundle.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    Action<AssetBundleCreateRequest*> completed;

private:
    friend class AssetBundle;
    void Finish(std::shared_ptr<AssetBundle> bundle);

    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
};
