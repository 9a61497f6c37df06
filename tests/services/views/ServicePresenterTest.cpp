// The window's stand-ins follow the local services: the system activity indicator is the busy spinner.
#include "services/views/ServiceViews.h"

#include "platform/native/Native.h"
#include "ui/UiTesting.h"
#include "ui/messages/Indicator.h"

namespace {

class Presenter : public ui_testing::UiTest {
protected:
    Presenter() {
        test.World().CreateObject("ServicePresenter").Add<ServicePresenter>();
        Enter();
    }
    platform::IActivityIndicator& System() { return platform::Native::Get().Indicator(); }
};

}  // namespace

TEST_F(Presenter, TheSystemIndicatorTurnsTheSpinnerOnAndOffButLeavesAScreensOwnSpinnerAlone) {
    System().Start(platform::IndicatorStyle::Large);
    test.Frames(4);
    EXPECT_TRUE(Indicator::IsShown());
    System().Stop();
    test.Frames(4);
    EXPECT_FALSE(Indicator::IsShown());

    Indicator::Show("");
    test.Frames(4);
    EXPECT_TRUE(Indicator::IsShown()) << "a spinner the system did not start stays";
}
