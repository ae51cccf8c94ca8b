#include "view/dialog/HVRMonsterAttackDetailDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

HVRMonsterAttackDetailDlg* HVRMonsterAttackDetailDlg::create(uint32_t tileIndex) {
    auto* dialog = new (std::nothrow) HVRMonsterAttackDetailDlg();
    if (!dialog) return nullptr;
    dialog->m_index = tileIndex;
    if (!dialog->init() || !CCBLoadFile(kLayout, dialog, dialog)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

HVRMonsterAttackDetailDlg::~HVRMonsterAttackDetailDlg() { HVRMonsterAttackDetailSeam::detach(this); }

void HVRMonsterAttackDetailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRMonsterAttackDetailSeam::attach(this);
}

void HVRMonsterAttackDetailDlg::onExit() {
    HVRMonsterAttackDetailSeam::detach(this);
    HVRBaseDialog::onExit();
}
