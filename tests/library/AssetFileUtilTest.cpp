/*
 * Checks how files are read, saved, deleted, downloaded and turned into textures or bundles, using
 * real files in the fixture's temporary folders. Shipped files lie under streaming() and
 * persistent ones under data(); a relative path is resolved against one of them, and a full path
 * is used as given. Results arrive through callbacks, at once for plain file access and after some
 * frames when the request pool does the work, so the pool tests spawn a host first and then step
 * the engine. A missing or refused file is reported as null, an empty optional or an empty string
 * and not as an exception.
 */
#include "AssetTestSupport.h"

#include "library/AssetFileUtil.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <sys/stat.h>

using VorLabs::AssetFileUtil;
using VorLabs::DelegateDef;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The image writer may hand over its output in several pieces, so each piece is appended to what
// is already there.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A w x h image whose pixel (x, y) is (x*10, y*10, 7, 255).
Bytes MakeImage(int w, int h, bool jpeg) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Values stay exact up to x = 25 (250); the largest image made here is 16 wide, so its
            // last column holds 150.
            rgb.push_back(static_cast<std::uint8_t>(x * 10));
            rgb.push_back(static_cast<std::uint8_t>(y * 10));
            rgb.push_back(7);
        }
    Bytes out;
    // Quality 95 is still lossy, which is why exact pixels are compared for PNG alone. The PNG
    // call also needs the row length in bytes, w * 3.
    if (jpeg) stbi_write_jpg_to_func(&Collect, &out, w, h, 3, rgb.data(), 95);
    else stbi_write_png_to_func(&Collect, &out, w, h, 3, rgb.data(), w * 3);
    return out;
}

// Reverses the bytes: a stand-in for a decrypting hook that shows when it ran.
Bytes Reverse(const Bytes& in) { return Bytes(in.rbegin(), in.rend()); }

// What one raw read reported. The call count shows a callback that was skipped or ran twice, and
// the optional keeps "no bytes" apart from "zero bytes".
struct RawResult {
    int calls = 0;
    std::string path;
    std::optional<Bytes> bytes;
};

// The delegate refers to r, so r must outlive the request, which matters when the answer comes
// some frames later. The bytes are copied, so the result does not depend on the pointer after the
// callback has returned.
DelegateDef::calleeStrBytes2Void Into(RawResult& r) {
    return DelegateDef::calleeStrBytes2Void([&r](const std::string& path, const Bytes* bytes) {
        ++r.calls;
        r.path = path;
        r.bytes = bytes ? std::optional<Bytes>(*bytes) : std::nullopt;
    });
}

} // namespace

class AssetFileUtilTest : public AssetTest {};

TEST_F(AssetFileUtilTest, ShippedFilesAreReadAtOnceOffAndroid) {
    Write(streaming() / "ui" / "pack.bin", B("PACK"));

    RawResult found;
    AssetFileUtil::FetchRawBytesInStreamAsync("ui/pack.bin", Into(found), false);
    EXPECT_EQ(found.calls, 1); // before returning
    EXPECT_EQ(found.path, "ui/pack.bin");
    EXPECT_EQ(found.bytes, B("PACK"));

    RawResult missing;
    AssetFileUtil::FetchRawBytesInStreamAsync("ui/none.bin", Into(missing), true);
    EXPECT_EQ(missing.calls, 1);
    // The callback hears the path exactly as it was asked for, also on failure, so a caller can
    // tell which request failed.
    EXPECT_EQ(missing.path, "ui/none.bin");
    EXPECT_FALSE(missing.bytes.has_value());

    std::vector<std::optional<std::string>> texts;
    AssetFileUtil::calleeText2Void onText([&](const std::string* t) { texts.push_back(t ? std::optional(*t) : std::nullopt); });
    // Both calls run the same callback before returning, so texts fills in call order.
    AssetFileUtil::FetchStringInStreamAsync("ui/pack.bin", onText, false);
    AssetFileUtil::FetchStringInStreamAsync("ui/none.bin", onText, false);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::optional<std::string>("PACK"));
    EXPECT_EQ(texts[1], std::nullopt);
}

