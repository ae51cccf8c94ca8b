#pragma once

// The activity centre, its banners and the month card's view against the development server
// through the real Java client: a logged-in session on a text table and game database of their
// own, the event controllers fresh, the world clock at kNow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRClock.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "support/Pump.h"

inline const char* const kCentreTexts =
    "ev_name=Kill event\n"
    "ev_up=Build event\n"
    "ev_end=Old event\n"
    "ev_info=Kill zombies for points\n"
    "act_name=Zombie hunt\n"
    "105800=Not running\n"
    "105801=Ended\n"
    "105804=Starts in {0}\n"
    "105805=Ends in {0}\n"
    "105835=Phase {0}/{1}\n"
    "133000=Events\n"
    "170055=Christmas\n"
    "170056=Christmas is on\n"
    "32901013=Alliance wage\n"
    "32901015=Alliance activity\n"
    "32901017=Alliance contribution\n"
    "5000101=Collect your wage\n"
    "32901014=Every day\n"
    "77004020=Reward to collect\n"
    "77004019=Claim\n"
    "101285=Next in\n"
    "101227=First purchase\n"
    "E100001=Something went wrong\n";

// Events 57000 (the score event), 57012 and 57013 (type 1), 57014 (type 1), 57011 (type 1),
// 57015 (Christmas, type 8), 57016 (siege, type 3), 57017 (Lua, type 6), 57018 (boss, type 4),
// 57001 (the month card, type 2, offer 9100); item 200001.
inline const char* const kCentreDatabase =
    "<Database>"
    "<Group name=\"activity\">"
    "<ItemSpec id=\"57000\" name=\"ev_name\" type=\"1\" desc_info=\"ev_info\" Advertise_pic=\"ad0\"/>"
    "<ItemSpec id=\"57011\" name=\"ev_end\" type=\"1\" Advertise_pic=\"ad11\"/>"
    "<ItemSpec id=\"57012\" name=\"ev_up\" type=\"1\" Advertise_pic=\"ad12\"/>"
    "<ItemSpec id=\"57013\" name=\"ev_up\" type=\"1\" Advertise_pic=\"ad13\"/>"
    "<ItemSpec id=\"57014\" name=\"ev_name\" type=\"1\" Advertise_pic=\"ad14\"/>"
    "<ItemSpec id=\"57015\" type=\"8\" Advertise_pic=\"ad15\"/>"
    "<ItemSpec id=\"57016\" type=\"3\" Advertise_pic=\"ad16\"/>"
    "<ItemSpec id=\"57017\" type=\"6\" Advertise_pic=\"ad17\"/>"
    "<ItemSpec id=\"57018\" type=\"4\" Advertise_pic=\"ad18\"/>"
    "<ItemSpec id=\"57001\" type=\"2\" sort=\"5\" activityid=\"9100\" Advertise_pic=\"ad1\"/>"
    "</Group>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"ev_name\" icon=\"item001\"/>"
    "</Group>"
    "</Database>";

class CentreFixture : public CityRoadFixture {
protected:
    CentreFixture() : CityRoadFixture(kCentreTexts, kCentreDatabase) {}
    // A screen of the centre's kind on a text table and database of its own.
    CentreFixture(const char* texts, const char* database) : CityRoadFixture(texts, database) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRActivityController::purgeData();
        data()->publishRegion = "market_global";
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        HVRActivityController::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRActivityController* activities() { return HVRActivityController::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // Server milliseconds of a world-clock second (zone 0).
    static std::string ms(int64_t seconds) { return std::to_string(seconds * 1000); }
    // An event of the database item from start to end, in seconds from now.
    static nlohmann::json event(const char* id, int start, int end) {
        return {{"id", id}, {"startTime", ms(kNow + start)}, {"endTime", ms(kNow + end)}, {"exchange", "0"}};
    }
    // The login's event list, as the login hands it over.
    static void loginEvents(const nlohmann::json& events) {
        engine::Array* all = engine::Array::create();
        for (const nlohmann::json& entry : events) all->addObject(makeReply(entry));
        activities()->paraseEventObj(all);
    }
    static HVRActivityEventObj* record(const nlohmann::json& fields) {
        HVRActivityEventObj* made = HVRActivityEventObj::create();
        made->parse(makeReply(fields));
        return made;
    }
    // Seconds of the world clock pass, in frames of 1/60 s.
    static void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            HVRClock::advanceDeviceTime(1);
            pumpFrames(60);
        }
    }
    // The window point of a node's middle.
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A finger down at `from`, moved by dx in one step when dx is not 0, lifted there.
    static void drag(const engine::Vec2& from, float dx) {
        engine::GLView* window = engine::Director::getInstance()->getOpenGLView();
        window->touchBegan(1, from);
        if (dx != 0) window->touchMoved(1, from + engine::Vec2(dx, 0));
        window->touchEnded(1, from + engine::Vec2(dx, 0));
        pumpFrames(2);
    }
    static void tap(engine::Node* node) { drag(middleOf(node), 0); }
    // The description of the dialog on top; empty for none.
    static std::string topDialog() {
        HVRBaseDialog* top = dialogs()->getCurrentDialog();
        return top ? top->getDescription() : std::string();
    }

    PostLog posts;
};
