// DebugStreamer: an on-screen list of the latest debug messages, newest at the bottom, anchored to one
// of nine places of the screen. A developer writes the next line into `message` (a world-wide value);
// each frame a new value joins the list, optionally followed by a spinning mark that shows lines
// arriving, and the oldest lines beyond `numberOfLines` drop off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class TextRenderer;
}

class DebugStreamer : public engine::Component {
public:
    enum class TextAnchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    static constexpr const char* OBJECT_NAME = "Debug Streamer";

    bool showLineMovement = false;
    TextAnchor anchorAt = TextAnchor::LowerLeft;
    int numberOfLines = 5;
    int pixelOffset = 5;

    // The line to show next.
    static std::string& message();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    const std::string& DisplayText() const { return displayText; }
    engine::Object* TextObject() const { return guiObj.Get(); }

private:
    void Place();

    engine::ObjectRef guiObj;
    engine::Handle<engine::TextRenderer> guiTxt;
    TextAnchor _anchorAt = TextAnchor::LowerLeft;
    int _pixelOffset = 5;
    bool _showLineMovement = false;
    std::string _message;
    std::vector<std::string> messageHistory;  // newest first
    int messageHistoryLength = 0;
    std::string displayText;
    int patternIndex = 0;
    static constexpr const char* pattern[] = {"-", "\\", "|", "/"};
};

struct DebugStreamerState {
    std::string message;
};
