#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/activity/ActivityListCell.h"

// A row of the activity centre drawn by the event's Lua pack ("createActivityListCellSprite"),
// 640 x 195, on the layout "ActivityListCell": the name, the description and a countdown; the
// layout's picture stays when the pack is missing or draws nothing. A tap opens the event's detail
// page.
class ActivityListLuaCell : public CCIFTouchNode,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 195;
    static constexpr float kTapSlop = 10;

    static ActivityListLuaCell* create(HVRActivityEventObj* event, engine::Node* listNode);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onGameTick(float dt = 0);

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    const ActivityListCellMembers& members() const { return m_members; }
    // Whether the Lua pack drew the row's picture.
    bool isDrawnByLua() const { return m_drawnByLua; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityListLuaCell"; }

private:
    ActivityListLuaCell() = default;
    bool initCell(HVRActivityEventObj* event, engine::Node* listNode);

    ActivityListCellMembers m_members;
    HVRSafeObject<HVRActivityEventObj> m_event;
    engine::Node* m_listNode = nullptr;  ///< the list container holding the row (not retained)
    bool m_drawnByLua = false;
    engine::Vec2 m_touchStart;
};
