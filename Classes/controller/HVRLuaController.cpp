#include "controller/HVRLuaController.h"

#include "command/CommonCommands.h"

bool HVRLuaController::initLua() {
    m_started = true;
    return true;
}

void HVRLuaController::sendCMD(const std::string& name, engine::Dictionary* info) {
    (new LuaCommand(name, info))->sendAndRelease();
}

void HVRLuaController::backCMD(const std::string& name, engine::Dictionary* params) {
    HVRLuaController* controller = getInstance();
    controller->m_lastBackName = name;
    controller->m_lastBackParams = params;
}
