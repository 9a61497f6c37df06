/*
 * Keeps a second copy of the game off the same folder through a non-blocking flock on a file
 * there, whose descriptor this object owns and closes.
 */
#include "engine/device/InstanceLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, std::string* holder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / FILE_NAME;
    // Opened without O_TRUNC, since that would wipe the holder's process number before the lock is
    // tried. O_CLOEXEC keeps started programs from inheriting the descriptor and with it the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warningf("Cannot make the lock {} ({}); starting without it", path.string(), std::strerror(errno));
        // An engaged optional with no descriptor: the caller goes on, and Holds() is false.
        return InstanceLock(-1);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (holder) {
            char text[32] = {};
            const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
            *holder = read > 0 ? std::string(text, static_cast<size_t>(read)) : std::string();
            while (!holder->empty() && (holder->back() == '\n' || holder->back() == ' ')) holder->pop_back();
        }
        ::close(fd);
        return std::nullopt;
    }
    // Who holds it, for the message of a second copy.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncating first matters: "99" written over "12345" would otherwise read "99", then "45" on
    // a second line.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        Log::Warningf("Cannot note this process in {}", path.string());
    return InstanceLock(fd);
}

std::optional<InstanceLock> InstanceLock::AcquireOrExplain(const std::filesystem::path& folder) {
    std::string holder;
    auto lock = Acquire(folder, &holder);
    if (!lock) {
        const std::string by = holder.empty() ? "" : " (process " + holder + ")";
        std::fprintf(stderr, "Lumora is already running on %s%s; this copy ends.\n", folder.string().c_str(),
                     by.c_str());
    }
    return lock;
}

// The source gives up its descriptor, or its destructor would close the file and drop the lock.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd(other.fd) { other.fd = -1; }

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
