/*
 * Loads the icon from its layout and keeps the badge text and visibility in step with one stored
 * number.
 */
#include "view/dialog/IconDailyActivities/IconDailyActivities.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"

using namespace engine;

IconDailyActivities* IconDailyActivities::create() {
    auto* icon = new (std::nothrow) IconDailyActivities();
    if (!icon) return nullptr;
    return autoreleasedOrNull(icon, icon->init());
}

bool IconDailyActivities::init() {
    if (!Layer::init()) return false;
    // A layout that yields no root leaves the size unset, yet init still succeeds.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Comes after the load, which binds the label and badge, so the icon starts with its badge
    // hidden.
    setValue(0);
    return true;
}

// With 3 the label reads "3" and the badge shows; 0 or -2 blanks the label and hides it.
void IconDailyActivities::setValue(int value) {
    m_value = value;
    const bool badge = value >= 1;
    if (m_numB) m_numB->setString(badge ? std::to_string(value) : std::string());
    if (m_flag) m_flag->setVisible(badge);
}

bool IconDailyActivities::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_name", Label*, m_name);
    HVR_BIND_MEMBER("m_Icon0", Sprite*, m_Icon0);
    HVR_BIND_MEMBER("m_Icon1", Sprite*, m_Icon1);
    HVR_BIND_MEMBER("m_flag", Node*, m_flag);
    HVR_BIND_MEMBER("m_numB", Label*, m_numB);
    return false;
}
