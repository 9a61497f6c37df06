// "TutorialPopup": the three-page how-to-play card, with page dots, arrows, swipes and a hand that points
// at the first page's free pair the first time it is ever shown. It opens before the very first game and
// from the pause popup, always on page 0, and wraps around both ways. The first close ever asks the
// board for a hint ("HintFirst"); the hand is remembered under "Hand".
//
// The arrow names keep the card's history: OnSelectPrevious turns to the next page and OnSelectNext to
// the previous one.
#pragma once

#include "core/screens/Handlers.h"

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {
class Animator;
}
class PopupFrame;

class TutorialPopupHandler : public PopupHandler {
public:
    static constexpr const char* POPUP_NAME = "TutorialPopup";
    static constexpr int PAGE_COUNT = 3;
    static constexpr float PAGE_SHIFT = 666;
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr const char* HAND_KEY = "Hand";
    static constexpr const char* HINT_FIRST_KEY = "HintFirst";

    void OnEnterPopup(const engine::Any& param) override;
    void OnLeavePopup() override;

    void OnClickExit();
    void OnSelectPrevious();  // the next page
    void OnSelectNext();      // the previous page
    void TouchDown(glm::vec2 position);
    void TouchUp(glm::vec2 position);

    int Page() const { return IdSlectPage; }
    bool Sliding() const { return IsAnimating; }

    std::array<engine::ObjectRef, PAGE_COUNT> ListTut;
    std::array<engine::ObjectRef, PAGE_COUNT> listpage;
    engine::ObjectRef ObjSelect;
    engine::ObjectRef Hand;
    engine::Handle<engine::Animator> animHand;
    engine::Handle<PopupFrame> frame;

private:
    void Turn(int step);
    void ShowPage(int index);
    void StopHand();

    int IdSlectPage = 0;
    bool IsAnimating = false;
    glm::vec2 downVector{0};
    glm::vec2 upVector{0};
};

void MakeTutorialPopup();
