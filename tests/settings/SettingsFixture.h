#pragma once

// The settings screens against the real Java host (its recorder keeps the store page and the local
// notices) and the development server through the Java client: a logged-in session in channel
// "market_global", language "en", and a text table whose every text is its key in brackets
// ("[101345]").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "jni/JvmEnvironment.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "view/dialog/HVRYesNoDlg.h"

inline std::string settingsTexts() {
    static const char* const kKeys[] = {
        "101220", "101218", "105259", "105253", "102910", "101216", "101217", "101343", "101219", "101271",
        "101204", "105052", "104903", "77004031", "101341", "105240", "105241", "101344", "101342", "101349",
        "101346", "101348", "101345", "101399", "101347", "105600", "105601", "105606", "105602", "105609",
        "105604", "105605", "105607", "105610", "105611", "105630", "105631", "105635", "105632", "105637",
        "105633", "105634", "105636", "105638", "105639", "77770158", "77770150", "77770151", "2000213",
        "2000214", "113989", "113990", "113992", "113993", "113994", "confirm", "cancel_btn_label"};
    std::string texts;
    for (const char* key : kKeys) texts += std::string(key) + "=[" + key + "]\n";
    return texts;
}

class SettingsFixture : public CityRoadFixture {
protected:
    SettingsFixture() : CityRoadFixture(texts().c_str(), nullptr) {}

    static const std::string& texts() {
        static const std::string all = settingsTexts();
        return all;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->publishRegion = "market_global";
        data()->playerInfo.uid = "u77";
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        dialogs()->removeAllDialog();
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static HVRBaseDialog* current() { return dialogs()->getCurrentDialog(); }
    // The message of the open confirmation; empty when none is open.
    static std::string shownQuestion() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(current());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    // A touch at the centre of the node, moved by (dx, dy) at its end; the node's handler pair runs
    // as the dispatcher would run it: began, then ended only when began claimed it.
    template <typename Target>
    static bool tapOn(Target* target, engine::Node* node, float dx = 0, float dy = 0) {
        engine::Node* parent = node ? node->getParent() : nullptr;
        if (!parent) return false;
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 start = parent->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
        engine::Touch began;
        began.setTouchInfo(0, start, true);
        if (!target->onTouchBegan(&began, nullptr)) return false;
        engine::Touch ended;
        ended.setTouchInfo(0, start + engine::Vec2(dx, dy), true);
        target->onTouchEnded(&ended, nullptr);
        return true;
    }
    // Puts a node on the running scene, so that its touches find their place.
    template <typename T>
    static T* onScene(T* node) {
        if (node) engine::Director::getInstance()->getRunningScene()->addChild(node);
        return node;
    }
    // The push settings of the login data, each {"type", "status", "audio"}.
    static void loadPushSettings(const nlohmann::json& list) {
        HVRCommonUtils::initPushSetting(makeReply({{"pushSetting", list}}));
    }
};
