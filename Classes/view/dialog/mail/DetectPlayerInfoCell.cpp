/*
 * Shows the scouted target from a copy of its record taken at creation. init loads the sheet and
 * the layout, then fills the head by one of two paths, with or without a defender, and both paths
 * share the name and coordinate lines. The node registers no touch listener here; its owner passes
 * touches to cellTouch. The sheet is held from init until the destructor.
 */
#include "view/dialog/mail/DetectPlayerInfoCell.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// A head picture scaled by min(1, 100 / its width).
Sprite* headOf(const std::string& picture) {
    Sprite* head = HVRLoadSprite::createSprite(picture);
    if (!head) return nullptr;
    const float width = head->getContentSize().width;
    // A picture 200 wide is scaled to 0.5, while one 80 wide stays at 1, so small pictures are not
    // enlarged. A width of zero skips the division.
    if (width > 0) head->setScale(std::min(1.0f, 100 / width));
    return head;
}

}  // namespace

DetectPlayerInfoCell* DetectPlayerInfoCell::create(const HVRScoutReport::Target& user, int pointType) {
    auto* cell = new (std::nothrow) DetectPlayerInfoCell();
    if (!cell) return nullptr;
    cell->m_user = user;
    cell->m_pointType = pointType;
    return autoreleasedOrNull(cell, cell->init());
}

DetectPlayerInfoCell::~DetectPlayerInfoCell() {
    // The flag pairs the release with the load in init. A cell whose layout failed still gives the
    // sheet back, and one that failed before the load releases nothing.
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

std::string DetectPlayerInfoCell::nameLine(const HVRScoutReport::Target& user) {
    // With a defender the record's own name line is used. Without one, abbr "ABC", no name and
    // count 3 give "(ABC)" followed by the "115312" text filled with 3; a name, when present,
    // replaces that count text.
    if (!user.noDef) return user.nameWithAbbr();
    const std::string prefix = user.abbr.empty() ? "" : "(" + user.abbr + ")";
    if (!user.name.empty()) return prefix + user.name;
    return prefix + text("115312", {std::to_string(user.count)});
}

bool DetectPlayerInfoCell::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheet = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    if (m_user.noDef) {
        if (m_user.hasLevel && m_playHeadNode)
            if (Sprite* head = headOf("territory_building_lv0.png")) m_playHeadNode->addChild(head);
    } else {
        if (Sprite* head = headOf(HVRCommonUtils::getUserHeadPic(m_user.pic))) {
            // State 2 both greys the head and picks text 78000131 below; every other state leaves
            // the colours and picks 78000130.
            if (m_user.heroState == 2) HVRCommonUtils::setSpriteGray(head, true);
            if (m_playHeadNode) m_playHeadNode->addChild(head);
        }
        if (m_suzerain) m_suzerain->setString(text(m_user.heroState == 2 ? "78000131" : "78000130"));
        // The standard head is already in place at this point, and the custom picture is loaded
        // into the same holder. The loader itself is a child of this cell, and m_headLoader also
        // keeps hold of it.
        if (HVRCommonUtils::isUseCustomPic(m_user.picVer) && m_playHeadNode) {
            m_headLoader = HVRHeadImgNode::create();
            addChild(m_headLoader.get());
            m_headLoader->initHeadImgUrl2(m_playHeadNode.get(), HVRCommonUtils::getCustomPicUrl(m_user.uid, m_user.picVer),
                                          1.0f, 100, false, Vec2::ZERO);
        }
        if (m_playLv && m_user.hasLv) m_playLv->setString(text("10000030", {std::to_string(m_user.lv)}));
    }
    if (m_playName) m_playName->setString(nameLine(m_user));
    if (m_playPoint && m_user.hasPoint) {
        const Vec2 tile = HVRWorldController::getInstance()->getPointByIndex(m_user.pointId);
        // The tile comes back as floats; without the casts, std::to_string would print 12 as
        // "12.000000".
        m_playPoint->setString(text("10000031", {std::to_string(static_cast<int>(tile.x)),
                                                 std::to_string(static_cast<int>(tile.y))}));
    }
    // Visibility is set explicitly for both the failure parts and the info parts, so the result
    // doesn't depend on how the layout was saved.
    if (m_failNode) m_failNode->setVisible(false);
    if (m_failText) m_failText->setVisible(false);
    for (Node* shown : {m_palyInfoNode.get(), static_cast<Node*>(m_playName.get()), static_cast<Node*>(m_playLv.get()),
                        static_cast<Node*>(m_playPoint.get())})
        if (shown) shown->setVisible(true);
    if (m_towerTipTitle) m_towerTipTitle->setVisible(false);
    return true;
}

bool DetectPlayerInfoCell::cellTouch(Touch* touch) {
    // False tells the caller that the touch missed the coordinates, or that the layout has none,
    // and that nothing was done.
    if (!m_posBG || !isTouchInside(m_posBG.get(), touch)) return false;
    HVRReportActions::jumpToTile(m_user.pointId);
    return true;
}

bool DetectPlayerInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_playHeadNode", Node*, m_playHeadNode);
    HVR_BIND_MEMBER("m_palyInfoNode", Node*, m_palyInfoNode);
    HVR_BIND_MEMBER("m_failNode", Node*, m_failNode);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_playName", Label*, m_playName);
    HVR_BIND_MEMBER("m_playLv", HVRLabel*, m_playLv);
    HVR_BIND_MEMBER("m_playPoint", HVRLabel*, m_playPoint);
    HVR_BIND_MEMBER("m_failText", HVRLabel*, m_failText);
    HVR_BIND_MEMBER("m_towerTipTitle", HVRLabel*, m_towerTipTitle);
    HVR_BIND_MEMBER("m_suzerain", HVRLabel*, m_suzerain);
    return false;
}
