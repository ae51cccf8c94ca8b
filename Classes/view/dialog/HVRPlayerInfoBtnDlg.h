#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceDonateInfo;
class HVRLabel;

// The pop-up of actions on another player (layout "PlayerInfoBtnView"): a column of buttons under
// the player's name to send mail, view the profile, block or unblock the player's chat and, for a
// member of the own alliance whom the own rank may manage, remove the member. A touch that begins
// and ends outside the background closes it; every completed action closes it.
class HVRPlayerInfoBtnDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "PlayerInfoBtnView";
    static constexpr float kFirstY = -30;
    static constexpr float kButtonStep = 70;
    static constexpr int kManageRank = 3;  ///< the own rank must be above this

    // The reference name: where set and different from the player's name, mail and view only
    // show a tip.
    static HVRPlayerInfoBtnDlg* create(const std::string& referenceName);

    // Mail (when withMail), view and block buttons for that player, the column centred.
    void InitCommonBtns(const std::string& name, const std::string& uid, bool withMail);
    // The common buttons with mail for a member of the own alliance, and the manage button when
    // the own rank is above 3 and the member's below the own.
    void InitBtns(HVRAllianceDonateInfo* member);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getReferenceName() const { return m_referenceName; }
    const std::string& getUid() const { return m_uid; }
    const std::string& getName() const { return m_name; }
    HVRAllianceDonateInfo* getMember() const { return m_member.get(); }
    engine::Node* getTotalNode() const { return m_totalNode.get(); }
    engine::ControlButton* getMailButton() const { return m_mailBtn.get(); }
    engine::ControlButton* getViewButton() const { return m_viewBtn.get(); }
    engine::ControlButton* getBlockButton() const { return m_blockBtn.get(); }
    engine::ControlButton* getManageButton() const { return m_manageBtn.get(); }

    void onMailBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onViewBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onBlockBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onKickOutBtnClick(engine::Ref* sender, engine::Control::EventType event);

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRPlayerInfoBtnDlg"; }

private:
    HVRPlayerInfoBtnDlg() = default;
    bool initWith(const std::string& referenceName);
    engine::ControlButton* addButton(const std::string& title, void (HVRPlayerInfoBtnDlg::*handler)(engine::Ref*,
                                                                                                   engine::Control::EventType));
    void centreColumn();
    bool otherReference() const { return !m_referenceName.empty() && m_referenceName != m_name; }
    void onYesBlock();
    void kickOutFun();

    std::string m_referenceName;
    std::string m_uid;
    std::string m_name;
    HVRSafeObject<HVRAllianceDonateInfo> m_member;
    float m_nextY = kFirstY;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::Node> m_titleBg;
    HVRSafeObject<engine::Node> m_totalNode;
    HVRSafeObject<engine::ControlButton> m_mailBtn, m_viewBtn, m_blockBtn, m_manageBtn;
};
