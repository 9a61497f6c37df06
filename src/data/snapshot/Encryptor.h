// A string cipher for small secrets kept in the stored settings (the login token): AES-128/192/256 in
// CBC mode, keyed by the service settings "Encryptor.Key" (16, 24 or 32 ASCII characters) and
// "Encryptor.IV" (16), and a byte-wise XOR encoding with a text key.
//
// Encrypting pads the UTF-8 bytes with 1 to 16 bytes, each holding their number, to a whole number of
// blocks, enciphers them and answers Base64. Decrypting checks everything it is handed: text that is not
// strict Base64, cipher bytes that are not whole blocks, padding that does not read back, a key or IV of
// the wrong size, all answer none, never a crash and never a half-read text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

class Encryptor {
public:
    static constexpr int READ_BUFFER_SIZE = 1024;
    static constexpr int BLOCK_BYTES = 16;
    static constexpr const char* SETTING_KEY = "Encryptor.Key";
    static constexpr const char* SETTING_IV = "Encryptor.IV";

    // With the configured key and IV; none when they are missing or of a size the cipher refuses.
    static std::optional<std::string> Encrypt(std::string_view s);
    static std::optional<std::string> Decrypt(std::string_view s);
    static std::optional<std::string> Encrypt(std::string_view s, std::string_view key, std::string_view iv);
    static std::optional<std::string> Decrypt(std::string_view s, std::string_view key, std::string_view iv);

    // Byte i of the text XOR byte (i mod key length) of the key, as Base64; an empty key changes nothing.
    static std::string EncodeWithKey(std::string_view text, std::string_view key);

    static std::string rijnKey();
    static std::string rijnIV();
};

}  // namespace Korvane