TEST_F(AssetFileUtilTest, ShippedFilesComeThroughThePoolOverFramesOnAndroid) {
    Application::SetPlatform(RuntimePlatform::Android);
    SpawnPoolHost();
    Write(streaming() / "cfg" / "a.txt", B("alpha"));
    Write(streaming() / "cfg" / "empty.txt", Bytes{});

    RawResult found;
    RawResult missing;
    RawResult empty;
    AssetFileUtil::FetchRawBytesInStreamAsync("cfg/a.txt", Into(found), false);
    AssetFileUtil::FetchRawBytesInStreamAsync("cfg/none.txt", Into(missing), false);
    // Nothing may be reported before a frame has run, which is the difference from the reads off
    // Android.
    EXPECT_EQ(found.calls + missing.calls, 0);
    // Waiting on the sum leaves open which of the two requests finishes first.
    ASSERT_TRUE(StepUntil([&] { return found.calls + missing.calls == 2; }));
    EXPECT_EQ(found.bytes, B("alpha"));
    EXPECT_EQ(missing.path, "cfg/none.txt");
    EXPECT_FALSE(missing.bytes.has_value());

    AssetFileUtil::FetchRawBytesInStreamAsync("cfg/empty.txt", Into(empty), false);
    ASSERT_TRUE(StepUntil([&] { return empty.calls == 1; }));
    EXPECT_FALSE(empty.bytes.has_value()); // zero bytes count as missing

    int texCalls = 0;
    // Starts as a real texture, so the null check below proves that the callback delivered null.
    AssetFileUtil::TexPtr tex = std::make_shared<Texture2D>(1, 1);
    AssetFileUtil::FetchTexInStreamAsync("cfg/none.png", AssetFileUtil::calleeTex2Void([&](const AssetFileUtil::TexPtr& t) {
                                             ++texCalls;
                                             tex = t;
                                         }));
    ASSERT_TRUE(StepUntil([&] { return texCalls == 1; }));
    EXPECT_EQ(tex, nullptr);
    // The count covers the whole test, so the raw reads above that found nothing did not log this
    // message.
    EXPECT_EQ(CountLogged(LogLevel::Info, "Fail 2 load"), 1);
}

TEST_F(AssetFileUtilTest, TheHookRunsOnlyWhenAskedAndInstalled) {
    Write(streaming() / "x.bin", B("abc"));
    const std::string full = (streaming() / "x.bin").string();

    // The first flag says that the path is a full one, the second asks for the hook. Asking
    // without a hook installed is no error.
    EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal(full, true, true), B("abc")); // no hook: unchanged
    AssetFileUtil::b2bSer = DelegateDef::calleeBytes2Bytes(&Reverse);
    EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal(full, true, true), B("cba"));
    EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal(full, true, false), B("abc"));
    // Text reads go through the same hook as raw reads, so "abc" arrives as "cba" here too.
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal(full, true, true), "cba");

    RawResult r;
    AssetFileUtil::FetchRawBytesInStreamAsync("x.bin", Into(r), true);
    EXPECT_EQ(r.bytes, B("cba"));
}

TEST_F(AssetFileUtilTest, AFailingHookIsLoggedAndTheReadGivesNothing) {
    Write(streaming() / "x.bin", B("abc"));
    // The hook throws on purpose. The exception must end inside the read and turn into a logged
    // error and an empty result.
    AssetFileUtil::b2bSer = DelegateDef::calleeBytes2Bytes([](const Bytes&) -> Bytes { throw FormatException("bad padding"); });

    RawResult r;
    EXPECT_NO_THROW(AssetFileUtil::FetchRawBytesInStreamAsync("x.bin", Into(r), true));
    // The callback still runs exactly once, so a caller that waits for an answer is not left
    // hanging.
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.bytes.has_value());
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal((streaming() / "x.bin").string(), true, true), "");
    // One error for each of the two failed reads.
    EXPECT_GE(CountLoggedAtLeast(LogLevel::Error), 2);
}

TEST_F(AssetFileUtilTest, PersistentReadsOfMissingFilesGiveNothing) {
    EXPECT_FALSE(AssetFileUtil::ReadRawBytesFromLocal("nope.bin", false, false).has_value());
    // The text form has no separate sign for a missing file: the caller gets an empty string.
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("nope.bin", false, false), "");
    EXPECT_EQ(AssetFileUtil::GenTex("nope.png", true), nullptr);
    Write(data() / "here.txt", B("x"));
    // The same kind of relative path does find a file once it lies in the persistent folder.
    EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal("here.txt", false, false), B("x"));
}

