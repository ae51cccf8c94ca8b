#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "account/AccountFixture.h"
#include "controller/HVRGMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "view/dialog/HVRChangeServerDlg.h"
#include "view/dialog/setting/HVRLoginServiceDlg.h"

using namespace engine;

namespace {

// How often "key=" starts a pair of the raw query.
int pairsNamed(const std::string& query, const std::string& key) {
    int count = 0;
    size_t at = 0;
    const std::string pair = key + "=";
    while ((at = query.find(pair, at)) != std::string::npos) {
        if (at == 0 || query[at - 1] == '&') ++count;
        at += pair.size();
    }
    return count;
}

class ServerListsTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        data()->servers.clear();
        HVRGMController::getInstance()->setGMLogin(false);
        for (const char* key : {"account_ip", "account_zone", "game_uid"}) store()->setStringForKey(key, "old");
        store()->setIntegerForKey("account_port", 1234);
    }

    // The settings' list, opened as the settings menu opens it; its answer handled.
    HVRLoginServiceDlg* openList() {
        const bool asks = data()->servers.empty();
        HVRLoginServiceDlg* dialog = HVRLoginServiceDlg::create(3);
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
        if (asks) {
            EXPECT_TRUE(pumpUntilDelivered([&] { return dialog->getTable() != nullptr; }));
        }
        pumpFrames(2);
        return dialog;
    }
    // The stored keys a list may change, to see that nothing changed.
    static std::vector<std::string> accountKeys() {
        return {stored("account_ip"), stored("account_zone"), stored("game_uid"),
                std::to_string(store()->getIntegerForKey("account_port"))};
    }
    // The test tool for a game master, with its list answered.
    HVRChangeServerDlg* openTool() {
        data()->playerInfo.gmFlag = 1;
        HVRChangeServerDlg* tool = HVRChangeServerDlg::create();
        if (!tool) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(tool, true, false);
        EXPECT_TRUE(pumpUntilDelivered([&] { return !tool->getGroups().empty(); }));
        pumpFrames(2);
        return tool;
    }
    // A touch on the tool that starts at `from` and ends `drop` points higher.
    static void touchTool(HVRChangeServerDlg* tool, const Vec2& from, float drop = 0) {
        Touch touch;
        touch.setTouchInfo(0, from, true);
        tool->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(0, Vec2(from.x, from.y + drop), false);
        tool->onTouchEnded(&touch, nullptr);
    }
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
};

// The first opening asks once, signed, with the player's gmFlag once; the second shows the stored
// list. Each kingdom is a cell with its name and the character's level there.
TEST_F(ServerListsTest, TheSettingsListIsAskedOnceAndKept) {
    data()->playerInfo.gmFlag = 2;
    HVRLoginServiceDlg* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(listRequests().size(), 1u);
    const std::string query = listRequests().front().query;
    EXPECT_EQ(pairsNamed(query, "loginFlag"), 1) << query;
    EXPECT_NE(query.find("loginFlag=2"), std::string::npos) << query;
    EXPECT_EQ(pairsNamed(query, "sig"), 1) << query;
    EXPECT_EQ(pairsNamed(query, "uuid"), 1) << query;
    ASSERT_EQ(data()->servers.size(), 2u) << "the development server signs off only a well signed request";
    EXPECT_EQ(data()->servers[0].name, "Kingdom 1");
    EXPECT_EQ(data()->servers[1].gameUid, "u2002");
    EXPECT_EQ(data()->servers[1].level, 3);
    EXPECT_EQ(data()->serverId, 1) << "the list's country";
    ASSERT_NE(dialog->getTable(), nullptr);
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTable()), 2);
    auto* second = dynamic_cast<HVRServerListCell*>(dialog->gridAtIndex(dialog->getTable(), 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNameLabel()->getString(), "Kingdom 2");
    EXPECT_EQ(second->getLevelLabel()->getString(), "[102203]3");
    EXPECT_EQ(dialog->gridAtIndex(dialog->getTable(), 2), nullptr);

    HVRDialogController::getInstance()->removeAllDialog();
    ASSERT_NE(openList(), nullptr);
    pumpFrames(5);
    EXPECT_EQ(listRequests().size(), 1u) << "the second opening shows the stored list";
}

