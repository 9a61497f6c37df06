/*
 * Holds two ciphers and the text conversions around them. The pair with useHashing runs two-key
 * triple DES under a key from the service settings and carries its result as Base64. The pair with
 * a password and salt derives an AES-256 key and works on UTF-16LE text, with raw bytes as its
 * result. Both go through Run, which makes one whole OpenSSL pass. Encrypt and Decrypt of a pair
 * must agree on key, mode and text encoding, or data already stored no longer deciphers.
 */
#include "data/storage/EncryptionHelper.h"

#include "data/storage/ServiceSettings.h"
#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Must equal the key length of EVP_aes_256_cbc(), which Run compares before it starts.
constexpr int AES_KEY_BYTES = 32;
constexpr int AES_IV_BYTES = 16;

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of a cipher over the whole input; none when OpenSSL refuses (a bad key, bad padding).
std::optional<std::string> Run(const EVP_CIPHER* cipher, std::string_view key, const uint8_t* iv,
                               std::string_view input, bool encrypt) {
    // OpenSSL takes the key as a bare pointer and reads the cipher's full length from it, so a
    // shorter key would be read past its end.
    if (static_cast<int>(key.size()) != EVP_CIPHER_key_length(cipher)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), iv, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds up to one block. Under AES, 16 bytes of input become 32 bytes of output, and 20
    // bytes also become 32.
    std::string output(input.size() + EVP_CIPHER_block_size(cipher), '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<uint8_t*>(output.data());
    // The final call writes behind what the update wrote. When deciphering, it is the step that
    // checks and strips the padding.
    const bool ok = EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), out + written, &last) == 1;
    if (!ok) {
        // A pass that fails at its end may already have put plain text in the buffer, so it is
        // wiped before it is freed.
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    // Cuts the spare room off. Deciphering 32 bytes of AES that hold 20 bytes of text writes 16
    // and then 4, so the 48-byte buffer shrinks to 20.
    output.resize(static_cast<size_t>(written + last));
    return output;
}

// Triple DES with two keys takes 16 bytes. An MD5 digest has that length for any phrase; without
// hashing the phrase itself must be 16 bytes long, or Run refuses it.
std::string ProfileKey(bool useHashing) {
    const std::string phrase = EncryptionHelper::PassPhrase();
    return useHashing ? EncryptionHelper::Md5(phrase) : phrase;
}

// Key and IV of the password-based cipher: the IV is the start of the same derived stream.
bool Derive(std::string_view password, std::string_view salt, std::array<uint8_t, AES_KEY_BYTES>& key) {
    // The salt enters as UTF-16LE, so "ab" becomes the bytes 61 00 62 00, while the password is
    // used byte for byte as given. A change to either gives another key.
    const std::string saltBytes = EncryptionHelper::Utf8ToUtf16Le(salt);
    return PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(saltBytes),
                                  static_cast<int>(saltBytes.size()), EncryptionHelper::PBKDF2_ROUNDS, AES_KEY_BYTES,
                                  key.data()) == 1;
}

}  // namespace

std::string EncryptionHelper::PassPhrase() {
    return ServiceSettings::Get().GetString(ServiceSettings::PROFILE_PASS_PHRASE);
}

std::string EncryptionHelper::FileSalt() { return ServiceSettings::Get().GetString(ServiceSettings::FILES_SALT); }

std::string EncryptionHelper::Md5(std::string_view bytes) {
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    // The digest is returned as 16 raw bytes, not as hex text, because ProfileKey uses it directly
    // as a key.
    return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::string EncryptionHelper::Encrypt(std::string_view toEncrypt, bool useHashing) {
    std::string key = ProfileKey(useHashing);
    // ECB takes no IV, hence the null. Even an empty input yields one 8-byte block of padding,
    // which is 12 characters of Base64, so an empty result means failure.
    auto cipher = Run(EVP_des_ede_ecb(), key, nullptr, toEncrypt, true);
    // Wiped before the result is looked at, so the failure path is covered as well.
    OPENSSL_cleanse(key.data(), key.size());
    if (!cipher) {
        engine::Log::Error("The profile cipher refused its key");
        return {};
    }
    return Base64Encode(*cipher);
}

std::optional<std::string> EncryptionHelper::Decrypt(std::string_view cipherString, bool useHashing) {
    auto bytes = Base64Decode(cipherString);
    // Text that is not Base64 gives none, just as a refused key or bad padding does below.
    if (!bytes) return std::nullopt;
    std::string key = ProfileKey(useHashing);
    auto text = Run(EVP_des_ede_ecb(), key, nullptr, *bytes, false);
    OPENSSL_cleanse(key.data(), key.size());
    return text;
}

std::string EncryptionHelper::Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                      std::string_view salt) {
    std::array<uint8_t, AES_KEY_BYTES> key{};
    if (!Derive(password, salt, key)) {
        engine::Log::Error("The file cipher could not derive its key");
        return {};
    }
    const std::string plain = Utf8ToUtf16Le(dataToEncrypt);
    auto cipher = Run(EVP_aes_256_cbc(), std::string_view(reinterpret_cast<const char*>(key.data()), key.size()),
                      key.data(), plain, true);
    OPENSSL_cleanse(key.data(), key.size());
    return cipher.value_or(std::string());
}

