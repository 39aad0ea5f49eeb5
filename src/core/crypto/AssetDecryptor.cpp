/*
 * Turns marked asset bytes back into plain ones with OpenSSL's AES-CBC. Init checks and stores
 * key, vector and marker in static fields and installs Decrypt as the file reads' hook. Decrypt
 * compares the leading bytes with the marker and, on a match, has PrepareCipher build the cipher
 * if there is none, then decrypts the rest. The calls share one context and take no lock, so they
 * must not overlap.
 */
#include "core/crypto/AssetDecryptor.h"

#include "library/AssetFileUtil.h"
#include "platform/lang/Log.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

// The AES cipher for the key's length and its decrypting context, reused for every file.
struct AssetDecryptor::Cipher {
    const EVP_CIPHER* cipher = nullptr;
    EVP_CIPHER_CTX* decryptor = nullptr;

    Cipher() = default;
    // Not copyable, since two owners would free the same context twice.
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;
    ~Cipher() {
        if (decryptor != nullptr) EVP_CIPHER_CTX_free(decryptor);
    }
};

namespace {

// The length is in bytes: 16 selects AES-128, 24 AES-192, 32 AES-256. Null means unusable, which
// Init and PrepareCipher both test for.
const EVP_CIPHER* AesCbcFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

} // namespace

bool AssetDecryptor::Init(const std::string& key, const std::string& iv, const std::string& marker) {
    if (AesCbcFor(key.size()) == nullptr) {
        Debug::LogError("AssetDecryptor.Init refused: the key must be 16, 24 or 32 bytes");
        return false;
    }
    if (iv.size() != 16) {
        Debug::LogError("AssetDecryptor.Init refused: the vector must be 16 bytes");
        return false;
    }
    if (marker.empty()) {
        // Every plain file would be taken for ciphertext.
        Debug::LogError("AssetDecryptor.Init refused: the marker is empty");
        return false;
    }
    keyBytes.assign(key.begin(), key.end());
    ivBytes.assign(iv.begin(), iv.end());
    markerBytes.assign(marker.begin(), marker.end());
    markerLength = static_cast<int>(markerBytes.size());
    cipher_.reset(); // made again with the new key on the next decryption
    VorLabs::AssetFileUtil::b2bSer = VorLabs::DelegateDef::calleeBytes2Bytes(&AssetDecryptor::Decrypt);
    return true;
}

void AssetDecryptor::PrepareCipher() {
    if (cipher_ != nullptr) return;
    // Filled in locally and stored only when complete, so a throw leaves cipher_ empty and the
    // next call tries again.
    auto c = std::make_shared<Cipher>();
    c->cipher = AesCbcFor(keyBytes.size());
    if (c->cipher == nullptr || ivBytes.size() != 16) throw CryptographicException("AssetDecryptor has no valid key");
    c->decryptor = EVP_CIPHER_CTX_new();
    if (c->decryptor == nullptr) throw CryptographicException("AssetDecryptor can't make its cipher");
    cipher_ = std::move(c);
}

AssetDecryptor::Bytes AssetDecryptor::Decrypt(const Bytes& raw) {
    const auto marker = static_cast<std::size_t>(std::max(markerLength, 0));
    // The size test must come first: it keeps the comparison from reading past the end of a short
    // file.
    if (raw.size() < marker || !std::equal(markerBytes.begin(), markerBytes.begin() + static_cast<std::ptrdiff_t>(marker), raw.begin()))
        return raw;
    PrepareCipher();
    const std::size_t cipherLength = raw.size() - marker;
    // OpenSSL takes lengths as int; the margin keeps the padded output size within int as well.
    if (cipherLength > static_cast<std::size_t>(INT_MAX - 32)) throw CryptographicException("the encrypted file is too large");
    EVP_CIPHER_CTX* ctx = cipher_->decryptor;
    // Started anew for each file, because CBC chains blocks and the context still holds the
    // previous file's state.
    if (EVP_DecryptInit_ex(ctx, cipher_->cipher, nullptr, keyBytes.data(), ivBytes.data()) != 1)
        throw CryptographicException("the cipher can't start");
    // One spare block, since EVP_DecryptUpdate may need room for up to a block more than its
    // input.
    Bytes plain(cipherLength + 16);
    int written = 0;
    int last = 0;
    // Update holds back the last block until Final has checked and removed its padding. For a
    // 20-byte file stored as 32 bytes, Update writes 16 and Final 4, so plain shrinks to 20.
    if (EVP_DecryptUpdate(ctx, plain.data(), &written, raw.data() + marker, static_cast<int>(cipherLength)) != 1 ||
        EVP_DecryptFinal_ex(ctx, plain.data() + written, &last) != 1)
        throw CryptographicException("the encrypted file does not decrypt (wrong key or broken padding)");
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}
