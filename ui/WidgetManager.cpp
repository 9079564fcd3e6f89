/*
 * Keeps the pushed panels in m_stack, top first, and the created instances in m_pooledWidgets, so
 * a panel can be in the second list without being in the first. A push takes or creates its panel,
 * settles the old top, then parents, initialises, shows and inserts the new one. A pop brings back
 * the entry below the top, hides a panel and, unless it is pooled, arranges its destruction.
 * Hiding has to come before that arrangement, because the destroy callback is put on the hide
 * tween already running.
 */
#include "ui/WidgetManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "shell/ExtensityMethod.h"
#include "ui/ITabbedWidget.h"
#include "ui/WidgetResources.h"

namespace game::Tessaly::Widget {

using engine::Debug;
using engine::Ref;

namespace {

std::string Seconds(float t) { return engine::ToText(t); }
const char* Flag(bool b) { return b ? "True" : "False"; }

}  // namespace

void WidgetManager::Awake() {
    wSingleton<WidgetManager>::Awake();
    // A parent assigned beforehand wins; the tag is searched only when there is none.
    if (!m_parent) {
        if (engine::GameObject* root = engine::GameObject::FindWithTag("Parent")) m_parent = root->transform();
    }
    if (!m_parent) {
        Debug::LogError("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
        return;
    }
    if (!m_stack.empty())
        Debug::LogError("m_stack is dirty while <color=red>Create new m_stack:</color> -> " +
                        Seconds(engine::Time::time()));
    m_stack.clear();
}

// ---- push

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                            bool firstChild, bool isPlayShowTween) {
    if (debugLog)
        Debug::Log("start Push" + WidgetNameToString(id) + " --> Time :" + Seconds(engine::Time::unscaledTime()));
    // Dead references go first, so that entry 0 is a live panel when the top is read below.
    ClearNullItems();
    Widget* top = GetTopWidget();
    // Pushing the id that is already on top changes nothing: no Init, no Show and no second entry.
    if (top && top->Id() == id) return top;

    // The panel is found or made before the top changes, so a push that cannot make its panel
    // leaves the stack as it was.
    const WidgetData* row = GetWidgetData(id);
    // A pooled panel is taken even when row is null, which is why row is tested again further
    // down.
    Widget* panel = TakePanel(id, row);
    if (!panel) return nullptr;

    if (top) {
        const bool dialogOverDialog = row && row->dialogWidget && top->IsDialogWidget();
        // Starting from [ShopPanle, TopBar], pushing SettingPanel with lastActive false gives
        // [SettingPanel, TopBar]; with lastActive true it gives [SettingPanel, ShopPanle, TopBar].
        // If both the new panel and the top are dialogs, the top leaves even when lastActive is
        // true.
        const bool leaves = !lastActive || dialogOverDialog;
        if (leaves) top->Hide(isPlayHideTween);
        // Hide does not touch interactable, so it is set here whether the old top leaves or stays.
        if (engine::CanvasGroup* group = top->CanvasGroup()) group->interactable = lastInteractive;
        if (leaves) m_stack.erase(m_stack.begin());
    }

    PlaceUnderParent(*panel, firstChild);
    // Init runs before Show, so the content is prepared before OnShow is raised and the tween
    // starts.
    panel->Init();
    panel->Show(isPlayShowTween);
    m_stack.insert(m_stack.begin(), Ref<Widget>(panel));
    return panel;
}

Widget* WidgetManager::TakePanel(WidgetName id, const WidgetData*& row) {
    Widget* pooled = GetPooledWidget(id);
    // An instance that is not pooled may still be listed while its hide tween runs. It is passed
    // over because its callback is going to destroy it, and a new one is created from the row.
    if (pooled && pooled->IsPoolOnLoad()) {
        // A hide still running from its last pop would deactivate it while it is on the stack
        // again, so that hide is dropped with its callback.
        UITween* own = pooled->UITweens();
        if (own && own->isHide) {
            own->waitForDestroyTweener.Kill(false);
            own->OverCallBack = nullptr;
        }
        return pooled;
    }
    if (!row) return nullptr;
    return CreatePanel(id, *row);
}

Widget* WidgetManager::CreatePanel(WidgetName id, const WidgetData& row) {
    engine::GameObject* go = WidgetResources::InstantiateTemplate(row.perfabPath);
    if (!go) return nullptr;
    Widget* panel = go->GetComponent<Widget>();
    if (!panel) {
        Debug::LogError("Panel template \"" + row.perfabPath + "\" has no Widget", go);
        // The instance already exists at this point, so it is destroyed rather than left behind
        // without an owner.
        engine::Object::Destroy(go);
        return nullptr;
    }
    panel->m_isPool = row.PoolOnLoad;
    panel->m_isDialog = row.dialogWidget;
    // The requested id replaces whatever id the template carries, so that later lookups by id find
    // this panel.
    panel->m_id = id;
    // Panels that are not pooled are listed too, which lets UnWindStack destroy them; ForgetPooled
    // takes them out when they go.
    m_pooledWidgets.emplace_back(panel);
    return panel;
}

void WidgetManager::PlaceUnderParent(Widget& panel, bool firstChild) {
    engine::GameObject* go = panel.gameObject();
    if (engine::CanvasScaler* scaler = go->GetComponent<engine::CanvasScaler>()) {
        // A panel with its own canvas stays where it is; later panels go under it.
        const bool known = std::any_of(additionParent.begin(), additionParent.end(),
                                       [scaler](const Ref<engine::CanvasScaler>& s) { return s.get() == scaler; });
        // A pooled panel comes through here at each push, so its scaler is added only once.
        if (!known) additionParent.emplace_back(scaler);
    } else if (engine::Transform* parent = TopAvailableParent()) {
        panel.transform()->SetParent(parent, false);
    }
    if (firstChild) panel.transform()->SetAsFirstSibling();
    else panel.transform()->SetAsLastSibling();
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    // The composite is used only when id has no row of its own. For example, with compositieId
    // ShopPanle and id DailyPanel, a missing DailyPanel row pushes ShopPanle and then switches it
    // to the DailyPanel tab; with a row present, DailyPanel is pushed directly and ShopPanle is
    // ignored.
    const bool viaComposite = compositieId != WidgetName::None && GetWidgetData(id) == nullptr;
    Widget* panel = Push(viaComposite ? compositieId : id, isPlayHideTween, lastActive, lastInteractive, firstChild,
                         isPlayShowTween);
    if (viaComposite && panel) {
        if (auto* tabs = dynamic_cast<ITabbedWidget*>(panel)) tabs->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    }
    return panel;
}

Widget* WidgetManager::Push(const WidgetPushData* data) { return data ? data->Push() : nullptr; }

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

void WidgetManager::PushWidgets(std::span<const WidgetPushData* const> datas) {
    for (const WidgetPushData* data : datas)
        if (data) data->Push();
}

// Earlier panels stay on the stack but not interactable, and each new one plays its show tween.
Widget* WidgetManager::PushWidgets(std::span<const WidgetName> ids) { return PushWidgets(true, false, false, true, ids); }

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   std::span<const WidgetName> ids) {
    Widget* last = nullptr;
    // The ids are pushed in order, so the last one ends on top: TopBar then ShopPanle onto an
    // empty stack gives [ShopPanle, TopBar]. The result is that of the last push, or null for an
    // empty list.
    for (WidgetName id : ids) last = Push(id, false, lastActive, lastInteractive, firstChild, isPlayShowTween);
    return last;
}

