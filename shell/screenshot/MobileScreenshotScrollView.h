#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/screenshot/ScreenshotData.h"

namespace game::MobileScreenshot {

class MobileScreenshotElement;
class MobileScreenshotManager;
class MobileScreenshotScrollRect;

// The gallery: one page per picture on an endless horizontal strip, newest first. A pool of
// 2n + 1 elements is moved by whole loops to stay around the view, each bound every frame to
// the record of the page it sits on. Page k sits at strip position -d * k (d: the element
// width plus the gap) and shows record k modulo the count; page indices are unbounded.
class MobileScreenshotScrollView : public engine::Behaviour {
public:
    bool setTimeScale = true;
    engine::Ref<MobileScreenshotManager> manager;
    int preLoadCountInSidee = 1;
    int preLoadDataLimit = -1;
    bool loop = true;
    std::vector<ScreenshotDataPtr> dataList;
    std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
    engine::Ref<MobileScreenshotElement> elementPrefab;
    engine::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::RectTransform> showPosition;
    float pagesOffset = 10.0f;
    engine::Vector3 pageLocalPositionVector;
    engine::Ref<engine::RectTransform> pageRoot;
    float targetPagePosition = 0.0f;
    float pageMoveSpeed = 800.0f;
    float pageMoveDuration = 1.0f;
    int loopClampCount = 5;
    engine::Ref<engine::Transform> loadingFlag;
    float rotationSpeed = 0.0f;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::GameObject> emptyListTip;
    engine::Ref<engine::Text> pageIndexText;
    std::string pageIndexFormat;
    engine::Ref<MobileScreenshotScrollRect> pageScrollRect;
    int _currentDataIndex = 0;
    int _targetDataIndex = 0;
    bool onDraging = false;

    void Reset();  // editor: names the object
    void Update() override;

    void Load(const std::vector<ScreenshotDataPtr>& list, int showIndex = -1);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void ShowPageElement(int targetIndex, bool withoutTween = false);
    void OnBeginDrag();
    void OnDrag() {}
    void OnEndDrag();

    MobileScreenshotElement* Element(int index) const;
    ScreenshotDataPtr Data(int index) const;
    static int RepeatIndex(int index, int Count);
    int DataIndex(const MobileScreenshotElement* elemet) const;
    int DataIndex(int screenshotElementIndex) const { return DataIndex(Element(screenshotElementIndex)); }

    float PagePosition();
    void set_PagePosition(float p);
    MobileScreenshotElement* currentElement();
    ScreenshotDataPtr currentData();
    int CurrentDataIndex();
    void set_CurrentDataIndex(int v);
    int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
    void set_TargetDataIndex(int v);
    float LimitPosition() const { return PageDistance() * static_cast<float>(preLoadCountInSidee); }

    int CaculatePageIndex(float position) const;
    bool InPreLoadRange(int index, int showedIndex) const;
    void FreshElementDatas(int targetIndex);
    void Init();
    void LoadAllSprites();

private:
    float PageDistance() const;
    int Count() const { return static_cast<int>(dataList.size()); }
    int PoolCount() const { return static_cast<int>(screenshotElementList.size()); }
    float GlideSpeed() const;
    void FreshIndexTextInfo(int index);
    void Recycle(float p);
    void SpinLoadingFlag();
};

}  // namespace game::MobileScreenshot
