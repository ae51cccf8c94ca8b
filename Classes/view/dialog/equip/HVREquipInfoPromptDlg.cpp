/*
 * Offers the actions for one owned piece next to its attribute rows: take it off or give it up,
 * open its sockets, or put it on. init binds the layout, then updateData arranges the buttons by
 * whether the piece is worn. onTouchEnded tests the three buttons in turn and calls onRemove,
 * onSockets or onPutOn. These work on a copy of the uuid, because the dialog is closed before the
 * controller is called or the next dialog opens. For putting on, chooseSite settles the site and
 * which worn piece gives way.
 */
#include "view/dialog/equip/HVREquipInfoPromptDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/equip/HVREquipInfoDlg.h"
#include "view/dialog/equip/HVREquipmentInfoCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheet = 500;

void hint(const char* key) { HVRCommonUtils::flyHint("", "", H::text(key), 0, 3.0f); }

}  // namespace

// A wantedSite above 0 asks for that site; 0 or less leaves the choice to chooseSite.
HVREquipInfoPromptDlg* HVREquipInfoPromptDlg::create(const std::string& uuid, int wantedSite) {
    if (uuid.empty() || !HVREquipmentController::getInstance()->getEquipmentByUuid(uuid)) return nullptr;
    auto* dialog = new (std::nothrow) HVREquipInfoPromptDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(uuid, wantedSite));
}

HVREquipInfoPromptDlg::~HVREquipInfoPromptDlg() {
    // Balances the load in init, and only if init got that far.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipInfoPromptDlg::init(const std::string& uuid, int wantedSite) {
    if (!HVRBaseDialog::init()) return false;
    m_uuid = uuid;
    m_wantedSite = wantedSite;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    if (m_infoList) {
        m_scroll = ScrollView::create(m_infoList->getContentSize());
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        m_infoList->addChild(m_scroll.get());
        if (m_cellNode) {
            // Held by hand while the node has no parent: removeFromParent drops the old parent's
            // reference before the scroll view takes one.
            m_cellNode->retain();
            m_cellNode->removeFromParent();
            m_cellNode->setAnchorPoint(Vec2(0, 1));
            m_cellNode->setPosition(Vec2(-252, 2));
            m_scroll->addChild(m_cellNode.get());
            m_cellNode->release();
        }
    }
    // Both need the bound nodes, and updateCellData also sizes m_scroll, so they run last.
    updateData();
    updateCellData();
    return true;
}

void HVREquipInfoPromptDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVREquipInfoPromptDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Removing the dialog may drop its last reference. Callers therefore copy what they still need
// from the members first, or hold a reference of their own.
void HVREquipInfoPromptDlg::onClose() { HVRDialogController::getInstance()->removeDialog(this); }

void HVREquipInfoPromptDlg::updateData() {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(m_uuid);
    if (!piece || !definition) return;
    if (m_text_name) m_text_name->setString(H::text(definition->name));
    if (m_headNode) {
        m_headNode->removeAllChildren();
        if (Sprite* frame = HVRLoadSprite::createSprite(workshop->getToolEqBgByColor(definition->color))) m_headNode->addChild(frame, 10);
        if (Sprite* icon = HVRLoadSprite::createSprite(definition->icon + ".png")) m_headNode->addChild(icon, 20);
    }
    // m_install takes its height from m_remove, so the two stay in line; -130 stands in when
    // m_remove is not bound.
    const float y = m_remove ? m_remove->getPositionY() : -130;
    // A worn piece shows two buttons, at x -130 and 130. Otherwise there are three: m_install at
    // 0, m_remove at 200, and m_equipment where the layout put it. m_remove changes its title with
    // the state, matching the two branches of onRemove.
    if (piece->isEquipped) {
        if (m_remove) {
            m_remove->setPosition(Vec2(-130, y));
            HVRCommonUtils::setButtonTitle(m_remove.get(), H::text("77100010"));
        }
        if (m_install) {
            m_install->setPosition(Vec2(130, y));
            HVRCommonUtils::setButtonTitle(m_install.get(), H::text("77100011"));
        }
        if (m_equipment) m_equipment->setVisible(false);
    } else {
        if (m_remove) {
            m_remove->setPosition(Vec2(200, y));
            HVRCommonUtils::setButtonTitle(m_remove.get(), H::text("77100012"));
        }
        if (m_install) {
            m_install->setPosition(Vec2(0, y));
            HVRCommonUtils::setButtonTitle(m_install.get(), H::text("77100011"));
        }
        if (m_equipment) {
            m_equipment->setVisible(true);
            HVRCommonUtils::setButtonTitle(m_equipment.get(), H::text("77100001"));
        }
    }
}

