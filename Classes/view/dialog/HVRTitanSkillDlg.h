#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "view/dialog/HVRTitanListDlg.h"

// The titan's skills (layout "TitanSkillDlg"): one row per skill of the hero whose condition is
// met, the damage figures and the light balls to spend. Opening it reports the kills and scrolls
// collected so far ("open.skill.hung") and makes the light balls owned the purchase baseline; the
// light-ball figure shows that baseline. A touch that begins and ends outside the list closes it.
class HVRTitanSkillDlg : public HVRTitanListDlg {
public:
    static constexpr const char* kLayout = "TitanSkillDlg";

    static HVRTitanSkillDlg* create();
    ~HVRTitanSkillDlg() override;

    // The ids of the hero's skills that may be learned, in the order of the hero's skill map.
    void initData();
    // Damage totals recomputed; the light balls (the purchase baseline) and damage figures shown.
    void refreshView();
    // initData and the list reloaded; with four skills or more the scroll offset is kept.
    void refreshSkillList();
    void showDescription(const std::string& skillId);
    void hideDescription();
    void setCurSkillId(const std::string& id) { m_curSkillId = id; }
    const std::string& getCurSkillId() const { return m_curSkillId; }

    const std::vector<std::string>& getSkillIds() const { return m_skillIds; }
    HVRLabel* getClickLabel() const { return m_click_label.get(); }
    HVRLabel* getLightBallLabel() const { return m_lightball_label.get(); }
    engine::Node* getDescriptionNode() const { return m_des_node.get(); }
    HVRLabel* getDescriptionLabel() const { return m_des_label.get(); }

    // A touch that begins inside the list background belongs to the list.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanSkillDlg"; }

private:
    HVRTitanSkillDlg() = default;
    bool init() override;
    void showFigures(double lightBalls);

    HVRSafeObject<HVRLabel> m_click_label;
    HVRSafeObject<HVRLabel> m_lightball_label;
    HVRSafeObject<engine::Node> m_tableView;  ///< the layout's place of the list, then the list
    HVRSafeObject<engine::Node> m_des_node;
    HVRSafeObject<HVRLabel> m_des_label;

    std::vector<std::string> m_skillIds;
    std::string m_curSkillId;  ///< the skill just learned, until its row is refilled
};
