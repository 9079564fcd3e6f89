/*
 * Covers calls made by method name, both delayed through Invoke and sent through the notification
 * center. Clocked's methods are first registered under their names with the world's type registry,
 * so that a string can stand for a method. Each test then advances the world or posts a
 * notification and reads the fields that the methods changed.
 */
#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

struct Clocked : Behaviour {
    int ticks = 0;
    std::string lastSender;
    int coins = 0;
    void Tick() { ++ticks; }
    // Takes the notification, while the other two registered methods have no parameter. A missing
    // sender gives an empty name, and missing coins leave the old amount.
    void FreashCoins(const Notification& n) {
        lastSender = n.sender ? n.sender->name() : "";
        if (auto it = n.data.find("coins"); it != n.data.end()) it->second.To(coins);
    }
    void MissionComplete() { ++ticks; }
};

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        world.engine().types().Type<Clocked>("Clocked")
            .Base<Behaviour>()
            .Method("Tick", &Clocked::Tick)
            .Method("FreashCoins", &Clocked::FreashCoins)
            .Method("MissionComplete", &Clocked::MissionComplete);
    }
    testing::World world;
};

TEST_F(Timers, InvokeFiresOnceOnScaledTimeAndRepeatingKeepsGoing) {
    Clocked* c = world.Create()->AddComponent<Clocked>();
    c->Invoke("Tick", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    Time::set_timeScale(0.0f);
    world.Advance(1.0);
    EXPECT_EQ(c->ticks, 0);
    Time::set_timeScale(1.0f);
    world.Advance(0.6);
    EXPECT_EQ(c->ticks, 1);
    EXPECT_FALSE(c->IsInvoking());

    c->InvokeRepeating("Tick", 0.0f, 0.25f);
    world.Advance(1.0);
    // ticks is already 1, and calls due at 0, 0.25, 0.5 and 0.75 s would bring it to 5; the bound
    // of 4 leaves room for one falling late.
    EXPECT_GE(c->ticks, 4);
    c->CancelInvoke("Tick");
    int before = c->ticks;
    world.Advance(1.0);
    EXPECT_EQ(c->ticks, before);
}

TEST_F(Timers, UnknownMethodIsAnErrorAndADestroyedOwnerIsNeverCalled) {
    Clocked* c = world.Create()->AddComponent<Clocked>();
    c->Invoke("NoSuchMethod", 0.1f);
    EXPECT_TRUE(world.log().Contains("NoSuchMethod", LogType::Error));
    EXPECT_FALSE(c->IsInvoking());

    Clocked* doomed = world.Create()->AddComponent<Clocked>();
    doomed->Invoke("Tick", 0.1f);
    Object::DestroyImmediate(doomed->gameObject());
    world.Advance(0.5);  // would crash or count if the timer outlived its owner
    // The one error is the unknown method's, so the destroyed owner's timer added none.
    EXPECT_EQ(world.log().Count(LogType::Error), 1u);
}

TEST_F(Timers, NotificationsReachLiveObserversWithSenderAndData) {
    auto& center = NotificationCenter::Default();
    Clocked* a = world.Create("a")->AddComponent<Clocked>();
    Clocked* b = world.Create("b")->AddComponent<Clocked>();
    GameObject* sender = world.Create("shop");
    center.AddObserver(a, "FreashCoins");
    center.AddObserver(a, "FreashCoins");  // once per name
    center.AddObserver(b, "FreashCoins");
    center.AddObserver(a, "MissionComplete");
    // b is still registered when it dies; no RemoveObserver call precedes the post.
    Object::DestroyImmediate(b->gameObject());

    center.PostNotification(sender, "FreashCoins", {{"coins", 250}});
    center.PostNotification(sender, "MissionComplete");
    EXPECT_EQ(a->lastSender, "shop");
    EXPECT_EQ(a->coins, 250);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(center.ObserverCount("FreashCoins"), 1u);  // the dead one was pruned

    center.RemoveObserver(a, "MissionComplete");
    center.PostNotification(sender, "MissionComplete");
    EXPECT_EQ(a->ticks, 1);
}

}  // namespace
}  // namespace engine
