#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The player action menu of a chat message (layout "AllianceFunBtnView"): the sender's name and
// one button per action the player may take on the sender or the message, by channel, the
// player's alliance and rank, the sender's alliance and the player's "gmFlag". The record's
// sender uid, name, text, alliance and ban end are copied when the menu is built; later history
// pages that shift the list change nothing here. The moderator buttons follow the local "gmFlag"
// for their display only: the server decides whether a mute is allowed.
class ChatFunView : public HVRBaseDialog,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceFunBtnView";
    // The chat controller's system sender: its messages offer copy only.
    static constexpr const char* kSystemUid = "3000002";
    // The mute duration when none was chosen in the confirmation.
    static constexpr int kDefaultBanSeconds = 3600;

    // The actions, in the order of their values.
    enum Action {
        kInvite = 0,         ///< invite into the player's alliance ("al.invite")
        kBlock = 1,          ///< block or unblock the sender
        kBlockAlliance = 2,  ///< block the sender's alliance on the comment board
        kCopy = 3,           ///< the text to the clipboard
        kMail = 4,           ///< a mail conversation with the sender
        kView = 5,           ///< the sender's profile
        kJoin = 6,           ///< the sender's alliance, to join it
        kBan = 7,            ///< mute or unmute (moderators)
    };

    // index: the message's place in the chat controller's list of channel 0, 2 or 3. Null when
    // the list holds no record there.
    static ChatFunView* create(int index, int channel);
    int getIndex() const { return m_index; }
    int getChannel() const { return m_channel; }

    const std::vector<int>& getActions() const { return m_actions; }
    const std::vector<HVRSafeObject<engine::ControlButton>>& getButtons() const { return m_buttons; }
    // The button of an action, or null.
    engine::ControlButton* buttonOf(int action) const;
    engine::ControlButton* getBanButton() const { return m_banButton.get(); }
    engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    engine::Node* getBackground() const { return m_bg.get(); }
    engine::Node* getTitleNode() const { return m_titleNode.get(); }
    engine::Node* getButtonNode() const { return m_btnNode.get(); }
    const std::string& getSenderUid() const { return m_uid; }

    // Runs an action as a tap on its button does.
    void act(int action);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChatFunView"; }

private:
    ChatFunView() = default;
    bool init() override;
    void chooseActions();
    void addButtons();
    bool isSelf() const;
    void close();

    void onInviteClick();
    void onBlockBtnClick();
    void onYesBlock();
    void onYesBlockAlliance();
    void onCopyBtnClick();
    void onMailBtnClick();
    void onViewBtnClick();
    void onJoinClick();
    // The "get.user.info" reply of the join: every dialog closes for the sender's alliance page.
    // Static: the menu may be gone when the reply comes.
    static void joinFunc(engine::Ref* result);
    void onBanClick();
    void onYesBan();
    // "chat_ban": the ban button follows the sender's newest record.
    void setBanBtnStatus(engine::Ref* object = nullptr);
    // Shows the ban end on the ban button (muted: "105209", disabled for a moderator of "gmFlag" 2).
    void showBanState(int banEnd);

    int m_index = 0;
    int m_channel = 0;
    std::string m_uid;        ///< the sender's uid at the tap
    std::string m_name;       ///< the sender's name
    std::string m_msg;        ///< the message text
    std::string m_allianceId; ///< the record's alliance id
    std::string m_asn;        ///< the sender's alliance tag
    int m_banTime = 0;        ///< the sender's ban end (world clock) at the tap
    std::vector<int> m_actions;
    std::vector<HVRSafeObject<engine::ControlButton>> m_buttons;
    HVRSafeObject<engine::ControlButton> m_banButton;

    HVRSafeObject<engine::Label> m_nameLabel;
    HVRSafeObject<engine::Node> m_bg, m_totalNode, m_titleNode, m_btnNode;
};
