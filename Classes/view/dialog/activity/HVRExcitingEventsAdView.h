#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

// The tab strip of the events hub (layout "ExcitingEventsAdView"): one 210 x 190 tab per page
// that exists, in the order month card, first purchase, each play-time activity with a
// definition, next day, pay-back. A tapped tab posts its page choice
// ("exciting_events_choose_index"); the strip follows the hub's choices with its selection frame.
// It keeps the pay-back and first-purchase tabs' click marks, emptied when they hold another day,
// so their red points come back once a day.
class HVRExcitingEventsAdView : public CCIFTouchNode,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public engine::TableViewDataSource,
                                public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ExcitingEventsAdView";
    static constexpr float kCellWidth = 210;
    static constexpr float kCellHeight = 190;
    // The tabs' pictures, which are their keys.
    static constexpr const char* kMonthCardPicture = "8_exciting_monthcard_0.png";
    static constexpr const char* kFirstPayPicture = "8_exciting_firstpay_0.png";
    static constexpr const char* kNextDayPicture = "8_exciting_nextday_0.png";
    static constexpr const char* kRepayPicture = "8_exciting_repay_0.png";
    static constexpr const char* kUsualPlayTimePicture = "8_exciting_comtime_0.png";

    static HVRExcitingEventsAdView* create(engine::Node* node);
    ~HVRExcitingEventsAdView() override;

    void onEnter() override;
    void onExit() override;
    // The strip takes no touches itself; its table and cells do.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // Rebuilds the tab lists.
    void setData();
    // setData, reload, scroll to the selected tab; observer of "repay.info.init" and
    // "exciting_events_ad_cell_refresh".
    void refreshView(engine::Ref* object = nullptr);
    // Observer of "exciting_events_choose_index": the selection follows the chosen page.
    void refreshAdCellLight(engine::Ref* choice);
    // Offset x = (1 - max(index, 1)) * 210.
    void showCellWithNum(int index);
    // The daily step: a click mark of another day than today is emptied.
    static void initExcitingEventsClickCount(const std::string& picture);

    // The play-time activity of the first running entry whose icon + ".png" is the picture; empty
    // for none.
    static std::string playTimeActivityOf(const std::string& picture);
    // The tab picture of a play-time activity; empty without a definition.
    static std::string playTimePicture(const std::string& activityId);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    const std::vector<std::string>& getPictures() const { return m_pictures; }
    const std::vector<std::string>& getNames() const { return m_names; }
    const std::string& getSelectedPicture() const { return m_selectedPicture; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRExcitingEventsAdView"; }

private:
    HVRExcitingEventsAdView() = default;
    bool initView(engine::Node* node);
    void addTab(const std::string& picture, const std::string& nameKey);
    void scrollToSelected();
    void releaseSheets();

    HVRSafeObject<engine::Node> m_pageNode;  ///< the node given at creation, then the layout's
    HVRSafeObject<engine::Node> m_listNode;  ///< the list area and the cells' clip node
    HVRSafeObject<HVRLabel> m_titleLabel;
    std::vector<std::string> m_pictures;
    std::vector<std::string> m_names;
    HVRSafeObject<engine::TableView> m_table;
    std::string m_selectedPicture;
    int m_sheetHolds = 0;  ///< holds of sheet 8 to give back (506 is held once with them)
};
