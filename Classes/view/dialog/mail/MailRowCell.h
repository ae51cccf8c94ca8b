#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/mail/MailRowTexts.h"

// What the rows of the mail box and of the channel lists share (layout "MailRenderNew"): the bound
// members, the load-more label (tag 10001), the touch highlight, binding a mail, the time line,
// the reward picture, the edit mode's check box, the swipe to the delete button and the delete's
// refusals. A row without a mail is the list's load-more row and ignores everything else.
class MailRowCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MailRenderNew";
    static constexpr int kLoadMoreTag = 10001;
    static constexpr float kOpenX = -155;  ///< the content's x while the delete button shows

    ~MailRowCell() override;
    void onEnter() override;
    void onExit() override;

    // Rebinds the row: a mail redraws it and closes its swipe; none makes the load-more row.
    void setData(HVRMailInfo* mail, engine::TableView* table);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    virtual void refreshView() = 0;
    // The tap on the row's content.
    virtual void showReadPopUp() = 0;
    // Toggles the row's selection.
    virtual void deleteMailByOp() = 0;
    // The delete button: a reward left ("105512") or a saved mail ("105575") is refused.
    void onDeleteMail();
    // Closes the swipe, at once or with the 0.4 s move; clears the open flags.
    void setDeleteStatusFlag(bool instant);
    // The load-more row's label.
    HVRLabel* getLoadMoreLabel() const { return m_loadMore.get(); }
    // On the load-more row: its label shows.
    void showLoadingMoreAnim();
    // A 0.3 s elastic shrink to nothing, then the delete.
    void onPlayRemove();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The members the tests and the lists read.
    engine::Label* nameText() const { return m_nameText.get(); }
    HVRLabel* timeText() const { return m_timeText.get(); }
    HVRLabel* unreadNumText() const { return m_unreadNumText.get(); }
    engine::Sprite* unreadNumBG() const { return m_unreadNumBG.get(); }
    engine::Node* moveNode() const { return m_moveNode.get(); }
    engine::Node* deleteNode() const { return m_deleteNode.get(); }
    engine::Node* rewardNode() const { return m_rewardNode1.get(); }
    engine::Node* picNode() const { return m_picNode.get(); }
    engine::Node* editNode() const { return m_editNode.get(); }
    engine::Sprite* selectedMark() const { return m_sprSel.get(); }
    engine::Node* rewardHolder() const { return m_mailRwardIcon.get(); }
    // The summary label of the last preview; null before one.
    engine::Label* summaryLabel() const { return m_summary.get(); }
    const MailRowTexts::Preview& lastPreview() const { return m_preview; }
    bool isRowSwiped() const { return m_isRowSwiped; }

    // The preview: the summary with its value labels and reward picture in `m_rewardNode1`, the
    // battle numbers of a report (calculateKillandLoss), the name where the kind renames the row,
    // then the type icon (addPicFlag).
    void addRewardIcon();
    // killCount and lossCount of the player's side of a battle report; both 0 for another mail
    // or a report without its generals.
    void calculateKillandLoss();
    // The type icon in `m_picNode`.
    void addPicFlag();

    bool isAttackerSide = false;  ///< the player stands on the attacking side of the row's report
    int killCount = 0;            ///< the kills of the player's side
    int lossCount = 0;            ///< the losses of the player's side

protected:
    // How the two kinds of row differ in their touches.
    struct TouchRules {
        bool onlyInMailBox;    ///< touches only while the mail box is the current dialog
        bool channelsSlide;    ///< rows of channels 2 to 5 slide too
        float tapDy;           ///< a tap moves at most this much up or down
        bool takesTableTouch;  ///< a horizontal move stops the table's touch
    };
    MailRowCell(TouchRules rules, int& anyRowSwiped);
    // Loads the layout, makes the load-more label and the highlight; then setData.
    bool initRow(HVRMailInfo* mail, engine::TableView* table, const engine::Color3B& loadMoreColour,
                 const engine::Vec2& loadMorePoint);
    // The time line and the reward picture.
    void drawTimeAndReward();
    // Which list the row stands in.
    virtual MailRowTexts::Kind rowKind() const = 0;
    // The check box and the reward holder by the edit mode; the mark by `selected`.
    void placeEditMode(bool selected);
    // "mail_del_msg": the check box shows, unticked, in edit mode.
    void showDelState(engine::Ref*);
    // "mailGetRewardRefresh" of the row's mail.
    void refreshRewardIcon(engine::Ref* uid);
    void onDeleteStatusFlag(engine::Ref*) { setDeleteStatusFlag(false); }
    virtual void onDeleteMailCommand() = 0;
    // The row's index in its table; -1 when it is none of its cells.
    int rowIndex() const;
    void openSwipe(bool open);

    HVRSafeObject<HVRMailInfo> m_mail;
    engine::TableView* m_table = nullptr;  ///< not retained: the table holds the row
    HVRSafeObject<engine::Node> m_root;
    HVRSafeObject<HVRLabel> m_loadMore;
    HVRSafeObject<engine::LayerColor> m_highlight;
    HVRSafeObject<engine::Label> m_summary;
    MailRowTexts::Preview m_preview;
    engine::Vec2 m_touchStart;
    int m_rightSlotX = 595;
    bool m_isHorizontalMove = false;
    bool m_isRowSwiped = false;
    TouchRules m_rules;
    int& m_anyRowSwiped;  ///< the row kind's flag: some row shows its delete button

    HVRSafeObject<engine::Label> m_nameText;
    HVRSafeObject<HVRLabel> m_timeText, m_unreadNumText, m_deleteText;
    HVRSafeObject<engine::Node> m_rewardNode1, m_picNode, m_mailRwardIcon, m_moveNode, m_deleteNode, m_editNode;
    HVRSafeObject<engine::Sprite> m_removeBG, m_unreadNumBG, m_deletSpr, m_sprSel;
    HVRSafeObject<engine::Scale9Sprite> m_deleteBG;
};
