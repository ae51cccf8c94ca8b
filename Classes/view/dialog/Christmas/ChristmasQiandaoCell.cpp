/*
 * Draws one day of the winter sign-in calendar on top of the shared behaviour of DailyRwdCell. The
 * layout is loaded once, then setData resets the cell, reads the day's reward and hands an icon
 * and the bound nodes to the base class to show. Day 7 takes a branch of its own with a fixed
 * picture and extra decoration.
 */
#include "view/dialog/Christmas/ChristmasQiandaoCell.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRParticleController.h"

using namespace engine;

namespace {

constexpr int kCellSheets[] = {11, 2};  ///< held by the cell
constexpr float kGrandIconX = 60;
constexpr float kGrandLabelX = 100;
constexpr float kGrandParticleX = 50;

}  // namespace

ChristmasQiandaoCell* ChristmasQiandaoCell::create(int day, bool claimed) {
    auto* cell = new (std::nothrow) ChristmasQiandaoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(day, claimed));
}

// The layout comes first because setData writes to the nodes that loading it binds.
bool ChristmasQiandaoCell::init(int day, bool claimed) {
    loadLayout(kLayout, {kCellSheets[0], kCellSheets[1]});
    setData(day, claimed);
    return true;
}

void ChristmasQiandaoCell::setData(int day, bool claimed) {
    resetShown(day, claimed);
    const DayReward reward = readDayReward(day, true);
    // Without a reward for the day the cell stays as resetShown left it, with no frame or icon
    // added.
    if (!reward.found) return;
    m_name = reward.name;
    m_desKey = reward.desKey;
    addFrame(reward.colour);
    Sprite* icon = nullptr;
    // Day 7 shows kGrandPicture instead of reward.icon, but its name, frame colour and the reward
    // passed to showIcon still come from the record.
    if (day == 7) {
        icon = rewardIcon(kGrandPicture, false);
        if (icon) icon->setPositionX(kGrandIconX);
        if (m_label_bg) m_label_bg->setPositionX(kGrandLabelX);
        if (m_final_bg) m_final_bg->setVisible(true);
        if (m_particleNode) {
            m_particleNode->setVisible(true);
            if (Node* effect = HVRParticleController::createParticle(kGrandParticle)) {
                effect->setPositionX(kGrandParticleX);
                m_particleNode->addChild(effect);
            }
        }
        if (m_picBG1) m_picBG1->setVisible(false);
        if (m_larger_border) m_larger_border->setVisible(true);
    } else {
        icon = rewardIcon(reward.icon, true);
    }
    showIcon(icon, m_picNode1.get(), m_numLabel1.get(), m_titleLabel1.get(), m_picBG1.get(), m_havePic1.get(), reward);
}

// Binds nodes of the base class as well as the three declared here, and does not pass unknown
// names on to the base version.
bool ChristmasQiandaoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_allDayNode", Node*, m_allDayNode);
    HVR_BIND_MEMBER("m_picBG1", Sprite*, m_picBG1);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_numLabel1", HVRLabel*, m_numLabel1);
    HVR_BIND_MEMBER("m_titleLabel1", HVRLabel*, m_titleLabel1);
    HVR_BIND_MEMBER("m_havePic1", Sprite*, m_havePic1);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_larger_border", Node*, m_larger_border);
    HVR_BIND_MEMBER("m_label_bg", Node*, m_label_bg);
    HVR_BIND_MEMBER("m_final_bg", Node*, m_final_bg);
    return false;
}
