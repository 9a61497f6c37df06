/*
 * Queues writes and deletes by full path and carries them out on a background thread, while reads
 * answer from the queue before they turn to the disk. Write and Delete put the newest state of a
 * path in `pending` and its key in `order`; Run takes keys from the front, moves the job to
 * `inFlight` and does the disk work with `lock` released. That mutex guards the queue, the job in
 * flight, the counters and the failure lines. Failures gather as text on the writer thread and are
 * logged later by Report, from the frame hook, Flush or the destructor.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr mode_t OWNER_ONLY_FILE = 0600;
constexpr mode_t OWNER_ONLY_FOLDER = 0700;

std::atomic<uint64_t> tempCounter{0};

std::string Reason(int error) { return std::strerror(error); }

// Without a fault set this gives 0, which callers take as "go on".
int Inject(const Files::Fault& fault, const std::filesystem::path& target, Files::Stage stage) {
    return fault ? fault(target, stage) : 0;
}

// write() may take fewer bytes than it was given, so this goes on from where it stopped, and a
// call interrupted by a signal is tried again. On false, errno still holds the reason for the
// caller.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// Works from the top down by recursion: for a/b/c it makes a, then a/b, then a/b/c. The empty path
// ends the recursion for relative paths. EEXIST counts as success, since another process may make
// the folder between the check and mkdir.
bool MakeFolders(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) return true;
    std::error_code code;
    if (std::filesystem::is_directory(folder, code)) return true;
    if (!MakeFolders(folder.parent_path(), error)) return false;
    if (::mkdir(folder.c_str(), OWNER_ONLY_FOLDER) != 0 && errno != EEXIST) {
        error = fmt::format("cannot make the folder {}: {}", folder.string(), Reason(errno));
        return false;
    }
    return true;
}

// A rename is only durable once the folder that holds the name is on the disk too.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Only this constructor has a world and hooks the end of the frame. With the other one, failures
// are logged at Flush or destruction.
Files::Files() : Files(World::Current().Config().writableFolder) {
    world = &World::Current();
    reportHook = world->AddHook(Phase::EndFrame, [this] { Report(); });
}

Files::Files(std::filesystem::path folder) : root(std::move(folder)) {}

// The flag is set under the lock so that the writer cannot miss it between testing its condition
// and going to sleep. Run empties the queue before it returns, so the join waits for the pending
// work, and the last Report comes after it to catch late failures.
Files::~Files() {
    {
        std::unique_lock guard(lock);
        stopping = true;
    }
    wake.notify_all();
    if (writer.joinable()) writer.join();
    if (world) world->RemoveHook(reportHook);
    Report();
}

// The resulting text is the key of the queue and is not normalized, so a file must be named by one
// spelling for its pending job to be found.
std::filesystem::path Files::PathOf(std::string_view relative) const {
    const std::filesystem::path asked(relative);
    return asked.is_absolute() ? asked : root / asked;
}

bool Files::Exists(std::string_view relative) const {
    const std::filesystem::path path = PathOf(relative);
    {
        std::lock_guard guard(lock);
        // `pending` is asked before the job in flight because it is the newer of the two. A job
        // without bytes is a delete, so the file counts as missing even while it is still on the
        // disk.
        if (auto found = pending.find(path.string()); found != pending.end()) return found->second.bytes.has_value();
        if (busy && inFlightKey == path.string()) return inFlight.bytes.has_value();
    }
    std::error_code code;
    return std::filesystem::is_regular_file(path, code);
}

std::optional<std::string> Files::Read(std::string_view relative) const {
    const std::filesystem::path path = PathOf(relative);
    {
        std::lock_guard guard(lock);
        if (auto found = pending.find(path.string()); found != pending.end()) return found->second.bytes;
        // Run only reads `inFlight` while it works without the lock, so copying it here does not
        // clash with the writer.
        if (busy && inFlightKey == path.string()) return inFlight.bytes;
    }
    std::error_code code;
    if (!std::filesystem::exists(path, code)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, not of `in`, so it is read as an empty string and
    // not as an error.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Errorf("Cannot read {}: {}", path.string(), Reason(errno));
        return std::nullopt;
    }
    return text.str();
}

void Files::Write(std::string_view relative, std::string bytes) {
    const std::string key = PathOf(relative).string();
    // The watch must run before the bytes are moved into the queue below.
    if (watch) watch(key, bytes);
    {
        std::lock_guard guard(lock);
        // A path that already waits keeps its place in `order` and just gets newer bytes, so each
        // pending entry has one key there. A path in flight has left `pending`, so it is queued
        // again and written a second time.
        auto [entry, added] = pending.try_emplace(key);
        entry->second.bytes = std::move(bytes);
        if (added) order.push_back(key);
        Start();
    }
    wake.notify_one();
}

void Files::Delete(std::string_view relative) {
    const std::string key = PathOf(relative).string();
    {
        std::lock_guard guard(lock);
        auto [entry, added] = pending.try_emplace(key);
        entry->second.bytes.reset();
        if (added) order.push_back(key);
        Start();
    }
    wake.notify_one();
}

std::optional<std::filesystem::path> Files::SetAside(std::string_view relative, std::string& error) {
    const std::filesystem::path file = PathOf(relative);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + ".unreadable-" + stamp;
    std::filesystem::path aside = base;
    std::error_code code;
    // rename() would silently replace an existing file, so a free name is sought first: the plain
    // stamp, then "-2", "-3" and so on.
    for (int copy = 2; std::filesystem::exists(aside, code); ++copy) aside = base + "-" + std::to_string(copy);
    std::filesystem::rename(file, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    SyncFolder(file.parent_path());
    return aside;
}

void Files::Flush() {
    {
        std::unique_lock guard(lock);
        // An empty queue is not enough, as the last job may still be in flight.
        idle.wait(guard, [this] { return order.empty() && !busy; });
    }
    Report();
}

int Files::Failures() const {
    std::lock_guard guard(lock);
    return failed;
}

int Files::Completed() const {
    std::lock_guard guard(lock);
    return completed;
}

bool Files::Cut() const {
    std::lock_guard guard(lock);
    return cut;
}

void Files::SetFault(Fault value) {
    std::lock_guard guard(lock);
    fault = std::move(value);
}

void Files::SetWatch(Watch value) { watch = std::move(value); }

// Called with the lock held, so two callers cannot both start the thread. It starts with the first
// write or delete.
void Files::Start() {
    if (!writer.joinable()) writer = std::thread([this] { Run(); });
}

void Files::Run() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return stopping || !order.empty(); });
        if (order.empty()) return;  // stopping, with nothing left to write
        inFlightKey = std::move(order.front());
        order.pop_front();
        // `order` and `pending` hold the same keys, so this lookup finds its entry.
        auto found = pending.find(inFlightKey);
        inFlight = std::move(found->second);
        pending.erase(found);
        // After a cut, jobs are taken and dropped, so that Flush and the destructor still come to
        // an end.
        if (cut) {
            if (order.empty()) idle.notify_all();
            continue;
        }
        // Set before the lock is released, or Flush could see an empty queue and return in the
        // middle of the last job.
        busy = true;
        const Fault injected = fault;
        guard.unlock();

        const std::filesystem::path target(inFlightKey);
        std::string error;
        bool ok = true;
        if (inFlight.bytes) {
            ok = WriteWhole(target, *inFlight.bytes, error, injected);
        } else {
            std::error_code code;
            std::filesystem::remove(target, code);
            if (code) {
                ok = false;
                error = code.message();
            } else {
                SyncFolder(target.parent_path());
            }
        }

        guard.lock();
        if (ok) {
            ++completed;
        } else if (error.empty()) {
            // WriteWhole leaves the error empty only for a CUT.
            cut = true;
        } else {
            ++failed;
            failures.push_back(fmt::format("Could not {} {} ({}); the old file is kept",
                                           inFlight.bytes ? "write" : "delete", inFlightKey, error));
        }
        busy = false;
        inFlightKey.clear();
        inFlight = {};
        if (order.empty()) idle.notify_all();
    }
}

void Files::Report() {
    std::vector<std::string> lines;
    {
        std::lock_guard guard(lock);
        lines.swap(failures);
    }
    for (const std::string& line : lines) Log::Error(line);
}

bool Files::WriteWhole(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                       const Fault& fault) {
    const std::filesystem::path folder = target.parent_path();
    if (!MakeFolders(folder, error)) return false;
    // The temporary file lies in the target's folder because a rename is atomic only within one
    // file system. The process id and the counter keep names apart between processes and threads.
    const std::filesystem::path temp =
        folder / fmt::format(".{}.tmp-{}-{}", target.filename().string(), ::getpid(), ++tempCounter);

    int injected = Inject(fault, target, Stage::OPEN);
    if (injected == CUT) return false;
    const int fd = injected ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY_FILE);
    if (fd < 0) {
        error = fmt::format("cannot create {}: {}", temp.string(), Reason(injected ? injected : errno));
        return false;
    }
    // Used while `fd` is open. The error number comes in as an argument because close() may
    // overwrite errno.
    auto fail = [&](const char* what, int code) {
        ::close(fd);
        if (code == CUT) return false;
        error = fmt::format("{}: {}", what, Reason(code));
        ::unlink(temp.c_str());
        return false;
    };
    // The mode given to open() is narrowed by the umask; this sets it exactly.
    if (::fchmod(fd, OWNER_ONLY_FILE) != 0) return fail("cannot make it owner-only", errno);

    injected = Inject(fault, target, Stage::WRITE);
    if (injected) {
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        return fail("cannot write", injected);
    }
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("cannot write", errno);

    injected = Inject(fault, target, Stage::SYNC);
    // The bytes must be on the disk before the rename, or a power loss could leave the new name on
    // incomplete content.
    if (injected || ::fsync(fd) != 0) return fail("cannot flush to the disk", injected ? injected : errno);
    if (::close(fd) != 0) {
        error = fmt::format("cannot close: {}", Reason(errno));
        ::unlink(temp.c_str());
        return false;
    }

    injected = Inject(fault, target, Stage::RENAME);
    if (injected == CUT) return false;
    if (injected || ::rename(temp.c_str(), target.c_str()) != 0) {
        error = fmt::format("cannot replace it: {}", Reason(injected ? injected : errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is already in place, so a fault other than CUT has no effect here.
    if (Inject(fault, target, Stage::RENAMED) == CUT) return false;
    SyncFolder(folder);
    return true;
}

}  // namespace engine
