#include "view/dialog/Christmas/HVRSnowBallActDlg.h"

HVRSnowBallActDlg* HVRSnowBallActDlg::create() {
    auto* page = new HVRSnowBallActDlg();
    return engine::autoreleasedOrNull(page, page->init());
}
