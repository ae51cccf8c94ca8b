/*
 * Declares a dialog that is its own layout owner: the layout reader asks it for button handlers
 * and hands it the named nodes through the two extra base interfaces. The public handlers start
 * actions, and the private ones taking a result finish them when the server replies. Everything
 * the page shows hangs on m_alliance, set once in initWith, while the widget members are filled
 * during layout loading.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// Forward declarations are enough here because the header uses these types only through pointers,
// references and HVRSafeObject; code that looks inside them belongs in the .cpp.
class HVRAllianceInfo;
class HVRLabel;
class HVRWaitView;

// Another alliance's page (layout "CheckNewAllianceInfoView"): its flag, tag and name, leader,
// members, power, language and introduction, with join, apply and withdraw for a player in no
// alliance, the member list and the comment board. A refused join, apply or withdrawal gives its
// button back; a failed comment check takes its spinner away. Keeps its own copy of the alliance.
class HVRCheckAllianceInfoDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CheckNewAllianceInfoView";
    // Put on the wait view by onCommentClick, so it can be told apart from other nodes by tag.
    static constexpr int kCommentSpinnerTag = 64;

    // The alliance is copied, so the caller may change or drop its own afterwards without effect
    // on the page. Can return null.
    static HVRCheckAllianceInfoDlg* create(const HVRAllianceInfo& alliance);
    ~HVRCheckAllianceInfoDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Bound to layout names in onResolveCCBCCControlSelector; sender and event are ignored by the
    // handlers.
    void joinAlliacne(engine::Ref* sender, engine::Control::EventType event);
    void applyAlliacne(engine::Ref* sender, engine::Control::EventType event);
    void revokeAlliacne(engine::Ref* sender, engine::Control::EventType event);
    void onMailClick(engine::Ref* sender, engine::Control::EventType event);
    void onMemberClick(engine::Ref* sender, engine::Control::EventType event);
    void onCommentClick(engine::Ref* sender, engine::Control::EventType event);

    // The references point into the dialog's copy and last only as long as it does.
    const std::string& getAllianceUid() const;
    const std::string& getAllianceName() const;
    HVRAllianceInfo* getAlliance() const { return m_alliance.get(); }
    // The widget getters hand out plain pointers without passing on ownership; they give null for
    // a widget the layout didn't bind.
    engine::ControlButton* getJoinButton() const { return m_joinAlliance.get(); }
    engine::ControlButton* getApplyButton() const { return m_applyBtn.get(); }
    engine::ControlButton* getRevokeButton() const { return m_rovkeBtn.get(); }
    engine::ControlButton* getMailButton() const { return m_btnMail.get(); }
    engine::ControlButton* getMemberButton() const { return m_btnMember.get(); }
    engine::ControlButton* getCommentButton() const { return m_btnComment.get(); }
    engine::Node* getBottomNode() const { return m_bottomNode.get(); }
    engine::Node* getFlagHolder() const { return m_allianceIcon.get(); }
    engine::Label* getNameLabel() const { return m_nameTxt.get(); }
    engine::Label* getLeaderLabel() const { return m_leaderTxt.get(); }
    engine::Label* getIntroLabel() const { return m_announceTxt.get(); }
    HVRLabel* getMembersLabel() const { return m_membersTxt.get(); }
    HVRLabel* getPowerLabel() const { return m_powerTxt.get(); }
    HVRLabel* getLanguageLabel() const { return m_language.get(); }
    // Null unless a comment check is waiting for its reply.
    HVRWaitView* getCommentSpinner() const { return m_commentSpinner.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRCheckAllianceInfoDlg"; }

private:
    // Private so that dialogs come from create: before initWith m_alliance is null, and most
    // methods read it unchecked.
    HVRCheckAllianceInfoDlg() = default;
    bool initWith(const HVRAllianceInfo& alliance);
    void setButtons();
    void fillTexts();
    bool isOwnAlliance() const;
    // These run as command callbacks with the dialog as target, which is what lets cleanup cancel
    // them all with one call.
    void onJoined(engine::Ref* result);
    void onJoinFailed(engine::Ref* result);
    void onApplied(engine::Ref* result);
    void onApplyFailed(engine::Ref* result);
    void onRevoked(engine::Ref* result);
    void onRevokeFailed(engine::Ref* result);
    void onCommentChecked(engine::Ref* result);
    void removeCommentSpinner();
    void openComments();

    // The reply handlers change just its applied flag; the other fields stay as they were when the
    // page was opened.
    HVRSafeObject<HVRAllianceInfo> m_alliance;
    HVRSafeObject<HVRWaitView> m_commentSpinner;
    HVRSafeObject<engine::ScrollView> m_scroll;
    // From here to the buttons, members are filled by onAssignCCBMemberVariable and may stay null.
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Label> m_nameTxt, m_leaderTxt, m_announceTxt;
    HVRSafeObject<HVRLabel> m_membersTxt, m_powerTxt, m_language;
    HVRSafeObject<engine::Node> m_announceNode, m_textNode, m_allianceIcon, m_funList, m_bottomNode;
    HVRSafeObject<engine::ControlButton> m_joinAlliance, m_applyBtn, m_rovkeBtn, m_btnMail, m_btnMember, m_btnComment;
    // True between loading the sheets in initWith and giving them back in cleanup.
    bool m_sheetsLoaded = false;
};
