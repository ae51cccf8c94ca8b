#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"

class HVRMailInfo;
class HVRWaitView;

// The generic reader's cell of an invitation to move the city next to an ally (type 26), layout
// "MailInviteTeleport": the inviter's message, accept (to the world at the invitation's tile, where
// the city move takes the mail) and refuse ("al.invite.move.refuse"; the mail is marked answered
// on the server's success). Both buttons are disabled once the invitation is answered.
class MailInviteTeleCell : public engine::Node,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailInviteTeleport";

    static MailInviteTeleCell* create(HVRMailInfo* mail);

    void onEnter() override;
    void onExit() override;
    // Fills the cell from the mail.
    void setData();
    // Removes the cell's wait spinners.
    void removeWaitInterface();

    void onAcceptBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRefuseBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "msg.get.nearest.point.end" for this mail: its error in red, or the move to its "point"
    // (the mail's target without one).
    void afterGetNearestPoint(engine::Ref* object);

    HVRMailInfo* getMail() const { return m_mail.get(); }
    engine::ControlButton* getAcceptButton() const { return m_acceptBtn.get(); }
    engine::ControlButton* getRefuseButton() const { return m_refuseBtn.get(); }
    HVRLabel* getDescriptionText() const { return m_desText.get(); }
    engine::Node* getButtonNode() const { return m_btnNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailInviteTeleCell"; }

private:
    MailInviteTeleCell() = default;
    bool initCell(HVRMailInfo* mail);
    void setButtonsEnabled(bool enabled);
    // To the tile: the world centred on it, or the world entered there (the "isFirstPop" step only
    // with firstPop); the city move there takes the invitation; every dialog closes.
    void moveTo(int tileIndex, bool firstPop);

    HVRSafeObject<HVRMailInfo> m_mail;
    HVRSafeObject<HVRWaitView> m_waits[2];
    HVRSafeObject<HVRLabel> m_desText;
    HVRSafeObject<engine::Node> m_btnNode;
    HVRSafeObject<engine::ControlButton> m_acceptBtn, m_refuseBtn;
    HVRAliveToken<MailInviteTeleCell> m_alive{this};
};
