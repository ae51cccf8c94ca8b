// A chest used through the real Java client, TCP and the development server: the reply of
// "item.use" opens the chest reward dialog with the rewards the server gave, and the rewards are
// credited once when it closes; an error opens nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRDialogController.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRChestUseDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kChest = 209600;

constexpr const char* kChestRoadTexts = "104908=Item used\nit_box=Chest\nit_helm=Iron Helm\n";
constexpr const char* kChestRoadDatabase = R"(<Database>
  <Group name="goods">
    <ItemSpec id="209600" name="it_box" type="5"/>
    <ItemSpec id="300700" name="it_helm" type="1"/>
  </Group>
</Database>)";

class ChestUseRoadTest : public CityRoadFixture {
protected:
    ChestUseRoadTest() : CityRoadFixture(kChestRoadTexts, kChestRoadDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRToolController::purgeData();
        HVRRewardController::purgeData();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        HVRRewardController::purgeData();
        CityRoadFixture::TearDown();
    }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    static const std::vector<HVRRewardController::Granted>& granted() {
        return HVRRewardController::getInstance()->grantedRewards();
    }
};

TEST_F(ChestUseRoadTest, TheServersChestReplyOpensTheRewardDialogWhichCreditsOnceOnClosing) {
    const json twoRewards = {{"reward", json::array({{{"type", "0"}, {"value", "500"}},
                                                     {{"type", "7"}, {"value", {{"itemId", "300700"}, {"num", "2"}}}}})}};
    const struct {
        const char* what;
        json reply;
        bool opens;
        int rows;
        size_t credited;  ///< rewards handed on when the dialog closes; 0: no list handed on
    } cases[] = {
        {"two rewards", {{"itemId", std::to_string(kChest)}, {"count", "1"}, {"itemEffectObj", twoRewards}}, true, 2, 2},
        {"no effects", {{"itemId", std::to_string(kChest)}, {"count", "1"}}, true, 1, 0},
        {"an error", {{"errorCode", "E100099"}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HVRRewardController::purgeData();
        HVRToolInfo* chest = tools()->getToolInfoById(kChest);
        chest->setCNT(2);
        chest->uuid = "u-chest";
        server.setReply("item.use", c.reply);
        const size_t before = framesOf("item.use").size();
        ASSERT_TRUE(tools()->useTool(kChest, 1, true, false));
        ASSERT_TRUE(pumpUntil([&] { return framesOf("item.use").size() > before && idle(); }));
        pumpFrames(3);
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        auto* dialog = dynamic_cast<HVRChestUseDlg*>(dialogs->getCurrentDialog());
        ASSERT_EQ(dialog != nullptr, c.opens);
        EXPECT_EQ(chest->getCNT(), c.opens ? 1 : 2);
        if (!dialog) continue;
        EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), c.rows);
        EXPECT_TRUE(granted().empty()) << "nothing while it is open";
        dialogs->removeAllDialog();
        pumpFrames(30);
        ASSERT_EQ(granted().size(), c.credited ? 1u : 0u);
        if (c.credited) {
            EXPECT_EQ(granted()[0].rewards ? granted()[0].rewards->count() : 0u, c.credited);
        }
    }
}

}  // namespace
