/*
 * Picks a locale and answers text lookups from one map filled out of two string tables. The first
 * call that reaches `State()` builds the world's `LocaleState`, whose constructor settles the
 * locale and then loads both tables for it. A table passes through `ReadRows` and `ReadCells`, and
 * `LoadStringTable` pairs the key row with the locale's row. Later lookups read that map, and a
 * key without a text comes back as itself.
 */
#include "data/localization/Locale.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

#include <array>
#include <utility>

namespace {

using Table = std::unordered_map<std::string, std::string>;

// In the numeric order of `LocaleType`, since `LocaleName` indexes it by the enum value;
// `LocaleString::Set` lists its fields in the same order.
constexpr std::array<std::string_view, 5> NAMES = {"EN", "SE", "DK", "NO", "DE"};

// Codes are compared whole, so `de` matches but a longer tag such as `de-AT` falls through to
// English.
constexpr std::array<std::pair<std::string_view, LocaleType>, 6> LANGUAGES = {{
    {"sv", LocaleType::SE},
    {"no", LocaleType::NO},
    {"nb", LocaleType::NO},
    {"nn", LocaleType::NO},
    {"da", LocaleType::DK},
    {"de", LocaleType::DE},
}};

// Loaded on the first use of Locale; the table stays none when no string table could be found.
struct LocaleState {
    // MAX_LOCALE marks a locale not chosen yet.
    LocaleType chosen = LocaleType::MAX_LOCALE;
    std::optional<Table> table;

    // Uses its own `Current()` here, because `Locale::current()` would ask the world for this same
    // object while it is still being built.
    LocaleState() {
        chosen = LocaleType::MAX_LOCALE;
        auto& content = engine::World::Current().Service<engine::Content>();
        for (const char* name : {Locale::LANG_TEXT, Locale::STRING_TABLE}) {
            const auto text = content.TryReadText(std::string(name) + Locale::TABLE_EXTENSION);
            if (!text) {
                engine::Log::Warningf("stringTable [{}] not found", name);
                continue;
            }
            // Created once a text is found, even an empty one. From then on a failed lookup gives
            // the key rather than `NO_TABLE_TEXT`.
            if (!table) table.emplace();
            Locale::LoadStringTable(*text, Current(), *table);
        }
    }

    LocaleType Current() {
        // `LocaleForLanguage` never returns MAX_LOCALE, so the device is asked once.
        if (chosen == LocaleType::MAX_LOCALE)
            chosen = LocaleForLanguage(engine::World::Current().Service<engine::Device>().SystemLanguage().language);
        return chosen;
    }
};

LocaleState& State() { return engine::World::Current().Service<LocaleState>(); }

// Backslash-n as a line feed.
std::string WithLineBreaks(std::string_view line) {
    // A backslash before any other character, or at the end of the line, is kept as it is.
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Gives at least one cell, even for an empty line. For example `"a ""b"", c",d` gives `a "b", c`
// and `d`; a quote left open takes the rest of the line.
std::vector<std::string> ReadCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t at = 0;
    for (;;) {
        std::string cell;
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (at < line.size()) {
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        cell += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                cell += line[at++];
            }
            // Whatever follows the closing quote up to the separator belongs to the cell.
            while (at < line.size() && line[at] != ',') cell += line[at++];
        } else {
            while (at < line.size() && line[at] != ',') cell += line[at++];
        }
        cells.push_back(std::move(cell));
        // Tested before the separator is skipped, so a line ending in a comma gets a last empty
        // cell: `a,` gives two.
        if (at >= line.size()) break;
        ++at;  // the separator
    }
    return cells;
}

}  // namespace

std::string_view LocaleName(LocaleType type) {
    // A negative value would turn into a huge index, so the one comparison below guards both ends.
    const auto index = static_cast<size_t>(type);
    return index < NAMES.size() ? NAMES[index] : std::string_view{};
}

LocaleType LocaleForLanguage(std::string_view language) {
    for (const auto& [code, type] : LANGUAGES)
        if (code == language) return type;
    return LocaleType::EN;
}

std::vector<std::vector<std::string>> Locale::ReadRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(at, end - at);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // The carriage return is removed first, so a bare CR LF line also ends the table.
        if (raw.empty()) break;
        // Line breaks are put in after the text is cut into lines, so they cannot split a row.
        rows.push_back(ReadCells(WithLineBreaks(raw)));
        at = end + 1;
    }
    return rows;
}

bool Locale::LoadStringTable(std::string_view text, LocaleType locale, Table& table) {
    const auto rows = ReadRows(text);
    // The only case that answers false; the errors further down are logged and still answer true.
    if (rows.empty()) return false;
    const auto& keys = rows.front();
    const std::string_view wanted = LocaleName(locale);
    // The locale's row, or the last row when the table has none.
    const std::vector<std::string>* line = &rows.back();
    for (size_t i = 1; i < rows.size(); ++i) {
        if (!rows[i].empty() && rows[i][0] == wanted) {
            line = &rows[i];
            break;
        }
    }
    for (size_t k = 1; k < line->size(); ++k) {
        if (k >= keys.size()) {
            engine::Log::Errorf("The string table row {} has more texts than keys", (*line)[0]);
            return true;
        }
        // `emplace` leaves a held text alone, so on a clash the table loaded earlier wins and the
        // rest of this row is not added.
        if (!table.emplace(keys[k], (*line)[k]).second) {
            engine::Log::Errorf("The string table key {} is already held", keys[k]);
            return true;
        }
    }
    if (line->size() < keys.size()) {
        // Index of the first key without a text: a row of 3 cells under 5 key cells reports
        // `keys[3]`. Keys 3 and 4 stay out of the map.
        const size_t missing = std::max<size_t>(line->size(), 1);
        engine::Log::Error("Miss match Locale String Table : " + keys[missing]);
    }
    return true;
}

// Goes through `State()`, so merely asking for the locale also loads the tables.
LocaleType Locale::current() { return State().Current(); }

std::string Locale::name() { return std::string(LocaleName(current())); }

std::string Locale::GetString(std::string_view key) {
    LocaleState& state = State();
    if (!state.table) {
        engine::Log::Error("StringTable is null");
        return NO_TABLE_TEXT;
    }
    auto found = state.table->find(std::string(key));
    return found == state.table->end() ? std::string(key) : found->second;
}

std::string LocaleString::ToString() const {
    // An empty field is returned as it is, with no fall back to English.
    switch (Locale::current()) {
        case LocaleType::SE: return SE;
        case LocaleType::DK: return DK;
        case LocaleType::NO: return NO;
        case LocaleType::DE: return DE;
        default: return EN;
    }
}

void LocaleString::Set(std::string_view locale, std::string value) {
    std::string* fields[] = {&EN, &SE, &DK, &NO, &DE};
    // The names differ from one another, so `value` is moved from at most once.
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == locale) *fields[i] = std::move(value);
}

void LocaleString::SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }
