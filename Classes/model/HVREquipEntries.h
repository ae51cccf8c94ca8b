#pragma once

#include <map>
#include <string>

#include "Ext/HVRSingleton.h"

// What a chat equipment show names of each equipment id. The equipment controller keeps the
// entries (getEquipEntry) and ends them with itself, so a controller made afresh finds none.
class HVREquipEntries {
public:
    HVR_SINGLETON(HVREquipEntries, shared, purgeData)

    // What an equipment show names.
    struct Entry {
        std::string name;    ///< shown name
        std::string number;  ///< shown number
    };
    // The entry of an equipment id, created empty when missing.
    Entry& entry(int equipId) { return entries[equipId]; }

    std::map<int, Entry> entries;

private:
    HVREquipEntries() = default;
};
