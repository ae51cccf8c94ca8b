/*
 * Turns one dictionary of equipment properties into a record in a single pass of the constructor;
 * create() only adds the autorelease. Plain attributes are copied first, then the numbered keys,
 * whose maps use the same index from 1 as the keys. SetInfoFromServer() does nothing, so a server
 * dictionary leaves the record as it was.
 */
#include "model/EquipmentInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

std::string numbered(const char* key, int index) { return key + std::to_string(index); }

}  // namespace

EquipmentInfo* EquipmentInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new EquipmentInfo(item), true);
}

EquipmentInfo::EquipmentInfo(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    level = R::getInt(d, "level");
    site = R::getInt(d, "site");
    color = R::getInt(d, "color");
    name = R::getString(d, "name");
    description = R::getString(d, "description");
    icon = R::getString(d, "icon");
    cost = R::getString(d, "cost");
    time = R::getInt(d, "time");
    breakDown = R::getInt(d, "break_down");
    breakUp = R::getInt(d, "break_up");
    show = R::getString(d, "show");

    // Gaps are allowed here: with only "material1" and "material3" filled, both are read.
    for (int n = 1; n <= kMaxIndex; ++n) {
        std::string material = R::getString(d, numbered("material", n));
        if (material.empty()) continue;
        materials.push_back(material);
        std::vector<std::string> parts = H::split(material, ";");
        // A text without a count stays in materials but adds nothing to materialNeeds.
        if (parts.size() < 2) continue;
        // A new item starts at 0, so "7;2" and "7;3" give item 7 a need of 5. The sum is made in
        // 64 bits so that it cannot overflow before it is narrowed.
        int& need = materialNeeds[H::parseInt(parts[0])];
        need = H::clampInt(static_cast<int64_t>(need) + H::parseInt(parts[1]));
    }
    sonEquipment = R::getInt(d, "son_equipment");

    for (int n = 1; n <= kMaxIndex && R::has(d, numbered("show", n)); ++n) shows[n] = R::getString(d, numbered("show", n));
    for (int n = 1; n <= kMaxIndex && R::has(d, numbered("num", n)); ++n) nums[n] = R::getFloat(d, numbered("num", n));
    for (int n = 1; n <= kMaxIndex && R::has(d, numbered("para", n)); ++n) {
        // Taking the reference first creates the entry, so a "para" key with an empty text still
        // appears in paras.
        std::vector<float>& list = paras[n];
        for (const std::string& piece : H::split(R::getString(d, numbered("para", n)), "|"))
            list.push_back(static_cast<float>(H::parseInt(piece)));
    }
}

void EquipmentInfo::SetInfoFromServer(const engine::Dictionary*) {}
