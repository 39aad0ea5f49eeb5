/*
 * Turns paths into files or web requests and hands the content back as bytes, text, textures or
 * bundles. A streaming read joins its path in StreamingPath, then splits: on Android it waits for
 * LoaderCluster and answers from that callback, elsewhere it reads the file and answers before the
 * call returns. Encoded content passes through the shared hook b2bSer, which has to be installed
 * before the first read that needs it. Downloads can store their bytes through Save2Local before
 * they call back.
 */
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
    // Binary mode matters on Windows, where text mode would change line ends inside images and
    // bundles.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("AssetFileUtil: can't open '" + path + "'");
        return std::nullopt;
    }
    // The extra parentheses stop this from being parsed as a function declaration. An empty file
    // gives a filled optional with zero bytes, not nullopt.
    AssetFileUtil::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("AssetFileUtil: can't read '" + path + "'");
        return std::nullopt;
    }
    return bytes;
}

bool IsFile(const std::string& path) {
    // The overload with an error code does not throw for a failed query, so a missing file, a
    // folder and an unreadable path all give false.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace

bool AssetFileUtil::OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

// Judges the text of the path part by part without touching the disk. "ui/a.png" and "a..b" pass,
// since no whole part equals ".."; "ui/../a.png" is refused even though it would end inside the
// folder.
bool AssetFileUtil::StaysInside(const std::string& relativePath) {
    if (relativePath.empty()) return false;
    const fs::path p(relativePath);
    // On Windows "\x" and "C:x" are not absolute, yet they carry a root that would override the
    // folder when joined, so has_root_path is asked too.
    if (p.is_absolute() || p.has_root_path()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

namespace {

// The check has to come before the join, because the / of fs::path drops the left side when the
// right one is absolute: "/data" with "ui/a" gives "/data/ui/a", but with "/x" it gives just "/x".
std::optional<std::string> JoinInside(const std::string& folder, const std::string& relativePath) {
    if (!AssetFileUtil::StaysInside(relativePath)) {
        Debug::LogError("AssetFileUtil: refused the path '" + relativePath +
                        "': a relative path must stay inside its folder (not empty, not absolute, no '..')");
        return std::nullopt;
    }
    return (fs::path(folder) / relativePath).string();
}

} // namespace

std::optional<std::string> AssetFileUtil::StreamingPath(const std::string& relativePath) {
    return JoinInside(Application::streamingAssetsPath(), relativePath);
}

std::optional<std::string> AssetFileUtil::LocalPath(const std::string& relativePath, bool fullPath) {
    // A full path skips the check and comes back unchanged, even when empty, so with fullPath true
    // the result always holds a value.
    if (fullPath) return relativePath;
    return JoinInside(Application::persistentDataPath(), relativePath);
}

// Takes the bytes by value, so a caller that is done with them can move them in, while the callers
// holding a pool's pointer pay for a copy. The text in what serves the log alone.
std::optional<AssetFileUtil::Bytes> AssetFileUtil::Through(Bytes bytes, bool needDecrypt, const std::string& what) {
    // With no hook installed the bytes come back as they were read, without an error, even when
    // decryption was asked for.
    if (!needDecrypt || b2bSer.IsEmpty()) return bytes;
    try {
        return b2bSer.Invoke(bytes);
    } catch (const std::exception& e) {
        Debug::LogError("AssetFileUtil: can't decode '" + what + "': " + e.what());
    } catch (...) {
        // Exceptions of other types end here as well, so a throwing hook turns into nullopt and
        // does not unwind into the code that delivers the bytes.
        Debug::LogError("AssetFileUtil: can't decode '" + what + "'");
    }
    return std::nullopt;
}

// Answers exactly once and before returning. With packWithApp the shipped file is tried first; if
// it is missing or gives no bundle, the copy in the persistent folder is tried. The hook b2bSer
// plays no part here, as the bundle is opened straight from its file.
void AssetFileUtil::FetchABFromLocal(const std::string& relativePath, const calleeAB2Void& callee, bool packWithApp) {
    BundlePtr bundle;
    // Joined even when packWithApp is false, so a refused path ends here with one log entry and an
    // empty bundle.
    const auto shipped = StreamingPath(relativePath);
    if (!shipped) {
        callee.SafeInvoke(bundle);
        return;
    }
    if (packWithApp && IsFile(*shipped)) bundle = AssetBundle::LoadFromFile(*shipped);
    if (bundle == nullptr) {
        const auto local = LocalPath(relativePath, false);
        if (local && IsFile(*local)) bundle = AssetBundle::LoadFromFile(*local);
    }
    callee.SafeInvoke(bundle);
}

void AssetFileUtil::FetchTexInStreamAsync(const std::string& relativePath, const calleeTex2Void& callee) {
    const auto joined = StreamingPath(relativePath);
    if (!joined) {
        callee.SafeInvoke(nullptr);
        return;
    }
    const std::string& path = *joined;
    if (OnAndroid()) {
        // The lambda holds its own copy of callee because the answer may come after this function
        // has returned. The texture is built inside it, while the bytes pointer is still valid.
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
    // GenTex would log an error and return a blank texture for a missing file, so the file is
    // tested first to let the callback get nullptr.
    callee.SafeInvoke(IsFile(path) ? GenTex(path) : nullptr);
}

// Tries the shipped texture and, when the callback hears nullptr, falls back to the same relative
// path in the persistent folder.
void AssetFileUtil::FetchTexInLocalAsync(const std::string& relativePath, const calleeTex2Void& callee) {
    // The stream read would refuse a bad path too, but its nullptr would then start the fallback,
    // which would refuse and log the same path again.
    if (!StreamingPath(relativePath)) {
        callee.SafeInvoke(nullptr);
        return;
    }
    FetchTexInStreamAsync(relativePath, calleeTex2Void([relativePath, callee](const TexPtr& shipped) {
                              if (shipped != nullptr) {
                                  callee.SafeInvoke(shipped);
                                  return;
                              }
                              callee.SafeInvoke(GenTex(relativePath, true));
                          }));
}

// Hands relativePath back with the bytes, so one callback can serve several reads and tell them
// apart, also when nothing was read.
void AssetFileUtil::FetchRawBytesInStreamAsync(const std::string& relativePath, const DelegateDef::calleeStrBytes2Void& callee,
                                               bool needDecrypt) {
    const auto joined = StreamingPath(relativePath);
    if (!joined) {
        callee.SafeInvoke(relativePath, nullptr);
        return;
    }
    const std::string& path = *joined;
    if (OnAndroid()) {
        LoaderCluster::inst().LoadHandle(
            path, LoaderCluster::Waiter(DelegateDef::calleeBytes2Void([relativePath, callee, needDecrypt](const Bytes* bytes) {
                if (bytes == nullptr || bytes->empty()) {
                    callee.SafeInvoke(relativePath, nullptr);
                    return;
                }
                // The decoded bytes live in this local, so the pointer passed on ends with the
                // call and a callback that needs them later has to copy them.
                const auto out = Through(*bytes, needDecrypt, relativePath);
                callee.SafeInvoke(relativePath, out ? &*out : nullptr);
            })));
        return;
    }
    // ReadRawBytesFromLocal logs an error for a missing full path; testing here keeps an absent
    // shipped file out of the error log.
    if (!IsFile(path)) {
        callee.SafeInvoke(relativePath, nullptr);
        return;
    }
    // The path is already joined, hence fullPath true; with false it would be taken as relative to
    // the persistent folder.
    const auto bytes = ReadRawBytesFromLocal(path, true, needDecrypt);
    callee.SafeInvoke(relativePath, bytes ? &*bytes : nullptr);
}

void AssetFileUtil::FetchStringInStreamAsync(const std::string& relativePath, const calleeText2Void& callee, bool needDecrypt) {
    const auto joined = StreamingPath(relativePath);
    if (!joined) {
        callee.SafeInvoke(nullptr);
        return;
    }
    const std::string& path = *joined;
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
                // Bytes become characters one to one, with no change of encoding and no removal of
                // a byte order mark.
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
    const auto joined = LocalPath(relativePath, fullPath);
    if (!joined) return std::nullopt;
    const std::string& path = *joined;
    if (!IsFile(path)) {
        // A missing relative file is reported by nullopt alone, so callers can probe the
        // persistent folder without filling the log.
        if (fullPath) Debug::LogError("AssetFileUtil: no file '" + path + "'");
        return std::nullopt;
    }
    auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return Through(std::move(*bytes), needDecrypt, relativePath);
}

// A missing file, a failed hook and a file with no content all give the same empty text;
// ReadRawBytesFromLocal keeps the first two apart from the third.
std::string AssetFileUtil::ReadStrFromLocal(const std::string& relativePath, bool fullPath, bool needDecrypt) {
    const auto bytes = ReadRawBytesFromLocal(relativePath, fullPath, needDecrypt);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Does not give nullptr for an unreadable file: the null bytes make Bytes2Tex return its blank
// starting texture.
AssetFileUtil::TexPtr AssetFileUtil::GenTex(const std::string& fullPath) {
    const auto bytes = ReadFile(fullPath);
    return Bytes2Tex(bytes ? &*bytes : nullptr, true);
}

// With relative false this is the overload above, blank texture included. With relative true a
// refused or missing path gives nullptr, which FetchTexInLocalAsync passes on as "not found".
AssetFileUtil::TexPtr AssetFileUtil::GenTex(const std::string& path, bool relative) {
    if (!relative) return GenTex(path);
    const auto file = LocalPath(path, false);
    if (!file || !IsFile(*file)) return nullptr;
    return GenTex(*file);
}

AssetFileUtil::TexPtr AssetFileUtil::Bytes2Tex(const Bytes* bytes, bool needDecrypt) {
    // The 2x2 size is just a start, replaced when LoadImage succeeds. Null bytes or a failed hook
    // leave this texture as it is and still return it, so a non-null result does not prove that an
    // image was decoded.
    auto tex = std::make_shared<Texture2D>(2, 2, FORMAT_NO_ALPHA(), false);
    if (bytes == nullptr) return tex;
    const auto image = Through(*bytes, needDecrypt, "texture");
    if (image && !tex->LoadImage(*image)) Debug::LogWarning("AssetFileUtil: the bytes are not a PNG or JPEG image");
    return tex;
}

// An MD5 digest has 16 bytes, so the text has 32 characters. An empty result means that OpenSSL
// did not supply the algorithm, which can happen when its configuration forbids MD5.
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
        // The high half goes first: byte 63 (0x3f) gives 63 >> 4 = 3, then 63 & 15 = 15, so "3f".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

void AssetFileUtil::DelLocalFile(const std::string& relativePath, bool fullPath) {
    const auto joined = LocalPath(relativePath, fullPath);
    if (!joined) return;
    const std::string& path = *joined;
    std::error_code ec;
    // A file that is already gone counts as deleted. remove also returns false when there was
    // nothing to remove, so ec decides whether a real error is logged.
    if (IsFile(path) && !fs::remove(path, ec) && ec) Debug::LogError("AssetFileUtil: can't delete '" + path + "': " + ec.message());
}

bool AssetFileUtil::Save2Local(const std::string& relativePath, const Bytes& bytes, bool fullPath) {
    const auto joined = LocalPath(relativePath, fullPath);
    if (!joined) return false;
    const fs::path target = *joined;
    std::error_code ec;
    // A bare file name has no parent, and creating an empty path would report an error. A folder
    // that already exists leaves ec clear.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        Debug::LogError("AssetFileUtil: can't make the folder of '" + target.string() + "': " + ec.message());
        return false;
    }
    fs::path temp = target;
    // Appends to the name without a separator: "save/a.json" becomes "save/a.json.tmp". Staying in
    // the same folder keeps both names on one file system, which the rename needs.
    temp += ".tmp";
    {
        // This block closes the stream before the rename below, since Windows may refuse to rename
        // a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes the buffered bytes out now, so that a full disk shows up in the test below and
        // the old target stays untouched.
        if (out) out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            Debug::LogError("AssetFileUtil: can't write '" + target.string() + "'");
            return false;
        }
    }
    // Replaces an existing target in one step; up to here the earlier content is still in place.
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
    // Checked before the request, so a refused path costs no download. The empty text is let
    // through first because LocalPath would refuse it, while here it means "don't save".
    if (!pathSave2.empty() && !LocalPath(pathSave2, false)) {
        callee.SafeInvoke(nullptr);
        return;
    }
    LoaderCluster::inst().Load(url, DelegateDef::calleeBytes2Void([callee, pathSave2](const Bytes* bytes) {
                                   if (bytes == nullptr || bytes->empty()) {
                                       callee.SafeInvoke(nullptr);
                                       return;
                                   }
                                   // The result is not passed on: a failed save is logged and the
                                   // callback still gets the text. An empty body never gets this
                                   // far, so it can't overwrite a stored file.
                                   if (!pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
                                   const std::string text(bytes->begin(), bytes->end());
                                   callee.SafeInvoke(&text);
                               }));
}

// Hands the url back in each answer, so one callback can follow several downloads.
void AssetFileUtil::DownloadFile(const std::string& url, const DelegateDef::calleeStrBytes2Void& callee, const std::string& pathSave2) {
    if (!pathSave2.empty() && !LocalPath(pathSave2, false)) {
        callee.SafeInvoke(url, nullptr);
        return;
    }
    LoaderCluster::inst().Load(url, DelegateDef::calleeBytes2Void([url, callee, pathSave2](const Bytes* bytes) {
                                   if (bytes == nullptr || bytes->empty()) {
                                       Debug::LogInfo("Fail 2 load");
                                       callee.SafeInvoke(url, nullptr);
                                       return;
                                   }
                                   // Saved before the callback runs, so the callback can already
                                   // open the stored file. The bytes are stored as received,
                                   // without the hook.
                                   if (!pathSave2.empty()) Save2Local(pathSave2, *bytes, false);
                                   callee.SafeInvoke(url, bytes);
                               }));
}

// The same flow for callers that don't need the url back.
void AssetFileUtil::DownloadFile(const std::string& url, const DelegateDef::calleeBytes2Void& callee, const std::string& pathSave2) {
    if (!pathSave2.empty() && !LocalPath(pathSave2, false)) {
        callee.SafeInvoke(nullptr);
        return;
    }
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
