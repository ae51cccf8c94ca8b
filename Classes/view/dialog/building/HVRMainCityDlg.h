#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One resource row of the main city dialog (layout "QELResInfoCell"): the hourly income of the
// resource (the base output of its buildings, the bonus of its effect and the extra output of the
// running output boosts); for food also the army's upkeep and the net income. Iron and stone stay
// locked, with the level that opens them, below their opening levels. A tap opens the breakdown of
// the resource; a tap on the upkeep figure moves the city camera to the cafeteria. Refreshes on
// "city_resources_update" while on screen.
class ResInfoCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResInfoCell";
    static constexpr int kCafeteriaKey = 460000011;
    static constexpr int kTapSlack = 19;  ///< the largest vertical move that still is a tap

    // kind: 0 wood, 1 stone, 2 iron, 3 food (4 and -1 show only their name and icon).
    static ResInfoCell* create(int kind, int buildingKey);
    bool init(int kind, int buildingKey);
    // Reads every figure and the locked state again; the sender is not read.
    void updateInfo(engine::Ref* sender = nullptr);
    // The dialog's list area: touches outside it are not the row's.
    void setTouchNode(engine::Node* node) { m_touchNode = node; }

    int getKind() const { return m_kind; }
    int getBuildingKey() const { return m_buildingKey; }
    bool isLocked() const;
    // The figures last shown: the hourly income (base + bonus + boosts), the upkeep, the net food.
    int getIncome() const { return m_income; }
    int getUpkeep() const { return m_upkeep; }
    int getNet() const { return m_net; }
    HVRLabel* getLabel(const std::string& member) const;
    engine::Node* getMember(const std::string& member) const;

    // The row's button: the breakdown, unless locked.
    void onClickMoreBtn(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ResInfoCell"; }

private:
    ResInfoCell() = default;
    void openBreakdown();

    int m_kind = 0;
    int m_buildingKey = 0;
    engine::Node* m_touchNode = nullptr;  ///< not retained: the dialog's list area
    int m_touchStartY = 0;
    int m_income = 0;
    int m_upkeep = 0;
    int m_net = 0;

    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_mianNode;
    HVRSafeObject<engine::Node> m_info1Node;
    HVRSafeObject<engine::Node> m_info2Node;
    HVRSafeObject<engine::Node> m_info3Node;
    HVRSafeObject<HVRLabel> m_info1TitleLabel;
    HVRSafeObject<HVRLabel> m_info2TitleLabel;
    HVRSafeObject<HVRLabel> m_info3TitleLabel;
    HVRSafeObject<HVRLabel> m_info1Label;
    HVRSafeObject<HVRLabel> m_info2Label;
    HVRSafeObject<HVRLabel> m_info3Label;
    HVRSafeObject<HVRLabel> m_info4Label;
    HVRSafeObject<HVRLabel> m_info5Label;
    HVRSafeObject<HVRLabel> m_info6Label;
    HVRSafeObject<HVRLabel> m_info7Label;
    HVRSafeObject<engine::Node> m_lockNode;
    HVRSafeObject<HVRLabel> m_lockNameLabel;
    HVRSafeObject<HVRLabel> m_lockInfoLabel;
};

// The information view of the main building (layout "QELMainCityView"): the building's title and
// one ResInfoCell per resource, from the top wood, food, iron, stone, 145 points apart in a
// vertical list stretched with the window.
class HVRMainCityDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELMainCityView";
    static constexpr int kRowStep = 145;

    static HVRMainCityDlg* create(int buildingKey);
    using HVRBaseDialog::init;
    bool init(int buildingKey);
    // Fills the list with the four rows.
    void updateInfo();

    int getBuildingKey() const { return m_buildingKey; }
    // The title the dialog gave the main screen's frame.
    const std::string& getTitle() const { return m_title; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    // The row of a resource kind; null when none.
    ResInfoCell* getRow(int kind) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMainCityDlg"; }

    // The building title of a city record: its name, " " and text "102272" with the level, and
    // "102183" once the level reaches the highest building level of the game data. Empty texts for
    // a key the city does not have.
    static std::string buildingTitle(int buildingKey);

private:
    HVRMainCityDlg() = default;

    int m_buildingKey = 0;
    std::string m_title;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
};
