#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/mail/BGTouchLayer.h"

class HVRMailInfo;
class MailRowCell;

// What the mail box and the channel lists share (layout "MailView"): a list of mail uids built
// from the mail store, one "mail.read" for the listed mails without detail (each uid once while
// the view is open; a row whose detail did not come shows its title), pages by pulling the list's
// end or on "mailreloadmore" (the spinner and the list's touches come back with "mailListAdd",
// a count of 0 included, or with the request's failure), the edit mode with select-all and the
// batch delete, the write and save buttons and the spinner.
class MailListDialog : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "MailView";
    static constexpr float kRowWidth = 604;
    static constexpr int kRowHeight = 125;
    static constexpr float kLoadMoreHeight = 60;
    static constexpr int kSpinnerZ = 1000000;

    ~MailListDialog() override;
    void onEnter() override;
    void onExit() override;

    // Builds the rows, asks for missing details or reloads the list.
    void refreshView(engine::Ref* = nullptr);
    // "mailListAdd": a page arrived (an Integer count; anything else does nothing).
    void refreshAddList(engine::Ref* count);
    // "mailListDelete": a row index; one outside the rows does nothing.
    void deleteMailcellByIndex(engine::Ref* index);
    // "mail_edit_msg": 1 enters the edit mode, anything else leaves it.
    void onEditAllMail(engine::Ref* flag);
    // Asks the server for the next page.
    void sendReloadMoreMail(engine::Ref* = nullptr);

    void onAllSelected(engine::Ref* sender, engine::Control::EventType event);
    void onDelete(engine::Ref* sender, engine::Control::EventType event);
    void onWriteMailBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onAddSaveClick(engine::Ref* sender, engine::Control::EventType event);

    // The pull gesture (the list's end pulled up loads a page).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // What the tests and the main job read.
    const std::vector<std::string>& getRows() const { return m_rows; }
    bool hasLoadMoreRow() const { return m_hasLoadMoreRow; }
    bool isWaitingContent() const { return m_isWaitingContent; }
    bool isAllSelected() const { return m_allSelected; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Sprite* getSpinner() const { return m_spinner.get(); }
    HVRLabel* getNoMailLabel() const { return m_noMail.get(); }
    engine::Node* getEditBar() const { return m_nodeEdit.get(); }
    engine::ControlButton* getSelectAllButton() const { return m_btnAll.get(); }
    // The row cell shown at an index; null when none is shown there.
    MailRowCell* cellAt(ssize_t index) const;

protected:
    MailListDialog() = default;
    // Loads the layout and makes the table, the touch layer; `onOpen` runs once the members stand.
    bool initList();
    // Rebuilds m_rows from the store and sets m_hasLoadMoreRow.
    virtual void generateDataArr() = 0;
    // Whether a listed mail needs its detail (it then is asked for once).
    virtual bool needsDetail(HVRMailInfo& mail) = 0;
    // The page request's selector and num.
    virtual int pageSelector() const = 0;
    virtual int pageNum() const = 0;
    virtual MailRowCell* makeCell(HVRMailInfo* mail, engine::TableView* table) = 0;
    // What the select-all toggle selects for one row.
    virtual void selectRow(const std::string& uid) = 0;
    // The notification that rebuilds the list.
    virtual const char* refreshNotice() const = 0;
    // After the list reloaded: whether the no-mail text shows.
    virtual bool showsNoMail() const { return m_rows.empty(); }
    // A row was deleted and none is left: the channel list closes.
    virtual bool closesWhenEmpty() const { return false; }
    // An empty page arrived: the channel list goes back to its start (offset (0, 0)).
    virtual bool resetsOnEmptyPage() const { return false; }
    // The delete confirmed.
    virtual void onOKDeleteAllMail();
    // No held mail is picked for deletion.
    static void resetMailDeleteFlag();
    // A release that may load a page: the mail box's moved up by 10 or more, the channel list's
    // any upward move more vertical than horizontal.
    virtual bool pullsPage(float dx, float dy) const {
        (void)dx;
        return dy >= 10;
    }

    void refreshDataList();
    // The table's frame moved by dy (the edit bar came or went): the rows keep their place.
    void shiftRows(float dy);
    bool getDataContent();
    void addLoadingAni();
    void removeLoadingAni();
    void reloadAfter(float seconds);
    void onContentFailed(engine::Ref*);
    void onPageFailed(engine::Ref*);
    HVRMailInfo* mailOf(const std::string& uid) const;

    std::vector<std::string> m_rows;
    // The records of m_rows as the last build found them: read only right after the build (the
    // store holds them then), later rows are looked up by uid.
    std::vector<HVRMailInfo*> m_rowMails;
    bool m_holdsSheet = false;          ///< common sheet 6 is held until the view goes
    std::set<std::string> m_askedUids;  ///< uids asked for by "mail.read" since the view opened
    bool m_allSelected = false;
    bool m_isFirstEnter = true;
    bool m_resetScroll = false;
    int m_addedCount = 0;
    int m_removedHeight = 0;
    bool m_hasLoadMoreRow = false;
    bool m_isWaitingContent = false;
    float m_minOffsetY = 0, m_pullOffsetY = 0, m_newMinOffsetY = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<BGTouchLayer> m_touchLayer;
    HVRSafeObject<engine::Sprite> m_spinner;

    HVRSafeObject<engine::Node> m_listContainer, m_downNode, m_bgNode, m_bg, m_BGNode, m_nodeEdit;
    HVRSafeObject<engine::Node> m_sysUnreadNode, m_userUnreadNode, m_saveUnreadNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_mailNum, m_noMail;
    HVRSafeObject<engine::ControlButton> m_btnAll, m_btnDel, m_wrireMailBtn, m_saveBtn;
};
