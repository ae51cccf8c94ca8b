#include "controller/HVRChatController.h"

HVRChatController* HVRChatController::getInstance() {
    static HVRChatController* controller = new HVRChatController();
    return controller;
}