void HVREquipInfoPromptDlg::updateCellData() {
    if (!m_cellNode) return;
    // Cleared first, so a repeated call does not stack a second set of rows on the old ones.
    m_cellNode->removeAllChildren();
    const float y = HVREquipmentInfoCell::fillRows(m_cellNode.get(), m_uuid, Color3B(200, 200, 200));
    if (m_scroll && m_infoList) {
        m_scroll->setContentSize(Size(m_infoList->getContentSize().width, y + 28));
        // Scrolls to the top without animation. For a list 300 high and y = 472 the content is 500
        // high, which gives an offset of -200.
        m_scroll->setContentOffset(Vec2(0, m_infoList->getContentSize().height - (y + 28)), false);
    }
}

// A worn piece is taken off at once; one that is not worn goes to startDesEquipment only after the
// player confirms.
void HVREquipInfoPromptDlg::onRemove() {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    if (!piece) return;
    const std::string uuid = m_uuid;
    if (piece->isEquipped) {
        onClose();
        // The wait interface appears only if the request was really started.
        if (workshop->startTakeOffEquipment(uuid)) HVRGameController::getInstance()->showWaitInterface();
        return;
    }
    // Captured by the callback, this reference keeps the dialog alive until the question is
    // answered, so onClose has a valid object even if the dialog was removed in the meantime.
    HVRSafeObject<HVREquipInfoPromptDlg> self(this);
    if (HVRYesNoDlg* confirm = HVRYesNoDlg::show(H::text("77100033"),
                                                 [self, uuid] {
                                                     self->onClose();
                                                     HVREquipmentController::getInstance()->startDesEquipment(uuid);
                                                 },
                                                 0, false)) {
        confirm->showCancelButton();
        confirm->setYesButtonTitle(H::text("108532"));
        confirm->setNoButtonTitle(H::text("77779901"));
    }
}

void HVREquipInfoPromptDlg::onSockets() {
    // A refusal leaves this dialog open, with only a hint shown.
    if (!HVREquipmentController::getInstance()->isOpenEquipPart()) {
        hint("E100008");
        return;
    }
    const std::string uuid = m_uuid;
    onClose();
    // create gives null if the piece is no longer owned; then this dialog is closed and nothing
    // replaces it.
    if (HVREquipInfoDlg* details = HVREquipInfoDlg::create(uuid)) HVRDialogController::getInstance()->addDialog(details, false, true);
}

