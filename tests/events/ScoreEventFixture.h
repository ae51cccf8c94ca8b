/*
 * Sets up a running score event before each test and supplies the pieces the tests script and
 * inspect it with. SetUp purges the activity controller and fills its current event with times
 * around kNow; the screens then read that shared event, so a test that wants other rewards or
 * times changes it through scoreEvent() before opening a screen. Replies come from detail() and
 * reward lists from places(), whose amounts encode the place they belong to. A test that waits for
 * a request counts the command's frames first, opens the screen, and then calls settleAfter() with
 * that count. TearDown closes the screens before the data behind them goes.
 */
#pragma once

// The score event's screens against the development server through the real Java client: the
// event fixture's session with a text table of the screens' texts and a game database of three
// ways to earn points and one item, a running score event whose rank rewards are known, and helpers
// that script "score.info" and wait for the screens' requests.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"

// One key=text pair per line. The tests compare labels with these texts after {0} and {1} are
// filled in, so "Round {0}" is expected as "Round 2" for round 2; a changed text here needs the
// same change in the expectations. The way_* and ev_name keys are also the name attributes in the
// database below, and ev_name is the name sent by detail().
inline const char* const kScoreTexts =
    "ev_name=Kill event\n"
    "ev_desc=Kill zombies\n"
    "ev_story=Long ago\n"
    "ev_story_long=Line 0 of a long story about the zombies and the town. Line 1 of a long story about the zombies and the town. Line 2 of a long story about the zombies and the town. Line 3 of a long story about the zombies and the town. Line 4 of a long story about the zombies and the town. Line 5 of a long story about the zombies and the town. Line 6 of a long story about the zombies and the town. Line 7 of a long story about the zombies and the town. Line 8 of a long story about the zombies and the town. Line 9 of a long story about the zombies and the town. Line 10 of a long story about the zombies and the town. Line 11 of a long story about the zombies and the town. Line 12 of a long story about the zombies and the town. Line 13 of a long story about the zombies and the town. Line 14 of a long story about the zombies and the town. Line 15 of a long story about the zombies and the town. Line 16 of a long story about the zombies and the town. Line 17 of a long story about the zombies and the town. Line 18 of a long story about the zombies and the town. Line 19 of a long story about the zombies and the town. Line 20 of a long story about the zombies and the town. Line 21 of a long story about the zombies and the town. Line 22 of a long story about the zombies and the town. Line 23 of a long story about the zombies and the town. Line 24 of a long story about the zombies and the town. Line 25 of a long story about the zombies and the town. Line 26 of a long story about the zombies and the town. Line 27 of a long story about the zombies and the town. Line 28 of a long story about the zombies and the town. Line 29 of a long story about the zombies and the town. Line 30 of a long story about the zombies and the town. Line 31 of a long story about the zombies and the town. Line 32 of a long story about the zombies and the town. Line 33 of a long story about the zombies and the town. Line 34 of a long story about the zombies and the town. Line 35 of a long story about the zombies and the town. Line 36 of a long story about the zombies and the town. Line 37 of a long story about the zombies and the town. Line 38 of a long story about the zombies and the town. Line 39 of a long story about the zombies and the town. Line 40 of a long story about the zombies and the town. Line 41 of a long story about the zombies and the town. Line 42 of a long story about the zombies and the town. Line 43 of a long story about the zombies and the town. Line 44 of a long story about the zombies and the town. Line 45 of a long story about the zombies and the town. Line 46 of a long story about the zombies and the town. Line 47 of a long story about the zombies and the town. Line 48 of a long story about the zombies and the town. Line 49 of a long story about the zombies and the town. Line 50 of a long story about the zombies and the town. Line 51 of a long story about the zombies and the town. Line 52 of a long story about the zombies and the town. Line 53 of a long story about the zombies and the town. Line 54 of a long story about the zombies and the town. Line 55 of a long story about the zombies and the town. Line 56 of a long story about the zombies and the town. Line 57 of a long story about the zombies and the town. Line 58 of a long story about the zombies and the town. Line 59 of a long story about the zombies and the town.\n"
    "way_a=Kill a zombie\n"
    "way_b=Build\n"
    "way_c=Train\n"
    "107518=Gold\n"
    "105800=Not running\n"
    "105804=Starts in {0}\n"
    "105805=Ends in {0}\n"
    "105825=Rounds\n"
    "105826=Round {0}\n"
    "105827=Event of\n"
    "105828=Place {0}\n"
    "105834=No results\n"
    "105835={0} of {1}\n"
    "105836=Earlier\n"
    "105839=Round place\n"
    "105840=Overall place\n"
    "115240=No overall rewards\n"
    "133009=Alliances of\n"
    "133063=Players of\n"
    "133085=Top alliances\n"
    "133086=Top players\n"
    "133089=No siege results\n";

// Ways to earn points 200101..200103; item 200001.
inline const char* const kScoreDatabase =
    "<Database>"
    "<Group name=\"score\">"
    "<ItemSpec id=\"200101\" name=\"way_a\" points=\"5\"/>"
    "<ItemSpec id=\"200102\" name=\"way_b\" points=\"10\"/>"
    "<ItemSpec id=\"200103\" name=\"way_c\" points=\"20\"/>"
    "</Group>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"ev_name\" icon=\"item001\"/>"
    "</Group>"
    "</Database>";

