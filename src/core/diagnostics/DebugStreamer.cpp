/*
 * Polls the world's message once a frame and, when it differs from the last one seen, rebuilds the
 * whole text from a bounded history. Awake creates the text object and takes the starting values,
 * Place positions it, and Update calls Place again when the anchor or offset changes. OnDisable
 * removes the object and empties the handles, after which Place and the text write do nothing.
 */
#include "core/diagnostics/DebugStreamer.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"

std::string& DebugStreamer::message() { return engine::World::Current().Service<DebugStreamerState>().message; }

void DebugStreamer::Awake() {
    engine::Object& object = GetWorld().CreateObject(OBJECT_NAME);
    object.SetLocalPosition(glm::vec3(0));
    object.SetLocalScale(glm::vec3(0, 0, 1));
    guiObj = &object;
    guiTxt = &object.Add<engine::TextRenderer>();
    _anchorAt = anchorAt;
    _pixelOffset = pixelOffset;
    _showLineMovement = showLineMovement;
    // The text already standing in the message is taken as seen, so the list starts with the first
    // change after this.
    _message = message();
    Place();
}

void DebugStreamer::Place() {
    engine::Object* object = guiObj.Get();
    engine::TextRenderer* text = guiTxt.Get();
    if (!object || !text) return;
    // Relies on the enumeration's order, three columns to a row from the top: LowerLeft is 6, so
    // column 0 and row 2, which puts it at x 0 and y 0.
    const int index = static_cast<int>(anchorAt);
    const int column = index % 3;
    const int row = index / 3;
    // The position is the anchor's place on the screen, from 0 to 1: left to right, bottom to top.
    object->SetLocalPosition({column * 0.5f, 1.f - row * 0.5f, 0});
    constexpr engine::HAlign ALIGN[] = {engine::HAlign::Left, engine::HAlign::Center, engine::HAlign::Right};
    text->SetAlignment(ALIGN[column], engine::VAlign::Middle);
}

void DebugStreamer::Update() {
    if (anchorAt != _anchorAt || pixelOffset != _pixelOffset) {
        _anchorAt = anchorAt;
        _pixelOffset = pixelOffset;
        Place();
    }
    const std::string& next = message();
    // Only a change counts: the same text written twice in a row shows once, and of several texts
    // written between two updates only the last is seen.
    if (next == _message) return;
    _message = next;
    std::string line = next;
    // The mark becomes part of the stored line, so older lines keep the mark they arrived with.
    if (showLineMovement) line += std::string("\t") + pattern[patternIndex];
    patternIndex = (patternIndex + 1) % 4;
    messageHistory.insert(messageHistory.begin(), line);
    while (static_cast<int>(messageHistory.size()) > numberOfLines) messageHistory.pop_back();
    messageHistoryLength = static_cast<int>(messageHistory.size());
    displayText.clear();
    // The history is newest first, so walking it backwards puts the newest line at the bottom.
    for (auto it = messageHistory.rbegin(); it != messageHistory.rend(); ++it) {
        if (!displayText.empty()) displayText += '\n';
        displayText += *it;
    }
    if (engine::TextRenderer* text = guiTxt.Get()) text->SetText(displayText);
}

void DebugStreamer::OnDisable() {
    // Hidden at once; the object itself goes at the end of the frame.
    if (engine::Object* object = guiObj.Get()) {
        object->SetActive(false);
        object->Destroy();
    }
    guiObj = {};
    guiTxt = {};
}
