#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRToolController.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"

namespace skilltree {

constexpr const char* kTexts =
    "105445=Learn\n80000163=Learn all\n118007=Locked\n102272=Needs level {0}\n105031=Free points\n"
    "128000=Might\n128001=Wisdom\n128002=Craft\n105447=Reset\n105453=Reset every skill?\n"
    "105454=Draw again for {0}?\n105448=Draw\nE100001=Server error\n104912=Not enough gold\n101221=Buy\n"
    "d_plain=A plain skill\nd_one=Harvest {0} h\nd_two={0} and {1}\n";

// The lord's trees: "50000" holds 61001 (row 1, column 2) leading to 61002 (row 2, column 4) and
// 61003 (row 2, column 0); 61002 needs 61001 at 5, 61003 needs 61001 at 4 or 61002 at 2. "50001"
// holds 62001 (an active type 12) leading to 62002 (type 14 of three "base" parts); "50002" holds
// 63001 (type 14 of two parts). "50009" has no skills; 61004, in no tree, needs 61002 at 3. The points of the reward levels 1 to 4: 6, 8,
// 3 and 200.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="goods">
    <ItemSpec id="200040" name="n200040" icon="item_reset" type="4"/>
  </Group>
  <Group name="points">
    <ItemSpec id="100101" endowment="6"/>
    <ItemSpec id="100102" endowment="8"/>
    <ItemSpec id="100103" endowment="3"/>
    <ItemSpec id="100104" endowment="200"/>
  </Group>
  <Group name="ability">
    <ItemSpec id="50000" name="n50000" skill="61001|61002|61003" position="1;2|2;4|2;0" relation="61002;61003||"/>
    <ItemSpec id="50001" name="n50001" skill="62001|62002" position="1;1|3;3" relation="62002|"/>
    <ItemSpec id="50002" name="n50002" skill="63001" position="1;3"/>
    <ItemSpec id="50009" name="n50009" skill=""/>
    <ItemSpec id="61001" max_lv="5" type="0" type_value="1" add="1" description="d_plain" icon="sk_a"/>
    <ItemSpec id="61002" max_lv="5" type="0" type_value="0" add="250|300" description="d_plain" condition_skill="61001;5"/>
    <ItemSpec id="61003" max_lv="3" type="0" type_value="1" add="0" description="d_plain" condition_skill="61001;4|61002;2"/>
    <ItemSpec id="61004" max_lv="3" type="0" type_value="1" add="1" condition_skill="61002;3"/>
    <ItemSpec id="62001" max_lv="3" type="12" type_value="1" add="1" description="d_one" base="8"/>
    <ItemSpec id="62002" max_lv="3" type="14" type_value="1" add="1" description="d_two" base="3|4|5"/>
    <ItemSpec id="63001" max_lv="3" type="14" type_value="1" add="1" description="d_two" base="3|4"/>
  </Group>
</Database>
)";

}  // namespace skilltree

// The lord "g-lord" holding the trees "50000" and "50001" at level 0, the reset price 100 gold,
// against the development server.
class SkillTreeFixture : public CityRoadFixture {
protected:
    SkillTreeFixture() : CityRoadFixture(skilltree::kTexts, skilltree::kDatabase) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRDialogController::getInstance();
        HVRToolController::purgeData();
        HVRGeneralInfo& lord = data()->generals["g-lord"];
        lord.uuid = "g-lord";
        for (const char* tree : {"50000", "50001"}) generals()->addGeneralAbility(lord, tree);
        data()->abilityCost = {10, 100, 20};
        setFreePoints(1);
        // The tree's sheet held first, so that these frames of 20 points stand in for its pictures.
        HVRLoadSprite::doResourceByCommonIndex(105, true);
        for (const char* frame : {"decorate_xian_2.png", "decorate_xian_3.png", "decorate_dian2_bg.png",
                                  "decorate_dian2_set.png", "skill_fly_ball.png"})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("tree_test.png", engine::Rect(0, 0, 20, 4)), frame);
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        data()->generals.clear();
        HVRToolController::purgeData();
        HVRLoadSprite::doResourceByCommonIndex(105, false);
        CityRoadFixture::TearDown();
    }

    static HVRGeneralManager* generals() { return HVRGeneralManager::getInstance(); }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRGeneralInfo& lord() { return data()->generals["g-lord"]; }
    static HVRGeneralSkillInfo* skill(const std::string& tree, const std::string& id) { return lord().getSkill(tree, id); }
    // The points of the reward level: 1 gives 6, 2 gives 8, 3 gives 3, 4 gives 200.
    static void setFreePoints(int rewardLevel) { data()->levelUpReward = rewardLevel; }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : "<none>"; }
    static HVRYesNoDlg* notice() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    static std::string noticeText() {
        HVRYesNoDlg* dialog = notice();
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : "";
    }
    // A touch on the node's centre that ends `drift` points higher, as the touch dispatcher hands it.
    template <typename T>
    static bool touch(T* target, engine::Node* node, float drift = 0) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch finger;
        finger.setTouchInfo(0, centre, true);
        if (!target->onTouchBegan(&finger, nullptr)) return false;
        finger.setTouchInfo(0, centre + engine::Vec2(0, drift), true);
        target->onTouchEnded(&finger, nullptr);
        return true;
    }
};
