// The game options' three switches over the key-value store with the music and hint cards, and the
// push settings: the listed kinds, a switch told to the development server, the queue notices
// planned again through the Java host, and a refusal putting everything back.

#include <string>
#include <vector>

#include "settings/SettingsFixture.h"

#include "Ext/HVRCommonUtils.h"
#include "platform/AudioEngine.h"
#include "controller/HVRSoundController.h"
#include "model/HVRPushSettingInfo.h"
#include "model/HVRQueueInfo.h"
#include "view/dialog/setting/HVRInnerSettingDlg.h"
#include "view/dialog/setting/HVRPushSettingDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The switches keep their state in the key-value store, so these tests change it by tapping or
// toggling an InnerCell, then compare the stored key, the visible mark and the hint card. The
// music test also asks the audio engine whether the tune is really playing.
class OptionsTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The store outlives a single test, so the three keys are removed to make every test start
        // with unset switches, which count as on.
        for (const char* key : {InnerCell::kEffectKey, InnerCell::kMusicKey, InnerCell::kTipsKey})
            store()->deleteValueForKey(key);
        store()->flush();
    }
    // A missing mark reads the same as a hidden one, so a false result alone does not prove that
    // the code has a switch.
    static bool marked(InnerCell* cell, const char* code) {
        Sprite* mark = cell->getSwitchMark(code);
        return mark && mark->isVisible();
    }
};

TEST_F(OptionsTest, FreshStoreShowsEverySwitchOn) {
    HVRInnerSettingDlg* dialog = HVRInnerSettingDlg::create();
    ASSERT_NE(dialog, nullptr);
    // The dialog lists its kinds as strings, while the cells below are created from the matching
    // numbers 0 and 1.
    EXPECT_EQ(dialog->getKinds(), (std::vector<std::string>{"0", "1"}));
    InnerCell* sound = InnerCell::create(0);
    InnerCell* tips = InnerCell::create(1);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(marked(sound, "11"));
    EXPECT_TRUE(marked(sound, "12"));
    EXPECT_TRUE(marked(tips, "2"));
    // Both rows come from one cell class holding a sound node and a tips node; the kind decides
    // which of them is visible.
    EXPECT_TRUE(sound->getSoundNode()->isVisible());
    EXPECT_FALSE(sound->getTipsNode()->isVisible());
    EXPECT_FALSE(tips->getSoundNode()->isVisible());
}

TEST_F(OptionsTest, EachSwitchWritesItsKeyAndConfirms) {
    struct Case {
        int kind;
        const char* code;
        const char* key;
        const char* offHint;
        const char* onHint;
    };
    const Case cases[] = {
        {0, "11", InnerCell::kEffectKey, "[101346]", "[101349]"},
        {0, "12", InnerCell::kMusicKey, "[101345]", "[101348]"},
        {1, "2", InnerCell::kTipsKey, "[101347]", "[101399]"},
    };
    // Every case starts from an unset key, so the first tap must switch off and the second must
    // switch on again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        InnerCell* cell = onScene(InnerCell::create(c.kind));
        ASSERT_NE(cell, nullptr);
        // A touch that begins on the switch counts wherever it ends.
        ASSERT_TRUE(tapOn(cell, cell->getSwitchBackground(c.code), 300, -200));
        // The default is the opposite of the expected value here and after the second tap, so a
        // tap that writes nothing fails the check.
        EXPECT_FALSE(store()->getBoolForKey(c.key, true));
        EXPECT_FALSE(marked(cell, c.code));
        EXPECT_EQ(shownHintText(), c.offHint);
        // The card is removed so that the next text read can come only from the next tap.
        removeHintCards();
        ASSERT_TRUE(tapOn(cell, cell->getSwitchBackground(c.code)));
        EXPECT_TRUE(store()->getBoolForKey(c.key, false));
        EXPECT_TRUE(marked(cell, c.code));
        EXPECT_EQ(shownHintText(), c.onHint);
        removeHintCards();
    }
    // The other switch of the sound row stays as it was.
    InnerCell* sound = onScene(InnerCell::create(0));
    // The loop left both sound keys true, so this one tap turns the effect key false while the
    // music key must still read true.
    ASSERT_TRUE(tapOn(sound, sound->getSwitchBackground("11")));
    EXPECT_FALSE(store()->getBoolForKey(InnerCell::kEffectKey, true));
    EXPECT_TRUE(store()->getBoolForKey(InnerCell::kMusicKey, false));
    // A touch beginning outside the switches is not taken.
    engine::Touch away;
    away.setTouchInfo(0, Vec2(-500, -500), true);
    // Refusing the touch at its start matters because the dispatcher delivers the end only to a
    // target that claimed the beginning.
    EXPECT_FALSE(sound->onTouchBegan(&away, nullptr));
}