// Members the list leaves out take their defaults; entries that name no server to reach, and
// answers that are no list, are not offered and change no stored key.
TEST_F(ServerListsTest, BadListAnswersOfferNothingUnsafe) {
    const nlohmann::json usable = {{"ip", "127.0.0.3"}, {"port", "9933"}, {"zone", "HVR3"}};
    struct Case {
        const char* what;
        std::string body;
        size_t offered;
    };
    const Case cases[] = {
        {"no JSON", "<html>busy</html>", 0},
        {"no object", "[1, 2]", 0},
        {"no serverList", R"({"country": "4"})", 0},
        {"serverList no array", R"({"serverList": {"ip": "127.0.0.3"}})", 0},
        {"no ip", nlohmann::json{{"serverList", {{{"port", "9933"}, {"zone", "HVR3"}}}}}.dump(), 0},
        {"port not numeric", nlohmann::json{{"serverList", {{{"ip", "127.0.0.3"}, {"port", "abc"}}}}}.dump(), 0},
        {"port too large", nlohmann::json{{"serverList", {{{"ip", "127.0.0.3"}, {"port", "70000"}}}}}.dump(), 0},
        {"port zero", nlohmann::json{{"serverList", {{{"ip", "127.0.0.3"}, {"port", 0}}}}}.dump(), 0},
        {"entry no object", nlohmann::json{{"serverList", {"127.0.0.3", usable}}}.dump(), 1},
        {"usable, numbers as numbers", nlohmann::json{{"serverList", {{{"ip", "127.0.0.3"}, {"port", 9933}}}}}.dump(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRDialogController::getInstance()->removeAllDialog();
        data()->servers.clear();
        const std::vector<std::string> before = accountKeys();
        const size_t requests = listRequests().size();
        server.setWebAnswer("/getserverlist.php", 200, c.body);
        HVRLoginServiceDlg* dialog = HVRLoginServiceDlg::create(3);
        ASSERT_NE(dialog, nullptr);
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
        // Any answer that arrives ends in the table, with or without servers.
        ASSERT_TRUE(pumpUntilDelivered([&] { return dialog->getTable() != nullptr; }));
        EXPECT_EQ(listRequests().size(), requests + 1);
        EXPECT_EQ(data()->servers.size(), c.offered);
        EXPECT_EQ(accountKeys(), before);
    }

    // An entry without "gameUserLevel" shows no level; one without "name" is called "-1".
    data()->servers.clear();
    const nlohmann::json bare = {{"ip", "127.0.0.3"}, {"port", "9933"}, {"zone", "HVR3"}, {"gameUserLevel", "x"}};
    ASSERT_EQ(HVRLoginServiceDlg::storeServerList({{"serverList", {bare}}}), 1);
    HVRServerListCell* cell = HVRServerListCell::create(0, data()->servers[0]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getNameLabel()->getString(), "-1");
    EXPECT_EQ(cell->getLevelLabel()->getString(), "");
    EXPECT_EQ(data()->servers[0].level, -1);
}

// The current server is the one of the connection's ip, port and zone: tapping it does nothing;
// tapping another stores it as the saved account and quits after the notice.
TEST_F(ServerListsTest, TappingAnotherServerStoresItAndQuits) {
    net()->setZone("HVR1");
    HVRLoginServiceDlg* dialog = openList();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(data()->servers.size(), 2u);
    // The first kingdom is on this connection's ip, port and zone: it is shown as the current one.
    ASSERT_EQ(dialog->getRecentNode()->getChildrenCount(), 1u);
    auto* recent = dynamic_cast<HVRServerListCell*>(dialog->getRecentNode()->getChildren().at(0));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->getIndex(), 0);

    struct Case {
        const char* what;
        std::string zone;
        int port;
        bool current;
    };
    const Case cases[] = {{"same ip, port and zone", "HVR1", server.port(), true},
                          {"another zone on the same ip", "HVR8", server.port(), false},
                          {"another port on the same ip", "HVR1", server.port() + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRServerInfo info = data()->servers[0];
        info.zone = c.zone;
        info.port = c.port;
        EXPECT_EQ(HVRLoginServiceDlg::isCurrentServer(info), c.current);
    }

    const std::vector<std::string> before = accountKeys();
    const int quits = HVRGameController::getInstance()->quitRequests();
    recent->onBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(accountKeys(), before);
    EXPECT_EQ(shownNotice(), "");

    HVRServerListCell* other = HVRServerListCell::create(1, data()->servers[1]);
    ASSERT_NE(other, nullptr);
    other->onBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(stored("account_ip"), "127.0.0.2");
    EXPECT_EQ(stored("account_zone"), "HVR2");
    EXPECT_EQ(store()->getIntegerForKey("account_port"), server.port());
    EXPECT_EQ(stored("game_uid"), "u2002");
    EXPECT_EQ(net()->getZone(), "HVR2");
    ASSERT_EQ(shownNotice(), "[dialog_message_exit_confirm]");
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits) << "the notice comes first";
    openNotice()->keyPressedBtnOk();
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 1);
    Director::getInstance()->startAnimation();
}

