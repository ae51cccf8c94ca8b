// Small helpers shared by the main screen's source files (HVRGameUI*.cpp only).
#pragma once

#include <string>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "Engine.h"

namespace gameui {

// The text of a key from the text table; empty without a table.
inline std::string text(const char* key) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    return table ? table->getObjectByKey(key) : std::string();
}

// The text of a key with its first placeholder filled; a missing text shows the value itself.
inline std::string text(const char* key, const std::string& argument) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    const std::string filled = table ? table->getObjectByKey(key, {argument}) : std::string();
    return filled.empty() ? argument : filled;
}

inline void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

inline bool shown(const engine::Node* node) { return node && node->isVisible(); }

inline void setString(engine::Label* label, const std::string& value) {
    if (label) label->setString(value);
}

inline void setString(HVRLabel* label, const std::string& value) {
    if (label) label->setString(value);
}

inline int currentSceneId() { return HVRSceneController::getInstance()->getCurrentSceneId(); }

inline int mainCityLevel() { return HVRBuildingController::getInstance()->getMainCityLv(true); }

// Whether the host's chat screen stands in for the main screen.
inline bool hostChatShowing() {
    return HVRGlobalData::shared()->nativeMailSwitch == 1 && ChatServiceTarvel::isChatShowing;
}

// The store key of the join-alliance guide's stage.
inline std::string joinGuideKey() { return HVRGlobalData::shared()->playerInfo.uid + "alliance_sanbuqu"; }

inline bool noDialogOpen() { return HVRDialogController::getInstance()->getCurrDlgCount() == 0; }

inline void playSound(const char* name) { HVRSoundController::sharedSound()->playEffects(name); }

inline void playConfirm() { playSound("ui_confirm"); }

// Reports a finished player action to the tutorial.
inline void postGuide(const char* action) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        engine::String::create(action));
}

// Opens a dialog as a full view; null does nothing.
inline void openInView(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

// Opens a dialog as a centred pop-up; null does nothing.
inline void openAsPopup(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

// The picture of a frame; until its sheet is loaded an empty sprite stands for it. Either way it
// carries the frame's name.
inline engine::Sprite* frameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setName(frame);
    return sprite;
}

// In the titan scene, its buttons and touch go off under a dialog the main screen opens.
inline void titanButtonsOff() {
    if (currentSceneId() != HVRSceneController::kTitanSceneId) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTitanButtonsOff);
}

}  // namespace gameui
