#include "view/dialog/mail/DetectArmyCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRNumberText.h"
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
    if (m_nunText) m_nunText->setString(m_count < 0 ? std::string() : (m_estimate ? "~" : "") + CC_CMDITOA(m_count));
    if (m_nameText && !m_nameKey.empty()) m_nameText->setString(HVRRecordHelpers::text(m_nameKey));
    return true;
}

bool DetectArmyCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_nunText", HVRLabel*, m_nunText);
    HVR_BIND_MEMBER("m_headPicNode", Node*, m_headPicNode);
    HVR_BIND_MEMBER("m_levelNode", Node*, m_levelNode);
    return false;
}
