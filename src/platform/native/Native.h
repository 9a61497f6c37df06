// The native calls of the game, one small interface per outside service, each with a local
// implementation: alert dialogs, the activity indicator, opening links and ending the process.
// A world service, `platform::Native::Get()`; the app hands in real implementations with the setters,
// and whatever it does not hand in stays local.
//
// The local dialogs log the alert and answer it on the next frame, on the main thread, with the
// answer they are set to give (confirm by default), as a real dialog answers later. Dialogs drawn in
// the game's window take their place with a later change. The local indicator and link opener log
// and remember; ending the process asks the engine to stop after this frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace platform {

// A native two-button dialog. The third label is the one shown where a platform has a third button.
struct AlertRequest {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
    std::string neutral;
};

class IAlerts {
public:
    virtual ~IAlerts() = default;
    // `answer` gets true when the player confirms, false when they cancel; later, on the main thread.
    virtual void Show(const AlertRequest& request, std::function<void(bool)> answer) = 0;
};

enum class IndicatorStyle { Small, Large };

class IActivityIndicator {
public:
    virtual ~IActivityIndicator() = default;
    virtual void Start(IndicatorStyle style) = 0;
    virtual void Stop() = 0;
    virtual bool Showing() const = 0;
};

class ILinks {
public:
    virtual ~ILinks() = default;
    // False when the address could not be handed to the system.
    virtual bool Open(const std::string& address) = 0;
};

class IProcess {
public:
    virtual ~IProcess() = default;
    // Ends the process after this frame with the status; the quit notification does not follow.
    virtual void End(int status) = 0;
};

class LocalAlerts final : public IAlerts {
public:
    LocalAlerts();
    ~LocalAlerts() override;
    void Show(const AlertRequest& request, std::function<void(bool)> answer) override;

    // What the player "chooses" in the next alerts.
    void SetAnswer(bool confirm) { answerWith = confirm; }
    const std::vector<AlertRequest>& Shown() const { return shown; }
    int Pending() const { return static_cast<int>(waiting.size()); }

private:
    void Deliver();

    struct Waiting {
        std::function<void(bool)> answer;
        bool choice;
    };
    bool answerWith = true;
    std::vector<AlertRequest> shown;
    std::vector<Waiting> waiting;
    engine::World& world;
    uint64_t hook = 0;
};

class LocalActivityIndicator final : public IActivityIndicator {
public:
    void Start(IndicatorStyle style) override;
    void Stop() override;
    bool Showing() const override { return showing; }
    IndicatorStyle Style() const { return style; }

private:
    bool showing = false;
    IndicatorStyle style = IndicatorStyle::Small;
};

// Hands web, mail and folder addresses to the desktop. "content:<path>" names a page shipped in the content
// folder (the game's own terms and privacy pages), opened as the file:// address of that file; a missing
// page, or a path that leads out of the content folder, opens nothing.
class LocalLinks final : public ILinks {
public:
    static constexpr const char* CONTENT_SCHEME = "content:";

    bool Open(const std::string& address) override;
    // What was handed to the desktop, in order.
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

class LocalProcess final : public IProcess {
public:
    void End(int status) override;
};

class Native {
public:
    Native();

    IAlerts& Alerts() { return *alerts; }
    IActivityIndicator& Indicator() { return *indicator; }
    ILinks& Links() { return *links; }
    IProcess& Process() { return *process; }

    void SetAlerts(std::unique_ptr<IAlerts> value);
    void SetIndicator(std::unique_ptr<IActivityIndicator> value);
    void SetLinks(std::unique_ptr<ILinks> value);
    void SetProcess(std::unique_ptr<IProcess> value);

    // The native calls of the running world.
    static Native& Get();

private:
    std::unique_ptr<IAlerts> alerts;
    std::unique_ptr<IActivityIndicator> indicator;
    std::unique_ptr<ILinks> links;
    std::unique_ptr<IProcess> process;
};

}  // namespace platform
