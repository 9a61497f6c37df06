// The two ciphers of the saved data (OpenSSL's libcrypto).
//
// The profile cipher: TripleDES, ECB, PKCS7 padding, keyed by the 16-byte MD5 digest of the pass phrase
// (two-key TripleDES), stored as standard Base64 without line breaks. Without hashing the key would be
// the pass phrase's own 8 bytes, which TripleDES refuses.
//
// The password-based file cipher: AES-256-CBC with PKCS7 padding; key and IV from PBKDF2-HMAC-SHA1, 1000
// rounds, over the UTF-8 password with the UTF-16LE bytes of the salt text; the key is the first 32 bytes
// of the stream and the IV its first 16 (the derivation restarts). The plaintext is UTF-16LE.
//
// The pass phrase and the salt are service settings (ServiceSettings).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EncryptionHelper {
public:
    static constexpr int PBKDF2_ROUNDS = 1000;

    // Base64 of the cipher of the UTF-8 bytes; the empty text (with an error logged) when it fails.
    static std::string Encrypt(std::string_view toEncrypt, bool useHashing);
    // The deciphered text; none for text that is not Base64, bytes that do not decipher, or no key.
    static std::optional<std::string> Decrypt(std::string_view cipherString, bool useHashing);

    // The raw cipher bytes.
    static std::string Encrypt(std::string_view dataToEncrypt, std::string_view password, std::string_view salt);
    // The deciphered text; on any failure a warning with its reason and the empty text.
    static std::string Decrypt(std::string_view dataToDecrypt, std::string_view password, std::string_view salt);

    static std::string PassPhrase();
    static std::string FileSalt();

    // Helpers the ciphers are made of, public for their tests.
    static std::string Md5(std::string_view bytes);
    static std::string Base64Encode(std::string_view bytes);
    static std::optional<std::string> Base64Decode(std::string_view text);
    static std::string Utf8ToUtf16Le(std::string_view text);
    static std::optional<std::string> Utf16LeToUtf8(std::string_view bytes);
};
