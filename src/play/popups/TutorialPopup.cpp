/*
 * Builds the how-to-play card and runs its paging. Arrows and swipes both end in Turn, which
 * slides the current page out and, when the slide ends, hides it and lets ShowPage bring in the
 * new one together with the dot marker. IsAnimating blocks further turns in between, and
 * OnEnterPopup resets all of this on each opening. Two stored flags make the pointing hand and the
 * hint request on closing happen one time only.
 */
#include "play/popups/TutorialPopup.h"

#include "play/board_view/UIController.h"

#include "ui/skin/PopupFrame.h"
#include "ui/skin/PressLook.h"
#include "ui/buttons/TouchItem.h"
#include "ui/sound/SoundHelper.h"

#include "core/GameStatics.h"
#include "core/screens/Scene.h"
#include "data/storage/DataHelper.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Widgets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fx/Animator.h"
#include "engine/input/Pointer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace {

constexpr float PANEL_WIDTH = 1000;
constexpr glm::vec2 PICTURE_SIZE{680, 520};
constexpr float CAPTION_HEIGHT = 150;
// 520 for the picture plus 150 for the caption gives 670, the height of the page area and of each
// page in it.
constexpr float PAGE_HEIGHT = PICTURE_SIZE.y + CAPTION_HEIGHT;
constexpr float ARROW_SIZE = 128;
constexpr float DOT_SIZE = 44;
constexpr float DOT_GAP = 28;
constexpr float HAND_SIZE = 150;
// The hand's place on the first page: its fingertip on the lit tile at the right of the stack.
constexpr glm::vec2 HAND_AT{180, -44};
constexpr float HAND_TAP_SECONDS = 0.9f;
constexpr const char* HAND_STATE = "tap";
// The id that ties the slide started in Turn to the Kill in OnEnterPopup.
constexpr const char* SLIDE_TWEEN = "tutorialSlide";

// One caption per page, in the order of the pictures Page1 to Page3; the two are matched by index
// alone.
const char* const CAPTIONS[TutorialPopupHandler::PAGE_COUNT] = {
    "Tap two matching tiles that are free to clear them.",
    "A tile is free when nothing lies on it and its left or right side is open.",
    "Cleared pairs rest in the tray. Stuck? Use a hint, a shuffle or undo!",
};

// Gives null when the object is gone, which Turn takes as a page that cannot slide.
engine::RectTransform* RectOf(const engine::ObjectRef& ref) {
    engine::Object* object = ref.Get();
    return object ? object->Get<engine::RectTransform>() : nullptr;
}

// Hands the page area's presses to the card as screen positions, for its swipes.
class SwipeArea : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<TutorialPopupHandler> card;

    // Only the press and the release are taken, since a swipe is judged from these two points
    // alone.
    bool Handles(engine::PointerEventKind kind) const override {
        return kind == engine::PointerEventKind::Down || kind == engine::PointerEventKind::Up;
    }
    void OnPointerDown(engine::PointerEvent& event) override {
        if (auto* handler = card.Get()) handler->TouchDown(event.position);
    }
    void OnPointerUp(engine::PointerEvent& event) override {
        if (auto* handler = card.Get()) handler->TouchUp(event.position);
    }
};

// Makes an arrow centred on the picture, not on the whole area. The picture fills the top 520 of
// 670, so its middle lies 335 - 260 = 75 above the area's middle, which is CAPTION_HEIGHT / 2.
engine::Object& ArrowButton(engine::Object& parent, const std::string& name, const std::string& sprite, float x,
                            std::function<void()> onClick, TapGuard guard) {
    auto image = engine::MakeImage(parent, name, sprite);
    image.rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, CAPTION_HEIGHT / 2}, {ARROW_SIZE, ARROW_SIZE});
    image.object.SetLocalPosition(image.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
    auto& item = image.object.Add<TouchItem>();
    image.object.Add<PressLook>(sprite, sprite);
    item.onClick.ConnectForever([&item, guard, onClick] {
        // A guard that returns false swallows the tap; an empty guard lets every tap through.
        if (guard && !guard(item)) return;
        if (onClick) onClick();
    });
    return image.object;
}

}  // namespace