TEST_F(AssetFileUtilTest, Save2LocalLeavesExactlyTheNewBytesAndMakesTheFolder) {
    ASSERT_TRUE(AssetFileUtil::Save2Local("deep/er/file.txt", std::string("a much longer old text"), false));
    // The second text is shorter, 3 characters after 22, so any tail left over from the old file
    // would show in the read below.
    ASSERT_TRUE(AssetFileUtil::Save2Local("deep/er/file.txt", std::string("new"), false));
    EXPECT_EQ(Read(data() / "deep" / "er" / "file.txt"), "new");
    // The temporary file beside the target must not remain after a successful save.
    EXPECT_FALSE(std::filesystem::exists(data() / "deep" / "er" / "file.txt.tmp"));

    const auto full = (dir / "elsewhere" / "f.bin").string();
    // The "elsewhere" folder does not exist yet, so parent folders are also made for full paths.
    ASSERT_TRUE(AssetFileUtil::Save2Local(full, B("xyz"), true));
    EXPECT_EQ(Read(full), "xyz");

    AssetFileUtil::DelLocalFile(full, true);
    EXPECT_FALSE(std::filesystem::exists(full));
    AssetFileUtil::DelLocalFile("never/there.txt", false); // nothing to delete, nothing happens
}

// The old file is replaced as a whole, never rewritten in place: a second name for the old file
// still reads the old content, which an in-place truncate-and-write would have destroyed.
TEST_F(AssetFileUtilTest, Save2LocalReplacesTheFileInsteadOfRewritingIt) {
    const auto file = data() / "save.json";
    const auto other = data() / "save.link";
    Write(file, B("old content"));
    // Two names now share one file. Moving a new file over save.json changes what that name points
    // to and leaves save.link with the old content.
    std::filesystem::create_hard_link(file, other);

    ASSERT_TRUE(AssetFileUtil::Save2Local("save.json", std::string("new"), false));
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(Read(other), "old content");
}

TEST_F(AssetFileUtilTest, Save2LocalThatCannotWriteKeepsTheOldFile) {
    const auto folder = data() / "locked";
    // keep.txt itself stays writable; the folder is what gets locked. Writing in place would
    // therefore succeed and lose the old text, while a save that first needs a new file beside it
    // has to fail.
    Write(folder / "keep.txt", B("precious"));
    ::chmod(folder.c_str(), 0500); // no new files in here
    // The result is stored and checked later, so that the folder is unlocked again before an
    // assertion or the skip can leave the test.
    const bool ok = AssetFileUtil::Save2Local("locked/keep.txt", std::string("lost?"), false);
    ::chmod(folder.c_str(), 0700);
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    EXPECT_FALSE(ok);
    // A failed save leaves the old content whole, not empty or half written.
    EXPECT_EQ(Read(folder / "keep.txt"), "precious");
    EXPECT_GE(CountLoggedAtLeast(LogLevel::Error), 1);
}

TEST_F(AssetFileUtilTest, Md5GivesTwoDigitsPerByte) {
    const struct {
        std::string input;
        std::string digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"}, // its second byte is 0x01: "01", not "1"
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : cases) {
        const std::string md5 = AssetFileUtil::FetchMd5(B(c.input));
        EXPECT_EQ(md5, c.digest) << c.input;
        // MD5 has 16 bytes, so 32 digits. Dropping leading zeros would give 31 digits for "abc"
        // and 29 for the empty input, whose digest holds the bytes 00, 04 and 09.
        EXPECT_EQ(md5.size(), 32u);
    }
}

