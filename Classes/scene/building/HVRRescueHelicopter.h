#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRRescueHelicopterBtnMenu;
class HVRRescueHelicopterState;

// The rescue helicopter on its pad in the city. It takes off for a hero rescue or an explore task,
// flies out of the map while the bubble under the pad counts the flight down, flies back, lands
// and offers its reward; collecting a rescue shows the rescued person walking about the pad. The
// node stands on the pad; its sprite flies in the parent it was given (map points). Main thread only.
class HVRRescueHelicopter : public engine::Node {
public:
    static constexpr float kPadX = 2869, kPadY = 2041;    ///< the landing pad
    static constexpr float kLiftX = 2869, kLiftY = 2587;  ///< where it turns after the lift
    static constexpr float kExitX = 3555, kExitY = 2808;  ///< out of the map
    static constexpr float kTouchSide = 200;
    static constexpr int kNpcAnimationTag = 12345;
    static constexpr int kShadowTag = 15103;  ///< the grey pulse on the sprite
    static constexpr int kMinMainLevel = 4;  ///< the main building level the ring needs
    static constexpr const char* kStandFrame = "helicopter_jingzhi.png";
    static constexpr const char* kBusyKey = "77004120";  ///< the helicopter is out on a rescue
    static constexpr const char* kLevelKey = "77004003";

    static HVRRescueHelicopter* create();
    ~HVRRescueHelicopter() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The touch rectangle: kTouchSide square centred on the node's position.
    void initTouchableArea();
    // The city's ring; its hide call ends the pulse.
    void setBtnsView(HVRRescueHelicopterBtnMenu* ring);
    void addHelicopterToParent(engine::Node* parent);
    engine::Sprite* getHelicopterSpr() const { return m_sprite.get(); }
    bool isHelicopterAway() const { return m_away; }
    engine::Vec2 getBtnsViewPos() const { return getPosition(); }
    void setTrack(bool track) { m_track = track; }
    bool isTrack() const { return m_track; }

    // The start-up state from the flight data: standing, back with its reward or still out.
    void checkHelicopterStatus();
    // Asks the server to start a rescue, then startRescue.
    void prepareRescue(engine::Ref* sender);
    void startRescue(engine::Ref* sender);
    // Takes off (not while away).
    void launch();
    // Flies back at once (only while away).
    void returnFromRescue();
    // The bubble's countdown ended: back to the pad (only while away and with a bubble).
    void helicopterFlyBack();
    // Collects the flight's reward (only with a bubble).
    void helicopterGetCall();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A point (parent's coordinates) in the touch rectangle: the sprite flashes grey.
    bool isTouched(const engine::Vec2& point);

    // --- the grey pulse ---
    void setGray();
    void setWhite(float dt);
    void playShadow();
    void hideShadow();
    bool isShadowPlaying() const { return m_shadowPlaying; }

    // --- the rescued person ---
    void showNPC();
    void changeNPCDirection();
    engine::Sprite* getNpc() const { return m_npc.get(); }
    int getNpcDirection() const { return m_npcDirection; }
    const std::vector<engine::Vec2>& getPatrolPoints() const { return m_patrolPoints; }

    HVRRescueHelicopterState* getState() const { return m_state.get(); }
    HVRRescueHelicopterBtnMenu* getBtnsView() const { return m_ring.get(); }
    const engine::Rect& getTouchRect() const { return m_touchRect; }
    std::string getDescription() const override { return "HVRRescueHelicopter"; }

protected:
    HVRRescueHelicopter() = default;

private:
    void setHelicopterAway();
    void addHelicopterState();
    void removeHelicopterState();
    void helicopterFly();
    void helicopterGoTurn();
    void helicopterDisappear();
    void helicopterStay();
    void helicopterReturn();
    void helicopterPrepareLand();
    void helicopterLanded();
    // The rotor frames of a format (1 and 2) for ever; none without the frames.
    void playRotor(const char* format);
    // Runs a flight stage on the sprite, ending the stage before it.
    void fly(engine::FiniteTimeAction* stage);
    void playDust();
    void onRescueStarted(engine::Ref*);
    void showReward(engine::Ref*);
    void showRescueReward();
    void onExploreRequestSuccess(engine::Ref*);

    HVRSafeObject<engine::Sprite> m_sprite;
    HVRSafeObject<HVRRescueHelicopterState> m_state;
    HVRSafeObject<HVRRescueHelicopterBtnMenu> m_ring;
    HVRSafeObject<engine::Sprite> m_npc;
    engine::Rect m_touchRect;
    bool m_away = false;
    bool m_shadowPlaying = false;
    bool m_track = false;
    std::vector<engine::Vec2> m_patrolPoints;
    int m_npcDirection = 0;
};
