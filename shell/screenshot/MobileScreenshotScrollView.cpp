/*
 * Derives the gallery's state from the strip's x position: rounding it gives the page index, and
 * that index modulo the pool or record count gives the element or the record. Load takes the
 * records, has Init build the pool and jumps to a page. PageStep and the drag methods set a target
 * position and a speed; Update does the gliding, then recycles and rebinds the elements.
 * _currentDataIndex is a cache recomputed from the position, so the position is what to change.
 */
#include "shell/screenshot/MobileScreenshotScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Time.h"
#include "shell/TimeManager.h"
#include "shell/screenshot/MobileScreenshotElement.h"
#include "shell/screenshot/MobileScreenshotManager.h"

namespace game::MobileScreenshot {

namespace {
int Digits(int value) { return static_cast<int>(std::to_string(std::max(0, value)).size()); }
}  // namespace

void MobileScreenshotScrollView::Reset() { gameObject()->set_name("MobileScreenshotScrollView"); }

float MobileScreenshotScrollView::PageDistance() const {
    return (elementPrefab ? elementPrefab->Width() : 0.0f) + pagesOffset;
}

// Speed that covers the distance left in pageMoveDuration seconds, whatever its length: 500 units
// at a duration of 0.5 give 1000 units a second.
float MobileScreenshotScrollView::GlideSpeed() const {
    const float distance = std::fabs(targetPagePosition - (pageRoot ? pageRoot->localPosition().x : 0.0f));
    // A zero duration is a jump, not a division by zero.
    return pageMoveDuration > 0.0f ? distance / pageMoveDuration : std::numeric_limits<float>::max();
}

// C++ remainders take the sign of the dividend, so a negative one is lifted by Count: -1 with 5
// records gives 4.
int MobileScreenshotScrollView::RepeatIndex(int index, int Count) {
    if (Count <= 0) return 0;
    const int r = index % Count;
    return r < 0 ? r + Count : r;
}

// Rounds to the nearest page and flips the sign. With a page distance of 100, -260 truncates to
// -2, lies beyond -250 and becomes -3, so page 3; exactly -250 stays on page 2.
int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
    const float d = PageDistance();
    if (!(d > 0.0f)) return 0;
    int q = static_cast<int>(position / d);
    if (position > 0.0f && position > d * static_cast<float>(q) + d / 2.0f) q += 1;
    if (position < 0.0f && position < d * static_cast<float>(q) - d / 2.0f) q -= 1;
    return -q;
}

float MobileScreenshotScrollView::PagePosition() {
    if (!pageRoot) return 0.0f;
    pageLocalPositionVector = pageRoot->localPosition();
    return pageLocalPositionVector.x;
}

void MobileScreenshotScrollView::set_PagePosition(float p) {
    if (!pageRoot) return;
    pageLocalPositionVector = pageRoot->localPosition();
    pageLocalPositionVector.x = p;
    pageRoot->set_localPosition(pageLocalPositionVector);
}

// Picks by page index, not by place on screen; this works because Recycle moves elements by whole
// loops, so element i stays on pages equal to i modulo the pool size.
MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
    if (screenshotElementList.empty()) return nullptr;
    return screenshotElementList[static_cast<size_t>(RepeatIndex(index, PoolCount()))].get();
}

ScreenshotDataPtr MobileScreenshotScrollView::Data(int index) const {
    if (dataList.empty()) return ScreenshotData::Empty();
    return dataList[static_cast<size_t>(RepeatIndex(index, Count()))];
}

int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* elemet) const {
    if (!elemet) return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        if (ScreenshotData::Equals(dataList[static_cast<size_t>(i)].get(), elemet->data.get())) return i;
    }
    return -1;
}

MobileScreenshotElement* MobileScreenshotScrollView::currentElement() {
    _currentDataIndex = CaculatePageIndex(PagePosition());
    return Element(_currentDataIndex);
}

ScreenshotDataPtr MobileScreenshotScrollView::currentData() {
    _currentDataIndex = CaculatePageIndex(PagePosition());
    return Data(_currentDataIndex);
}

int MobileScreenshotScrollView::CurrentDataIndex() {
    _currentDataIndex = CaculatePageIndex(PagePosition());
    return _currentDataIndex;
}

// The target must be set first, since the jump copies targetPagePosition.
void MobileScreenshotScrollView::set_CurrentDataIndex(int v) {
    set_TargetDataIndex(v);
    _currentDataIndex = v;
    set_PagePosition(targetPagePosition);
}

void MobileScreenshotScrollView::set_TargetDataIndex(int v) {
    targetPagePosition = -PageDistance() * static_cast<float>(v);
    _targetDataIndex = v;
    pageMoveSpeed = GlideSpeed();
}

