/*
 * Picks the language, then loads the text table for it and the game database, choosing for each
 * between a downloaded copy and the packaged one. The language comes from the stored preference,
 * else from the device, and is then narrowed by region and by the tables that exist. init() runs
 * when the singleton is made and again for a reload, releasing the old tables first, so a table
 * pointer taken before a reload must not be used after it.
 */
#include "controller/HVRLocalController.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRStaticTables.h"
#include "Ext/HVRXMLParser.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

const std::string kLocalFolder = HVRStaticTables::kLocalFolder;
const std::string kDatabaseFile = HVRStaticTables::kDatabaseFileName;

// A pack version whose downloaded copies are never used.
const char* const kIgnoredPackVersion = "1.0.1487";

// Device language to code: the first row whose text occurs in the device language wins.
struct LanguageRule {
    const char* contains;
    const char* code;
};
// The order matters because the match is by substring: "zh-Hant-HK" hits the second row and gives
// "zh_TW". Codes without a text table, such as "ko", may stand here; getLanguageFileName turns
// them into "en".
const LanguageRule kLanguageRules[] = {
    {"zh_TW", "zh_TW"}, {"zh-Hant", "zh_TW"}, {"zh_CN", "zh_CN"}, {"zh-Hans", "zh_CN"}, {"en", "en"},
    {"pt", "pt"},       {"tr", "tr"},         {"fr", "fr"},       {"no", "no"},         {"ko", "ko"},
    {"ja", "ja"},       {"nl", "nl"},         {"it", "it"},       {"de", "de"},         {"es", "es"},
    {"th", "th"},       {"ru", "ru"},         {"pl", "pl"},
};

// The codes a text table exists for.
bool isTableLanguage(const std::string& code) {
    return code == "en" || code == "zh_TW" || code == "zh_CN" || code == "th";
}

// Channels that always read simplified Chinese.
bool isChineseRegion(const std::string& region) {
    return region == "wesmoor" || region == "common" || region == "tencent";
}

}  // namespace

HVRLocalController::HVRLocalController() : m_writablePath(FileUtils::getInstance()->getWritablePath()) {}

HVRLocalController::~HVRLocalController() { purgeData(); }

void HVRLocalController::purgeData() {
    if (m_textTable) m_textTable->release();
    if (m_database) m_database->release();
    // Nulled after the release so that a second purge, from init or the destructor, does not
    // release twice.
    m_textTable = nullptr;
    m_database = nullptr;
}

void HVRLocalController::init() {
    purgeData();
    UserDefault* store = UserDefault::getInstance();
    std::string storedAppVersion = store->getStringForKey("current-app-version-code");
    // Read before getLanguageFileName below, which empties this key when the language changes.
    std::string packVersion = store->getStringForKey("current-version-code");
    std::string runningVersion = HVRDevice::getVersionName();
    // Downloaded copies only for the app version they were fetched for (or an older running app);
    // versions compare by number, component by component.
    bool packagedOnly = storedAppVersion.empty() || packVersion == kIgnoredPackVersion ||
                        HVRCommonUtils::compareVersion(runningVersion, storedAppVersion) > 0;

    std::string code = getLanguageFileName();
    std::string textFile = "text_" + code + ".ini";
    std::string packagedText = kLocalFolder + textFile;
    // This region reads its own packaged Chinese table, and setting packagedOnly here keeps the
    // database packaged as well, so it must come before firstChoice is called.
    if (HVRGlobalData::shared()->publishRegion == "common") {
        packagedText = kLocalFolder + "text_zh_CN_v.ini";
        packagedOnly = true;
    }
    FileUtils* files = FileUtils::getInstance();
    auto firstChoice = [&](const std::string& downloaded, const std::string& packaged) {
        return !packagedOnly && files->isFileExist(downloaded) ? downloaded : packaged;
    };

    std::string packagedDatabase = kLocalFolder + kDatabaseFile;
    // The packaged path is passed a second time as the fallback for a downloaded copy that exists
    // but cannot be read.
    m_database = HVRXMLParser::parseWithFile(firstChoice(m_writablePath + kDatabaseFile, packagedDatabase),
                                             packagedDatabase);
    if (!m_database) {
        logMessage("HVRLocalController: no readable game database (%s)", packagedDatabase.c_str());
        m_database = HVRXMLParser::create();
        // create() hands out no lasting reference, so one is taken here to balance the release in
        // purgeData; a table from parseWithFile is kept without a further retain.
        m_database->retain();
    }
    m_textTable = HVRIniParser::parseWithFile(firstChoice(m_writablePath + textFile, packagedText), packagedText);
    if (!m_textTable) {
        logMessage("HVRLocalController: no readable text table (%s)", packagedText.c_str());
        m_textTable = HVRIniParser::create();
        m_textTable->retain();
    }
}

std::string HVRLocalController::getLanguageFileName() {
    if (!m_languageCode.empty()) return m_languageCode;
    UserDefault* store = UserDefault::getInstance();
    std::string stored = store->getStringForKey("preferred-language");
    std::string code = stored.empty() ? getLanguageFileNameBasedOnUserSystem() : stored;
    if (!isTableLanguage(code)) code = "en";
    // The region overrides even a stored preference, so it comes after the choice of language; the
    // check for the packaged file comes last, so that whatever was chosen can still fall back to
    // "en".
    if (isChineseRegion(HVRGlobalData::shared()->publishRegion)) code = "zh_CN";
    if (!hasTextTable(code)) code = "en";
    m_languageCode = code;
    // Also true on a first start, when nothing is stored. A device set to "ko-KR" gives "ko", then
    // "en", and "en" is stored; the next start finds it equal and writes nothing.
    if (code != stored) {
        // A new language: the next update check fetches its text pack.
        store->setStringForKey("preferred-language", code);
        store->setStringForKey("current-version-code", "");
        store->flush();
    }
    return code;
}

bool HVRLocalController::hasTextTable(const std::string& code) {
    // Looks for the packaged file only; a downloaded table alone does not make a language
    // available.
    return isTableLanguage(code) && FileUtils::getInstance()->isFileExist(kLocalFolder + "text_" + code + ".ini");
}

std::string HVRLocalController::getLanguageFileNameBasedOnUserSystem() {
    std::string language = HVRDevice::getLanguage();
    for (const LanguageRule& rule : kLanguageRules)
        if (language.find(rule.contains) != std::string::npos) return rule.code;
    return "en";
}
