#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

// The daily login lottery. It puts itself in the running scene (tag 5489) as it is made; the
// caller does not add it. Its reels come with the login lottery.
class HVRLoginRewardDlg : public CCIFTouchNode,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "LoginRewardView";
    static constexpr int kTag = 5489;
    static constexpr int kReels = 4;
    static constexpr int kGrades = 5;

    static HVRLoginRewardDlg* create();
    // Tag 5489, the shade and the layout; then the dialog adds itself to the running scene.
    bool init() override;

    void onEnter() override;
    void onExit() override;
    // A touch inside the lottery panel keeps the dialog; any other closes it. Both are claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual void keyBackClicked() { closeSelf(); }
    virtual bool isClickSwallowed() const { return true; }
    virtual int getPriority() const { return 0; }
    // The running scene removes its child of tag 5489.
    static void closeSelf();
    void keypressedBtnLottery(engine::Ref* sender, engine::Control::EventType event);

    engine::Node* getLotteryView() const { return m_nodeLotteryView.get(); }
    engine::Node* getLotteryCell() const { return m_nodeLotteryCell.get(); }
    engine::ControlButton* getLotteryButton() const { return m_btnLottery.get(); }
    engine::Label* getTitle() const { return m_title.get(); }
    // The item slot of a reel and grade; null until the reels come.
    engine::Node* getItemByTypeAndColor(int reel, int grade) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRLoginRewardDlg"; }

protected:
    HVRLoginRewardDlg();

private:
    HVRSafeObject<engine::Node> m_nodeLotteryView;
    HVRSafeObject<engine::Node> m_nodeLotteryCell;
    HVRSafeObject<engine::ControlButton> m_btnLottery;
    HVRSafeObject<engine::Label> m_title;
    std::array<std::array<HVRSafeObject<engine::Node>, kGrades>, kReels> m_items;
    bool m_running = false;
};
