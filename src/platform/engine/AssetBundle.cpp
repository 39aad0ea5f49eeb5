/*
 * Turns bundle bytes into an AssetBundle and back. File, memory and asynchronous loads all end in
 * LoadFromMemory, which runs Parse over a bounds-checking Reader and hands out a bundle only when
 * the whole input fits the format. Encode writes the same layout through PutU32. The asynchronous
 * path wraps that load in a coroutine on the host and delivers the outcome through
 * AssetBundleCreateRequest::Finish.
 */
#include "platform/engine/AssetBundle.h"

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace {

constexpr char kMagic[4] = {'H', 'W', 'A', 'B'};
// Encode writes this number and Parse accepts no other, so a change of layout needs a new value
// here.
constexpr std::uint32_t kVersion = 1;

// A forward cursor over bytes it does not own; the vector must outlive the reader and stay
// unchanged. pos_ never passes the end, which keeps the subtraction size() - pos_ in the checks
// from wrapping below zero.
class Reader {
public:
    explicit Reader(const AssetBundle::Bytes& bytes) : bytes_(bytes) {}

    bool U32(std::uint32_t& out) {
        if (bytes_.size() - pos_ < 4) return false;
        out = static_cast<std::uint32_t>(bytes_[pos_]) | static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8 |
              static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16 | static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }
    // Compares the length with what is left instead of adding it to pos_, so a huge length from
    // the input can't overflow the check. The pointer handed out aims into the source bytes;
    // nothing is copied.
    bool Take(std::uint32_t length, const std::uint8_t*& out) {
        if (bytes_.size() - pos_ < length) return false;
        out = bytes_.data() + pos_;
        pos_ += length;
        return true;
    }
    // out changes only on success, but the cursor may already be past the length field after a
    // failure, so a caller has to give up rather than retry.
    bool Text(std::string& out) {
        std::uint32_t length = 0;
        const std::uint8_t* p = nullptr;
        if (!U32(length) || !Take(length, p)) return false;
        out.assign(reinterpret_cast<const char*>(p), length);
        return true;
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    const AssetBundle::Bytes& bytes_;
    std::size_t pos_ = 0;
};

// Lowest byte first, whatever the machine's own byte order: 513 is written as 1, 2, 0, 0, which
// Reader::U32 joins again as 1 + 2 * 256.
void PutU32(AssetBundle::Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Why the bytes are no bundle, or empty when they are one.
std::string Parse(const AssetBundle::Bytes& bytes, std::string& name, std::vector<std::pair<std::string, AssetBundle::Bytes>>& assets) {
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) return "no bundle header";
    Reader r(bytes);
    const std::uint8_t* skip = nullptr;
    // Steps over the magic compared above; this Take can't fail, because at least four bytes are
    // known to be there.
    r.Take(4, skip);
    std::uint32_t version = 0;
    if (!r.U32(version)) return "truncated";
    if (version != kVersion) return "unknown version " + std::to_string(version);
    std::uint32_t count = 0;
    if (!r.Text(name) || !r.U32(count)) return "truncated";
    std::set<std::string> seen;
    // count comes from the input and is not used to reserve memory. A count that is too large
    // simply ends in "truncated" at the first asset that is not there.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string assetName;
        std::uint32_t size = 0;
        const std::uint8_t* data = nullptr;
        if (!r.Text(assetName) || !r.U32(size) || !r.Take(size, data)) return "truncated";
        if (assetName.empty()) return "an asset without a name";
        if (!seen.insert(assetName).second) return "asset '" + assetName + "' twice";
        // name and assets fill up as parsing goes on, so after an error they hold partial data
        // that the caller must discard. An asset of size 0 is valid and gives an empty Bytes.
        assets.emplace_back(std::move(assetName), AssetBundle::Bytes(data, data + size));
    }
    if (!r.AtEnd()) return "bytes after the last asset";
    return {};
}

// The request and the bytes are taken by value, because the coroutine resumes after the starting
// call has returned and the caller's buffer may be gone by then.
Coroutine DecodeLater(std::shared_ptr<AssetBundleCreateRequest> request, AssetBundle::Bytes bytes, bool hasBytes,
                      void (*finish)(AssetBundleCreateRequest&, std::shared_ptr<AssetBundle>)) {
    co_await NextFrame{};
    finish(*request, AssetBundle::LoadFromMemory(hasBytes ? &bytes : nullptr));
}

} // namespace

bool AssetBundle::Contains(const std::string& assetName) const { return LoadAsset(assetName) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(assets_.size());
    for (const auto& a : assets_) names.push_back(a.first);
    return names;
}

// The pointer aims into the bundle and is good only while the bundle lives. Parse refuses
// duplicate names, so the first match is the only one; an empty asset gives a pointer to empty
// Bytes, not nullptr.
const AssetBundle::Bytes* AssetBundle::LoadAsset(const std::string& assetName) const {
    for (const auto& a : assets_)
        if (a.first == assetName) return &a.second;
    return nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning("AssetBundle: can't open '" + path.string() + "'");
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogWarning("AssetBundle: can't read '" + path.string() + "'");
        return nullptr;
    }
    return LoadFromMemory(&bytes);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const Bytes* bytes) {
    if (bytes == nullptr || bytes->empty()) return nullptr;
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    const std::string why = Parse(*bytes, bundle->name_, bundle->assets_);
    if (!why.empty()) {
        Debug::LogWarning("AssetBundle: the bytes are not a bundle (" + why + ")");
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(const Bytes* bytes, MonoBehaviour* host) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // Finish is private and AssetBundle is its friend, so this lambda, written inside a member,
    // may call it; DecodeLater is a free function and gets it as a plain function pointer.
    auto finish = [](AssetBundleCreateRequest& r, std::shared_ptr<AssetBundle> b) { r.Finish(std::move(b)); };
    CoroutineHandle handle;
    if (host != nullptr && host->gameObject() != nullptr && host->gameObject()->activeInHierarchy())
        handle = host->StartCoroutine(DecodeLater(request, bytes != nullptr ? *bytes : Bytes{}, bytes != nullptr, finish));
    // Reached with an empty handle when the host is null or inactive, or when no routine was
    // started. The request is finished before the caller sees it, so callers must check isDone and
    // not rely on completed alone.
    if (!handle) {
        Debug::LogError("AssetBundle: no active host to decode on");
        request->Finish(nullptr);
    }
    return request;
}

// Names must be unique and not empty, as they are written unchecked and Parse refuses the others.
// A bundle named "a" with no assets takes 17 bytes: 4 magic, 4 version, 4 + 1 for the name, 4 for
// the count.
AssetBundle::Bytes AssetBundle::Encode(const std::string& bundleName, const std::vector<std::pair<std::string, Bytes>>& assets) {
    Bytes out(std::begin(kMagic), std::end(kMagic));
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(bundleName.size()));
    out.insert(out.end(), bundleName.begin(), bundleName.end());
    PutU32(out, static_cast<std::uint32_t>(assets.size()));
    for (const auto& [name, data] : assets) {
        PutU32(out, static_cast<std::uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutU32(out, static_cast<std::uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

void AssetBundleCreateRequest::Finish(std::shared_ptr<AssetBundle> bundle) {
    if (done_) return;
    // Both fields are set before the notice, so a listener finds isDone true and the bundle in
    // place. The check above makes a second Finish do nothing.
    done_ = true;
    bundle_ = std::move(bundle);
    completed.SafeInvoke(this);
}
