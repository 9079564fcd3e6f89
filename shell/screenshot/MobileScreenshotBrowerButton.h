#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::MobileScreenshot {

// The gallery button with its badge: the number of pictures saved since the gallery was last
// opened, kept in the store so it survives a restart.
class MobileScreenshotBrowerButton : public engine::Behaviour {
public:
    static constexpr const char* kElementCountKey = "MobileScreenshotBrowerButton_ElementCount";

    static inline engine::Ref<MobileScreenshotBrowerButton> _instance;
    static inline int elementCount = 0;
    engine::Ref<engine::Transform> dotFlag;
    engine::Ref<engine::Text> targetElementCountText;
    engine::Ref<engine::RectTransform> rootTransform;

    static MobileScreenshotBrowerButton* Instance() { return _instance.get(); }
    static int GetElementCount();
    static void SetElementCount(int count);
    static void FreshElementCount(int count);
    static void AddElementCount(int count = 1);
    static void ClearElementCount();

    void Reset();  // editor: takes its own rect
    void Start() override;
    void FreshElementCount(bool withoutTween = false);
    void ShowScreenshotBrowser();
    void ShowScreenshotBrowserWithIndex();
};

}  // namespace game::MobileScreenshot