TEST_F(AssetFileUtilTest, ImageBytesBecomeTextures) {
    const struct {
        bool jpeg;
        int w, h;
    } cases[] = {{false, 5, 3}, {true, 16, 8}};
    for (const auto& c : cases) {
        const Bytes image = MakeImage(c.w, c.h, c.jpeg);
        const auto tex = AssetFileUtil::Bytes2Tex(&image, false);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->width(), c.w);
        EXPECT_EQ(tex->height(), c.h);
        // The format is the one the texture reports, while pixels() still holds four plain bytes
        // per pixel: 60 bytes for 5 x 3 and 512 for 16 x 8.
        EXPECT_EQ(tex->format(), TextureFormat::ETC_RGB4);
        EXPECT_FALSE(tex->mipChain());
        ASSERT_EQ(tex->pixels().size(), static_cast<std::size_t>(c.w * c.h * 4));
        if (!c.jpeg) { // exact pixels for the lossless form: pixel (2, 1)
            // Rows are stored one after another from y = 0, so pixel (2, 1) of the 5 wide image
            // starts at (1 * 5 + 2) * 4 = 28.
            const std::size_t at = (1u * static_cast<std::size_t>(c.w) + 2u) * 4u;
            EXPECT_EQ(tex->pixels()[at], 20);
            EXPECT_EQ(tex->pixels()[at + 1], 10);
            EXPECT_EQ(tex->pixels()[at + 2], 7);
            // The source image has three channels; the opaque alpha is added while decoding.
            EXPECT_EQ(tex->pixels()[at + 3], 255);
        }
    }
    const Bytes junk = B("not an image");
    // Bytes that are no image give a 2 x 2 texture and not null, so callers cannot detect bad data
    // by a null check.
    const auto blank = AssetFileUtil::Bytes2Tex(&junk, false);
    EXPECT_EQ(blank->width(), 2);
    EXPECT_EQ(blank->height(), 2);
}

TEST_F(AssetFileUtilTest, TexturesComeFromTheShippedFolderThenThePersistentOne) {
    // Each file has its own width, so the width alone tells which folder answered: 4 for shipped,
    // 9 or 6 for persistent.
    Write(streaming() / "icons" / "a.png", MakeImage(4, 4, false));
    Write(data() / "icons" / "a.png", MakeImage(9, 9, false));
    Write(data() / "icons" / "b.png", MakeImage(6, 2, false));

    std::vector<int> widths;
    // -1 stands for a null texture, a width that no real one has.
    AssetFileUtil::calleeTex2Void onTex([&](const AssetFileUtil::TexPtr& t) { widths.push_back(t ? t->width() : -1); });
    AssetFileUtil::FetchTexInLocalAsync("icons/a.png", onTex);
    AssetFileUtil::FetchTexInLocalAsync("icons/b.png", onTex);
    AssetFileUtil::FetchTexInLocalAsync("icons/c.png", onTex);
    // a.png exists in both folders and the shipped one wins; b.png is found on the second try;
    // c.png is in neither, yet its callback still runs.
    EXPECT_EQ(widths, (std::vector<int>{4, 6, -1}));
}

TEST_F(AssetFileUtilTest, BundlesComeFromTheShippedFolderThenThePersistentOne) {
    Write(streaming() / "ab" / "ui", AssetBundle::Encode("shipped", {{"a", B("1")}}));
    Write(data() / "ab" / "ui", AssetBundle::Encode("downloaded", {{"a", B("2")}}));
    Write(data() / "ab" / "hud", AssetBundle::Encode("hud", {}));

    std::vector<std::string> names;
    AssetFileUtil::calleeAB2Void onAB([&](const AssetFileUtil::BundlePtr& b) { names.push_back(b ? b->name() : "none"); });
    AssetFileUtil::FetchABFromLocal("ab/ui", onAB, true);
    // With false the shipped bundle is passed over although it exists, and the persistent one is
    // loaded.
    AssetFileUtil::FetchABFromLocal("ab/ui", onAB, false);
    // Nothing is shipped under this name, so the search goes on to the persistent folder.
    AssetFileUtil::FetchABFromLocal("ab/hud", onAB, true);
    AssetFileUtil::FetchABFromLocal("ab/nothing", onAB, true);
    EXPECT_EQ(names, (std::vector<std::string>{"shipped", "downloaded", "hud", "none"}));
}

