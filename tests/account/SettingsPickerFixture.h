#pragma once

// The language and flag picker, the moderator views and the testers' form against the development
// server through the Java client: a logged-in session, two text tables ("en", every text its key in
// brackets, and "zh_CN", a few texts in Chinese) and a game database with a "changeLanguage" group.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline std::string settingsPickerTexts() {
    static const char* const kKeys[] = {
        "102192", "110092", "102910", "102911", "102912", "77004031", "102913", "102914", "102915", "102916",
        "102917", "102918", "102919", "102920", "102921", "102922", "102928", "102930", "102931", "102935",
        "102936", "102938", "102941", "103052", "132000", "132001", "132002", "132003", "132004", "132005",
        "132007", "132008", "132009", "132010", "132011", "132012", "132013", "132014", "132016", "132021",
        "132022", "132024", "132025", "132026", "132027", "132028", "132029", "132030", "132031", "132032",
        "132034", "132035", "132050", "132051", "132052", "132053", "132054", "132055", "132056", "132058",
        "108755", "102203", "111096", "135600", "135601", "135602", "105202", "105205", "101274", "105046",
        "105047", "105039", "confirm"};
    std::string texts;
    for (const char* key : kKeys) texts += std::string(key) + "=[" + key + "]\n";
    texts += "113996=[113996 {0}]\n132006=[132006 {0} {1}]\n132018=[132018 {0}]\n";
    return texts;
}

constexpr const char* kSettingsPickerDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<tables><Group id="changeLanguage">
  <ItemSpec id="1" name="102913" type="en"/>
  <ItemSpec id="2" name="102914" type="zh_CN" open="0"/>
  <ItemSpec id="3" name="102917" type="fr" open="1"/>
  <ItemSpec id="4" name="102919" type="de"/>
</Group></tables>
)";

class SettingsPickerFixture : public CityRoadFixture {
protected:
    SettingsPickerFixture() : CityRoadFixture(texts().c_str(), kSettingsPickerDatabase) {}

    static const std::string& texts() {
        static const std::string all = settingsPickerTexts();
        return all;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        std::ofstream(writableDir + "local/text_zh_CN.ini", std::ios::binary) << "102910=语言\n102914=简体中文\n";
        data()->publishRegion = "market_global";
        data()->playerInfo.uid = "u77";
        data()->playerInfo.name = "Tester";
        data()->playerInfo.serverId = 7;
        store()->setStringForKey("preferred-language", "en");
        reloadTexts();
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        CityRoadFixture::TearDown();
    }

    // The text controller reads the stored language and its tables again.
    static void reloadTexts() {
        HVRLocalController::shared()->clearLanguageCache();
        HVRLocalController::shared()->init();
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static std::string stored(const char* key) { return store()->getStringForKey(key); }
    static HVRYesNoDlg* openNotice() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    static std::string shownNotice() {
        HVRYesNoDlg* dialog = openNotice();
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // The window point of a node's middle.
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A finger down at the point and up `by` further on, then a few frames.
    static void tapAt(const engine::Vec2& point, const engine::Vec2& by = engine::Vec2::ZERO) {
        engine::GLView* window = engine::Director::getInstance()->getOpenGLView();
        window->touchBegan(0, point);
        if (by != engine::Vec2::ZERO) window->touchMoved(0, point + by);
        window->touchEnded(0, point + by);
        pumpFrames(2);
    }
    // A finger down on the middle of the cell's area and up `by` further on, handed to the cell
    // as the touch dispatcher hands it; false when the cell did not take the touch.
    template <typename Cell>
    static bool tapCell(Cell* cell, engine::Node* area, const engine::Vec2& by = engine::Vec2::ZERO) {
        engine::Touch down;
        down.setTouchInfo(0, middleOf(area), true);
        if (!cell->onTouchBegan(&down, nullptr)) return false;
        engine::Touch up;
        up.setTouchInfo(0, middleOf(area) + by, false);
        cell->onTouchEnded(&up, nullptr);
        pumpFrames(2);
        return true;
    }
    // Opens the dialog as its opener does and lets it settle.
    template <typename Dialog>
    static Dialog* openInView(Dialog* dialog) {
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
        pumpFrames(3);
        return dialog;
    }
    // The replies and errors of devserver/fixtures/settings/moderators.json.
    static const nlohmann::json& moderatorFixture() {
        static const nlohmann::json fixture = [] {
            std::ifstream in(DevServer::defaultFixturesDir() + "settings/moderators.json");
            return nlohmann::json::parse(in, nullptr, false);
        }();
        return fixture;
    }
    void scriptReply(const std::string& cmd) { server.setReply(cmd, moderatorFixture()["replies"][cmd]); }
    void scriptError(const std::string& cmd) { server.setReply(cmd, moderatorFixture()["errors"][cmd]); }
    // Steps frames until every command was answered.
    void settle() { settleReplies(); }
    // Frames until the server got `count` frames of the command.
    bool sentTimes(const std::string& cmd, size_t count) { return waitFor(cmd, count); }

    PostLog posts;
};
