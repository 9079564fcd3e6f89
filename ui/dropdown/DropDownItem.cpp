/*
 * Builds a menu of reusable item buttons from a list of texts, keeps the chosen text as the value,
 * and opens or folds the menu with tweens. The full Init stores the list, rebuilds the buttons,
 * lays them out, validates the selection and ends folded. A pick enters at OnElementToggle and
 * goes through set_Value, which raises the change event and refreshes the labels. ToggleFold moves
 * the menu between its home and the root canvas before animating it. Parent and sibling index are
 * remembered at the first fold or unfold and used for each later return.
 */
#include "ui/dropdown/DropDownItem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

engine::Vector2 SizeOf(engine::RectTransform* rect) {
    if (!rect) return engine::Vector2::zero();
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

}  // namespace

// ---- value

void DropDownItem::set_Value(const std::string& value) {
    // The checked text is compared, not the requested one: an unknown text becomes emptyValue, and
    // if that is already the value, no event follows.
    std::string checked = CheckTargetSelect(value);
    if (checked == _value) return;
    _value = std::move(checked);
    // Listeners run before the labels are refreshed, so they read the new Value() while the select
    // box can still show the old text.
    ValueChangeEvent.Invoke(this);
    UpdateSelectText();
}

std::string DropDownItem::CheckTargetSelect(const std::string& value) {
    if (std::find(itemList.begin(), itemList.end(), value) != itemList.end()) return value;
    engine::Debug::LogError(gameObject()->name() + " didn't have a selection of Value(" + value + ")", gameObject());
    return emptyValue;
}

// ---- lookups

engine::Transform* DropDownItem::menuRoot() {
    if (!_menuRoot) _menuRoot = transform();
    return _menuRoot.get();
}

engine::Canvas* DropDownItem::rootCanvas() {
    if (!_rootCanvas) {
        engine::Transform* top = transform()->root();
        engine::Canvas* canvas = top->GetComponent<engine::Canvas>();
        if (!canvas) canvas = top->GetComponentInChildren<engine::Canvas>();
        _rootCanvas = canvas;
    }
    return _rootCanvas.get();
}

// ---- initialisation

void DropDownItem::Init() { Init(itemList); }

void DropDownItem::Init(const std::vector<std::string>& targetList) {
    // A value missing from the new list gives way to the first entry: with "B" held and a list of
    // "A" and "C", it becomes "A". The field is written directly, so this switch raises no change
    // event. An empty list leaves the value for the full Init to check.
    if (!targetList.empty() && std::find(targetList.begin(), targetList.end(), _value) == targetList.end())
        _value = targetList.front();
    // Copied first: targetList may be this dropdown's own list, which Init replaces.
    const std::string selection = _value;
    Init(targetList, selection);
}

void DropDownItem::Init(const std::string& selectItem) { Init(itemList, selectItem); }

