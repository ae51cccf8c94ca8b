#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRTitanSkillDlg;
class HVRTitanSkillInfo;

// One row of the titan's skill list (layout "TitanSkillCell"): the skill's icon, level, the price
// of its next level and up to five buff icons. The learn button buys the next level
// ("update.skill.hung") when the price does not exceed the purchase baseline of light balls; a tap
// on a buff icon opens its pop-up (HVRTitanBuffDlg); a touch on the icon shows the description.
class HVRTitanSkillCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TitanSkillCell";
    static constexpr int kBuffSlots = 5;
    static constexpr float kTapSlop = 30;     ///< a touch moved this far is a drag, not a tap
    static constexpr int kGlowTag = 100;

    static HVRTitanSkillCell* create(const std::string& skillId);
    ~HVRTitanSkillCell() override;

    void onEnter() override;
    void onExit() override;

    void setData(const std::string& skillId);
    // The dialog the row refreshes (not owned); null once the dialog is gone.
    void setTitanSkillDlg(HVRTitanSkillDlg* dialog) { m_dialog = dialog; }
    void setBuffIcons();
    void updateSkillParticle();
    static void showLight(engine::Node* icon);
    static void removeLight(engine::Node* icon);
    // The reply to the level bought: the row and the dialog show the new level (while shown).
    void onBuySuccess(engine::Ref* result);
    void onLearnBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onMaxLevelBtnClick(engine::Ref*, engine::Control::EventType) {}

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getSkillId() const { return m_skillId; }
    const std::string& getBuffId(int slot) const { return m_buffIds.at(static_cast<size_t>(slot)); }
    double getPrice() const { return m_price; }
    engine::ControlButton* getLearnBtn() const { return m_learn_btn.get(); }
    engine::ControlButton* getMaxLevelBtn() const { return m_maxLevel_btn.get(); }
    HVRLabel* getPriceLabel() const { return m_price_label.get(); }
    HVRLabel* getLevelLabel() const { return m_lv_label.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    engine::Node* getCellNode() const { return m_cell_node.get(); }
    engine::Node* getIconNode() const { return m_icon_node.get(); }
    engine::Node* getBuffNode(int slot) const { return m_buffNodes.at(static_cast<size_t>(slot)).get(); }
    engine::Sprite* getBuffIcon(int slot) const { return m_buffIconSprites.at(static_cast<size_t>(slot)).get(); }
    HVRLabel* getBuffLevelLabel(int slot) const { return m_buffLvLabels.at(static_cast<size_t>(slot)).get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanSkillCell"; }

private:
    HVRTitanSkillCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(const std::string& skillId);
    HVRTitanSkillInfo* skill() const;
    // Price, level and buttons for the level.
    void showLevel(unsigned level);

    HVRSafeObject<engine::ControlButton> m_maxLevel_btn;
    HVRSafeObject<engine::ControlButton> m_learn_btn;
    HVRSafeObject<HVRLabel> m_price_label;
    HVRSafeObject<HVRLabel> m_lv_label;
    HVRSafeObject<engine::Node> m_icon_node;
    HVRSafeObject<engine::Node> m_cell_node;
    HVRSafeObject<engine::Sprite> m_skill_icon;
    HVRSafeObject<engine::Node> m_particleNode;
    std::array<HVRSafeObject<engine::Node>, kBuffSlots> m_buffNodes;
    std::array<HVRSafeObject<engine::Sprite>, kBuffSlots> m_buffIconSprites;
    std::array<HVRSafeObject<HVRLabel>, kBuffSlots> m_buffLvLabels;

    std::string m_skillId;
    std::array<std::string, kBuffSlots> m_buffIds;
    double m_price = 0;
    HVRTitanSkillDlg* m_dialog = nullptr;
    engine::Vec2 m_touchBegan;
    std::string m_buying;  ///< the skill whose level is being bought; empty when none
};
