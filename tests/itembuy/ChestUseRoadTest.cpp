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

// Sends "item.use" through HVRToolController to the server, whose reply is scripted per case, and
// follows it into the current dialog and on to the stored wood and item counts. The cases share
// one fixture and the same records, so each pass first restores the wood, the helmet and the
// chest. Values are checked twice, while the dialog is open and after it has closed, because the
// credit belongs to the closing.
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
    // Dialogs are taken down before the base fixture goes. A failed ASSERT leaves the test early
    // and can leave one open.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        HVRRewardController::purgeData();
        CityRoadFixture::TearDown();
    }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
};

TEST_F(ChestUseRoadTest, TheServersChestReplyOpensTheRewardDialogWhichCreditsOnceOnClosing) {
    // 500 wood to a stored 1,500 and the helmet to an owned 2.
    const json twoRewards = {{"reward", json::array({{{"type", "0"}, {"value", "500"}, {"total", "1500"}},
                                                     {{"type", "7"}, {"value", {{"itemId", "300700"}, {"count", "2"}}}}})}};
    // The wood starts at 1000, so a reward of 500 with total 1500 agrees with the stored result. A
    // reply without effects still opens the dialog, with one empty row.
    const struct {
        const char* what;
        json reply;
        bool opens;
        int rows;
        bool credited;  ///< the wood and the helmet take the rewards' totals when the dialog closes
    } cases[] = {
        {"two rewards", {{"itemId", std::to_string(kChest)}, {"count", "1"}, {"itemEffectObj", twoRewards}}, true, 2, true},
        {"no effects", {{"itemId", std::to_string(kChest)}, {"count", "1"}}, true, 1, false},
        {"an error", {{"errorCode", "E100099"}}, false, 0, false},
    };
    // Wood and helmet are tested together, so a credit that reaches just one of them satisfies
    // neither check.
    auto credited = [] { return data()->resources.wood == 1500 && tools()->getToolInfoById(300700)->getCNT() == 2; };
    auto untouched = [] { return data()->resources.wood == 1000 && tools()->getToolInfoById(300700)->getCNT() == 0; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->resources.wood = 1000;
        tools()->getToolInfoById(300700)->setCNT(0);
        HVRToolInfo* chest = tools()->getToolInfoById(kChest);
        chest->setCNT(2);
        chest->uuid = "u-chest";
        server.setReply("item.use", c.reply);
        // Frames of earlier cases stay in the log, so the wait below looks for growth beyond this
        // count.
        const size_t before = framesOf("item.use").size();
        ASSERT_TRUE(tools()->useTool(kChest, 1, true, false));
        ASSERT_TRUE(pumpUntil([&] { return framesOf("item.use").size() > before && idle(); }));
        pumpFrames(3);
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        auto* dialog = dynamic_cast<HVRChestUseDlg*>(dialogs->getCurrentDialog());
        ASSERT_EQ(dialog != nullptr, c.opens);
        // The chest's count follows the reply: "count" is 1, so 2 becomes 1. An error leaves the
        // 2.
        EXPECT_EQ(chest->getCNT(), c.opens ? 1 : 2);
        if (!dialog) continue;
        EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), c.rows);
        EXPECT_TRUE(untouched()) << "nothing while it is open";
        dialogs->removeAllDialog();
        // The credit comes as the dialog leaves the screen, so frames have to pass between
        // removing it and reading the values.
        pumpFrames(30);
        EXPECT_TRUE(c.credited ? credited() : untouched());
    }
}

}  // namespace
