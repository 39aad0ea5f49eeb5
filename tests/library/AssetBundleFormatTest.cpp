/*
 * Checks the bundle byte format by encoding bundles, loading them from memory, from a file and
 * over a frame, and feeding the loader damaged bytes. Encode gives the valid input, and the bad
 * cases are either cut from it or built by hand from the "HWAB" mark and 32-bit numbers. Loading
 * is where the rules are enforced: bytes that break them give a null bundle.
 */
#include "AssetTestSupport.h"

#include "platform/engine/AssetBundle.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first whatever the machine's byte order, so 2 becomes 02 00 00 00.
void PutU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

} // namespace

class AssetBundleFormatTest : public AssetTest {};

TEST_F(AssetBundleFormatTest, EncodedBundlesReadBackFromBytesAndFiles) {
    const Bytes bytes = AssetBundle::Encode("ui/main", {{"package.bytes", B("desc")}, {"atlas0.png", Bytes{0, 1, 2}}, {"empty", {}}});
    const auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "ui/main");
    // The names come back in the order they were encoded, not sorted.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"package.bytes", "atlas0.png", "empty"}));
    EXPECT_EQ(*bundle->LoadAsset("atlas0.png"), (Bytes{0, 1, 2}));
    // An asset of zero bytes is still present: it loads as an empty buffer, while an unknown name
    // loads as null.
    EXPECT_TRUE(bundle->LoadAsset("empty")->empty());
    EXPECT_EQ(bundle->LoadAsset("other"), nullptr);
    EXPECT_FALSE(bundle->Contains("other"));

    Write(dir / "b.ab", bytes);
    const auto fromFile = AssetBundle::LoadFromFile(dir / "b.ab");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(*fromFile->LoadAsset("package.bytes"), B("desc"));
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "none.ab"), nullptr);
}

TEST_F(AssetBundleFormatTest, BytesThatBreakTheFormatGiveNoBundle) {
    const Bytes good = AssetBundle::Encode("n", {{"a", B("x")}});
    // Mark, version 2 and two zero fields: the version number is the point of this case.
    Bytes wrongVersion = B("HWAB");
    PutU32(wrongVersion, 2);
    PutU32(wrongVersion, 0);
    PutU32(wrongVersion, 0);
    // Version 1 is accepted, but the next field announces 0xFFFFFFF0 bytes while the buffer ends
    // right there, at 12 bytes. The length has to be checked against what is left before it is
    // used.
    Bytes hugeLength = B("HWAB");
    PutU32(hugeLength, 1);
    PutU32(hugeLength, 0xFFFFFFF0u);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"no header", B("PK\x03\x04 zip file")},
        {"wrong version", wrongVersion},
        {"a length past the end", hugeLength},
        {"truncated", Bytes(good.begin(), good.end() - 1)},
        {"bytes after the last asset", [&] { Bytes b = good; b.push_back(0); return b; }()},
        {"an asset twice", AssetBundle::Encode("n", {{"a", B("1")}, {"a", B("2")}})},
        {"an asset without a name", AssetBundle::Encode("n", {{"", B("1")}})},
    };
    // Encode itself accepts doubled and empty asset names, so those two cases rely on the loader
    // to refuse them.
    for (const auto& c : cases) EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes), nullptr) << c.name;
    EXPECT_EQ(AssetBundle::LoadFromMemory(nullptr), nullptr);
}

TEST_F(AssetBundleFormatTest, AnAsynchronousDecodeIsDoneOnTheNextFrame) {
    PoolHost* host = GameObject::Create("host")->AddComponent<PoolHost>();
    const Bytes good = AssetBundle::Encode("n", {});
    const auto request = AssetBundle::LoadFromMemoryAsync(&good, host);
    int completed = 0;
    // The handler is added after the request was made and still hears the result, because the
    // decode does not finish before the next frame.
    request->completed += Action<AssetBundleCreateRequest*>([&](AssetBundleCreateRequest* r) {
        ++completed;
        EXPECT_EQ(r, request.get());
    });
    EXPECT_FALSE(request->isDone());
    Engine::Step(0.016f);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(completed, 1);
    ASSERT_NE(request->assetBundle(), nullptr);
    EXPECT_EQ(request->assetBundle()->name(), "n");

    const auto orphan = AssetBundle::LoadFromMemoryAsync(&good, nullptr); // no host: done at once, no bundle
    EXPECT_TRUE(orphan->isDone());
    EXPECT_EQ(orphan->assetBundle(), nullptr);
}
