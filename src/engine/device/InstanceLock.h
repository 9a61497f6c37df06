// One copy of the game per writable folder: a lock file there, held with flock for as long as this
// object lives (the system lets go of it when the process ends, however it ends).
//
// The app's start: `auto lock = InstanceLock::AcquireOrExplain(folder); if (!lock) return 1;`
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* FILE_NAME = "lumora.lock";

    // The lock, or none when another process holds it; `holder` then says which, when it can.
    // A folder where no lock file can be made is no reason to refuse to start: that lock holds nothing.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder, std::string* holder = nullptr);
    // The same, telling the player on stderr, in one line, when another copy is running.
    static std::optional<InstanceLock> AcquireOrExplain(const std::filesystem::path& folder);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    bool Holds() const { return fd >= 0; }

private:
    explicit InstanceLock(int fd) : fd(fd) {}
    int fd = -1;
};

}  // namespace engine
