#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The celebration of a sacrifice reward: resource icons burst out in the pattern of the reward
// multiplier (timelines "x1", "x2", "x5", "x10" of the layout "Sacrifice"), then fly to that
// resource's counter in the heads-up display, which bounces; it removes itself when done.
class DropSacrificeAnim : public HVRAniNode,
                          public engine::MemberVariableAssigner,
                          public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "Sacrifice";
    // The drop nodes of the layout, by multiplier group: "m_dropNode<group>_<pattern>_<n>" for the
    // burst of x10, whose patterns 1, 2, 5 and 10 add up with the multiplier.
    static const std::vector<std::string>& dropNodeNames();

    // Null when the layout fails. Resource types: 0 wood, 1 stone, 2 iron, 3 food.
    static DropSacrificeAnim* create(int type, int multiple);
    ~DropSacrificeAnim() override;

    void onEnter() override;
    void onExit() override;
    // The end of the timeline: the icons fly (or fade) and the node goes.
    void onPlayEnd();
    void removeSelf();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;

    const std::string& getSound() const { return m_sound; }
    int getType() const { return m_type; }
    int getMultiple() const { return m_multiple; }
    engine::Array* getSprites() const { return m_sprites.get(); }
    const std::vector<engine::Node*>& getDropNodes() const { return m_dropNodes; }
    // The timeline of the multiple; empty for another multiple.
    std::string timelineName() const;

    std::string getDescription() const override { return "DropSacrificeAnim"; }

protected:
    DropSacrificeAnim() = default;

private:
    bool init(int type, int multiple);

    HVRSafeObject<engine::Array> m_sprites;
    std::vector<engine::Node*> m_dropNodes;  ///< nodes of the layout (kept by it)
    std::vector<std::pair<std::string, HVRSafeObject<engine::Node>>> m_allDropNodes;
    HVRSafeObject<engine::Node> m_show_1_Node;
    HVRSafeObject<engine::Node> m_show_2_Node;
    HVRSafeObject<engine::Node> m_show_5_Node;
    HVRSafeObject<engine::Node> m_show_10_Node;
    std::string m_sound;
    int m_type = 0;
    int m_multiple = 0;
};
