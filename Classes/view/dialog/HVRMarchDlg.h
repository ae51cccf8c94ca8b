#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRHeroInfo.h"
#include "ui/EditBox.h"
#include "view/dialog/HVRBaseDialog.h"

class CCSliderBar;
class HVRAllianceTeamInfo;
class HVRLabel;
class HVRWorldCityInfo;
class NetResult;

// The march composition towards one tile (layout "QELMarchView"): the troop rows (SoldierCell), the
// general strip (HeroCell), the load, march time, troop cap and stamina, the quick fill and the march
// button, which checks the choice, asks "world.march.check" for empty, camp and resource tiles and
// then hands the line-up to the world scene or sends "world.march" itself. The line-up lives in the
// troops controller. The march button comes back enabled on every outcome that leaves the dialog
// open.
class HVRMarchDlg : public HVRBaseDialog,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner,
                    public HVRMultiColumnTableViewDataSource,
                    public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELMarchView";
    static constexpr float kRowWidth = 600, kRowHeight = 150;
    static constexpr float kHeroCellSize = 120;

    // startIndex: the tile the march leaves from (for its march time); haveOwner: passed on as the
    // march's "haveOwner"; troopLimit: the most soldiers it may carry (march types 5 and 7);
    // marchType: the march method, -1 when the world decides; wtIndex: the rally's waiting-time
    // choice; team: the rally's id; targetCityType: the city type the opener gives for the target.
    static HVRMarchDlg* create(uint32_t startIndex, uint32_t targetIndex, uint32_t haveOwner, int troopLimit,
                               int marchType, int wtIndex, const std::string& team, int targetCityType);
    ~HVRMarchDlg() override;

    // The chosen general (empty when none), shared with the rows, the preview and the info button;
    // and the general the preview was last built for.
    static std::string& selectedGeneralId();
    static std::string& walkedGeneralId();

    uint32_t getStartIndex() const { return m_startIndex; }
    uint32_t getTargetIndex() const { return m_targetIndex; }
    uint32_t getHaveOwner() const { return m_haveOwner; }
    int getTroopLimit() const { return m_troopLimit; }
    int getMarchType() const { return m_marchType; }
    int getWtIndex() const { return m_wtIndex; }
    const std::string& getTeam() const { return m_team; }
    int getTargetCityType() const { return m_targetCityType; }

    // The tutorial's target: "attack" the march button, "quick" the quick-fill button, else null.
    engine::Node* getGuideNode(const std::string& key) const;

    // --- what the dialog shows ---
    const std::vector<std::string>& getSoldierIds() const { return m_soldierIds; }
    const std::vector<std::string>& getGeneralIds() const { return m_generalIds; }
    const std::vector<HVRHeroInfo>& getGenerals() const { return m_generals; }
    int getSelectedTypeCount() const { return m_selectedTypeCount; }
    HVRMultiColumnTableView* getTroopTable() const { return m_troopTable.get(); }
    HVRMultiColumnTableView* getHeroTable() const { return m_heroTable.get(); }
    engine::ControlButton* getMarchButton() const { return m_marchBtn.get(); }
    engine::ControlButton* getHeroInfoButton() const { return m_heroInfoBtn.get(); }
    engine::ControlButton* getHelpButton() const { return m_helpBtn.get(); }
    engine::Node* getStaminaNode() const { return m_stamineNode.get(); }
    engine::Node* getIconContainer() const { return m_iconContainer.get(); }
    engine::Node* getTroopsNode() const { return m_troops.get(); }
    HVRLabel* getLabel(const std::string& member) const;
    // The march button's normal background picture as last set.
    const std::string& getMarchButtonPicture() const { return m_marchButtonPicture; }
    // The rally parsed from the last kind-4 success, null before.
    HVRAllianceTeamInfo* getStartedRally() const { return m_startedRally.get(); }
    // How often the preview was built.
    int getPreviewBuilds() const { return m_previewBuilds; }

    // The stamina row applies (a monster, boss or explore target, march type not 11), and its cost.
    bool staminaApplies() const;
    int staminaCost() const;

    // --- the lists (troop rows, general strip) ---
    void generateData();
    void updateArmyNumber(engine::Ref* object = nullptr);
    void chooseTheFirstHero(float dt = 0);
    void selectAll();
    void unselectAll();
    // The sum of the chosen counts of the listed types.
    int chosenSum() const;
    // getMaxSoilder(), for march types 5 and 7 at most the troop limit.
    int marchCap() const;

    // --- the load, the time and the buttons ---
    void updateInfo();
    void updateLoadInfo(engine::Ref* object = nullptr);
    void makeArrTime(engine::Ref* object = nullptr);
    void setAddBtnState();
    void onClickQuickBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickMarchBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onHelpClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddStamineClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickInfoBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The check's and the direct send's outcomes.
    void checkCanMarch(engine::Ref* result);
    void callSuccess(engine::Ref* result);
    // Sends the line-up (after the checks).
    void march();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- the tables ---
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMarchDlg"; }

