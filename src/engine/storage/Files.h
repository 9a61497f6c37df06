// Whole files in the writable folder: read, written and deleted by path relative to it (an absolute path
// is taken as it is). A world service: `world.Service<Files>()`.
//
// A write replaces the file whole or not at all: the bytes go to a temporary file beside it (owner-only,
// 0600), which is flushed to the disk and renamed over the old one, and then the folder is flushed. Writes
// run on one writer thread so that they never make a frame late. Each path has at most one pending
// snapshot: a newer write of a path replaces an older one still waiting, and a delete replaces both.
// Reads see the newest snapshot, written or not.
//
// A write that fails (a read-only folder, a full disk) leaves the old file whole; the failure is logged
// on the main thread at the end of the frame, counted, and play goes on. Flush() waits for every pending
// write; the app calls it at quit, and tests call it to look at the disk.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class World;

class Files {
public:
    // The steps of a write where a fault can strike: before the temporary file is made, amid its bytes,
    // before it is flushed to the disk, before the rename, and after the rename before the folder is
    // flushed.
    enum class Stage { OPEN, WRITE, SYNC, RENAME, RENAMED };
    // For tests: called on the writer thread at each stage of each write; a non-zero errno fails the
    // write there (at WRITE after half the bytes, as a full disk would). CUT stops the writer dead there,
    // as a killed process would: the disk stays as it is at that step, a half-written or unflushed
    // temporary file too, and no later write or delete reaches it.
    using Fault = std::function<int(const std::filesystem::path& target, Stage stage)>;
    static constexpr int CUT = -1;
    // For tests: sees each write as it is asked for, on the asking thread, before a newer write of the
    // same path can replace it.
    using Watch = std::function<void(const std::filesystem::path& target, std::string_view bytes)>;

    Files();
    explicit Files(std::filesystem::path root);
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    // Finishes what is pending.
    ~Files();

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path PathOf(std::string_view relative) const;

    bool Exists(std::string_view relative) const;
    // The whole file; none when it is missing or cannot be read (the latter logged).
    std::optional<std::string> Read(std::string_view relative) const;
    void Write(std::string_view relative, std::string bytes);
    // Deleting a missing file does nothing.
    void Delete(std::string_view relative);
    // Moves a file that does not read out of the way of the next write, as
    // "<name>.unreadable-<UTC date>-<time>" (a further number when that is taken), so that its bytes are
    // never lost; the new name, or none with the reason in `error` when it cannot be moved.
    std::optional<std::filesystem::path> SetAside(std::string_view relative, std::string& error);
    // Waits until every pending write and delete is on the disk (or has failed), then logs failures.
    void Flush();

    // Writes that have failed, and that have reached the disk, since this service began.
    int Failures() const;
    int Completed() const;
    // Whether a fault has cut the writer off.
    bool Cut() const;
    void SetFault(Fault fault);
    void SetWatch(Watch watch);

    // The atomic replacement itself, on the calling thread; false with the reason in `error` (empty after
    // a CUT, whose temporary file is left as it lies).
    static bool WriteWhole(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                           const Fault& fault = {});

private:
    struct Job {
        std::optional<std::string> bytes;  // none: delete
    };

    void Start();
    void Run();
    void Report();

    std::filesystem::path root;
    World* world = nullptr;
    uint64_t reportHook = 0;

    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::string> order;
    std::unordered_map<std::string, Job> pending;
    std::string inFlightKey;
    Job inFlight;
    bool busy = false;
    bool stopping = false;
    bool cut = false;
    Fault fault;
    Watch watch;
    std::vector<std::string> failures;  // to log on the main thread
    int failed = 0;
    int completed = 0;
    std::thread writer;
};

}  // namespace engine
