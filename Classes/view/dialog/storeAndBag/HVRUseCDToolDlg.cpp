/*
 * Creates the dialog in two steps, construction then init, whose result decides whether callers
 * get it.
 */
#include "view/dialog/storeAndBag/HVRUseCDToolDlg.h"

HVRUseCDToolDlg* HVRUseCDToolDlg::create() {
    auto* dialog = new HVRUseCDToolDlg();
    return engine::autoreleasedOrNull(dialog, dialog->init());
}
