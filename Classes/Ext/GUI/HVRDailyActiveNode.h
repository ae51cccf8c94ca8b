#pragma once

#include <string>

#include "Ext/GUI/HVRSkeletonNode.h"

// The animation of a daily-activity cell: "animation" of "Spine/Imperial/DailyactiveViewCell.json",
// one pass in 1.5 seconds. Its callback runs after every callbackLoops-th completed pass count
// reported and is kept.
class HVRDailyActiveNode : public HVRSkeletonNode {
public:
    static constexpr const char* kJsonPath = "Spine/Imperial/DailyactiveViewCell.json";
    static constexpr const char* kAtlasPath = "Imperial/Imperial_30.atlas";
    static constexpr const char* kAnimationName = "animation";
    static constexpr float kPassSeconds = 1.5f;

    static HVRDailyActiveNode* create();
    ~HVRDailyActiveNode() override;

    bool init() override;
    // Null, playing nothing, when a file is missing; else the skeleton.
    HVRSkeletonAnimation* setSpineState(const std::string& name, int type, bool loop, engine::CallFunc* callback,
                                        int callbackLoops);
    void animationStateEvent(int trackIndex, int loopCount) override;

    const std::string& getSkeName() const { return m_skeName; }
    const std::string& getAniName() const { return m_aniName; }
    int getType() const { return m_type; }
    int getCallbackLoops() const { return m_callbackLoops; }
    engine::TrackEntry* getTrackEntry() const { return m_trackEntry; }

    std::string getDescription() const override { return "HVRDailyActiveNode"; }

protected:
    HVRDailyActiveNode() = default;

private:
    std::string m_skeName;
    std::string m_aniName;
    int m_type = 0;
    int m_callbackLoops = 0;
    engine::TrackEntry* m_trackEntry = nullptr;  ///< the skeleton's current entry (not retained)
};
