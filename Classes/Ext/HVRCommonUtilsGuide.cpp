#include "Ext/HVRCommonUtils.h"
#include "command/GuideRecordCommand.h"

void HVRCommonUtils::recordStep(const std::string& name) {
    if (name.empty()) return;
    (new GuideRecordCommand(name))->sendAndRelease();
}
