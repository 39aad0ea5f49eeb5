#pragma once
// Files for game code: the shipped streaming-assets folder (on Android readable only through the
// web request pool), the writable persistent folder, textures from image bytes, asset bundles from
// files, downloads, and the MD5 text of bytes.
//
// Reads that may meet encrypted content pass their bytes through the hook b2bSer when one is
// installed (the asset decryptor installs itself there). A hook that fails is logged and the read
// hands on nothing. Callbacks get nullptr for "nothing", which is not the same as zero bytes; a
// pointer handed to a callback is valid only during the call.
//
// Paths: with fullPath true a path is used as it is; with false it is relative to the persistent
// folder. "relativePath" of the streaming reads is relative to the streaming-assets folder. A
// relative path must stay inside its folder: an empty or absolute one, or one with a ".." part,
// is refused with an error in the log, and the operation does nothing (reads give nothing, saves
// give false, downloads call back with nothing without fetching).
#include "library/DelegateDef.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Texture2D.h"

#include <memory>
#include <optional>
#include <string>

namespace VorLabs {

class AssetFileUtil {
public:
    using Bytes = DelegateDef::Bytes;
    using TexPtr = std::shared_ptr<Texture2D>;
    using BundlePtr = std::shared_ptr<AssetBundle>;
    // Textures and bundles are shared: the callback may keep them.
    using calleeTex2Void = Action<const TexPtr&>;
    using calleeAB2Void = Action<const BundlePtr&>;
    // Text or nullptr.
    using calleeText2Void = Action<const std::string*>;

    static inline DelegateDef::calleeBytes2Bytes b2bSer;

    // ETC1 RGB at 4 bits per pixel, no alpha.
    static TextureFormat FORMAT_NO_ALPHA() { return TextureFormat::ETC_RGB4; }

    static void FetchABFromLocal(const std::string& relativePath, const calleeAB2Void& callee, bool packWithApp);
    static void FetchTexInStreamAsync(const std::string& relativePath, const calleeTex2Void& callee);
    static void FetchTexInLocalAsync(const std::string& relativePath, const calleeTex2Void& callee);
    static void FetchRawBytesInStreamAsync(const std::string& relativePath, const DelegateDef::calleeStrBytes2Void& callee,
                                           bool needDecrypt);
    static void FetchStringInStreamAsync(const std::string& relativePath, const calleeText2Void& callee, bool needDecrypt);

    static std::optional<Bytes> ReadRawBytesFromLocal(const std::string& relativePath, bool fullPath, bool needDecrypt);
    // The empty text when there are no bytes.
    static std::string ReadStrFromLocal(const std::string& relativePath, bool fullPath, bool needDecrypt);

    static TexPtr GenTex(const std::string& fullPath);
    // With relative, the path is in the persistent folder and a missing file gives nullptr.
    static TexPtr GenTex(const std::string& path, bool relative);
    // A 2x2 texture of FORMAT_NO_ALPHA that then takes the decoded image's size and pixels.
    static TexPtr Bytes2Tex(const Bytes* bytes, bool needDecrypt);

    // Lower-case hexadecimal, two digits per byte.
    static std::string FetchMd5(const Bytes& bytes);

    static void DelLocalFile(const std::string& relativePath, bool fullPath);
    // Writes a temporary file beside the target and renames it over, so a crash never leaves a
    // half-written file. Creates the folder when missing. False (and logged) on failure.
    static bool Save2Local(const std::string& relativePath, const Bytes& bytes, bool fullPath);
    static bool Save2Local(const std::string& relativePath, const std::string& txt, bool fullPath);

    // pathSave2 is relative to the persistent folder; empty saves nothing.
    static void DownloadText(const std::string& url, const calleeText2Void& callee, const std::string& pathSave2);
    static void DownloadFile(const std::string& url, const DelegateDef::calleeStrBytes2Void& callee, const std::string& pathSave2);
    static void DownloadFile(const std::string& url, const DelegateDef::calleeBytes2Void& callee, const std::string& pathSave2);

    // The joined path; none (and logged) when the relative path would leave its folder.
    static std::optional<std::string> StreamingPath(const std::string& relativePath);
    static std::optional<std::string> LocalPath(const std::string& relativePath, bool fullPath);
    // Not empty, not absolute, no ".." part.
    static bool StaysInside(const std::string& relativePath);

private:
    // The bytes through the hook when asked and installed; nothing when the hook fails.
    static std::optional<Bytes> Through(Bytes bytes, bool needDecrypt, const std::string& what);
    static bool OnAndroid();
};

} // namespace VorLabs