// ---- pop

void WidgetManager::ShowBelowTop(bool isPlayShowTween) {
    // Entry 1 is the panel below only while the top is still on the stack, so Pop calls this
    // before erasing.
    if (m_stack.size() < 2) return;
    Widget* below = m_stack[1].get();
    if (!below) return;
    // A panel that is not a dialog comes back without its tween, even when one is asked for.
    below->Show(isPlayShowTween && below->IsDialogWidget());
    if (engine::CanvasGroup* group = below->CanvasGroup()) group->interactable = true;
}

void WidgetManager::DestroyAfterHide(Widget& panel) {
    if (panel.IsPoolOnLoad()) return;
    UITween* own = panel.UITweens();
    if (own && Widget::HideWillComplete(*own)) {
        Ref<WidgetManager> self(this);
        Ref<Widget> target(&panel);
        // This replaces the callback set by Widget::Hide, so the panel is destroyed at the end of
        // the tween instead of being deactivated. Both captures are Refs, because the manager or
        // the panel may be gone by then; without the manager the panel is still destroyed.
        own->OverCallBack = [self, target] {
            if (!target) return;
            if (self) self->ForgetPooled(target.get());
            target->DestroyWidget();
        };
        _UITween = own;
        return;
    }
    // No hide tween is going to finish, so nothing would run a callback and the panel goes now.
    ForgetPooled(&panel);
    panel.DestroyWidget();
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog)
        Debug::Log(std::string("Pop ") + Flag(isPlayShowTween) + " -> Time " + Seconds(engine::Time::unscaledTime()),
                   gameObject());
    ClearNullItems();
    if (m_stack.empty()) {
        Debug::Log("<color=red>There is no more Widget in stack:</color> -> " + Seconds(engine::Time::unscaledTime()));
        return;
    }
    ShowBelowTop(isPlayShowTween);
    // ClearNullItems and the empty check above make this entry safe to dereference.
    Widget* top = m_stack[0].get();
    top->Hide(true);
    DestroyAfterHide(*top);
    m_stack.erase(m_stack.begin());
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog)
        Debug::LogError("Pop " + WidgetNameToString(id) + " -> " + Flag(isPlayShowTween) + " -> Time " +
                            Seconds(engine::Time::unscaledTime()),
                        gameObject());
    ClearNullItems();
    if (m_stack.empty()) {
        Debug::Log("<color=red>There is no more item in stack:</color>");
        return;
    }
    ShowBelowTop(isPlayShowTween);
    Widget* panel = GetWidget(id);
    if (!panel) {
        Debug::Log("<color=red>There is no Active Widget by this Id:</color> " + WidgetNameToString(id));
        return;
    }
    panel->Hide(true);
    DestroyAfterHide(*panel);
    // The panel may be anywhere in the stack, so it is removed by identity and not from the front.
    RemoveFromStack(panel);
}

