/*
 * Declares a reusable grid cell that copies what it needs from the reward, so it keeps no
 * reference to the record.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
// A declaration is enough, as the header names the type only in reference parameters.
struct _rewardItemIdCount;

// One reward of a play-time task (layout "CompTimeForPlayRewardShowCell"): the item's icon, name
// and count.
class HVRCompTimeForPlayRewardShowCell : public engine::TableViewCell,
                                         public engine::SelectorResolver,
                                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CompTimeForPlayRewardShowCell";
    // The limit handed to setSpriteMaxSize for the icon.
    static constexpr float kIconSize = 84;

    static HVRCompTimeForPlayRewardShowCell* create(const _rewardItemIdCount& reward, int index);
    // Serves new and recycled cells alike, so it must overwrite whatever the previous reward left.
    void setData(const _rewardItemIdCount& reward, int index);

    engine::Node* getPicNode() const { return m_picNode.get(); }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    HVRLabel* getNumText() const { return m_numText.get(); }
    const std::string& getItemId() const { return m_itemId; }
    int getIndex() const { return m_index; }

    // No menu item or control of the layout is handled by this class, so both resolvers return an
    // empty handler.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRCompTimeForPlayRewardShowCell"; }

private:
    // Private, so that cells come from create, which also runs init and the first setData.
    HVRCompTimeForPlayRewardShowCell() = default;
    bool init() override;

    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<HVRLabel> m_numText;
    int m_count = 0;
    std::string m_itemId;
    // Position in the task's reward list, counted from 0.
    int m_index = 0;
};
