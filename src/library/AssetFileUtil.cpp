#include "library/AssetFileUtil.h"

#include "library/LoaderCluster.h"
#include "platform/engine/Application.h"
#include "platform/lang/Log.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace VorLabs {

namespace {

std::optional<AssetFileUtil::Bytes> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("AssetFileUtil: can't open '" + path + "'");
        return std::nullopt;
    }
    AssetFileUtil::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("AssetFileUtil: can't read '" + path + "'");
        return std::nullopt;
    }
    return bytes;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace

bool AssetFileUtil::OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

std::string AssetFileUtil::StreamingPath(const std::string& relativePath) {
    return (fs::path(Application::streamingAssetsPath()) / relativePath).string();
}

std::string AssetFileUtil::LocalPath(const std::string& relativePath, bool fullPath) {
    return fullPath ? relativePath : (fs::path(Application::persistentDataPath()) / relativePath).string();
}

std::optional<AssetFileUtil::Bytes> AssetFileUtil::Through(Bytes bytes, bool needDecrypt, const std::string& what) {
    if (!needDecrypt || b2bSer.IsEmpty()) return bytes;
    try {
        return b2bSer.Invoke(bytes);
    } catch (const std::exception& e) {
        Debug::LogError("AssetFileUtil: can't decode '" + what + "': " + e.what());
    } catch (...) {
        Debug::LogError("AssetFileUtil: can't decode '" + what + "'");
    }
    return std::nullopt;
}

void AssetFileUtil::FetchABFromLocal(const std::string& relativePath, const calleeAB2Void& callee, bool packWithApp) {
    BundlePtr bundle;
    if (packWithApp) {
        const std::string shipped = StreamingPath(relativePath);
        if (IsFile(shipped)) bundle = AssetBundle::LoadFromFile(shipped);
    }
    if (bundle == nullptr) {
        const std::string local = LocalPath(relativePath, false);
        if (IsFile(local)) bundle = AssetBundle::LoadFromFile(local);
    }
    callee.SafeInvoke(bundle);
}

void AssetFileUtil::FetchTexInStreamAsync(const std::string& relativePath, const calleeTex2Void& callee) {
    const std::string path = StreamingPath(relativePath);
    if (OnAndroid()) {
        LoaderCluster::inst().LoadHandle(path, LoaderCluster::Waiter(DelegateDef::calleeBytes2Void([callee](const Bytes* bytes) {
                                             if (bytes == nullptr || bytes->empty()) {
                                                 Debug::LogInfo("Fail 2 load");
                                                 callee.SafeInvoke(nullptr);
                                                 return;
                                             }
                                             callee.SafeInvoke(Bytes2Tex(bytes, true));
                                         })));
        return;
    }
    callee.SafeInvoke(IsFile(path) ? GenTex(path) : nullptr);
}

void AssetFileUtil::FetchTexInLocalAsync(const std::string& relativePath, const calleeTex2Void& callee) {
    FetchTexInStreamAsync(relativePath, calleeTex2Void([relativePath, callee](const TexPtr& shipped) {
                              if (shipped != nullptr) {
                                  callee.SafeInvoke(shipped);
                                  return;
                              }
                              callee.SafeInvoke(GenTex(relativePath, true));
                          }));
}

void AssetFileUtil::FetchRawBytesInStreamAsync(const std::string& relativePath, const DelegateDef::calleeStrBytes2Void& callee,
                                               bool needDecrypt) {
    const std::string path = StreamingPath(relativePath);
    if (OnAndroid()) {
        LoaderCluster::inst().LoadHandle(
            path, LoaderCluster::Waiter(DelegateDef::calleeBytes2Void([relativePath, callee, needDecrypt](const Bytes* bytes) {
                if (bytes == nullptr || bytes->empty()) {
                    callee.SafeInvoke(relativePath, nullptr);
                    return;
                }
                const auto out = Through(*bytes, needDecrypt, relativePath);
                callee.SafeInvoke(relativePath, out ? &*out : nullptr);
            })));
        return;
    }
    if (!IsFile(path)) {
        callee.SafeInvoke(relativePath, nullptr);
        return;
    }
    const auto bytes = ReadRawBytesFromLocal(path, true, needDecrypt);
    callee.SafeInvoke(relativePath, bytes ? &*bytes : nullptr);
}

void AssetFileUtil::FetchStringInStreamAsync(const std::string& relativePath, const calleeText2Void& callee, bool needDecrypt) {
    const std::string path = StreamingPath(relativePath);
    if (OnAndroid()) {
        LoaderCluster::inst().LoadHandle(
            path, LoaderCluster::Waiter(DelegateDef::calleeBytes2Void([relativePath, callee, needDecrypt](const Bytes* bytes) {
                if (bytes == nullptr || bytes->empty()) {
                    callee.SafeInvoke(nullptr);
                    return;
                }
                const auto out = Through(*bytes, needDecrypt, relativePath);
                if (!out) {
                    callee.SafeInvoke(nullptr);
                    return;
                }
                const std::string text(out->begin(), out->end());
                callee.SafeInvoke(&text);
            })));
        return;
    }
    if (!IsFile(path)) {
        callee.SafeInvoke(nullptr);
        return;
    }
    const std::string text = ReadStrFromLocal(path, true, needDecrypt);
    callee.SafeInvoke(&text);
}