TEST_F(OptionsTest, MusicStopsAndResumesTheLastTune) {
    HVRSoundController* sound = HVRSoundController::sharedSound();
    AudioEngine* audio = AudioEngine::getInstance();
    sound->playBGMusic("m_city");
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    // The name is read back from the engine instead of being assumed to be "m_city", so the later
    // comparison is with what was actually playing.
    const std::string tune = audio->getBackgroundMusic();
    InnerCell* cell = onScene(InnerCell::create(0));
    // The switch is toggled without a touch. Its key is unset and counts as on, so the first call
    // stops the music and the second resumes it.
    cell->toggle("12");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(shownHintText(), "[101345]");
    cell->toggle("12");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusic(), tune);
    EXPECT_EQ(shownHintText(), "[101348]");
}

// A flip changes the record in the login data, sends parse.push.set and, for kind 1, plans the
// queue notices again. The tests follow it through the record, the switch mark, the frame sent and
// the calls recorded by the Java host, and check that an error reply undoes the change.
class PushSettingsTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // Kinds 1 and 2 start switched on with sound; kind 3 carries a status that is neither 0
        // nor 1.
        loadPushSettings(json::array({{{"type", 1}, {"status", 1}, {"audio", 1}},
                                      {{"type", 2}, {"status", 1}, {"audio", 1}},
                                      {{"type", 3}, {"status", 3}, {"audio", 0}}}));
        // A busy queue whose notice the switch of kind 1 plans.
        data()->queues[1101] = HVRQueueInfo();
        // The id equals the map key and is the number expected in the host call,
        // "cancelNotification|1101".
        data()->queues[1101].qid = 1101;
    }
    static HVRPushSettingInfo* record(int type) {
        // The first record of the type wins, and null means there is none. The pointer is borrowed
        // from the list, so it must not be kept across a reload of the settings.
        for (const auto& setting : data()->pushSettings)
            if (setting->type == type) return setting.get();
        return nullptr;
    }
    static bool marked(HVRPushCell* cell) { return cell->getSwitchMark() && cell->getSwitchMark()->isVisible(); }
    // Taps the cell's switch and waits for the server's answer.
    bool flipAndSettle(HVRPushCell* cell) {
        // The frames are counted before the tap because earlier ones stay in the record: on a
        // second flip the count is 1 and the wait is for 2. A refused tap returns false without
        // waiting.
        const size_t before = framesOf("parse.push.set").size();
        if (!tapOn(cell, cell->getSwitchBackground())) return false;
        return waitFor("parse.push.set", before + 1);
    }
};

TEST_F(PushSettingsTest, ListsKindsWithTextsOnceInLoginOrder) {
    // Of the types 1, 2, 4, 10, 2, 13 only 1 and 2 are listed, and the repeated 2 appears once.
    loadPushSettings(json::array({{{"type", 1}, {"status", 1}}, {{"type", 2}, {"status", 0}}, {{"type", 4}, {"status", 1}},
                                  {{"type", 10}, {"status", 1}}, {{"type", 2}, {"status", 1}}, {{"type", 13}, {"status", 1}}}));
    HVRPushSettingDlg* dialog = HVRPushSettingDlg::create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getKinds(), (std::vector<std::string>{"1", "2"}));
    // Kind 2 shows its first record.
    HVRPushCell* cell = HVRPushCell::create(2);
    ASSERT_NE(cell, nullptr);
    // The first record of kind 2 has status 0 and the later one has 1, so a lit mark would mean
    // the wrong record was used.
    EXPECT_FALSE(marked(cell));
    EXPECT_EQ(cell->getTitleText()->getString(), "[105601]");
}

