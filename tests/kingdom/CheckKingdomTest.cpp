#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "kingdom/KingdomFixture.h"
#include "support/LocalTables.h"
#include "view/dialog/kingdom/CheckKingdomView.h"
#include "view/dialog/kingdom/KingsGiftView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The kingdom as others see it, at home or visited, against the development server.
class CheckKingdomTest : public KingdomRoadTest {
protected:
    void SetUp() override {
        KingdomRoadTest::SetUp();
        loadLocalTables((std::string(kingdomTexts()) + "110025=110025 {1}\n110077=Vacant\n110302=110302\n").c_str(),
                        officeDatabase(17).c_str());
    }
    CheckKingdomView* open(const json& reply) {
        server.setReply("kingdom.officers", reply);
        const size_t before = framesOf("kingdom.officers").size();
        CheckKingdomView* view = CheckKingdomView::create(0);
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        EXPECT_TRUE(waitFor("kingdom.officers", before + 1));
        return view;
    }
    static void tapGiftArea(CheckKingdomView* view) {
        Node* area = view->getGiftArea();
        const Vec2 at = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(0, at, true);
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        view->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(CheckKingdomTest, AVisitedKingdomIsAskedByItsIdAndShowsNoGifts) {
    struct Case {
        const char* name;
        int viewed;
        json reply;
        std::string title, king, alliance;
        bool gifts;
    };
    const json king = {{"positionId", 216000}, {"uid", "k-1"}, {"name", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
                       {"pic", "g012"}, {"alliancename", "Northern Watch"}, {"abbr", "NW"}};
    const std::vector<Case> cases = {
        {"visited, no name", 7, {{"officers", {king}}}, "110023 #7", "ABCDEFGHIJKLMNOPQRS...", "Northern Watch", false},
        {"home, named", 1, {{"kingdomName", "Avalon"}, {"officers", {king}}}, "110023 Avalon", "ABCDEFGHIJKLMNOPQRS...",
         "Northern Watch", true},
        {"home, vacant throne", 1, {{"officers", json::array()}}, "110023 #1", "110025 Vacant", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        data()->playerInfo.viewServerId = c.viewed;
        CheckKingdomView* view = open(c.reply);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(lastSent("kingdom.officers"), (json{{"serverId", c.viewed}}));
        EXPECT_EQ(view->getLabel("m_kingTxt")->getString(), c.title);
        EXPECT_EQ(view->getLabel("m_playerTxt")->getString(), c.king);
        EXPECT_EQ(view->getLabel("m_allianceTxt")->getString(), c.alliance);
        EXPECT_EQ(view->getGiftNode()->isVisible(), c.gifts);
        tapGiftArea(view);
        EXPECT_EQ(dynamic_cast<KingsGiftView*>(topDialog()) != nullptr, c.gifts);
        settleReplies();
    }
}

}  // namespace
