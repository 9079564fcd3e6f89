/*
 * Holds the arguments of a push and replays them on the scene's manager when asked. The same
 * request can be pushed repeatedly, since Push leaves its values unchanged.
 */
#include "ui/WidgetPushData.h"

#include "ui/WidgetManager.h"

namespace game::Tessaly::Widget {

// compositieId is not a parameter and stays None, so Push goes straight to id.
WidgetPushData::WidgetPushData(WidgetName id_, bool isPlayHideTween_, bool lastActive_, bool lastInteractive_,
                               bool firstChild_, bool isPlayShowTween_)
    : id(id_),
      isPlayHideTween(isPlayHideTween_),
      lastActive(lastActive_),
      lastInteractive(lastInteractive_),
      firstChild(firstChild_),
      isPlayShowTween(isPlayShowTween_) {}

Widget* WidgetPushData::Push() const {
    // The manager is looked up at each push, so the request does not keep one from an earlier
    // scene.
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return nullptr;
    return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
}

std::string WidgetPushData::ToString() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    return WidgetNameToString(compositieId) + ", " + WidgetNameToString(id) + ", " + flag(isPlayHideTween) + ", " +
           flag(lastActive) + ", " + flag(lastInteractive) + ", " + flag(firstChild);
}

}  // namespace game::Tessaly::Widget
