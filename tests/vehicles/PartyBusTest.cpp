/*
 * Checks how `PartyBus` applies a car's record to its model: steering and top speed on a car with
 * a controller, paint and wheels on two materials. A test may edit a record first, then `MakeCar`
 * builds the model and posts the refresh notification that makes the bus read its record. Previews
 * travel the same way, with a button as the sender that hands over the item to show. Textures are
 * compared by pointer, which works because the resource cache returns the same object for the same
 * path.
 */
#include <memory>

#include "VehicleWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ResourceCache.h"
#include "shell/data/Main.h"
#include "shell/data/VexLookup.h"
#include "vehicles/look/IVexItemSource.h"
#include "vehicles/look/PartyBus.h"

namespace game::vehicles_test {
namespace {

using engine::Material;

// A garage item button as the previews see it.
struct ItemButton : engine::Behaviour, IVexItemSource {
    // The bus gets the previewed item by asking the sender of the notification, so this must be
    // filled before the notification is posted.
    std::shared_ptr<VexItemData> item;
    std::shared_ptr<VexItemData> PreviewItem() const override { return item; }
};

class CarLook : public VehicleWorld {
protected:
    // The result is the record held in the game data, not a copy, so a change made through it is
    // what the bus reads later. Callers use it unchecked, so the key must exist.
    template <class T>
    std::shared_ptr<T> Record(const std::string& key) {
        return TryGetRecord<T>(Main::Sington()->GetGameDate(), key).record;
    }
    // A texture that can't be loaded comes back as null, and two nulls compare equal, so a
    // comparison with this result proves a paint job only next to a check for non-null.
    static std::shared_ptr<engine::Texture> Tex(const std::string& name) {
        return std::dynamic_pointer_cast<engine::Texture>(
            engine::ResourceCache::Current().LoadShared("CarTex/" + name, typeid(engine::Texture)));
    }
    // A car model of `carName`; drivable ones carry the car controller.
    PartyBus* MakeCar(const std::string& carName, bool drivable, bool useColor = false) {
        engine::GameObject* car = world.Create(carName);
        if (drivable) {
            car->AddComponent<engine::BoxCollider>();
            car->AddComponent<engine::Rigidbody>();
            car->AddComponent<engine::CarController>();
        }
        auto* bus = car->AddComponent<PartyBus>();
        bus->body = std::make_shared<Material>();
        bus->wheel = std::make_shared<Material>();
        bus->CarName = carName;
        bus->isUseColor = useColor;
        // The refresh must come after the name and the colour switch are set, as the bus looks up
        // its record by name and picks texture or colour from the switch. A null sender means no
        // item is being previewed.
        engine::NotificationCenter::Default().PostNotification(nullptr, "FreashPartyBusSurface");
        return bus;
    }
    void Preview(const std::string& notification, const std::string& itemKey) {
        auto* button = world.Create("ItemButton")->AddComponent<ItemButton>();
        button->item = Record<VexItemData>(itemKey);
        engine::NotificationCenter::Default().PostNotification(button, notification);
    }
};

TEST_F(CarLook, UpgradeLevelSetsSteerAndTopSpeed) {
    struct Case {
        int level;
        float steer, top;  // car2: handl 32 + 1 per level, speed 68 + 4.5 per level
    };
    for (Case c : {Case{0, 32.0f, 68.0f}, Case{5, 37.0f, 90.5f}}) {
        // The level goes into the record before the car is made, because the tuning is read when
        // the car is set up. Level 5 gives 32 + 5 * 1 = 37 for steering and 68 + 5 * 4.5 = 90.5
        // for speed.
        Record<VexCarData>("car2")->set_nowLevel(c.level);
        PartyBus* bus = MakeCar("car2", true);
        auto* controller = bus->GetComponent<engine::CarController>();
        EXPECT_FLOAT_EQ(controller->steerAngle, c.steer) << "level " << c.level;
        EXPECT_FLOAT_EQ(controller->topSpeed, c.top) << "level " << c.level;

        bus->ChangeToLowSpeed();
        // The low speed is 10 at both levels, while the high speed goes back to the value from the
        // record.
        EXPECT_FLOAT_EQ(controller->topSpeed, 10.0f);
        bus->ChangeToHighSpeed();
        EXPECT_FLOAT_EQ(controller->topSpeed, c.top);
        EXPECT_FLOAT_EQ(controller->steerAngle, c.steer) << "the speed switch leaves the steering alone";
        // Removed at once so that the next level is tested with a single car2 in the world.
        engine::Object::DestroyImmediate(bus->gameObject());
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CarLook, PaintsTheChosenItemsAsTexturesOrColour) {
    PartyBus* textured = MakeCar("car2", false);
    EXPECT_EQ(textured->body->mainTexture(), Tex("car2_Paint1"));
    EXPECT_EQ(textured->wheel->mainTexture(), Tex("car2_Wheel1"));
    // Rules out that both sides of the comparison above were null.
    EXPECT_NE(textured->body->mainTexture(), nullptr);

    auto earlier = std::make_shared<engine::Texture2D>(2, 2);
    PartyBus* coloured = MakeCar("car2", false, true);
    coloured->body->set_mainTexture(earlier);
    // `MakeCar` has already refreshed once, so a second refresh is needed with the known texture
    // in place to show that a colour paint doesn't touch it.
    coloured->FreashPartyBusSurface();
    EXPECT_EQ(coloured->body->color(), engine::Color(0.86f, 0.12f, 0.12f, 1.0f));
    EXPECT_EQ(coloured->body->mainTexture(), earlier) << "a colour paint leaves the body texture";
    EXPECT_EQ(coloured->wheel->mainTexture(), Tex("car2_Wheel1")) << "wheels are always textured";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CarLook, APreviewLastsUntilTheNextRefreshAndChangesNoRecord) {
    PartyBus* bus = MakeCar("car1", false);
    Preview("FreshLockedPaintItem", "car1_Paint3");
    // The wheel preview must not undo the paint preview before it, as both slots are checked
    // afterwards.
    Preview("FreshLockedWheelItem", "car1_Wheel4");
    EXPECT_EQ(bus->body->mainTexture(), Tex("car1_Paint3"));
    EXPECT_EQ(bus->wheel->mainTexture(), Tex("car1_Wheel4"));

    engine::NotificationCenter::Default().PostNotification(nullptr, "FreashPartyBusSurface");
    EXPECT_EQ(bus->body->mainTexture(), Tex("car1_Paint1"));
    EXPECT_EQ(bus->wheel->mainTexture(), Tex("car1_Wheel1"));
    // The textures alone wouldn't show it if a preview had been stored as the chosen paint, so the
    // record is checked as well.
    EXPECT_EQ(Record<VexCarData>("car1")->nowpaint()->Key, "car1_Paint1");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CarLook, AShowModelGetsTheLookOnlyAndAMissingTextureClearsTheSlot) {
    auto paint = Record<VexItemData>("car3_Paint1");
    // The name is changed before the car is made, so the very first refresh meets the missing
    // texture. The wheels must still be painted after the body fails.
    paint->set_resouce("NoSuchTexture");
    PartyBus* bus = MakeCar("car3", false);
    EXPECT_EQ(bus->body->mainTexture(), nullptr);
    EXPECT_EQ(bus->wheel->mainTexture(), Tex("car3_Wheel1"));
    EXPECT_EQ(bus->GetComponent<engine::CarController>(), nullptr);
    EXPECT_TRUE(world.log().Contains("CarTex/NoSuchTexture", engine::LogType::Error));

    bus->ChangeToLowSpeed();  // the speed switch is for the drivable car only
    // Without a controller the call must log an error and return instead of using a null pointer.
    EXPECT_TRUE(world.log().Contains("ChangeToLowSpeed needs a CarController", engine::LogType::Error));
}

}  // namespace
}  // namespace game::vehicles_test
