/*
 * Plays the "Help" tween when the object is enabled and leaves the screen through one of two scene
 * changes.
 */
#include "ui/menus/HelpCtrl.h"

#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "ui/named/UITween.h"

namespace game {

void HelpCtrl::OnEnable() { UITween::ShowTween("Help"); }
void HelpCtrl::OnBack() { ChangeScene::StartChange("Cover", 2.0f); }
void HelpCtrl::OnPlay() { Loading::LoadScene("Garage", "Loading"); }

}  // namespace game
