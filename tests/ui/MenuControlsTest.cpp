/*
 * Checks two-state buttons, page dots and anchor helpers by calling them in a simulated world and
 * comparing sprites, sizes and positions. The fixture supplies rects and sprites of known size.
 * The buttons and the anchor mover are called directly with no frame run, while the page dots need
 * engine time to appear and to follow the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameUiTypes.h"
#include "ui/controls/AnchorLocalPosition.h"
#include "ui/controls/ButtonWithTwoState.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/PageSelect.h"
#include "ui/controls/RectTransformInfoViewer.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/menus/MenuTypes.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;

class MenuControls : public ::testing::Test {
protected:
    MenuControls() {
        RegisterGameUiTypes(world.engine().types());
        RegisterMenuTypes(world.engine().types());
    }
    // The sprite covers its whole texture, so its size is w by h, the value the button tests
    // expect to find in sizeDelta.
    static std::shared_ptr<engine::Sprite> SpriteOf(int w, int h) {
        auto texture = std::make_shared<engine::Texture2D>(w, h);
        return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    }
    RectTransform* Rect(const std::string& name, RectTransform* parent = nullptr) {
        RectTransform* r = RectTransform::Ensure(world.Create(name));
        if (parent) r->SetParent(parent, false);
        return r;
    }
    engine::testing::World world;
};

TEST_F(MenuControls, OnlyTheSelectedAndOffLooksResizeTheImage) {
    RectTransform* rect = Rect("button");
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    auto* two = rect->gameObject()->AddComponent<TwoStateButton>();
    // Index 0 is the normal look and index 1 the selected one. Their sizes differ on purpose:
    // selecting sets 140 by 60, and going back to normal swaps the sprite but leaves that size.
    two->icons = {SpriteOf(100, 100), SpriteOf(140, 60)};
    two->ChangeToSelect();
    EXPECT_EQ(rect->sizeDelta(), Vector2(140, 60));
    two->ChangeToNormal();
    EXPECT_EQ(image->sprite, two->icons[0]);
    EXPECT_EQ(rect->sizeDelta(), Vector2(140, 60));
    two->ChangeTo(5);  // no such icon: a line, nothing changed
    EXPECT_EQ(image->sprite, two->icons[0]);
    EXPECT_EQ(world.log().Messages(engine::LogType::Error).size(), 1u);

    auto* onOff = Rect("daily")->gameObject()->AddComponent<ButtonWithTwoState>();
    auto* dailyImage = onOff->gameObject()->AddComponent<engine::Image>();
    onOff->iconOn = SpriteOf(80, 80);
    onOff->iconOff = SpriteOf(72, 72);
    // Off comes first so that its 72 by 72 is in place when On swaps the sprite; a resize by On
    // would show as 80 by 80.
    onOff->ChangeToOff();
    onOff->ChangeToOn();
    EXPECT_EQ(dailyImage->sprite, onOff->iconOn);
    EXPECT_EQ(dynamic_cast<RectTransform*>(onOff->transform())->sizeDelta(), Vector2(72, 72));
}

TEST_F(MenuControls, PageDotsAppearAfterATenthOfASecondAndFollowThePage) {
    RectTransform* row = Rect("dots");
    auto* pager = row->gameObject()->AddComponent<PageSelect>();
    pager->maxPage = 4;
    auto* dots = row->gameObject()->AddComponent<PagePoint1>();
    dots->selector = pager;
    dots->choosePoint = SpriteOf(20, 20);
    dots->noChoosePoint = SpriteOf(12, 12);
    dots->positionOffset = {-15, 5};
    world.Step();
    EXPECT_TRUE(dots->points.empty());
    world.Advance(0.12);
    ASSERT_EQ(dots->points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        auto* dot = dynamic_cast<RectTransform*>(dots->points[static_cast<size_t>(i)]->transform());
        EXPECT_EQ(dot->gameObject()->name(), "point" + std::to_string(i));
        // Dots stand 10 units apart from the offset, so four of them lie at x = -15, -5, 5 and 15,
        // centred on 0.
        EXPECT_EQ(dot->anchoredPosition(), Vector2(-15.0f + 10.0f * static_cast<float>(i), 5.0f));
    }
    // Pages count from 0, so page 2 lights the third dot. The page is set as a plain field and the
    // dots pick it up on the next frame.
    pager->nowPage = 2;
    world.Step();
    EXPECT_EQ(dots->points[2]->sprite, dots->choosePoint);
    EXPECT_EQ(dots->points[0]->sprite, dots->noChoosePoint);

    // Made again (more pages): the old dots go and the row holds exactly the new ones.
    pager->maxPage = 2;
    dots->Creat();
    // The frame lets the removal of the old dots complete; with them still attached the row would
    // have 4 + 2 = 6 children.
    world.Step();
    EXPECT_EQ(dots->points.size(), 2u);
    EXPECT_EQ(row->childCount(), 2);
}

TEST_F(MenuControls, InParentAnchorIsThePivotInTheParentsUnitSpace) {
    RectTransform* loose = Rect("loose");
    EXPECT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(loose), Vector2(0.5f, 0.5f));

    RectTransform* parent = Rect("parent");
    parent->set_sizeDelta({200, 0});
    RectTransform* item = Rect("item", parent);
    item->set_sizeDelta({50, 20});
    // The item sits 40 units right of the centre of a parent 200 wide, which gives 0.5 + 0.2 =
    // 0.7. The parent has no height to divide by, so y falls back to 0.5 in spite of the offset of
    // 10.
    item->set_anchoredPosition({40, 10});
    const Vector2 a = RectTransformInfoViewer::CaculateInParentAnchor(item);
    EXPECT_FLOAT_EQ(a.x, 0.5f + 40.0f / 200.0f);
    EXPECT_FLOAT_EQ(a.y, 0.5f);  // a parent of no height
}

TEST_F(MenuControls, ReanchoringKeepsTheRectWhereItIs) {
    RectTransform* parent = Rect("parent");
    parent->set_sizeDelta({400, 300});
    RectTransform* item = Rect("item", parent);
    item->set_anchorMin({0, 0});
    item->set_anchorMax({1, 1});
    // With anchors stretched over the 400 by 300 parent, a size delta of -100 means a rect of 300
    // by 200.
    item->set_sizeDelta({-100, -100});
    item->set_anchoredPosition({20, -10});
    auto* viewer = item->gameObject()->AddComponent<RectTransformInfoViewer>();
    viewer->targetRect = item;
    world.Step();
    const engine::Rect before = item->WorldRect();

    viewer->SetVerticalToParentAnchor();
    EXPECT_EQ(item->anchorMin().x, 0.0f);  // the other axis is untouched
    EXPECT_EQ(item->anchorMax().x, 1.0f);
    // Once both y anchors meet, the parent's height no longer adds to the rect, so the size delta
    // has to take over the full 200 for the height to stay the same.
    EXPECT_EQ(item->anchorMin().y, item->anchorMax().y);
    EXPECT_NEAR(item->WorldRect().y, before.y, 1e-3f);
    EXPECT_NEAR(item->WorldRect().height, before.height, 1e-3f);

    world.Step();
    viewer->SetAllAnchorToParentAnchor();
    EXPECT_EQ(item->anchorMin(), item->anchorMax());
    EXPECT_NEAR(item->WorldRect().x, before.x, 1e-3f);
    EXPECT_NEAR(item->WorldRect().width, before.width, 1e-3f);
    EXPECT_NEAR(item->WorldRect().y, before.y, 1e-3f);

    // A null target is reported in the log and the call returns, so callers need not check first.
    RectTransformInfoViewer::SetToParentAnchorBothAxis(nullptr, {0.5f, 0.5f});
    EXPECT_TRUE(world.log().Contains("SetToParentAnchorByAxis Null targetRect value", engine::LogType::Error));
}

TEST_F(MenuControls, MovingAnAnchorLeavesItsChildrenInPlace) {
    engine::GameObject* holder = world.Create("holder");
    engine::GameObject* child = world.Create("child");
    engine::GameObject* grandchild = world.Create("grandchild");
    child->transform()->SetParent(holder->transform(), false);
    grandchild->transform()->SetParent(child->transform(), false);
    child->transform()->set_localPosition({1, 2, 3});
    grandchild->transform()->set_localPosition({0, 1, 0});
    holder->transform()->set_localPosition({4, 4, 4});
    const engine::Vector3 childAt = child->transform()->position();
    const engine::Vector3 grandAt = grandchild->transform()->position();

    auto* mover = holder->AddComponent<AnchorLocalPosition>();
    mover->anchorValue = {0.5f, 1, 0};
    mover->SetToAnchorPositionWithoutChangeChildren();
    // Each axis of the holder's position is multiplied by the anchor value: (4 * 0.5, 4 * 1, 4 *
    // 0) = (2, 4, 0). To stay at world (5, 6, 7) the child's local position must become (3, 2, 7).
    // The grandchild hangs on the child and stays put with it, so correcting it as well would move
    // it.
    EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(2, 4, 0));
    EXPECT_EQ(child->transform()->position(), childAt);
    EXPECT_EQ(grandchild->transform()->position(), grandAt);
}

}  // namespace
}  // namespace game
