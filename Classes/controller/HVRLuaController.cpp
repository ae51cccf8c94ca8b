#include "controller/HVRLuaController.h"

HVRLuaController* HVRLuaController::getInstance() {
    static HVRLuaController* controller = new HVRLuaController();
    return controller;
}

bool HVRLuaController::initLua() {
    m_started = true;
    return true;
}
