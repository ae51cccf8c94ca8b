#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up after the invite link was copied (layout "InvitationMethodView"): the link, and two
// ways to pass it on, the social network's app-invite dialog and the Twitter home page. A touch
// ending outside its frame closes it.
class InvitationMethodView : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "InvitationMethodView";

    static InvitationMethodView* create();

    // The game's social-network app link (setting "socialAppLink") with "feed_key=android_appInvite".
    static std::string appInviteLink();
    // Logged in with a bound id: the app-invite dialog for appInviteLink(); otherwise a fresh login
    // (a logout first when logged in). Either way the outside-screen flag is set first.
    static void inviteOrLogin(const std::string& boundId);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onGoFacebookClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onGoTwitterClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRLabel* getInfoLabel1() const { return m_infoLabel1.get(); }
    HVRLabel* getInfoLabel2() const { return m_infoLabel2.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "InvitationMethodView"; }

private:
    InvitationMethodView() = default;

    std::string m_facebookId;  ///< the bound social-network id read at the last click
    HVRSafeObject<HVRLabel> m_infoLabel1, m_infoLabel2;
    HVRSafeObject<engine::ControlButton> m_goFacebookBtn, m_goTwitterBtn;
    HVRSafeObject<engine::Node> m_touchNode;
};
