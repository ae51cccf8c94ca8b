#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The pop-up that starts an alliance exploration of a monster tile (layout
// "MonsterAllianceExplore"): four lengths (5, 10, 30, 60 minutes), the monster's countdown, a
// description, the rewards with a tip each and the start button, which checks the conditions and
// opens the march composition.
class HVRAllianceExploreDlg : public HVRBaseDialog, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MonsterAllianceExplore";
    static constexpr int kSheet = 313;
    static constexpr int kChoices = 4;

    static HVRAllianceExploreDlg* create(int tileIndex);
    ~HVRAllianceExploreDlg() override;
    using HVRBaseDialog::init;
    bool init(int tileIndex);
    void onEnter() override;
    void onExit() override;

    void updateText();
    // Once a second, and when "msg_monster_update" names the tile.
    void onEnterFrame(float dt);
    void onMonsterUpdate(engine::Ref* tile);
    // The minutes of a time button's tag 1..4; 0 for another tag.
    static int choiceMinutes(int tag);
    // A time button: accepted only when the monster lives long enough for the march, its raid
    // and the length.
    void selectTime(int tag);
    void onTimeSelectClick(engine::Ref* sender, engine::Control::EventType event);
    void onOkClick(engine::Ref* sender, engine::Control::EventType event);
    void onCancelClick(engine::Ref* sender, engine::Control::EventType event);
    void onTipClick(engine::Ref* sender, engine::Control::EventType event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getTileIndex() const { return m_tileIndex; }
    int getChoice() const { return m_choice; }
    engine::ControlButton* getOkButton() const { return m_okBtn.get(); }
    engine::Sprite* getSelectSprite() const { return m_selectSpr.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    engine::Label* getCountdownLabel() const { return m_countdown.get(); }
    HVRLabel* getTimeText(int tag) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRAllianceExploreDlg"; }

private:
    HVRAllianceExploreDlg() = default;
    // The tile's monster id and its end (server ms); empty and 0 when the tile table lacks it.
    std::string monsterId() const;
    double monsterEnd() const;
    std::vector<std::string> rewardIds() const;
    void showRewardTip(size_t reward, engine::Node* frame);

    bool m_sheetLoaded = false;
    int m_tileIndex = -1;
    int m_choice = -1;
    HVRSafeObject<engine::Label> m_countdown, m_description;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_okBtn, m_cancelBtn;
    HVRSafeObject<engine::Node> m_richTTFNode, m_rewardNode, m_desNode;
    HVRSafeObject<HVRLabel> m_titleText, m_titleText1, m_infoTTF0, m_infoTTF1, m_desName, m_desLabel;
    HVRSafeObject<HVRLabel> m_txt[kChoices];
    HVRSafeObject<engine::Sprite> m_selectSpr;
};
