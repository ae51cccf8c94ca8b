#pragma once

// The invitation screens against the real Java host (its social kit and device recorders answer
// from settings) and the development server through the Java client, with the replies and errors
// of devserver/fixtures/invite/invitations.json: a logged-in session, a text table whose every
// text is its key in brackets, the player "u1" (level 12) on kingdom 7.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRDevice.h"
#include "Ext/HVRSettings.h"
#include "account/AccountFixture.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"

inline std::string inviteTexts() {
    static const char* const kKeys[] = {
        "105075", "107057", "101298", "102145", "115269", "107067", "107087", "105552", "105365", "105359",
        "105039", "105048", "105055", "105360", "105036", "105038", "105044", "105045", "105046", "105047",
        "105361", "105362", "105366", "105367", "105363", "107089", "105364", "105077", "107078", "107104",
        "107093", "107094", "105063", "105060", "105061", "105064", "105065", "105066", "105067", "104000",
        "104054", "104297", "104148", "104138", "2000274", "105260", "108532", "107092", "confirm",
        "cancel_btn_label", "E100001"};
    std::string texts;
    for (const char* key : kKeys) texts += std::string(key) + "=[" + key + "]\n";
    texts += "105368=[105368 {0}]\n115169={0} Gold\nshare_name=Help {0}\nshare_caption=Dig with {0}\n"
             "share_text=Mine of {0}\n";
    return texts;
}

class InviteFixture : public CityRoadFixture {
protected:
    InviteFixture() : CityRoadFixture(texts().c_str(), nullptr) {}

    static const std::string& texts() {
        static const std::string all = inviteTexts();
        return all;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.name = "Tester";
        player.serverId = 7;
        player.viewServerId = 7;
        player.level = 12;
        setMainLevel(5);
        std::ifstream in(std::string(HVR_SOURCE_DIR) + "/devserver/fixtures/invite/invitations.json");
        fixture = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(fixture.is_object());
        for (const auto& [cmd, params] : fixture["replies"].items()) server.setReply(cmd, params);
        HVRSettings::set("socialAppLink", "https://fb.example/app");
        HVRSettings::set("twitterHomeUrl", "https://twitter.example/");
        // Profile pictures are asked of a closed loopback port, never of the network.
        HVRSettings::set("socialGraphHost", "http://127.0.0.1:9");
        g_theBranchLinkUrl = "https://link.example/known";
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        g_theBranchLinkUrl.clear();
        writeAccountHostSettings({});
        CityRoadFixture::TearDown();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static void setMainLevel(int level) { data()->buildings[HVRBuildingController::kMainBuildingKey].level = level; }
    // The social kit logged in (or not) with these permissions granted.
    static void socialKit(bool loggedIn, const std::string& granted = "") {
        writeAccountHostSettings({{"fbLoggedIn", loggedIn ? "true" : "false"}, {"fbGranted", granted}});
    }
    // The scripted error of the command answers it from now on.
    void answerWithError(const std::string& cmd) { server.setReply(cmd, fixture["errors"][cmd]); }

    // Sends nothing itself: steps frames until the server got `count` frames of the command and
    // the replies were handled.
    void settle(const std::string& cmd, size_t count) { ASSERT_TRUE(waitFor(cmd, count)) << cmd; }

    // A social-network friend dictionary.
    static engine::Dictionary* friendOf(const std::string& id, const std::string& name, const char* flag = "0") {
        auto* dict = engine::Dictionary::create();
        dict->setObject(engine::String::create(id), "id");
        dict->setObject(engine::String::create(name), "name");
        dict->setObject(engine::String::create(""), "picture");
        dict->setObject(engine::String::create(flag), "flag");
        return dict;
    }
    static std::string flagOf(engine::Ref* friendInfo) {
        return HVRDictReader::getString(dynamic_cast<engine::Dictionary*>(friendInfo), "flag");
    }
    static std::string textOf(engine::Ref* dict, const char* key) {
        return HVRDictReader::getString(dynamic_cast<engine::Dictionary*>(dict), key);
    }
    template <typename Node>
    static Node* topDialog() {
        return dynamic_cast<Node*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // A touch at a point of the world.
    static engine::Touch* touchAtPoint(const engine::Vec2& point) {
        auto* touch = new engine::Touch();
        touch->autorelease();
        touch->setTouchInfo(0, point, true);
        return touch;
    }
    // A touch at the middle of the node.
    static engine::Touch* touchOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return touchAtPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    template <typename Target>
    static void tap(Target* target, engine::Touch* touch) {
        if (target->onTouchBegan(touch, nullptr)) target->onTouchEnded(touch, nullptr);
    }

    nlohmann::json fixture;
};
