/*
 * Builds the scene shared by the tab and panel tests, with everything made in code instead of
 * loaded from assets. The constructor registers the types, fills the database and installs loaders
 * that point back into this object, and only then creates the widget manager. A push then looks up
 * the panel's row and has MakePanel build the object from the path in it. The destructor puts the
 * earlier loaders back.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameUiTypes.h"
#include "ui/UITween.h"
#include "ui/Widget.h"
#include "ui/WidgetManager.h"
#include "ui/WidgetResources.h"
#include "ui/tabs/CompositieWidget.h"
#include "ui/tabs/TabTypes.h"
#include "ui/tabs/ThreeStateButton.h"

namespace game::testing {

using namespace Tessaly::Widget;

// A scene with a panel stack over a small database: plain panels TopBar and DailyPanel, and
// LevelPanel as a tabbed composite whose two tabs, ShopPanle and SettingPanel, have no row of
// their own (so pushes of them go through the composite).
class TabWorld {
public:
    // In seconds, for showing and hiding alike. Tests advance by 0.5 to be sure a tween has ended,
    // so a longer time here would break them.
    static constexpr float kTweenTime = 0.2f;

    TabWorld() {
        RegisterGameUiTypes(world.engine().types());
        RegisterUiTabTypes(world.engine().types());
        canvas = world.Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas->set_tag("Parent");
        database.Add({WidgetName::TopBar, "Plain", true, false});
        database.Add({WidgetName::DailyPanel, "Plain", true, false});
        // The path "Tabs" is what makes MakePanel build a composite; other paths give a plain
        // widget.
        database.Add({WidgetName::LevelPanel, "Tabs", true, false});
        WidgetResources::Loaders loaders;
        // The loaders capture this and hand out the address of database, so the object must stay
        // where it is while they are installed.
        loaders.loadDatabase = [this] { return &database; };
        loaders.loadTemplate = [](const std::string&) { return true; };
        loaders.instantiateTemplate = [this](const std::string& path) { return MakePanel(path); };
        previous = WidgetResources::Install(std::move(loaders));
        manager = world.Create("WidgetManager")->AddComponent<WidgetManager>();
    }
    // Runs before the members are destroyed, so no installed loader is left pointing at a database
    // that is gone.
    ~TabWorld() { WidgetResources::Install(std::move(previous)); }

    static void AddTween(engine::GameObject* go) {
        engine::RectTransform::Ensure(go);
        go->AddComponent<engine::CanvasGroup>();
        auto* tween = go->AddComponent<UITween>();
        tween->tweenType = UITween::UITweenType::uiScale;
        tween->showTime = tween->hideTime = kTweenTime;
        tween->showTargetScale = engine::Vector3::one();
    }

    // A tab button with its "SelectedImage" and "RedPoint" children.
    ThreeStateButton* MakeTabButton(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<engine::Button>();
        engine::GameObject* selected = world.Create("SelectedImage");
        selected->transform()->SetParent(go->transform(), false);
        engine::GameObject* dot = world.Create("RedPoint");
        dot->transform()->SetParent(go->transform(), false);
        dot->AddComponent<engine::Image>();
        auto* button = go->AddComponent<ThreeStateButton>();
        // Comes after the children and the image are in place, since the button's references are
        // not set by hand here.
        button->Reset();
        return button;
    }

    engine::GameObject* MakePanel(const std::string& path) {
        engine::GameObject* go = world.Create(path);
        AddTween(go);
        if (path != "Tabs") {
            go->AddComponent<Widget>();
            return go;
        }
        auto* composite = go->AddComponent<CompositieWidget>();
        engine::GameObject* bar = world.Create("TabBar");
        bar->transform()->SetParent(go->transform(), false);
        // This order fixes both the order of tabWidgets and that of the buttons in the bar: the
        // shop is the first tab, which the sorting test relies on.
        for (WidgetName id : {WidgetName::ShopPanle, WidgetName::SettingPanel}) {
            engine::GameObject* tab = world.Create(WidgetNameToString(id));
            tab->transform()->SetParent(go->transform(), false);
            AddTween(tab);
            auto* widget = tab->AddComponent<Widget>();
            // The tab widget gets no id of its own here, only the element does.
            composite->tabWidgets.push_back({id, MakeTabButton(bar, WidgetNameToString(id) + "Button"), widget});
        }
        return go;
    }

    // Gives null when the push fails or yields something other than a composite.
    CompositieWidget* OpenTabs(WidgetName tab) {
        return dynamic_cast<CompositieWidget*>(
            manager->Push(WidgetName::LevelPanel, tab, true, false, false, false, true));
    }

    // Declared first and so destroyed last: the pointers below refer to objects that live in it.
    engine::testing::World world;
    engine::GameObject* canvas = nullptr;
    WidgetDatabase database;
    WidgetResources::Loaders previous;
    WidgetManager* manager = nullptr;
};

}  // namespace game::testing