bool DropDownItem::HasParts() const {
    if (selectValue && itemPrefab && itemButtonRoot) return true;
    engine::Debug::LogError(gameObject()->name() + ": a dropdown needs its select box, item template and menu container",
                            gameObject());
    return false;
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
    if (&targetList != &itemList) itemList = targetList;
    if (!HasParts()) return;
    // The template stays hidden; its copies are activated at the end of UpdateSizeInfo.
    itemPrefab->gameObject()->SetActive(false);
    RebuildElements();
    // Comes after the rebuild because the layout depends on the number of buttons, and before the
    // scaling below because it sets foldScale for the direction.
    UpdateSizeInfo(direction);

    engine::Tweens::Kill(itemButtonRoot.get());
    // Jumps to the scale matching the current state, with any running tween killed so it cannot
    // overwrite it. The closing ToggleFold(true) then has no distance to cover if the menu was
    // folded, and plays the fold if it was open.
    itemButtonRoot->set_localScale(foldFlag ? foldScale : unfoldScale);

    // Starting from the selection itself means a valid one raises no change event.
    _value = selectItem;
    set_Value(selectItem);
    // set_Value returns early for an unchanged value, so the labels of the rebuilt buttons need
    // this separate refresh.
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::RebuildElements() {
    const bool vertical = direction == DropDownDirction::Up || direction == DropDownDirction::Down;
    const auto axis = vertical ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical;
    const engine::Vector2 selectSize = SizeOf(selectValue->elementRect());
    // Items match the select box across the opening axis: a menu opening up or down takes its
    // width, one opening left or right its height.
    const float alignedSize = vertical ? selectSize.x : selectSize.y;
    if (alignElementWithContent) {
        itemButtonRoot->SetSizeWithCurrentAnchors(axis, alignedSize);
        if (auto* rect = itemPrefab->elementRect()) rect->SetSizeWithCurrentAnchors(axis, alignedSize);
    }

    const size_t count = itemList.size();
    if (itemButtons.size() != count) {
        std::erase_if(itemButtons, [](const engine::Ref<DropDownItemElement>& e) { return !e; });
        // Existing buttons are reused and the surplus goes from the end: five buttons for three
        // texts lose the last two.
        while (itemButtons.size() > count) {
            engine::Object::Destroy(itemButtons.back()->gameObject());
            itemButtons.pop_back();
        }
    }

    for (size_t i = 0; i < count; ++i) {
        // True only once i runs past the buttons kept: with two buttons and four texts, copies are
        // made at i = 2 and i = 3.
        if (itemButtons.size() < i + 1) {
            DropDownItemElement* made = engine::Instantiate(itemPrefab.get());
            if (!made) return;  // Instantiate has said why
            made->SetToggleWithoutEvent(false);
            made->transform()->SetParent(itemButtonRoot.get(), true);
            // Set after parenting, so the item has the template's local scale whatever the change
            // of parent did to it.
            made->transform()->set_localScale(itemPrefab->transform()->localScale());
            itemButtons.emplace_back(made);
        }
        DropDownItemElement* element = itemButtons[i].get();
        element->set_text(itemList[i]);
        if (alignElementWithContent)
            if (auto* rect = element->elementRect()) rect->SetSizeWithCurrentAnchors(axis, alignedSize);
    }
}

void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    if (!HasParts()) return;
    const DropDownLayout layout =
        DropDownLayout::For(direction, SizeOf(selectValue->elementRect()), SizeOf(itemPrefab->elementRect()),
                            static_cast<int>(itemButtons.size()));
    offset = layout.offset;
    interval = layout.interval;
    foldScale = layout.foldScale;

    itemButtonRoot->SetSizeWithCurrentAnchors(
        layout.vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
        layout.containerLength);
    // Anchor and pivot share one point, so the zero position below pins the container there and
    // the fold scales it towards that point.
    SetAnchorAndPivot(itemButtonRoot.get(), layout.anchor);
    itemButtonRoot->set_anchoredPosition3D(engine::Vector3::zero());
    if (auto* rect = itemPrefab->elementRect()) {
        rect->set_anchoredPosition3D(engine::Vector3::zero());
        SetAnchorAndPivot(rect, layout.anchor);
    }
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* element = itemButtons[i].get();
        if (!element) continue;
        if (auto* rect = element->elementRect()) {
            SetAnchorAndPivot(rect, layout.anchor);
            rect->set_anchoredPosition3D(layout.ItemPosition(static_cast<int>(i)));
        }
        element->gameObject()->SetActive(true);
    }
}

void DropDownItem::SetAnchorAndPivot(engine::RectTransform* targetRectTransform, engine::Vector2 targetVector) {
    if (!engine::IsAlive(targetRectTransform)) return;
    targetRectTransform->set_anchorMin(targetVector);
    targetRectTransform->set_anchorMax(targetVector);
    targetRectTransform->set_pivot(targetVector);
}

void DropDownItem::UpdateSelectText() {
    if (selectValue) selectValue->set_text(_value);
    // Marks are matched by text, so entries with the same text are all checked together.
    for (const auto& element : itemButtons)
        if (element) element->SetToggleWithoutEvent(element->text() == _value);
}

// ---- picking

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    // Stays -1 for a null or foreign element; every mark is then cleared and emptyValue is
    // requested.
    int index = -1;
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (clickItem && itemButtons[i].get() == clickItem) index = static_cast<int>(i);
    // Marks are set here as well because picking the current value again makes set_Value return
    // early, which would leave the clicked item with whatever state the click gave it.
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (itemButtons[i]) itemButtons[i]->SetToggleWithoutEvent(static_cast<int>(i) == index);
    const bool inList = index >= 0 && static_cast<size_t>(index) < itemList.size();
    set_Value(inList ? itemList[static_cast<size_t>(index)] : emptyValue);
}

// ---- folding

