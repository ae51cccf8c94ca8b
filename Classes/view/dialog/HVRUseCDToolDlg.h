#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRItemRow.h"

class HVRLabel;
class HVRWaitView;

// One march speed-up row (layout "UseToolCell"): the item's name, description, owned count and
// icon; "use" for an owned item, "buy" (for gold, then use) for one not owned. A use lowers the
// count at once and gives it back when the server refuses the speed-up.
class UseToolCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UseToolCell";
    static constexpr int kSheet = 6;

    static UseToolCell* create(int itemId, const std::string& key, int type);
    ~UseToolCell() override;
    void setData(int itemId, const std::string& key, int type);

    void onClickUseBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickBuyBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Buys one for gold; the purchase's success uses it.
    void onYes();
    void onUseTool(engine::Ref* result = nullptr);

    // The march id a speed-up of the key names: the rally's "team" for a march joining a rally
    // (type 4; for an owned item's use also only while the march is out, state 0), else the key.
    static std::string marchIdFor(const std::string& key, bool ownedUse);

    int getItemId() const { return m_itemId; }
    float getPrice() const { return m_price; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    HVRLabel* getNumLabel() const { return m_row.numLabel.get(); }
    engine::ControlButton* getUseButton() const { return m_row.useBtn.get(); }
    engine::ControlButton* getBuyButton() const { return m_row.buyBtn.get(); }
    engine::Node* getBuyNode() const { return m_row.buyNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "UseToolCell"; }

private:
    UseToolCell() = default;
    bool init(int itemId, const std::string& key, int type);
    // Hands the speed-up to the world scene; a refusal gives `restore` items back.
    void speedUp(int itemId, const std::string& marchId, int restore);

    int m_itemId = 0;
    std::string m_key;
    int m_type = -1;
    float m_price = 0;
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRItemRow m_row;
};

// The speed-up items of one own march on the world map (layout "UseCDToolView"): the march's time
// left counted down each second with a bar, the march speed-up items owned or for sale (one row
// each). When the march has arrived every dialog closes; a march that is not in the march table
// opens nothing (create fails).
class HVRUseCDToolDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public HVRMultiColumnTableViewDataSource,
                        public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "UseCDToolView";
    static constexpr int kMarchSpeedUp = 2;  ///< "type2" of the march speed-up items

    // One listable item as the list rule reads it.
    struct Candidate {
        int id = 0;
        int count = 0;
        double price = 0;
        int value = 0;
    };
    // The listed ids of the candidates (table order) for `remaining` seconds, and the largest
    // value listed below it (`largest`).
    static std::vector<int> listRule(const std::vector<Candidate>& candidates, int remaining, int& largest);

    static HVRUseCDToolDlg* create(const std::string& key, int type);
    ~HVRUseCDToolDlg() override;
    virtual bool init(std::string key, int type);

    const std::string& getTargetId() const { return m_key; }
    int getKind() const { return m_type; }
    const std::vector<int>& getItems() const { return m_items; }
    int getRemaining() const { return m_remaining; }
    int getTotalTime() const { return m_totalTime; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Node* getBar() const { return m_bar.get(); }
    int getRebuilds() const { return m_rebuilds; }

    void updateInfo();
    void refreashData(engine::Ref* object = nullptr);
    void onEnterFrame(float dt);

    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;

    void onEnter() override;
    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRUseCDToolDlg"; }

private:
    HVRUseCDToolDlg() = default;
    using HVRBaseDialog::init;
    std::vector<int> currentList(int& largest) const;

    std::string m_key;
    int m_type = -1;
    int m_totalTime = 0;
    int m_remaining = 0;
    int m_largest = 0;
    int m_rebuilds = 0;
    std::vector<int> m_items;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<engine::Node> m_infoList, m_progressBarNode;
    HVRSafeObject<HVRLabel> m_nameLabel, m_timeLabel;
    HVRSafeObject<engine::Scale9Sprite> m_bar, m_buildBG;
};
