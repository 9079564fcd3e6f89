#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "vehicles/scenery/ItemSkinMember.h"

namespace game {

// A scenery placeholder (a tree, a bush, a rock) that turns itself into a variant of the
// look the chosen map asks for, or goes. The looks come from the template "Skin/" + type,
// whose own ItemSkin lists one ItemSkinMember per map look; its variants are objects of that
// template. In the garage this happens on the first frame; elsewhere only when called.
class ItemSkin : public engine::Behaviour {
public:
    std::string type = "Tree";
    std::vector<ItemSkinMember> skinList;
    // The ItemSkin of the template loaded last.
    static engine::Ref<ItemSkin> loadSkinItem;

    void Start() override;
    // Replaces this placeholder by a variant of look `index`, or removes it when the draw
    // goes above the look's density. A missing template, a look the template lacks or a
    // look without variants is an error line, and the placeholder stays as it is.
    void ChangeSkin(int index);

private:
    // The template's ItemSkin, from one loaded copy per template and scene.
    static ItemSkin* LoadTemplate(const std::string& type);
};

}  // namespace game
