#pragma once
// Decrypts asset files that carry a marker: such a file is the marker's UTF-8 bytes followed by
// the AES-CBC ciphertext (PKCS7 padding) of the plain file. Init installs Decrypt as the file
// reads' bytes hook; bytes without the marker pass unchanged, so plain files keep working.
// The key, vector and marker come from whoever calls Init at run time; none is built in, and
// none is ever written to the log.
#include "platform/lang/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A ciphertext that does not decrypt (wrong key or vector, broken padding).
class CryptographicException : public Exception {
public:
    explicit CryptographicException(const std::string& message) : Exception(message) {}
};

class AssetDecryptor {
public:
    using Bytes = std::vector<std::uint8_t>;

    static inline Bytes keyBytes;
    static inline Bytes ivBytes;
    static inline Bytes markerBytes;
    static inline int markerLength = 0;

    // key: 16, 24 or 32 bytes of UTF-8 (AES-128/192/256); iv: 16 bytes; marker: not empty.
    // Anything else is refused with an error line and changes nothing. A new key takes effect at
    // once: the cipher is made again.
    static bool Init(const std::string& key, const std::string& iv, const std::string& marker);
    // Makes the cipher when there is none yet.
    static void PrepareCipher();
    // Bytes with the marker: their plain content; others: the same bytes. Throws
    // CryptographicException when the ciphertext does not decrypt.
    static Bytes Decrypt(const Bytes& raw);
    // Nothing installed, as before Init (tests).
    static void ResetForTests() {
        keyBytes.clear();
        ivBytes.clear();
        markerBytes.clear();
        markerLength = 0;
        cipher_.reset();
    }

private:
    struct Cipher;
    static inline std::shared_ptr<Cipher> cipher_;
};