// A derived class with its own SetUp must call this one first, and with its own TearDown must call
// this one last, as ScoreTipTest does; otherwise its objects would be made before the event is
// filled or outlive the data they show.
class ScoreEventFixture : public CityRoadFixture {
protected:
    ScoreEventFixture() : CityRoadFixture(kScoreTexts, kScoreDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // Drops what an earlier test left in the controller. The reference to the event is taken
        // after this purge, so it belongs to the data that the test will use.
        HVRActivityController::purgeData();
        // Running since a minute, for an hour more; phase 2 of 2; rank rewards known.
        HVRActivityEventInfo& event = scoreEvent();
        // The times are in seconds: 60 seconds gone and 3600 left, which a countdown shows as
        // 01:00:00 when the clock stands at kNow.
        event.beginTime = kNow - 60;
        event.endTime = kNow + 3600;
        event.curPhase = 2;
        event.maxPhase = 2;
        // One place with one reward of 101 gold (1 * 100 + 1). The overall list is not set here,
        // so a test that needs overall rewards must call setTotalRankReward() itself.
        event.setRankReward(places(1, 1));
    }
    void TearDown() override {
        // The order matters: dialogs and hint cards go first, then two frames run so that what
        // they still have to finish happens while the controller and the session exist. Purging
        // the controller before that would take the event away from screens still on display.
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        HVRActivityController::purgeData();
        CityRoadFixture::TearDown();
    }

    // Looks the controller up at each call. Don't keep the reference across purgeData().
    static HVRActivityEventInfo& scoreEvent() { return HVRActivityController::getInstance()->currentEvent; }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static std::string textOf(const HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }

    // A "score.info" reply: the score, three steps of one gold reward each, and what is added.
    static nlohmann::json detail(int score, int s1 = 100, int s2 = 200, int s3 = 300, nlohmann::json extra = {}) {
        // One step: the score it is reached at and its single gold reward. The numbers travel as
        // strings, as the other numbers of the reply do.
        auto step = [](int at, int gold) {
            return nlohmann::json{{"score", std::to_string(at)},
                                  {"reward", nlohmann::json::array({{{"type", "5"}, {"value", std::to_string(gold)}}})}};
        };
        // With the default steps, detail(150) means a score of 150 between step 1 (100 points, 10
        // gold) and step 2 (200 points, 20 gold), with step 3 at 300 points for 30 gold. The event
        // field joins the ids of the three ways in the database with a bar.
        nlohmann::json reply = {{"name", "ev_name"}, {"score", std::to_string(score)}, {"rank", "0"}, {"totalRank", "0"},
                                {"event", "200101|200102|200103"},
                                {"reward", nlohmann::json::array({step(s1, 10), step(s2, 20), step(s3, 30)})}};
        // The default extra is a JSON null, not an object, so nothing is merged. The merge is
        // shallow: a key in extra replaces the whole value, so {"reward": "x"} throws away all
        // three steps rather than changing one.
        if (extra.is_object())
            for (auto it = extra.begin(); it != extra.end(); ++it) reply[it.key()] = it.value();
        return reply;
    }
    // A reward list of `count` places, each with `rewards` gold rewards of 1, 2, ...
    static engine::Array* places(int count, int rewards) {
        // Built as JSON first, then turned entry by entry into engine objects by makeReply().
        // Place N ends up at index N - 1, and a count of 0 gives an empty array, not null.
        nlohmann::json list = nlohmann::json::array();
        for (int place = 1; place <= count; ++place) {
            nlohmann::json entry = {{"reward", nlohmann::json::array()}};
            // The amount is place * 100 + i, so it tells which place and which reward a label came
            // from: place 2 starts at 201, the sixth reward of place 3 is 306, and place 100
            // starts at 10001. This stays unambiguous while a place has fewer than 100 rewards.
            for (int i = 1; i <= rewards; ++i) entry["reward"].push_back({{"type", "5"}, {"value", std::to_string(place * 100 + i)}});
            list.push_back(entry);
        }
        engine::Array* all = engine::Array::create();
        for (const nlohmann::json& entry : list) all->addObject(makeReply(entry));
        return all;
    }
    // Steps frames until the server got one more frame of the command and its reply was handled.
    bool settleAfter(const std::string& cmd, size_t before) { return waitFor(cmd, before + 1); }
    // A touch that begins at the middle of the node and ends `drift` away.
    template <typename Target>
    static void tap(Target* target, engine::Node* on, const engine::Vec2& drift = engine::Vec2::ZERO) {
        const engine::Size size = on->getContentSize();
        // The centre is worked out in the node's own coordinates and then converted, so the touch
        // lands on the node wherever its parents have placed it.
        const engine::Vec2 centre = on->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, centre, true);
        // A target that refuses the start of a touch gets no end for it, which is how the engine
        // treats a refused touch too.
        if (!target->onTouchBegan(&touch, nullptr)) return;
        // The same touch object is moved, so the start and the end belong to one touch. With the
        // default drift it ends exactly where it began.
        touch.setTouchInfo(0, centre + drift, false);
        target->onTouchEnded(&touch, nullptr);
    }
};