// Sets site to where the piece goes and replaced to the site whose piece gives way. False means
// that the piece or its definition is unknown, or that the wanted site cannot be used; site and
// replaced are then left unset.
bool HVREquipInfoPromptDlg::chooseSite(int& site, int& replaced) const {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(m_uuid);
    if (!piece || !definition) return false;
    const int position = definition->position;
    // Outside the range from kFreeSite to kSites a piece has one fixed place, its own position,
    // and m_wantedSite plays no part.
    if (position < HVREquipmentController::kFreeSite || position > HVREquipmentController::kSites) {
        site = replaced = position;
        return true;
    }
    // The sites to search, in order of preference. 5 and 6 are always there, 7 joins from level lv
    // on, and 8 depends on its own flag, so a player below lv may have 5, 6 and 8.
    std::vector<int> order{5, 6};
    if (HVRGlobalData::shared()->playerInfo.level >= workshop->config().lv) order.push_back(7);
    if (workshop->siteEightOpen) order.push_back(8);
    int same = -1;
    for (int candidate : order) {
        const HVREquipmentInfo* worn = workshop->getEquipmentInfoByUuid(workshop->findOnEquipByIndex(candidate));
        // A worn piece of the same series is the one to give way, so the new piece does not join
        // it on a second site.
        if (worn && worn->seriesId == definition->seriesId) {
            same = candidate;
            break;
        }
    }
    if (m_wantedSite > 0) {
        // Two pieces would have to give way here. With the same series on 5 and a wanted site 6,
        // the choice fails if 6 is taken; if 6 is empty, site is 6 and replaced is 5. With no
        // piece of the series worn, both are 6, even when 6 is taken.
        if (same >= 0 && same != m_wantedSite && !workshop->findOnEquipByIndex(m_wantedSite).empty()) return false;
        site = m_wantedSite;
        replaced = same >= 0 ? same : m_wantedSite;
        return true;
    }
    // Without a wanted site, the site of the same series comes first, then the first empty one. If
    // 5 is taken and 6 empty, the result is 6; if all are taken, it is kFreeSite, and the piece
    // there is replaced.
    site = same;
    if (site < 0)
        for (int candidate : order)
            if (workshop->findOnEquipByIndex(candidate).empty()) {
                site = candidate;
                break;
            }
    if (site < 0) site = HVREquipmentController::kFreeSite;
    replaced = site;
    return true;
}

void HVREquipInfoPromptDlg::onPutOn() {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(m_uuid);
    // Refuses a worn piece itself and does not rely on updateData having hidden the button.
    if (!piece || !definition || piece->isEquipped) return;
    // Only pieces with isCore set can run out, and the end second already counts as over: an
    // endTime of 1000 is refused at time 1000 and accepted at 999.
    if (definition->isCore != 0 && piece->endTime <= HVRGlobalData::shared()->getTimeStamp()) {
        hint("77100049");
        return;
    }
    const std::string uuid = m_uuid;
    int site = 0;
    int replaced = 0;
    // Has to run before onClose, as it reads m_uuid and m_wantedSite. The dialog then closes even
    // when no site could be chosen, unlike the refusal above for a piece that has run out.
    const bool chosen = chooseSite(site, replaced);
    onClose();
    if (!chosen) {
        hint("77100069");
        return;
    }
    if (workshop->startPutOnEquipment(uuid, site, replaced)) HVRGameController::getInstance()->showWaitInterface();
}

// Any touch outside m_viewBg closes the dialog, and so does any touch at all if m_viewBg is not
// bound.
bool HVREquipInfoPromptDlg::onTouchBegan(Touch* touch, Event*) {
    if (!m_viewBg || !isTouchInside(m_viewBg.get(), touch)) {
        onClose();
        return false;
    }
    m_armed = true;
    return true;
}

void HVREquipInfoPromptDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_armed) return;
    m_armed = false;
    // The handlers may close the dialog; this reference keeps it alive until the call returns.
    HVRSafeObject<HVREquipInfoPromptDlg> keep(this);
    if (m_remove && isTouchInside(m_remove.get(), touch))
        onRemove();
    else if (m_install && isTouchInside(m_install.get(), touch))
        onSockets();
    else if (m_equipment && isTouchInside(m_equipment.get(), touch))
        onPutOn();
}

// A name the layout lacks leaves its member null, which is why the methods above test these
// members before using them.
bool HVREquipInfoPromptDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_text_name", HVRLabel*, m_text_name);
    HVR_BIND_MEMBER("m_cellNode", Node*, m_cellNode);
    HVR_BIND_MEMBER("m_remove", ControlButton*, m_remove);
    HVR_BIND_MEMBER("m_install", ControlButton*, m_install);
    HVR_BIND_MEMBER("m_equipment", ControlButton*, m_equipment);
    return false;
}
