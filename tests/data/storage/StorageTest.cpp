/*
 * Checks the storage layer from service settings through text codecs and ciphers to file access.
 * Where the openssl command is installed, the ciphers are also compared with it, so an error made
 * alike in encrypting and decrypting cannot hide behind a round trip. Shell runs the command and
 * Hex turns raw keys and salts into the digits it expects. Tests that change the settings file
 * restart the game before reading the values again.
 */
#include "../DataFixture.h"
#include "data/profile/DataGameSave.h"
#include "data/storage/EncryptionHelper.h"
#include "data/storage/FileHelper.h"
#include "data/storage/ServiceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>

using data_test::DataTest;

namespace {

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, so 0xD8 gives
    // "d8".
    for (const char c : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
    return hex;
}

bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// The standard output of a shell command.
std::string Shell(const std::string& command) {
    std::string out;
    // The pointer closes the pipe on every return. The exit status is dropped, so a failed command
    // shows up only as empty or wrong output.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 256> buffer{};
    // Appending by length keeps zero bytes, which the UTF-16 text compared in the password cipher
    // test contains.
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) out.append(buffer.data(), n);
    return out;
}

class StorageTest : public DataTest {};

}  // namespace

TEST_F(StorageTest, ServiceSettingsTakeTheShippedValuesAndTheWritableOverride) {
    EXPECT_EQ(EncryptionHelper::PassPhrase(), "TestPass");
    EXPECT_EQ(EncryptionHelper::FileSalt(), "0123456789ABCDEF");
    PutFile("services.json", R"({"Files.Salt":"FEDCBA9876543210","Ads.Interval":30,"Bad":[1]})");
    Restart();
    EXPECT_EQ(EncryptionHelper::PassPhrase(), "TestPass");
    EXPECT_EQ(EncryptionHelper::FileSalt(), "FEDCBA9876543210");
    EXPECT_EQ(ServiceSettings::Get().GetInt("Ads.Interval"), 30);
    // A value of an unsupported kind drops only its own key; the salt and the number beside it are
    // still taken.
    EXPECT_FALSE(ServiceSettings::Get().HasKey("Bad"));

    PutFile("services.json", "{broken");
    Restart();
    // An override that does not parse is ignored as a whole, so the shipped salt applies again.
    EXPECT_EQ(EncryptionHelper::FileSalt(), "0123456789ABCDEF");
}

TEST_F(StorageTest, TheShippedServiceSettingsHoldAPassPhraseAndASaltOfTheirForms) {
    const auto built = data_test::BuiltContent();
    if (!std::filesystem::exists(built / ServiceSettings::SHIPPED)) GTEST_SKIP() << "no built content";
    // The root is switched before this test first asks for the settings, so that they are read
    // from the built content and not from the fixture's.
    test.World().Service<engine::Content>().SetRoot(built);
    const std::string phrase = ServiceSettings::Get().GetString(ServiceSettings::PROFILE_PASS_PHRASE);
    const std::string salt = ServiceSettings::Get().GetString(ServiceSettings::FILES_SALT);
    EXPECT_EQ(phrase.size(), 8u);
    EXPECT_TRUE(std::all_of(phrase.begin(), phrase.end(), [](char c) { return std::isalpha(c); }));
    EXPECT_EQ(salt.size(), 16u);
    EXPECT_EQ(salt.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST_F(StorageTest, TheProfileFileDeciphersWithTheOpensslCommand) {
    if (!HaveOpenssl()) GTEST_SKIP() << "the openssl command is not installed";
    DataGameSave::CheckInit();
    DataGameSave::data()->CurLevel = 12;
    DataGameSave::SaveToLocal();
    const std::string file = OnDisk("datagame");
    // The MD5 digest has 16 bytes, the length of a two-key TripleDES key. The des-ede mode chains
    // no blocks, which is why the command gets no IV.
    const std::string key = Hex(EncryptionHelper::Md5("TestPass"));
    const std::string plain = Shell(fmt::format("openssl enc -d -des-ede -K {} -nosalt -a -A -in '{}'", key,
                                                (test.Folder() / "datagame").string()));
    EXPECT_EQ(plain, DataGameSave::data()->ToJson());

    // And what the command enciphers, the game reads.
    PutFile("plain.json", R"({"CurLevel":33})");
    // The -A option keeps the Base64 on one line, as the game's decoder refuses white space.
    const std::string theirs = Shell(
        fmt::format("openssl enc -des-ede -K {} -nosalt -a -A -in '{}'", key, (test.Folder() / "plain.json").string()));
    EXPECT_EQ(EncryptionHelper::Decrypt(theirs, true), R"({"CurLevel":33})");
}

TEST_F(StorageTest, ThePasswordCipherMatchesTheOpensslCommand) {
    const std::string text = "Grüße, 盤 and 🀄";
    const std::string cipher = EncryptionHelper::Encrypt(text, "secret", "0123456789ABCDEF");
    EXPECT_EQ(cipher.size() % 16, 0u);
    EXPECT_EQ(EncryptionHelper::Decrypt(cipher, "secret", "0123456789ABCDEF"), text);
    EXPECT_EQ(EncryptionHelper::Decrypt(cipher, "wrong", "0123456789ABCDEF"), "");
    // The text is 15 UTF-16 units, so 30 bytes padded to 32. The first block alone ends in 0x76,
    // the high byte of 盤, which is no valid padding length.
    EXPECT_EQ(EncryptionHelper::Decrypt(cipher.substr(0, 16), "secret", "0123456789ABCDEF"), "");

    // Placed after the checks that need no command, so those run everywhere.
    if (!HaveOpenssl()) GTEST_SKIP() << "the openssl command is not installed";
    // The salt is the UTF-16 form of its text: 16 characters become 32 bytes, not the 8 bytes the
    // hex digits would spell.
    const std::string salt = Hex(EncryptionHelper::Utf8ToUtf16Le("0123456789ABCDEF"));
    std::string derived =
        Shell(fmt::format("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:secret "
                          "-kdfopt hexsalt:{} -kdfopt iter:1000 PBKDF2",
                          salt));
    // The command prints the key as byte pairs split by colons, with a newline at the end.
    // Stripped, 32 bytes leave 64 digits.
    std::erase(derived, ':');
    std::erase(derived, '\n');
    ASSERT_EQ(derived.size(), 64u) << derived;
    FileHelper::SaveFile(cipher, "cipher.bin", false);
    OnDisk("cipher.bin");
    // The IV is not separate: it is the first 16 bytes of the derived key, hence its first 32
    // digits.
    const std::string plain = Shell(fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}'", derived,
                                                derived.substr(0, 32), (test.Folder() / "cipher.bin").string()));
    EXPECT_EQ(plain, EncryptionHelper::Utf8ToUtf16Le(text));
}

