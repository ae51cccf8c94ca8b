#pragma once

#include <string>

#include "Engine.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRInputFieldMultiLine;
class HVRLabel;
class HVRLabelTTF;
class HVRMailDialogInfo;
class HVRMailInfo;

// One conversation as speech bubbles (layout "MailDialogView.ccbi"): the held messages oldest
// first with a time line where five minutes passed, older pages by pulling the list down past its
// top ("mread.chat", 10 a page), sending, the save toggle, the unsent text kept in the record and
// "chatMail.read" on leaving. The view holds its conversation: a push that replaces the map's
// record leaves the shown one alive. A conversation left without a message or a typed text leaves
// the mail map when the view goes.
class HVRMailViewDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate,
                       public ChatServiceMessageListener {
public:
    static constexpr const char* kLayout = "MailDialogView.ccbi";
    static constexpr int kPageSize = 10;          ///< messages asked by one pull
    static constexpr int kTimeLineGap = 300;      ///< seconds after which a message gets its time line
    static constexpr int kTitleCharacters = 10;   ///< of a sent text used as its title
    static constexpr float kPullPast = 30;        ///< points past the top that load older messages
    static constexpr float kHeaderHeight = 50;
    static constexpr float kRowHeight = 110;
    static constexpr float kRowHeightWithTime = 180;
    static constexpr float kBubbleBase = 82;      ///< a bubble of one line; taller ones grow the row
    static constexpr int kLoadingZ = 1000000;

    // Null without a conversation.
    static HVRMailViewDlg* create(HVRMailInfo* conversation);
    ~HVRMailViewDlg() override;

    void onEnter() override;
    void onExit() override;

    // Rebuilds the rows and reloads the list, keeping the offset (the newest rows while typing).
    void refresh(engine::Ref* object = nullptr);
    // A page of older messages arrived: the rows the player saw stay in place.
    void refreshAddList(engine::Ref* count);
    // Rows of the held messages, with the header row while the server holds more.
    void setData();
    // Asks for the next older page ("mread.chat"); a refused or unanswered one takes the spinner
    // away.
    void sendReloadMoreMail();
    void addLoadingAni();
    void removeLoadingAni();

    // Sends a text to the conversation; the answer of HVRMailController::sendMail (false: refused,
    // nothing sent).
    bool sendText(const std::string& text);
    void sendMessage(std::string text) override { sendText(text); }
    void onPostBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onAddSaveClick(engine::Ref* sender, engine::Control::EventType event);

    // The text key of a moderator's language; "en"'s for any other code.
    static std::string getModLangeage(const std::string& code);
    // The title a sent text gets: its first 10 characters and "..." when longer.
    static std::string titleOf(const std::string& text);

    HVRMailInfo* getConversation() const { return m_conversation.get(); }
    engine::Array* getRows() const { return m_rows.get(); }
    bool getHasMore() const { return m_hasMore; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    HVRInputFieldMultiLine* getInputField() const { return m_inputField.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loadingSprite.get(); }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }
    engine::ControlButton* getSendBtn() const { return m_sendBtn.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    // The title shown in the main screen's frame on entering.
    std::string frameTitle() const;

    // --- the pull gesture (the view's own touch listener) ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMailViewDlg"; }

private:
    HVRMailViewDlg() = default;
    bool initWith(HVRMailInfo* conversation);
    // The unsent text kept, the conversation marked read ("chatMail.read" with its unread count).
    void readDialogContent();
    void showSaveState();
    // The offset y clamped to the container's bounds.
    float clampedOffset(float y) const;

    HVRSafeObject<HVRMailInfo> m_conversation;
    HVRSafeObject<engine::Array> m_rows;
    bool m_hasMore = false;
    HVRSafeObject<HVRInputFieldMultiLine> m_inputField;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<HVRLabelTTF> m_measureLabel;
    HVRSafeObject<engine::Sprite> m_loadingSprite;
    float m_minOffsetY = 0;
    float m_pullOffsetY = 0;
    engine::Vec2 m_touchStart;

    HVRSafeObject<engine::ControlButton> m_sendBtn, m_unSaveBtn, m_addSaveBtn;
    HVRSafeObject<engine::Node> m_editNode, m_infoList, m_BgListNode;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_bg;
    HVRSafeObject<engine::Sprite> m_picBg;
    HVRAliveToken<HVRMailViewDlg> m_alive{this};
};
