#include "view/world/HVRScoutDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRScoutDlg* HVRScoutDlg::create(HVRWorldCityInfo& info) {
    auto* dialog = new HVRScoutDlg(info);
    return engine::autoreleasedOrNull(dialog, dialog->init() && CCBLoadFile(kLayout, dialog, dialog) != nullptr);
}
