#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/world/HVRTilePopUps.h"


// A resource tile's information (layout "TipsView"): kind and level, place, amount left, the
// gathering speed with the player's bonus (effect 65), the amount the gathering march has
// collected (counted every frame, 0 .. its load), the gather boost (status 8) and its item button,
// and on the player's own tile the troops of the player's own march there ("world.get.march").
// A touch outside m_buildBG closes it.
class HVRResourceTileInfoDlg : public HVRBaseDialog,
                               public engine::MemberVariableAssigner,
                               public HVRMultiColumnTableViewDataSource,
                               public HVRMultiColumnTableViewDelegate {
public:
    using Gathering = HVRResourceTile::Gathering;
    static constexpr const char* kLayout = "TipsView";
    static constexpr int kSheet = 305;
    static constexpr int kGatherEffect = 65;
    static constexpr int kGatherStatus = 8;
    static constexpr float kOwnHeight = 765;
    static constexpr float kForeignExtra = 435;

    // The tile record, the gathering figures of the march on it and the amount left on it.
    static HVRResourceTileInfoDlg* create(const HVRWorldCityInfo& info, const Gathering& gathering = Gathering(),
                                          int amountLeft = 0);
    ~HVRResourceTileInfoDlg() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void refreshView();
    void update(float dt) override;
    void getTroopData();
    void troopDataBack(engine::Ref* result);
    void onToolUseBtnClick(engine::Ref* sender, engine::Control::EventType event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Per hour: the whole speed, and the bonus part of it for the effect value (per cent).
    static int speedPerHour(double perSecond);
    static int bonusPerHour(int perHour, double effect);
    // The amount collected at the server time (ms): 0 .. the load.
    static int collectedAt(const Gathering& gathering, double now);

    const HVRWorldCityInfo& getCityInfo() const { return m_info; }
    const std::string& getMarchId() const { return m_marchId; }
    engine::Array* getTroopRows() const { return m_rows.get(); }
    HVRMultiColumnTableView* getTroopTable() const { return m_table.get(); }
    HVRLabel* label(const std::string& member) const;
    engine::ControlButton* getToolUseBtn() const { return m_toolUseBtn.get(); }
    engine::Node* getBuildBG() const { return m_buildBG.get(); }

    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 2; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(250, 150); }
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRResourceTileInfoDlg"; }

private:
    HVRResourceTileInfoDlg(const HVRWorldCityInfo& info, const Gathering& gathering, int amountLeft)
        : m_info(info), m_gathering(gathering), m_amountLeft(amountLeft) {}
    bool isGem() const { return m_info.resource.type == 5; }

    HVRWorldCityInfo m_info;
    Gathering m_gathering;
    int m_amountLeft = 0;
    std::string m_marchId;
    HVRSafeObject<engine::Array> m_rows;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    int m_shownCollected = -1;   ///< what m_alreadyGetText shows; -1 nothing yet
    int m_shownBoost = -2;       ///< the boost seconds m_speedTimeText shows; -1 none running
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_line1;
    HVRSafeObject<HVRLabel> m_nameAndLevelText, m_addressTxt, m_capLabel, m_capText, m_speedText, m_speedAddText,
        m_speedTimeText, m_alreadyGetText, m_introText, m_troopTitleText, m_smalIntoTxt;
    HVRSafeObject<engine::Node> m_icon, m_listContainer, m_totalNode;
    HVRSafeObject<engine::ControlButton> m_toolUseBtn;
};

// One troop type of the resource tile's list (layout "TroopArmyCell"): the soldier's name, count,
// head picture and level numeral (the army id's last two digits + 1).
class ResourceTroopInfo : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TroopArmyCell";
    static constexpr int kSheet = 204;
    static ResourceTroopInfo* create(engine::Dictionary* row);
    ~ResourceTroopInfo() override;
    bool init(engine::Dictionary* row);
    using CCTableViewTouchIFCell::init;
    void setData(engine::Dictionary* row);
    virtual void refreshView();
    // The level numeral of an army id: its last two digits + 1; 0 for an id under two characters.
    static int levelOf(const std::string& armyId);
    engine::Dictionary* getRow() const { return m_row.get(); }
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    HVRLabel* getNumTxt() const { return m_numTxt.get(); }
    engine::Node* getLevelNode() const { return m_levelNode.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ResourceTroopInfo"; }

protected:
    ResourceTroopInfo() = default;

private:
    HVRSafeObject<engine::Dictionary> m_row;
    HVRSafeObject<HVRLabel> m_nameTxt, m_numTxt;
    HVRSafeObject<engine::Node> m_iconNode, m_levelNode;
    bool m_sheetLoaded = false;
};
