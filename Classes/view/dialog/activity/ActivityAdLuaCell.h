#pragma once

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"

// A banner drawn by the event's Lua pack ("createActivityAdCell"), 640 x 407; without the pack, or
// when the script draws nothing, the picture "57000_ad1.png" with the name and the description. A
// tap opens the event's detail page.
class ActivityAdLuaCell : public CCIFTouchNode {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 407;
    static constexpr float kTapSlop = 10;

    static ActivityAdLuaCell* create(HVRActivityEventObj* event);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    bool isDrawnByLua() const { return m_drawnByLua; }
    std::string getDescription() const override { return "ActivityAdLuaCell"; }

private:
    ActivityAdLuaCell() = default;
    bool initCell(HVRActivityEventObj* event);

    HVRSafeObject<HVRActivityEventObj> m_event;
    bool m_drawnByLua = false;
    engine::Vec2 m_touchStart;
};
