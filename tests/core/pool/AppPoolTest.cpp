/*
 * Views are taken from a pool, given back and asked for again, and the tests check which object
 * comes out and when. A template registered in the fixture makes the views; the pool and the older
 * recycler both find it by name without regard to case. A view given back to the pool becomes free
 * at a later pass, so frames have to run between giving back and reuse, while the recycler reuses
 * at once. The queue test stands alone, and the singleton test builds its own world.
 */
#include "core/pool/AppPool.h"
#include "core/pool/CircularQuene.h"
#include "core/pool/ObjectRecycler.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered in lower case while the object made is called "TileUI", so the tests can ask
        // by either spelling.
        test.World().Service<Templates>().Register("tileui", [](World& world, Object* parent) -> Object& {
            Object& view = world.CreateObject("TileUI", parent);
            // Views of the pool carry this component; the template adds it so that each copy has
            // it from the start.
            view.Add<GameRecycleBin>();
            return view;
        });
    }
    testing_support::TestWorld test;
};

// Gives a view back during the frame's updates and asks for one again in the same updates.
struct Juggler : Component {
    Object* released = nullptr;
    Object* taken = nullptr;
    void Update() override {
        // Runs the exchange once. In later frames released is set and Update leaves the pool
        // alone.
        if (!released) {
            released = AppPool::GetItem("TileUI", nullptr);
            AppPool::Abandon(*released);
            taken = AppPool::GetItem("TileUI", nullptr);
        }
    }
};

struct Manager : Singleton<Manager> {};

}  // namespace

TEST_F(PoolTest, AViewGivenBackIsNotHandedOutAgainBeforeTheNextPass) {
    auto& juggler = test.World().CreateObject("juggler").Add<Juggler>();
    test.Frame();
    ASSERT_TRUE(juggler.released && juggler.taken);
    // Both requests fell in one update, so the view just given back was still held and a second
    // one had to be made. Handing out the first again could give it to a new user while the old
    // one's frame is still running.
    EXPECT_NE(juggler.released, juggler.taken);
    AppPool::Abandon(*juggler.taken);
    // The pass during this frame frees both views.
    test.Frame();
    Object* again = AppPool::GetItem("tileUI", nullptr);
    // Either view will do: the order of reuse is left open, but no third one may be made.
    EXPECT_TRUE(again == juggler.released || again == juggler.taken);
    EXPECT_TRUE(AppPool::IsOccupied(*again));
    EXPECT_EQ(AppPool::GetUsingItems("TileUI").size(), 1u);
    // A name the pool has never seen gives an empty list, not an error.
    EXPECT_TRUE(AppPool::GetUsingItems("Unknown").empty());
}

TEST_F(PoolTest, WarmUpMakesNamedCopiesOnlyUpToTheCount) {
    AppPool::WarmUpItem("TileUI", 2);
    // The count is a total to reach and not a number to add: two copies exist already, so asking
    // for one makes none.
    AppPool::WarmUpItem("TileUI", 1);
    std::vector<std::string> names;
    // Warm copies have no parent and so appear among the roots. The sign added to each name
    // records whether it is active, and a waiting copy must not be.
    for (Object* root : test.World().Roots())
        if (root->Name().rfind("TileUI", 0) == 0) names.push_back(root->Name() + (root->ActiveSelf() ? "+" : "-"));
    EXPECT_EQ(names, (std::vector<std::string>{"TileUI_0-", "TileUI_1-"}));
    // Warm copies are free at once.
    EXPECT_EQ(AppPool::GetItem("TileUI", nullptr)->Name(), "TileUI_0");
}

TEST(CircularQueneTest, KeepsTheNewestAndPopsTheNewest) {
    CircularQuene<int> history(10);
    // Eleven values go into ten places: 0 is pushed out, 1 becomes the front, and Pop takes the
    // newest, 10.
    for (int i = 0; i < 11; ++i) history.Add(i);
    EXPECT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front(), 1);
    EXPECT_EQ(history.Pop(), 10);
    CircularQuene<int> empty(3);
    // There is no value to return from an empty queue, so Pop throws instead of handing back a
    // default.
    EXPECT_THROW(empty.Pop(), std::out_of_range);
}

TEST(SingletonTest, PersistentFirstStaysAndDuplicatesGo) {
    testing_support::TestWorld test;
    EXPECT_EQ(Manager::Instance(), nullptr);
    Object& first = test.World().CreateObject("first");
    // Kept inactive while the component is added, so that IsPersistence is already set when it
    // wakes on activation.
    first.SetActive(false);
    auto& a = first.Add<Manager>();
    a.IsPersistence = true;
    first.SetActive(true);
    Object& second = test.World().CreateObject("second");
    second.SetActive(false);
    second.Add<Manager>().IsPersistence = true;
    second.SetActive(true);
    // The duplicate's removal is complete only after a frame, so the lookup by name waits for it.
    test.Frame();
    EXPECT_EQ(Manager::Instance(), &a);
    EXPECT_EQ(test.World().FindObject("second"), nullptr);
    EXPECT_TRUE(first.Persistent());
    first.Destroy();
    test.Frame();
    // The instance pointer is cleared along with its object and does not dangle, so a later one
    // can take the place.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(PoolTest, TheOlderRecyclerReusesInactiveCopiesAndCountsThem) {
    ObjectRecycler recycler("tileui", 2);
    // The two copies are made before the listener connects, so the counts below come from nextFree
    // alone.
    recycler.Init(nullptr);
    // Starts at a pair no change could report, so a missing signal would show.
    std::pair<int, int> counts{-1, -1};
    Subscription listen = recycler.onObjectRecyclerChanged.Connect([&](int free, int total) {
        counts = {free, total};
    });
    Object* first = recycler.nextFree();
    EXPECT_EQ(counts, std::make_pair(1, 2));
    Object* second = recycler.nextFree();
    Object* third = recycler.nextFree();
    // The first two requests used up the ready copies; the third found none free and made one,
    // raising the total from 2 to 3.
    EXPECT_EQ(counts, std::make_pair(0, 3));
    recycler.freeObject(*second);
    // The freed copy is the sole inactive one, so it has to be the one returned, without waiting
    // for a frame.
    EXPECT_EQ(recycler.nextFree(), second);
    recycler.freeAll();
    EXPECT_FALSE(first->ActiveSelf() || third->ActiveSelf());
    // The mold is the template name as registered, found here through the name of the object.
    EXPECT_EQ(test.World().Service<AppPool>().GetMold("TileUI"), "tileui");
}