void TutorialPopupHandler::OnEnterPopup(const engine::Any&) {
    // A slide still running from an earlier showing is stopped before the reset, or its end would
    // turn the page of the freshly opened card.
    GetWorld().Service<engine::Tweens>().Kill(SLIDE_TWEEN);
    IdSlectPage = 0;
    // Cleared by hand because the killed slide cannot be relied on to do it, and a flag left true
    // would block every later turn.
    IsAnimating = false;
    for (int page = 0; page < PAGE_COUNT; ++page)
        if (engine::Object* object = ListTut[page].Get()) object->SetActive(page == 0);
    ShowPage(0);

    if (DataHelper::GetBool(HAND_KEY, false)) {
        StopHand();
    } else {
        // The flag is stored as soon as the hand appears, not when the player reacts to it, so the
        // next opening goes without the hand even if this one is closed at once.
        DataHelper::SetBool(HAND_KEY, true);
        if (engine::Object* hand = Hand.Get()) hand->SetActive(true);
        if (auto* animator = animHand.Get()) {
            // StopHand disables the animator, so it is enabled again before the state is played.
            animator->SetEnabled(true);
            animator->Play(HAND_STATE);
        }
    }
}

void TutorialPopupHandler::OnLeavePopup() {
    // An absent key reads as true, so the very first close passes the test. The flag is written
    // before the board is asked, and without a board only the flag changes.
    if (DataHelper::GetBool(HINT_FIRST_KEY, true)) {
        DataHelper::SetBool(HINT_FIRST_KEY, false);
        if (UIController* board = UIController::Instance()) board->FocusHint();
    }
}

void TutorialPopupHandler::StopHand() {
    if (engine::Object* hand = Hand.Get()) hand->SetActive(false);
    if (auto* animator = animHand.Get()) animator->SetEnabled(false);
}

void TutorialPopupHandler::ShowPage(int index) {
    // A page that was slid out still stands off to the side, so it is put back in the middle
    // before it is shown.
    if (auto* rect = RectOf(ListTut[index])) rect->SetAnchoredPosition({0, 0});
    if (engine::Object* page = ListTut[index].Get()) page->SetActive(true);
    if (engine::Object* marker = ObjSelect.Get())
        if (engine::Object* dot = listpage[index].Get()) {
            // There is a single marker, and it moves by becoming a child of the new dot; its
            // anchored position is then zeroed to centre it there.
            marker->SetParent(dot);
            if (auto* rect = marker->Get<engine::RectTransform>()) {
                rect->Refresh();
                rect->SetAnchoredPosition({0, 0});
            }
            marker->SetLocalPosition({marker->LocalPosition().x, marker->LocalPosition().y, -0.01f});
        }
}

// Turns the pages by step, +1 for the next page and -1 for the previous one. Only the outgoing
// page moves; the new one appears in place once the slide is over. A call during a slide is
// dropped, not queued.
void TutorialPopupHandler::Turn(int step) {
    if (IsAnimating) return;
    IsAnimating = true;
    StopHand();
    SoundHelper::Play("click");
    const int from = IdSlectPage;
    auto* rect = RectOf(ListTut[from]);
    const engine::Handle<TutorialPopupHandler> self(this);
    // Ends a turn both with and without a slide. It looks the card up through its handle, because
    // the tween may outlive it.
    auto finish = [self, from, step] {
        TutorialPopupHandler* card = self.Get();
        if (!card) return;
        card->IsAnimating = false;
        if (engine::Object* page = card->ListTut[from].Get()) page->SetActive(false);
        // Adding PAGE_COUNT keeps the value from going negative: from page 0 with step -1 it is (0
        // - 1 + 3) % 3 = 2, and from page 2 with step +1 it is 6 % 3 = 0.
        card->IdSlectPage = (from + step + PAGE_COUNT) % PAGE_COUNT;
        card->ShowPage(card->IdSlectPage);
    };
    // Without a rect there is nothing to slide, so the turn is finished at once; returning without
    // that would leave IsAnimating true for good.
    if (!rect) {
        finish();
        return;
    }
    auto& tweens = GetWorld().Service<engine::Tweens>();
    const engine::Handle<engine::RectTransform> page(rect);
    // Moves x from its present value to -step * 666, so the page leaves to the left on the way to
    // the next one and to the right on the way back; y is left as it is.
    tweens
        .To<float>([page] { return page ? page->AnchoredPosition().x : 0.f; },
                   [page](float x) {
                       if (auto* at = page.Get()) at->SetAnchoredPosition({x, at->AnchoredPosition().y});
                   },
                   -step * PAGE_SHIFT, SLIDE_SECONDS)
        .SetEase(engine::Ease::OutQuad)
        .SetId(SLIDE_TWEEN)
        .SetTarget(&rect->GetObject())
        .OnComplete(finish);
}

