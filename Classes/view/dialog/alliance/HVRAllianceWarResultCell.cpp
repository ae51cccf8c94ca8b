/*
 * Fills one row of the fight bulletin from a fight record. A new row loads its layout in init()
 * and then calls setData(); a recycled row gets setData() alone, so that method has to overwrite
 * whatever the previous fight left behind. The fight's type decides the icon and whether a
 * monster's name replaces one of the sides. The griffin's picture needs a sheet that the row loads
 * on demand and gives back in its destructor.
 */
#include "view/dialog/alliance/HVRAllianceWarResultCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

const Color3B kWonColour(147, 170, 196);
const Color3B kLostColour(240, 17, 17);
constexpr int kMonsterFight = 8;
constexpr int kGriffinFight = 6;
constexpr int kTowerFight = 4;
constexpr int kGriffinSheet = 206;  ///< the common sheet of the griffin's picture

// Gives "(ABC)Name" for a player with an alliance abbreviation and the bare name without one.
std::string bulletinSide(const std::string& abbreviation, const std::string& name) {
    return abbreviation.empty() ? name : "(" + abbreviation + ")" + name;
}

}  // namespace

HVRAllianceWarResultCell* HVRAllianceWarResultCell::create(HVRAllianceFightInfo* line, int index) {
    auto* cell = new (std::nothrow) HVRAllianceWarResultCell();
    if (!cell) return nullptr;
    cell->m_line = line;
    cell->m_index = index;
    return autoreleasedOrNull(cell, cell->init());
}

HVRAllianceWarResultCell::~HVRAllianceWarResultCell() {
    // Balances the single load made in setData(); rows that never showed a griffin release
    // nothing.
    if (m_holdsGriffinSheet) HVRLoadSprite::doResourceByCommonIndex(kGriffinSheet, false);
}

bool HVRAllianceWarResultCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Must follow the layout load, since the labels and nodes it fills are bound during that load.
    setData(m_line.get(), m_index);
    return true;
}

std::string HVRAllianceWarResultCell::ageText(double time) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Milliseconds become seconds, limited to ±9.0e15 because converting a double outside the
    // int64_t range is undefined behaviour.
    const double seconds = std::max(std::min(time / 1000, 9.0e15), -9.0e15);
    const int64_t e = static_cast<int64_t>(data->getWorldTime()) - data->changeTime(static_cast<int64_t>(seconds));
    std::string shown;
    // Only the largest unit is shown, rounded down: 90000 s gives 90000 / 86400 = 1 with "105592",
    // 7300 s gives 2 with "105591", and 150 s gives 2 with "105590". Below 60 s the number is
    // fixed at 1, so a fresh fight never reads 0; a time slightly ahead of the world time gives a
    // negative age and lands there too.
    if (e >= 86400)
        shown = std::to_string(e / 86400) + text("105592");
    else if (e >= 3600)
        shown = std::to_string(e / 3600) + text("105591");
    else if (e < 60)
        shown = "1" + text("105590");
    else
        shown = std::to_string(e / 60) + text("105590");
    return shown + " " + text("105593");
}

void HVRAllianceWarResultCell::setData(HVRAllianceFightInfo* line, int index) {
    m_line = line;
    m_index = index;
    // A null line is stored, but the labels and icon stay as they were.
    if (!line) return;
    std::string attacker = bulletinSide(line->getAttAsn(), line->getAttackName());
    // In a monster fight the attacker is the monster, so its name replaces the player's; for the
    // griffin below it is the defender's name that is replaced.
    if (line->getType() == kMonsterFight) attacker = HVRCommonUtils::getNameById(line->getMonsterId());
    std::string defender = bulletinSide(line->getDefAsn(), line->getDefName());

    // "115236" stands under the winning side, "115237" under the losing one.
    const bool won = line->getSelfIsAtt() ? line->getWin() == 0 : line->getWin() == 1;
    // Turns "did our side win" into "did the attacker win", as the first label belongs to the
    // attacker. With win 0 and us attacking, won is true and true == true gives true; with win 0
    // and us defending, won is false and false == false gives true again. With win 1 both cases
    // give false.
    const bool firstWon = won == line->getSelfIsAtt();
    if (m_resultTxt1) m_resultTxt1->setString(text(firstWon ? "115236" : "115237"));
    if (m_resultTxt2) m_resultTxt2->setString(text(firstWon ? "115237" : "115236"));
    if (m_winNode) m_winNode->setVisible(won);
    if (m_lostNode) m_lostNode->setVisible(!won);
    for (HVRLabel* label : {m_resultTxt1.get(), m_resultTxt2.get(), m_attTxt.get(), m_defTxt.get(), m_timeTxt.get()})
        if (label) label->setColor(won ? kWonColour : kLostColour);

    // A recycled row still holds the last fight's picture, and the new one would be stacked on it.
    if (m_iconNode) m_iconNode->removeAllChildrenWithCleanup(true);
    std::string icon = "tile_pop_icon4.png";
    if (line->getType() == kMonsterFight) {
        icon = "tile_pop_icon21.png";
    } else if (line->getType() == kGriffinFight) {
        // Loaded once per row, however many griffin fights it shows in turn, so that the one
        // release in the destructor matches. It has to happen before the sprite is created from
        // that sheet.
        if (!m_holdsGriffinSheet) {
            HVRLoadSprite::doResourceByCommonIndex(kGriffinSheet, true);
            m_holdsGriffinSheet = true;
        }
        icon = "Griffin.png";
        defender = HVRCommonUtils::getNameById(line->getMonsterId());
    } else if (line->getType() == kTowerFight) {
        icon = "tile_pop_icon7.png";
    }
    if (m_attTxt) m_attTxt->setString(HVRCommonUtils::cutWithDots(attacker, 17, 16));
    if (m_defTxt) m_defTxt->setString(HVRCommonUtils::cutWithDots(defender, 17, 16));
    if (Sprite* picture = HVRLoadSprite::createSprite(icon)) {
        if (line->getType() == kTowerFight) picture->setPositionY(4);
        HVRCommonUtils::setSpriteMaxSize(picture, kIconSize, true);
        if (m_iconNode) m_iconNode->addChild(picture);
    }
    if (m_timeTxt) m_timeTxt->setString(ageText(line->getTime()));
}

// Looks a label up by its layout name. The result is null for an unknown name and also for a label
// the layout did not supply.
HVRLabel* HVRAllianceWarResultCell::getText(const std::string& member) const {
    if (member == "m_resultTxt1") return m_resultTxt1.get();
    if (member == "m_resultTxt2") return m_resultTxt2.get();
    if (member == "m_attTxt") return m_attTxt.get();
    if (member == "m_defTxt") return m_defTxt.get();
    if (member == "m_timeTxt") return m_timeTxt.get();
    return nullptr;
}

// The strings must equal the names in the layout. A name that matches none returns false, and its
// field stays null, which is why setData() checks each widget before use.
bool HVRAllianceWarResultCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_resultTxt1", HVRLabel*, m_resultTxt1);
    HVR_BIND_MEMBER("m_resultTxt2", HVRLabel*, m_resultTxt2);
    HVR_BIND_MEMBER("m_attTxt", HVRLabel*, m_attTxt);
    HVR_BIND_MEMBER("m_defTxt", HVRLabel*, m_defTxt);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_lostNode", Node*, m_lostNode);
    HVR_BIND_MEMBER("m_winNode", Node*, m_winNode);
    return false;
}