TEST_F(PushSettingsTest, SwitchingOffTellsTheServerAndStopsTheNotices) {
    HVRPushCell* cell = onScene(HVRPushCell::create(2));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(flipAndSettle(cell));
    // Sound follows the status: one flip sends both as 0, the next sends both as 1.
    EXPECT_EQ(lastSent("parse.push.set"), json({{"type", 2}, {"status", 0}, {"audio", 0}}));
    EXPECT_FALSE(HVRCommonUtils::isPushNotify(2));
    EXPECT_FALSE(marked(cell));
    // Kind 2 has no part in the queue notices, so flipping it must cancel nothing even though a
    // queue is waiting.
    EXPECT_TRUE(callsOf(takeHostCalls(), "cancelNotification").empty());
    ASSERT_TRUE(flipAndSettle(cell));
    EXPECT_EQ(lastSent("parse.push.set"), json({{"type", 2}, {"status", 1}, {"audio", 1}}));
    EXPECT_TRUE(HVRCommonUtils::isPushNotify(2));
}

TEST_F(PushSettingsTest, QueueKindPlansTheQueueNoticesAgain) {
    HVRPushCell* cell = onScene(HVRPushCell::create(1));
    ASSERT_TRUE(flipAndSettle(cell));
    EXPECT_EQ(lastSent("parse.push.set"), json({{"type", 1}, {"status", 0}, {"audio", 0}}));
    // The whole list is compared, so the flip must cancel the notice of queue 1101 once and cancel
    // no other.
    EXPECT_EQ(callsOf(takeHostCalls(), "cancelNotification"), std::vector<std::string>{"cancelNotification|1101"});
}

TEST_F(PushSettingsTest, RefusalPutsRecordSwitchAndPlanBack) {
    // The error stays set for both passes of the loop, so each flip is refused.
    server.setReply("parse.push.set", {{"errorCode", "E100001"}});
    for (int type : {2, 1}) {
        SCOPED_TRACE(type);
        HVRPushCell* cell = onScene(HVRPushCell::create(type));
        ASSERT_TRUE(flipAndSettle(cell));
        // The flip had turned status and audio from 1 to 0; after the refusal both must be 1
        // again, along with the mark.
        EXPECT_EQ(record(type)->status, 1);
        EXPECT_EQ(record(type)->audio, 1);
        EXPECT_TRUE(marked(cell));
        EXPECT_TRUE(HVRCommonUtils::isPushNotify(type));
        // Kind 1: cancelled on the flip, planned again with the restored values.
        const size_t cancels = callsOf(takeHostCalls(), "cancelNotification").size();
        // For kind 1 each planning begins with a cancel, one for the flip and one for the restore,
        // which makes two. Kind 2 plans nothing and stays at zero.
        EXPECT_EQ(cancels, type == 1 ? 2u : 0u);
    }
}

TEST_F(PushSettingsTest, StatusOtherThanOnOrOffCannotBeSwitched) {
    HVRPushCell* cell = onScene(HVRPushCell::create(3));
    ASSERT_NE(cell, nullptr);
    // A status of 3 still shows the switch as on.
    EXPECT_TRUE(marked(cell));
    // The cell claims the touch, so the tap itself succeeds; what must not follow is a changed
    // record or a frame.
    ASSERT_TRUE(tapOn(cell, cell->getSwitchBackground()));
    settleReplies();
    EXPECT_EQ(record(3)->status, 3);
    EXPECT_TRUE(framesOf("parse.push.set").empty());
}

}  // namespace
