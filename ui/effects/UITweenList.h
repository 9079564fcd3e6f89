#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "ui/UITween.h"

namespace game::Tessaly::Widget {

// Plays groups of panel tweens one group after another, with an interval between groups and
// an extra delay per group, for staggered entrances and exits of panel contents.
class UITweenList : public engine::Behaviour {
public:
    using Items = std::vector<engine::Ref<UITween>>;
    using TweenEventMethod = std::function<void(const Items& items, bool ingorePreState)>;
    using TweenStateMethod = std::function<void(const Items& items)>;

    struct TweenElement {
        float delayTime = 0.0f;
        Items items;
        bool CheckIfActiveItems() const;
    };

    bool isAutoPlay = false;
    bool ignoreInactiveItemDelay = true;
    bool ignoreTimeScale = true;
    float showInterval = 0.3f;
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;
    std::vector<TweenElement> elementList;
    std::vector<TweenElement> elementHideList;
    bool delayToShow = false;
    bool delayToHide = false;
    float delayLeft = -1.0f;

    void Start() override;
    void Update() override;

    float ShowTweens();
    float HideTweens();
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }
    void ShowTweens(float delay);
    void HideTweens(float delay);
    void SetTweensInitShow();
    void SetTweenInitHide();

    // Starts every group with its staggered delay and gives the time at which a further
    // group would start. Delayed starts die with `owner` when one is given.
    static float StartTweens(const TweenEventMethod& eventMethod, const std::vector<TweenElement>& elementList,
                             float interval, bool ignoreInactiveItemDelay, bool ignoreTimeScale,
                             const engine::Object* owner = nullptr);
    static void StartTweens(const TweenEventMethod& eventMethod, const Items& items, float delay, bool ignoreTimeScale,
                            const engine::Object* owner = nullptr);
    static void SetTweenState(const TweenStateMethod& eventMethod, const std::vector<TweenElement>& elementList);
    static void SetTweenState(const TweenStateMethod& eventMethod, const TweenElement& element);

private:
    void RebuildHideList();
};

}  // namespace game::Tessaly::Widget
