// Texts by key in the player's language, from two shipped string tables ("Config/LangText" and
// "StringTable", CSV text content). The locale is chosen once from the device's system language among
// five; the tables load on the first use of Locale and hold for the rest of the run. State lives in the
// world, so a restart chooses and loads again.
//
// Table format: a key row (cell 0 a label, cells 1 onward the keys), then one row per locale (cell 0 the
// locale's name, cell k the text of key k). A cell that begins with a double quote runs to the next lone
// double quote, a doubled one standing for one quote; backslash-n becomes a line feed; an empty line
// ends the table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class LocaleType { EN = 0, SE = 1, DK = 2, NO = 3, DE = 4, MAX_LOCALE = 5 };

// The name of a locale as written in the enumeration; empty for MAX_LOCALE.
std::string_view LocaleName(LocaleType type);
// The locale of a system language (ISO 639 code): Swedish, Norwegian, Danish and German have theirs,
// every other language is English.
LocaleType LocaleForLanguage(std::string_view language);

class Locale {
public:
    static constexpr const char* LANG_TEXT = "Config/LangText";
    static constexpr const char* STRING_TABLE = "StringTable";
    // The file the content holds for a table name.
    static constexpr const char* TABLE_EXTENSION = ".csv";
    static constexpr const char* NO_TABLE_TEXT = "<StringTable not found>";

    static LocaleType current();
    static std::string name();
    // The text of the key; the key itself when no table holds it.
    static std::string GetString(std::string_view key);
    static void ReloadLocale() {}

    // Loads a table text into `table` for `locale`; false when the text could not be read as a table.
    // A key already held, or a text cell beyond the key row, is an error that ends the load (what was
    // added before it stays).
    static bool LoadStringTable(std::string_view text, LocaleType locale,
                                std::unordered_map<std::string, std::string>& table);
    // The rows of a table text.
    static std::vector<std::vector<std::string>> ReadRows(std::string_view text);
};

// One text per locale.
struct LocaleString {
    std::string EN;
    std::string SE;
    std::string DK;
    std::string NO;
    std::string DE;

    // The text of the current locale.
    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }
    // Sets the field of that locale name; an unknown name changes nothing.
    void Set(std::string_view locale, std::string value);
    void SetAll(const std::string& value);
};
