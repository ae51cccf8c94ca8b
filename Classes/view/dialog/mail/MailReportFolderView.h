#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRMailInfo;

// What the monster, gathering and resource-help folders share (layout "MailResourceCCB"): the
// rows of the folder's reports with a load-more row while the server holds more, the page asked
// for by pulling the list past its end, the spinner while it comes, the table redrawn in place,
// save and unsave of the whole folder, its deletion and the read mark on leaving. A folder takes
// "mailListAdd" only while its own page is asked; an empty page (count 0) ends the wait too.
class MailReportFolderView : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public engine::TableViewDataSource,
                             public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "MailResourceCCB";
    static constexpr float kLoadMoreHeight = 50;
    static constexpr int kLoadMoreType = 3;
    static constexpr int kLoadMoreTag = 10001;
    static constexpr int kPageSize = 20;
    static constexpr int kSpinnerZ = 1000000;

    // How a folder differs from the others.
    struct Kind {
        int folderType;            ///< the mail type of the folder ("chatMail.*" type)
        int listType;              ///< the "mread.batch" list type of its pages
        const char* titleKey;      ///< m_titleText
        const char* picture;       ///< the picture of m_battlePicNode
        const char* listChange;    ///< the notification of a pushed report
        float rowWidth;            ///< the rows' width
        bool claimsInsideListOnly; ///< a touch is claimed only inside m_infoList (else anywhere)
        bool deleteChecksSave;     ///< a saved folder is not deleted
    };

    ~MailReportFolderView() override;
    void onEnter() override;
    void onExit() override;

    // Re-reads the rows and reloads the table keeping the scroll position.
    void refresh(engine::Ref* = nullptr);
    // "mailListAdd" (an Integer count): taken only while this folder's page is asked.
    void refreshAddList(engine::Ref* count);
    // The rows: the folder's reports up to the first empty slot, then the load-more row.
    void setData();
    // Asks for the page after the reports held.
    void sendReloadMoreMail(float dt = 0);
    void addLoadingAni();
    void removeLoadingAni();
    // On leaving: an unread folder is marked read ("chatMail.read").
    void readDialogContent();

    // Both are ignored while the dialog controller slides a full-screen view.
    void onAddSaveClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onDeleteClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // What the tests, the benchmark and the main job read.
    HVRMailInfo* getFolder() const { return m_folder.get(); }
    engine::Array* getRows() const { return m_rows.get(); }
    bool hasMore() const { return m_hasMore; }
    bool isWaitingPage() const { return m_waitingPage; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Sprite* getSpinner() const { return m_spinner.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    engine::ControlButton* getUnSaveBtn() const { return m_unSaveBtn.get(); }
    engine::ControlButton* getAddSaveBtn() const { return m_addSaveBtn.get(); }

    // --- what the folders' rows share ---
    // The load-more label of a row (font 22, top-left, colour (117, 62, 15), "115189", at
    // (290, 20), z-order and tag kLoadMoreTag, hidden), added to the row.
    static HVRLabel* addLoadMoreLabel(engine::Node* row);
    // posTxt = "105521" with the tile's x and y; the tap area and the underline take its width.
    static void showTile(HVRLabel* posTxt, engine::Node* posBG, engine::Scale9Sprite* underline, int tileIndex);
    // A tap on the coordinates that ended at most 10 units above or below its start goes to the tile.
    static void endTileTap(const engine::Vec2& start, engine::Touch* touch, int tileIndex);

protected:
    explicit MailReportFolderView(const Kind& kind) : m_kind(kind) {}
    // Loads the layout, makes the table and runs refresh.
    bool initFolder(HVRMailInfo* folder);
    // The folder's reports; never null once made.
    virtual engine::Array* reports() const = 0;
    // An empty report of type kLoadMoreType.
    virtual engine::Ref* makeLoadMoreRow() const = 0;
    // The height of a report's row (not the load-more row).
    virtual float reportHeight(engine::Ref* report) const = 0;
    // A row redrawn with the report, or a new one when `reused` is not of the folder's row class.
    virtual engine::TableViewCell* makeRow(engine::TableViewCell* reused, engine::Ref* report, ssize_t index) = 0;
    // The size of row index: none outside the rows, the load-more row's, else the report's row of
    // `height` (a report's height, as reportHeight).
    template <typename Height>
    engine::Size rowSize(ssize_t index, Height height) const {
        const engine::Array& rows = *m_rows;
        const ssize_t count = static_cast<ssize_t>(rows.count());
        if (index < 0 || index >= count) return engine::Size(0, 0);
        if (m_hasMore && index == count - 1) return engine::Size(m_kind.rowWidth, kLoadMoreHeight);
        return engine::Size(m_kind.rowWidth, height(rows.begin()[index]));
    }
    // The page's request failed or timed out: the wait ends.
    void onPageFailed(engine::Ref*);
    // The load-more label of a shown row, or null.
    HVRLabel* loadMoreLabelAt(ssize_t index) const;

    Kind m_kind;
    HVRSafeObject<HVRMailInfo> m_folder;
    HVRSafeObject<engine::Array> m_rows;
    bool m_hasMore = false;
    bool m_waitingPage = false;  ///< this folder's page is asked and not yet come
    float m_minOffsetY = 0;      ///< the table's minimum offset y at the last move or end
    float m_endOffsetY = 0;      ///< the offset y at the last touch end
    float m_addedMinOffsetY = 0; ///< the minimum offset y after the latest page
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Sprite> m_spinner;

    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<engine::Node> m_infoList, m_battlePicNode, m_bgNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::ControlButton> m_unSaveBtn, m_addSaveBtn, m_deleteBtn;
};