TEST_F(AssetFileUtilTest, DownloadsSaveWhenAskedAndReportFailures) {
    SpawnPoolHost();
    Write(dir / "remote" / "news.txt", B("hello"));
    // A file URL takes the download path through the pool without needing a network.
    const std::string url = "file://" + (dir / "remote" / "news.txt").string();
    const std::string missingUrl = "file://" + (dir / "remote" / "gone.txt").string();

    std::vector<std::optional<std::string>> texts;
    AssetFileUtil::calleeText2Void onText([&](const std::string* t) { texts.push_back(t ? std::optional(*t) : std::nullopt); });
    // An empty save path means that the text is delivered but not stored.
    AssetFileUtil::DownloadText(url, onText, "");
    AssetFileUtil::DownloadText(url, AssetFileUtil::calleeText2Void([&](const std::string* t) { onText(t); }), "saved/news.txt");
    ASSERT_TRUE(StepUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts[0], std::optional<std::string>("hello"));
    EXPECT_EQ(texts[1], std::optional<std::string>("hello"));
    EXPECT_EQ(Read(data() / "saved" / "news.txt"), "hello");
    // The one entry is the "saved" folder, which shows that the first download left no file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data()), {}), 1); // nothing else saved

    int calls = 0;
    std::string gotUrl;
    bool gotNothing = false;
    AssetFileUtil::DownloadFile(missingUrl, DelegateDef::calleeStrBytes2Void([&](const std::string& u, const Bytes* b) {
                                    ++calls;
                                    gotUrl = u;
                                    // A failed download passes a null pointer together with the
                                    // URL that was asked for.
                                    gotNothing = b == nullptr;
                                }),
                                "saved/gone.txt");
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(gotUrl, missingUrl);
    EXPECT_TRUE(gotNothing);
    EXPECT_EQ(CountLogged(LogLevel::Info, "Fail 2 load"), 1);
    // Failure must not leave an empty file, which a later read could take for a finished download.
    EXPECT_FALSE(std::filesystem::exists(data() / "saved" / "gone.txt"));

    std::optional<Bytes> file;
    // A null result becomes the byte 9, so a failure ends the wait and then shows up as wrong
    // content instead of running into the step limit.
    AssetFileUtil::DownloadFile(url, DelegateDef::calleeBytes2Void([&](const Bytes* b) { file = b ? *b : Bytes{9}; }), "f.bin");
    ASSERT_TRUE(StepUntil([&] { return file.has_value(); }));
    EXPECT_EQ(*file, B("hello"));
    EXPECT_EQ(Read(data() / "f.bin"), "hello");
}

// A relative path stays inside its folder: one that climbs out, or is absolute or empty, is
// refused before any file is touched, even where a file waits outside to be read or replaced.
TEST_F(AssetFileUtilTest, RelativePathsThatLeaveTheirFolderAreRefused) {
    // A bundle file, so that every kind of read would find something there.
    const Bytes outside = AssetBundle::Encode("outside", {{"a", B("1")}});
    Write(dir / "outside.txt", outside);            // beside the persistent folder
    Write(dir / "assets" / "outside.txt", outside); // beside the streaming folder
    const std::string absolute = (dir / "outside.txt").string();
    // Two paths climb out, one of them after first entering a folder; the third is absolute and
    // names an existing file; the last is empty.
    const std::string cases[] = {"../outside.txt", "sub/../../outside.txt", absolute, ""};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the error count at the end of the loop belongs to this path
        // alone.
        logged.clear();
        EXPECT_FALSE(AssetFileUtil::ReadRawBytesFromLocal(path, false, false).has_value());
        EXPECT_EQ(AssetFileUtil::GenTex(path, true), nullptr);
        EXPECT_FALSE(AssetFileUtil::Save2Local(path, std::string("replaced"), false));
        AssetFileUtil::DelLocalFile(path, false);

        RawResult raw;
        AssetFileUtil::FetchRawBytesInStreamAsync(path, Into(raw), false);
        EXPECT_EQ(raw.calls, 1);
        EXPECT_EQ(raw.path, path);
        EXPECT_FALSE(raw.bytes.has_value());
        int texts = 0, textures = 0, bundles = 0;
        // A null result adds 1 and real content adds 100, so a total of exactly 1 means one call
        // with nothing. The texture and bundle counters work the same way.
        AssetFileUtil::FetchStringInStreamAsync(path, AssetFileUtil::calleeText2Void([&](const std::string* t) { texts += t ? 100 : 1; }), false);
        AssetFileUtil::FetchTexInLocalAsync(path, AssetFileUtil::calleeTex2Void([&](const AssetFileUtil::TexPtr& t) { textures += t ? 100 : 1; }));
        AssetFileUtil::FetchABFromLocal(path, AssetFileUtil::calleeAB2Void([&](const AssetFileUtil::BundlePtr& b) { bundles += b ? 100 : 1; }), true);
        EXPECT_EQ(texts, 1);
        EXPECT_EQ(textures, 1);
        EXPECT_EQ(bundles, 1);

        // The save and the delete above must have left both outside files untouched.
        EXPECT_EQ(B(Read(dir / "outside.txt")), outside);
        EXPECT_EQ(B(Read(dir / "assets" / "outside.txt")), outside);
        // Eight calls per path: two local reads, a save, a delete and four fetches.
        EXPECT_EQ(CountLoggedAtLeast(LogLevel::Error), 8) << "each refusal is logged";
    }
    const std::string refusal = "AssetFileUtil: refused the path '../outside.txt': a relative path must stay inside its "
                                "folder (not empty, not absolute, no '..')";
    AssetFileUtil::Save2Local("../outside.txt", std::string("replaced"), false);
    // The loop's last pass cleared the log and used the empty path, so its messages quote '' and
    // this text can come from the save above alone.
    EXPECT_EQ(CountLogged(LogLevel::Error, refusal), 1);

    // A full path is the caller's own and is used as it is.
    ASSERT_TRUE(AssetFileUtil::Save2Local(absolute, std::string("replaced"), true));
    EXPECT_EQ(Read(dir / "outside.txt"), "replaced");
}

