#include "view/dialog/HVRChangeNickNameDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

using namespace engine;

HVRChangeNickNameDlg* HVRChangeNickNameDlg::create(const std::string& kind, const std::string& target) {
    auto* dialog = new (std::nothrow) HVRChangeNickNameDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(kind, target));
}

bool HVRChangeNickNameDlg::initWith(const std::string& kind, const std::string& target) {
    if (!HVRBaseDialog::init()) return false;
    m_kind = kind;
    m_target = target;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}
