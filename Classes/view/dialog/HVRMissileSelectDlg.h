#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class MissileSelectCell;

// The missile choice against another player's city (layout "QELMissileSelect"): the missile
// types with free missiles, highest tier first, the flight time the server gives for the touched
// tile ("world.missile.detail") and the fire button ("world.missile.attack" at the main tile).
// The chosen type lives in the troops controller. A refused or unanswered attack keeps the dialog
// with the fire button enabled again; a success closes every dialog.
class HVRMissileSelectDlg : public HVRBaseDialog,
                            public engine::MemberVariableAssigner,
                            public engine::SelectorResolver,
                            public HVRMultiColumnTableViewDataSource,
                            public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELMissileSelect";
    static constexpr int kSheet = 204;
    static constexpr const char* kReadyPicture = "btn_yellow_2_2.png";
    static constexpr const char* kNonePicture = "btn_gray_1.png";

    static HVRMissileSelectDlg* create(const HVRWorldCityInfo& target);
    ~HVRMissileSelectDlg() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    const HVRWorldCityInfo& getTarget() const { return m_target; }
    // The missile types listed, in display order.
    const std::vector<std::string>& getMissileIds() const { return m_missileIds; }
    // The types with free missiles: higher tier (id mod 100) first, equal tiers in table order.
    static std::vector<std::string> generateData();
    // The tile the missile hits: a city's (types 1, 6) main tile when it has one, else its own.
    static int targetTile(const HVRWorldCityInfo& target);

    void updateInfo();
    void chooseTheFirstMissile();
    void updateLoadInfo(engine::Ref* object = nullptr);
    void onDetailCallback(engine::Ref* result);
    void march();
    void callSuccess(engine::Ref* result);
    void onClickMarchBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickTypeBtn(engine::Ref* sender, engine::Control::EventType event);

    // The tutorial's target: the fire button for "attack".
    engine::Node* getGuideNode(const std::string& name) const;

    engine::ControlButton* getMarchBtn() const { return m_marchBtn.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getHintText() const { return m_hintText.get(); }
    const std::string& getMarchButtonPicture() const { return m_marchButtonPicture; }
    const std::vector<HVRSafeObject<MissileSelectCell>>& getRows() const { return m_rows; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }

    // The table.
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(600, 150); }
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRMissileSelectDlg"; }

private:
    explicit HVRMissileSelectDlg(const HVRWorldCityInfo& target) : m_target(target) {}
    void setMarchButtonPicture(const std::string& picture);

    HVRWorldCityInfo m_target;
    std::vector<std::string> m_missileIds;
    std::vector<HVRSafeObject<MissileSelectCell>> m_rows;
    std::string m_lastTouchedId;
    std::string m_marchButtonPicture;
    bool m_firing = false;  ///< an attack is in flight
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ControlButton> m_marchBtn;
    HVRSafeObject<HVRLabel> m_timeLabel, m_timeText, m_hintText;
    HVRSafeObject<engine::Node> m_infoList, m_downNode;
};

// One missile type of the missile dialog (layout "QELMissileCell"): its name, description, free
// count and picture; the two selection marks show while it is the chosen type.
class MissileSelectCell : public CCTableViewTouchIFCell, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELMissileCell";
    static MissileSelectCell* create(const std::string& missileId);
    bool init(const std::string& missileId);
    using CCTableViewTouchIFCell::init;
    void setData(const std::string& missileId);
    void isChoose(bool chosen);
    void refresh() { setData(m_missileId); }
    const std::string& getMissileId() const { return m_missileId; }
    int getFree() const { return m_free; }
    bool isChosen() const { return m_sprSel && m_sprSel->isVisible(); }
    HVRLabel* getNumText() const { return m_numText.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MissileSelectCell"; }

private:
    MissileSelectCell() = default;
    std::string m_missileId;
    int m_free = 0;
    HVRSafeObject<HVRLabel> m_nameLabel, m_infoText, m_numText;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Sprite> m_sprSel;
    HVRSafeObject<engine::Scale9Sprite> m_selectedBg;
};
