#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

class HVRIniParser;
class HVRXMLParser;

// Chooses the language and owns the text table and the game database of the process.
// Downloaded copies in the writable folder replace the packaged ones ("local/...") only when they
// were fetched for this app version or a newer one.
class HVRLocalController : public engine::Ref {
public:
    // Destroys the singleton (a new process, for tests).
    HVR_SINGLETON(HVRLocalController, shared, purge)
    ~HVRLocalController() override;

    // (Re)loads both tables. When neither copy of a table reads, an empty table is held (and the
    // failure logged), so the managers below are never null after init.
    void init();
    void purgeData();

    HVRIniParser* TextINIManager() const { return m_textTable; }
    HVRXMLParser* DBXMLManager() const { return m_database; }

    // The chosen language code ("en", "zh_TW", "zh_CN" or "th"), cached after the first call.
    std::string getLanguageFileName();
    // The code the device language maps to.
    std::string getLanguageFileNameBasedOnUserSystem();
    // Whether the code has a text table of its own: one of the codes above, shipped under "local/".
    static bool hasTextTable(const std::string& code);
    // Empties the cached code (the language setting does so before init).
    void clearLanguageCache() { m_languageCode.clear(); }

private:
    HVRLocalController();
    // A new singleton reads its tables.
    void initSingleton() { init(); }

    std::string m_writablePath;              ///< the writable folder at creation, ending in '/'
    HVRXMLParser* m_database = nullptr;      ///< one reference held; null until init
    HVRIniParser* m_textTable = nullptr;     ///< one reference held; null until init
    std::string m_languageCode;              ///< empty until getLanguageFileName first runs
};
