#pragma once

#include <deque>
#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

class HVRBuildingScene;
class HVRSceneContainer;

// Knows the one scene container and switches what stands on its level 0: the loading scene (0),
// the own city (1), the battle replay (2), another player's city (10), the world map (11), the
// tutorial world (13) and the titan mini-game (14). Scene layers carry the tag
// id + 1000 (keep) + 2000 (clean up); 6 names the main screen, tag 2006 on level 3.
//
// A switch asked for while the cloud transition runs waits in arrival order and is carried out,
// with every rule of gotoScene applied then, once the transition has ended.
class HVRSceneController : public engine::Ref {
public:
    static constexpr int kGameUITag = 2006;  ///< the main screen on level 3
    // Scene ids.
    static constexpr int kLoadingSceneId = 0;
    static constexpr int kCitySceneId = 1;
    static constexpr int kBattleSceneId = 2;
    static constexpr int kGameUISceneId = 6;
    static constexpr int kVisitSceneId = 10;
    static constexpr int kWorldSceneId = 11;
    static constexpr int kTutorialWorldSceneId = 13;
    static constexpr int kTitanSceneId = 14;

    // Forgets the container, the current scene and the waiting switches (the process starts
    // again; for tests).
    HVR_SINGLETON(HVRSceneController, getInstance, purge)
    ~HVRSceneController() override;

    // Set by the container's init (not retained).
    void setContainer(HVRSceneContainer* container) { m_container = container; }
    HVRSceneContainer* getContainer() const { return m_container; }

    // The container's child with that tag.
    engine::Node* getLevelNode(int level) const;
    // The first child of the level as a layer (null when it is not one); a new empty layer when
    // the level is empty.
    engine::Layer* getCurrentLayerByLevel(int level);
    // The level-0 layer when it is the city scene, else null.
    HVRBuildingScene* getBuildingScene() const;

    int getCurrentSceneId() const { return m_currentSceneId; }

    static int getSceneIdByTag(int tag);
    static bool shouldCleanUpSceneByTag(int tag) { return tag >= 2000; }
    static bool shouldSaveSceneByTag(int tag) { return (tag >= 1000 && tag < 2000) || tag >= 3000; }
    static void setLayerTag(engine::Node* layer, int id, bool keep, bool cleanup);
    bool isGotoSelf(int id) const { return id == m_currentSceneId; }

    void setVisitUuid(const std::string& uid) { m_visitUid = uid; }
    const std::string& getVisitUuid() const { return m_visitUid; }

    // The picture of the screen kept across a reload (retained), or null.
    engine::RenderTexture* getScreenSnapshot() const { return m_screenSnapshot; }
    void setScreenSnapshot(engine::RenderTexture* snapshot);
    // Releases the kept picture and clears the member.
    void releaseScreenSnapshot() { setScreenSnapshot(nullptr); }

    // --- the main screen ---
    // Adds the main screen to level 3 with tag 2006 unless a child with that tag is there.
    void addGUI();
    // Removes the main screen from level 3 and destroys it.
    void removeGUI();
    // Destroys the main screen wherever it is (a new login drops it with the other singletons).
    void purgeGUI();
    // When the first child of the level carries that scene id, empties the level with clean-up.
    void clearLayerByLevelAndSceneId(int level, int id);

    // --- switching ---
    void gotoLoading(bool force);
    void gotoScene(int id, bool keep, bool cleanup, int index);
    // Builds and shows a scene (the fourth argument is not read).
    void doSceneInit(int id, bool keep, bool cleanup, bool flag, int index);
    // Clears the scene that is left for nextId.
    void doLastSceneClear(int nextId);
    // After the last dialog has closed.
    void backToSceneView();

    // The cloud transition has ended: the waiting switches are carried out.
    void transitionEnded();
    // The reply to "visit.other" has come: a visit waiting behind the clouds goes on.
    void onVisitOtherReply();
    // The server refused "visit.other": a visit waiting behind the clouds ends where it started.
    void onVisitOtherRefused();
    // A visit has asked for the other player's city and its reply has not come yet.
    bool isVisitReplyPending() const { return m_visitReplyPending; }
    size_t pendingSwitchCount() const { return m_pendingSwitches.size(); }

    // --- the city ---
    void stopBuildingShadow(int buildingId, engine::Touch* touch, engine::Event* event);
    void onFlyOutPut(int buildingId, int amount);
    void updateSubSceneBuild() {}
    void updateSubSceneBuildUI() {}
    void updateSubSceneBuildPic() {}
    void upBuildingFlyBall() {}
    void upAutoBtnState() {}
    void updateBuildings() {}

private:
    struct SwitchRequest {
        int id;
        bool keep;
        bool cleanup;
        int index;
    };

    HVRSceneController() = default;
    // The first child of a level, without creating one.
    engine::Node* firstChildOfLevel(int level) const;
    void emptyLevel(int level);

    int m_currentSceneId = -1;
    engine::RenderTexture* m_screenSnapshot = nullptr;  ///< retained
    HVRSceneContainer* m_container = nullptr;
    std::string m_visitUid;
    bool m_visitReplyPending = false;
    std::deque<SwitchRequest> m_pendingSwitches;  ///< asked for while a transition ran
};
