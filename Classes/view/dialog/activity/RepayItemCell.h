#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One reward of a pay-back tier (layout "RepayItemCell"): its picture in a frame and its count. A
// touch on it (inside the list's clip) shows the reward's name and description in the page's tip
// box; letting go hides it.
class RepayItemCell : public CCIFTouchNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "RepayItemCell";
    static constexpr float kFrameSize = 80;
    static constexpr float kIconSize = 75;
    static constexpr float kResourceSize = 60;

    // The reward: the item id (type 7) or resource type as text, the server type, the count, its
    // place in the row and the node that clips the list.
    static RepayItemCell* create(const std::string& idText, int type, int count, int index, engine::Node* clipNode);

    const std::string& getName() const { return m_name; }
    const std::string& getDes() const { return m_des; }
    HVRLabel* getNumLabel() const { return m_lblNum.get(); }
    engine::Node* getIconNode() const { return m_nodeIcon.get(); }
    engine::Node* getTouchArea() const { return m_sprBG.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "RepayItemCell"; }

private:
    RepayItemCell() = default;
    bool init(const std::string& idText, int type, int count, int index, engine::Node* clipNode);
    void drawResource(const std::string& idText);

    HVRSafeObject<HVRLabel> m_lblNum;
    HVRSafeObject<engine::Node> m_nodeIcon;
    HVRSafeObject<engine::Node> m_sprBG;
    std::string m_name;
    std::string m_des;
    engine::Node* m_clipNode = nullptr;  ///< not held: it holds the list that holds this cell
};