// On Android the streaming reads go through the web request pool; a refused path never gets there.
TEST_F(AssetFileUtilTest, RefusedStreamingPathsAreNotFetchedOnAndroid) {
    Application::SetPlatform(RuntimePlatform::Android);
    SpawnPoolHost();
    // "../outside.txt" leads from the streaming folder to this existing file, so a missing file
    // cannot be the reason for the empty result.
    Write(dir / "assets" / "outside.txt", B("outside"));
    RawResult raw;
    AssetFileUtil::FetchRawBytesInStreamAsync("../outside.txt", Into(raw), false);
    EXPECT_EQ(raw.calls, 1); // at once, not from the pool
    EXPECT_FALSE(raw.bytes.has_value());
    // No loader is busy, so the request was turned down before reaching the pool.
    EXPECT_EQ(VorLabs::LoaderCluster::inst().busyCount(), 0);
}

// A download asked to be saved outside the persistent folder is refused before it is fetched.
TEST_F(AssetFileUtilTest, DownloadsAreNotSavedOutsideThePersistentFolder) {
    SpawnPoolHost();
    Write(dir / "remote" / "news.txt", B("hello"));
    const std::string url = "file://" + (dir / "remote" / "news.txt").string();
    // Each callback writes its own text, so one list shows which of them ran, in what order and
    // with what result.
    std::vector<std::string> heard;
    AssetFileUtil::DownloadText(url, AssetFileUtil::calleeText2Void([&](const std::string* t) { heard.push_back(t ? *t : "text:none"); }),
                                "../escaped.txt");
    AssetFileUtil::DownloadFile(url, DelegateDef::calleeStrBytes2Void([&](const std::string& u, const Bytes* b) {
                                    heard.push_back(u == url && b == nullptr ? "url:none" : "url:bytes");
                                }),
                                (dir / "escaped.txt").string());
    AssetFileUtil::DownloadFile(url, DelegateDef::calleeBytes2Void([&](const Bytes* b) { heard.push_back(b ? "bytes" : "bytes:none"); }),
                                "a/../../escaped.txt");
    // All three are answered before any frame has run. Each form of callback gets its usual
    // failure value, so callers need no extra case for a refusal.
    EXPECT_EQ(heard, (std::vector<std::string>{"text:none", "url:none", "bytes:none"}));
    EXPECT_EQ(VorLabs::LoaderCluster::inst().busyCount(), 0);
    // Gives a download that had been started after all the frames to finish; it would then show as
    // a file or as a fourth entry.
    for (int i = 0; i < 10; ++i) Engine::Step(0.016f);
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped.txt"));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(CountLoggedAtLeast(LogLevel::Error), 3);
}
