#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

// One picture of the avatar grid (layout "ChangePicCell"): the picture at 0.7 and its selection
// mark, shown on the player's current picture until another one is tapped. A tap that begins on
// the touch area and ends on the picture or the mark posts "on_pic_click" with the name; every
// cell then marks only the posted name.
class ChangePicCell : public CCTableViewTouchIFCell,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ChangePicCell";
    static constexpr float kPictureScale = 0.7f;

    static ChangePicCell* create(const std::string& name);

    void setData(const std::string& name);
    // "on_pic_click": the mark follows the posted name.
    void clickHead(engine::Ref* object);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const std::string& getName() const { return m_name; }
    engine::Node* getHead() const { return m_head.get(); }
    engine::Node* getSelectNode() const { return m_selectNode.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChangePicCell"; }

private:
    ChangePicCell() = default;
    bool initCell(const std::string& name);

    std::string m_name;
    HVRSafeObject<engine::Node> m_head, m_selectNode, m_clickNode;
};
