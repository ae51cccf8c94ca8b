#include "view/dialog/HVRRoleInfoDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "controller/HVRDialogController.h"
#include "model/HVRPlayerInfo.h"

using namespace engine;

HVRRoleInfoDlg* HVRRoleInfoDlg::create(const std::string& uid) {
    auto* dialog = new (std::nothrow) HVRRoleInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(uid));
}

HVRRoleInfoDlg* HVRRoleInfoDlg::create(HVRPlayerInfo* record, int mode) {
    if (!record) return nullptr;
    HVRRoleInfoDlg* dialog = create(record->uid);
    if (dialog) dialog->m_mode = mode;
    return dialog;
}

HVRRoleInfoDlg* HVRRoleInfoDlg::createInfoByUid(const std::string& uid) {
    HVRRoleInfoDlg* dialog = create(uid);
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
    return dialog;
}

bool HVRRoleInfoDlg::initWith(const std::string& uid) {
    if (!HVRBaseDialog::init()) return false;
    m_uid = uid;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

RoleCell* RoleCell::createRole(const std::string& name, const std::string& value, bool, int index, int rows, bool line) {
    auto* cell = new (std::nothrow) RoleCell();
    if (!cell) return nullptr;
    if (!autoreleasedOrNull(cell, cell->initRole(name, value, line))) return nullptr;
    cell->setAnchorPoint(Vec2(0, 0.5f));
    cell->setPosition(Vec2(0, static_cast<float>(rows - index) * kRowHeight));
    return cell;
}

std::string RoleCell::stripColon(const std::string& name) {
    static const std::string kWide = "\xEF\xBC\x9A";  // "："
    if (name.size() >= kWide.size() && name.compare(name.size() - kWide.size(), kWide.size(), kWide) == 0)
        return name.substr(0, name.size() - kWide.size());
    if (!name.empty() && name.back() == ':') return name.substr(0, name.size() - 1);
    return name;
}

bool RoleCell::initRole(const std::string& name, const std::string& value, bool line) {
    if (!Node::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_nameTxt) m_nameTxt->setString(stripColon(name));
    if (m_valueTxt) m_valueTxt->setString(value);
    if (m_line) m_line->setVisible(line);
    return true;
}

SelectorResolver::MenuItemHandler RoleCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler RoleCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool RoleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_valueTxt", Label*, m_valueTxt);
    HVR_BIND_MEMBER("m_maohaoTxt", Label*, m_maohaoTxt);
    HVR_BIND_MEMBER("m_line", Node*, m_line);
    return false;
}
