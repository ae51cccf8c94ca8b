#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class CommandBase;
class HVRLabel;

// The city's status effects (layout "QELItemStatusView"): one row per status type with items at
// the main city's level, plus the two special statuses while they run. A tapped row opens the
// status item dialog of its type. On opening it asks for the running statuses
// ("show.status.item") and reloads the rows with the answer, an error too.
class HVRCityStatusDlg : public HVRBaseDialog,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELItemStatusView";
    static constexpr int kTypeCount = 16;
    static constexpr int kSpecialA = 14;  ///< runs while item 501051's effect lasts
    static constexpr int kSpecialB = 15;  ///< runs while item 501050's effect lasts
    // The sheets the rows draw from; loaded once per dialog and released with it.
    static constexpr int kSheets[] = {504, 305};

    static HVRCityStatusDlg* create();
    ~HVRCityStatusDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The text keys of a status type's name, description and detail text; empty beyond the table.
    static std::string typeName(int type);
    static std::string typeDesc(int type);
    static std::string descriptionStr(int type);
    // The status items ("goods" of "type" 4) of a "type2" up to the main city's level, highest
    // "order_num" first.
    static std::vector<std::string> getTypeArray(int type2);

    // Reloads the rows (the reply of "show.status.item", either way).
    void updateInfo(engine::Ref* result);

    const std::vector<int>& getShownTypes() const { return m_types; }
    // How often a reply reloaded the rows.
    int getReplyReloads() const { return m_replyReloads; }
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRCityStatusDlg"; }

private:
    HVRCityStatusDlg() = default;
    bool init() override;
    void releaseSheets();

    std::vector<int> m_types;
    bool m_sheetsLoaded = false;
    int m_replyReloads = 0;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<CommandBase> m_statusRequest;  ///< "show.status.item" until its reply; cancelled on closing
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
};

// A status row's content (layout "QELItemStatusTypeCell"): the type's name, description and icon,
// and while a status of the type runs its time left on a shrinking bar, counted every second.
class ItemStatusTypeCell : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELItemStatusTypeCell";
    static constexpr int kGlowTag = 100;

    static ItemStatusTypeCell* create(int type, engine::Node* listNode);
    ~ItemStatusTypeCell() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    using HVRAniNode::init;
    virtual bool init(int type, engine::Node* listNode);
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ItemStatusTypeCell"; }

    void setType(int type);
    // Re-reads the type's status record: the time left, the bar and the glow.
    void freshData();
    // "msg.item.status.time.change": a status of the object's type + 1 started or was extended.
    void resetTime(engine::Ref* object);

    int getType() const { return m_type; }
    int getRemaining() const { return m_remaining; }
    bool isCounting() const { return m_counting; }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getBarNode() const { return m_barNode.get(); }
    engine::Node* getReceiveGlow() const { return m_receiveGlow.get(); }
    engine::Sprite* getArrow() const { return m_sprArrow.get(); }
    engine::Scale9Sprite* getProgress() const { return m_progress.get(); }
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    HVRLabel* getTimeTxt() const { return m_timeTxt.get(); }
    // The item whose icon the row shows; empty for the special statuses or without items.
    const std::string& getIconItem() const { return m_iconItem; }

private:
    ItemStatusTypeCell() = default;
    void startCounting();
    void stopCounting();

    int m_type = 0;
    int m_remaining = 0;
    bool m_counting = false;
    std::string m_iconItem;
    engine::Node* m_listNode = nullptr;
    HVRSafeObject<engine::Node> m_glowNode;
    HVRSafeObject<HVRLabel> m_nameTxt, m_descTxt, m_timeTxt;
    HVRSafeObject<engine::Node> m_iconNode, m_barNode, m_receiveGlow, m_clickNode, m_mainNode;
    HVRSafeObject<engine::Sprite> m_sprArrow;
    HVRSafeObject<engine::Scale9Sprite> m_progress;
};

// The status table's row: holds one ItemStatusTypeCell and hands it a new type.
class NewItemStatusTypeCell : public CCTableViewTouchIFCell {
public:
    static NewItemStatusTypeCell* create(int type, engine::Node* listNode);
    void setData(int type, engine::Node* listNode);
    ItemStatusTypeCell* getContent() const { return m_cell.get(); }
    int getType() const { return m_cell ? m_cell->getType() : -1; }
    std::string getDescription() const override { return "NewItemStatusTypeCell"; }

private:
    NewItemStatusTypeCell() = default;
    HVRSafeObject<ItemStatusTypeCell> m_cell;
};
