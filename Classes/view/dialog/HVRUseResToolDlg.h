#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "view/dialog/HVRResToolListDlg.h"

// The pop-up that turns resource items into resources (layout "UseResToolView"): tabs of wood,
// stone, iron and food (one stamina tab for 13) with the player's amounts, a list of the kind's
// resource items (HVRUseResToolCell), and the gold store's resource offers above it when there
// are any (HVRUseResGoldExchange). The needed amount presets the counts on the opening tab only.
class HVRUseResToolDlg : public HVRResToolListDlg {
public:
    static constexpr int kStamina = 13;
    static constexpr float kGridWidth = 640;
    static constexpr float kGridHeight = 145;

    // A type other than 0 to 3 and 13 (the resource bar gives none) opens on wood.
    static HVRUseResToolDlg* create(int resourceType = -1, const std::string& owner = "",
                                    const std::string& viewName = "", int amount = 0);
    ~HVRUseResToolDlg() override;
    virtual bool init(int resourceType, std::string idText, std::string sourceText, int needed);
    void doWhenClose() override {}
    void onEnter() override;
    void onExit() override;

    void onClickWoodBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;
    void onClickStoneBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;
    void onClickIronBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;
    void onClickFoodBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE) override;

    // Tab states, rows, the offer area and the list.
    void updateInfo();
    void updateResInfo(engine::Ref* object = nullptr);
    // Rows and amounts again, keeping the list's scroll offset.
    void refreashData(engine::Ref* object = nullptr);
    void refreshLayout();
    // The kind's resource items as listed: priced ones up to the main building's level, unpriced
    // ones while owned.
    static std::vector<int> rowsFor(int resourceType);

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(kGridWidth, kGridHeight); }

    int getResourceType() const { return m_resourceType; }
    int getInitialType() const { return m_initialType; }
    const std::string& getOwner() const { return m_owner; }
    const std::string& getViewName() const { return m_viewName; }
    int getAmount() const { return m_needed; }
    engine::Node* getMember(const std::string& name) const;
    std::string getDescription() const override { return "HVRUseResToolDlg"; }

private:
    HVRUseResToolDlg() = default;
    using HVRBaseDialog::init;
    void showTab(int type);
    void layoutTabs();

    int m_resourceType = 0;
    int m_initialType = 0;
    int m_needed = 0;
    std::string m_owner;
    std::string m_viewName;
    float m_extendHeight = 0;
    float m_listWidth = 0, m_listHeight = 0, m_listY = 0;
    bool m_sheetsKept = false;
};
