#include "Ext/HVRCommonUtils.h"
#include "command/EventCommands.h"

void HVRCommonUtils::recordStep(const std::string& name) {
    if (name.empty()) return;
    (new GuideRecordCommand(name))->sendAndRelease();
}
