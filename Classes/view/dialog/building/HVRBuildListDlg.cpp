#include "view/dialog/building/HVRBuildListDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRBuildListDlg* HVRBuildListDlg::create(int position) {
    auto* dialog = new HVRBuildListDlg();
    return engine::autoreleasedOrNull(dialog, dialog->initList(position));
}

bool HVRBuildListDlg::initList(int position) {
    if (!HVRArcBaseDlg::init(5)) return false;
    m_position = position;
    setContentSize(engine::Director::getInstance()->getWinSize());
    return CCBLoadFile(kLayout, this, this) != nullptr;
}
