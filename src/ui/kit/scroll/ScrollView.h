// A world-space scroller for a row (or column) of items that always comes to rest with one item at its
// home. The finger drags the items along the line through the neighbouring items; a release past
// bounceBackRate of the spacing moves one item on, a drag past a whole spacing commits at once, and a drag
// away from the target (or past an end) follows at half speed. It reads the pointer itself each frame and
// takes a press only when the ray through it hits its own collider first.
//
// The owner hears of a press (scroll begin), of the drag first passing `margin` or the current item
// changing (scroll), and of a finished move (scroll end): by callback, and by message to targetObject with
// this object as the argument.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

class ScrollView : public engine::Component {
public:
    using Notify = std::function<void(ScrollView&)>;

    static constexpr glm::vec3 EXPAND_SLOT{0, -2, 0};
    static constexpr float ACROSS = 0.5f;  // |cos| below which a drag is across the row

    engine::Handle<engine::Camera> viewCamera;  // none: the camera named "Main Camera"
    bool haveExpendSlot = false;
    engine::ObjectRef itemRoot;
    std::vector<engine::ObjectRef> items;
    float margin = 0.1f;
    float scrollSensitivity = 1;
    float bounceBackSpeed = 1;
    float bounceBackRate = 0.25f;
    glm::vec2 defaultDirection{1, 0};
    engine::ObjectRef targetObject;
    std::string messageScrollBegin, messageScroll, messageScrollEnd;
    Notify onScrollBegin, onScroll, onScrollEnd;

    void Awake() override;
    void Start() override;
    void Update() override;

    int GetScrollIndex() const { return currentIndex; }
    int TargetIndex() const { return targetIndex; }
    // At once when `time` is 0 or less, else eased over `time` seconds.
    void SetScrollIndex(int index, float time);
    bool ButtonDown() const { return buttonDown; }

private:
    engine::Camera* Camera() const;
    bool HitsSelf(glm::vec2 pixel) const;
    glm::vec3 PointerWorld(glm::vec2 pixel) const;
    engine::Object* Item(int index) const;
    void Press(glm::vec2 pixel);
    void Drag(glm::vec2 pixel);
    void Release();
    void Send(const std::string& message, const Notify& callback);

    bool marginLock = true;
    int currentIndex = 0;
    int targetIndex = 0;
    glm::vec3 initPosition{0};
    glm::vec3 rootPosition{0};
    glm::vec3 downPosition{0};
    glm::vec3 currentPosition{0};
    bool buttonDown = false;
};
