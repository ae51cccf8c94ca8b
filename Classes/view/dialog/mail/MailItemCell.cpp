/*
 * Shows one picture and name tile and, for a tile with an id, opens a general's skill view on a
 * tap. The strings are stored before init, which holds a sprite sheet, loads the layout and fills
 * it; the destructor gives the sheet back. The content is set separately after creation and is
 * read only at the tap, so it must be in place by then.
 */
#include "view/dialog/mail/MailItemCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGeneralInfo.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"

using namespace engine;

MailItemCell* MailItemCell::create(const std::string& name, const std::string& picture, const std::string& id) {
    auto* cell = new (std::nothrow) MailItemCell();
    if (!cell) return nullptr;
    cell->m_name = name;
    cell->m_picture = picture;
    cell->m_id = id;
    return autoreleasedOrNull(cell, cell->init());
}

// Releases the sheet only if init got as far as taking it, which keeps the load and release calls
// paired.
MailItemCell::~MailItemCell() {
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool MailItemCell::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout loads, so a tile that fails below still releases its sheet when
    // destroyed.
    m_sheet = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_nameTxt) m_nameTxt->setString(m_name);
    // A missing picture leaves the icon node empty and the tile still works; an existing one is
    // limited to 85.
    if (m_icon)
        if (Sprite* picture = HVRLoadSprite::createSprite(m_picture))
            m_icon->addChild(HVRCommonUtils::setSpriteMaxSize(picture, 85));
    if (m_btn && m_id.empty()) m_btn->setEnabled(false);
    return true;
}

// The id is tested again although init disables the button without one, since the method is public
// and can be called directly.
void MailItemCell::clickAbilityHandle(Ref*, Control::EventType) {
    if (m_id.empty()) return;
    HVRGeneralInfo* general = HVRGeneralInfo::create(m_content.get());
    // Without content the general built above has no report data, so the fallback XML general
    // fills it instead.
    if (!m_content) general->setXMLGeneralInfo(kFallbackGeneral);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The cast limits this to a battle detail view on top; another kind of current dialog stays
    // open under the skill view.
    if (auto* detail = dynamic_cast<HVRMailBattleDetailDlg*>(dialogs->getCurrentDialog())) dialogs->removeDialog(detail);
    if (HVRGeneralSkillListDlg* tree = HVRGeneralSkillListDlg::create(general, m_id, ""))
        dialogs->addDialogInView(tree, true);
}

SelectorResolver::MenuItemHandler MailItemCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler MailItemCell::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("clickAbilityHandle", clickAbilityHandle);
    return {};
}

bool MailItemCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btn", ControlButton*, m_btn);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    return false;
}
