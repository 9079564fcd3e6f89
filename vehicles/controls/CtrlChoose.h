#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// The control-scheme choice of the pause menu: stores the scheme under "CtrlType" and ticks
// its mark (no mark while the player steers a dinosaur).
class CtrlChoose : public engine::Behaviour {
public:
    static constexpr const char* kCtrlTypeKey = "CtrlType";
    static constexpr int kSchemeCount = 3;

    std::vector<engine::Ref<engine::GameObject>> yess;  // one tick mark per scheme
    int nowChoose = 0;

    // The stored scheme; a value outside 0..2 reads as 0 with an error line.
    static int StoredCtrlType();

    void Start() override;
    void Choose1();
    void Choose2();
    void Choose3();
    void Freash();

private:
    void Choose(int scheme);
};

}  // namespace game