void WidgetManager::SetPopOver(WidgetName id) {
    if (m_stack.empty()) {
        Debug::Log("<color=red>There is no more item in stack:</color>");
        return;
    }
    Widget* panel = GetWidget(id);
    if (!panel) {
        Debug::Log("<color=red>There is no Active Widget by this Id:</color> " + WidgetNameToString(id));
        return;
    }
    panel->Hide(false);
    // The hide was immediate, so there is no tween to wait for before destroying.
    if (!panel->IsPoolOnLoad()) {
        ForgetPooled(panel);
        panel->DestroyWidget();
    }
    RemoveFromStack(panel);
}

void WidgetManager::PopAllWidgets() {
    while (!m_stack.empty()) Pop(false);
}

void WidgetManager::PushLastOne() {
    if (Widget* top = GetTopWidget()) top->Hide(true);
}

void WidgetManager::UnWindStack() {
    // The loop walks a copy, so a DestroyWidget override that changes m_pooledWidgets cannot
    // invalidate it.
    const std::vector<Ref<Widget>> panels = m_pooledWidgets;
    for (const Ref<Widget>& panel : panels)
        if (panel) panel->DestroyWidget();
    m_pooledWidgets.clear();
    m_stack.clear();
}

void WidgetManager::UpdateWidget(WidgetName name) {
    // Only panels on the stack are reached; a pooled panel that is not pushed gets no update.
    if (Widget* panel = GetWidget(name)) panel->UpdateWidget();
}

// ---- queries

Widget* WidgetManager::GetTopWidget() const { return m_stack.empty() ? nullptr : m_stack[0].get(); }

Widget* WidgetManager::GetWidget(WidgetName name) const {
    // The search starts at the top, so with two panels of one id the upper one is returned.
    for (const Ref<Widget>& entry : m_stack)
        if (Widget* panel = entry.get(); panel && panel->Id() == name) return panel;
    return nullptr;
}

Widget* WidgetManager::GetWidget(int index) const {
    if (index < 0 || index >= nowStackSize()) return nullptr;
    return m_stack[static_cast<size_t>(index)].get();
}

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    Widget* top = GetTopWidget();
    if (!top) return false;
    if (top->Id() == id) return true;
    // A tabbed panel also counts as the top for the id of its current tab.
    auto* tabs = dynamic_cast<ITabbedWidget*>(top);
    return tabs && tabs->IsCurrentTab(id);
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    WidgetDatabase* db = Database();
    if (!db) {
        Debug::LogError("WidgetDatabase is missing: no row for " + WidgetNameToString(id), gameObject());
        return nullptr;
    }
    return db->Find(id);
}

void WidgetManager::ResourceLoad(WidgetName id) {
    if (const WidgetData* row = GetWidgetData(id)) WidgetResources::LoadTemplate(row->perfabPath);
}

void WidgetManager::ClearNullItems() {
    ExtensityMethod::ClearNullItem(m_stack);
    ExtensityMethod::ClearNullItem(m_pooledWidgets);
}

WidgetDatabase* WidgetManager::Database() {
    // Loaded at first use and then kept; after a failed load the next call tries again.
    if (!m_database) m_database = WidgetResources::LoadDatabase();
    return m_database.get();
}

engine::Transform* WidgetManager::TopAvailableParent() {
    ExtensityMethod::ClearNullItem(additionParent);
    // Searched from the newest entry back, so a panel goes under the latest canvas that is active.
    // If none is active, m_parent is used, which may be null.
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
        if ((*it)->gameObject()->activeInHierarchy()) return (*it)->transform();
    return m_parent.get();
}

Widget* WidgetManager::GetPooledWidget(WidgetName name) const {
    for (const Ref<Widget>& entry : m_pooledWidgets)
        if (Widget* panel = entry.get(); panel && panel->Id() == name) return panel;
    return nullptr;
}

void WidgetManager::ForgetPooled(const Widget* panel) {
    auto it = std::find_if(m_pooledWidgets.begin(), m_pooledWidgets.end(),
                           [panel](const Ref<Widget>& r) { return r.get() == panel; });
    if (it != m_pooledWidgets.end()) m_pooledWidgets.erase(it);
}

void WidgetManager::RemoveFromStack(const Widget* panel) {
    auto it = std::find_if(m_stack.begin(), m_stack.end(), [panel](const Ref<Widget>& r) { return r.get() == panel; });
    if (it != m_stack.end()) m_stack.erase(it);
}

}  // namespace game::Tessaly::Widget
