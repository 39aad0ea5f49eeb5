/*
 * Checks the decryption of asset bytes that start with a marker: the rest is AES-CBC with PKCS7
 * padding, and bytes without the marker come back unchanged. Init takes the key, vector and
 * marker, keeps them in static state and installs the decryptor in AssetFileUtil::b2bSer, the hook
 * through which file contents pass. That state outlives a single test, so tests that decrypt call
 * Init themselves first. The last test follows the whole path, from files on disk through text and
 * bundle loading.
 */
#include "core/crypto/AssetDecryptor.h"

#include "library/AssetFileUtil.h"
#include "library/AsyncABLoader.h"
#include "library/Core.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>

using VorLabs::AssetFileUtil;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits per byte. A single digit left at the end is dropped, since the loop needs a
// full pair.
Bytes Hex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}
// The string is built from the byte range and not from a C string, so zero bytes survive. The
// vector below starts with one.
std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// AES-CBC with PKCS7 padding, for making encrypted files in the tests.
Bytes Encrypt(const std::string& key, const std::string& iv, const Bytes& plain) {
    // The key length picks the cipher: 16 bytes for AES-128, 24 for AES-192, and any other length
    // falls to AES-256, which reads 32 bytes. Callers must therefore pass one of these three
    // lengths, with a vector of 16 bytes.
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // PKCS7 adds between 1 and 16 bytes, so 16 extra are enough: 17 bytes of text become 32, and
    // an empty text becomes one block of 16.
    Bytes out(plain.size() + 16);
    int n = 0;
    int last = 0;
    EVP_EncryptInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(plain.size()));
    // The final call writes the last, padded block behind the n bytes already there. For 17 bytes
    // of text, the update writes 16 and this writes another 16.
    EVP_EncryptFinal_ex(ctx, out.data() + n, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + last));
    return out;
}

const std::string kIv = Text(Hex("000102030405060708090a0b0c0d0e0f"));
const std::string kMarker = "HWENC1";

} // namespace

// Gathers the log lines written during a test, with their levels, so tests can count errors and
// search the text. It does not reset the decryptor.
class AssetDecryptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) { logged.push_back({level, line}); });
    }
    // The listener holds a pointer to this fixture, so it has to go before the fixture is
    // destroyed.
    void TearDown() override { Log::RemoveListener(listener_); }
    int Errors() const {
        int n = 0;
        for (const auto& [level, line] : logged) n += level == LogLevel::Error;
        return n;
    }
    std::vector<std::pair<LogLevel, std::string>> logged;

private:
    int listener_ = 0;
};

// Holds while no Init has run in this process, as the state is static. It therefore stands before
// the tests that call Init; gtest runs the tests of a suite in the order of their definition
// unless told to shuffle.
TEST_F(AssetDecryptorTest, NothingIsInstalledUntilInit) {
    EXPECT_TRUE(AssetFileUtil::b2bSer.IsEmpty());
    EXPECT_EQ(AssetDecryptor::markerLength, 0);
}

// The four-block CBC vectors of NIST SP 800-38A (F.2.1, F.2.3, F.2.5), followed by the block
// that PKCS7 adds to a plain text of whole blocks.
TEST_F(AssetDecryptorTest, KnownAnswersForEveryKeySize) {
    const std::string plain =
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
    const struct {
        const char* name;
        std::string key;
        std::string cipher;
    } cases[] = {
        {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b273bed6b8e3c1743b7116e69e22229516"
         "3ff1caa1681fac09120eca307586e1a7" "8cb82807230e1321d3fae00d18cc2012"},
        {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a571b242012fb7ae07fa9baac3df102e0"
         "08b0e27988598881d920a9e64f5615cd" "612ccd79224b350935d45dd6a98f8176"},
        {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461"
         "b2eb05e2c39be9fcda6c19078c6a9d1b" "3f461796d6b0d6b2e0c2a72b4d80e644"},
    };
    for (const auto& c : cases) {
        // A failed Init would leave the previous key in force and make the comparison below
        // misleading, so the test stops here in that case.
        ASSERT_TRUE(AssetDecryptor::Init(Text(Hex(c.key)), kIv, kMarker)) << c.name;
        // The ciphertext is 80 bytes and the expected text 64, so equality also proves that the
        // block of padding was removed.
        EXPECT_EQ(AssetDecryptor::Decrypt(Concat(B(kMarker), Hex(c.cipher))), Hex(plain)) << c.name;
    }
}

