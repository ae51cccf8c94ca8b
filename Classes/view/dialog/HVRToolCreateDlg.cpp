#include "view/dialog/HVRToolCreateDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "controller/HVRBuildingController.h"

HVRToolCreateDlg* HVRToolCreateDlg::create() {
    auto* dialog = new HVRToolCreateDlg();
    return engine::autoreleasedOrNull(dialog, dialog->initWorkshop());
}

bool HVRToolCreateDlg::initWorkshop() {
    if (!HVRArcBaseDlg::init(2)) return false;
    m_workshopKey = HVRBuildingController::getInstance()->getMaxLvBuildByType(kWorkshopType, 999);
    if (m_workshopKey == 0) return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    return CCBLoadFile(kLayout, this, this) != nullptr;
}
