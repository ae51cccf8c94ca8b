#pragma once

#include "Engine.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"

// What the report folders (gathering, monster and resource-help mails) share.
namespace HVRMailReports {

// A folder stays of its kind whatever its "type" said.
inline void keepFolderKind(HVRMailInfo& folder, int kind) {
    folder.type = kind;
    folder.channel = HVRMailInfo::channelOf(kind);
}

// Replaces the reports with a Report (create, parse) per dictionary of the list under the key, in
// order, up to the first entry that is no dictionary.
template <class Report>
void readReports(const engine::Dictionary* mail, const char* key, engine::Array* reports) {
    reports->removeAllObjects();
    for (engine::Ref* entry : *HVRDictReader::getArray(mail, key)) {
        auto* dict = dynamic_cast<engine::Dictionary*>(entry);
        if (!dict) break;
        Report* report = Report::create();
        if (!report) break;
        report->parse(dict);
        reports->addObject(report);
    }
}

}  // namespace HVRMailReports
