#pragma once

#include <string>

#include "Engine.h"

class HVRIniParser;
class HVRXMLParser;

// Chooses the language and owns the text table and the game database of the process.
class HVRLocalController : public engine::Ref {
public:
    static HVRLocalController* shared();
    // Destroys the singleton (a new process, for tests).
    static void purge();
    ~HVRLocalController() override;

    // (Re)loads both tables.
    void init();
    void purgeData();

    HVRIniParser* TextINIManager() const { return m_textTable; }
    HVRXMLParser* DBXMLManager() const { return m_database; }

    // The chosen language code, cached after the first call.
    std::string getLanguageFileName();
    // The code the device language maps to.
    std::string getLanguageFileNameBasedOnUserSystem();
    // Empties the cached code (the language setting does so before init).
    void clearLanguageCache() { m_languageCode.clear(); }

private:
    HVRLocalController();

    std::string m_writablePath;
    HVRXMLParser* m_database = nullptr;
    HVRIniParser* m_textTable = nullptr;
    std::string m_languageCode;
};
