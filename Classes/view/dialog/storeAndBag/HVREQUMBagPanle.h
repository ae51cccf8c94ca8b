#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVREQUMinfo;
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
    // Sends the open piece's name, quality and attributes to the chosen chat channel.
    void onClickUseShareClick(engine::Ref* sender, engine::Control::EventType event);
    // Opens the break-down of the open piece.
    void onClickAnalysisClick(engine::Ref* sender, engine::Control::EventType event);
    // A wear or take-off ended: the spinners go; in the tutorial the guide passes its step.
    void callBack();
    bool isWaiting() const { return m_waitView != nullptr; }
    HVRLabel* getPowerValue() const { return m_powerValue.get(); }
    HVRLabel* getLimitLabel(int i) const { return i >= 0 && i < 5 ? m_limitLabel[i].get() : nullptr; }
    engine::Node* getPowerFlag() const { return m_powerValueflag.get(); }
    engine::Node* getEffectNode(int i) const { return i >= 0 && i < 4 ? m_effectNode[i].get() : nullptr; }
    engine::Node* getEffectFlag(int i) const { return i >= 0 && i < 4 ? m_effectFlag[i].get() : nullptr; }
    engine::ControlButton* getAnalysisBtn() const { return m_analysis.get(); }
    // Mode 1: the place background and the wear button of the tutorial's piece; null without.
    engine::Node* getGuidePieceNode() const { return m_guidePieceNode; }
    engine::Node* getGuideWearNode() const { return m_guideWearNode; }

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
    void showPowerAndLimit(const HVREQUMinfo* piece, const HVREQUMinfo* worn);
    void showEffects(const HVREQUMinfo* piece, const HVREQUMinfo* worn);
    // The piece the hero wears on the open piece's post (mode 1); null otherwise.
    HVREQUMinfo* wornOnPost(const HVREQUMinfo* piece) const;
    HVREQUMinfo* openPiece() const;
    void changeButtonStae();
    float closedHeight() const;
    // False while a request of this row is in flight.
    bool sendEquipment(const std::string& type, const std::string& previousUuid);
    void removeSpinner();

    std::string m_row;
    std::string m_places[4] = {"-1", "-1", "-1", "-1"};
    int m_openPlace = kNoPlace;
    int m_mode = 0;
    std::string m_heroId;
    std::string m_guideItem;  ///< mode 1: the item id the tutorial wants worn
    engine::Node* m_guidePieceNode = nullptr;  ///< a child of this row
    engine::Node* m_guideWearNode = nullptr;   ///< a child of this row
    bool m_touchInList = false;
    engine::Vec2 m_touchStart;
    engine::Node* m_listNode = nullptr;  ///< the list area, for hit tests (not owned)
    HVRWaitView* m_waitView = nullptr;
    HVRSafeObject<engine::Node> m_itemNode[4], m_picNode[4], m_picBG[4], m_newNode[4];
    HVRSafeObject<engine::Node> m_itemsNode, m_desNode, m_selectSpr, m_arrowSpr, m_itemBg;
    HVRSafeObject<HVRLabel> m_numLabel[4];
    HVRSafeObject<engine::Node> m_effectNode[4], m_effectFlag[4], m_powerValueflag;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel, m_powerLabel, m_powerValue, m_limitLabel[5];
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
    // "msg_close_touch": the list takes touches only while the integer is above 0.
    void closeTouch(engine::Ref* sender);
    // The tutorial's piece and its wear button in the post picker; null until its row is built.
    engine::Node* getGuideEquipNode() const { return m_guidePieceNode.get(); }
    engine::Node* getGuideInstallNode() const { return m_guideWearNode.get(); }

    void onEnter() override;
    void onExit() override;
    // Touches that begin outside the list; a tap there closes the open piece.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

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
    HVREQUMBagPanle();
    // orderPieces' order within a quality: the higher power first.
    static bool sortByUseOder(const HVREQUMinfo* a, const HVREQUMinfo* b);
    bool initPanel();
    void generateData();

    int m_mode = 0;
    int m_post = 0;
    std::string m_heroId;
    std::vector<std::string> m_rows;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;
    HVRSafeObject<engine::Node> m_guidePieceNode, m_guideWearNode;
    HVRSafeObject<engine::Node> m_holder;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<HVRLabel> m_title;
};
