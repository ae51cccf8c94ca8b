#include "controller/HVRLocalController.h"

HVRLocalController* HVRLocalController::shared() {
    static HVRLocalController* controller = new HVRLocalController();
    return controller;
}
