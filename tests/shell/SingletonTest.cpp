/*
 * Pins down how wSingleton finds, keeps and forgets its instance, with an empty component in a
 * simulated world. The static m_instance outlives objects and worlds, so the tests look at what
 * Instance() gives after duplicates, deactivation, destruction and the end of an engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/testing/World.h"
#include "shell/wSingleton.h"

namespace game {
namespace {

struct Radio : wSingleton<Radio> {};

class Singleton : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(Singleton, DuplicateIsGoneAtTheEndOfItsCreationFrame) {
    Radio* first = world.Create("first")->AddComponent<Radio>();
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> second(world.Create("second"));
    second->AddComponent<Radio>();

    EXPECT_EQ(Radio::Instance(), first);
    EXPECT_TRUE(second) << "the duplicate leaves at the end of the frame, not at once";
    world.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Radio::Instance(), first);
}

TEST_F(Singleton, InactiveInstanceIsNotFoundAndNothingIsCreated) {
    engine::GameObject* go = world.Create("radio");
    go->SetActive(false);
    go->AddComponent<Radio>();

    EXPECT_EQ(Radio::Instance(), nullptr);
    // Passing true includes inactive objects; a count of 1 shows that the lookup made no second
    // one.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Radio>(true).size(), 1u);
}

TEST_F(Singleton, DestroyedInstanceCountsAsNothingAndTheNextOneIsFound) {
    engine::GameObject* old = world.Create("old");
    old->AddComponent<Radio>();
    engine::Object::Destroy(old);
    world.Step(1);
    EXPECT_EQ(Radio::Instance(), nullptr);

    // Nothing registered: the lookup has to search the scenes itself.
    Radio* fresh = world.Create("new")->AddComponent<Radio>();
    Radio::m_instance = nullptr;
    EXPECT_EQ(Radio::Instance(), fresh);
    EXPECT_EQ(Radio::m_instance, fresh) << "the found instance is kept";
}

TEST_F(Singleton, InstanceOfAnEarlierEngineReadsAsNothing) {
    {
        // The inner world ends with its scope while m_instance still remembers its Radio.
        engine::testing::World earlier;
        earlier.Create("radio")->AddComponent<Radio>();
        ASSERT_NE(Radio::Instance(), nullptr);
    }
    EXPECT_EQ(Radio::Instance(), nullptr);
}

}  // namespace
}  // namespace game
