#pragma once

#include <string>

#include "Ext/GUI/HVRSkeletonNode.h"
#include "Ext/HVRSafeObject.h"

class HVRMarchInfo;

// A black knight marching on the world map and shooting arrows at the city it attacks. Its
// animations: "yd_<dir>" marching (17), "gj_<dir>" attacking (13), "sw" (15); one pass lasts one
// second. Its callback runs once, after callbackLoops completed passes, and is then dropped.
// A tap shows the march's troop information.
class HVRHeiqishiNode : public HVRSkeletonNode {
public:
    static constexpr int kStateAttack = 13;
    static constexpr int kStateDie = 15;
    static constexpr int kStateMarch = 17;
    static constexpr float kPassSeconds = 1;
    static constexpr int kArrowsPerVolley = 20;
    static constexpr float kFirstVolley = 0.4f;
    static constexpr float kVolleyInterval = 1.6f;
    static constexpr unsigned int kMoreVolleys = 2;
    static constexpr const char* kVolleyKey = "cityAttack";
    static constexpr const char* kArrowHolderPicture = "a010_0_N_attack_0_1.png";

    // The march is referenced, not owned by the node.
    static HVRHeiqishiNode* create(HVRMarchInfo* march);
    ~HVRHeiqishiNode() override;

    bool init() override;
    // Null, playing nothing, when a file is missing; else the skeleton.
    HVRSkeletonAnimation* setSpineState(const std::string& name, int state, int direction, bool loop,
                                        engine::CallFunc* callback, int callbackLoops);
    void animationStateEvent(int trackIndex, int loopCount) override;

    int getState() const { return m_state; }
    int getDirection() const { return m_direction; }
    const std::string& getAniName() const { return m_aniName; }
    int getCallbackLoops() const { return m_callbackLoops; }
    engine::TrackEntry* getTrackEntry() const { return m_trackEntry; }
    // The animation direction of a map direction 0 ... 7 (others: 0).
    static int getExchangeDir(int direction);
    static engine::Size getSpinSize() { return engine::Size(80, 80); }

    // The unpacked texture pack, when present, else the app's own files.
    static bool isSkeExit(const std::string& name);
    static bool isSkeTextureExit();
    static std::string getJsonPath(const std::string& name);
    static std::string getAtlasPath();

    // Three volleys of arrows: after 0.4 s, then every 1.6 s.
    void onStartCityAttack();
    void onStopCityAttack();
    void cityAttack(float dt);
    void playAttackAnimation();

    // A mirrored knight stays mirrored.
    void setScale(float scale) override;
    void setScale(float sx, float sy) override { HVRSkeletonNode::setScale(sx, sy); }
    void setScaleX(float sx) override { HVRSkeletonNode::setScaleX(sx); }
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    std::string getDescription() const override { return "HVRHeiqishiNode"; }

protected:
    HVRHeiqishiNode() = default;

private:
    HVRMarchInfo* m_march = nullptr;  ///< referenced
    std::string m_skeName;
    std::string m_aniName;
    int m_state = 0;
    int m_callbackLoops = 0;
    engine::TrackEntry* m_trackEntry = nullptr;  ///< the skeleton's current entry (not retained)
    int m_direction = 0;
};
