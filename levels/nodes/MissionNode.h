#pragma once

#include <string>
#include <vector>

#include "levels/nodes/EasyPrefabExData.h"

namespace engine {
class GameObject;
}

namespace game {

// A node of a level's mission graph. Nodes start, complete and hand over to a sibling by
// fixed rules over the object tree; the object's name shows the state (name, name +
// "--Running...", name + "--Done").
class MissionNode : public EasyPrefabExData {
public:
    enum class JumpType : int { NEXT = 0, BACK = 1, JUMP = 2 };

    bool isParent = false;
    bool isParallel = false;
    bool isAutoComplete = false;
    bool isCompleteParent = false;
    std::string nodeName;
    bool isActive = false;
    JumpType jumpType = JumpType::NEXT;
    int JumpTo = 0;

    void GetExData() override;
    void SetExData(const std::vector<EasyPrefabsStringData>& list) override;

    virtual void MissionInit();
    virtual void MissionStart();
    virtual void MissionComplete();
    void MissionJump();

    // The first-frame step of a plain node: its MissionInit.
    void Start() override;

    // Starts the first mission node of `target` (none: nothing). A node that is started again
    // while its own start is still running would loop without end, so that start is refused
    // with an error line.
    static void StartNode(engine::GameObject* target);

protected:
    // The running name, as the base start sets it; some kinds set it again after the base.
    void MarkRunning();

private:
    int startDepth_ = 0;
};

}  // namespace game
