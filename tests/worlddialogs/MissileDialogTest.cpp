/*
 * Opens the missile dialog against a test server and follows it from the list of missiles to the
 * firing and its answer. Opening asks for the flight time to the touched tile, while firing sends
 * the city's main tile and the chosen missile id. That id lives in HVRTroopsController and not in
 * the dialog, so the tests read it there. Answers need settle() or a forced time-out to take
 * effect, so the checks on them follow such a step.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "command/NetResult.h"
#include "controller/HVRTroopsController.h"
#include "view/dialog/HVRMissileSelectDlg.h"
#include "worlddialogs/WorldDialogsFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

constexpr int kMainTile = 723605;  ///< a city's main tile
constexpr int kSubTile = 723606;   ///< one of its other tiles, the one touched

class MissileDialogTest : public WorldDialogsFixture {
protected:
    void SetUp() override {
        WorldDialogsFixture::SetUp();
        data()->missiles.clear();
        // The free counts differ so that a row can be told by its number; the type with 0 must not
        // be listed.
        for (const auto& missile : std::vector<std::pair<std::string, int>>{{"110101", 1}, {"110102", 4}, {"110103", 2}, {"110104", 0}}) {
            HVRArmyInfo& record = data()->missiles[missile.first];
            record.id = missile.first;
            record.free = missile.second;
            record.isMissile = true;
        }
        // 65000 milliseconds are 65 seconds, shown as 00:01:05.
        server.setReply("world.missile.detail", {{"$echo", {"point"}}, {"missileTime", "65000"}});
    }
    // The touched sub-tile of a city whose record points to its main tile.
    static HVRWorldCityInfo cityTile() {
        HVRWorldCityInfo tile;
        tile.setInfo(kSubTile);
        tile.cityType = WORLD_CITY_PLAYER;
        tile.parentCityIndex = kMainTile;
        tile.ownerName = "Rival";
        return tile;
    }
    HVRMissileSelectDlg* open() {
        HVRMissileSelectDlg* dialog = HVRMissileSelectDlg::create(cityTile());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method returns
        // the dialog; the callers check the pointer themselves.
        EXPECT_TRUE(show(dialog));
        settle();
        return dialog;
    }
    static std::string chosen() { return HVRTroopsController::getInstance()->selectedMissileId; }
};

TEST_F(MissileDialogTest, ListsReadyTypesHighestTierFirstWithTheTouchedTilesFlightTime) {
    HVRMissileSelectDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The order follows the ids downwards and not the free counts, which run 2, 4, 1 here.
    EXPECT_EQ(dialog->getMissileIds(), (std::vector<std::string>{"110103", "110102", "110101"})) << "a type with none free is left out";
    ASSERT_EQ(dialog->getRows().size(), 3u);
    EXPECT_EQ(dialog->getRows()[1]->getNumText()->getString(), "Ready: 4");
    // The flight time is asked for the tile touched, not its main tile.
    ASSERT_EQ(paramsOf("world.missile.detail").size(), 1u);
    EXPECT_EQ(paramsOf("world.missile.detail")[0], (json{{"point", kSubTile}}));
    EXPECT_EQ(dialog->getTimeLabel()->getString(), "00:01:05");
    // The first row is chosen and the fire button yellow.
    EXPECT_EQ(chosen(), "110103");
    EXPECT_TRUE(dialog->getRows()[0]->isChosen());
    EXPECT_EQ(dialog->getMarchButtonPicture(), HVRMissileSelectDlg::kReadyPicture);
    // Touching another row moves both marks.
    dialog->gridTouched(dialog->getTable(), dialog->getRows()[2].get());
    EXPECT_EQ(chosen(), "110101");
    EXPECT_FALSE(dialog->getRows()[0]->isChosen());
    EXPECT_TRUE(dialog->getRows()[2]->isChosen());
}

TEST_F(MissileDialogTest, FiringHitsTheMainTileAndASuccessClosesEveryDialog) {
    server.setReply("world.missile.attack", {{"missile", {{"id", "110103"}, {"free", "1"}}}});
    // Success closes the dialog before the last check asks about it, hence the holder in place of
    // a bare pointer.
    HVRSafeObject<HVRMissileSelectDlg> dialog(open());
    ASSERT_TRUE(dialog);
    dialog->onClickMarchBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(dialog->getMarchBtn()->isEnabled()) << "disabled while it flies";
    settle();
    ASSERT_EQ(paramsOf("world.missile.attack").size(), 1u);
    EXPECT_EQ(paramsOf("world.missile.attack")[0], (json{{"point", kMainTile}, {"missileId", "110103"}}));
    // The count goes from 2 to the 1 named in the reply.
    EXPECT_EQ(data()->missiles["110103"].free, 1);
    EXPECT_FALSE(shown(dialog.get()));
}

TEST_F(MissileDialogTest, ARefusalOrNoAnswerKeepsTheDialogReadyToFireAgain) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "no answer" : "a refusal");
        server.setReply("world.missile.attack", {{"errorCode", "E100001"}});
        server.setSilent("world.missile.attack", silent);
        HVRSafeObject<HVRMissileSelectDlg> dialog(open());
        ASSERT_TRUE(dialog);
        // Sent frames may add up over the rounds, so the check is on the growth and not on a fixed
        // count.
        const size_t before = paramsOf("world.missile.attack").size();
        dialog->onClickMarchBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        // No answer will come, so the time-out is brought about by hand.
        if (silent) timeOut("world.missile.attack");
        else settle();
        EXPECT_EQ(paramsOf("world.missile.attack").size(), before + 1);
        EXPECT_TRUE(shown(dialog.get())) << "nothing flew";
        EXPECT_TRUE(dialog->getMarchBtn()->isEnabled());
        EXPECT_EQ(data()->missiles["110103"].free, 2);
        // The next round needs a screen without this dialog and its notice.
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        settle();
    }
    // The last round leaves the command silent; later tests may need its answers again.
    server.setSilent("world.missile.attack", false);
}

TEST_F(MissileDialogTest, WithNoMissileReadyNothingIsAskedNorSent) {
    // Must come before open(), because the list is built and the flight time asked for while the
    // dialog opens.
    for (auto& missile : data()->missiles) missile.second.free = 0;
    HVRMissileSelectDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getMissileIds().empty());
    EXPECT_EQ(dialog->getHintText()->getString(), "No missile ready");
    EXPECT_EQ(dialog->getMarchButtonPicture(), HVRMissileSelectDlg::kNonePicture);
    dialog->onClickMarchBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    settle();
    EXPECT_TRUE(framesOf("world.missile.detail").empty());
    EXPECT_TRUE(framesOf("world.missile.attack").empty()) << "no id, no send";
    auto* notice = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessageLabel()->getString(), "Choose a missile");
}

TEST_F(MissileDialogTest, ADetailWithoutAUsableTimeLeavesTheClockAtZero) {
    // A missing time, text, a negative time and an error leave the clock at zero; the error does
    // so although it carries 65000, which alone would show 00:01:05.
    for (const json& reply : {json{{"$echo", {"point"}}}, json{{"$echo", {"point"}}, {"missileTime", "soon"}},
                              json{{"$echo", {"point"}}, {"missileTime", "-5000"}},
                              json{{"$echo", {"point"}}, {"errorCode", "E100001"}, {"missileTime", "65000"}}}) {
        SCOPED_TRACE(reply.dump());
        server.setReply("world.missile.detail", reply);
        HVRMissileSelectDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getTimeLabel()->getString(), "00:00:00");
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        settle();
    }
}

}  // namespace
