/*
 * Declares a singleton layer that stages a small scripted world and answers the guide through its
 * seam base. The create, march, attack and remove steps share the node handles at the bottom, and
 * the public getters expose those same handles as raw pointers. Names from the layout arrive as
 * strings in the resolver and assigner overrides, while player input comes in through the two
 * touch methods.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRFakeWorldSeam.h"

// Forward declarations are enough for the pointers returned below; code that calls methods on the
// pop-up or the march must include their own headers.
class HVRFakeMapBtn;
class HVRFakeRescueMarch;

// The scripted tutorial world (scene 13, layout "FakeWorld"): the player's castle in the sea, the
// enemy castle with its monsters, the tile pop-up with the march button and the scripted rescue
// march, telling the guide each step ("enemy_castle", "btn_march", "ED_attack"). Attached to its
// seam while the singleton exists.
class HVRFakeWorld : public engine::Layer,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public HVRFakeWorldSeam {
public:
    HVR_SINGLETON_ACCESSOR(HVRFakeWorld, getInstance)
    static void destoryInstance() { HVRSingleton<HVRFakeWorld>::purge(); }

    static constexpr const char* kLayout = "FakeWorld";
    static constexpr int kMarchLineTag = 199999;
    static constexpr int kHighlightTag = 2000000;
    static constexpr float kMarchSeconds = 4;
    static constexpr float kAttackSeconds = 3.6f;
    // Unlike the constexpr numbers above, these two points need a definition in a source file, so
    // static initialisers in other source files should not count on their values.
    static const engine::Vec2 kEnemyCastleAt;
    static const engine::Vec2 kMarchHome;
    // Where the rescue march goes: its own target for force 1, the other for any other force.
    static engine::Vec2 marchTarget(int force);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void createSelfCastle();
    void createEnemyCastle();
    void createFoes();
    engine::Node* createFoeName(engine::Node* monster, const std::string& name);
    void enemyCastleTouched(const engine::Vec2& location);
    void createCityBtns();
    void removeCityBtns();
    void createRescueMarch() override;
    void marchAttack();
    void attackEnd();
    void marchBack();
    void removeMarch();
    void sendInitTroopCmd();

    // This is the same sprite that getSelfCastle()'s counterpart handle m_enemyCastle holds,
    // passed on as a plain node; a caller that stores the pointer must retain it.
    engine::Node* getCityGuideNode() const override { return m_enemyCastle.get(); }
    engine::Node* getGuideMarchNode() const override;
    engine::Node* getScriptNode() const { return m_scriptNode.get(); }
    engine::Sprite* getSelfCastle() const { return m_selfCastle.get(); }
    HVRFakeMapBtn* getPopUp() const { return m_popUp.get(); }
    HVRFakeRescueMarch* getRescueMarch() const { return m_rescueMarch.get(); }
    engine::SpriteBatchNode* getMonsterBatch() const { return m_monsterBatch.get(); }
    bool isInitTroopSent() const { return initTroopSent; }
    // Counts from 1 while the array counts from 0: 1 gives m_shipName[0], 4 gives m_shipName[3],
    // and 0 or 5 gives null.
    engine::Node* getShipName(int which) const { return which >= 1 && which <= 4 ? m_shipName[which - 1].get() : nullptr; }

    // The layout refers to handlers and members by string, so renaming one needs a matching change
    // there, which the compiler cannot check.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFakeWorld"; }

private:
    HVRFakeWorld();
    ~HVRFakeWorld() override;
    void initSingleton();
    // Being a member, it can reach the private destructor, which callers outside the class cannot.
    static void destroySingleton(HVRFakeWorld* world);
    void drawMarchLine(const engine::Vec2& from, const engine::Vec2& to);
    void removeMarchLine();

    // The handles keep their nodes retained, so a node can outlive its removal from the scene; a
    // non-null getter does not prove that the node is still shown.
    HVRSafeObject<engine::Node> m_scriptNode;
    HVRSafeObject<engine::SpriteBatchNode> m_monsterBatch;
    HVRSafeObject<engine::Sprite> m_selfCastle, m_enemyCastle;
    HVRSafeObject<HVRFakeMapBtn> m_popUp;
    HVRSafeObject<HVRFakeRescueMarch> m_rescueMarch;
    HVRSafeObject<engine::Node> m_shipName[4];
    bool initTroopSent = false;
    HVRTouchSwitch m_touch;
};
