/*
 * Builds the folder of resource-help reports, whose list exists from construction and is refilled
 * from "collect" on each parse.
 */
#include "model/HVRMailResourceHelpCellInfo.h"

#include "model/HVRMailReports.h"
#include "model/HVRMailResourceHelpInfo.h"

using namespace engine;

HVRMailResourceHelpCellInfo::HVRMailResourceHelpCellInfo() : reports(Array::create()) {
    // Set at construction too, so a folder that was never parsed already has its type and channel.
    HVRMailReports::keepFolderKind(*this, kMailType);
}

HVRMailResourceHelpCellInfo* HVRMailResourceHelpCellInfo::create() {
    auto* info = new HVRMailResourceHelpCellInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailResourceHelpCellInfo::parse(const Dictionary* mail) {
    HVRMailInfo::parse(mail);
    HVRMailReports::keepFolderKind(*this, kMailType);
    HVRMailReports::readReports<HVRMailResourceHelpInfo>(mail, "collect", reports.get());
}
