/*
 * Swaps a scenery placeholder for a randomly drawn variant of one map look. ChangeSkin gets the
 * template's ItemSkin from LoadTemplate, draws against the look's density, then copies a variant
 * into the placeholder's place and destroys the placeholder. Templates are instantiated once per
 * scene under an inactive holder and shared by all placeholders of the same type through
 * loadedTemplates.
 */
#include "vehicles/scenery/ItemSkin.h"

#include <map>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "vehicles/scenery/MapSkinIndex.h"

namespace game {

engine::Ref<ItemSkin> ItemSkin::loadSkinItem;

namespace {

// Loaded templates sit under one inactive object of the scene, so their placeholders never
// run their own first frame and their variants neither draw nor turn up in lookups. They go
// with the scene, and the next scene loads them again.
engine::Ref<engine::GameObject> templateHolder;
std::map<std::string, engine::Ref<ItemSkin>> loadedTemplates;

engine::Transform* TemplateHolder() {
    if (!templateHolder) {
        // A missing holder means its scene is gone and the cached copies with it, so the map must
        // start empty.
        loadedTemplates.clear();
        engine::GameObject* holder = engine::GameObject::Create("SkinTemplates");
        holder->SetActive(false);
        templateHolder = holder;
    }
    return templateHolder->transform();
}

}  // namespace

void ItemSkin::Start() {
    if (engine::SceneManager::GetActiveScene().name() == "Garage") ChangeSkin(MapSkinIndex::Current());
}

ItemSkin* ItemSkin::LoadTemplate(const std::string& type) {
    const std::string path = "Skin/" + type;
    // Must come before the lookup, because creating a new holder clears the map being searched.
    engine::Transform* holder = TemplateHolder();
    if (auto it = loadedTemplates.find(path); it != loadedTemplates.end() && it->second) return it->second.get();
    auto* original = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, holder);
    ItemSkin* skin = copy ? copy->GetComponent<ItemSkin>() : nullptr;
    if (!skin) {
        engine::Debug::LogError("ItemSkin: the template \"" + path + "\" has no ItemSkin on its root");
        // The unusable copy is removed and not cached; otherwise each further attempt would leave
        // another one under the holder.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    loadedTemplates[path] = skin;
    return skin;
}

void ItemSkin::ChangeSkin(int index) {
    ItemSkin* loaded = LoadTemplate(type);
    loadSkinItem = loaded;
    if (!loaded) return;
    const float r = engine::Random::value();
    // The index comes from the map, not from this template, so a template with 3 looks accepts
    // only 0 to 2.
    if (index < 0 || index >= static_cast<int>(loaded->skinList.size())) {
        engine::Debug::LogError("ItemSkin: \"Skin/" + type + "\" has no look " + std::to_string(index) + " (it has " +
                                    std::to_string(loaded->skinList.size()) + "); the placeholder stays",
                                gameObject());
        return;
    }
    const ItemSkinMember& member = loaded->skinList[index];
    // With a density of 0.3, a draw of 0.5 removes the placeholder and a draw of 0.2 keeps it for
    // replacement.
    if (r > member.density) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::GameObject* variant = member.GetNewItem();
    if (!variant) {
        engine::Debug::LogError("ItemSkin: look " + std::to_string(index) + " of \"Skin/" + type +
                                    "\" has no variants; the placeholder stays",
                                gameObject());
        return;
    }
    engine::Transform* here = transform();
    // Using the placeholder's own parent also takes the copy out from under the inactive template
    // holder.
    engine::GameObject* copy = engine::Instantiate(variant, here->position(), here->rotation(), here->parent());
    if (copy) copy->transform()->set_localScale(here->localScale());
    // The placeholder goes last, as its transform supplies the copy's position, rotation, parent
    // and scale.
    engine::Object::Destroy(gameObject());
}

}  // namespace game
