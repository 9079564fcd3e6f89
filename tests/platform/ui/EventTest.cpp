/*
 * Sends simulated taps and drags into a UI scene and checks which object receives them and in what
 * order. A tap aims at a screen point and goes through normal hit testing, so an object that
 * covers the aimed-at one can take it. Events are queued and handled in the next world step, which
 * is why a step comes before the checks. Button clicks are logged by name in Clicks, while
 * Recorder logs the whole pointer sequence of one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiScene.h"
#include "platform/core/Format.h"
#include "platform/core/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestInput.h"

namespace engine {
namespace {

using uitest::UiScene;

struct Clicks {
    std::vector<std::string> log;
    void Watch(Button* b) {
        // The name is copied when the listener is added, so the log shows the name the button had
        // then.
        b->onClick.AddListener([this, name = b->gameObject()->name()] { log.push_back(name); });
    }
};

// The image gives the button an area that can be hit, so both sit on one object. Positions count
// from the parent's corner when one is given.
Button* MakeButton(UiScene& ui, const std::string& name, float x, float y, float w, float h, RectTransform* parent = nullptr) {
    Image* image = ui.Add<Image>(name, x, y, w, h, parent);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

TEST(Events, TapHitsOnlyTheTopmostTargetAndBubblesFromChildren) {
    UiScene ui;
    Clicks clicks;
    Button* under = MakeButton(ui, "under", 100, 100, 200, 100);
    Button* over = MakeButton(ui, "over", 150, 120, 100, 50);  // later sibling: drawn on top
    clicks.Watch(under);
    clicks.Watch(over);
    // The cast relies on UI objects having a RectTransform as their transform; it is not checked
    // at run time.
    auto* label = ui.Add<Text>("label", 10, 10, 20, 20, static_cast<RectTransform*>(over->transform()));

    UiTestInput::Tap(over->gameObject());
    ui.world.Step();
    // This point lies inside the lower button but outside the upper one, which begins at x = 150
    // and y = 120.
    UiTestInput::TapAt({110, 110});
    ui.world.Step();
    UiTestInput::Tap(label->gameObject());  // the label has no handler: its button takes it
    ui.world.Step();
    EXPECT_TRUE(UiTestInput::TapNamed("Canvas/over/label"));
    ui.world.Step();
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"over", "under", "over", "over"}));

    // A canvas with a higher sorting order is above, whatever the creation order.
    GameObject* topGo = ui.world.Create("top canvas");
    auto* top = topGo->AddComponent<Canvas>();
    top->sortingOrder = 5;
    Button* cover = MakeButton(ui, "cover", 0, 0, 1280, 720, static_cast<RectTransform*>(topGo->transform()));
    clicks.Watch(cover);
    // Being last among its siblings lifts this button above the other one on its own canvas, but
    // not above a canvas with a higher order, so the cover still wins.
    under->transform()->SetAsLastSibling();
    UiTestInput::Tap(over->gameObject());
    ui.world.Step();
    EXPECT_EQ(clicks.log.back(), "cover");
    EXPECT_EQ(clicks.log.size(), 5u);

    // Without raycastTarget the cover is still drawn but ignored by hit testing, so the tap goes
    // on to the canvas below.
    cover->GetComponent<Image>()->raycastTarget = false;
    UiTestInput::Tap(over->gameObject());  // now `under` is the later sibling
    ui.world.Step();
    EXPECT_EQ(clicks.log.back(), "under");
}

// The two flags answer different questions. blocksRaycasts decides whether the overlay is hit at
// all, and interactable whether its button reacts once hit. A blocking overlay that is not
// interactable therefore uses up the tap and nobody gets a click.
TEST(Events, CanvasGroupsDecideWhetherTheClickReachesAButton) {
    struct Case {
        const char* name;
        bool overlayInteractable, overlayBlocks, buttonGroupInteractable;
        bool buttonClicks, overlayClicks;
    } cases[] = {
        {"non-interactable overlay swallows the tap", false, true, true, false, false},
        {"interactable overlay takes the tap", true, true, true, false, true},
        {"overlay that does not block lets it through", true, false, true, true, false},
        {"button under a non-interactable group", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new scene for each row keeps objects and queued events from reaching the next.
        UiScene ui;
        Clicks clicks;
        RectTransform* panel = ui.Rect("panel", 0, 0, 600, 600);
        Button* button = MakeButton(ui, "button", 100, 100, 100, 100, panel);
        panel->gameObject()->AddComponent<CanvasGroup>()->interactable = c.buttonGroupInteractable;
        Button* overlay = MakeButton(ui, "overlay", 0, 0, 1280, 720);
        auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
        group->interactable = c.overlayInteractable;
        group->blocksRaycasts = c.overlayBlocks;
        clicks.Watch(button);
        clicks.Watch(overlay);
        // The tap aims at the centre region of the lower button, which the full-screen overlay
        // also covers, so the groups alone decide who gets it.
        UiTestInput::Tap(button->gameObject());
        ui.world.Step();
        std::vector<std::string> expected;
        if (c.buttonClicks) expected.push_back("button");
        if (c.overlayClicks) expected.push_back("overlay");
        EXPECT_EQ(clicks.log, expected) << c.name;
    }
}

// Writes every pointer event it takes, with the event's delta.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { log.push_back("init"); }
    // Logging the delta as well as the name shows whether movement from before the threshold is
    // counted in.
    void OnBeginDrag(PointerEventData& e) override { log.push_back(Format("begin {0},{1}", e.delta.x, e.delta.y)); }
    void OnDrag(PointerEventData& e) override { log.push_back(Format("drag {0},{1}", e.delta.x, e.delta.y)); }
    // Records the dragging flag as it stands during the call; the tests expect it to be still true
    // there.
    void OnEndDrag(PointerEventData& e) override { log.push_back(Format("end {0}", e.dragging)); }
};

TEST(Events, DragEventsArriveInOrderWithDeltasOncePastTheThreshold) {
    UiScene ui;
    auto* target = ui.Add<Image>("target", 0, 0, 400, 400);
    auto* rec = target->gameObject()->AddComponent<Recorder>();
    EventSystem* es = ui.eventSystem;
    es->SubmitPointerDown({100, 100});
    es->SubmitPointerMove({104, 100});  // inside the 10 px threshold: no drag yet
    ui.world.Step();
    // Now 15 px from the press, so the drag begins. Its delta is 115 - 104 = 11, measured from the
    // previous move and not from the press.
    es->SubmitPointerMove({115, 100});
    ui.world.Step();
    es->SubmitPointerMove({120, 105});
    es->SubmitPointerUp({120, 105});
    ui.world.Step();
    // Having dragged does not cancel the click, because the release is still over the pressed
    // object. The click comes between up and the end of the drag.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "init", "begin 11,0", "drag 11,0", "drag 5,5", "up",
                                                  "click", "end True", "exit"}));

    // Released outside the object: no click, and the drag still ends on its target.
    rec->log.clear();
    es->SubmitPointerDown({100, 100});
    // One jump leaves the object and passes the threshold, so exit is logged before the drag
    // begins. The drag events still go to the object that was pressed, though the pointer is no
    // longer over it.
    es->SubmitPointerMove({600, 100});
    es->SubmitPointerUp({600, 100});
    ui.world.Step();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "init", "exit", "begin 500,0", "drag 500,0", "up",
                                                  "end True"}));
}

TEST(Events, MaskedPartsOfAChildMissAndTheTapFallsThrough) {
    UiScene ui;
    Clicks clicks;
    Button* back = MakeButton(ui, "back", 0, 0, 1280, 720);
    RectTransform* viewport = ui.Rect("viewport", 100, 100, 200, 200);
    viewport->gameObject()->AddComponent<RectMask2D>();
    Button* item = MakeButton(ui, "item", 0, 150, 200, 100, viewport);  // its top half sticks out
    clicks.Watch(back);
    clicks.Watch(item);
    // The viewport ends at y = 300 and the item spans 250 to 350. At 270 the item is visible and
    // takes the tap; at 320 it is cut off by the mask and the button behind gets it.
    UiTestInput::TapAt({150, 270});
    ui.world.Step();
    UiTestInput::TapAt({150, 320});
    ui.world.Step();
    EXPECT_EQ(clicks.log, (std::vector<std::string>{"item", "back"}));
}

TEST(Events, ARectScaledToNothingTakesNoTap) {
    UiScene ui;
    Clicks clicks;
    Button* hidden = MakeButton(ui, "hidden", 600, 300, 100, 100);
    clicks.Watch(hidden);
    // x and y collapse to zero, so the rect has no area. The two taps try a distant point and the
    // place the button would fill at full size, and neither may hit.
    hidden->transform()->set_localScale({0, 0, 1});
    UiTestInput::TapAt({10, 10});  // far away: mapped back through a zero scale it would hit
    ui.world.Step();
    UiTestInput::TapAt({650, 350});
    ui.world.Step();
    EXPECT_TRUE(clicks.log.empty());
}

// A screen canvas carried by a 3D object (the sell buttons ride on the selling truck) stays
// where the screen puts it while its carrier drives off and turns a quarter round: its
// buttons keep their screen rects and take the taps there.
TEST(Events, AScreenCanvasOnATurningCarrierKeepsItsButtonsOnTheScreen) {
    UiScene ui;
    Clicks clicks;
    GameObject* truck = ui.world.Create("truck");
    // Making the canvas a child of the truck exposes it to the truck's movement, turning and
    // scaling.
    ui.root->SetParent(truck->transform(), true);
    Button* sell = MakeButton(ui, "sell", 600, 100, 130, 130);
    clicks.Watch(sell);
    const Rect onScreen(600, 100, 130, 130);
    ASSERT_EQ(static_cast<RectTransform*>(sell->transform())->WorldRect(), onScreen);
    for (float yaw : {90.0f, 180.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        // Moves, turns and, with the next line, doubles the carrier. At a yaw of 90 its x is 27,
        // so a canvas that followed it would leave its place on the screen.
        truck->transform()->SetPositionAndRotation({yaw * 0.3f, 1.0f, -40.0f}, Quaternion::Euler({0, yaw, 0}));
        truck->transform()->set_localScale({2, 2, 2});
        ui.world.Step();
        const Rect r = static_cast<RectTransform*>(sell->transform())->WorldRect();
        // Compared with a tolerance, unlike the exact check before the carrier moved, since
        // rotated transforms can bring small rounding errors.
        for (auto [got, want] : {std::pair{r.x, onScreen.x}, {r.y, onScreen.y}, {r.width, onScreen.width},
                                 {r.height, onScreen.height}})
            EXPECT_NEAR(got, want, 1e-3f);
        clicks.log.clear();
        EXPECT_TRUE(UiTestInput::Tap(sell->gameObject()));
        ui.world.Step();
        // The tap before this one aims through the object, so it would follow a misplaced button.
        // This one uses a fixed point 10 px inside the expected corner and shows that the button
        // is really there.
        UiTestInput::TapAt({610, 110});
        ui.world.Step();
        EXPECT_EQ(clicks.log, (std::vector<std::string>{"sell", "sell"}));
    }
}

TEST(Events, TapWithoutAnEventSystemIsAnError) {
    UiScene ui;
    auto* image = ui.Add<Image>("image", 0, 0, 10, 10);
    // With its event system disabled the scene has nothing to deliver a tap, so a valid object
    // fails just as a null one or an unknown name does.
    ui.eventSystem->set_enabled(false);
    EXPECT_FALSE(UiTestInput::Tap(image->gameObject()));
    EXPECT_FALSE(UiTestInput::Tap(nullptr));
    EXPECT_FALSE(UiTestInput::TapNamed("nowhere"));
    // Three failed taps leave three errors, so none of them fails silently or reports twice.
    EXPECT_EQ(ui.world.log().Count(LogType::Error), 3u);
}

}  // namespace
}  // namespace engine
