#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A friend's labourer of the gold mine: walks the city style's going path to the mine, rests
// there (fades out for 3 s), walks the coming path back and starts again from (0, 0). Nothing in
// the city makes labourers yet.
class HVRHeadImgNode;

class HVRKugong : public engine::Node {
public:
    enum State { kGoing = 0, kComing = 1, kResting = 2 };
    static constexpr float kFrameSeconds = 0.2f;
    static constexpr float kRestSeconds = 3.0f;

    // Null for a worker index below 0 or not below the mine's number of workers.
    static HVRKugong* create(int workerIndex, int workerCount);
    ~HVRKugong() override;
    void onEnter() override;
    void onExit() override;

    // The figure's frames of the state and the next move.
    void runEffectAnimation();
    void goOnRun();
    // After a move: the next move, the rest at the mine, or the way back.
    void changeKugongState(int step);
    // Stops the figure's and the shadow's actions.
    void onKugongDelete();

    int getState() const { return m_state; }
    int getStepIndex() const { return m_stepIndex; }
    int getWorkerIndex() const { return m_workerIndex; }
    const std::vector<engine::Vec2>& getPath() const { return m_path; }
    engine::Sprite* getFigure() const { return m_figure.get(); }
    engine::Sprite* getShadow() const { return m_shadow.get(); }
    engine::Node* getHead() const { return m_head.get(); }
    // The worker's portrait in the head: in the mine's first-mine state "g026"; the player's own
    // picture for the own uid; a friend's picture for a friend's; none for anyone else.
    static constexpr float kPortraitSize = 44;
    void showWorkerPortrait(const std::string& uid, bool firstMine);
    // An uploaded picture for a version that uses one (loaded into the head by a head-picture
    // node beside it), else the named head picture scaled to kPortraitSize at z 1; replaces the
    // portrait shown.
    void setPortrait(const std::string& uid, const std::string& pic, int version);
    engine::Sprite* getPortrait() const { return m_portrait.get(); }
    HVRHeadImgNode* getPortraitLoader() const;
    std::string getDescription() const override { return "HVRKugong"; }

protected:
    HVRKugong() = default;
    bool initKugong(int workerIndex, int workerCount);

private:
    std::vector<float> m_times;
    std::vector<engine::Vec2> m_path;
    HVRSafeObject<engine::Sprite> m_figure, m_shadow;
    HVRSafeObject<engine::Node> m_head;
    HVRSafeObject<engine::Sprite> m_portrait;
    HVRSafeObject<engine::Node> m_portraitLoader;  ///< an HVRHeadImgNode
    int m_state = kGoing;
    int m_stepIndex = 0;
    int m_workerIndex = 0;
    int m_style = 0;
    std::vector<float> m_goingTimes;
    std::vector<engine::Vec2> m_goingPath;
    std::vector<float> m_comingTimes;
    std::vector<engine::Vec2> m_comingPath;
};
