#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/World.h"

namespace engine {

// Records every contact message its object receives, as "TriggerEnter other".
struct ContactLog : Behaviour {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* c) override { events.push_back("TriggerEnter " + c->name()); }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider* c) override { events.push_back("TriggerExit " + c->name()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("CollisionEnter " + c.collider->name());
        last = c;
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit " + c.collider->name()); }
    int stays = 0;
    Collision last;
};

// A fresh engine with the physics types, and builders for the usual bodies.
class PhysicsTest : public ::testing::Test {
public:
    testing::World world;
    PhysicsTest() { RegisterPhysicsTypes(world.engine().types()); }

    // A static box: its transform carries the place, the collider the size.
    GameObject* StaticBox(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        GameObject* go = world.Create(name);
        go->transform()->set_position(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->set_size(size);
        box->set_isTrigger(trigger);
        return go;
    }
    GameObject* Ground(float top = 0.0f) { return StaticBox("Ground", {0, top - 0.5f, 0}, {200, 1, 200}); }
    // A dynamic unit box.
    Rigidbody* DynamicBox(const std::string& name, Vector3 position, float mass = 1.0f) {
        GameObject* go = world.Create(name);
        go->transform()->set_position(position);
        go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->set_mass(mass);
        return rb;
    }
    // Runs fixed steps of 0.02 s by stepping frames of the same length.
    void Seconds(double s) {
        world.set_frameTime(0.02);
        world.Advance(s);
    }
};

}  // namespace engine
