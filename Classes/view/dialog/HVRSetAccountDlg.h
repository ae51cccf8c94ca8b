#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRLabelTTF;

// The account screens: the panel, the bind and switch page, the new account's warnings and two
// dialogs nothing opens yet (the account change and the server choice).

// The new account's request: the warning stage (0 none, 1 the first warning of an account without
// social link, 2 the request is confirmed), the server choice sent as "old" (0 at the start, 1 the
// old server, 2 a new one) and the text key of the unlinked account's warning. Shared by all
// panels; they keep their values until the next request starts.
extern int WAR_NUM;
extern int SERCER_TYPE;
extern std::string WARDID;

// The account panel (layout "QELSetAccount"): the player's name, kingdom and castle level, which
// social accounts are linked, and the buttons to bind, to switch and to start a new account. A new
// account is warned about (how many accounts the device may still make, linked or not) and asked
// for with "new_account"; a refusal of the first request warns again and repeats it confirmed.
class HVRSetAccountDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELSetAccount";
    static constexpr int kSheet = 6;           ///< common sprite sheet of the account screens
    static constexpr float kHeadSide = 100;   ///< the head picture's larger side

    static HVRSetAccountDlg* create();
    ~HVRSetAccountDlg() override;

    void onEnter() override;
    void onExit() override;

    // Reads the binding state from the store and redraws the rows and hints.
    void onUpdateState();
    void onBindClick(engine::Ref* sender, engine::Control::EventType event);
    void onChangeClick(engine::Ref* sender, engine::Control::EventType event);
    void onNewAccountClick(engine::Ref* sender, engine::Control::EventType event);
    // The first warning's confirmation: the linked or unlinked warning before the request.
    void onStartNewAccount();
    // Sends "new_account" at the current stage; the confirmed stage closes the panel.
    void onSendNewAccount();
    // The server refused the first request ("msg_ret_waring_acc"): warned again, then confirmed.
    void onRetWarOKNewAccount(engine::Ref* object);
    // The server choice before a new account (nothing calls it): HVRSelServerDlg, then the warning.
    void onOKNewAccount();
    void onLastOKNewAccount();
    void onBidWarOKNewAccount();

    void setReturnParent(bool returnParent) { m_returnParent = returnParent; }
    bool getReturnParent() const { return m_returnParent; }
    // The accounts this device may still make.
    static int accountsLeft();

    const std::string& getFacebookId() const { return m_facebookId; }
    const std::string& getPlatformId() const { return m_platformId; }
    HVRLabel* getNoAct1Label() const { return m_noAct1Label.get(); }
    HVRLabel* getNoAct2Label() const { return m_noAct2Label.get(); }
    HVRLabel* getRewardLabel() const { return m_rdMsgLabel.get(); }
    HVRLabel* getNewAccountLabel() const { return m_newActLabel.get(); }
    HVRLabelTTF* getFacebookStateLabel() const { return m_fbActMsgLabel.get(); }
    HVRLabelTTF* getPlatformStateLabel() const { return m_gpActMsgLabel.get(); }
    engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getCastleLabel() const { return m_castleLabel.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    std::string getDescription() const override { return "HVRSetAccountDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRSetAccountDlg() = default;
    bool init() override;
    // The warning (title 105261) whose confirmation runs the panel's step, the panel kept alive.
    void warn(const std::string& text, void (HVRSetAccountDlg::*step)());

    bool m_returnParent = true;
    bool m_sheetKept = false;
    std::string m_facebookId, m_facebookName, m_platformId, m_platformName;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::ControlButton> m_bindBtn, m_changeBtn, m_newBtn;
    HVRSafeObject<engine::Node> m_Listnode, m_gNode, m_topNode, m_top2Node, m_iconNode;
    HVRSafeObject<engine::Sprite> m_googleFlagspr;
    HVRSafeObject<engine::Label> m_nameLabel;
    HVRSafeObject<HVRLabel> m_castleLabel, m_noAct1Label, m_noAct2Label, m_newActLabel, m_rdMsgLabel;
    HVRSafeObject<HVRLabelTTF> m_fbActLabel, m_gpActLabel, m_fbActMsgLabel, m_gpActMsgLabel;
};

// The bind page (mode 1) or the switch page (mode 2) (layout "QELSetAccountNext"): a Facebook
// row and a Google Play or Game Center row. A row logs into the social network through the host
// app and sends "user.bind" for the login made; in the bind mode a linked row unbinds with
// "bind.cancel" behind a warning. It redraws on "UserBindOK" and "UserBindCancel".
class HVRSetAccountNextDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELSetAccountNext";
    enum Mode { kBindMode = 1, kSwitchMode = 2 };
    static constexpr float kLoginDelay = 0.01f;
    static constexpr float kIconSide = 100;

    static HVRSetAccountNextDlg* create(int mode);
    using HVRBaseDialog::init;
    virtual bool init(int mode);

    void onEnter() override;
    void onExit() override;

    // Redraws the two rows; also the observer of "UserBindOK".
    void updateButtonState(engine::Ref* object = nullptr);
    void onFacebookClick(engine::Ref* sender, engine::Control::EventType event);
    void onGooglePlayClick(engine::Ref* sender, engine::Control::EventType event);
    void OpenLoginFB();
    void OpenLoginFBReally(float dt);
    void OpenLoginGP();
    // "MFBLoginSucess": the stored social id; a non-empty one is bound.
    void FacebookCallback(engine::Ref* object);
    // Sends "user.bind" for the login just made; nothing without its id.
    void loginFacebookAction();
    void logingoogleAction();
    void DisconnectFacebook();
    void DisconnectGooglePlay();
    // "UserBindCancel" (the provider as a String): that login ends, the rows are redrawn.
    void UserBindCancel(engine::Ref* object);
    // "onResponsed3rdPlatform": the game service's answer, a JSON object text.
    void onResponsed_3rdPlatform(engine::Ref* object);

    void setReturnParent(bool returnParent) { m_returnParent = returnParent; }
    bool getReturnParent() const { return m_returnParent; }
    int getMode() const { return m_mode; }
    int getBindType() const { return m_bindType; }
    const std::string& getPlatformId() const { return m_platformId; }
    engine::ControlButton* getFacebookButton() const { return m_facebookBtn.get(); }
    engine::ControlButton* getFacebookLoginButton() const { return m_facebookLoginBtn.get(); }
    engine::ControlButton* getGooglePlayButton() const { return m_googlePlayBtn.get(); }
    engine::ControlButton* getGooglePlayLoginButton() const { return m_googlePlayLoginBtn.get(); }
    HVRLabelTTF* getFacebookTitle() const { return m_facebookLoginTitle1.get(); }
    HVRLabelTTF* getGoogleTitle() const { return m_googleLoginTitle1.get(); }
    HVRLabel* getDescriptionLabel() const { return m_description.get(); }
    std::string getDescription() const override { return "HVRSetAccountNextDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRSetAccountNextDlg() = default;
    // The warning (105261) whose confirmation runs the page's step.
    void warn(const std::string& textKey, void (HVRSetAccountNextDlg::*step)());

    int m_mode = kBindMode;
    int m_bindType = 0;
    bool m_returnParent = true;
    std::string m_facebookId, m_facebookName, m_platformId, m_platformName;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::ControlButton> m_facebookBtn, m_googlePlayBtn, m_facebookLoginBtn, m_googlePlayLoginBtn;
    HVRSafeObject<HVRLabelTTF> m_facebookLoginTitle1, m_googleLoginTitle1;
    HVRSafeObject<HVRLabel> m_description;
    HVRSafeObject<engine::Node> m_gpIconNode, m_bottomNode, m_fireNode1, m_fireNode2, m_Listnode, m_gNode;
    HVRSafeObject<engine::Sprite> m_googleFlagspr;
};

// The two-button warning of the account screens (layout "WarningView"): OK closes it and then
// runs the confirmation; cancel or a touch outside `m_touchNode` closes it without. It takes every
// touch while shown.
class HVRAccountWarningDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "WarningView";

    static HVRAccountWarningDlg* create(const std::string& title, const std::string& text, engine::CallFunc* yes);
    // Opens the warning as a centred pop-up without animation; the opened dialog or null.
    static HVRAccountWarningDlg* show(const std::string& title, const std::string& text, engine::CallFunc* yes);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::CallFunc* getYesCallback() const { return m_yesCallback.get(); }
    void setYesCallback(engine::CallFunc* callback) { m_yesCallback = callback; }
    void onOKClick(engine::Ref* sender, engine::Control::EventType event);
    void onCancelClick(engine::Ref* sender, engine::Control::EventType event);

    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getInfoLabel() const { return m_infoLabel.get(); }
    std::string getDescription() const override { return "HVRAccountWarningDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRAccountWarningDlg() = default;
    bool initWith(const std::string& title, const std::string& text, engine::CallFunc* yes);

    HVRSafeObject<engine::CallFunc> m_yesCallback;
    HVRSafeObject<HVRLabel> m_titleLabel, m_infoLabel;
    HVRSafeObject<engine::ControlButton> m_okBtn, m_cancelBtn;
    HVRSafeObject<engine::Node> m_touchNode;
};

// The account change of one service (layout "ChangeAccountView"; 1 Facebook, 2 Google Play or
// Game Center): log in with another account of it, or cut the link behind a confirmation. Nothing
// opens it yet.
class HVRChangeAccountDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChangeAccountView";
    static constexpr float kIconScale = 0.7f;

    static HVRChangeAccountDlg* create(int mode);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onChangeClick(engine::Ref* sender, engine::Control::EventType event);
    void onCutLinkClick(engine::Ref* sender, engine::Control::EventType event);

    int getMode() const { return m_mode; }
    std::string getDescription() const override { return "HVRChangeAccountDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRChangeAccountDlg() = default;
    bool initWith(int mode);

    int m_mode = 1;
    HVRSafeObject<HVRLabel> m_changeText, m_cutLinkText;
    HVRSafeObject<engine::ControlButton> m_changeBtn, m_cutLinkBtn;
    HVRSafeObject<engine::Node> m_touchNode, m_iconNode;
};

// The server choice of a new account (layout "SelServerView"): the old server (SERCER_TYPE 1) or
// a new one (2), then the action; a touch outside `m_touchNode` closes it without the action.
// Only the panel's onOKNewAccount opens it, which nothing calls.
class HVRSelServerDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "SelServerView";

    static HVRSelServerDlg* create(engine::CallFunc* action);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onOldClick(engine::Ref* sender, engine::Control::EventType event);
    void onNewClick(engine::Ref* sender, engine::Control::EventType event);

    std::string getDescription() const override { return "HVRSelServerDlg"; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVRSelServerDlg() = default;
    bool initWith(engine::CallFunc* action);
    // Closes the dialog and then runs the action with the server choice made.
    void choose(int serverType);

    HVRSafeObject<engine::CallFunc> m_action;
    HVRSafeObject<HVRLabel> m_infoLabel;
    HVRSafeObject<engine::ControlButton> m_oldBtn, m_newBtn;
    HVRSafeObject<engine::Node> m_touchNode;
};
