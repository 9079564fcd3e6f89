#pragma once

#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "shell/wSingleton.h"
#include "ui/UITween.h"
#include "ui/Widget.h"
#include "ui/WidgetData.h"
#include "ui/WidgetDatabase.h"
#include "ui/WidgetName.h"
#include "ui/WidgetPushData.h"

namespace game::Tessaly::Widget {

// The panel stack of a scene (entry 0 is the top) and the pool of every panel it made.
// Panels come from the templates named in the "WidgetDatabase" asset; popping hides the top
// and shows the one below again; pooled panels are kept for the next push, the others are
// destroyed once their hide tween ends. A dialog pushed over a dialog replaces it.
class WidgetManager : public wSingleton<WidgetManager> {
public:
    bool debugLog = false;
    engine::Ref<engine::Transform> m_parent;
    // Panels that bring their own canvas, in order of pushing.
    std::vector<engine::Ref<engine::CanvasScaler>> additionParent;
    std::vector<engine::Ref<Widget>> m_stack;
    // Every panel instance made here and not yet destroyed, pooled or not.
    std::vector<engine::Ref<Widget>> m_pooledWidgets;
    engine::Ref<UITween> _UITween;
    engine::Ref<WidgetDatabase> m_database;

    // Creation handler: the singleton check, then the root tagged "Parent" and a new stack.
    void Awake() override;

    Widget* Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                 bool isPlayShowTween);
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                 bool firstChild, bool isPlayShowTween);
    Widget* Push(const WidgetPushData* data);
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
    void PushWidgets(std::span<const WidgetPushData* const> datas);
    Widget* PushWidgets(std::span<const WidgetName> ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids);
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        std::span<const WidgetName> ids);

    void Pop(bool isPlayShowTween);
    void HideLastOne(bool playHideTween) { Pop(playHideTween); }
    void Pop(WidgetName id, bool isPlayShowTween);
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    void PushLastOne();
    void UnWindStack();
    void UpdateWidget(WidgetName name);

    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    Widget* GetTopWidget() const;
    Widget* GetWidget(WidgetName name) const;
    Widget* GetWidget(int index) const;
    bool CheckWidget(WidgetName id) const { return GetWidget(id) != nullptr; }
    bool CheckTopWidget(WidgetName id) const;
    const WidgetData* GetWidgetData(WidgetName id);
    void ResourceLoad(WidgetName id);
    void ClearNullItems();

private:
    WidgetDatabase* Database();
    engine::Transform* TopAvailableParent();
    Widget* GetPooledWidget(WidgetName name) const;

    // The panel a push shows: the pooled one of that id, else a new one from its template.
    Widget* TakePanel(WidgetName id, const WidgetData*& row);
    Widget* CreatePanel(WidgetName id, const WidgetData& row);
    void PlaceUnderParent(Widget& panel, bool firstChild);
    // The panel below the top comes back: its show tween only for a dialog when asked.
    void ShowBelowTop(bool isPlayShowTween);
    // A panel that is not pooled goes once its hide ends (at once without an own tween).
    void DestroyAfterHide(Widget& panel);
    void ForgetPooled(const Widget* panel);
    void RemoveFromStack(const Widget* panel);
};

}  // namespace game::Tessaly::Widget