TEST_F(StorageTest, TextCodecsRefuseWhatIsNotTheirs) {
    EXPECT_EQ(EncryptionHelper::Base64Decode("aGk="), "hi");
    EXPECT_EQ(EncryptionHelper::Base64Encode("hi"), "aGk=");
    for (const char* bad : {"aGk", "a=Gk", "aG k", "aGk=aGk="})
        EXPECT_FALSE(EncryptionHelper::Base64Decode(bad)) << bad;
    EXPECT_EQ(EncryptionHelper::Utf16LeToUtf8(EncryptionHelper::Utf8ToUtf16Le("a🀄é")), "a🀄é");
    // The length is given because the first byte is zero; without it the string would be empty.
    EXPECT_FALSE(EncryptionHelper::Utf16LeToUtf8(std::string("\x00\xD8", 2)));  // a lone surrogate
    EXPECT_FALSE(EncryptionHelper::Decrypt("aGk=", true));                      // not whole blocks
    EXPECT_FALSE(EncryptionHelper::Decrypt("x", true));
}

TEST_F(StorageTest, FileHelperWritesExactlyTheTextAndAnswersNoneForEmptyPaths) {
    const std::string text = "{\"a\":\"é\"}";
    // An empty password stores plain text. The last argument tells whether the name is already a
    // full path: false places it in the game's folder, and the returned path is later loaded with
    // true.
    const auto path = FileHelper::SaveFileWithPassword(text, "sub/plain", "", false);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (test.Folder() / "sub/plain").string());
    EXPECT_EQ(OnDisk("sub/plain"), text);  // no byte-order mark
    EXPECT_EQ(FileHelper::LoadFileWithPassword("sub/plain", "", false), text);
    EXPECT_EQ(FileHelper::LoadFileWithPassword(*path, "", true), text);

    FileHelper::SaveFileWithPassword(text, "locked", "pw", false);
    EXPECT_NE(OnDisk("locked"), text);
    EXPECT_EQ(FileHelper::LoadFileWithPassword("locked", "pw", false), text);
    // A wrong password gives no value here, although the cipher beneath reports it as empty text.
    EXPECT_EQ(FileHelper::LoadFileWithPassword("locked", "other", false), std::nullopt);

    EXPECT_EQ(FileHelper::LoadFile("", false), std::nullopt);
    EXPECT_EQ(FileHelper::SaveFile("x", "", false), std::nullopt);
    EXPECT_EQ(FileHelper::LoadFile("missing", false), std::nullopt);
    // Deleting a missing file or an empty name must simply do nothing; the test would fail if
    // either call threw.
    FileHelper::DeleteFile("missing", false);
    FileHelper::DeleteFile("", false);
    FileHelper::DeleteFile("sub/plain", false);
    EXPECT_FALSE(Exists("sub/plain"));
}
