#pragma once

#include "Engine.h"

// The cloud transition between scenes: two banks of cloud close over the screen, the scene is
// switched behind them, and (with play-end) they open again. A visit (10) switches only once the
// reply to "visit.other" has come.
class HVRCloudView : public engine::Node {
public:
    static constexpr int kTag = 3479;                ///< on the running scene while a transition runs
    static constexpr int kZOrder = 10000;
    static constexpr float kCloseDuration = 0.5f;    ///< the clouds closing
    static constexpr float kOpenDuration = 0.5f;     ///< the clouds opening after the switch

    // A new transition on the running scene; null while one is running (or without a scene).
    static HVRCloudView* createTransition(int sceneId, bool keep, bool cleanup, bool playEnd, int index);
    // The transition on the running scene, or null.
    static HVRCloudView* getRunningTransition();

    // Plays the clouds; the switch happens when they cover the screen.
    void start();
    // The reply to "visit.other": a visit waiting behind the closed clouds goes on.
    void onVisitReply();
    // Ends the transition at once, without switching.
    void cancel();

    bool isCovering() const { return m_covering; }
    bool isWaitingForReply() const { return m_waitingForReply; }
    int getSceneId() const { return m_sceneId; }
    bool getPlayEnd() const { return m_playEnd; }
    std::string getDescription() const override { return "HVRCloudView"; }

private:
    HVRCloudView() = default;
    bool init() override;

    void moveClouds(bool closing, float duration);
    void onCovered();
    void switchScene();
    void finish();

    int m_sceneId = 0;
    bool m_keep = false;
    bool m_cleanup = false;
    bool m_playEnd = false;
    int m_index = -1;
    bool m_started = false;
    bool m_covering = false;         ///< the clouds cover the screen
    bool m_waitingForReply = false;  ///< covered, waiting for the visit's reply
    bool m_ended = false;            ///< finished or cancelled
    engine::Node* m_leftCloud = nullptr;   ///< child
    engine::Node* m_rightCloud = nullptr;  ///< child
};
