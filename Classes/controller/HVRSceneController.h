#pragma once

#include <string>

#include "Engine.h"

class HVRSceneContainer;

// Knows the one scene container and switches what stands on its level 0.
class HVRSceneController : public engine::Ref {
public:
    static HVRSceneController* getInstance();

    // Set by the container's init.
    void setContainer(HVRSceneContainer* container) { m_container = container; }
    HVRSceneContainer* getContainer() const { return m_container; }

    // The container's child with that tag.
    engine::Node* getLevelNode(int level) const;
    // The first child of the level as a layer; a new empty layer when the level is empty.
    engine::Layer* getCurrentLayerByLevel(int level);

    int getCurrentSceneId() const { return m_currentSceneId; }

    static int getSceneIdByTag(int tag);
    static bool shouldCleanUpSceneByTag(int tag) { return tag >= 2000; }
    static bool shouldSaveSceneByTag(int tag) { return (tag >= 1000 && tag < 2000) || tag >= 3000; }
    static void setLayerTag(engine::Node* layer, int id, bool keep, bool cleanup);
    bool isGotoSelf(int id) const { return id == m_currentSceneId; }

    void setVisitUuid(const std::string& uid) { m_visitUid = uid; }
    const std::string& getVisitUuid() const { return m_visitUid; }

    void gotoLoading(bool force);
    void gotoScene(int id, bool keep, bool cleanup, int index);
    void doSceneInit(int id, bool keep, bool cleanup, bool flag, int index);
    void doLastSceneClear(int nextId);
    void backToSceneView();

    // Forgets the container and the current scene (the process starts again; for tests).
    static void purge();

private:
    HVRSceneController() = default;

    int m_currentSceneId = -1;
    HVRSceneContainer* m_container = nullptr;
    std::string m_visitUid;
};
