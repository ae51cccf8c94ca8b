/*
 * Fills one troop row from values stored before init runs, since init reads them all and nothing
 * redraws the row later. The name key picks between two forms: a named entry with its own picture,
 * or a soldier type looked up in the global soldier table with a level badge. Each layout member
 * is checked before use, so a part that isn't bound is skipped.
 */
#include "view/dialog/mail/DetectArmyCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

DetectArmyCell* DetectArmyCell::create(const std::string& id, int variant, int count, bool estimate,
                                       const std::string& nameKey) {
    auto* cell = new (std::nothrow) DetectArmyCell();
    if (!cell) return nullptr;
    cell->m_id = id;
    cell->m_variant = variant;
    cell->m_count = count;
    cell->m_estimate = estimate;
    cell->m_nameKey = nameKey;
    return autoreleasedOrNull(cell, cell->init());
}

bool DetectArmyCell::init() {
    if (!TableViewCell::init()) return false;
    CCBLoadFile(kLayout, this, this);
    // Zero is a real count and is shown, as "~0" for an estimate; only a negative count blanks the
    // text.
    if (m_nunText) m_nunText->setString(m_count < 0 ? std::string() : (m_estimate ? "~" : "") + CC_CMDITOA(m_count));
    // A named entry ends here: its picture keeps its natural size and it gets no level badge.
    if (!m_nameKey.empty()) {
        if (m_headPicNode)
            if (Sprite* head = HVRLoadSprite::createSprite(m_id + ".png")) m_headPicNode->addChild(head);
        if (m_nameText) m_nameText->setString(HVRRecordHelpers::text(m_nameKey));
        return true;
    }
    // A type the soldier table lacks shows no head; the table is left as it is.
    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    const auto soldier = soldiers.find(m_id);
    if (m_headPicNode && soldier != soldiers.end())
        if (Sprite* head = HVRLoadSprite::createSprite(soldier->second.getHeadIcon(m_variant)))
            m_headPicNode->addChild(HVRCommonUtils::setSpriteMaxSize(head, 80));
    // The badge depends on the id alone, so a type missing from the soldier table still gets one.
    if (m_levelNode)
        if (Sprite* badge = HVRLoadSprite::createSprite(levelBadge(m_id)))
            m_levelNode->addChild(HVRCommonUtils::setSpriteMaxSize(badge, 90));
    return true;
}

std::string DetectArmyCell::levelBadge(const std::string& id) {
    // An id of one or two characters is used whole: "5" gives "Roman_6.png", and "107000" takes
    // "00" and gives "Roman_1.png".
    const std::string tail = id.size() > 2 ? id.substr(id.size() - 2) : id;
    return "Roman_" + std::to_string(HVRRecordHelpers::parseInt(tail) + 1) + ".png";
}

bool DetectArmyCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_nunText", HVRLabel*, m_nunText);
    HVR_BIND_MEMBER("m_headPicNode", Node*, m_headPicNode);
    HVR_BIND_MEMBER("m_levelNode", Node*, m_levelNode);
    return false;
}
