// The main city dialog with its resource rows, the breakdown of one resource's income and the
// city billboard of the incomes: the figures each shows, their locks and highlights, and where a
// tap or a close leads.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRNumberText.h"
#include "buildingdialogs/UpgradeFixture.h"
#include "controller/HVRGeneralManager.h"
#include "view/dialog/HVRResourceInfoItem.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRMainCityMoreDlg.h"

using namespace engine;

namespace {

// SetUp writes these two levels into buildingBase, iron in slot 2 and stone in slot 3. The slots
// are not the kind numbers below: stone is kind 1 but sits in slot 3.
constexpr int kIronLevel = 10;
constexpr int kStoneLevel = 15;
// The kinds count neither in screen order nor in building type order. In the cases below wood
// comes from type 413000 with effect 50, stone from 412000 with 51, iron from 414000 with 52 and
// food from 415000 with 53, so the effect number is 50 plus the kind.
constexpr int kWood = 0, kStone = 1, kIron = 2, kFood = 3;

// Puts a castle and chosen producers into the shared global data, lets the building controller sum
// them, and then reads the labels of the views built on those sums. The data and the controller
// are singletons, so a test changes records first, calls refresh(), and only then creates or
// updates a view.
class CityIncomeTest : public UpgradeTest {
protected:
    // The base SetUp has to come first because it builds the engine and the tables that the
    // following lines add to. The castle is put at the stone level, the higher of the two opening
    // levels, so both lockable rows are open unless a test lowers it. A player maximum of 99999
    // keeps the "highest" suffix out of the titles by default.
    void SetUp() override {
        UpgradeTest::SetUp();
        loadLocalTables(kIncomeTexts, nullptr);
        city()->buildingBase[2] = kIronLevel;
        city()->buildingBase[3] = kStoneLevel;
        data()->playerMax = {99999, 99999, 99999};
        data()->initFinished = true;
        putBuilding(400000, 0, kStoneLevel);
    }

    // The index operator finds the castle that SetUp put there. The level is changed in place, and
    // views created or updated afterwards pick it up.
    static void setMainLevel(int level) { data()->buildings[HVRBuildingController::kMainBuildingKey].level = level; }
    // A resource building whose first para is `para`, its output boost ending at `boostEnd`.
    static HVRFunBuildInfo& putProducer(int type, int position, int level, int para, double boostEnd = 0) {
        // The reference leads to the stored record, so a test can change paraTexts or effectTime
        // later and call refresh() again. The para is stored as text because the controller parses
        // it itself, which the cases with unreadable numbers rely on. A boostEnd of 0 means no
        // boost.
        HVRFunBuildInfo& record = putBuilding(type, position, level);
        record.type = type;
        record.paraTexts[1] = std::to_string(para);
        record.effectTime = boostEnd;
        return record;
    }
    // The army eats that much food an hour.
    static void setUpkeep(int food) {
        // Upkeep is soldiers times their upkeep, and with 1 per soldier the count is the food
        // eaten: setUpkeep(2234) costs 2,234 an hour. A second call overwrites the first, as it
        // uses the same soldier key.
        HVRArmyInfo& army = data()->soldiers["107001"];
        army.free = food;
        army.upkeep = 1;
    }
    // The building controller's sums, as its one-second pass keeps them.
    static void refresh() { city()->updateAllOutPut(); }

