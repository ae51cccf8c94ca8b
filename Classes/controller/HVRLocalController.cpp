#include "controller/HVRLocalController.h"

#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"

namespace {
HVRLocalController* g_local = nullptr;
}

HVRLocalController::HVRLocalController() : m_writablePath(engine::FileUtils::getInstance()->getWritablePath()) {}

HVRLocalController::~HVRLocalController() { purgeData(); }

HVRLocalController* HVRLocalController::shared() {
    if (!g_local) {
        g_local = new HVRLocalController();
        g_local->init();
    }
    return g_local;
}

void HVRLocalController::purge() {
    if (g_local) g_local->release();
    g_local = nullptr;
}

void HVRLocalController::purgeData() {
    if (m_textTable) m_textTable->release();
    if (m_database) m_database->release();
    m_textTable = nullptr;
    m_database = nullptr;
}

void HVRLocalController::init() {
    purgeData();
    std::string code = getLanguageFileName();
    m_database = HVRXMLParser::parseWithFile("local/database.local.xml", "local/database.local.xml");
    m_textTable = HVRIniParser::parseWithFile("local/text_" + code + ".ini", "local/text_" + code + ".ini");
}

std::string HVRLocalController::getLanguageFileName() {
    if (m_languageCode.empty()) m_languageCode = "en";
    return m_languageCode;
}

std::string HVRLocalController::getLanguageFileNameBasedOnUserSystem() { return "en"; }
