#include <gtest/gtest.h>

#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"

using engine::Node;
using engine::Vec2;

namespace {
// A main button bar with its touch areas, each 100 x 60 points.
class MainScreenTouchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui = HVRGameUI::getInstance();
        nodes.mainControlNode = area(ui, 0, 0, 0, 0);
        nodes.mailNode = area(nodes.mainControlNode, 100, 100);
        nodes.chatBG = area(nodes.mainControlNode, 300, 100, 400, 60);
        nodes.world = area(nodes.mainControlNode, 100, 300);
        nodes.homeBack = area(nodes.mainControlNode, 100, 300);
        nodes.homeBack->setVisible(false);
        nodes.bagNode = area(nodes.mainControlNode, 300, 300);
        nodes.allianceKuang = area(nodes.mainControlNode, 500, 300);
        nodes.allianceBG = area(nodes.allianceKuang, 0, 0);
        nodes.quest = area(ui, 700, 500);
        nodes.questBG = area(nodes.quest, 0, 0);
        nodes.popupReturnBtn = area(ui, 700, 700);
        ui->bindTouchNodes(nodes);
    }
    static Node* area(Node* parent, float x, float y, float w = 100, float h = 60) {
        Node* node = Node::create();
        node->setAnchorPoint(Vec2::ZERO);
        node->setPosition(x, y);
        node->setContentSize(engine::Size(w, h));
        parent->addChild(node);
        return node;
    }
    // A touch from `from` to `to`; returns whether it was claimed.
    bool tap(Vec2 from, Vec2 to) {
        engine::Touch touch;
        touch.setTouchInfo(1, from, true);
        const bool claimed = ui->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, to, false);
        if (claimed) ui->onTouchEnded(&touch, nullptr);
        return claimed;
    }
    HVRGameUI* ui = nullptr;
    HVRGameUI::TouchNodes nodes;
};

TEST_F(MainScreenTouchTest, ReleaseFarFromStartIsADragExceptOnTheChatLine) {
    struct Case {
        const char* name;
        Vec2 from, to;
        bool inAlliance;
        const char* action;
    } cases[] = {
        {"mail tap", {110, 110}, {110, 110}, false, "mail"},
        {"mail 30 away", {110, 110}, {140, 110}, false, "mail"},
        {"mail 31 away", {110, 110}, {141, 110}, false, ""},
        {"mail 31 down", {110, 150}, {110, 119}, false, ""},
        {"chat left 25 no alliance", {500, 120}, {475, 120}, false, "chat"},
        {"chat left 25 in alliance", {500, 120}, {475, 120}, true, "chat_alliance"},
        {"chat left 15", {500, 120}, {485, 120}, false, "chat_tap"},
        {"chat right 25", {500, 120}, {525, 120}, false, "chat_country"},
        {"chat swipe ends outside", {500, 120}, {250, 120}, false, ""},
        {"world", {110, 310}, {110, 310}, false, "world"},
        {"store", {310, 310}, {310, 310}, false, "store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGlobalData::shared()->playerInfo.setAllianceId(c.inAlliance ? "a1" : "");
        EXPECT_TRUE(tap(c.from, c.to));
        EXPECT_EQ(ui->getLastTouchAction(), c.action);
    }
}

TEST_F(MainScreenTouchTest, AreasNeedTheButtonBarAndTheNewPlayerGuideOnlyClaimsTheWorldButton) {
    EXPECT_FALSE(tap({5, 5}, {5, 5}));
    HVRGuideController::getInstance()->setInNewGuide(true);
    EXPECT_FALSE(tap({310, 310}, {310, 310}));
    EXPECT_FALSE(tap({110, 110}, {110, 110}));
    EXPECT_TRUE(tap({110, 310}, {110, 310}));
    EXPECT_EQ(ui->getLastTouchAction(), "world");
    HVRGuideController::getInstance()->setInNewGuide(false);
    nodes.homeBack->setVisible(true);
    EXPECT_TRUE(tap({110, 310}, {110, 310}));
    EXPECT_EQ(ui->getLastTouchAction(), "home");
    nodes.mainControlNode->setVisible(false);
    EXPECT_FALSE(tap({110, 110}, {110, 110}));
    nodes.mainControlNode->setVisible(true);
    ui->setVisible(false);
    EXPECT_FALSE(tap({110, 110}, {110, 110}));
}

TEST_F(MainScreenTouchTest, GuideAnchorsNameTheirNodes) {
    const struct {
        const char* name;
        Node* node;
    } anchors[] = {
        {"UI_mail", nodes.allianceBG},      {"UI_achievement", nodes.quest}, {"UI_world_go", nodes.world},
        {"UI_world_back", nodes.homeBack},  {"UI_goods", nodes.bagNode},     {"UI_target", nodes.questBG},
        {"UI_target2", nodes.quest},        {"SC2_out", nodes.popupReturnBtn}, {"UI_back", nodes.popupReturnBtn},
        {"UI_alliance", nodes.allianceKuang}, {"UI_unknown", nullptr},       {"", nullptr},
    };
    for (const auto& anchor : anchors) EXPECT_EQ(ui->getNodeByIndex(anchor.name), anchor.node) << anchor.name;
}
}  // namespace
