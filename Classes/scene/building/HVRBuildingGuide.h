#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The bubble the tutorial's idle-building guide puts over a building: a tap on it plays one of
// the guide item's short stories, chosen at random, and restarts the idle-building countdown.
// The building node (addFunBuildGuide) places it on the scene's top layer. Main thread only.
class HVRBuildingGuide : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildGuideBubble";
    static constexpr const char* kIcon = "guidebubble_icon.png";

    // The type is not used.
    static HVRBuildingGuide* create(const std::string& guideId, int type);
    ~HVRBuildingGuide() override;
    bool init(const std::string& guideId, int type);

    // Plays a random story of the guide's "plot" list; nothing when the list is empty.
    void onGuideBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The five texts of the analytics event a tap sends: the player's server and the main
    // building's level (and its ten-level band).
    static std::array<std::string, 5> analyticsTexts();

    const std::string& getGuideId() const { return m_guideId; }
    const std::vector<std::string>& getStories() const { return m_stories; }
    engine::Node* getBubbleNode() const { return m_guideBubbleNode.get(); }
    engine::ControlButton* getGuideButton() const { return m_guideBtn.get(); }
    engine::Node* getIconNode() const { return m_guideIconNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRBuildingGuide"; }

protected:
    HVRBuildingGuide() = default;

private:
    HVRSafeObject<engine::Node> m_guideBubbleNode;
    HVRSafeObject<engine::ControlButton> m_guideBtn;
    HVRSafeObject<engine::Node> m_guideIconNode;
    std::string m_guideId;
    std::vector<std::string> m_stories;  ///< story ids of the guide item's "plot"
};
