#pragma once

#include <array>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRMaterialSynthesisCell;

// Combines four of a workshop material (kind 7) or part (kind 9) into one of the next colour
// (layout "equipmentSynthesisView"): the series' items in a strip, the four ingredient places, the
// product and the two synthesis buttons. The success hint, effect and redraw follow the server's
// "msg.mate.crt.end"; both buttons stay off while a request is in flight and come back on an
// error. Missing ingredients open the material shop. Full screen.
class HVRMaterialSynthesisDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public engine::TableViewDataSource,
                                public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "equipmentSynthesisView";
    static constexpr int kPlaces = 4;
    static constexpr int kTopColour = 6;

    static HVRMaterialSynthesisDlg* create(int kind, int itemId);
    ~HVRMaterialSynthesisDlg() override;
    using HVRBaseDialog::init;
    bool init(int kind, int itemId);

    void onEnter() override;
    void onExit() override;
    void synStart(engine::Ref* cell);
    void refreshView();
    void showEffect();

    void onSynBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSynAllBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onBuyBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // A touch ending on an ingredient place (0 to 3): a missing piece opens the shop.
    void onPlaceTapped(int place);

    int getType() const { return m_kind; }
    void setType(int kind) { m_kind = kind; }
    int getSelectedId() const { return m_selectedId; }
    bool canSynthesise() const { return m_canSynthesise; }
    bool isWaiting() const { return m_waiting; }
    const std::vector<int>& getSeriesList() const { return m_series; }
    engine::ControlButton* getSynButton() const { return m_synBtn.get(); }
    engine::ControlButton* getSynAllButton() const { return m_synBtn_all.get(); }
    engine::Node* getPlacePicture(int place) const { return m_picNode[static_cast<size_t>(place)].get(); }
    engine::Node* getProductPicture() const { return m_picNode5.get(); }
    HVRLabel* getLackingLabel() const { return m_lacking_label.get(); }
    HVRLabel* getProductName() const { return m_new_equipment_label.get(); }
    engine::TableView* getStrip() const { return m_table.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(105, 105); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_series.size()); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMaterialSynthesisDlg"; }

private:
    HVRMaterialSynthesisDlg() = default;
    void synthesise(bool batch);
    void onCreated(engine::Ref* object = nullptr);
    void onRefused(engine::Ref* object = nullptr);
    void setButtons(bool enabled);
    void openShop();

    int m_kind = 7;
    int m_selectedId = 0;
    int m_openingId = 0;
    bool m_canSynthesise = false;
    bool m_waiting = false;
    int m_pendingMade = 0;
    int m_pendingProduct = 0;
    std::vector<int> m_series;
    HVRMaterialSynthesisCell* m_chosen = nullptr;  ///< a cell of the strip, not owned
    HVRSafeObject<engine::Node> m_layoutRoot;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_topNode, m_picNode5, m_nodeParts;
    std::array<HVRSafeObject<engine::Node>, kPlaces> m_rectNode, m_picNode, m_kuang;
    std::array<HVRSafeObject<HVRLabel>, kPlaces> m_fitting_label;
    HVRSafeObject<HVRLabel> m_new_equipment_label, m_lacking_label, m_title;
    HVRSafeObject<engine::ControlButton> m_synBtn, m_synBtn_all, m_buyBtn, m_closeBtn;
};
