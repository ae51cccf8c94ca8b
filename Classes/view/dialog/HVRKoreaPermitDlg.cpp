#include "view/dialog/HVRKoreaPermitDlg.h"

#include "Ext/GUI/CCBLoadFile.h"

using namespace engine;

HVRKoreaPermitDlg* HVRKoreaPermitDlg::create(const std::string& title, const std::string& text1,
                                             const std::vector<std::string>& blocks1, const std::string& text2,
                                             const std::vector<std::string>& blocks2) {
    auto* dialog = new (std::nothrow) HVRKoreaPermitDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(title, text1, blocks1, text2, blocks2));
}

bool HVRKoreaPermitDlg::initWith(const std::string& title, const std::string& text1,
                                 const std::vector<std::string>& blocks1, const std::string& text2,
                                 const std::vector<std::string>& blocks2) {
    if (!HVRBaseDialog::init()) return false;
    m_title = title;
    m_text1 = text1;
    m_text2 = text2;
    m_blocks1 = blocks1;
    m_blocks2 = blocks2;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}