void MobileScreenshotScrollView::Init() {
    if (preLoadDataLimit != -1) {
        // Keeps the pool within the limit: with 2 a side and a limit of 4, the side count drops to
        // 1, and the limit is then rounded up to the odd 5 for equal sides.
        if (2 * preLoadCountInSidee + 1 > preLoadDataLimit) preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
        preLoadDataLimit = preLoadDataLimit / 2 * 2 + 1;
    }
    if (!screenshotElementList.empty()) return;
    if (!elementPrefab) {
        engine::Debug::LogError("MobileScreenshotScrollView: no element to copy the pages from", gameObject());
        return;
    }
    engine::GameObject* prefab = elementPrefab->gameObject();
    engine::Transform* prefabTransform = prefab->transform();
    prefab->SetActive(false);
    const int count = 2 * preLoadCountInSidee + 1;
    const std::string format = "{0:D" + std::to_string(Digits(count)) + "}";
    const float d = PageDistance();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(prefab, prefabTransform->position(), prefabTransform->rotation());
        copy->SetActive(true);
        // Local position, rotation and scale are set after parenting because they are relative to
        // the new parent.
        copy->transform()->SetParent(prefabTransform->parent(), true);
        copy->transform()->set_localPosition({static_cast<float>(i) * d, 0.0f, 0.0f});
        copy->transform()->set_localRotation(prefabTransform->localRotation());
        copy->transform()->set_localScale(prefabTransform->localScale());
        copy->set_name("Element_" + engine::Format(format, i));
        auto* element = copy->GetComponent<MobileScreenshotElement>();
        if (!element) {
            engine::Debug::LogError("MobileScreenshotScrollView: the element copy lost its page component", gameObject());
            engine::Object::Destroy(copy);
            return;
        }
        element->emptyColor = elementEmptyColor;
        screenshotElementList.emplace_back(element);
    }
}

// A negative showIndex leaves the strip where it is, so a reloaded list starts from the page index
// it was on.
void MobileScreenshotScrollView::Load(const std::vector<ScreenshotDataPtr>& list, int showIndex) {
    dataList = list;
    Init();
    const int n = Count();
    for (engine::Button* b : {leftButton.get(), rightButton.get()}) {
        if (!b) continue;
        b->interactable = n > 1;
        b->gameObject()->SetActive(n > 1);
    }
    if (emptyListTip) emptyListTip->SetActive(n == 0);
    if (showIndex >= 0) {
        set_TargetDataIndex(showIndex);
        _currentDataIndex = showIndex;
        set_PagePosition(targetPagePosition);
    }
    for (auto& e : screenshotElementList) {
        if (e) e->Clear();
    }
    LoadAllSprites();
    const int k = CaculatePageIndex(PagePosition());
    _currentDataIndex = k;
    // Folds an unbounded page index back onto the list: with 5 records, page 12 becomes 2.
    ShowPageElement(std::min(std::max(RepeatIndex(k, n), 0), n - 1), true);
}

void MobileScreenshotScrollView::LoadAllSprites() {
    if (!manager) {
        if (!dataList.empty()) engine::Debug::LogError("MobileScreenshotScrollView: no manager set; pictures are not read", gameObject());
        return;
    }
    for (const auto& record : dataList) {
        if (record) record->Load(manager.get());
    }
}

// Counts from the target, not from the moving strip, so quick steps add up: two steps of 1 from
// page 3 end on page 5 even in mid-glide.
void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    ShowPageElement(CaculatePageIndex(targetPagePosition) + step, withoutTween);
}

void MobileScreenshotScrollView::ShowPageElement(int targetIndex, bool withoutTween) {
    const int n = Count();
    const float d = PageDistance();
    const long long bound = static_cast<long long>(n) * loopClampCount;
    // Pulls far indices back by a multiple of the record count, which shows the same records, and
    // shifts the strip equally so the glide looks unchanged. With 4 records and loopClampCount 5
    // the bound is 20: going from page 20 to 21 becomes 0 to 1.
    if (n > 1 && bound > 0 && std::llabs(targetIndex) > bound) {
        const int s = targetIndex > 0 ? 1 : -1;
        const float shift = static_cast<float>(s) * d * static_cast<float>(bound);
        targetPagePosition += shift;
        set_PagePosition(PagePosition() + shift);
        targetIndex -= s * static_cast<int>(bound);
    }
    if (!loop && n > 1) {
        if (leftButton) leftButton->interactable = targetIndex != 0;
        if (rightButton) rightButton->interactable = targetIndex < n - 1;
    }
    set_TargetDataIndex(targetIndex);
    if (withoutTween) {
        _currentDataIndex = targetIndex;
        set_PagePosition(targetPagePosition);
    }
    pageMoveSpeed = GlideSpeed();
    _targetDataIndex = CaculatePageIndex(targetPagePosition);
    FreshIndexTextInfo(_targetDataIndex);
}

