/*
 * Turns text into padded AES-CBC blocks written as Base64, and back again. The one-argument
 * Encrypt and Decrypt take key and IV from the service settings and pass them to the
 * three-argument forms, which handle padding and Base64 around Run, where the cipher itself is
 * called. A failure at any of these steps travels up as none. EncodeWithKey stands apart and uses
 * neither the settings nor the cipher.
 */
#include "data/snapshot/Encryptor.h"

#include "data/storage/EncryptionHelper.h"
#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace Korvane {

namespace {

const EVP_CIPHER* CipherFor(size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Whole blocks in, whole blocks out: the padding is ours, so the cipher's own is off.
std::optional<std::string> Run(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL gets bare pointers and assumes the cipher's own lengths, so a short key or IV would
    // be read past its end.
    if (!cipher || iv.size() != Encryptor::BLOCK_BYTES || input.size() % Encryptor::BLOCK_BYTES != 0)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Left on, OpenSSL would add a second padding when encrypting, and strip ours before Decrypt
    // could check it.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    std::string output(input.size() + Encryptor::BLOCK_BYTES, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    const bool ok = EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), out + written, &last) == 1;
    if (!ok) {
        // When decrypting, the buffer may already hold readable text, so it is wiped before it is
        // freed.
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

std::string Encryptor::rijnKey() { return ServiceSettings::Get().GetString(SETTING_KEY); }
std::string Encryptor::rijnIV() { return ServiceSettings::Get().GetString(SETTING_IV); }

std::optional<std::string> Encryptor::Encrypt(std::string_view s) {
    std::string key = rijnKey();
    auto result = Encrypt(s, key, rijnIV());
    OPENSSL_cleanse(key.data(), key.size());
    if (!result) engine::Log::Error("The string cipher refused its configured key or IV");
    return result;
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s) {
    std::string key = rijnKey();
    auto result = Decrypt(s, key, rijnIV());
    OPENSSL_cleanse(key.data(), key.size());
    return result;
}

std::optional<std::string> Encryptor::Encrypt(std::string_view s, std::string_view key, std::string_view iv) {
    // 5 bytes of text get 11 bytes of value 11; 16 bytes get a whole extra block of value 16. As
    // some padding is always there, Decrypt can rely on the last byte being a count.
    const size_t pad = BLOCK_BYTES - s.size() % BLOCK_BYTES;  // 1 to 16, never 0
    std::string padded(s);
    padded.append(pad, static_cast<char>(pad));
    auto cipher = Run(padded, key, iv, true);
    OPENSSL_cleanse(padded.data(), padded.size());
    if (!cipher) return std::nullopt;
    return EncryptionHelper::Base64Encode(*cipher);
}

std::optional<std::string> Encryptor::Decrypt(std::string_view s, std::string_view key, std::string_view iv) {
    const auto bytes = EncryptionHelper::Base64Decode(s);
    // Even an empty text encrypts to one full block, so empty input never came from Encrypt.
    if (!bytes || bytes->empty()) return std::nullopt;
    auto plain = Run(*bytes, key, iv, false);
    if (!plain || plain->empty()) return std::nullopt;
    // The last byte tells how many to remove, and all of those must hold the same number: an
    // ending of 3, 3, 3 loses three bytes, while 2, 3, 3 is refused.
    const auto pad = static_cast<unsigned char>(plain->back());
    if (pad < 1 || pad > BLOCK_BYTES || pad > plain->size()) return std::nullopt;
    for (size_t i = plain->size() - pad; i < plain->size(); ++i)
        if (static_cast<unsigned char>((*plain)[i]) != pad) return std::nullopt;
    plain->resize(plain->size() - pad);
    return plain;
}

std::string Encryptor::EncodeWithKey(std::string_view text, std::string_view key) {
    std::string bytes(text);
    // The check also avoids a modulo by zero. With a key of 2 bytes, text byte 5 meets key byte 1.
    if (!key.empty())
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return EncryptionHelper::Base64Encode(bytes);
}

}  // namespace Korvane
