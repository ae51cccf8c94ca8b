#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"

// Writes a small English text table and game database where the localisation controller looks for
// the packaged ones: `folder` + "local/text_en.ini" and "local/database.local.xml" (a null text
// leaves its file out). The caller puts the folder on the search path.
inline void writeLocalTables(const std::string& folder, const char* texts, const char* database) {
    std::filesystem::create_directories(folder + "local");
    if (texts) std::ofstream(folder + "local/text_en.ini", std::ios::binary) << texts;
    if (database) std::ofstream(folder + "local/database.local.xml", std::ios::binary) << database;
}

// Reads texts and database items into the running localisation controller's tables (a null text
// reads nothing); a missing table or a database that does not read is a fatal failure.
inline void loadLocalTables(const char* texts, const char* database) {
    HVRLocalController* local = HVRLocalController::shared();
    ASSERT_NE(local->TextINIManager(), nullptr);
    ASSERT_NE(local->DBXMLManager(), nullptr);
    if (texts) local->TextINIManager()->parseText(texts);
    if (database) {
        ASSERT_TRUE(local->DBXMLManager()->initWithText(database));
    }
}
