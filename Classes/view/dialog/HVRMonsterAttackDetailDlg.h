#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRMonsterAttackDetailSeam.h"
#include "view/dialog/HVRBaseDialog.h"


// The monster attack on a camp as a maze, opened as a full-screen view (layout
// "NewworldMonsterView"): the maze's land pieces with five numbered flags (passed, current,
// coming), the time left and its progress bar, one line per attack record and a waiting line, and
// the button that calls the march back. It closes when the attack time is over.
class HVRMonsterAttackDetailDlg : public HVRBaseDialog,
                                  public HVRMonsterAttackDetailSeam,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver,
                                  public engine::TableViewDataSource,
                                  public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "NewworldMonsterView";
    static constexpr int kSheet = 8;
    static constexpr int kFlagTag = 2000;
    static constexpr int kLabelTag = 1000;
    static constexpr float kProgressWidth = 560;

    static HVRMonsterAttackDetailDlg* create(uint32_t tileIndex);
    ~HVRMonsterAttackDetailDlg() override;
    bool init(uint32_t tileIndex);
    using HVRBaseDialog::init;
    void onEnter() override;
    void onExit() override;

    uint32_t getIndex() const override { return m_index; }
    HVRBaseDialog* getDetailDialog() override { return this; }

    void requestDetail();
    void initView(engine::Ref* object = nullptr);
    void refreshMaze();
    void refreshFlag();
    void updateViewTime(float dt);
    void onDataBack(engine::Ref* object);
    void onReturnClick(engine::Ref* sender, engine::Control::EventType event);
    void confirmReturn();

    // The progress 1 - left / length, within 0..1; 0 for a length of 0 or less.
    static float progressOf(double left, double length);
    // The first flag's number: the records below the current maze's (a multiple of 5).
    int firstFlagNumber() const;
    engine::Array* getRecords() const { return m_records.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getProgressLabel() const { return m_progressLabel.get(); }
    HVRLabel* getCountdownLabel() const { return m_countdown; }
    engine::Node* getBgContainer() const { return m_bgContainer.get(); }
    // The flags' texts and pictures in step order, as shown.
    struct Flag {
        std::string number;
        std::string picture;
    };
    std::vector<Flag> getFlags() const { return m_flags; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(600, 30); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRMonsterAttackDetailDlg"; }

private:
    HVRMonsterAttackDetailDlg() = default;
    std::string rowText(ssize_t index) const;
    int recordCount() const { return m_records ? static_cast<int>(m_records->count()) : 0; }

    uint32_t m_index = 0;
    bool m_viewBuilt = false;
    HVRSafeObject<engine::Array> m_records;
    HVRSafeObject<engine::TableView> m_table;
    HVRLabel* m_countdown = nullptr;  ///< owned by the node tagged kLabelTag; may be absent
    std::vector<Flag> m_flags;
    HVRSafeObject<engine::Node> m_upNode, m_bgContainer, m_scrollContainer, m_downNode;
    HVRSafeObject<engine::Scale9Sprite> m_cdProgress;
    HVRSafeObject<HVRLabel> m_progressLabel, m_timeLabel;
    HVRSafeObject<engine::ControlButton> m_returnBtn;
};

// One line of the maze view's record list; the waiting line grows one to six dots every 8 frames.
class HVRTextCell : public CCTableViewTouchIFCell {
public:
    static HVRTextCell* create(const std::string& text, bool waiting);
    // The height of a row holding the text: a 22-point label 580 wide, at its base scale.
    static float rowHeight(const std::string& text);
    bool init(const std::string& text, bool waiting);
    using CCTableViewTouchIFCell::init;
    void setData(const std::string& text, bool waiting);
    void refreshView();
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    HVRLabel* getLabel() const { return m_label; }
    std::string getDescription() const override { return "HVRTextCell"; }

protected:
    HVRTextCell() = default;

private:
    std::string m_text;
    bool m_waiting = false;
    int m_frames = 0;
    HVRLabel* m_label = nullptr;  ///< child
};
