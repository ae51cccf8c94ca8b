#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"

class CommandBase;
class HVRMailInfo;

// The alliance card of the invitation and kick-out cells: members, name, leader, power, text,
// language and flag of the mail's alliance. Fills the labels given (null ones skipped) and puts
// the flag sprite ("Angel_1.png" without a flag) in place of the flag node's children; the sprite,
// or null without a flag node.
engine::Sprite* fillMailAllianceCard(const HVRMailInfo& mail, HVRLabel* members, HVRLabel* name, HVRLabel* leader,
                                     HVRLabel* power, HVRLabel* description, HVRLabel* language,
                                     engine::Node* flagNode);

// The generic reader's cell of an alliance invitation (type 17) or an application to the player's
// alliance (type 25), layout "MailAllianceInvite": the alliance card or the applicant, and the
// answers. An answer leaves the mail answered ("deal") only when the server takes it: an
// acceptance marks it on the success, a refused answer opens it again; the buttons stay disabled
// while it is under way and come back on a failure.
class MailAllianceInviteCell : public CCIFTouchNode,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailAllianceInvite";
    static constexpr int kManageRank = 4;  ///< the least rank shown the answers to an application

    static MailAllianceInviteCell* create(HVRMailInfo* mail);
    ~MailAllianceInviteCell() override;

    void onEnter() override;
    void onExit() override;
    // Fills the cell from the mail.
    void setData();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onJoinAllianceBtnClick(engine::Ref* sender = nullptr,
                                engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRefuseAllianceBtnClick(engine::Ref* sender = nullptr,
                                  engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The "al.acceptinvite" reply, either way: in an alliance now, every dialog closes and the
    // alliance's home page opens.
    void joinSuccess(engine::Ref* result);
    // The same, without a cell (the reply may come after the reader closed).
    static void joinSuccessFor(engine::Ref* result);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::ControlButton* getJoinButton() const { return m_joinAllianceBtn.get(); }
    engine::ControlButton* getRefuseButton() const { return m_refuseAllianceBtn.get(); }
    engine::Sprite* getFlag() const { return m_flag.get(); }
    HVRLabel* getLanguageText() const { return m_langText.get(); }
    engine::Node* getMoveNode() const { return m_moveNode.get(); }
    engine::Node* getInviteNode() const { return m_inviteNode.get(); }
    engine::Node* getApplyNode() const { return m_applyNode.get(); }
    engine::Node* getApplicantNode() const { return m_clickNode1.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailAllianceInviteCell"; }

private:
    MailAllianceInviteCell() = default;
    bool initCell(HVRMailInfo* mail);
    // The node a touch at this point would act on: the flag (type 17, in no alliance) or the
    // applicant (type 25 with an applicant); null elsewhere.
    engine::Node* touchTarget(engine::Touch* touch) const;
    void setButtonsEnabled(bool enabled);
    // Sends an answer; the mail is marked answered on its success (or at once with markAtOnce),
    // and open again with the buttons back on a failure.
    void sendAnswer(CommandBase* command, bool markAtOnce);

    HVRSafeObject<HVRMailInfo> m_mail;
    bool m_sheets = false;  ///< the application's sheets 7 and 307 are held
    HVRSafeObject<engine::Node> m_touched;
    HVRSafeObject<engine::Sprite> m_flag;
    HVRSafeObject<HVRLabel> m_allianceDesText, m_allianceLeaderText, m_alliancenameText, m_allianceNumText,
            m_powerText, m_langText, m_powerTxt, m_powerValue;
    HVRSafeObject<engine::ControlButton> m_refuseAllianceBtn, m_joinAllianceBtn;
    HVRSafeObject<engine::Node> m_flagNode, m_clickNode1, m_moveNode, m_inviteNode, m_applyNode;
    HVRAliveToken<MailAllianceInviteCell> m_alive{this};
};
