#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// A cell of the manufacture dialog, configured by a list of texts: layout, kind, index, then the
// members it binds. Kind 1 a material slot ("button", "plus", "material", "color", "m_select"),
// 2 a quality of the slot's series ("button", "color", "material", "count"), 3 the odds of a
// quality ("button", "color", "percent", "select"). A touch on "button" posts the kind's notice.
class HVRMakeEquipCell : public CCIFTouchNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kSlotLayout = "EquipmentManufactureCell";
    static constexpr const char* kQualityLayout = "EquipmentManufactureCellSmall";
    static constexpr const char* kOddsLayout = "EquipmentManufactureCellPercent";

    static HVRMakeEquipCell* create(const std::vector<std::string>& config);
    ~HVRMakeEquipCell() override;

    void setIcon(int itemId, int quality);
    void setText(int percent);
    void select();
    void unselect();
    void showWhite();
    void clearImage();
    // What a touch on "button" does.
    void onButton();

    int getKind() const { return m_kind; }
    int getIndex() const { return m_index; }
    int getItemId() const { return m_itemId; }
    bool isSelected() const;
    engine::Node* getMember(const std::string& name) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMakeEquipCell"; }

private:
    HVRMakeEquipCell() = default;
    using CCIFTouchNode::init;
    bool init(const std::vector<std::string>& config);
    void runEffect(engine::Node* target, float scaleX, float scaleY);
    void stopEffect();

    std::string m_layout;
    int m_kind = 0;
    int m_index = 0;
    int m_itemId = 0;
    bool m_handling = false;
    std::vector<std::string> m_names;
    std::map<std::string, HVRSafeObject<engine::Node>> m_members;
    HVRSafeObject<engine::Node> m_effect;
};
