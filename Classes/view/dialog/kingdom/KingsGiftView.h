/*
 * Divides the king's gifts into a pack record, two kinds of table row and two dialogs that act as
 * data source and delegate of their own tables. Rows and dialogs are made through create(),
 * because initWithLayout() has to load the layout before they can be used. During that load the
 * layout's nodes arrive by name in onAssignCCBMemberVariable(). The protected virtual functions
 * supply requests, rows and measures, so a derived class can replace those and keep the flow
 * between them.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class CommandBase;
class HVRLabel;

// One gift pack of the king's stock.
class KingsGiftInfo : public engine::Ref {
public:
    static KingsGiftInfo* create();
    // Reads one element of "List"; "reward" that is no array is none.
    void parse(engine::Dictionary* dict);
    // How many may still be given: never below 0.
    int left() const { return total > usedCount ? total - usedCount : 0; }
    // Counts the entries up to the first unusable one, not the array's full length. The row height
    // depends on this number.
    int rewardCount() const;

    // presentId and pDialogId are handed to the player picker; pDialogId is also the text key of
    // the pack's shown name.
    std::string presentId, pDialogId, rewardId;
    // Null means a pack without rewards, which is still listed, in a row 195 high.
    HVRSafeObject<engine::Array> reward;
    // Giving is possible while usedCount is below total. These classes set both only in parse(),
    // so a row's count changes with the next list reply.
    int usedCount = 0;
    int total = 0;
};

// One pack row (layout "KingsGiftCell"): its name, how many are left, its rewards four to a row
// and the gift button, which opens the player picker for the pack.
class KingsGiftCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "KingsGiftCell";
    // The distance from which a touch counts as a slide: a move of 19 is still a tap, one of 20 is
    // not.
    static constexpr float kSlide = 20;
    static KingsGiftCell* create();
    ~KingsGiftCell() override;
    // Holds on to the pack and redraws the row at once. With null the old picture stays, but
    // touches no longer open the picker.
    void setData(KingsGiftInfo* info);
    // The row height of a pack of n rewards.
    static float rowHeight(int rewards);

    KingsGiftInfo* getInfo() const { return m_info.get(); }
    engine::ControlButton* getGiftButton() const { return m_giftBtn.get(); }
    engine::Node* getIconContainer() const { return m_iconContainer.get(); }
    engine::Node* getCellBGNode() const { return m_cellBGNode.get(); }
    HVRLabel* getNumText() const { return m_numText.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "KingsGiftCell"; }

protected:
    KingsGiftCell();
    // Returns false when the base class or the layout fails. The gift button gets its title and
    // visibility here, the rest waits for setData().
    bool initWithLayout(const char* layout);
    void refreshView();
    // Fits the background, the icon panel and the icon container to a height that should come from
    // rowHeight().
    void addBG(float height);
    // Whether the player may give at all, and the picker's mode.
    virtual bool mayGive() const;
    // Passed unchanged to the picker as its second argument.
    virtual int pickerMode() const { return 2; }

    // Null until the first setData(); the touch handler and refreshView() both check it.
    HVRSafeObject<KingsGiftInfo> m_info;

private:
    // An empty list means the sheets are not loaded yet, which is how refreshView() knows to load
    // them.
    std::vector<int> m_sheets;
    // Where the current touch began, written in onTouchBegan() and meaningful only until the touch
    // ends.
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRLabel> m_nameText, m_numText;
    HVRSafeObject<engine::Node> m_iconContainer, m_titleNode, m_cellBGNode;
    HVRSafeObject<engine::ControlButton> m_giftBtn;
    HVRSafeObject<engine::Scale9Sprite> m_sprItemBG;
};

// The king's gift screen (layout "KingsGiftView"): the packs asked each time it enters the
// scene, the help and the history of given gifts.
class KingsGiftView : public HVRBaseDialog,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver,
                      public engine::TableViewDataSource,
                      public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "KingsGiftView";
    static KingsGiftView* create();
    ~KingsGiftView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void onIntroClick(engine::Ref* sender, engine::Control::EventType event);
    void onHistoryClick(engine::Ref* sender, engine::Control::EventType event);
    // The list reply (success or failure).
    void onGetInfo(engine::Ref* result);

    engine::Array* getGifts() const { return m_gifts.get(); }
    engine::TableView* getList() const { return m_list.get(); }

    // Gives each pack its own height from its reward count, while cellSizeForTable() gives one
    // fixed size.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // A row leaving the view keeps its content, since setData() replaces it when the row is used
    // again.
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    // Buttons are resolved by the control selector function above; menu items get an empty
    // handler.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "KingsGiftView"; }

protected:
    KingsGiftView() = default;
    bool initWithLayout(const char* layout);
    // Returns a new command that onEnter() gives its callback and sends. The caller keeps no
    // pointer to it afterwards.
    virtual CommandBase* makeInfoRequest() const;
    // Must not return null, because onGetInfo() calls parse() on the result directly.
    virtual KingsGiftInfo* makeInfo() const { return KingsGiftInfo::create(); }
    // May return null when the layout fails to load; tableCellAtIndex() then hands the null on to
    // the table.
    virtual KingsGiftCell* makeCell() const { return KingsGiftCell::create(); }
    virtual void openHistory() const;
    // May be called repeatedly: cleanup() and the destructor both do so, and the second call finds
    // nothing left.
    void releaseSheets();

private:
    std::vector<int> m_sheets;
    // Created once in initWithLayout() and refilled by each successful reply. It must hold only
    // KingsGiftInfo objects, as the table functions cast without a check.
    HVRSafeObject<engine::Array> m_gifts;
    HVRSafeObject<engine::TableView> m_list;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_listContainer, m_downNode, m_bgContainer, m_fireNode1, m_fireNode2;
    HVRSafeObject<engine::ControlButton> m_introBtn, m_historyBtn;
};

// One given gift (layout "FightInfoCellCCB", the war-record row): its text and time.
class KingsGiftHistoryCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FightInfoCellCCB";
    static KingsGiftHistoryCell* create();
    ~KingsGiftHistoryCell() override;
    void setData(const std::string& content, const std::string& time);

    const std::string& getContent() const { return m_content; }
    engine::Scale9Sprite* getBackground() const { return m_cellBg.get(); }
    HVRLabel* getContentLabel() const { return m_contentTxt.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "KingsGiftHistoryCell"; }

protected:
    KingsGiftHistoryCell();
    bool initWithLayout(const char* layout);
    void refresh();
    // The width of the background; the height follows the text in refresh().
    virtual float backgroundWidth() const { return 534; }
    // The distance between the lower edge of the time label and the position of the text.
    virtual float textDrop() const { return 20; }
    // The shared layout's other members, held and left alone.
    virtual const std::vector<std::string>& spareMembers() const;

private:
    std::string m_content, m_time;
    HVRSafeObject<engine::Scale9Sprite> m_cellBg;
    HVRSafeObject<HVRLabel> m_contentTxt, m_timeTxt;
    HVRSafeObject<engine::Node> m_node2;
    // One slot per name in spareMembers(), in the same order; a slot stays null if the layout has
    // no such node.
    std::vector<HVRSafeObject<engine::Node>> m_spare;
};

// The history pop-up of given gifts (layout "WarBuildInfo", shared with the throne's war
// information): first page only; a touch begun and ended outside the list closes it.
class GiftGiveHistoryView : public HVRBaseDialog,
                            public engine::MemberVariableAssigner,
                            public engine::SelectorResolver,
                            public engine::TableViewDataSource,
                            public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "WarBuildInfo";
    static GiftGiveHistoryView* create();
    ~GiftGiveHistoryView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Replaces the texts and times on success and reloads the list; a failed reply leaves them as
    // they are.
    void onGetHistory(engine::Ref* result);

    const std::vector<std::string>& getTexts() const { return m_texts; }
    const std::vector<std::string>& getTimes() const { return m_times; }
    engine::TableView* getList() const { return m_list.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "GiftGiveHistoryView"; }

protected:
    GiftGiveHistoryView();
    bool initWithLayout(const char* layout);
    // Called from initWithLayout(), so it must not depend on the pop-up being in the scene.
    virtual CommandBase* makeHistoryRequest() const;
    virtual KingsGiftHistoryCell* makeCell() const { return KingsGiftHistoryCell::create(); }
    // The wrapping width used to measure a text. It has to match the width of the row's text
    // label, or long texts get rows that are too high or too low.
    virtual float measureWidth() const { return 490; }
    virtual const std::vector<std::string>& spareMembers() const;
    // Every handler name listed here is answered with onSpareClick().
    virtual const std::vector<std::string>& spareSelectors() const;
    void onSpareClick(engine::Ref*, engine::Control::EventType) {}

private:
    std::vector<int> m_sheets;
    // Parallel lists: entry i of both describes one gift, so they must be changed together.
    std::vector<std::string> m_texts, m_times;
    // m_measure belongs to no node and exists only for the height calculation; m_titleText comes
    // from the layout.
    HVRSafeObject<HVRLabel> m_measure, m_titleText;
    HVRSafeObject<engine::TableView> m_list;
    HVRSafeObject<engine::Node> m_listNode, m_infoNode, m_historyNode;
    HVRSafeObject<engine::ControlButton> m_historyBtn, m_kingRecordBtn, m_infoBtn;
    std::vector<HVRSafeObject<engine::Node>> m_spare;
};
