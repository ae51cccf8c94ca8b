#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSeam.h"

// What the controller layer asks of the main screen while it exists (HVRGameUI attaches itself
// for its lifetime). What the screen shows of the records (gold, resources, bars) follows their
// notifications instead; these are the few things only the screen can do. With no main screen
// attached a caller does nothing and loses nothing.
//
// To add an operation: declare it here, implement it in HVRGameUI (marked override) and call it
// through HVRMainScreenSeam::current().
class HVRMainScreenSeam : public HVRSeam<HVRMainScreenSeam> {
public:
    // The frame of a full-screen view (HVRDialogController::PopupFrameMode).
    virtual void showPopupView(int mode) = 0;
    virtual void setPopupTitleName(const std::string& title) = 0;
    // The gold store panel of the frame.
    virtual void showGoldBuyPanel() = 0;
    // The build-queue column and the node its cells hang on.
    virtual engine::Node* getBuildQueueNode() const = 0;
    virtual void updateBuildState(bool show, int unused = 0) = 0;
    // The city's burning state and its button.
    virtual void showCityFireBtn(engine::Ref* object) = 0;
    // The tester feedback marker.
    virtual void setTestFBFlame() = 0;
    // Ends a building move in progress.
    virtual void onCancelMoveBuild() = 0;
    // The wait view of a queue rent, on the build-queue column; null without the column.
    virtual engine::Node* showBuildQueueWaitView() = 0;
    // A collection reply's reward list flies in and the bag takes its new counts (FlyReward).
    virtual void flyCollectReward(engine::Dictionary* reply) = 0;
    // The hint that a better hero-equipment piece (its uuid) waits to be worn.
    virtual void showBetterEqum(const std::string& uuid) = 0;

    // --- the guides ---
    // Points the arrow at a main-screen button (the daily tasks' go action).
    virtual void onMoveAndPlay(int target) = 0;
    virtual void setQuestHintIdleCount(int count) = 0;
    virtual void setNewPlotFinish() = 0;
    virtual void showQuestUnlockPanel() = 0;
    virtual void CheckGuideUIShow() = 0;
    virtual void updateForeGuide() = 0;
    // A guide target of the screen by its code ("UI_..."), or null.
    virtual engine::Node* getNodeByIndex(const std::string& name) const = 0;
    virtual void autoClickByIndex(const std::string& name) = 0;
    virtual engine::Node* getGuideReturnNode() const = 0;

    // --- the world model ---
    // Stores the player's gold and shows it.
    virtual void updateGold(int64_t gold) = 0;
    // The bookmark entry of the frame.
    virtual void setFavoriteIconVisible(bool visible) = 0;
    // The home button's glow after the first march.
    virtual void showHomeBtnGuideLight() = 0;
    // The VIP screen, as the VIP button opens it.
    virtual void openVipScreen() = 0;

    // --- the battles ---
    // Hides the screen's bars and entries while a replay plays.
    virtual void UIHide() = 0;

    // --- the player's profile ---
    // The chat line shows the channel's newest message again (0 the kingdom), after a rename.
    virtual void refreshChatInfo(int channel) = 0;
    // --- the alliance commands ---
    // Stores the stage of the alliance join guide (2 once the player is in an alliance).
    virtual void saveSanBuQuStage(int stage) = 0;
    // --- the alliance ---
    // The player left the alliance: the join guide goes back to its first stage.
    virtual void onLeaveAllianceForSanBuQu() = 0;
    // The chat line's channel: 0 kingdom, 2 alliance.
    virtual void changeChatChannel(int channel) = 0;
    // --- the chat ---
    // The chat line shows the newest message of the channel's list (0 kingdom, 2 alliance).
    virtual void updateChatInfo(int channel) = 0;
    // --- the event rewards ---
    // World points where reward icons fly: the store button and the player's portrait.
    virtual engine::Vec2 getStoreWorldPoint() const = 0;
    virtual engine::Vec2 getHeadPicWorldPoint() const = 0;
    // --- the reports shared in chat ---
    // The mail sheets, loaded once for the screen, before a report reader opens.
    virtual void loadMailResource() = 0;
    virtual void loadBattleReportResource() = 0;

protected:
    ~HVRMainScreenSeam() = default;
};
