#pragma once

#include <set>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRWaitView;

// The invitation programme (layout "InviteForGiftView", full screen), opened on its invite tab.
// Invite tab: the player's invite link (a deep link the Java side makes for the link data) to copy,
// the friends who joined through it ("invite.info") and the reward ladder 1, 3, 5, 10, 20 whose
// next step is claimed with "invite.reward". Gift tab: the social-network friends' app requests
// ("fbId.confirm" keeps those of players the server knows), each accepted by its row, the login
// prompt while the social network is not linked, and the code entry ("invite.accept"). The claim
// and the inviter are the client's word: the server checks the count and the request.
class HVRInviteForGiftDlg : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public HVRMultiColumnTableViewDataSource,
                            public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "InviteForGiftView";
    static constexpr int kGiftTab = 1;
    static constexpr int kInviteTab = 2;
    static constexpr int kMaxInviteCount = 20;  ///< the ladder's top; larger counts count as it
    static constexpr int kWarnCodeLevel = 6;    ///< from this main-building level a code asks first
    static constexpr int kRewardSlots = 4;
    static constexpr float kCheckFbInterval = 0.2f;
    static constexpr float kCheckFbLimit = 30.0f;  ///< the picker waits this long for the invitable friends
    static constexpr int kJumpSpinnerOpacity = 64;

    static HVRInviteForGiftDlg* create();
    ~HVRInviteForGiftDlg() override;

    // The ladder's count to claim after the receive count r: 1, 3, 5, 10, then 20.
    static int nextCount(int receiveCount);
    // The link data: {"deviceid", "serverid", "type": "firend_invite", "uid"}, keys in order,
    // separators ", " and ": ".
    static std::string linkDataText(const std::string& deviceId, int serverId, const std::string& uid);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Forgets the replies still out, so nothing holds the dialog once it is gone.
    void cleanup() override;

    void onClickGiftBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickInviteBtn(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCopyClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onEnterClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onMailBtnClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onJumpBtnClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRwdInfoClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onFacebookClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRewardBtnClick(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // Replies.
    void onInviteInfoCallBack(engine::Ref* result);
    void onInviteRewardCallBack(engine::Ref* result);
    void onCodeCallBack(engine::Ref* result);
    void getServerCallBack(engine::Ref* result);
    // Notifications.
    void refreshData(engine::Ref* object);
    void loginSuccess(engine::Ref* object);
    void bindSuccess(engine::Ref* object);
    void getRequestFriends(engine::Ref* object);
    void afterGetFriendsInfo(engine::Ref* object);
    void getInviteFriends(engine::Ref* object);
    void onBranchLinkUrl(engine::Ref* object);

    void refreshReward(int receiveCount);
    void updateInviterInfo();
    void enterCode();
    void clearCode();
    void createBranchLinkUrl();
    void delayShowData(float dt = 0);
    void delayShowAppRequestView(float dt = 0);
    void refreshTableView();
    void checkFb(float dt);

    int getCurrentTab() const { return m_currentTab; }
    int getInviteCount() const { return m_inviteCount; }
    int getReceiveCount() const { return m_receiveCount; }
    int getNextCount() const { return m_nextCount; }
    bool isInviterKnown() const { return m_inviterKnown; }
    const std::string& getInviterUid() const { return m_inviterUid; }
    const std::string& getInviterName() const { return m_inviterName; }
    const std::string& getInviterServer() const { return m_inviterServer; }
    const std::string& getLinkData() const { return m_linkData; }
    const std::string& getSeenSenders() const { return m_seenSenders; }
    engine::Array* getPendingRequests() const { return m_requests.get(); }
    engine::Array* getTableRows() const { return m_rows.get(); }
    engine::Array* getInstalledFriends() const { return m_installedFriends.get(); }
    engine::Array* getInvitableFriends() const { return m_inviteFriends.get(); }
    int getFriendListCount() const { return m_friendListCount; }
    bool isCheckingFb() const { return m_checkingFb; }
    HVRWaitView* getJumpSpinner() const { return m_jumpSpinner.get(); }
    engine::EditBox* getCodeBox() const { return m_codeBox.get(); }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    engine::ScrollView* getIntroScroll() const { return m_introScroll.get(); }
    engine::ControlButton* getRewardButton() const { return m_rewardBtn.get(); }
    engine::ControlButton* getGiftButton() const { return m_giftBtn.get(); }
    engine::ControlButton* getInviteButton() const { return m_inviteBtn.get(); }
    engine::Node* getProgressBar() const { return m_progressBar.get(); }
    engine::Node* getRewardCover(int slot) const;
    engine::Node* getRewardPicNode(int slot) const;
    HVRLabel* getRewardNum(int slot) const;
    HVRLabel* getInviterNameLabel() const { return m_infoLabel4.get(); }
    HVRLabel* getInviterServerLabel() const { return m_infoLabel5.get(); }
    HVRLabel* getTableTip() const { return m_tvTipTxt.get(); }
    engine::Node* getFbNode() const { return m_fbNode.get(); }
    engine::Node* getUpBgSprite() const { return m_upBgSpr1.get(); }
    engine::Node* getTableViewNode() const { return m_tableViewNode.get(); }
    engine::Node* getScrollNode1() const { return m_scrollNode1.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getInfoInviteNode() const { return m_infoInviteNode.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRInviteForGiftDlg"; }

private:
    HVRInviteForGiftDlg() = default;
    // The inviter of a reply holding all of "uid", "name" and "server"; false (nothing kept) otherwise.
    bool takeInviter(engine::Dictionary* reply);
    // The answer to an accepted code or app request; the spinner goes after an error, and with
    // removeSpinner also after a success.
    void takeAcceptReply(engine::Dictionary* reply, bool removeSpinner);
    // A pending request of a sender not seen before; the sender joins the seen ones.
    void takeRequest(engine::Dictionary* request);
    void showTableInsteadOfLogin();
    void askAppRequests();
    void stopCheckFb();
    bool giftTabShowing() const;
    bool onTopOfDialogs() const;

    int m_currentTab = kGiftTab;
    std::string m_inviterUid, m_inviterName, m_inviterServer;
    bool m_inviterKnown = false;
    int m_inviteCount = 0;
    int m_receiveCount = 0;
    int m_nextCount = 1;
    HVRSafeObject<engine::Dictionary> m_inviteInfo;  ///< the last "invite.info" reply, for its "reward" list
    std::string m_facebookId;                        ///< the bound social-network id
    bool m_giftPanelsOff = false;                    ///< set in init: the code and inviter panels stay hidden
    std::string m_linkData;
    // The social-network side.
    std::string m_seenSenders;              ///< "," before each sender id taken, e.g. ",11,12"
    std::set<std::string> m_seenSenderIds;  ///< the same, for exact look-ups
    HVRSafeObject<engine::Array> m_requests, m_installedFriends, m_inviteFriends, m_rows;
    int m_friendListCount = 0;     ///< friend lists received since the jump button
    bool m_invitableIn = false;    ///< the invitable friends arrived since the jump button
    bool m_facebookPressed = false;
    bool m_checkingFb = false;
    float m_checkFbTime = 0;       ///< seconds since the jump button
    HVRSafeObject<HVRWaitView> m_jumpSpinner;

    HVRSafeObject<engine::ScrollView> m_introScroll;
    HVRSafeObject<engine::EditBox> m_codeBox;
    HVRSafeObject<HVRMultiColumnTableView> m_table;

    HVRSafeObject<engine::Node> m_buildBG, m_scrollNode1, m_scrollNode2, m_titleNode3, m_infoGiftNode1,
        m_infoGiftNode2, m_infoInviteNode, m_introInviteNode, m_fbNode, m_rewardNode, m_upBgSpr1, m_tableViewNode,
        m_progressBar;
    HVRSafeObject<engine::Node> m_rwdNode[kRewardSlots], m_rwdPicNode[kRewardSlots], m_rwdCover[kRewardSlots];
    HVRSafeObject<HVRLabel> m_rwdNum[kRewardSlots];
    HVRSafeObject<engine::ControlButton> m_giftBtn, m_inviteBtn, m_copyBtn, m_enterBtn, m_mailBtn, m_jumpBtn,
        m_rwdInfoBtn, m_facebookBtn, m_rewardBtn;
    HVRSafeObject<HVRLabel> m_copyBtnText, m_jumpBtnText, m_infoLabel1, m_infoLabel2, m_infoLabel3, m_infoLabel4,
        m_infoLabel5, m_infoLabel6, m_infoLabel7, m_infoLabel12, m_fbText, m_rewardBtnText, m_upBarText,
        m_downBarTxt1, m_downBarTxt3, m_downBarTxt5, m_downBarTxt10, m_downBarTxt20, m_titleTxt1, m_titleTxt2,
        m_titleTxt3, m_tvTipTxt;
};
