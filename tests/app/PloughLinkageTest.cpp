/*
 * Runs the ploughing levels 7 and 24 in the game host and checks that the plough's arm, and the
 * telescopic link aimed at it, follow the HUD toggle. The link is measured three times: raised on
 * arrival, lowered after the toggle goes on, and raised again after it goes off. The later
 * readings are compared with the first one, so the order of the steps matters. Each level gets its
 * own data folder, log capture and host.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.h"
#include "levels/joints/LineItem.h"
#include "levels/plantation/PlantationClearer.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Toggle.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TopLink {
    JointItems::LineItem* line;
    engine::Transform* target;
    // Local z offsets of the two stages. Rod is a child of Sleeve, so the two add up to the whole
    // extension instead of both being measured from the link.
    float sleeve, rod;
};

// Looks the parts up by name under the plough and dereferences each result, so the rig must hold
// TopLinkRoot, TopLink, Sleeve and Rod, and the link's target must be set.
TopLink ReadTopLink(engine::Transform* rig) {
    engine::Transform* root = rig->Find("TopLinkRoot");
    auto* line = root->Find("TopLink")->GetComponent<JointItems::LineItem>();
    engine::Transform* sleeve = line->transform()->Find("Sleeve");
    return {line, line->targetConnect.get(), sleeve->localPosition().z, sleeve->Find("Rod")->localPosition().z};
}

// The plough of every ploughing level raises and lowers its arm from the HUD's plough toggle,
// and the arm carries its linkage: the top link aims at the arm, measures the distance to it
// and shares it over its two telescopic stages. It arrives raised.
TEST(PloughLinkage, TheArmAndItsTopLinkFollowThePloughToggle) {
    for (int level : {7, 24}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::ShippedGame(data);
        o.startScene = "ingame";
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(level);
            host.Run(60, kFrame);
            auto clearers = engine::GameObject::FindObjectsOfType<PlantationClearer>();
            ASSERT_EQ(clearers.size(), 1u);
            PlantationClearer* plough = clearers.front();
            ASSERT_TRUE(plough->colterItem);
            CarParkGameRule* rule = CarParkGameRule::single.get();
            ASSERT_TRUE(rule && rule->plougToggle);
            ASSERT_FALSE(rule->plougToggle->isOn());

            // Checks one pose and hands the reading back for comparison with other poses. It uses
            // EXPECT throughout because GoogleTest's ASSERT macros cannot be used in a function
            // that returns a value.
            auto expectLaidOut = [&](const char* pose) {
                SCOPED_TRACE(pose);
                const TopLink link = ReadTopLink(plough->transform());
                engine::Transform* from = link.line->transform();
                const float distance = engine::Vector3::Distance(from->position(), link.target->position());
                EXPECT_NEAR(link.line->GetCurrentValue(), distance, 1e-3f) << "the link reaches the arm";
                const engine::Vector3 toward = (link.target->position() - from->position()).normalized();
                EXPECT_GT(engine::Vector3::Dot(from->forward(), toward), 0.999f) << "and aims at it";
                // The initial length plus both stages must span the distance: with an initial
                // length of 1.0 and a distance of 1.6, each stage would sit at 0.3.
                EXPECT_NEAR(link.sleeve + link.rod + link.line->initLength, distance, 1e-3f) << "shared by its stages";
                EXPECT_NEAR(link.sleeve, link.rod, 1e-4f);
                return link;
            };
            EXPECT_FLOAT_EQ(plough->colterItem->GetPercentValue(), 100.0f) << "raised";
            const TopLink raised = expectLaidOut("raised");

            rule->plougToggle->set_isOn(true);
            host.Run(1, kFrame);
            EXPECT_TRUE(plough->inOpen);
            EXPECT_FLOAT_EQ(plough->colterItem->GetPercentValue(), 0.0f) << "lowered";
            const TopLink lowered = expectLaidOut("lowered");
            // The stages are equal, so 0.1 more on the sleeve means the whole link grew by about
            // 0.2.
            EXPECT_GT(lowered.sleeve, raised.sleeve + 0.1f) << "the link stretches as the arm drops";

            rule->plougToggle->set_isOn(false);
            host.Run(1, kFrame);
            EXPECT_FLOAT_EQ(plough->colterItem->GetPercentValue(), 100.0f);
            EXPECT_NEAR(ReadTopLink(plough->transform()).sleeve, raised.sleeve, 1e-4f) << "and draws in again";
        }
        // Read after the host's block has closed, so errors logged during shutdown count too.
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    }
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