std::optional<AssetFileUtil::Bytes> AssetFileUtil::ReadRawBytesFromLocal(const std::string& relativePath, bool fullPath,
                                                                         bool needDecrypt) {
    const std::string path = LocalPath(relativePath, fullPath);
    if (!IsFile(path)) {
        if (fullPath) Debug::LogError("AssetFileUtil: no file '" + path + "'");
        return std::nullopt;
    }
    auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return Through(std::move(*bytes), needDecrypt, relativePath);
}

std::string AssetFileUtil::ReadStrFromLocal(const std::string& relativePath, bool fullPath, bool needDecrypt) {
    const auto bytes = ReadRawBytesFromLocal(relativePath, fullPath, needDecrypt);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

AssetFileUtil::TexPtr AssetFileUtil::GenTex(const std::string& fullPath) {
    const auto bytes = ReadFile(fullPath);
    return Bytes2Tex(bytes ? &*bytes : nullptr, true);
}

AssetFileUtil::TexPtr AssetFileUtil::GenTex(const std::string& path, bool relative) {
    std::string file = path;
    if (relative) {
        file = LocalPath(path, false);
        if (!IsFile(file)) return nullptr;
    }
    return GenTex(file);
}

AssetFileUtil::TexPtr AssetFileUtil::Bytes2Tex(const Bytes* bytes, bool needDecrypt) {
    auto tex = std::make_shared<Texture2D>(2, 2, FORMAT_NO_ALPHA(), false);
    if (bytes == nullptr) return tex;
    const auto image = Through(*bytes, needDecrypt, "texture");
    if (image && !tex->LoadImage(*image)) Debug::LogWarning("AssetFileUtil: the bytes are not a PNG or JPEG image");
    return tex;
}

std::string AssetFileUtil::FetchMd5(const Bytes& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Debug::LogError("AssetFileUtil: MD5 is not available");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

void AssetFileUtil::DelLocalFile(const std::string& relativePath, bool fullPath) {
    const std::string path = LocalPath(relativePath, fullPath);
    std::error_code ec;
    if (IsFile(path) && !fs::remove(path, ec) && ec) Debug::LogError("AssetFileUtil: can't delete '" + path + "': " + ec.message());
}

bool AssetFileUtil::Save2Local(const std::string& relativePath, const Bytes& bytes, bool fullPath) {
    const fs::path target = LocalPath(relativePath, fullPath);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        Debug::LogError("AssetFileUtil: can't make the folder of '" + target.string() + "': " + ec.message());
        return false;
    }
    fs::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (out) out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            Debug::LogError("AssetFileUtil: can't write '" + target.string() + "'");
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        Debug::LogError("AssetFileUtil: can't replace '" + target.string() + "': " + ec.message());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

bool AssetFileUtil::Save2Local(const std::string& relativePath, const std::string& txt, bool fullPath) {
    return Save2Local(relativePath, Bytes(txt.begin(), txt.end()), fullPath);
}

void AssetFileUtil::DownloadText(const std::string& url, const calleeText2Void& callee, const std::string& pathSave2) {
    LoaderCluster::inst().Load(url, DelegateDef::calleeBytes2Void([callee, pathSave2](const Bytes* bytes) {
                                   if (bytes == nullptr || bytes->empty()) {
                                       callee.SafeInvoke(nullptr);
                                       return;
                                   }
                                   if (!pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
                                   const std::string text(bytes->begin(), bytes->end());
                                   callee.SafeInvoke(&text);
                               }));
}

void AssetFileUtil::DownloadFile(const std::string& url, const DelegateDef::calleeStrBytes2Void& callee, const std::string& pathSave2) {
    LoaderCluster::inst().Load(url, DelegateDef::calleeBytes2Void([url, callee, pathSave2](const Bytes* bytes) {
                                   if (bytes == nullptr || bytes->empty()) {
                                       Debug::LogInfo("Fail 2 load");
                                       callee.SafeInvoke(url, nullptr);
                                       return;
                                   }
                                   if (!pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
                                   callee.SafeInvoke(url, bytes);
                               }));
}

void AssetFileUtil::DownloadFile(const std::string& url, const DelegateDef::calleeBytes2Void& callee, const std::string& pathSave2) {
    LoaderCluster::inst().Load(url, DelegateDef::calleeBytes2Void([callee, pathSave2](const Bytes* bytes) {
                                   if (bytes == nullptr || bytes->empty()) {
                                       Debug::LogInfo("Fail 2 load");
                                       callee.SafeInvoke(nullptr);
                                       return;
                                   }
                                   if (!pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
                                   callee.SafeInvoke(bytes);
                               }));
}

} // namespace VorLabs