// The tool lists the testers' servers for the gmFlag (signed), three buttons a row: seven make a
// cell of 640 x 210 whose seventh button stands at (106, 35).
TEST_F(ServerListsTest, TheTestToolListsTheServersThreeARow) {
    data()->playerInfo.gmFlag = 0;
    EXPECT_EQ(HVRChangeServerDlg::create(), nullptr) << "only a game master has the tool";
    HVRChangeServerDlg* tool = openTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(listRequests().size(), 1u);
    EXPECT_EQ(pairsNamed(listRequests().front().query, "gmFlag"), 1);
    EXPECT_NE(listRequests().front().query.find("gmFlag=1"), std::string::npos);
    ASSERT_EQ(tool->getGroups().size(), 7u);
    ASSERT_EQ(tool->getButtons().size(), 7u);
    ASSERT_NE(tool->getTable(), nullptr);
    EXPECT_EQ(tool->cellSizeForTable(tool->getTable()), Size(640, 210));
    EXPECT_EQ(tool->getButtons()[6]->getPosition(), Vec2(106, 35));
    EXPECT_EQ(tool->getButtons()[0]->getPosition(), Vec2(106, 175));
    EXPECT_EQ(tool->getButtons()[5]->getPosition(), Vec2(532, 105));
    EXPECT_EQ(tool->getButtons()[6]->getTitleForState(Control::State::NORMAL), "S7");
    // The current server: the group of the stored address.
    EXPECT_EQ(tool->getCurrentServerLabel()->getString(), "curServer:");
    store()->setStringForKey("account_ip", "127.0.0.1");
    tool->setCurServer();
    EXPECT_EQ(tool->getCurrentServerLabel()->getString(), "curServer:S1");
}

// The tool offers only entries with a host and a port of 1 to 65535, whatever else the list holds.
TEST_F(ServerListsTest, TheToolOffersOnlyReachableServers) {
    const nlohmann::json list = {{"serverList",
                                  {{{"name", "ok"}, {"ip", "127.0.0.1"}, {"port", 9933}, {"zone", "HVR1"}},
                                   {{"name", "no ip"}, {"port", "9933"}, {"zone", "HVR2"}},
                                   {{"name", "bad port"}, {"ip", "127.0.0.1"}, {"port", "99x"}},
                                   {{"name", "port 0"}, {"ip", "127.0.0.1"}, {"port", "0"}},
                                   {{"name", "port too large"}, {"ip", "127.0.0.1"}, {"port", "65536"}},
                                   {{"name", "no port"}, {"ip", "127.0.0.1"}},
                                   "not an entry",
                                   {{"ip", "127.0.0.2"}, {"port", "65535"}}}}};
    server.setWebAnswer("/getserverlist.php", 200, list.dump());
    HVRChangeServerDlg* tool = openTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->getGroups().size(), 2u);
    EXPECT_EQ(tool->getGroups()[0]->name, "ok");
    EXPECT_EQ(tool->getGroups()[1]->name, "-1") << "no name";
    EXPECT_EQ(tool->getGroups()[1]->port, 65535);
    EXPECT_EQ(tool->getButtons().size(), 2u);
}

