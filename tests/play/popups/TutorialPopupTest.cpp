/*
 * Turns the tutorial's pages by arrow, swipe and tap, and checks what its first opening and first
 * close leave in storage. The fixture opens the popup once before each test body, so a test begins
 * on the first opening. The page on view and the marker's place are read separately, since both
 * must follow a turn.
 */
#include "PopupFixture.h"

#include "play/popups/TutorialPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fx/Animator.h"

using namespace popup_test;

namespace {

class TutorialPopupTest : public PopupTest {
protected:
    // The card pointer is taken once and still used after a close and reopening, so the popup
    // object has to survive its closing.
    TutorialPopupTest() {
        MakeTutorialPopup();
        Enter();
        Open(TutorialPopupHandler::POPUP_NAME);
        card = Find(TutorialPopupHandler::POPUP_NAME)->Get<TutorialPopupHandler>();
    }
    // The page shown, by which page object is active; -1 when it is not exactly one.
    int Shown() {
        // -2 records a second active page; going back to -1 instead would let a third one pass as
        // the single page shown.
        int shown = -1;
        for (int page = 0; page < TutorialPopupHandler::PAGE_COUNT; ++page)
            if (card->ListTut[page]->ActiveSelf()) shown = shown == -1 ? page : -2;
        return shown < 0 ? -1 : shown;
    }
    int Marked() {
        for (int page = 0; page < TutorialPopupHandler::PAGE_COUNT; ++page)
            if (card->ObjSelect->Parent() == card->listpage[page].Get()) return page;
        return -1;
    }
    // A failed assertion leaves this helper but not the calling test. The half second afterwards
    // outlasts the 0.25 s slide.
    void Swipe(float dx) {
        const auto centre = driver.CentreOnScreen(*Find("Pages"));
        ASSERT_TRUE(centre);
        driver.Drag(*centre, *centre + glm::vec2(dx, 0), 0.2);
        driver.Advance(0.5s);
    }

    TutorialPopupHandler* card = nullptr;
};

}  // namespace

TEST_F(TutorialPopupTest, TheArrowsTurnThePagesAroundBothWaysAndASecondPressMidSlideIsIgnored) {
    EXPECT_EQ(Shown(), 0);
    ASSERT_TRUE(driver.Press("PreviousPage"));
    driver.Advance(0.5s);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Marked(), 2);
    ASSERT_TRUE(driver.Press("NextPage"));
    driver.Advance(0.5s);
    EXPECT_EQ(Shown(), 0);

    ASSERT_TRUE(driver.Press("NextPage"));
    // The slide must still be running for the next press to prove anything: had that press
    // counted, the card would end on page 2, not 1.
    ASSERT_TRUE(card->Sliding());
    driver.Press("NextPage");  // within the 0.25 s slide
    driver.Advance(0.5s);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(card->ListTut[1]->Get<engine::RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));

    // Every opening starts again at the first page.
    ASSERT_TRUE(driver.Press("LetsPlay"));
    driver.Advance(1s);
    Open(TutorialPopupHandler::POPUP_NAME);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Marked(), 0);
}

TEST_F(TutorialPopupTest, ASwipeTurnsTowardsWhereTheFingerWent) {
    Swipe(-200);
    EXPECT_EQ(Shown(), 1);
    Swipe(-200);
    EXPECT_EQ(Shown(), 2);
    Swipe(+200);
    EXPECT_EQ(Shown(), 1);
    ASSERT_TRUE(driver.Press("Pages"));  // a tap is no swipe
    driver.Advance(0.5s);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(TutorialPopupTest, TheHandShowsAtTheFirstOpeningAndTheFirstCloseAloneAsksForAHint) {
    EXPECT_TRUE(card->Hand->ActiveSelf());
    // The defaults matter: HAND_KEY falls back to false, so true here was stored by the opening.
    // HINT_FIRST_KEY falls back to true, so the false read after the close was written by then.
    EXPECT_TRUE(DataHelper::GetBool(TutorialPopupHandler::HAND_KEY, false));
    EXPECT_TRUE(DataHelper::GetBool(TutorialPopupHandler::HINT_FIRST_KEY, true));
    ASSERT_TRUE(driver.Press("NextPage"));
    EXPECT_FALSE(card->Hand->ActiveSelf()) << "turning a page ends the hand";
    driver.Advance(0.5s);

    ASSERT_TRUE(driver.Press("CloseTutorial"));
    driver.Advance(1s);
    EXPECT_FALSE(IsOpen(TutorialPopupHandler::POPUP_NAME));
    EXPECT_FALSE(DataHelper::GetBool(TutorialPopupHandler::HINT_FIRST_KEY, true));

    Open(TutorialPopupHandler::POPUP_NAME);
    EXPECT_FALSE(card->Hand->ActiveSelf());
    EXPECT_FALSE(card->animHand->Enabled());
}
