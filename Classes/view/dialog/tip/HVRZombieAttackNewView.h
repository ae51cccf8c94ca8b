#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/HVRSafeObject.h"

class HVREnemyInfo;
class HVRLabel;

// The zombie-attack banner near the top of the screen (layout "ZombieAttackCCB"), on the hint
// level. Mode 1 announces an attack about to arrive, counts ten seconds down and takes the player
// to the attacked tile when tapped; mode 0 shows the last attacker and opens the result when
// tapped. It steers the world scene through the store keys "ZombieAttackWin", "ZombieShowWin" and
// "ZombiePic".
class HVRZombieAttackNewView : public CCIFTouchNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ZombieAttackCCB";
    static constexpr int kModeResult = 0;
    static constexpr int kModeComing = 1;
    static constexpr int kCountDown = 10;
    static constexpr int kSheet = 206;
    static constexpr int kHintLevel = 5;
    static constexpr int kZombieMarch = 9;
    static constexpr float kIconSize = 110;

    // Builds and shows the notice of that mode.
    static HVRZombieAttackNewView* create(int mode);
    // The announcement hook: builds the notice of that mode (1: the attack arrives within 10 s,
    // 0: its result).
    static void flyHint(int mode);
    static int lastHint() { return s_lastHint; }
    static int hintCount() { return s_hintCount; }
    static void resetHints() { s_lastHint = 0; s_hintCount = 0; }

    ~HVRZombieAttackNewView() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Grows the banner in on the hint level and fills it for its mode.
    void show();
    // The countdown of mode 1, once a second.
    void updateTime(float dt);
    // The first incoming march of type 9; null when none.
    static HVREnemyInfo* getEnemyInfo();

    // A tap on the banner is claimed; it acts for the mode and the banner leaves with the next
    // frame. A touch elsewhere is not claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getMode() const { return m_mode; }
    int getCountDown() const { return m_countDown; }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    HVRLabel* getContentText() const { return m_contentText.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }
    bool isLeaving() const { return m_leaving; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRZombieAttackNewView"; }

private:
    explicit HVRZombieAttackNewView(int mode);
    bool init() override;
    void addIcon(const std::string& picture);
    // Off the touch and the countdown at once; out of the tree with the next frame.
    void leave();
    void releaseSheet();

    static int s_lastHint;
    static int s_hintCount;

    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<HVRLabel> m_contentText;
    HVRSafeObject<engine::Node> m_touchNode;
    int m_mode;
    int m_countDown = kCountDown;
    bool m_leaving = false;
    bool m_sheetLoaded = false;
};
