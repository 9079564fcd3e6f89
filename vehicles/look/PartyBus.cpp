/*
 * Dresses a car model from the player's car record and follows garage notifications afterwards.
 * Awake does one full refresh, then subscribes to the refresh and preview notifications, whose
 * names match methods here. A refresh stores the record in cardata, which the top speed is
 * computed from later, so one must have succeeded before ChangeToHighSpeed can work. Previews
 * write only to the materials and leave cardata alone.
 */
#include "vehicles/look/PartyBus.h"

#include <typeindex>

#include "platform/core/GameObject.h"
#include "platform/core/Debug.h"
#include "platform/physics/CarController.h"
#include "platform/render/Texture.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ResourceCache.h"
#include "shell/data/Main.h"
#include "shell/data/VexLookup.h"
#include "vehicles/look/IVexItemSource.h"

namespace game {

namespace {

// A name without a resource gives nothing, which clears the slot it is assigned to.
std::shared_ptr<engine::Texture> CarTexture(const std::string& name) {
    auto asset = engine::ResourceCache::Current().LoadShared("CarTex/" + name, typeid(engine::Texture));
    return std::dynamic_pointer_cast<engine::Texture>(asset);
}

std::shared_ptr<VexItemData> PreviewItemOf(const engine::Notification& note) {
    // The cast gives null for an empty sender as well as for one that offers no preview, so
    // callers need a single null check.
    auto* source = dynamic_cast<IVexItemSource*>(note.sender.get());
    return source ? source->PreviewItem() : nullptr;
}

}  // namespace

void PartyBus::Awake() {
    FreashPartyBusSurface();
    auto& center = engine::NotificationCenter::Default();
    center.AddObserver(this, "FreashPartyBusSurface");
    center.AddObserver(this, "FreshLockedPaintItem");
    center.AddObserver(this, "FreshLockedWheelItem");
}

void PartyBus::FreashPartyBusSurface() {
    VexLookup<VexCarData> lookup = TryGetRecord<VexCarData>(Main::Sington()->GetGameDate(), CarName);
    // The lookup has logged a car the tables lack; such a model keeps the look it has.
    if (!lookup.found || !lookup.record) return;
    // Stored only after a successful lookup, so a failed refresh leaves the previous record for
    // the speed methods.
    cardata = lookup.record;
    if (cardata->nowwheel()) ApplyWheel(*cardata->nowwheel());
    if (cardata->nowpaint()) ApplyPaint(*cardata->nowpaint());

    auto* controller = GetComponent<engine::CarController>();
    if (!controller) return;  // a garage show model: the look only
    // Steering grows linearly with the level: a base of 20 with 2 per level gives 26 at level 3.
    controller->steerAngle = cardata->handl() + cardata->handlAdd() * static_cast<float>(cardata->nowLevel());
    // This overwrites whatever ChangeToLowSpeed set, so a refresh also ends a low-speed phase.
    controller->topSpeed = UpgradedTopSpeed();
}

void PartyBus::FreshLockedPaintItem(const engine::Notification& note) {
    if (auto item = PreviewItemOf(note)) ApplyPaint(*item);
    else engine::Debug::LogError("PartyBus: a paint preview came without an item", this);
}

void PartyBus::FreshLockedWheelItem(const engine::Notification& note) {
    if (auto item = PreviewItemOf(note)) ApplyWheel(*item);
    else engine::Debug::LogError("PartyBus: a wheel preview came without an item", this);
}

void PartyBus::ChangeToLowSpeed() {
    auto* controller = GetComponent<engine::CarController>();
    if (!controller) {
        engine::Debug::LogError("PartyBus: ChangeToLowSpeed needs a CarController on the car", this);
        return;
    }
    controller->topSpeed = kLowTopSpeed;
}

void PartyBus::ChangeToHighSpeed() {
    auto* controller = GetComponent<engine::CarController>();
    if (!controller || !cardata) {
        engine::Debug::LogError("PartyBus: ChangeToHighSpeed needs a CarController and a car record", this);
        return;
    }
    // Computed afresh from the record instead of restoring a saved value, so low and high calls
    // may repeat in any order.
    controller->topSpeed = UpgradedTopSpeed();
}

void PartyBus::ApplyPaint(const VexItemData& paint) {
    if (!body) return;
    // Only one of the two properties is written; the other keeps what the material already had.
    if (isUseColor) body->SetColor("_Color", paint.paintcolor());
    else body->SetTexture("_MainTex", CarTexture(paint.resouce()));
}

void PartyBus::ApplyWheel(const VexItemData& wheelItem) {
    if (wheel) wheel->SetTexture("_MainTex", CarTexture(wheelItem.resouce()));
}

// Dereferences cardata, so callers must have checked it first.
float PartyBus::UpgradedTopSpeed() const {
    return cardata->speed() + cardata->speedAdd() * static_cast<float>(cardata->nowLevel());
}

}  // namespace game
