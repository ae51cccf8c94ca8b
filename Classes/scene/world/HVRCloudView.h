#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"

// The curtain of clouds between scenes (layout "Cloud"): the old scene zooms out a little while
// the clouds close ("FadeIn", by night "FadeInwuyun"), the scene is switched behind them, and once
// the new scene tells "msgSceneChangeFinish" the clouds open again ("FadeOut" / "FadeOutwuyun")
// while the new scene zooms back. A visit to another player's city (10) switches only once both
// the closed curtain and "msgvisitreqback" have come, in either order. Without clouds the scene
// switches at once and the view goes with "msgSceneChangeFinish".
class HVRCloudView : public HVRAniNode {
public:
    static constexpr int kTag = 3479;   ///< on the running scene while a transition runs
    static constexpr int kZOrder = 10000;
    static constexpr int kCloudSheet = 13;       ///< common sheet of the cloud pictures
    static constexpr float kEndDelay = 0.1f;     ///< from the new scene's readiness to the opening
    static constexpr float kOpenZoomFrom = 0.7f;  ///< the new scene's scale as the clouds open
    static constexpr float kOpenZoomTime = 0.25f;
    static constexpr float kCloseZoomStep = 0.2f;  ///< the old scene's scale lost as they close
    static constexpr float kCloseZoomTime = 0.2f;
    static constexpr int kCloseZoomTag = 3480;  ///< the closing zoom's action on the old scene

    // A new transition on the running scene; null while one is running (or without a scene).
    static HVRCloudView* createTransition(int sceneId, bool keep, bool cleanup, bool withClouds, int tileIndex);
    // The transition on the running scene, or null.
    static HVRCloudView* getRunningTransition();

    // Closes the clouds (or, without clouds, switches at once).
    void start();
    // The closed-curtain moment: switches, unless a visit still waits for its data.
    void onTransitionMiddleFinish();
    // The visit's data have come ("msgvisitreqback").
    void afterRequestBack(engine::Ref* object);
    void onVisitReply() { afterRequestBack(nullptr); }
    // The new scene is ready ("msgSceneChangeFinish").
    void handleFinishMsg(engine::Ref* object);
    void forceTransitionFinish() { handleFinishMsg(nullptr); }
    // Opens the clouds over the new scene.
    void playTransitionEnd(float dt);
    // Takes the view away.
    void doFinish();
    // Ends the transition at once, without switching.
    void cancel();
    // A switch that will not come (a refused visit): the old scene gets its size and the main
    // screen back, the clouds go and the switches asked for meanwhile run.
    void abandon();

    void onEnter() override;
    void onExit() override;

    // The phase: "closing", "waiting" (closed, a visit waits for its data), "switched" (waiting
    // for the new scene), "opening", "done".
    std::string getPhase() const;
    bool isCovering() const { return m_middleReached && !m_opening && !m_ended; }
    bool isWaitingForReply() const { return m_middleReached && !m_switched && !m_ended; }
    bool isMiddleReached() const { return m_middleReached; }
    bool isRequestBack() const { return m_requestBack; }
    int getSceneId() const { return m_sceneId; }
    bool getWithClouds() const { return m_withClouds; }
    bool getPlayEnd() const { return m_withClouds; }
    int getTileIndex() const { return m_tileIndex; }
    bool getIsSendedFinishMsg() const { return m_isSendedFinishMsg; }
    bool getIsTransitionMiddleFinished() const { return m_isTransitionMiddleFinished; }
    engine::Node* getCloudLayout() const { return m_layout; }
    std::string getDescription() const override { return "HVRCloudView"; }

private:
    HVRCloudView() = default;
    bool init(int sceneId, bool keep, bool cleanup, bool withClouds, int tileIndex);
    // Runs a sequence of the layout; false when there is none to run.
    bool runSequence(const char* day, const char* night);
    void onSequenceEnd();
    static engine::Node* sceneLayer();

    int m_sceneId = 0;
    bool m_keep = false;
    bool m_cleanup = false;
    int m_tileIndex = -1;
    bool m_withClouds = false;
    bool m_middleReached = false;
    bool m_requestBack = false;
    bool m_isSendedFinishMsg = false;
    bool m_isTransitionMiddleFinished = false;
    bool m_started = false;
    bool m_switched = false;   ///< the new scene was built
    bool m_finishHeard = false;
    bool m_opening = false;
    bool m_ended = false;      ///< finished or cancelled
    float m_closeZoomFrom = 0;  ///< the old scene's scale before the closing zoom; 0 without one
    engine::Node* m_layout = nullptr;  ///< child: the layout "Cloud"
};
