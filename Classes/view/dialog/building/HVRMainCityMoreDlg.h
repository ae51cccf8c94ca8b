#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// One building of the breakdown (layout "QELBuildCell"): its picture, level and output, and either
// its running upgrade (level and output now and next), its running output boost (the boost's
// amount) or its effect bonus. A tap while the city is shown closes every dialog and moves the
// camera to the building.
class TmpBuildCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELBuildCell";
    static constexpr int kTapSlack = 19;

    static TmpBuildCell* create(int buildingKey, float effectValue);
    bool init(int buildingKey, float effectValue);
    // The dialog's list area: touches outside it are not the row's.
    void setTouchNode(engine::Node* node) { m_touchNode = node; }
    int getBuildingKey() const { return m_buildingKey; }
    HVRLabel* getLabel(const std::string& member) const;
    engine::Node* getMember(const std::string& member) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TmpBuildCell"; }

private:
    TmpBuildCell() = default;

    int m_buildingKey = 0;
    engine::Node* m_touchNode = nullptr;  ///< not retained: the dialog's list area
    int m_touchStartY = 0;
    HVRSafeObject<engine::Node> m_normalNode;
    HVRSafeObject<engine::Node> m_upNode;
    HVRSafeObject<engine::Node> m_effNode;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<HVRLabel> m_lvLabel;
    HVRSafeObject<HVRLabel> m_valueLabel;
    HVRSafeObject<HVRLabel> m_valueAddLabel;
    HVRSafeObject<HVRLabel> m_addHLabel;
    HVRSafeObject<HVRLabel> m_curLvLabel;
    HVRSafeObject<HVRLabel> m_nextLvLabel;
    HVRSafeObject<HVRLabel> m_curValueLabel;
    HVRSafeObject<HVRLabel> m_nextValueLabel;
    HVRSafeObject<HVRLabel> m_efflvLabel;
    HVRSafeObject<HVRLabel> m_effValueLabel;
    HVRSafeObject<HVRLabel> m_effValue2Label;
    HVRSafeObject<HVRLabel> m_tmp1Label;
    HVRSafeObject<HVRLabel> m_hLabel;
    HVRSafeObject<engine::Node> m_bg;
};

// A title and a value on one line (layout "QELMsgCell").
class TmpMsgCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELMsgCell";

    static TmpMsgCell* create(const std::string& title, const std::string& value);
    bool init(const std::string& title, const std::string& value);
    HVRLabel* getTitleLabel() const { return m_msg1Label.get(); }
    HVRLabel* getValueLabel() const { return m_msg2Label.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TmpMsgCell"; }

private:
    TmpMsgCell() = default;
    HVRSafeObject<HVRLabel> m_msg1Label;
    HVRSafeObject<HVRLabel> m_msg2Label;
};

// The summary row of the breakdown (layout "QELResMoreInfoCell1"): the resource's icon, name and
// total hourly income (base + bonus).
class ResMoreInfoCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELResMoreInfoCell1";

    // The text is not read.
    static ResMoreInfoCell* create(int kind, const std::string& text, int base, int bonus);
    bool init(int kind, const std::string& text, int base, int bonus);
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getValueLabel() const { return m_valueLabel.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ResMoreInfoCell"; }

private:
    ResMoreInfoCell() = default;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<HVRLabel> m_valueLabel;
    HVRSafeObject<HVRLabel> m_effLabel;
    HVRSafeObject<HVRLabel> m_hLabel;
    HVRSafeObject<engine::Node> m_picNode;
};

// The breakdown of one resource's hourly income (layout "QELMainCityMoreView"), from the top: the
// summary row, the base output and the bonuses of the generals, of VIP, of the other effects, of
// the running output boosts and in total, a title strip, a header with the number of buildings
// and one TmpBuildCell per building of the resource, highest level first. Built once; the back
// action from it brings the main city dialog of the main building (again).
class HVRMainCityMoreDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELMainCityMoreView";
    static constexpr int kRowStep = 100;

    static HVRMainCityMoreDlg* create(int buildingKey, int kind);
    // Releases the two sheets when the dialog was never cleaned up.
    ~HVRMainCityMoreDlg() override;
    using HVRBaseDialog::init;
    bool init(int buildingKey, int kind);
    void updateInfo();
    // Back navigation opens HVRMainCityDlg(400000000) unless that dialog is the one coming back;
    // other closes open nothing.
    void doWhenClose() override;
    void cleanup() override;

    int getBuildingKey() const { return m_buildingKey; }
    int getKind() const { return m_kind; }
    const std::string& getTitle() const { return m_title; }
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    // The buildings listed (key, level), highest level first.
    const std::vector<std::pair<int, int>>& getBuildings() const { return m_buildings; }
    // The six text lines from the top (base output first); empty for kind -1.
    std::vector<TmpMsgCell*> getLines() const;
    ResMoreInfoCell* getSummary() const;
    std::vector<TmpBuildCell*> getBuildingRows() const;
    // The header strip with the building count and its count label.
    engine::Scale9Sprite* getHeader() const { return m_header.get(); }
    HVRLabel* getHeaderCount() const { return m_headerCount.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMainCityMoreDlg"; }

private:
    HVRMainCityMoreDlg() = default;

    int m_buildingKey = 0;
    int m_kind = 0;
    bool m_sheetsLoaded = false;
    std::string m_title;
    std::vector<std::pair<int, int>> m_buildings;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    HVRSafeObject<engine::Scale9Sprite> m_header;
    HVRSafeObject<HVRLabel> m_headerCount;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> mm_bg;
    HVRSafeObject<engine::Node> m_bgNode;
    HVRSafeObject<engine::Node> m_infoTotalNode;  ///< the troops overview's header place; unused here
};
