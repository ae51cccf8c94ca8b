#pragma once

#include "Ext/HVRSingleton.h"

#include <string>

// The titan mini-game. So far it holds only the number reading of the titan's database items;
// the game state, the scene and the titan commands come with the titan.
class HVRTitanController {
public:
    // Deletes the singleton; the next getInstance() builds a fresh one.
    HVR_SINGLETON(HVRTitanController, getInstance, destroyInstance)

    // A number of a database attribute, possibly in scientific notation ("1.5e3"), as
    // HVRRecordHelpers::parseSciNumber reads it (the titan records read theirs there).
    static double getDoubleNumFromSciNum(const std::string& text);

    // Ends the titan game (the main screen's home button); counted until the game comes.
    void quit() { ++m_quits; }
    int quits() const { return m_quits; }

private:
    HVRTitanController() = default;
    int m_quits = 0;
};
