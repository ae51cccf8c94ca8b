/*
 * Copies one game-database item into an attribute record; create() wraps the constructor and hands
 * the new object to the autorelease helper.
 */
#include "model/HVRAttributeInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRAttributeInfo* HVRAttributeInfo::create(const engine::Dictionary* xmlItem) {
    return engine::autoreleasedOrNull(new HVRAttributeInfo(xmlItem), true);
}

HVRAttributeInfo::HVRAttributeInfo(const engine::Dictionary* d) {
    if (!R::has(d, "id")) return;
    id = R::getInt(d, "id");
    area = R::getInt(d, "area");
    type = R::getInt(d, "type");
    show = R::getInt(d, "show");
    effect = R::getString(d, "effect");
    name = R::getString(d, "name");
    icon = R::getString(d, "icon");
    description = R::getString(d, "description");
    inMail = R::getString(d, "where").find("mail") != std::string::npos;
    mailOrder = R::getInt(d, "mail_order");
    const std::string side = R::getString(d, "attack_defend");
    // Both flags are substring tests on the same text, so "attack,defend" sets the two of them and
    // a text with neither word sets none.
    isAttack = side.find("attack") != std::string::npos;
    isDefend = side.find("defend") != std::string::npos;
}
