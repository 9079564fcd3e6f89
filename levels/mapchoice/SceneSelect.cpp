/*
 * Builds one card per map key, then keeps the description in step with the chosen card. Start
 * stores a valid choice, makes and loads the cards, and posts "FreashSceneChoose"; the card whose
 * key matches answers with "FreashInfo", and FreashInfo takes its sender as nowButton. Sake
 * depends on that answer, while the two navigation methods only start a scene change.
 */
#include "levels/mapchoice/SceneSelect.h"

#include <string>
#include <vector>

#include "levels/mapchoice/SceneChanger.h"
#include "platform/core/Debug.h"
#include "platform/runtime/NotificationCenter.h"
#include "shell/data/Main.h"
#include "shell/data/VexSceneDataData.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "vehicles/unlock/UnlockAnimate.h"

namespace game {

void SceneSelect::Start() {
    if (!sceneCreator) {
        engine::Debug::LogError("SceneSelect: the card maker is not set", gameObject());
        return;
    }
    Main* main = Main::Sington();
    const std::vector<std::string>* keys = main->GetKeysBySchema("SceneData");
    if (!keys || keys->empty()) {
        // MakeList always makes one copy, which would be a card for a map that does not exist.
        engine::Debug::LogError("SceneSelect: the data table holds no maps", gameObject());
        return;
    }
    // A stored choice that names no map gives way to the first, so one card shows chosen.
    const std::string chosen = SceneChanger::ChosenMapKey();
    // Cards compare their keys with the stored one, so the replacement has to be saved before the
    // refresh is posted.
    if (chosen != main->GetUserData()->nowScene()) main->GetUserData()->set_nowScene(chosen);

    std::vector<engine::Ref<engine::GameObject>> cards = sceneCreator->MakeList(static_cast<int>(keys->size()));
    // Card i takes key i; the double bound covers a list whose length differs from the key count.
    for (size_t i = 0; i < cards.size() && i < keys->size(); ++i) {
        SceneButton* card = cards[i] ? cards[i]->GetComponent<SceneButton>() : nullptr;
        if (card) card->LoadData((*keys)[i]);
        else engine::Debug::LogError("SceneSelect: a card has no SceneButton", cards[i].get());
    }
    // Observes before posting, so the chosen card's reply to the post below finds this listener.
    engine::NotificationCenter::Default().AddObserver(this, "FreashInfo");
    engine::NotificationCenter::Default().PostNotification(this, "FreashSceneChoose");
}

void SceneSelect::FreashInfo(const engine::Notification& note) {
    auto* card = dynamic_cast<SceneButton*>(note.sender.get());
    // A sender without a record is ignored, and the previous card and text stay.
    if (!card || !card->data) return;
    nowButton = card;
    if (info) info->text = card->data->info();
}

void SceneSelect::Sake() {
    if (!nowButton) {
        engine::Debug::Log("SceneSelect: no map card is chosen to shake");
        return;
    }
    if (auto* animate = nowButton->GetComponent<UnlockAnimate>()) animate->shake();
    else engine::Debug::LogError("SceneSelect: the chosen card has no UnlockAnimate", nowButton->gameObject());
}

void SceneSelect::OnBack() { ChangeScene::StartChange("Cover", 2.0f); }

void SceneSelect::OnNext() { Loading::LoadScene("Garage", "Loading"); }

}  // namespace game
