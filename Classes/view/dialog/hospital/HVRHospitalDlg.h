#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRFunBuildInfo.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRBuyResConfirmDlg;
class HVRTreatInfo;
class CCSliderBar;

// One row of the hospital: the wounded of one soldier type and how many of them to heal (layout
// "QELBuildingHospitalCellView"). The chosen count is the entry's whole treatNum, within
// [0, wounded]; the slider shows count / wounded. With no wounded or no hospital capacity the
// row's controls stay disabled.
class HVRHospitalCell : public CCTableViewTouchIFCell,
                        public engine::MemberVariableAssigner,
                        public engine::SelectorResolver,
                        public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "QELBuildingHospitalCellView";
    static constexpr int kMaxTextLength = 12;

    // The hospital entry of the soldier id (the game data's, looked up by id); an empty id is a row
    // without an entry.
    static HVRHospitalCell* create(const std::string& soldierId, int buildingKey);
    ~HVRHospitalCell() override;
    bool init(const std::string& soldierId, int buildingKey);

    void setData(const std::string& soldierId);
    void refreshView();
    // Shows the chosen count and posts "treatNumChange".
    void refreshNum();
    // Sets the chosen count (cut to [0, wounded]) and the slider from it.
    void setCount(int count);
    void sliderCallBack(engine::Ref* sender, engine::Control::EventType event);
    void onAddClick(engine::Ref* sender, engine::Control::EventType event);
    void onSubClick(engine::Ref* sender, engine::Control::EventType event);
    void onInfoClick(engine::Ref* sender, engine::Control::EventType event);
    void onFireClick(engine::Ref* sender, engine::Control::EventType event);
    void editBoxReturn(engine::EditBox* editBox) override;

    const std::string& getSoldierId() const { return m_soldierId; }
    int getCount() const;
    int getWounded() const;
    bool isSelectable() const { return m_selectable; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    engine::Node* getMember(const std::string& name) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRHospitalCell"; }

private:
    HVRHospitalCell() = default;
    HVRTreatInfo* entry() const;
    void showSliderFor(int count);

    std::string m_soldierId;
    int m_buildingKey = 0;
    bool m_selectable = false;
    bool m_settingSlider = false;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<HVRLabel> m_nameText, m_numText, m_numMaxText;
    HVRSafeObject<engine::Node> m_armyIconContainer, m_levelNode, m_sliderContainer, m_editBoxNode, m_bg;
    HVRSafeObject<engine::ControlButton> m_addBtn, m_subBtn;
};

// The hospital's wounded and their healing (layout "QELBuildingHospital"): a row per soldier type
// with wounded, the cost of the chosen healing against the resources owned, its time and the gold
// price of healing at once. With no wounded or no capacity every selection control is disabled.
class HVRHospitalDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public HVRMultiColumnTableViewDataSource,
                       public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELBuildingHospital";
    static constexpr int kHealingQueue = 3;
    static constexpr int kNoQueue = 32767;

    // Keeps a copy of the hospital's record as it stood when the dialog opened.
    static HVRHospitalDlg* create(const HVRFunBuildInfo& building);
    ~HVRHospitalDlg() override;
    using HVRBaseDialog::init;
    bool init() override;
    const HVRFunBuildInfo& getBuildInfo() const { return m_building; }

    void onEnter() override;
    void onExit() override;

    // The shown list, the totals, the rows and the cost block.
    void refreshView(engine::Ref* object = nullptr);
    // The ids of the entries with wounded, in the hospital table's order.
    void generateArr();
    // The wounded total against the capacity; with none of either nothing can be chosen.
    void setNumText();
    // The cost block from every entry's chosen count (one pass over the hospital table).
    void refreshTreatNum(engine::Ref* object = nullptr);
    void resetTreatNum(engine::Ref* object = nullptr);
    void healthCallBack(engine::Ref* object = nullptr);
    // Mode 0 with resources (buying a shortfall after a confirmation), 1 at once with gold.
    void treat(int mode);
    void confirmCallBack();

    void onAllClick(engine::Ref* sender, engine::Control::EventType event);
    void onSelectClick(engine::Ref* sender, engine::Control::EventType event);
    void onInstantClick(engine::Ref* sender, engine::Control::EventType event);
    void onHealthClick(engine::Ref* sender, engine::Control::EventType event);
    void onTipBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickWoodIcon(engine::Ref* sender, engine::Control::EventType event);
    void onClickStoneIcon(engine::Ref* sender, engine::Control::EventType event);
    void onClickIronIcon(engine::Ref* sender, engine::Control::EventType event);
    void onClickFoodIcon(engine::Ref* sender, engine::Control::EventType event);

    const std::vector<std::string>& getShownIds() const { return m_ids; }
    int getTreatTime() const { return m_treatTime; }
    int getGoldPrice() const { return m_goldPrice; }
    bool isSelectable() const { return m_selectable; }
    int getCostPasses() const { return m_costPasses; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    engine::Node* getMember(const std::string& name) const;

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRHospitalDlg"; }

private:
    HVRHospitalDlg() = default;
    struct Needs {
        long long count = 0, food = 0, wood = 0, iron = 0, stone = 0, time = 0;
    };
    static Needs needs();
    void reloadTable();
    void setHealButtons(bool enabled);
    // Counts by soldier id of every entry chosen; null when none.
    engine::Dictionary* chosenCounts() const;
    void sendCommand(int mode);

    HVRFunBuildInfo m_building;
    std::vector<std::string> m_ids;
    int m_treatTime = 0;
    int m_goldPrice = 0;
    int m_costPasses = 0;
    bool m_selectable = false;
    bool m_reloading = false;
    bool m_sheetsLoaded = false;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<engine::ControlButton> m_allBtn, m_selectBtn, m_healthBtn, m_instantBtn, m_woodIcon, m_stoneIcon,
        m_ironIcon, m_foodIcon;
    HVRSafeObject<engine::Sprite> m_yesSprite;
    HVRSafeObject<HVRLabel> m_selText, m_selectLabel, m_healthLabel, m_healInstantBtnText, m_goldText, m_timeText,
        m_troopName, m_troopText, m_woodText, m_stoneText, m_ironText, m_foodText, m_woodLabel, m_stoneLabel,
        m_ironLabel, m_foodLabel, m_noJnjureTxt, m_totalText;
    HVRSafeObject<engine::Node> m_woodNode, m_stoneNode, m_ironNode, m_foodNode, m_listContainer, m_downNode, m_bgNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRBuyResConfirmDlg> m_confirm;  ///< the open purchase confirmation
};