void MobileScreenshotScrollView::OnBeginDrag() {
    onDraging = true;
    _currentDataIndex = CaculatePageIndex(PagePosition());
    set_TargetDataIndex(_currentDataIndex);
}

// The nearest page becomes the target and Update glides the rest: at a page distance of 100,
// letting go at -260 aims for -300.
void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    _currentDataIndex = CaculatePageIndex(PagePosition());
    set_TargetDataIndex(_currentDataIndex);
}

// The time scale is written again each frame while setTimeScale is on, so movement and spinning
// use unscaled time. During a drag the position is just read here, as writing it would fight the
// drag.
void MobileScreenshotScrollView::Update() {
    if (setTimeScale) TimeManager::set_scale(0.0f);
    float p = PagePosition();
    if (onDraging) {
        _currentDataIndex = CaculatePageIndex(p);
        FreshIndexTextInfo(_currentDataIndex);
    } else {
        p = engine::Mathf::MoveTowards(p, targetPagePosition, pageMoveSpeed * engine::Time::unscaledDeltaTime());
        set_PagePosition(p);
    }
    Recycle(p);
    SpinLoadingFlag();
    _currentDataIndex = CaculatePageIndex(p);
    FreshElementDatas(_currentDataIndex);
}

void MobileScreenshotScrollView::Recycle(float p) {
    const float d = PageDistance();
    // With a zero distance loopLength would be 0 and the loops below could run forever.
    if (!(d > 0.0f)) return;
    const float n = static_cast<float>(preLoadCountInSidee);
    const float loopLength = d * static_cast<float>(PoolCount());
    // x + p is the element's offset from the view. With distance 100, one page a side and the
    // strip at -200, element 0 at x 0 lies past -125 and moves by the loop of 300 to page 3.
    for (auto& e : screenshotElementList) {
        if (!e) continue;
        float x = e->Position();
        while (x + p < -0.25f * d - n * d) x += loopLength;
        while (x + p > n * d + 0.25f * d) x -= loopLength;
        e->set_Position(x);
    }
}

void MobileScreenshotScrollView::SpinLoadingFlag() {
    if (!loadingFlag) return;
    MobileScreenshotElement* current = Count() > 0 ? currentElement() : nullptr;
    const bool waiting = current && (!current->image || !current->image->sprite || !current->data || !current->data->sprite);
    if (waiting) {
        loadingFlag->set_localScale(engine::Vector3::one());
        loadingFlag->Rotate(engine::Vector3{0.0f, 0.0f, rotationSpeed * engine::Time::unscaledDeltaTime()});
    } else {
        loadingFlag->set_localScale(engine::Vector3::zero());
    }
}

// Binds the shown page first, then its neighbours outwards. Pictures outside the window are freed
// only when the limit exceeds the pool size and the list exceeds the limit.
void MobileScreenshotScrollView::FreshElementDatas(int targetIndex) {
    for (int offset = 0; offset <= preLoadCountInSidee; ++offset) {
        if (auto* e = Element(targetIndex + offset)) e->Load(Data(targetIndex + offset));
        if (offset == 0) continue;
        if (auto* e = Element(targetIndex - offset)) e->Load(Data(targetIndex - offset));
    }
    const int n = Count();
    if (preLoadDataLimit != -1 && preLoadDataLimit > 2 * preLoadCountInSidee + 1 && n > preLoadDataLimit) {
        for (int i = 0; i < n; ++i) {
            if (!InPreLoadRange(i, RepeatIndex(targetIndex, n))) dataList[static_cast<size_t>(i)]->Dispose();
        }
    }
}

// Distance is measured both ways round the list: with 10 records and 2 a side, showing 9 keeps 1,
// since 1 - 9 + 10 is 2. showedIndex must already be within the list.
bool MobileScreenshotScrollView::InPreLoadRange(int index, int showedIndex) const {
    const int h = (preLoadDataLimit - 1) / 2;
    const int n = Count();
    if (index == showedIndex) return true;
    if (index > showedIndex) return index - showedIndex <= h || index - showedIndex - n >= -h;
    return index - showedIndex >= -h || index - showedIndex + n <= h;
}

// Shows a one-based number padded to the width of the count: page -1 of 12 records reads 12 / 12,
// and an empty list reads 0 / 0.
void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    if (!pageIndexText) return;
    const int n = Count();
    pageIndexFormat = "D" + std::to_string(Digits(n));
    const std::string format = "{0:" + pageIndexFormat + "}";
    pageIndexText->text = engine::Format(format, RepeatIndex(index, n) + (n == 0 ? 0 : 1)) + " / " + engine::Format(format, n);
}

}  // namespace game::MobileScreenshot
