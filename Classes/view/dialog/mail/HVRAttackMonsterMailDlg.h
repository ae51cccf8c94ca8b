#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The monster attack report (layout "MonsterAttackReportCCB" with its "Loop" timeline): a fixed
// frame of headings, the player's head picture, a reward chest and the coordinates that lead to
// the world, with delete and save. It holds its mail. A tap on the chest sends one "mail.reward"
// and hides the chest; the reward status follows the reply, and a refused reward (except
// "E105016", already collected) or no reply shows the chest again. The replay button (GM flag 1
// and a fight report id) replays the report.
class HVRAttackMonsterMailDlg : public HVRBaseDialog,
                                public engine::MemberVariableAssigner,
                                public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "MonsterAttackReportCCB";
    static constexpr const char* kLoopTimeline = "Loop";
    static constexpr int kSheet = 105;
    static constexpr int kContentHeight = 608;

    // Null without a record.
    static HVRAttackMonsterMailDlg* create(HVRMailInfo* mail);
    ~HVRAttackMonsterMailDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Asks for the content ("mail.read").
    void getData();
    // Draws the frame; as the observer of "mailContentRead" and "mailGetRewardRefresh" only for
    // its own uid.
    void refreshView(engine::Ref* sender = nullptr);
    void removeParticle(engine::Ref* sender = nullptr);
    // Replays the fight report, when there is one.
    void onBattleClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::Node* getContentNode() const { return m_content.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Sprite* getChest() const { return m_chest1.get(); }
    engine::Node* getSelfCoord() const { return m_selfCoord.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    engine::Node* getPicNode() const { return m_picNode1.get(); }
    engine::Node* getUpNode() const { return m_upNode.get(); }
    engine::ControlButton* getBattleBtn() const { return m_battleBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    HVRLabel* getText(const std::string& member) const;
    // A "mail.reward" of this reader awaits its reply.
    bool isCollecting() const { return m_collecting; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAttackMonsterMailDlg"; }

private:
    HVRAttackMonsterMailDlg();
    bool initWith(HVRMailInfo* mail);
    void showSaveState();
    void collect();
    void onRewardFailed(engine::Ref* result);
    void onSaveChanged(engine::Ref* result);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<engine::Node> m_content;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    int m_height = 0;
    bool m_sheet = false;
    bool m_collecting = false;
    HVRAliveToken<HVRAttackMonsterMailDlg> m_alive{this};

    HVRSafeObject<engine::Node> m_listContainer, m_downNode, m_upNode, m_firstNode, m_secondNode, m_playerNode,
            m_battlePicNode, m_firstRewardContainer, m_secondRewardContainer, m_picNode1, m_particleNode, m_selfCoord;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_bg, m_firstDec, m_secondDec, m_firstBG, m_secondBG;
    HVRSafeObject<engine::Sprite> m_chest1;
    HVRSafeObject<HVRLabel> m_timeText, m_upTitle, m_attackText, m_mailTitle, m_totalText, m_loseText, m_woundedText,
            m_surplusText, m_expText, m_expNumText, m_totalNumText, m_loseNumText, m_woundedNumText, m_surplusNumText,
            m_selfName, m_posText, m_powerDown, m_title1, m_title2, m_firstKillHint;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_battleBtn, m_unSaveBtn, m_addSaveBtn;
};
