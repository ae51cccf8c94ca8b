#include "controller/HVRLuaController.h"

#include "command/CommonCommands.h"
#include "model/HVRDictReader.h"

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

void HVRLuaController::initPackInfo(const engine::Dictionary* d) {
    const std::string version = HVRDictReader::getString(d, "luaVersion");
    const std::string versionV3 = HVRDictReader::getString(d, "luaVersion_v3");
    if (!version.empty()) luaVersion = version;
    if (!versionV3.empty()) luaVersionV3 = versionV3;
    luaCode = HVRDictReader::getString(d, "luaCode");
    luaCodeV3 = HVRDictReader::getString(d, "luaCode_v3");
    luaZipSize = HVRDictReader::getInt(d, "luazipSize");
    luaSize = HVRDictReader::getInt(d, "luaSize");
}

void HVRLuaController::addSystemUpdate(double countDown, bool atLogin, const std::string& tip, int type,
                                       const std::string& icon) {
    engine::logMessage("HVRLuaController::addSystemUpdate %s (type %d, at %.0f, login %d, icon \"%s\")", tip.c_str(), type,
                       countDown, atLogin ? 1 : 0, icon.c_str());
    m_systemUpdates.push_back({countDown, atLogin, tip, type, icon});
}