void DropDownItem::ToggleFold(bool flag) {
    // Runs before the tweens start, so the menu is already in its new place, and its local scale
    // is final, when the durations are measured.
    SetSortOrder(!flag);
    foldFlag = flag;

    if (itemButtonRoot) {
        engine::Transform* container = itemButtonRoot.get();
        engine::Tweens::Kill(container);
        const engine::Vector3 target = flag ? foldScale : unfoldScale;
        engine::TransformTween::Scale(container, target,
                                      foldTweenTime * (container->localScale() - target).magnitude());

        if (auto* group = container->GetComponent<engine::CanvasGroup>()) {
            engine::Tweens::Kill(group);
            const float alpha = flag ? 0.0f : 1.0f;
            // Time follows the remaining distance: opening from alpha 0.4 takes 0.5 * 0.6 = 0.3
            // seconds.
            engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
                               foldTweenTime * std::fabs(group->alpha - alpha))
                .SetTarget(group);
        }
    }

    if (foldArrowFlag) {
        engine::Transform* arrow = foldArrowFlag.get();
        engine::Tweens::Kill(arrow);
        const engine::Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        // Equal rotations leave no way to measure progress: the arrow turns at once.
        const float span = (foldArrowRotation - unfoldArrowRotation).magnitude();
        // Angles are divided by the full swing to give a fraction: with the default 90 degrees, an
        // arrow 45 degrees from its target turns in 0.5 * 45 / 90 = 0.25 seconds.
        const float duration =
            span > 0.0f ? foldTweenTime * ((arrow->localEulerAngles() - target).magnitude() / span) : 0.0f;
        engine::TransformTween::LocalRotate(arrow, target, duration, engine::RotateMode::Fast);
    }
}

// ---- lifting to the top

void DropDownItem::SetSortOrder(bool topFlag) {
    // -1 means nothing is remembered yet. This must be captured before the first lift, since
    // afterwards the parent would be the canvas.
    if (oldSiblingIndex == -1) {
        oldSiblingIndex = transform()->GetSiblingIndex();
        engine::Transform* parent = transform()->parent();
        const bool maskIsParent = menuBgMask && parent == menuBgMask.get();
        oldParent = maskIsParent ? parent : transform();
        homeParent_ = parent;
    }

    if (menuBgMask) menuBgMask->gameObject()->SetActive(topFlag);

    engine::Transform* root = menuRoot();
    if (topFlag) {
        engine::Canvas* canvas = rootCanvas();
        if (!canvas) {
            engine::Debug::LogError(gameObject()->name() + ": no root canvas to lift the menu onto", gameObject());
        } else {
            if (menuBgMask) {
                Lift(menuBgMask.get(), canvas->transform());
                menuBgMask->SetAsLastSibling();
            }
            Lift(root, canvas->transform());
            // The menu goes last after the mask has, so it draws above the mask.
            root->SetAsLastSibling();
        }
    } else {
        if (menuBgMask) {
            Lift(menuBgMask.get(), transform());
            menuBgMask->SetAsFirstSibling();
        }
        // A menu rooted at the dropdown itself cannot go under itself: it returns to the
        // parent the dropdown had when it was first folded.
        engine::Transform* home = oldParent.get();
        if (home == root || (home && home->IsChildOf(root))) home = homeParent_.get();
        Lift(root, home);
        // A sibling index counts within the current parent, so it is restored only after the move.
        root->SetSiblingIndex(oldSiblingIndex);
    }
    // Repeated after each move because the mask's rectangle is relative to its parent.
    StretchMask();
}

void DropDownItem::Lift(engine::Transform* child, engine::Transform* parent) {
    // A move that would put a transform under itself is left out rather than refused later.
    if (parent && (parent == child || parent->IsChildOf(child))) return;
    if (child->parent() != parent) child->SetParent(parent, true);
}

void DropDownItem::StretchMask() {
    if (!menuBgMask) return;
    engine::RectTransform* mask = menuBgMask.get();
    mask->set_anchoredPosition(engine::Vector2::zero());
    mask->set_anchorMin(engine::Vector2::zero());
    // Anchors in opposite corners with zero offsets make the mask fill its parent; the offsets
    // come last because they are measured from the anchors.
    mask->set_anchorMax(engine::Vector2::one());
    mask->set_offsetMin(engine::Vector2::zero());
    mask->set_offsetMax(engine::Vector2::zero());
}

// ---- statics

void DropDownItem::LogNullEntry(const char* operation, size_t index) {
    engine::Debug::LogError(std::string(operation) + " items Null Element Item At Index " + std::to_string(index) +
                            " -> " + engine::ToText(engine::Time::unscaledTime()));
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<DropDownItem*>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!engine::IsAlive(items[i])) {
            LogNullEntry("Init", i);
            continue;
        }
        items[i]->Init(targetList, selectItem);
    }
}

void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& call, const std::vector<DropDownItem*>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!engine::IsAlive(items[i])) {
            LogNullEntry("AddListener", i);
            continue;
        }
        // The same call is added to each live dropdown; its argument tells which one changed.
        items[i]->ValueChangeEvent.AddListener(call);
    }
}

// ---- lifecycle

void DropDownItem::Start() {
    if (!AutoInit) return;
    // The lambda holds a bare this, so the delayed call is linked to the dropdown's lifetime.
    engine::Tweens::DelayedCall(autoInitDelayTime, [this] { Init(); }, true).SetLink(this);
}

}  // namespace game
