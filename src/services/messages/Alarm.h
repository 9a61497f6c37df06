// Local alarms: reminders the game schedules for a later moment, kept in the stored settings as JSON
// under "Alarm" (entries ordered by their entry index) so that they survive a restart. The caller
// names an alarm by its own index; each caller index holds at most one entry, recorded under
// "Alarm.Entry." + index. The back end that would hand alarms to the system's notifications is inert
// here: AlarmDummy writes a debug line per call, AlarmMobile does nothing. Nothing in the game sets an
// alarm yet.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Korvane {

struct AlarmEntry {
    int index = 0;  // the entry index
    int owner = 0;  // the caller's index
    std::string title;
    std::string msg;
    std::chrono::system_clock::time_point date;
    bool operator==(const AlarmEntry&) const = default;
};

class IAlarmBackEnd {
public:
    virtual ~IAlarmBackEnd() = default;
    virtual void Init() = 0;
    virtual void Register(int index, const std::string& title, const std::string& message,
                          std::chrono::system_clock::time_point date, bool sound) = 0;
    virtual void Unregister(const std::vector<AlarmEntry>& entries, int index) = 0;
    virtual void AllUnregister(const std::vector<AlarmEntry>& entries) = 0;
};

class AlarmMobile final : public IAlarmBackEnd {
public:
    void Init() override {}
    void Register(int, const std::string&, const std::string&, std::chrono::system_clock::time_point, bool) override {}
    void Unregister(const std::vector<AlarmEntry>&, int) override {}
    void AllUnregister(const std::vector<AlarmEntry>&) override {}
};

class AlarmDummy final : public IAlarmBackEnd {
public:
    void Init() override;
    void Register(int index, const std::string& title, const std::string& message,
                  std::chrono::system_clock::time_point date, bool sound) override;
    void Unregister(const std::vector<AlarmEntry>& entries, int index) override;
    void AllUnregister(const std::vector<AlarmEntry>& entries) override;
};

class Alarm {
public:
    static constexpr const char* STORE_KEY = "Alarm";
    static constexpr const char* ENTRY_PREFIX = "Alarm.Entry.";

    static int AlarmCount();
    // Loads the stored list; a stored list that does not read whole is dropped with a warning.
    static void Init();
    // A date not later than now is ignored. Replaces the caller's earlier alarm.
    static void Register(int index, const std::string& title, const std::string& message,
                         std::chrono::system_clock::time_point date, bool sound);
    static void Unregister(int index);
    static void AllUnregister();
    static const std::vector<AlarmEntry>& Entries();
};

struct AlarmState {
    std::vector<AlarmEntry> entries;
    bool loaded = false;
    AlarmDummy backEnd;
};

}  // namespace Korvane
