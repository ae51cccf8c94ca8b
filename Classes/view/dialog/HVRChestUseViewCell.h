#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

// One reward row of the chest reward dialog (layout "ChestUseViewCell"): the reward's picture, its
// name and " +" with its count.
class HVRChestUseViewCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChestUseViewCell";
    static constexpr int kGoods = 7;           ///< a reward of an item
    static constexpr int kHeroEquipment = 17;  ///< a reward of a hero's equipment
    static constexpr float kIconSize = 40;
    static constexpr float kEquipmentFrameSize = 45;

    static HVRChestUseViewCell* create();
    // Goods (type 7): the item's icon in its quality frame; hero equipment (type 17): the database
    // item's icon, name and frame; any other type: the resource picture of the type.
    void setData(int id, const std::string& name, int count, int type);

    engine::Label* getCountLabel() const { return m_labCount.get(); }
    engine::Label* getNameLabel() const { return m_labDes.get(); }
    engine::Node* getIconNode() const { return m_nodeChest.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRChestUseViewCell"; }

private:
    HVRChestUseViewCell() = default;
    bool initCell();
    // Adds the sprite of the frame to the icon holder, at most `size` points; nothing for a name
    // the sheets do not hold.
    void addPicture(const std::string& frame, float size);

    HVRSafeObject<engine::Scale9Sprite> m_spr9Bg;
    HVRSafeObject<engine::Sprite> m_sprChestBg;
    HVRSafeObject<engine::Node> m_nodeChest;
    HVRSafeObject<engine::Label> m_labCount;
    HVRSafeObject<engine::Label> m_labDes;
};
