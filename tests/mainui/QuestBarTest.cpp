#include <gtest/gtest.h>

#include "controller/HVRTaskController.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"

namespace {
class QuestBarTest : public EngineTest {
protected:
    static void recommend(const char* id) {
        engine::Dictionary* quest = nullptr;
        if (id) {
            quest = engine::Dictionary::create();
            quest->setObject(engine::String::create(id), "id");
        }
        HVRTaskController::getInstance()->setRecommendQuest(quest);
    }
};

TEST_F(QuestBarTest, ReplacedQuestFliesOnceAndBadgeFollowsWaitingCount) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    HVRTaskController* tasks = HVRTaskController::getInstance();
    struct Step {
        const char* quest;
        int waiting;
        int flights;
        bool badge;
        const char* badgeText;
    } steps[] = {
        {nullptr, 2, 0, true, "2"},        // no quest: the badge alone
        {"2100101", 0, 0, false, ""},      // first quest after start: no flight
        {"2100101", -4, 0, false, ""},     // same quest; a bad count is none
        {"2100201", 1, 1, true, "1"},      // replaced: one flight
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.quest ? step.quest : "none");
        recommend(step.quest);
        tasks->setCompleteQuestNum(step.waiting);
        ui->onQuestStateUpdate();
        EXPECT_EQ(ui->questChangeFlights(), step.flights);
        EXPECT_EQ(ui->isQuestBadgeShown(), step.badge);
        EXPECT_EQ(ui->getQuestBadgeText(), step.badgeText);
    }
}

TEST_F(QuestBarTest, GuideAndProgressHintDependOnQuestAndLevel) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    struct Case {
        const char* quest;
        int mainLevel;
        bool needGuide, hint;
    } cases[] = {
        {"2403001", 3, true, false}, {"2200101", 4, false, true}, {"2200101", 5, false, false},
        {"2203101", 9, true, false}, {nullptr, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest ? c.quest : "none");
        HVRGlobalData::shared()->buildings[400000000].level = c.mainLevel;
        recommend(c.quest);
        ui->onQuestStateUpdate();
        EXPECT_EQ(ui->isQuestNeedGuide(), c.needGuide);
        EXPECT_EQ(ui->getQuestProgressHint(), c.hint);
    }
}
}  // namespace
