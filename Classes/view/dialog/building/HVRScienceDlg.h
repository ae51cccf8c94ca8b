#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "ui/ScrollView.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRBuyResConfirmDlg;
class UpgradeCell;

// The pop-up of one science (layout "QELScienceUpView"): name, picture, description, level, the
// effect of this and the next level, the requirement rows (research style) and the actions: research
// (missing resources bought with gold after a confirmation), instant research for gold, and while
// the research runs a countdown with a gold speed-up. Modes: 0 researchable, 1 researching,
// 2 maximum level, 3 locked by science conditions.
class HVRScienceDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELScienceUpView";
    static constexpr int kResearchQueueType = 6;
    static constexpr int kResearchSpeedEffect = 69;
    static constexpr float kRowX = 30;
    static constexpr float kFirstRowY = 25;
    static constexpr float kRowStep = 46;
    enum Mode { kResearchable = 0, kResearching = 1, kMaximum = 2, kLocked = 3 };

    static HVRScienceDlg* create(int scienceId);
    ~HVRScienceDlg() override;
    using HVRBaseDialog::init;
    virtual bool init(int scienceId);

    // The tutorial: the research button when the id is this dialog's and the button is enabled.
    engine::Node* getGuideNode(int scienceId) const;
    // Redraws everything from the record (finished research, item changes).
    void updateInfo(engine::Ref* object);
    void closeView(engine::Ref* object);
    void onEnterFrame(float dt);

    void onClickCloseBtn(engine::Ref* sender, engine::Control::EventType event);
    void onResearchBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onInstantClick(engine::Ref* sender, engine::Control::EventType event);
    void onSpeedClick(engine::Ref* sender, engine::Control::EventType event);
    void lastResearch();
    void onOKInstantResearch();
    void onOKCostCD();

    int getScienceId() const { return m_scienceId; }
    int getMode() const { return m_mode; }
    bool isResearching() const { return m_researching; }
    bool isUnlocked() const { return m_unlocked; }
    int getGoldCost() const { return m_goldCost; }
    int getResGold() const { return m_resGold; }
    int getResearchSeconds() const { return m_researchSeconds; }
    int getRemaining() const { return m_remaining; }
    int getLackFood() const { return m_lackFood; }
    int getLackWood() const { return m_lackWood; }
    int getLackIron() const { return m_lackIron; }
    int getLackStone() const { return m_lackStone; }
    std::vector<UpgradeCell*> getRows() const;
    engine::ControlButton* getUpButton() const { return m_upBtn.get(); }
    engine::ControlButton* getInstantButton() const { return m_instantBtn.get(); }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // A member of the layout by its name.
    engine::Node* getMember(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRScienceDlg"; }

protected:
    HVRScienceDlg() = default;

private:
    void onUpdateRes(int mode);
    void onChangeBG(int mode);
    UpgradeCell* addRow(int kind, int item, int amount, float& y);

    HVRSafeObject<engine::Node> m_moveNode, m_picNode, m_curNode, m_nextNode, m_upNode, m_speedNode, m_infoNode,
        m_infoList, m_bigNode, m_smallNode;
    HVRSafeObject<HVRLabel> m_nameLabel, m_barLabel, m_desLabel, m_curLabel, m_nextLabel, m_curNumLabel,
        m_nextNumLabel, m_timebarLabel, m_btnMsgLabel, m_inBtnGoldNum, m_timeLabel, m_speedLabel, m_speedGoldNum,
        m_maxMsgLabel;
    HVRSafeObject<engine::Node> m_bar, m_timeBar;
    HVRSafeObject<engine::ControlButton> m_upBtn, m_instantBtn, m_speesBtn, m_closeBtn;
    HVRSafeObject<engine::Node> m_bigBG, m_smallBG;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<HVRBuyResConfirmDlg> m_confirm;  ///< the purchase confirmation this dialog opened

    int m_scienceId = 0;
    int m_mode = kResearchable;
    bool m_researching = false;
    bool m_unlocked = true;
    int m_goldCost = 0;
    int m_resGold = 0;
    int m_researchSeconds = 0;
    int m_lackFood = 0, m_lackWood = 0, m_lackIron = 0, m_lackStone = 0;
    int m_remaining = -1;
    int m_total = 0;
    bool m_sheetLoaded = false;
};
