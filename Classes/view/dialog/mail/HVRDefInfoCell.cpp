/*
 * Turns a missile mail's losses into two text columns, names in one label and amounts in the
 * other. create hands over to initWith, which first lets the base cell set up the player, then has
 * buildLosses fill two lists and joins them into the labels. The lists are filled once per cell
 * and not cleared, so a cell serves a single mail.
 */
#include "view/dialog/mail/HVRDefInfoCell.h"

#include <new>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

HVRDefInfoCell* HVRDefInfoCell::create(Dictionary* player, HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* cell = new (std::nothrow) HVRDefInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(player, mail));
}

HVRDefInfoCell::HVRDefInfoCell() = default;
HVRDefInfoCell::~HVRDefInfoCell() = default;

void HVRDefInfoCell::buildLosses(const HVRMailInfo& mail) {
    // Power comes first, then resources, then troops. A power loss of 0 gives no line, while a
    // resource or troop entry is dropped only when its amount is no number.
    if (mail.defPowerLost != 0) {
        m_names.push_back(text("102163"));
        m_values.push_back(std::to_string(mail.defPowerLost));
    }
    // Amounts that are no numbers give no line.
    if (Dictionary* resources = mail.defResourceLost.get())
        for (const std::string& key : resources->allKeys()) {
            if (!R::hasNumber(resources, key)) continue;
            m_names.push_back(HVRCommonUtils::getResourceNameByType(HVRRecordHelpers::parseInt(key)));
            m_values.push_back(HVRCommonUtils::ITOA_K(R::getDouble(resources, key)));
        }
    if (Dictionary* troops = mail.defArmyLost.get())
        for (const std::string& key : troops->allKeys()) {
            if (!R::hasNumber(troops, key)) continue;
            m_names.push_back(text(HVRCommonUtils::getPropById(key, "name")));
            m_values.push_back(HVRCommonUtils::ITOA_K(R::getDouble(troops, key)));
        }
}

bool HVRDefInfoCell::initWith(Dictionary* player, HVRMailInfo* mail) {
    if (!initPlayer(kLayout, player, mail, "105560")) return false;
    buildLosses(*mail);
    if (m_names.empty()) {
        if (m_description) m_description->setString(text("88100019"));
        if (m_lostNum) m_lostNum->setString("");
        return true;
    }
    std::string names, values;
    for (size_t i = 0; i < m_names.size(); ++i) {
        // Both strings get one line break per entry, which keeps a name and its amount on the same
        // row.
        names += m_names[i] + "\n";
        values += "-" + m_values[i] + "\n";
    }
    if (m_description) m_description->setString(names);
    if (m_lostNum) m_lostNum->setString(values);
    // Each line past the third adds 25: with 5 lines t is 50, so the background becomes 270 high
    // and moves down by 50.
    if (m_names.size() > 3 && m_bg) {
        const float t = 25 * static_cast<float>(m_names.size() - 3);
        m_bg->setPreferredSize(Size(620, 220 + t));
        m_bg->setPositionY(m_bg->getPositionY() - t);
    }
    return true;
}

bool HVRDefInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_description", HVRLabel*, m_description);
    HVR_BIND_MEMBER("m_lostNum", HVRLabel*, m_lostNum);
    return HVRMissilePlayerCell::onAssignCCBMemberVariable(target, memberName, node);
}