// A tap on a button selects its server and fills the boxes; a drag of 10 points, or a tap beside
// every button, keeps the selection.
TEST_F(ServerListsTest, ADragKeepsTheToolsSelection) {
    HVRChangeServerDlg* tool = openTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->getButtons().size(), 7u);
    touchTool(tool, centreOf(tool->getButtons()[2].get()));
    EXPECT_EQ(tool->getSelected(), 2);
    EXPECT_EQ(tool->getIpBox()->getText(), "127.0.0.1");
    EXPECT_EQ(tool->getPortBox()->getText(), std::to_string(server.port()));
    EXPECT_EQ(tool->getZoneBox()->getText(), "HVR3");

    struct Case {
        const char* what;
        Vec2 from;
        float drop;
    };
    const Case cases[] = {{"a drag of 10 points", centreOf(tool->getButtons()[4].get()), 10},
                          {"a drag of 10 points down", centreOf(tool->getButtons()[4].get()), -10},
                          {"a tap beside every button", Vec2(-500, -500), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touchTool(tool, c.from, c.drop);
        EXPECT_EQ(tool->getSelected(), 2);
        EXPECT_EQ(tool->getZoneBox()->getText(), "HVR3");
    }
    // A small wobble is still a tap.
    touchTool(tool, centreOf(tool->getButtons()[4].get()), 9);
    EXPECT_EQ(tool->getSelected(), 4);
    EXPECT_EQ(tool->getZoneBox()->getText(), "HVR5");
}

// With a game uid typed the tool switches at once, without asking the server; an address the
// client cannot reach (a port that is no number of 1 to 65535, no host, no zone) is refused.
TEST_F(ServerListsTest, TheToolSwitchesAtOnceForATypedGameUid) {
    HVRChangeServerDlg* tool = openTool();
    ASSERT_NE(tool, nullptr);
    struct Refused {
        const char* ip;
        const char* port;
        const char* zone;
    };
    const Refused refused[] = {{"127.0.0.1", "abc", "HVR4"}, {"127.0.0.1", "0", "HVR4"},   {"127.0.0.1", "", "HVR4"},
                               {"127.0.0.1", "-1", "HVR4"},  {"", "9933", "HVR4"},         {"127.0.0.1", "9933", ""},
                               {"a b", "9933", "HVR4"}};
    const std::vector<std::string> before = accountKeys();
    for (const Refused& r : refused) {
        SCOPED_TRACE(std::string(r.ip) + ":" + r.port + "/" + r.zone);
        tool->getIpBox()->setText(r.ip);
        tool->getPortBox()->setText(r.port);
        tool->getZoneBox()->setText(r.zone);
        tool->getGameUidBox()->setText("u4");
        tool->onChangeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(accountKeys(), before);
        EXPECT_FALSE(HVRGMController::getInstance()->isGMLogin());
    }
    pumpFrames(3);
    EXPECT_TRUE(framesOf("gm.ch.sv").empty());

    tool->getIpBox()->setText("127.0.0.1");
    tool->getPortBox()->setText(std::to_string(server.port()));
    tool->getZoneBox()->setText("HVR4");
    tool->getGameUidBox()->setText("u4");
    tool->onChangeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(stored("account_ip"), "127.0.0.1");
    EXPECT_EQ(stored("account_zone"), "HVR4");
    EXPECT_EQ(store()->getIntegerForKey("account_port"), server.port());
    EXPECT_EQ(stored("game_uid"), "u4");
    EXPECT_TRUE(HVRGMController::getInstance()->isGMLogin());
    step(0.05f);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
    EXPECT_TRUE(pumpUntilDelivered([&] {
        for (const nlohmann::json& frame : framesOf("login"))
            if (frame.value("zone", std::string()) == "HVR4") return true;
        return false;
    }));
    EXPECT_TRUE(framesOf("gm.ch.sv").empty());
}

}  // namespace