// Input shorter than the marker, or differing in its first byte, must come back as it is. Behind
// the marker the smallest valid content is a single block of padding, which gives an empty result,
// while 17 bytes of text need two blocks.
TEST_F(AssetDecryptorTest, MarkerAndPaddingEdges) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(AssetDecryptor::Init(key, kIv, kMarker));
    const struct {
        const char* name;
        Bytes raw;
        Bytes expected;
    } cases[] = {
        {"empty", {}, {}},
        {"shorter than the marker", B("HWE"), B("HWE")},
        {"different first byte", B("XWENC1 plain text"), B("XWENC1 plain text")},
        {"plain file", B("{\"json\": true}"), B("{\"json\": true}")},
        {"marker and a block of padding only", Concat(B(kMarker), Encrypt(key, kIv, {})), {}},
        {"marker and content", Concat(B(kMarker), Encrypt(key, kIv, B("seventeen bytes!!"))), B("seventeen bytes!!")},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetDecryptor::Decrypt(c.raw), c.expected) << c.name;
}

TEST_F(AssetDecryptorTest, CiphertextThatDoesNotDecryptThrows) {
    const std::string key = "0123456789abcdef";
    ASSERT_TRUE(AssetDecryptor::Init(key, kIv, kMarker));
    // A wrong key is noticed through the padding, which comes out malformed. By chance about one
    // wrong key in 256 gives valid padding, so a change to these keys or this text can alter the
    // outcome; with fixed values it is the same on every run.
    const Bytes wrongKey = Concat(B(kMarker), Encrypt("fedcba9876543210", kIv, B("hello")));
    // Five bytes are not a multiple of the 16-byte block, so this fails whatever the key is.
    const Bytes notBlocks = Concat(B(kMarker), B("12345"));
    EXPECT_THROW(AssetDecryptor::Decrypt(wrongKey), CryptographicException);
    EXPECT_THROW(AssetDecryptor::Decrypt(notBlocks), CryptographicException);
}

// A second Init with another key decrypts with that key, not with the cipher made for the first.
TEST_F(AssetDecryptorTest, InitWithANewKeyRebuildsTheCipher) {
    // The keys are 16 and 24 bytes long, so the second Init has to change the kind of AES as well
    // as the key.
    const std::string first = "first-key-16byte";
    const std::string second = "second-key-is-24-bytes!!";
    ASSERT_TRUE(AssetDecryptor::Init(first, kIv, kMarker));
    // Decrypting once before the second Init makes sure that the first key's cipher has been in
    // use and could be wrongly kept.
    EXPECT_EQ(AssetDecryptor::Decrypt(Concat(B(kMarker), Encrypt(first, kIv, B("one")))), B("one"));
    // The marker shrinks from six bytes to two, so a stale length would cut off part of the
    // ciphertext.
    ASSERT_TRUE(AssetDecryptor::Init(second, kIv, "M2"));
    EXPECT_EQ(AssetDecryptor::Decrypt(Concat(B("M2"), Encrypt(second, kIv, B("two")))), B("two"));
}

