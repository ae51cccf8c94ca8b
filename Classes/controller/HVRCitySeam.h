#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSeam.h"

// What the controller layer asks of the city scene while it is shown (HVRBuildingScene attaches
// itself on entering and detaches on leaving; the own city and a visited one alike). With no city
// shown a caller does nothing and loses nothing: the records and commands go on as before.
//
// To add an operation: declare it here, implement it in HVRBuildingScene (marked override) and call
// it through HVRCitySeam::current().
class HVRCitySeam : public HVRSeam<HVRCitySeam> {
public:
    // --- the city's features ---
    virtual void hideBuildName() = 0;
    // An animal of that kind on that free spot.
    virtual void addHVRAnimal(int spot, int kind) = 0;
    // A reward flying out of a node of the city.
    virtual void onFlyOutPutZombie(engine::Node* node, int itemId, int amount, int type) = 0;
    virtual void closeBuildingButton() = 0;
    virtual void updateBuildingColorById(int buildingKey, int colour) = 0;
    virtual void showChangeColorResult() = 0;

    // --- the camera ---
    virtual void onMoveToBuild(int typeOrPosition, bool tabletZoom) = 0;
    virtual void onMoveToBuildAndOpen(int keyOrPosition, int kind, float duration, bool clamp) = 0;
    virtual void onMoveToPos(float x, float y, int kind, float duration, float scale, bool clamp, bool force) = 0;
    virtual void moveToKugong() = 0;
    virtual void setUnMoveScence(bool lock) = 0;
    virtual float getTouchLayerScale() const = 0;
    virtual void setTouchEnabled(bool enabled) = 0;

    // --- the guides ---
    virtual void startGuide(float dt) = 0;
    virtual void setClickId(int id) = 0;
    virtual void autoClickGuideArea() = 0;
    virtual bool addFunBuildGuide() = 0;
    virtual void removeFunBuildGuide() = 0;
    virtual int findCanBuildTile(int position, int type) = 0;
    virtual engine::Node* getBuildById(int typeOrPosition, bool lockCamera) = 0;
    virtual engine::Node* getBuildNameById(int type, const std::string& key, int num, bool showLight) = 0;
    virtual engine::Node* getLayoutMember(const std::string& name) const = 0;
    virtual engine::Node* getSOSBtn() const = 0;
    virtual engine::Node* getGoldMineNode() const = 0;
    virtual engine::Node* getHangmu() const = 0;
    virtual engine::Node* getCargoRewardNode() const = 0;
    virtual engine::Node* getRescueHelicopterNode() const = 0;
    // The watch tower's building node and its fix-radar bubble; null without a tower (or bubble).
    virtual engine::Node* getGuideWatchTower() const = 0;
    virtual engine::Node* getFixRadarBubble() const = 0;
    // The city's part of a tutorial step's cartoon by its name ("showShip", ...); false for a name
    // the city does not know (nothing done).
    virtual bool runGuideCartoon(const std::string& name) = 0;
    // A user action on a framed target stops its shadow pulse when it is a building.
    virtual void stopGuideShadow(engine::Node* target) = 0;

    // --- the upgrade dialog, its requirement rows and the build list ---
    // The button ring of the building with that key, as if it was tapped.
    virtual void showBuildBtns(int key) = 0;
    // The preview of a building type on a free position, and its removal.
    virtual void showTmpBuild(int position, int type) = 0;
    virtual void hideTmpBuild(int position) = 0;
    // Stops the camera's running move.
    virtual void stopMoveToPos() = 0;
    // Goes to a building key (above 1000) or position and highlights it.
    virtual void onMoveToBuildAndPlay(int target, bool keepCamera) = 0;
    // Goes to the activity building of that id and points the arrow at it.
    virtual void onMoveToActBuildingAndPlay(int activityId, bool keepArrow) = 0;

    // --- the rescue helicopter's dialogs ---
    // The helicopter's step: 0 prepares the rescue flight, 2 launches an explore flight.
    virtual void helicopterCall(int step) = 0;
    // --- the castle colour ---
    // Tints every building with the player's building colour again.
    virtual void updateAllBuildingsColor() = 0;
    // The camera on the castle and the castle colour picker opened.
    virtual void showChangeColorPanel() = 0;

    // --- the friends' gold mine ---
    // The number of the mine's workers waiting to walk out.
    virtual void setWaitKugongCount(int count) = 0;
    // A run starts (the mine's picture fades out over 2 s, its working flag shows) or its reward is
    // taken (the picture fades in over 2 s, the flag hides).
    virtual void fadeGoldMine(bool working) = 0;

protected:
    ~HVRCitySeam() = default;
};