private:
    HVRMarchDlg() = default;
    using HVRBaseDialog::init;
    bool init(uint32_t startIndex, uint32_t targetIndex, uint32_t haveOwner, int troopLimit, int marchType,
              int wtIndex, const std::string& team, int targetCityType);
    // The target's record in the world's tile table, null when it has none.
    const HVRWorldCityInfo* targetTile() const;
    int targetCityTypeOfTile() const;
    void insertByTier(const std::string& id);
    void putIcon(const std::string& picture);
    void setMarchButtonPicture(const std::string& picture);
    void enableMarchButton(bool enabled);
    void armyWalk();
    void loadResource(float dt);

    uint32_t m_startIndex = 0;
    uint32_t m_targetIndex = 0;
    uint32_t m_haveOwner = 0;
    int m_troopLimit = 0;
    int m_marchType = -1;
    int m_wtIndex = -1;
    std::string m_team;
    int m_targetCityType = 0;

    std::vector<std::string> m_soldierIds;
    std::vector<std::string> m_generalIds;
    std::vector<HVRSafeObject<engine::TableViewCell>> m_heroCells;
    std::vector<HVRHeroInfo> m_generals;
    int m_selectedTypeCount = 0;
    int m_previewBuilds = 0;
    std::string m_marchButtonPicture;
    HVRSafeObject<HVRAllianceTeamInfo> m_startedRally;
    // The callback of the "world.march" sent directly, until its outcome: a reply handled without
    // calling it (an error the handler showed) lets the command go, and the button comes back.
    HVRSafeObject<engine::CallFuncO> m_pendingMarch;
    // Null once the dialog is gone: the command callbacks hold this, not the dialog.
    std::shared_ptr<HVRMarchDlg*> m_alive = std::make_shared<HVRMarchDlg*>(this);
    engine::CallFuncO* callbackTo(void (HVRMarchDlg::*handler)(engine::Ref*));
    bool m_running = false;
    bool m_sheetLoadedAgain = false;  ///< the delayed load took sheet 204 once more

    HVRSafeObject<HVRMultiColumnTableView> m_troopTable, m_heroTable;
    HVRSafeObject<engine::Node> m_layoutRoot;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_land1, m_land2;
    HVRSafeObject<engine::ControlButton> m_marchBtn, m_quickBtn, m_helpBtn, m_addBtn, m_heroInfoBtn;
    HVRSafeObject<HVRLabel> m_hintText1, m_timeLabel, m_timeText, m_quickText, m_msg1Label, m_msg2Label, m_msg3Label,
        m_hintText;
    HVRSafeObject<engine::Node> m_infoList, m_checkBoxContainer, m_downNode, m_alertNode, m_iconContainer,
        m_stamineNode, m_leaderNode, m_heroNode, m_troops;
};

// One soldier type's row of the march (layout "QELMarchCell2"): name, head, tier, a slider, minus
// and plus buttons and a numeric edit box for the count chosen.
class SoldierCell : public CCTableViewTouchIFCell,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner,
                    public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "QELMarchCell2";
    static constexpr int kMaxDigits = 12;

    static SoldierCell* create(const std::string& id, int count, int marchType, int troopLimit);
    ~SoldierCell() override;
    void setData(const std::string& id, int count, int marchType, int troopLimit);
    // setData with the type's chosen count.
    void refresh();

    // Typed text as a count: a decimal of at most kMaxDigits digits read in 64 bits, clamped to
    // 0..maxCount; text that is no number gives 0.
    static int parseCount(const std::string& text, int maxCount);

    void valueChange(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::VALUE_CHANGED);
    void onSubClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onAddClick(engine::Ref* sender = nullptr,
                    engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void editBoxReturn(engine::EditBox* editBox) override;

    const std::string& getSoldierId() const { return m_soldierId; }
    int getMaxCount() const { return m_maxCount; }
    CCSliderBar* getSlider() const { return m_slider.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "SoldierCell"; }

private:
    SoldierCell() = default;
    bool init(const std::string& id, int count, int marchType, int troopLimit);
    void setSliderValue(float value);

    std::string m_soldierId;
    int m_count = 0;
    int m_maxCount = 0;
    int m_marchType = -1;
    int m_troopLimit = 0;
    HVRSafeObject<CCSliderBar> m_slider;
    HVRSafeObject<engine::EditBox> m_editBox;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::Node> m_picNode, m_levelNode, m_sliderNode, m_editNode, m_kuangBg;
    HVRSafeObject<engine::ControlButton> m_subBtn, m_addBtn;
};

// One general of the march's strip (layout "QELMarchCell1"): the head and a chosen mark.
class HeroCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELMarchCell1";

    static HeroCell* create(const std::string& id);
    void setData(const std::string& id);
    void isChoose(bool chosen);
    bool isChosen() const;
    const std::string& getHeroId() const { return m_heroId; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HeroCell"; }

private:
    HeroCell() = default;
    bool init(const std::string& id);

    std::string m_heroId;
    HVRSafeObject<engine::Sprite> m_sprSel;
    HVRSafeObject<engine::Node> m_iconNode;
};