// Refused texts change nothing, and no key, vector or marker ever reaches the log.
TEST_F(AssetDecryptorTest, BadTextsAreRefusedAndSecretsStayOutOfTheLog) {
    const std::string key = "the-secret-key-of-32-bytes-long!";
    const std::string iv = "the-secret-iv-16";
    ASSERT_TRUE(AssetDecryptor::Init(key, iv, "SECRET-MARKER"));
    const struct {
        const char* name;
        // Each row spoils one of the three texts. The last two rows also carry a different marker,
        // so an Init that stored the marker before checking the rest would show in markerBytes.
        std::string key, iv, marker;
    } refused[] = {
        {"empty marker", key, iv, ""},
        {"short key", "secret-key-15by", iv, "SECRET-MARKER2"},
        {"long vector", key, "secret-vector-17b", "SECRET-MARKER2"},
    };
    for (const auto& r : refused) {
        const int before = Errors();
        EXPECT_FALSE(AssetDecryptor::Init(r.key, r.iv, r.marker)) << r.name;
        // One refusal writes exactly one error line, even though the state stays as it was.
        EXPECT_EQ(Errors(), before + 1) << r.name;
        EXPECT_EQ(AssetDecryptor::markerBytes, B("SECRET-MARKER")) << r.name;
    }
    // An empty marker would have taken every plain file for ciphertext.
    EXPECT_EQ(AssetFileUtil::b2bSer.Invoke(B("plain")), B("plain"));
    // The old marker is still recognised, so the 16 bytes behind it go to the cipher. They make a
    // whole block but not one with valid padding, hence the exception.
    EXPECT_THROW(AssetDecryptor::Decrypt(Concat(B("SECRET-MARKER"), B("0123456789abcdef"))), CryptographicException);
    for (const auto& [level, line] : logged) {
        // These fragments are enough to find the texts used above: the first occurs in the
        // accepted key and vector, the second in both markers, and the third in the refused key
        // and vector.
        for (const std::string& secret : {std::string("the-secret"), std::string("SECRET-MARKER"), std::string("secret-")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// Files read through the file access: those with the marker come back plain, others unchanged,
// and an encrypted bundle loads like a plain one.
TEST_F(AssetDecryptorTest, FilesWithTheMarkerAreDecryptedAndPlainFilesPass) {
    Engine::Reset();
    const auto root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "scratch" / "AssetDecryptorTest.Files";
    // Clears what an interrupted earlier run may have left, so the files read below are those
    // written by this test.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "StreamingAssets");
    Resources::SetRoot(root);
    GameObject::Create("Core")->AddComponent<VorLabs::Core>();
    const std::string key = "0123456789abcdef";
    ASSERT_TRUE(AssetDecryptor::Init(key, kIv, kMarker));

    const Bytes bundle = AssetBundle::Encode("ui", {{"main", B("pixels")}});
    // Binary mode keeps the ciphertext byte for byte on platforms that translate line ends. The
    // stream closes when the lambda returns, so the file is complete before it is read.
    const auto write = [&](const std::string& name, const Bytes& bytes) {
        std::ofstream out(root / "StreamingAssets" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("secret.txt", Concat(B(kMarker), Encrypt(key, kIv, B("hidden words"))));
    write("plain.txt", B("open words"));
    write("secret.ab", Concat(B(kMarker), Encrypt(key, kIv, bundle)));
    write("plain.ab", bundle);

    std::vector<std::string> texts;
    const AssetFileUtil::calleeText2Void onText([&](const std::string* t) { texts.push_back(t ? *t : "<none>"); });
    AssetFileUtil::FetchStringInStreamAsync("secret.txt", onText, true);
    AssetFileUtil::FetchStringInStreamAsync("plain.txt", onText, true);
    // No Engine::Step comes before this check, so both callbacks must have run within the calls
    // above.
    EXPECT_EQ(texts, (std::vector<std::string>{"hidden words", "open words"}));

    std::vector<std::string> bundles;
    const VorLabs::AsyncABLoader::calleeStrAB2Void onAB([&](const std::string& path, const std::shared_ptr<AssetBundle>& ab) {
        bundles.push_back(path + ":" + (ab && ab->LoadAsset("main") ? Text(*ab->LoadAsset("main")) : "<none>"));
    });
    VorLabs::AsyncABLoader::Load("secret.ab", onAB, false);
    VorLabs::AsyncABLoader::Load("plain.ab", onAB, false);
    // Bundles may need some steps to arrive. The loop ends once both are there and gives up after
    // five steps, so a load that does not answer fails the comparison and does not hang the test.
    for (int i = 0; i < 5 && bundles.size() < 2; ++i) Engine::Step(0.016f);
    EXPECT_EQ(bundles, (std::vector<std::string>{"secret.ab:pixels", "plain.ab:pixels"}));

    Engine::Reset();
    std::filesystem::remove_all(root);
}
