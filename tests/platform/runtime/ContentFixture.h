/*
 * Gives the content tests their ground: components to fill, a content folder on disk and a world
 * to load into. ContentTest builds the folder first and the world second, then registers the test
 * types, so a test body can write files and load them at once. A test writes JSON through
 * TempContent, loads it through the runtime, and reads the outcome from the components and from
 * Errors(). The content root is set through a static call, so two TempContent objects alive
 * together would displace each other's root.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/TextAsset.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"

namespace engine::content_tests {

// The gap before Gold tells a value from a position: Gold is third in the list but must come out
// as 4.
enum class Paint { Red = 0, Blue = 1, Gold = 4 };

// A component with a field of every shape content can set. Awake records what it saw, to show
// that references are in place before it runs.
struct Car : Behaviour {
    float speed = 0;
    int gear = 0;
    int64_t mileage = 0;
    double fuel = 0;
    bool lights = false;
    std::string model;
    Paint paint = Paint::Red;
    Vector3 offset;
    Quaternion tilt;
    std::vector<int> gears;
    std::vector<std::string> names;
    Ref<Transform> seat;
    Ref<GameObject> driver;
    Ref<Car> buddy;
    std::vector<Ref<GameObject>> wheels;
    Ref<TextAsset> notes;
    Ref<ObjectTemplate> trailer;

    // Neither this nor driverAtAwake is registered below, so content cannot name them as fields.
    int awakeCount = 0;
    GameObject* driverAtAwake = nullptr;
    void Awake() override {
        ++awakeCount;
        driverAtAwake = driver.get();
    }
};

struct Sign : Behaviour {
    std::string text;
};

inline void RegisterTestTypes(TypeRegistry& reg) {
    RegisterRuntimeTypes(reg);
    // These pairs repeat the enum by hand, so a change to Paint must be made here too.
    reg.Enum<Paint>("Paint", {{"Red", 0}, {"Blue", 1}, {"Gold", 4}});
    reg.Type<Car>("Game.Car")
        .Base<Behaviour>()
        .Field("speed", &Car::speed)
        .Field("gear", &Car::gear)
        .Field("mileage", &Car::mileage)
        .Field("fuel", &Car::fuel)
        .Field("lights", &Car::lights)
        .Field("model", &Car::model)
        .Field("paint", &Car::paint)
        .Field("offset", &Car::offset)
        .Field("tilt", &Car::tilt)
        .Field("gears", &Car::gears)
        .Field("names", &Car::names)
        .Field("seat", &Car::seat)
        .Field("driver", &Car::driver)
        .Field("buddy", &Car::buddy)
        .Field("wheels", &Car::wheels)
        .Field("notes", &Car::notes)
        .Field("trailer", &Car::trailer);
    reg.Type<Sign>("Game.Sign").Base<Behaviour>().Field("text", &Sign::text);
}

// A content folder of its own for one test, made the content root while it lives.
class TempContent {
public:
    TempContent() : root_(folder_.path().string()) {
        std::filesystem::create_directories(root_ + "/scenes");
        std::filesystem::create_directories(root_ + "/resources");
        Content::SetRoot(root_);
    }
    // The body runs before the members are destroyed, so the root is given up while folder_ still
    // exists.
    ~TempContent() { Content::SetRoot({}); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::string& root() const { return root_; }

    void Write(const std::string& relative, const std::string& text) const {
        // The path must be relative, because an absolute right-hand side would replace root_ in
        // the join.
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a load follows. An existing file is overwritten.
        std::ofstream(p, std::ios::binary) << text;
    }
    void WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    }
    // A build list and one scene file per name: {"objects": [{"name": NAME}]}.
    void Scenes(const std::vector<std::string>& names) const {
        std::string list;
        for (const auto& n : names) {
            // Names A and B give "A", "B" in the list. They go in unescaped, so they must hold no
            // quotes or backslashes.
            list += (list.empty() ? "\"" : ", \"") + n + "\"";
            Write("scenes/" + n + ".json", "{\"objects\": [{\"name\": \"" + n + " root\"}]}");
        }
        Write("build.json", "{\"scenes\": [" + list + "]}");
    }

private:
    // Must stay above root_, which is initialised from its path.
    testing::TempFolder folder_;
    std::string root_;
};

// A fresh world with the test types and a content folder of its own.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() { RegisterTestTypes(world.engine().types()); }

    std::vector<std::string> Errors() { return world.log().Messages(LogType::Error); }

    TempContent content;
    testing::World world;
};

}  // namespace engine::content_tests
