#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRMailInfo;

// The reader of every mail kind without a reader of its own (layout "MailReadView"): the sender's
// header, the body with its web links, the rewards, the invitation cell of alliance and teleport
// mails, a row of action buttons and, for shareable mails, a share button, in one scroll area.
//
// Links are read only from mails outside the personal and moderator channels; every text of the
// mail is escaped before it becomes the body's markup, so a sender writes no tag and no link. A
// link opens only after a confirmation naming its address, and only an http or https address is a
// link. Saving, collecting and the office answers change the mail on the server's success; a
// failure gives the buttons back. The view holds its mail record; a mail gone from the box is
// shown, and its buttons do nothing.
class MailReadPopUpView : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailReadView";
    static constexpr float kBodyWidth = 600;
    static constexpr float kBodyFontSize = 20;
    static constexpr float kRowHeight = 75;           ///< a reward row
    static constexpr float kRewardHeader = 50;        ///< the reward list's title bar
    static constexpr float kButtonGap = 110;          ///< above the button row
    static constexpr float kButtonHeight = 64;
    static constexpr float kFourButtonStep = 180;     ///< between the centres of four buttons
    static const engine::Size kButtonSize;            ///< one button: 263 x 64
    static const engine::Size kSmallButtonSize;       ///< two or more in the row: 166 x 62

    static MailReadPopUpView* create(HVRMailInfo* mail, int openType);
    ~MailReadPopUpView() override;

    void onEnter() override;
    void onExit() override;

    // Rebuilds everything below the header; the observer of "mailContentRead" and
    // "mailGetRewardRefresh", which rebuild only for this mail's uid.
    void refreshContent(engine::Ref* sender = nullptr);
    void refrehsReward();
    void showJoinAllianceBtn();
    void showInviteTeleportBtn();
    void showKickOutInterface();
    void setAllBtnPosition();
    void showShareBtn();

    // --- actions ---
    void onDeleteClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkDeleteMail();
    void onAddSaveClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRewardClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onReplyClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onBlockClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void blockAction();
    void onFbLikeClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Link n of the body: a confirmation naming its address, whose OK opens it in the browser.
    void onLinkClicked(int index);
    void onNewGiftBtnClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAgreeBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRefusedBtnClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The body's markup for a mail: links (outside the personal and moderator channels) as the
    // label's links with their addresses appended to `targets`, everything else escaped.
    static std::string bodyMarkup(const HVRMailInfo& mail, std::vector<std::string>& targets);

    // --- what tests read ---
    HVRMailInfo* getMail() const { return m_mail.get(); }
    int getOpenType() const { return m_openType; }
    HVRMarkupLabel* getBodyLabel() const { return m_body.get(); }
    const std::vector<std::string>& getLinkTargets() const { return m_linkTargets; }
    // The buttons of the row in their order (a hidden reward button keeps its place).
    const std::vector<engine::ControlButton*>& getButtonRow() const { return m_buttonRow; }
    engine::ControlButton* getBlockButton() const { return m_blockBtn.get(); }
    engine::ControlButton* getRewardButton() const { return m_rewardBtn.get(); }
    engine::ControlButton* getReplyButton() const { return m_replyBtn.get(); }
    engine::ControlButton* getLikeButton() const { return m_likeBtn.get(); }
    engine::ControlButton* getShareButton() const { return m_shareBtn.get(); }
    engine::ControlButton* getNewGiftButton() const { return m_newgiftBtn.get(); }
    engine::ControlButton* getAddSaveButton() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getUnSaveButton() const { return m_unSaveBtn.get(); }
    engine::ControlButton* getAgreeButton() const { return m_agreeBtn.get(); }
    engine::ControlButton* getRefuseButton() const { return m_refBtn.get(); }
    engine::Node* getOfferNode() const { return m_offerNode.get(); }
    engine::Node* getPaperList() const { return m_paperList.get(); }
    engine::Node* getRewardNode() const { return m_rewardNode.get(); }
    engine::Node* getScrollContent() const { return m_scrollContent.get(); }
    engine::Node* getInvitationCell() const { return m_invitationCell.get(); }
    // Each reward row's node (its name and count labels tagged kNameTag and kCountTag).
    const std::vector<engine::Node*>& getRewardRows() const { return m_rewardRows; }
    static constexpr int kNameTag = 1;
    static constexpr int kCountTag = 2;
    static constexpr int kIconTag = 3;
    int getCursorY() const { return m_cursorY; }
    int getRewardHeight() const { return m_rewardHeight; }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    HVRLabel* getTitleText() const { return m_titleText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailReadPopUpView"; }

private:
    MailReadPopUpView() = default;
    bool initView(HVRMailInfo* mail, int openType);
    // The mail box still holds this mail (its newest record taken): only then do the buttons act.
    bool isHeld();
    // A hidden control button of the row on "btn_blue_5_2.png".
    engine::ControlButton* makeRowButton(const std::string& title, void (MailReadPopUpView::*handler)(engine::Ref*, engine::Control::EventType));
    void placeInvitationCell(engine::Node* cell, float height);
    void showSaveButtons();
    void setOfferEnabled(bool enabled);

    HVRSafeObject<HVRMailInfo> m_mail;
    int m_openType = 0;
    bool m_sheets = false;  ///< the sheets 7, 8 and 205 are held
    bool m_saving = false;  ///< a save or unsave waits for its reply
    int m_cursorY = 0;
    int m_rewardHeight = 0;
    engine::Size m_userBgSize;
    std::vector<std::string> m_linkTargets;
    std::vector<engine::ControlButton*> m_buttonRow;  ///< held through the members below
    std::vector<engine::Node*> m_rewardRows;          ///< children of m_scrollContent

    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_scrollContent;
    HVRSafeObject<HVRHeadImgNode> m_headImgNode;
    HVRSafeObject<HVRMarkupLabel> m_body;
    HVRSafeObject<engine::Node> m_invitationCell, m_shareNode;
    HVRSafeObject<engine::ControlButton> m_blockBtn, m_rewardBtn, m_replyBtn, m_likeBtn, m_shareBtn;

    HVRSafeObject<engine::Node> m_contentContainer, m_userHeadContainer, m_rewardContainer, m_paperList, m_buildBG,
            m_bgNode, m_guideNode, m_totalNode, m_userNode, m_userBg, m_rewardNode, m_offerNode;
    HVRSafeObject<HVRLabel> m_nameText, m_timeText, m_titleText, m_rewardTitleText;
    HVRSafeObject<engine::ControlButton> m_deleteBtn, m_addSaveBtn, m_unSaveBtn, m_agreeBtn, m_refBtn, m_newgiftBtn;
    HVRSafeObject<engine::Sprite> m_freshW;
    HVRAliveToken<MailReadPopUpView> m_alive{this};
};
