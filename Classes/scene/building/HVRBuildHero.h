#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A hero figure walking in the city (0 the hero of the first path, 1 the altar hero). It walks its
// path item's points leg by leg in the item's step times, turns back at the end, and now and then
// says a line of its hero item's talk lists in a bubble. The city's touch handling gives it the
// taps on its box.
class HVRBuildHero : public engine::Node {
public:
    enum BUILD_HERO { kFirstPathHero = 0, kAltarHero = 1 };
    static constexpr float kFrameSeconds = 0.14f;
    static constexpr float kTalkEvery = 20;

    // The hero on its path item's road; null for a path item without "position" or "time".
    static HVRBuildHero* create(int kind);
    ~HVRBuildHero() override;
    int getKind() const { return m_kind; }
    void onEnter() override;
    void onExit() override;

    // The path item ("75001101" to "75001104") and hero item ("300001", "310004", "320004") of the kind.
    void setRoadId(int kind);
    void setId(int kind);
    const std::string& getRoadId() const { return m_roadId; }
    const std::string& getHeroId() const { return m_heroId; }
    // Walks the road: the points ("x,y") and the seconds of each leg.
    void setRoad(const std::vector<std::string>& points, const std::vector<std::string>& times);
    const std::vector<std::string>& getPoints() const { return m_points; }
    int getStepIndex() const { return m_stepIndex; }
    // The hero sprite at the point, then the first leg.
    void addHero(const engine::Vec2& point);
    // Walks one leg: a standing leg shows the direction's frame 5, a walking one its eight frames.
    // A road of fewer than two points, or without times, stands still.
    void checkAnimStatus();
    engine::Sprite* getHeroSprite() const { return m_heroSprite.get(); }
    // The frame prefix ("Walkman_<direction>_") the last leg used; empty before one.
    const std::string& getFramePrefix() const { return m_framePrefix; }
    // "x,y" as integers; (0, 0) for an empty text.
    static engine::Vec2 fromStrToPt(const std::string& text);

    // A line of the talk lists in the bubble: before today's sign-in "dialogs1"; else a timer's
    // line "dialogs3" once the first hero is recruited, "dialogs2" before; a tap's (dt 0) "dialogs4".
    void talk(float dt);
    engine::Node* getTalkBubble() const { return m_bubble.get(); }
    engine::Label* getTalkLabel() const { return m_bubbleLabel.get(); }
    // The talk lists of "dialogs1" to "dialogs4".
    void setTalkLists(const std::vector<std::string> lists[4]);

    // Shown and the touch lies in its box.
    bool isTouched(engine::Touch* touch);
    // The tap (counted): the first path's hero opens the daily sign-in while it is not done, else
    // talks at once and every 20 s from then on; the altar hero opens the hero screen.
    void onClick();
    int getClicks() const { return m_clicks; }
    std::string getDescription() const override { return "HVRBuildHero"; }

protected:
    HVRBuildHero() = default;
    bool initHero(int kind);

private:
    void makeBubble();
    void startTalking(float first);

    int m_kind = 0;
    std::string m_heroId, m_roadId;
    HVRSafeObject<engine::Sprite> m_heroSprite;
    HVRSafeObject<engine::Node> m_bubble;
    HVRSafeObject<engine::Node> m_bubbleBack;
    HVRSafeObject<engine::Label> m_bubbleLabel;
    std::vector<std::string> m_talkLists[4];
    int m_stepIndex = 0;
    std::vector<std::string> m_points;
    std::vector<std::string> m_times;
    std::string m_framePrefix;
    int m_clicks = 0;
};
