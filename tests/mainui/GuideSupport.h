/*
 * Builds the starting state for tests of the tutorial's views: SetUp runs the base fixture, loads
 * the text and record tables, registers the sprite frames, then takes the shared guide controller
 * and puts a touch counter in the scene. Views created afterwards draw on those tables and frames,
 * so a step or picture meant to shape a view is set before the view is made. TearDown empties the
 * frame cache before the base fixture cleans up.
 */
#pragma once

#include "Engine.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "controller/HVRGuideController.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/TouchCounter.h"

// The tutorial's views over a scene container, with a few dialogue records and their texts, the
// players' bust frames and a counter below everything that sees the touches that get through.
class GuideViewTest : public DialogTest {
protected:
    static constexpr const char* kTexts =
        "t_alpha=Alpha\n"
        "t_beta=Beta\n"
        "t_attack=Attack\n"
        "3110113=Build the farm\n"
        "3110114=Train soldiers\n"
        "3070710=Victory\n"
        "77550001=Line one\n"
        "77550002=Line two\n"
        "77550003=Line three\n"
        "77550004=Line four\n"
        "77775028=Footmen\n"
        "77775029=Archers\n"
        "77775030=Choose\n";
    // The plot rows vary one thing at a time from 3010100: "at" and "seat" move the speaker, "|"
    // separates the values of two speakers, figure "1" stands for the player's own bust, and
    // "button" and "hide" switch parts of the view.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"plot\">\n"
        "    <ItemSpec id=\"3010100\" name=\"n\" content=\"t_alpha\" figure=\"guide_woman\"/>\n"
        "    <ItemSpec id=\"3010101\" name=\"n\" content=\"t_alpha\" figure=\"guide_woman\" at=\"2\" seat=\"3\"/>\n"
        "    <ItemSpec id=\"3010102\" name=\"n\" content=\"t_alpha\" figure=\"guide_woman\" seat=\"2\"/>\n"
        "    <ItemSpec id=\"3010103\" name=\"n\" content=\"t_alpha\" figure=\"guide_woman\" at=\"1\" seat=\"4\"/>\n"
        "    <ItemSpec id=\"3010200\" name=\"a|b\" content=\"t_alpha|t_beta\" figure=\"guide_woman|guide_man\"/>\n"
        "    <ItemSpec id=\"3010300\" name=\"n\" content=\"t_alpha\" figure=\"1\"/>\n"
        "    <ItemSpec id=\"3010400\" name=\"n\" content=\"t_alpha\" figure=\"guide_woman\" button=\"1\""
        " buttontext=\"t_attack\"/>\n"
        "    <ItemSpec id=\"3010500\" name=\"n\" content=\"t_alpha\" figure=\"guide_woman\" hide=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"guide\">\n"
        "    <ItemSpec id=\"3099100\" auto_pass=\"Dialog\" auto_param=\"build_list\"/>\n"
        "    <ItemSpec id=\"3070700\"/>\n"
        "  </Group>\n"
        "</tables>\n";

    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables(kTexts, kDatabase);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // All four frames are 200 by 500; the bust scale expected in the tests is worked out from
        // that height of 500.
        for (const char* name : {"g026_bust.png", "g044_bust.png", "guide_woman.png", "guide_man.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("guide_figures.png", engine::Rect(0, 0, 200, 500)), name);
        guide = HVRGuideController::share();
        below = TouchCounter::create();
        // The low z-order keeps the counter under the views added later, so it counts a touch only
        // if none of them claimed it.
        scene()->addChild(below, -100);
    }

    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        DialogTest::TearDown();
    }

    // A node's position is in its parent's coordinates, so the parent does the conversion; the
    // node must already have one.
    engine::Vec2 worldOf(engine::Node* node) const {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    HVRGuideController* guide = nullptr;
    TouchCounter* below = nullptr;
};
