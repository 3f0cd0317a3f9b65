/*
 * Pins down the rules that the rest of the game leans on: when event handlers are called or
 * dropped, how long singletons live, and how currencies and the wall clock behave. The tests
 * publish an event or change a manager, then read what a handler or spy recorded. A spy has to be
 * made before the change it is to count.
 */
#include "Core/EconomyManager.h"
#include "Core/UnixTimeUtc.h"
#include "Engine/Scene.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Qavo {
namespace {

using EventCenterTest = WorldTest;
using SingletonTest = WorldTest;
using CoreTest = WorldTest;

constexpr Event<> Ping{"Test_OnPing"};

// Handlers run in the order they subscribed. In the first publish, a unsubscribes b, which still
// gets its call, and destroys the owner of c, which does not; the second publish reaches a alone,
// giving "aba".
TEST_F(EventCenterTest, AnUnsubscribeCountsFromTheNextPublishButAnOwnersEndAtOnce) {
    const Object owner;
    SceneObject& doomed = Scene::Current().CreateObject("Doomed");
    std::string calls;
    // Declared ahead of its value because the first handler captures it by reference and must
    // subscribe before b does.
    Subscription second{};
    EventCenter::Subscribe(Ping, owner, [&] {
        calls += 'a';
        EventCenter::Unsubscribe(Ping, second);
        doomed.Destroy();
    });
    second = EventCenter::Subscribe(Ping, owner, [&] { calls += 'b'; });
    EventCenter::Subscribe(Ping, doomed, [&] { calls += 'c'; });

    EventCenter::Publish(Ping);
    EventCenter::Publish(Ping);

    EXPECT_EQ(calls, "aba");
    EXPECT_EQ(EventCenter::Get().SubscriptionCount(), 1U);
}

TEST_F(EventCenterTest, AHandlersExceptionStopsTheChainAndReachesThePublisher) {
    const Object owner;
    EventCenter::Subscribe(Ping, owner, [] { throw std::runtime_error("broken"); });
    const EventSpy later(Ping);

    EXPECT_THROW(EventCenter::Publish(Ping), std::runtime_error);
    EXPECT_EQ(later.Count, 0);
}

// A name is bound to a payload type while it has a subscriber. Once the plain spy goes out of
// scope, the same name can be subscribed to with an int.
TEST_F(EventCenterTest, ANameCarriesOnePayloadType) {
    constexpr Event<int> PingWithNumber{Ping.Name};
    {
        const EventSpy plain(Ping);
        EventCenter::Publish(PingWithNumber, 1);
        EXPECT_EQ(plain.Count, 0);
        EXPECT_THROW(EventSpy{PingWithNumber}, std::invalid_argument);
    }
    const EventSpy numbered(PingWithNumber);
    EventCenter::Publish(PingWithNumber, 7);
    EXPECT_EQ(numbered.Payloads, std::vector{7});
}

TEST_F(SingletonTest, ASecondCopyDestroysItsObjectAndOnlyTheHubEndsWithTheScene) {
    const EconomyManager& economy = EconomyManager::Get();
    EXPECT_EQ(economy.Owner().Name(), "EconomyManager");
    const Handle<SceneObject> copy = &Scene::Current().CreateObject("Copy");
    copy->Add<EconomyManager>();
    EXPECT_FALSE(copy);

    // The spy's subscription belongs to the hub of the old scene, so a change made after the load
    // is not counted, though the manager is still the same object.
    const EventSpy changes(Events::EconomyChanged);
    Scene::Current().Load(SceneObject("Next"));
    EXPECT_EQ(&EconomyManager::Get(), &economy);
    EconomyManager::Get().AddLingBi(1);
    EXPECT_EQ(changes.Count, 0);
}

// Instance makes a manager on demand, but during the quit it gives null. The answer is kept in a
// static because the Straggler is gone when it is read, and a local struct cannot capture.
TEST_F(SingletonTest, AManagerIsNotMadeAgainAtQuitButIsNewInTheNextRun) {
    static bool wasGone;
    struct Straggler : Singleton<Straggler> {
        void OnDestroy() override { wasGone = !EconomyManager::Instance(); }
    };
    EconomyManager::Get().AddLingBi(5);
    ASSERT_TRUE(Straggler::Instance());

    Start();

    EXPECT_TRUE(wasGone);
    EXPECT_EQ(EconomyManager::Get().LingBi(), 0);
}

// Adding 0, adding 10 and spending 10 make the three announcements; the refused 11 makes none.
TEST_F(CoreTest, CurrenciesAnnounceEveryChangeButNoRefusalAndSaturate) {
    EconomyManager& economy = EconomyManager::Get();
    const EventSpy changes(Events::EconomyChanged);
    economy.AddLingBi(0);
    economy.AddXianYuan(10);
    EXPECT_FALSE(economy.SpendXianYuan(11));
    EXPECT_TRUE(economy.SpendXianYuan(10));
    EXPECT_EQ(economy.XianYuan(), 0);
    EXPECT_EQ(changes.Count, 3);

    constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
    economy.AddLingBi(Largest);
    economy.AddLingBi(1);
    EXPECT_EQ(economy.LingBi(), Largest);
}

TEST_F(CoreTest, TheWallClockGivesWholeSeconds) {
    // The fraction is dropped, not rounded: 1.9 gives 1.
    Clock.UnixAtStart = 1.9;
    EXPECT_EQ(UnixTimeUtc::NowSeconds(), 1);
}

} // namespace
} // namespace Qavo