    static std::string text(HVRLabel* label) { return label ? label->getString() : "<none>"; }
    static std::string text(HVRLabelBMFont* label) { return label ? label->getString() : "<none>"; }
    // The touch belongs to the caller and only its address is returned, so it has to outlive the
    // call it is passed to. The start flag is true for the press and false for the lift.
    static Touch* touchAt(Touch& touch, const Vec2& point, bool start) {
        touch.setTouchInfo(0, point, start);
        return &touch;
    }
    // Half the content size is the middle in the node's own space whatever its anchor is, and the
    // conversion then accounts for its parents' positions and scales.
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    // The spaces at the edges of the values count: the one before "(highest)" separates it from
    // the level in the title, and the one after "Income of" separates it from the resource word,
    // giving "Income of food".
    static constexpr const char* kIncomeTexts =
        "102299=Opens at level {0}\n102134={0} an hour\n103022=Food\n103023=Wood\n103024=Stone\n103025=Iron\n"
        "102183= (highest)\n102125=Upkeep\n77770030=Net\n102201=/h\n104907_1=Income of \n102013=food\n"
        "102011=wood\n110127=Buildings\n102203=Output\n102300=Boosts\n102109=Generals\n102175=Other effects\n"
        "102189=VIP\n102190=Total bonus\n102304=Base output\n";
};

TEST_F(CityIncomeTest, IronAndStoneRowsStayLockedWithTheirLevelBelowTheirOpeningLevels) {
    // The levels stand just below the iron level, on it, and on the stone level. A resource opens
    // on reaching its level, not after it: at 10 iron is open while stone waits for 15.
    struct Case {
        int mainLevel;
        bool ironLocked;
        bool stoneLocked;
    } cases[] = {{kIronLevel - 1, true, true}, {kIronLevel, false, true}, {kStoneLevel, false, false}};
    // A locked row still counts its kind's per-second output with the effect, an hour of it.
    putProducer(412000, 1, 1, 3600);
    putProducer(414000, 2, 1, 1800);
    // Effects are percentages. Stone makes 3600 x 1.5 = 5400 an hour, which is 1.5 a second, and
    // iron makes 1800 x 2 = 3600 an hour, which is 1 a second. The locked rows below are expected
    // to report these same hourly figures.
    data()->effects[51] = 50;
    data()->effects[52] = 100;
    refresh();
    EXPECT_DOUBLE_EQ(city()->stoneOutPutPreSed(), 1.5);
    EXPECT_DOUBLE_EQ(city()->ironOutPutPreSed(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainLevel);
        // The level is set before the dialog is created, and every case gets a new dialog, so no
        // lock is carried over from the case before.
        setMainLevel(c.mainLevel);
        HVRMainCityDlg* dialog = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
        ASSERT_NE(dialog, nullptr);
        dialogs()->addDialogInView(dialog, true);
        for (int kind : {kWood, kFood}) EXPECT_FALSE(dialog->getRow(kind)->isLocked()) << kind;
        const std::pair<int, bool> locks[] = {{kIron, c.ironLocked}, {kStone, c.stoneLocked}};
        for (const auto& lock : locks) {
            ResInfoCell* row = dialog->getRow(lock.first);
            SCOPED_TRACE(lock.first);
            EXPECT_EQ(row->isLocked(), lock.second);
            EXPECT_EQ(row->getMember("m_info1Node")->isVisible(), !lock.second);
            // The remaining checks concern the lock text and the tap that leads nowhere, so open
            // rows stop here.
            if (!lock.second) continue;
            const int level = lock.first == kIron ? kIronLevel : kStoneLevel;
            EXPECT_EQ(text(row->getLabel("m_lockInfoLabel")), "Opens at level " + std::to_string(level));
            EXPECT_EQ(row->getIncome(), lock.first == kIron ? 3600 : 5400);
            row->onClickMoreBtn();
            EXPECT_EQ(dialogs()->getCurrentDialog(), dialog) << "a locked row opens nothing";
        }
        dialogs()->removeAllDialog();
    }
}

TEST_F(CityIncomeTest, TheRowsReadWoodFoodIronStoneFromTheTopUnderTheBuildingTitle) {
    HVRMainCityDlg* dialog = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
    ASSERT_NE(dialog, nullptr);
    // The rows are 145 apart and y grows upwards, so wood at 3 x 145 = 435 is the top row and
    // stone at 0 the bottom one. The kinds therefore read 0, 3, 2, 1 downwards.
    const std::pair<int, float> rows[] = {{kWood, 435}, {kFood, 290}, {kIron, 145}, {kStone, 0}};
    for (const auto& row : rows) EXPECT_EQ(dialog->getRow(row.first)->getPositionY(), row.second) << row.first;
    EXPECT_EQ(text(dialog->getRow(kFood)->getLabel("m_nameLabel")), "Food");
    EXPECT_EQ(text(dialog->getRow(kFood)->getLabel("m_info1TitleLabel")), "Food an hour");
    EXPECT_EQ(dialog->getScrollView()->isTouchEnabled(), false) << "four rows fit the list";

    // The suffix appears when the castle's level has reached the player's maximum, here 15 of 15.
    // The last key has no record, so its name is empty and its level 0, which leaves a title that
    // begins with a space.
    struct Title {
        int playerMax;
        int key;
        const char* title;
    } titles[] = {{99999, HVRBuildingController::kMainBuildingKey, "Castle Level 15"},
                  {kStoneLevel, HVRBuildingController::kMainBuildingKey, "Castle Level 15 (highest)"},
                  {99999, 401000000, " Level 0"}};
    for (const Title& t : titles) {
        SCOPED_TRACE(t.title);
        data()->playerMax[2] = t.playerMax;
        // The count is taken before the dialog is created because a lookup with the index operator
        // on a map would quietly insert an empty building for an unknown key.
        const size_t buildings = data()->buildings.size();
        EXPECT_EQ(HVRMainCityDlg::create(t.key)->getTitle(), t.title);
        EXPECT_EQ(data()->buildings.size(), buildings) << "a key without a record adds none";
    }
}

TEST_F(CityIncomeTest, TheFoodRowShowsTheUpkeepAndTheNetInRedBelowZero) {
    putProducer(415000, 20, 5, 1000);
    // The net is the farm's 1,000 minus the upkeep: 1000 - 2234 = -1,234 in red. Exactly 0 still
    // counts as not negative and stays green.
    struct Case {
        int upkeep;
        const char* net;
        Color3B colour;
    } cases[] = {{2234, "-1,234", Color3B(255, 0, 0)}, {1000, "0", Color3B(0, 255, 0)}, {0, "1,000", Color3B(0, 255, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upkeep);
        setUpkeep(c.upkeep);
        refresh();
        ResInfoCell* food = ResInfoCell::create(kFood, HVRBuildingController::kMainBuildingKey);
        // The output line keeps the gross 1,000 in every case; only the net line takes the upkeep
        // off.
        EXPECT_EQ(text(food->getLabel("m_info1Label")), "1,000");
        EXPECT_EQ(text(food->getLabel("m_info6Label")), c.net);
        EXPECT_EQ(food->getLabel("m_info6Label")->getColor(), c.colour);
        EXPECT_TRUE(food->getMember("m_info2Node")->isVisible());
        EXPECT_EQ(food->getMember("m_info3Node")->getPositionY(), -40);
    }
    // Other rows show no upkeep line.
    EXPECT_FALSE(ResInfoCell::create(kWood, HVRBuildingController::kMainBuildingKey)->getMember("m_info2Node")->isVisible());
}

TEST_F(CityIncomeTest, ABoostedLumberMillAddsItsOutputWithTheBonusUntilTheBoostEnds) {
    data()->effects[50] = 10;
    putProducer(413000, 20, 5, 1000);
    HVRFunBuildInfo& boosted = putProducer(413000, 21, 5, 500);
    // The two mills make 1000 + 500 = 1500, and the 10 percent effect adds 150. A running boost
    // adds the second mill's output once more with its bonus, 500 x 1.1 = 550, for 2200 in total.
    // With the boost over or absent it stays at 1650.
    struct Case {
        const char* name;
        double boostEnd;
        int income;
    } cases[] = {{"running", kNow + 60.0, 1500 + 150 + 550}, {"ended", kNow - 1.0, 1650}, {"none", 0, 1650}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boosted.effectTime = c.boostEnd;
        refresh();
        ResInfoCell* wood = ResInfoCell::create(kWood, HVRBuildingController::kMainBuildingKey);
        EXPECT_EQ(wood->getIncome(), c.income);
        EXPECT_EQ(text(wood->getLabel("m_info1Label")), CC_CMDITOA(c.income));
    }
    // A para that does not read counts as 0, one beyond the int range as its limit.
    boosted.effectTime = kNow + 60.0;
    // An unreadable para takes away both the mill's base and its boost, even though the boost is
    // still running, so only the first mill is left: 1000 x 1.1 = 1100.
    boosted.paraTexts[1] = "many";
    refresh();
    EXPECT_EQ(ResInfoCell::create(kWood, 0)->getIncome(), 1100);
    // The para alone already reaches the int limit, and the other mill, the bonus and the boost
    // come on top. The income has to stop at INT_MAX instead of wrapping to a negative number.
    boosted.paraTexts[1] = "99999999999999";
    refresh();
    EXPECT_EQ(ResInfoCell::create(kWood, 0)->getIncome(), INT_MAX);
}

TEST_F(CityIncomeTest, ARowTapOpensTheBreakdownButADragOfTwentyPointsDoesNot) {
    HVRMainCityDlg* dialog = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
    dialogs()->addDialogInView(dialog, true);
    ResInfoCell* wood = dialog->getRow(kWood);
    const Vec2 start = centreOf(wood->getMember("m_mianNode"));
    // The distances run along y and are tried in both directions. The limit itself counts as a
    // drag: 19 points still open the breakdown, 20 do not.
    struct Case {
        float moved;
        bool opens;
    } cases[] = {{19, true}, {-19, true}, {20, false}, {-20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        Touch touch;
        // The press has to be accepted before a lift means anything, so a refusal ends the test
        // here. The lift is sent straight to the row, without the engine's touch dispatch.
        ASSERT_TRUE(wood->onTouchBegan(touchAt(touch, start, true), nullptr));
        wood->onTouchEnded(touchAt(touch, start + Vec2(0, c.moved), false), nullptr);
        auto* breakdown = dynamic_cast<HVRMainCityMoreDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(breakdown != nullptr, c.opens);
        // After a drag the city dialog is still on top, so there is nothing to go back from.
        if (!breakdown) continue;
        EXPECT_EQ(breakdown->getKind(), kWood);
        dialogs()->goBackDialog(nullptr);
        // The row pointer and the start point were taken from this dialog. The loop can go on
        // using them only because going back shows the same object and not a new one.
        ASSERT_EQ(dialogs()->getCurrentDialog(), dialog);
    }
    Touch outside;
    EXPECT_FALSE(wood->onTouchBegan(touchAt(outside, Vec2(-50, -50), true), nullptr));
    // The upkeep figure moves the camera only in the city; elsewhere it does nothing.
    ResInfoCell* food = dialog->getRow(kFood);
    Touch upkeep;
    // A label's position is given in its parent's space, so the parent does the conversion; the
    // label itself would add its own offset a second time.
    const Vec2 figure = food->getLabel("m_info4Label")->getParent()->convertToWorldSpace(
        food->getLabel("m_info4Label")->getPosition());
    ASSERT_TRUE(food->onTouchBegan(touchAt(upkeep, figure, true), nullptr));
    food->onTouchEnded(touchAt(upkeep, figure, false), nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), dialog);
}

TEST_F(CityIncomeTest, TheBreakdownListsTheFarmsHighestFirstUnderItsBonusLines) {
    // The bonus on food is 10 percent from effects plus 2 from VIP, 12 in all. The VIP end time
    // lies an hour ahead so that the VIP share is in force.
    data()->effects[53] = 10;
    data()->vipEffects[53] = 2;
    data()->playerInfo.vipEndTime = kNow + 3600;
    putProducer(415000, 20, 5, 1000);
    putProducer(415000, 21, 9, 1000, kNow + 60.0);
    HVRFunBuildInfo& upgrading = putProducer(415000, 22, 5, 1000);
    // The upgrading farm needs the values of its next level as well. They are a comma-separated
    // text, and the first number, 1200, is the one shown beside the present 1000.
    upgrading.state = FUN_BUILD_UPGRADING;
    upgrading.nextLevelParas = "1200,30";
    refresh();
    // The first argument is a building key that matches none of the farms; the list is gathered by
    // the kind.
    HVRMainCityMoreDlg* dialog = HVRMainCityMoreDlg::create(1, kFood);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitle(), "Income of food");
    ASSERT_EQ(dialog->getBuildings().size(), 3u);
    // Entries are pairs of key and level, and the level 9 farm leads although it was added second.
    // The two farms of level 5 tie, so their order is left open and the loop below finds its rows
    // by key.
    EXPECT_EQ(dialog->getBuildings().front(), std::make_pair(415000021, 9));
    for (TmpBuildCell* row : dialog->getBuildingRows()) {
        SCOPED_TRACE(row->getBuildingKey());
        if (row->getBuildingKey() == 415000021) {
            EXPECT_EQ(row->getPositionY(), 200);
            EXPECT_TRUE(row->getMember("m_effNode")->isVisible());
            EXPECT_EQ(text(row->getLabel("m_effValue2Label")), "+1120") << "trunc(1000 x (1 + 12 / 100))";
        } else if (row->getBuildingKey() == 415000022) {
            EXPECT_TRUE(row->getMember("m_upNode")->isVisible());
            EXPECT_EQ(text(row->getLabel("m_curLvLabel")), "Level 5");
            EXPECT_EQ(text(row->getLabel("m_nextLvLabel")), "->Level 6");
            EXPECT_EQ(text(row->getLabel("m_curValueLabel")), "1000");
            EXPECT_EQ(text(row->getLabel("m_nextValueLabel")), "->1200");
        } else {
            EXPECT_TRUE(row->getMember("m_normalNode")->isVisible());
            // An idle farm without a boost shows only its share of the bonus: 12 percent of 1000.
            EXPECT_EQ(text(row->getLabel("m_valueAddLabel")), "+120");
        }
        if (row->getBuildingKey() != 415000021) {
            EXPECT_LT(row->getPositionY(), 200);
        }
    }
    // The header moves up by 100 per building from its base of 2, so three farms put it at 302.
    // The same offset of 300 carries the lines and the summary further down.
    EXPECT_EQ(dialog->getHeader()->getPositionY(), 302);
    EXPECT_EQ(text(dialog->getHeaderCount()), "3");

    // From the top: base, total bonus, VIP, other effects, generals, boosts.
    const std::vector<std::pair<const char*, const char*>> lines = {
        {"Base output", "3,000/h"}, {"Total bonus", "1,480/h"}, {"VIP", "60/h"},
        {"Other effects", "300/h"}, {"Generals", "0/h"},        {"Boosts", "1,120/h"}};
    const std::vector<TmpMsgCell*> cells = dialog->getLines();
    // A wrong count ends the test here, since the loop indexes both lists together.
    ASSERT_EQ(cells.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(text(cells[i]->getTitleLabel()), lines[i].first);
        EXPECT_EQ(text(cells[i]->getValueLabel()), lines[i].second);
        EXPECT_EQ(cells[i]->getPositionY(), 300 + 374 - 50.0f * static_cast<float>(i));
    }
    ASSERT_NE(dialog->getSummary(), nullptr);
    // The summary is base plus total bonus, 3000 + 1480, and is written without the comma that the
    // lines use.
    EXPECT_EQ(text(dialog->getSummary()->getValueLabel()), "4480");
    EXPECT_EQ(dialog->getSummary()->getPositionY(), 300 + 434);

    // No building of the kind: the header at 2 showing 0.
    HVRMainCityMoreDlg* empty = HVRMainCityMoreDlg::create(1, kWood);
    EXPECT_TRUE(empty->getBuildingRows().empty());
    EXPECT_EQ(empty->getHeader()->getPositionY(), 2);
    EXPECT_EQ(text(empty->getHeaderCount()), "0");
}

TEST_F(CityIncomeTest, OnlyTheBackActionFromTheBreakdownBringsTheMainCityDialog) {
    // Going back ends at the main city dialog even when the breakdown was not opened from it,
    // while closing everything or closing only the breakdown must not bring it up. The view hidden
    // below the breakdown stays on the go-back stack, which is why that case leaves 1.
    struct Case {
        const char* name;
        bool overMainCity;
        bool overOtherView;
        int close;  ///< 0 back, 1 close everything, 2 close itself
        bool mainCityAfter;
        int hiddenAfter;  ///< views left on the go-back stack
    } cases[] = {{"back over the main city", true, false, 0, true, 0},
                 {"back on its own", false, false, 0, true, 0},
                 {"back over another view", false, true, 0, true, 1},
                 {"close all over the main city", true, false, 1, false, 0},
                 {"close all on its own", false, false, 1, false, 0},
                 {"closed on its own", false, false, 2, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRMainCityDlg* mainCity = nullptr;
        if (c.overOtherView) {
            HVRBaseDialog* other = HVRBaseDialog::create();
            other->init();
            // The stand-alone view is given the size of the whole window before it is added as the
            // view that the breakdown will cover.
            other->setContentSize(Director::getInstance()->getWinSize());
            dialogs()->addDialogInView(other, true);
        }
        if (c.overMainCity) {
            mainCity = HVRMainCityDlg::create(HVRBuildingController::kMainBuildingKey);
            dialogs()->addDialogInView(mainCity, true);
            mainCity->getRow(kFood)->onClickMoreBtn();
        } else {
            // The breakdown gets the key of another building here. The dialog that going back
            // brings up must still carry the main building's key, as checked below.
            dialogs()->addDialogInView(HVRMainCityMoreDlg::create(423000006, kFood), true);
        }
        ASSERT_NE(dynamic_cast<HVRMainCityMoreDlg*>(dialogs()->getCurrentDialog()), nullptr);
        if (c.close == 0) dialogs()->goBackDialog(nullptr);
        if (c.close == 1) dialogs()->removeAllDialog();
        if (c.close == 2) dialogs()->getCurrentDialog()->closeSelf();
        auto* shown = dynamic_cast<HVRMainCityDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(shown != nullptr, c.mainCityAfter);
        EXPECT_EQ(dialogs()->getCurrDlgCount(), c.mainCityAfter ? 1 : 0);
        EXPECT_EQ(dialogs()->getGoBackDlgCount(), c.hiddenAfter);
        if (shown) {
            EXPECT_EQ(shown->getBuildingKey(), HVRBuildingController::kMainBuildingKey);
        }
        // The pointer comparison shows that the covered dialog itself returns. In the other back
        // cases no main city dialog existed before, so there is nothing to compare.
        if (shown && mainCity) {
            EXPECT_EQ(shown, mainCity) << "the one it was opened from comes back";
        }
        // Clears the shown dialog and the views still on the stack, so the counts of the next case
        // start from 0.
        dialogs()->removeAllDialog();
    }
}

TEST_F(CityIncomeTest, BillboardFiguresAreSignedWithCommasThousandsOrMillions) {
    // Both limits are exclusive: 1000 keeps its commas and 1,000,000 still reads in thousands. The
    // single decimal is cut, not rounded, as 2147.48 million gives 2147.4. Zero takes a plus sign,
    // and INT_MIN is listed because its positive value does not fit an int.
    const std::pair<int, const char*> cases[] = {
        {0, "+0"},           {1000, "+1,000"},        {1049, "+1.0k"},  {1500, "+1.5k"},
        {1000000, "+1000.0k"}, {1000001, "+1.0m"},    {-2345, "-2.3k"}, {-1000, "-1,000"},
        {INT_MAX, "+2147.4m"}, {INT_MIN, "-2147.4m"},
    };
    for (const auto& c : cases) EXPECT_EQ(HVRResourceInfoItem::numberChange(c.first), c.second) << c.first;
}

TEST_F(CityIncomeTest, TheBillboardHighlightsOnlyARiseOfTheIncomeItShows) {
    data()->effects[53] = 10;
    data()->effects[50] = 10;
    HVRFunBuildInfo& farm = putProducer(415000, 20, 5, 1000);
    HVRFunBuildInfo& mill = putProducer(413000, 21, 5, 1000);
    // An upkeep of 500 would turn the farm's 1100 into 600 if it were taken off. The label is
    // expected to read +1.1k, so the billboard shows the gross income.
    setUpkeep(500);
    refresh();
    HVRResourceInfoItem* board = HVRResourceInfoItem::create(HVRResourceInfoItem::kResourceKind);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(text(dynamic_cast<HVRLabelBMFont*>(board->getMember("m_foodLabel"))), "+1.1k");
    board->updateResShow(0.2f);
    EXPECT_EQ(board->getHighlightCount(), 0) << "the bonus was in the first figures already";

    setUpkeep(0);
    board->updateResShow(0.2f);
    EXPECT_EQ(board->getHighlightCount(), 0) << "less upkeep leaves the food shown as it was";

    // Both incomes double from 1100 to 2200 within one pass, so two resources compete for one
    // highlight and food gets it.
    farm.paraTexts[1] = "2000";
    mill.paraTexts[1] = "2000";
    refresh();
    board->updateResShow(0.2f);
    EXPECT_EQ(board->getHighlightCount(), 1);
    EXPECT_EQ(board->getLastSequence(), "showfood");
    // The second pass sees the same incomes again. Wood's rise must have been recorded along with
    // food's, or it would be highlighted now.
    board->updateResShow(0.2f);
    EXPECT_EQ(board->getHighlightCount(), 1) << "wood rose with food and is not shown a second time";
    EXPECT_EQ(text(dynamic_cast<HVRLabelBMFont*>(board->getMember("m_woodLabel"))), "+2.2k");

    mill.paraTexts[1] = "500";
    refresh();
    board->updateResShow(0.2f);
    EXPECT_EQ(board->getHighlightCount(), 1) << "a fall never highlights";
}

TEST_F(CityIncomeTest, TheBillboardShowsTwoThreeOrFourResourcesByTheMainLevel) {
    // The values next to the limits show where the layout switches: 9 shows two, 10 to 14 three,
    // and 15 four.
    const std::pair<int, const char*> cases[] = {
        {kIronLevel - 1, "two"}, {kIronLevel, "three"}, {kStoneLevel - 1, "three"}, {kStoneLevel, "four"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        setMainLevel(c.first);
        EXPECT_EQ(HVRResourceInfoItem::create(HVRResourceInfoItem::kResourceKind)->getLastSequence(), c.second);
    }
    // An upgrade while shown switches at the next pass.
    setMainLevel(kIronLevel - 1);
    HVRResourceInfoItem* board = HVRResourceInfoItem::create(HVRResourceInfoItem::kResourceKind);
    setMainLevel(kIronLevel);
    board->updateResShow(0.2f);
    EXPECT_EQ(board->getLastSequence(), "three");

    // The story notice shows or hides the figures; a sender that is no integer changes nothing.
    struct Story {
        Ref* sender;
        bool visible;
    } stories[] = {{Integer::create(0), false}, {String::create("1"), false}, {nullptr, false}, {Integer::create(1), true}};
    for (const Story& s : stories) {
        board->onShowResourceInfo(s.sender);
        EXPECT_EQ(board->getMember("m_food")->isVisible(), s.visible);
        EXPECT_EQ(board->getMember("m_hlabel")->isVisible(), s.visible);
    }
}

TEST_F(CityIncomeTest, TheTroopsBillboardCountsSoldiersAtHomeAndOnTheMarch) {
    data()->soldiers["107001"].free = 1200;
    data()->soldiers["107002"].march = 34;
    // Reading a missing key with the index operator adds an entry whose counts are zero, so the
    // sum has a soldier kind that contributes nothing.
    data()->soldiers["107003"];  // neither
    HVRResourceInfoItem* board = HVRResourceInfoItem::create(HVRResourceInfoItem::kTroopsKind);
    // The sum is 1200 at home plus 34 marching. It keeps its commas, while the income figures
    // would shorten the same number to thousands.
    EXPECT_EQ(text(dynamic_cast<HVRLabelBMFont*>(board->getMember("m_solderLabel"))), "1,234");
    EXPECT_EQ(board->getLastSequence(), "solder");
    data()->soldiers["107002"].march = 0;
    // No refresh() is needed, because the troop count comes from the soldier table and not from
    // the controller's output sums.
    board->updateResShow(0.2f);
    EXPECT_EQ(text(dynamic_cast<HVRLabelBMFont*>(board->getMember("m_solderLabel"))), "1,200");
}

}  // namespace