void TutorialPopupHandler::OnSelectPrevious() { Turn(+1); }
void TutorialPopupHandler::OnSelectNext() { Turn(-1); }

void TutorialPopupHandler::TouchDown(glm::vec2 position) { downVector = position; }

void TutorialPopupHandler::TouchUp(glm::vec2 position) {
    upVector = position;
    // This is the game-wide flag, not the card's own; Turn tests the card's flag itself.
    if (GameStatics::Get().IsAnimating) return;
    // There is no least distance, only a direction. Pressing at x 500 and releasing at 420 is a
    // swipe to the left and brings the next page; equal x values, as in a plain tap, turn nothing.
    if (upVector.x < downVector.x)
        OnSelectPrevious();
    else if (upVector.x > downVector.x)
        OnSelectNext();
}

void TutorialPopupHandler::OnClickExit() {
    // The hand is stopped first, then the frame closes the popup with an empty result.
    StopHand();
    if (PopupFrame* own = frame.Get()) own->Close(engine::Any());
}

// Returns early if a popup of this name is already under one of the roots. The handler is added
// before the pages because the loops below store their objects in its fields, and the callbacks
// reach it through a handle.
void MakeTutorialPopup() {
    engine::World& world = engine::World::Current();
    for (engine::Object* root : world.Roots())
        if (root->FindInDescendants(TutorialPopupHandler::POPUP_NAME)) return;

    auto parts = PopupFrame::Make(TutorialPopupHandler::POPUP_NAME, "How to play", PANEL_WIDTH);
    auto& handler = parts.root.Add<TutorialPopupHandler>();
    handler.frame = &parts.frame;
    const engine::Handle<TutorialPopupHandler> self(&handler);
    View& view = parts.view;
    const TapGuard guard = parts.frame.Guard();
    auto exit = [self] {
        if (auto* card = self.Get()) card->OnClickExit();
    };
    // The frame's own close button gives way to one that runs exit, the same way out as the "Let's
    // play" button.
    if (engine::Object* close = parts.root.FindInDescendants("Close")) close->SetActive(false);
    view.Close(exit, "CloseTutorial");

    // The pages lie on one area that clips them while they slide and takes the swipes.
    view.Space("Pages", PAGE_HEIGHT);
    engine::Object& area = view.Last();
    auto* areaRect = area.Get<engine::RectTransform>();
    // The area itself must receive presses for SwipeArea to see them; the pictures, the hand and
    // the dots are taken out as targets so that they do not catch them instead.
    areaRect->SetPointerTarget(true);
    const glm::vec2 areaSize = areaRect->Size();
    // The clip rectangle is given by its corner and size around the area's middle: an area 900
    // wide and 670 high would start at -450, -335.
    area.Add<engine::RectClip>().SetArea({-areaSize.x / 2, -areaSize.y / 2, areaSize.x, areaSize.y});
    area.Add<SwipeArea>().card = self;

    for (int page = 0; page < TutorialPopupHandler::PAGE_COUNT; ++page) {
        auto& pageRect = engine::MakeRect(area, "Page" + std::to_string(page + 1));
        pageRect.SetSizeDelta({areaSize.x, PAGE_HEIGHT});
        engine::Object& pageObject = pageRect.GetObject();
        auto picture = engine::MakeImage(pageObject, "Picture", "Tutorial/Page" + std::to_string(page + 1));
        picture.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, PICTURE_SIZE);
        picture.rect.SetPointerTarget(false);
        auto caption = engine::MakeLabel(pageObject, "Caption", CAPTIONS[page]);
        caption.rect.Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {areaSize.x - 2 * skin::SPACE_M, CAPTION_HEIGHT});
        skin::StyleText(caption.text, skin::TEXT_BODY);
        caption.text.SetBestFit(true, skin::TEXT_SMALL);
        handler.ListTut[page] = pageObject.Ref();
        if (page == 0) {
            auto hand = engine::MakeImage(pageObject, "Hand", "Icons/Hand");
            // Hangs from the page's top edge: y is -260 - 44 = -304, which is 44 below the
            // picture's middle, and x is 180 to the right. The pivot is the hand's centre, so the
            // tap scales and turns it on the spot.
            hand.rect.Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {HAND_AT.x, -PICTURE_SIZE.y / 2 + HAND_AT.y},
                          {HAND_SIZE, HAND_SIZE});
            hand.rect.SetPointerTarget(false);
            hand.object.SetLocalPosition(hand.object.LocalPosition() + glm::vec3(0, 0, -0.02f));
            auto& animator = hand.object.Add<engine::Animator>();
            // One tap lasts 0.9 seconds: the hand shrinks to 0.86 by 0.36, holds until 0.54 and is
            // back to full size at 0.9, while it tilts from 18 to 12 degrees and back. First and
            // last keys are equal, so the loop has no jump.
            engine::AnimationClip tap;
            tap.Scale("", {{0, glm::vec3(1), engine::EaseInOut},
                           {HAND_TAP_SECONDS * 0.4f, glm::vec3(0.86f, 0.86f, 1), engine::EaseInOut},
                           {HAND_TAP_SECONDS * 0.6f, glm::vec3(0.86f, 0.86f, 1), engine::EaseInOut},
                           {HAND_TAP_SECONDS, glm::vec3(1)}})
                .Rotation("", {{0, glm::vec3(0, 0, 18), engine::EaseInOut},
                               {HAND_TAP_SECONDS * 0.4f, glm::vec3(0, 0, 12), engine::EaseInOut},
                               {HAND_TAP_SECONDS, glm::vec3(0, 0, 18)}})
                .SetLoop(true);
            animator.AddState(HAND_STATE, tap);
            animator.SetDefaultState(HAND_STATE);
            handler.Hand = hand.object.Ref();
            handler.animHand = &animator;
        }
        pageObject.SetActive(page == 0);
    }

    // The arrows at the picture's sides, over its frame.
    const float arrowX = areaSize.x / 2 - ARROW_SIZE / 2 + skin::SPACE_S;
    // The left arrow calls OnSelectNext on purpose: that method turns by -1, to the previous page.
    // The right arrow is crossed over in the same way.
    ArrowButton(
        area, "PreviousPage", "Icons/ArrowLeft", -arrowX,
        [self] {
            if (auto* card = self.Get()) card->OnSelectNext();
        },
        guard);
    ArrowButton(
        area, "NextPage", "Icons/ArrowRight", arrowX,
        [self] {
            if (auto* card = self.Get()) card->OnSelectPrevious();
        },
        guard);

    view.Space("Dots", DOT_SIZE);
    engine::Object& dots = view.Last();
    // Three dots and two gaps take 3 * 44 + 2 * 28 = 188, so the dots' centres fall at -72, 0 and
    // 72.
    const float span = TutorialPopupHandler::PAGE_COUNT * DOT_SIZE + (TutorialPopupHandler::PAGE_COUNT - 1) * DOT_GAP;
    for (int page = 0; page < TutorialPopupHandler::PAGE_COUNT; ++page) {
        auto dot = engine::MakeImage(dots, "Dot" + std::to_string(page + 1), "Tutorial/Dot");
        dot.rect.SetSizeDelta({DOT_SIZE, DOT_SIZE});
        dot.rect.SetAnchoredPosition({-span / 2 + DOT_SIZE / 2 + page * (DOT_SIZE + DOT_GAP), 0});
        dot.rect.SetPointerTarget(false);
        handler.listpage[page] = dot.object.Ref();
    }
    // Made after the loop because it starts as a child of the first dot, which has to exist by
    // then.
    auto marker = engine::MakeImage(*handler.listpage[0].Get(), "Selected", "Tutorial/DotOn");
    marker.rect.SetSizeDelta({DOT_SIZE, DOT_SIZE});
    marker.rect.SetPointerTarget(false);
    handler.ObjSelect = marker.object.Ref();

    view.Button("LetsPlay", "Let's play", exit, skin::ButtonColour::Green, "Icons/Play");
}
