#pragma once

// The social-network treasure mine against the real Java host (its social kit answers from
// settings and records every call) and the development server through the Java client: a
// logged-in session, a text table whose every text is its key in brackets ("[107050]", with the
// arguments after the key), an account linked to the social id "fb1" ("Me") and logged in.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRSettings.h"
#include "account/AccountFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSocialController.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/SocialKitCalls.h"
#include "view/dialog/facebook/BaoZangView.h"
#include "view/dialog/facebook/FBFriendCell.h"

inline std::string treasureMineTexts() {
    static const char* const kKeys[] = {
        "105287", "105590", "105591", "105592", "105593", "107001", "107007", "107014", "107034", "107035",
        "107050", "107051", "107055", "107057", "107058", "107059", "107060", "107063", "107065", "107066",
        "107072", "107077", "107078", "107080", "107081", "107082", "107084", "107085", "107086"};
    std::string texts;
    for (const char* key : kKeys) texts += std::string(key) + "=[" + key + "]\n";
    for (const char* key : {"107005", "107056", "107064", "107074", "107075", "107076", "107079"})
        texts += std::string(key) + "=[" + key + " {0}]\n";
    texts += "107006=[107006 {0} {1}]\n";
    // The social gold mine and the bind and like prompts.
    for (const char* key : {"107000", "107002", "107003", "107009", "107015", "107016", "107020", "107021", "107022",
                            "107024", "107026", "2000214", "2000215", "2000216"})
        texts += std::string(key) + "=[" + key + "]\n";
    for (const char* key : {"107010", "107017"}) texts += std::string(key) + "=[" + key + " {0}]\n";
    texts += "107008=[107008 {0} {1}]\n";
    return texts;
}

class TreasureMineFixture : public CityRoadFixture {
protected:
    TreasureMineFixture() : CityRoadFixture(texts().c_str(), nullptr) {}

    static const std::string& texts() {
        static const std::string all = treasureMineTexts();
        return all;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRSocialController::purgeData();
        HVRSettings::set("socialGraphHost", "https://127.0.0.1:9");
        store()->setStringForKey("facebookUserID", "fb1");
        store()->setStringForKey("FaceBook_Name", "Me");
        store()->setStringForKey("installFriendsInfo", "");
        store()->setStringForKey("inviteFriends", "");
        writeAccountHostSettings({{"fbLoggedIn", "true"}});
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        for (const char* key : {"facebookUserID", "FaceBook_Name", "installFriendsInfo", "inviteFriends",
                                "FB_request_user_id", "tmpFaceBook_uid", "tmpFaceBook_Name"})
            store()->setStringForKey(key, "");
        writeAccountHostSettings({});
        HVRSocialController::purgeData();
        CityRoadFixture::TearDown();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static HVRSocialController* mine() { return HVRSocialController::getInstance(); }

    // The mine as the server keeps it: miners gathered of those needed, no lock.
    static void setMine(int miner, int needed, int exp = 0, int needExp = 100) {
        HVRSocialController* record = mine();
        record->miner = miner;
        record->xml_miner = needed;
        record->exp = exp;
        record->xml_exp = needExp;
        record->level = 2;
        record->mineTime = 0;
    }

    // Opens the view full screen as the tavern's ring does and lets the linked, logged-in account
    // be confirmed by the profile answer ("fb1"): the miners panel, the friend polling and the box
    // check run.
    BaoZangView* openMine() {
        BaoZangView* view = BaoZangView::create();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        step(0.05f, 4);  // the opening's delayed show
        callSocialKit("nativeSetFBUID", "(Ljava/lang/String;)V", {}, {"fb1"});
        step(0.05f, 10);  // the profile check 0.4 s later
        return view;
    }

    // The stored list of friends who play, as the social kit writes it.
    static void storeFriends(const nlohmann::json& list) {
        store()->setStringForKey("installFriendsInfo", list.dump());
    }
    // n friends "f1".."fn" with numeric ids "100".."10n-1".
    static nlohmann::json friends(int n) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < n; ++i) list.push_back({{"id", std::to_string(100 + i)}, {"name", "F" + std::to_string(i)}});
        return list;
    }

    // The ids of the strip's rows, in order.
    static std::vector<std::string> stripIds(BaoZangView* view) {
        std::vector<std::string> ids;
        for (engine::Ref* object : *view->getShownFriends()) ids.push_back(static_cast<HVRFBFriendInfo*>(object)->id);
        return ids;
    }
    static HVRFBFriendInfo* friendWithId(BaoZangView* view, const std::string& id) {
        for (engine::Ref* object : *view->getAllFriends()) {
            auto* info = static_cast<HVRFBFriendInfo*>(object);
            if (info->id == id) return info;
        }
        return nullptr;
    }

    // Steps game time by seconds in frames of 1/60 s, letting replies in between.
    void advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            engine::Director::getInstance()->mainLoop(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Steps until the command's frames reached the count and its reply was handled.
    bool settled(const std::string& cmd, size_t count) { return waitFor(cmd, count); }

    // A touch that begins and ends at the point on the view.
    static void tapAt(engine::Node* target, const engine::Vec2& world) {
        engine::Touch touch;
        touch.setTouchInfo(0, world, true);
        if (auto* view = dynamic_cast<BaoZangView*>(target)) {
            view->onTouchBegan(&touch, nullptr);
            view->onTouchEnded(&touch, nullptr);
        } else if (auto* cell = dynamic_cast<FBFriendCell*>(target)) {
            if (cell->onTouchBegan(&touch, nullptr)) cell->onTouchEnded(&touch, nullptr);
        }
    }
    // The centre of a node in world coordinates.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
};
