#pragma once

#include <map>
#include <string>

// The lord's equipment workshop: the equipment entries shown by chat equipment posts.
class HVREquipmentController {
public:
    // What an equipment show names.
    struct EquipEntry {
        std::string name;    ///< shown name
        std::string number;  ///< shown number
    };

    static HVREquipmentController* getInstance();
    // Destroys the controller; the next getInstance() starts empty.
    static void purgeData();

    // The entry of an equipment id, created empty when missing.
    EquipEntry& getEquipEntry(int equipId) { return m_entries[equipId]; }
    bool hasEquipEntry(int equipId) const { return m_entries.count(equipId) > 0; }

private:
    HVREquipmentController() = default;

    std::map<int, EquipEntry> m_entries;
};
