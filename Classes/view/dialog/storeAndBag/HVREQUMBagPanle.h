#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// The new-piece mark of an equipment place (layout "StoreBagEffect").
class EQUMBagEffect : public engine::Node {
public:
    static EQUMBagEffect* create();
    std::string getDescription() const override { return "EQUMBagEffect"; }

private:
    bool init() override;
};

// One equipment row: four pieces and, under the open one, its name, power and buttons. Layout
// "EQUMBagMaxCell" (mode 0), "EQUMBagMinCell" (mode 1) or "MaterialBagMaxCell" (mode -1).
class EQUMBagCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner {
public:
    static constexpr int kNoPlace = -99;
    static const char* layoutOf(int mode);

    static EQUMBagCell* create(const std::string& row, engine::Node* listNode, int mode, const std::string& heroId);
    void setData(const std::string& row);

    const std::string& getPlace(int place) const { return m_places[place < 0 || place > 3 ? 0 : place]; }
    int getOpenPlace() const { return m_openPlace; }
    engine::ControlButton* getUseBtn() const { return m_useBtn.get(); }
    engine::ControlButton* getUnUseBtn() const { return m_unUseBtn.get(); }
    engine::ControlButton* getShareBtn() const { return m_useShare.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }

    // A tap on a place's picture: opens its description, or closes it when it is open.
    void showDesByIndex(int place);
    // Mode 0 and -1: the hero view; mode 1 waits for the wear command.
    void onClickUseBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // Mode 1: takes the open piece off.
    void onClickUnUseBtnClick(engine::Ref* sender, engine::Control::EventType event);
    bool isWaiting() const { return m_waitView != nullptr; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "EQUMBagCell"; }

private:
    EQUMBagCell() = default;
    bool init(const std::string& row, engine::Node* listNode, int mode, const std::string& heroId);
    void showOpenPlace();
    void changeButtonStae();
    float closedHeight() const;
    void sendEquipment(const std::string& type, const std::string& previousUuid);
    void removeSpinner();

    std::string m_row;
    std::string m_places[4] = {"-1", "-1", "-1", "-1"};
    int m_openPlace = kNoPlace;
    int m_mode = 0;
    std::string m_heroId;
    bool m_touchInList = false;
    engine::Vec2 m_touchStart;
    engine::Node* m_listNode = nullptr;  ///< the list area, for hit tests (not owned)
    HVRWaitView* m_waitView = nullptr;
    HVRSafeObject<engine::Node> m_itemNode[4], m_picNode[4], m_picBG[4], m_newNode[4];
    HVRSafeObject<engine::Node> m_itemsNode, m_desNode, m_selectSpr, m_arrowSpr;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel;
    HVRSafeObject<engine::ControlButton> m_useBtn, m_unUseBtn, m_useShare, m_analysis;
};

// The hero equipment, four pieces to a row, best quality first (then higher power): the store's
// equipment tab (mode 0), the hero's post picker (1) and the forge storage (-1).
class HVREQUMBagPanle : public engine::Layer,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource,
                        public HVRTableViewDelegate {
public:
    static constexpr float kRowWidth = 610;
    static constexpr size_t kMinRows = 10;

    static HVREQUMBagPanle* create(int mode, int post, const std::string& heroId, engine::Node* holder);
    ~HVREQUMBagPanle() override;

    // Uuids of qualities 6 down to 0, each quality by power, higher first; other qualities and
    // unknown uuids dropped.
    static std::vector<std::string> orderPieces(const std::vector<std::string>& uuids);
    // Four uuids to a row joined by ":" (a short last row ends with a colon), padded with
    // "-1:-1:-1:-1" to 10 rows.
    static std::vector<std::string> buildRows(const std::vector<std::string>& ordered);

    int getMode() const { return m_mode; }
    const std::vector<std::string>& getRows() const { return m_rows; }
    engine::TableView* getTable() const { return m_table.get(); }

    void refreshView();
    void refreashData(engine::Ref* sender = nullptr);

    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREQUMBagPanle"; }

private:
    HVREQUMBagPanle() = default;
    bool initPanel();
    void generateData();

    int m_mode = 0;
    int m_post = 0;
    std::string m_heroId;
    std::vector<std::string> m_rows;
    HVRSafeObject<engine::Node> m_holder;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<HVRLabel> m_title;
};
