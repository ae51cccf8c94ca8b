/*
 * Paints one row of the help list from a help record and passes a tap on its button to the owning
 * dialog. create() runs init(), which loads the layout; the loader calls back into
 * onAssignCCBMemberVariable and onResolveCCBCCControlSelector to hook up the widgets and the
 * button. bind() then repaints the row for a record and can be called again for another one.
 * Widgets are null-checked before use, so a layout that lacks one still gives a working row.
 */
#include "view/dialog/alliance/AllianceHelpViewCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRAllianceHelpInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Types 6 and 11 share one wording, and type 0 also names the level. A type without a case shows
// its number, so type 7 reads "type7".
std::string askedText(const HVRAllianceHelpInfo& info) {
    switch (info.getAllianceHelpType()) {
        case 0: return text("115082", {std::to_string(info.getLevel()), info.getBuildingName()});
        case 6:
        case 11: return text("115080", {info.getBuildingName()});
        case 3: return text("115081");
        default: return "type" + std::to_string(info.getAllianceHelpType());
    }
}

}  // namespace

AllianceHelpViewCell* AllianceHelpViewCell::create() {
    auto* cell = new (std::nothrow) AllianceHelpViewCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

AllianceHelpViewCell::~AllianceHelpViewCell() {
    // The head image may still be working on a picture when the row is destroyed, so it is
    // cancelled first.
    if (m_headImg) m_headImg->cancelHeadImg();
}

bool AllianceHelpViewCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    // The widget members are filled during this call, so the button title below has to come after
    // it. A layout that fails to load does not fail init().
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_headImg = HVRHeadImgNode::create();
    if (m_headImg) addChild(m_headImg.get());
    if (m_helpBtn) setButtonTitle(m_helpBtn.get(), text("115078").c_str());
    return true;
}

void AllianceHelpViewCell::bind(HVRAllianceHelpInfo* info, HVRAllianceHelpDlg* owner) {
    setAllianceHelpInfo(info);
    m_owner = owner;
    // The look and the picture are reset before the null check, so a row reused without a record
    // does not keep the previous player's picture.
    setShowTreatment(false);
    if (m_headImg) m_headImg->cancelHeadImg();
    if (m_picNode) m_picNode->removeAllChildren();
    if (!info) return;
    if (m_descTxt) m_descTxt->setString(askedText(*info));
    if (info->getAllianceHelpType() == 3) setShowTreatment(true);
    if (m_picNode) {
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(info->getPic()))) {
            HVRCommonUtils::setSpriteMaxSize(head, kPicSize, true);
            m_picNode->addChild(head);
        }
        // The stock picture is already in m_picNode here; a custom one is requested for the same
        // node and size.
        if (m_headImg && HVRCommonUtils::isUseCustomPic(info->getPicVer()))
            m_headImg->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(info->getSenderId(), info->getPicVer()),
                                       1.0f, kPicSize, true, Vec2::ZERO);
    }
    if (m_nameLabel) m_nameLabel->setString(info->getName());
    if (m_progressTxt)
        m_progressTxt->setString(text("115078") + " " + std::to_string(info->getCurrentHelp()) + "/" +
                                 std::to_string(info->getAmount()));
    // An amount of 0 (or less) draws an empty bar.
    double progress = info->getAmount() > 0 ? static_cast<double>(info->getCurrentHelp()) / info->getAmount() : 0.0;
    // Helps beyond the amount must not stretch the bar: 12 of 10 gives 1.2 and is cut to 1.0,
    // while 3 of 10 stays 0.3.
    progress = std::min(1.0, std::max(0.0, progress));
    if (m_progress) m_progress->setScaleX(static_cast<float>(progress));
    if (m_progressTreatment) m_progressTreatment->setScaleX(static_cast<float>(progress));
    if (m_helpBtn) {
        // Just a request with stats 1 offers the button. Asking the owner about pending helps
        // keeps it disabled when the row is bound again before the help is settled.
        m_helpBtn->setVisible(info->getStats() == 1);
        m_helpBtn->setEnabled(!(owner && owner->isHelpPending(info->getHelpId())));
    }
}

// The two looks exclude each other: m_bg goes with m_progress, m_bg_guang with
// m_progressTreatment.
void AllianceHelpViewCell::setShowTreatment(bool treatment) {
    if (m_bg) m_bg->setVisible(!treatment);
    if (m_progress) m_progress->setVisible(!treatment);
    if (m_bg_guang) m_bg_guang->setVisible(treatment);
    if (m_progressTreatment) m_progressTreatment->setVisible(treatment);
}

void AllianceHelpViewCell::onHelpClick(Ref*, Control::EventType) {
    // The status is read again because the record can change between bind() and the tap.
    if (!m_info || m_info->getStats() != 1) return;
    // Disabled before the owner is called, so a quick second tap does not ask twice; a later
    // bind() sets the state anew.
    if (m_helpBtn) m_helpBtn->setEnabled(false);
    if (m_owner) m_owner->helpOne(m_info->getHelpId());
}

SelectorResolver::MenuItemHandler AllianceHelpViewCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceHelpViewCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The string has to equal the selector name in the layout, or the button gets no handler from
    // here.
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    return {};
}

// The quoted names are those of the layout's nodes, and the type in each line has to fit the
// node's class.
bool AllianceHelpViewCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabelTTF*, m_nameLabel);
    HVR_BIND_MEMBER("m_descTxt", HVRLabel*, m_descTxt);
    HVR_BIND_MEMBER("m_progressTxt", HVRLabel*, m_progressTxt);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_bg", Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bg_guang", Sprite*, m_bg_guang);
    HVR_BIND_MEMBER("m_progressTreatment", Scale9Sprite*, m_progressTreatment);
    return false;
}