// Each failure logs its own warning and returns the empty text, which is also what an enciphered
// empty text gives back.
std::string EncryptionHelper::Decrypt(std::string_view dataToDecrypt, std::string_view password,
                                      std::string_view salt) {
    std::array<uint8_t, AES_KEY_BYTES> key{};
    if (!Derive(password, salt, key)) {
        engine::Log::Warning("The file cipher could not derive its key");
        return {};
    }
    auto plain = Run(EVP_aes_256_cbc(), std::string_view(reinterpret_cast<const char*>(key.data()), key.size()),
                     key.data(), dataToDecrypt, false);
    OPENSSL_cleanse(key.data(), key.size());
    if (!plain) {
        engine::Log::Warning("The file does not decipher with this password (bad padding)");
        return {};
    }
    // A wrong password can by chance leave valid padding. This conversion then still refuses an
    // odd number of bytes or a broken surrogate pair.
    auto text = Utf16LeToUtf8(*plain);
    if (!text) {
        engine::Log::Warning("The deciphered file is not UTF-16 text");
        return {};
    }
    return *text;
}

std::string EncryptionHelper::Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock adds. For 5 bytes that is 4 * 2 + 1 = 9, and the resize below leaves 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(size));
    return text;
}

std::optional<std::string> EncryptionHelper::Base64Decode(std::string_view text) {
    // Strict: whole groups of four, the alphabet only, padding only at the end.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // EVP_DecodeBlock by itself skips white space around the text, so the strict rule has to be
    // enforced here.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Only the last two places may hold the sign: in 8 characters, index 6 passes and
            // index 5 is refused. A letter after it is refused below, so "QQ==" passes and "QQ=A"
            // does not.
            if (i + 2 < text.size()) return std::nullopt;
            ++padding;
        } else if (!letter || padding > 0) {
            return std::nullopt;
        }
    }
    std::string bytes(text.size() / 4 * 3 + 1, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()), Bytes(text), static_cast<int>(text.size()));
    if (size < 0) return std::nullopt;
    // EVP_DecodeBlock returns three bytes for each group and counts padding as zero bytes. "QQ=="
    // gives 3, less 2 for the padding, which leaves the single byte "A".
    bytes.resize(static_cast<size_t>(size) - padding);
    return bytes;
}

std::string EncryptionHelper::Utf8ToUtf16Le(std::string_view text) {
    std::string out;
    // Enough for any input: each byte read yields at most one 2-byte unit, and a 4-byte sequence
    // yields two.
    out.reserve(text.size() * 2);
    auto put = [&out](uint32_t unit) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    };
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The high bits of the first byte tell how many bytes follow. A stray continuation byte
        // matches none of the patterns and gets -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        uint32_t point = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // The sequence must end inside the text, so the loop below never reads past it.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        // Each following byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            point = (point << 6) | (next & 0x3F);
        }
        if (!valid) {
            put(0xFFFD);  // as the text decoders of the platform do with broken bytes
            // Moves on by one byte only, so the next byte is tried as a new start: E2 82 41 gives
            // two replacement characters and then "A".
            ++i;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        if (point >= 0x10000) {
            // Points above 0xFFFF need a surrogate pair. 0x1F600 less 0x10000 is 0xF600, whose
            // upper ten bits give D83D and lower ten DE00.
            point -= 0x10000;
            put(0xD800 + (point >> 10));
            put(0xDC00 + (point & 0x3FF));
        } else {
            put(point);
        }
    }
    return out;
}

std::optional<std::string> EncryptionHelper::Utf16LeToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    // Only a starting size, since one 2-byte unit can become three bytes of UTF-8; the string
    // grows when needed.
    out.reserve(bytes.size());
    auto unitAt = [&bytes](size_t i) {
        // The cast to uint8_t comes first, because a char above 0x7F may be negative and would set
        // all the higher bits when widened.
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t point = unitAt(i);
        if (point >= 0xD800 && point < 0xDC00) {
            // A high surrogate as the last unit has no partner, so the text is refused before
            // unitAt reads past the end.
            if (i + 2 >= bytes.size()) return std::nullopt;
            const uint32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low >= 0xE000) return std::nullopt;
            // The reverse of the split in Utf8ToUtf16Le: D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600. The extra step below passes over the second unit.
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (point >= 0xDC00 && point < 0xE000) {
            // A low surrogate with no high one before it. Broken input is refused in this
            // direction, whereas Utf8ToUtf16Le replaces it and goes on.
            return std::nullopt;
        }
        if (point < 0x80) {
            out.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (point >> 6)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (point >> 12)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (point >> 18)));
            out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return out;
}
