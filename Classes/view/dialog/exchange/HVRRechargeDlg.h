#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"
#include "view/dialog/HVRBaseDialog.h"

// The web payment channels, by index from 1: "key,Shown name".
extern const std::map<int, std::string> rechargeChannels;

// One channel of the web recharge list: its picture (the key + ".png"), its name, a separator and
// an arrow; 640 x 159.
class HVRRechargeCell : public CCTableViewTouchIFCell {
public:
    static HVRRechargeCell* create();
    ~HVRRechargeCell() override;

    void setData(const std::string& channel, const std::string& name);
    const std::string& getChannel() const { return m_channel; }
    const std::string& getName() const { return m_name; }
    std::string getDescription() const override { return "HVRRechargeCell"; }

private:
    HVRRechargeCell() = default;
    void refreshView();

    std::string m_channel;
    std::string m_name;
};

// The web recharge of the publisher's edition (layout "RechargeViewCCB"), opened full-screen for
// one offer: the list of web payment channels; a tap on one hands the offer, the uid and the
// channel to the Java side. The dialog stays open.
class HVRRechargeDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "RechargeViewCCB";
    static constexpr float kCellWidth = 604;
    static constexpr float kCellHeight = 159;

    static HVRRechargeDlg* create(HVRGoldExchangeItem* offer, const std::string& uid);
    ~HVRRechargeDlg() override;

    engine::TableView* getTable() const { return m_table.get(); }
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    const std::string& getUid() const { return m_uid; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRRechargeDlg"; }

private:
    HVRRechargeDlg() = default;
    using HVRBaseDialog::init;
    bool init(HVRGoldExchangeItem* offer, const std::string& uid);

    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    std::string m_uid;
    HVRSafeObject<engine::Node> m_listContainer;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_bg, m_bg1;
    HVRSafeObject<engine::TableView> m_table;
};
