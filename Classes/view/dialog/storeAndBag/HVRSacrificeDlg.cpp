/*
 * Constructs the wishing pool dialog first, since the inherited init() runs on the finished object
 * and its result feeds autoreleasedOrNull.
 */
#include "view/dialog/storeAndBag/HVRSacrificeDlg.h"

HVRSacrificeDlg* HVRSacrificeDlg::create() {
    auto* dialog = new HVRSacrificeDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
