#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/WidgetName.h"

namespace game {

// Shows, hides, scales or moves scene items by whether one of a list of panels is open: an
// item that would clash with such a panel steps aside while it shows. "Available" means no
// listed panel is open (on top only, unless requireTopWidget is off).
class WidgetConflictDetect : public engine::Behaviour {
public:
    bool stateFlag = false;
    bool preStateFlag = true;
    std::vector<engine::Ref<engine::GameObject>> setActiveItems;
    std::vector<engine::Ref<engine::GameObject>> setInverseActiveItems;
    std::vector<engine::Ref<engine::RectTransform>> scaleItems;
    engine::Vector3 availableStateScale = engine::Vector3::one();
    engine::Vector3 unAvailableStateScale = engine::Vector3::one();
    std::vector<engine::Ref<engine::RectTransform>> positionItems;
    engine::Vector3 availableStatePosition;
    engine::Vector3 unAvailableStatePosition;
    bool requireTopWidget = true;
    std::vector<Tessaly::Widget::WidgetName> conflictWidgets;

    void Start() override;
    void Update() override { CheckState(); }

    bool CheckAvailable() const;
    void CheckState();
    void SetState();
    void SetState(bool flag);
    void SetScale(const engine::Vector3& scale);
    void SetPosition(const engine::Vector3& anchoredPosition3D);

    static bool CheckWidgetContainInList(const std::vector<Tessaly::Widget::WidgetName>& ids, bool requireTopWidget);
    static bool CheckIsTargetWidgetState(Tessaly::Widget::WidgetName id, bool requireTopWidget);
};

}  // namespace game
