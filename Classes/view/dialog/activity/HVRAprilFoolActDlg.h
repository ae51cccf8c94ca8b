#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRWaitView;

// The april-fool exchange's full-screen view (layout "AprilFoolActView"): the exchange levels, one
// AprilFoolActCell a row, the tokens held (item 209174), the countdown to the refresh of the offer,
// a help and a buy button. The controller holds the levels and sends the requests; the view redraws
// on its two notifications.
class HVRAprilFoolActDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AprilFoolActView";
    static constexpr int kTableTag = 911;
    static constexpr float kCellWidth = 620;
    static constexpr float kCellHeight = 175;

    static HVRAprilFoolActDlg* create();
    ~HVRAprilFoolActDlg() override;

    // Observer of "APRILFOOL_GENERATEDATA": the list of the controller's levels.
    void generatData(engine::Ref* object = nullptr);
    // Observer of "APRILFOOL_REFRESHDATA": the rows again, at the top for the text "1".
    void refreshData(engine::Ref* object);
    // The tokens held.
    void refreshJeData(engine::Ref* object = nullptr);
    void onGameTick(float dt);
    void onAskClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onBuyClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    engine::TableView* getTable() const;
    engine::Array* getRows() const { return m_rows.get(); }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    HVRLabel* getNumText() const { return m_numTTF.get(); }
    HVRLabel* getTimeText() const { return m_timeTTF.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAprilFoolActDlg"; }

private:
    HVRAprilFoolActDlg() = default;
    bool init() override;
    void removeSpinner();

    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<HVRLabel> m_numTTF;
    HVRSafeObject<HVRLabel> m_timeTTF;
    HVRSafeObject<engine::ControlButton> m_askBtn;
    HVRSafeObject<engine::ControlButton> m_buyBtn;
    HVRSafeObject<engine::Sprite> m_iconSp;
    HVRSafeObject<engine::Array> m_rows;  ///< level numbers 1 .. the levels held
    HVRSafeObject<HVRWaitView> m_waitView;
    bool m_sheetLoaded = false;
};
