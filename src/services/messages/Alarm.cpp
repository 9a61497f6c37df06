/*
 * Keeps a sorted list of alarms in a world service and writes the whole list back to the stored
 * settings after each change. Two numbers are in play: the caller's index, which names a stored
 * key, and the entry index held under that key, which identifies the alarm in the list and at the
 * back end. The list is loaded on first access, and changes go to the back end as well as to the
 * store.
 */
#include "services/messages/Alarm.h"

#include "core/diagnostics/Debugger.h"
#include "core/helpers/Dates.h"
#include "data/storage/DataHelper.h"
#include "data/storage/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Korvane {

namespace {

using Json = nlohmann::ordered_json;
using Korvane::Diagnostics::Debugger;

AlarmState& State() {
    AlarmState& state = engine::World::Current().Service<AlarmState>();
    // The flag is set before Init runs, and Init takes the service directly instead of calling
    // this function, so the first access loads once and does not recurse.
    if (!state.loaded) {
        state.loaded = true;
        Alarm::Init();
    }
    return state;
}

std::string EntryKey(int index) { return Alarm::ENTRY_PREFIX + std::to_string(index); }

void SaveList(const std::vector<AlarmEntry>& entries) {
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back(Json{{"index", entry.index},
                            {"owner", entry.owner},
                            {"title", entry.title},
                            {"msg", entry.msg},
                            {"date", Dates::FormatUtc(entry.date)}});
    DataHelper::SetString(Alarm::STORE_KEY, list.dump());
    DataHelper::Flush();
}

std::optional<std::vector<AlarmEntry>> ReadList(const std::string& text) {
    const Json list = engine::ParseJson<Json>(text);
    if (!list.is_array()) return std::nullopt;
    std::vector<AlarmEntry> entries;
    for (const Json& one : list) {
        AlarmEntry entry;
        std::string date;
        // One entry with a missing or unreadable field rejects the whole list, so the caller gets
        // either a complete list or none.
        if (!one.is_object() || !json_fields::Field(one, "index", entry.index) ||
            !json_fields::Field(one, "owner", entry.owner) || !json_fields::Field(one, "title", entry.title) ||
            !json_fields::Field(one, "msg", entry.msg) || !json_fields::Field(one, "date", date))
            return std::nullopt;
        const auto moment = Dates::ParseUtc(date);
        if (!moment) return std::nullopt;
        entry.date = *moment;
        entries.push_back(std::move(entry));
    }
    // Register relies on this order both to find the lowest free entry index and to insert at the
    // right place.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return entries;
}

}  // namespace

void AlarmDummy::Init() { Debugger::Log("AlarmDummy.Init"); }
void AlarmDummy::Register(int index, const std::string& title, const std::string&,
                          std::chrono::system_clock::time_point date, bool) {
    Debugger::Log("AlarmDummy.Register " + std::to_string(index) + " " + title + " at " + Dates::FormatUtc(date));
}
void AlarmDummy::Unregister(const std::vector<AlarmEntry>&, int index) {
    Debugger::Log("AlarmDummy.Unregister " + std::to_string(index));
}
void AlarmDummy::AllUnregister(const std::vector<AlarmEntry>&) { Debugger::Log("AlarmDummy.AllUnregister"); }

void Alarm::Init() {
    AlarmState& state = engine::World::Current().Service<AlarmState>();
    state.loaded = true;
    state.entries.clear();
    const std::string stored = DataHelper::GetString(STORE_KEY);
    if (!stored.empty()) {
        auto read = ReadList(stored);
        if (read)
            state.entries = std::move(*read);
        else
            engine::Log::Warning("The stored alarms do not read; they are dropped");
    }
    state.backEnd.Init();
}

int Alarm::AlarmCount() { return static_cast<int>(State().entries.size()); }

const std::vector<AlarmEntry>& Alarm::Entries() { return State().entries; }

void Alarm::Register(int index, const std::string& title, const std::string& message,
                     std::chrono::system_clock::time_point date, bool sound) {
    AlarmState& state = State();
    // Returns before Unregister, so an earlier alarm under the same index stays as it was.
    if (date <= Dates::Now()) return;
    // Runs before the search below so that the entry index this caller held counts as free again.
    Unregister(index);
    int entryIndex = 0;
    // Finds the lowest unused entry index by walking the sorted list until a number is skipped.
    // With entries 0, 1 and 3 it stops at 3 and gives 2; with 0, 1 and 2 it runs to the end and
    // gives 3.
    for (const auto& entry : state.entries) {
        if (entry.index != entryIndex) break;
        ++entryIndex;
    }
    AlarmEntry entry{entryIndex, index, title, message, date};
    state.entries.insert(std::lower_bound(state.entries.begin(), state.entries.end(), entry,
                                          [](const auto& a, const auto& b) { return a.index < b.index; }),
                         entry);
    DataHelper::SetInt(EntryKey(index), entryIndex);
    state.backEnd.Register(entryIndex, title, message, date, sound);
    SaveList(state.entries);
}

void Alarm::Unregister(int index) {
    AlarmState& state = State();
    const std::string key = EntryKey(index);
    // The key's presence decides, not its value, because 0 is a valid entry index.
    if (!DataHelper::HasKey(key)) return;
    const int entryIndex = DataHelper::GetInt(key);
    // The back end is called while the entry is still in the list it receives.
    state.backEnd.Unregister(state.entries, entryIndex);
    std::erase_if(state.entries, [entryIndex](const auto& entry) { return entry.index == entryIndex; });
    DataHelper::Store().DeleteKey(key);
    SaveList(state.entries);
}

void Alarm::AllUnregister() {
    AlarmState& state = State();
    state.backEnd.AllUnregister(state.entries);
    // The keys are deleted before the list is cleared, since the owners in the list are what name
    // them.
    for (const auto& entry : state.entries) DataHelper::Store().DeleteKey(EntryKey(entry.owner));
    state.entries.clear();
    SaveList(state.entries);
}

}  // namespace Korvane
