#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The rewards of a sign-in box (kind 0) or a contribution step (any other kind) (layout
// "RwdShowTipsView"): one to three items with picture, name and count, and the claim when it can
// be made. A claim's reply goes to the section that opened it by notification.
class HVRRwdShowDlg : public HVRBaseDialog,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RwdShowTipsView";
    static constexpr int kSlots = 4;
    static constexpr float kPicSize = 50;

    // Rewards: texts "type,itemId,count"; texts of fewer parts are left out.
    static HVRRwdShowDlg* create(engine::Array* rewards, bool canClaim, const std::string& step, int kind);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onClickOkBtn(engine::Ref* sender, engine::Control::EventType event);
    // The claim's reply: handed on to the section by the kind's notification.
    void updateData(engine::Ref* result);
    void onClaimFailed(engine::Ref* result);

    engine::Array* getRewards() const { return m_rewards.get(); }
    bool getCanClaim() const { return m_canClaim; }
    const std::string& getStep() const { return m_step; }
    int getKind() const { return m_kind; }
    // The item id shown in a slot; empty for a slot left empty.
    const std::string& getSlotItem(int slot) const { return m_slotItems[slot]; }
    engine::Node* getGiftNode(int slot) const { return m_giftNode[slot].get(); }
    HVRLabel* getNameLabel(int slot) const { return m_nameLabel[slot].get(); }
    HVRLabel* getCountLabel(int slot) const { return m_desLabel[slot].get(); }
    engine::ControlButton* getOkButton() const { return m_btnOk.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRwdShowDlg"; }

private:
    HVRRwdShowDlg() = default;
    bool init() override;
    void fillSlots();

    HVRSafeObject<engine::Array> m_rewards;
    bool m_canClaim = false;
    std::string m_step;
    int m_kind = 0;
    bool m_claimSent = false;
    std::string m_slotItems[kSlots];
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Node> m_giftNode[kSlots], m_picNode[kSlots];
    HVRSafeObject<HVRLabel> m_nameLabel[kSlots], m_desLabel[kSlots];
    HVRSafeObject<HVRLabel> m_titleTTF;
    HVRSafeObject<engine::ControlButton> m_btnOk;
    HVRAliveToken<HVRRwdShowDlg> m_alive{this};
};
