/*
 * Fills one row of the battle detail table from a dictionary whose "type" picks which of four
 * layout blocks is shown. setData first puts the cell back to its base state, so the same cell can
 * be filled again with another row. For a player row, drawPlayerBlock adds the lines for towers,
 * fortifications, troops and generals through addLine, which stacks them upward by m_lines. The
 * number of lines then sets the height of the background and the position of the title.
 */
#include "view/dialog/mail/HVRMailPlayerCell.h"

#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/HVRBattleDetailCellCCB.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// A list's dictionaries; other entries are skipped.
std::vector<Dictionary*> entriesOf(const Dictionary* row, const char* key) {
    // A missing list gives an empty result. The pointers are not held, so they are good only as
    // long as the row keeps its lists.
    std::vector<Dictionary*> entries;
    if (Array* list = R::findArray(row, key))
        for (Ref* object : *list)
            if (auto* entry = dynamic_cast<Dictionary*>(object)) entries.push_back(entry);
    return entries;
}

std::string grouped(const Dictionary* entry, const char* key) { return CC_CMDITOA(R::getInt(entry, key)); }

// The last two digits of the id: 1207 gives tier 7.
int tierOf(const Dictionary* troop) { return R::getInt(troop, "armId") % 100; }

}  // namespace

HVRMailPlayerCell* HVRMailPlayerCell::create(Dictionary* row, bool flag1, bool flag2) {
    auto* cell = new (std::nothrow) HVRMailPlayerCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(row, flag1, flag2));
}

// Uses the same filter as the drawing, so an entry that gets no line is not counted either.
size_t HVRMailPlayerCell::entryCount(const Dictionary* row, const char* key) { return entriesOf(row, key).size(); }

HVRMailPlayerCell::HVRMailPlayerCell() = default;
HVRMailPlayerCell::~HVRMailPlayerCell() = default;

bool HVRMailPlayerCell::initWith(Dictionary* row, bool flag1, bool flag2) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Comes after the layout is loaded, since it writes to the nodes bound there.
    setData(row, flag1, flag2);
    return true;
}

// Neither flag has any effect on the drawing.
void HVRMailPlayerCell::setData(Dictionary* row, bool, bool) {
    if (m_listNode) m_listNode->removeAllChildren();
    if (m_bg) m_bg->setPreferredSize(Size(m_bg->getPreferredSize().width, kBaseBgHeight));
    // Has to go back to 0, because drawPlayerBlock adds to the current position: without this the
    // title would climb with each refill.
    if (m_titleNode) m_titleNode->setPositionY(0);
    m_row = row;
    m_dh = 0;
    m_lines = 0;
    int force = R::getInt(row, "shili");
    // A row whose "shili" is 0 is drawn with the player's own value, which selects names and
    // pictures below.
    if (force == 0) force = HVRGlobalData::shared()->playerInfo.shili;
    // Hidden first and shown by type afterwards, so a refilled cell keeps nothing of its last
    // type, and an unknown type shows none of the four.
    for (Node* block : {m_cellTitleNode.get(), m_cellNode.get(), m_tipNode.get(), m_endNode.get()})
        if (block) block->setVisible(false);
    auto say = [](const HVRSafeObject<HVRLabel>& label, const std::string& value) {
        if (label) label->setString(value);
    };
    auto show = [](const HVRSafeObject<Node>& node, bool visible) {
        if (node) node->setVisible(visible);
    };
    const std::string type = R::getString(row, "type");
    if (type == "-1") {
        show(m_tipNode, true);
        say(m_numTxt, text("114113"));
        say(m_lostTxt, text("105544"));
        say(m_killTxt, text("105543"));
        say(m_hurtTxt, text("105545"));
        say(m_tipTitleText, text("114123"));
    } else if (type == "0" || type == "2") {
        show(m_cellTitleNode, true);
        say(m_titleText, text(type == "0" ? "105559" : "105560"));
        // Both backgrounds are set each time, so a cell that changes from type 0 to type 2 does
        // not keep the first one.
        show(m_nodeAttackBg, type == "0");
        show(m_nodeDefenceBg, type == "2");
    } else if (type == "4") {
        show(m_endNode, true);
        say(m_endTxt, text("105151"));
    } else if (type == "1" || type == "3") {
        show(m_cellNode, true);
        drawPlayerBlock(force);
    }
}

void HVRMailPlayerCell::addLine(const std::string& name, const std::string& count, const std::string& dead,
                                const std::string& kills, const std::string& wounded, const std::string& head,
                                const std::string& level) {
    HVRBattleDetailCellCCB* line = HVRBattleDetailCellCCB::create(name, count, dead, kills, wounded, head, level);
    // A line that cannot be added leaves m_lines alone, so no empty slot appears in the stack.
    if (!line || !m_listNode) return;
    // The first line stands at 0 and each later one a line height above it, so the order of calls
    // runs from bottom to top.
    line->setPosition(Vec2(0, kLineHeight * static_cast<float>(m_lines)));
    m_listNode->addChild(line);
    ++m_lines;
}

// Because lines stack upward, the towers end up lowest, then the fortifications, then the troops,
// with the generals' line on top.
void HVRMailPlayerCell::drawPlayerBlock(int force) {
    if (m_playerNameTxt) m_playerNameTxt->setString(R::getString(m_row, "palyerName"));
    // Name and picture depend on force alone and are built once; the level is added per tower.
    // Force 3 gives "battle_tower_3.png". A "~" fills a column that has no figure for this kind of
    // line.
    const std::string towerName = text(HVRCommonUtils::getLangKey("102016", force));
    const std::string towerPicture = "battle_tower_" + std::to_string(force) + ".png";
    for (Dictionary* tower : entriesOf(m_row, "defTowerKill"))
        addLine(towerName + text("10000030", {R::getString(tower, "level")}), "~",
                "~", grouped(tower, "kill"), "~", towerPicture, "");
    for (Dictionary* fort : entriesOf(m_row, "defFortLost")) {
        const std::string id = R::getString(fort, "armId");
        addLine(HVRCommonUtils::getNameById(id, force), grouped(fort, "num"), grouped(fort, "dead"),
                grouped(fort, "kill"), "~", HVRCommonUtils::getSoldierHeadIcon(id, force), "");
    }
    // By tier from highest to lowest, equal tiers in list order; added from the lowest up.
    std::vector<Dictionary*> troops;
    for (Dictionary* troop : entriesOf(m_row, "armList")) {
        // Passing over equal tiers as well keeps them in list order: tiers 3, 5, 3, 1 become 5, 3,
        // 3, 1 with the two threes unswapped.
        auto at = troops.begin();
        while (at != troops.end() && tierOf(*at) >= tierOf(troop)) ++at;
        troops.insert(at, troop);
    }
    const auto& soldiers = HVRGlobalData::shared()->soldiers;
    // Walked backwards so that the lowest tier is added first and the highest stands above the
    // others.
    for (auto it = troops.rbegin(); it != troops.rend(); ++it) {
        const std::string id = R::getString(*it, "armId");
        // An id missing from the table still gets its line, with an empty picture name.
        const auto soldier = soldiers.find(id);
        addLine(HVRCommonUtils::getNameById(id, force), grouped(*it, "num"), grouped(*it, "dead"),
                grouped(*it, "kill"), grouped(*it, "hurt"),
                soldier != soldiers.end() ? soldier->second.getHeadIcon(force) : std::string(),
                DetectArmyCell::levelBadge(id));
    }
    // One line carries the sum for all generals. A list that is present but empty still gives a
    // line, with the sum 0; without a list there is no line.
    if (Array* generals = R::findArray(m_row, "mainGenKill")) {
        long sum = 0;
        for (Ref* entry : *generals) {
            // Entries that are not strings add nothing to the sum.
            if (auto* kill = dynamic_cast<String*>(entry)) sum += HVRRecordHelpers::parseInt(kill->getCString());
        }
        addLine(text("3000004"), "~", "~", CC_CMDITOAL(sum), "~", "", "");
    }
    // The base background already has room for one line, so this is the growth beyond it: three
    // lines give two line heights, and no line gives minus one.
    m_dh = kLineHeight * static_cast<float>(m_lines) - kLineHeight;
    if (m_bg) m_bg->setPreferredSize(Size(m_bg->getPreferredSize().width, m_dh + kBaseBgHeight));
    // Builds on the 0 that setData put there, so the title ends at m_dh + 40.
    if (m_titleNode) m_titleNode->setPositionY(m_titleNode->getPositionY() + m_dh + 40);
}

HVRLabel* HVRMailPlayerCell::getText(const std::string& member) const {
    // Pairs each name with the address of its holder, so the lookup reads the label bound at the
    // time of the call.
    const std::pair<const char*, const HVRSafeObject<HVRLabel>*> rows[] = {
            {"m_numTxt", &m_numTxt},           {"m_lostTxt", &m_lostTxt},       {"m_killTxt", &m_killTxt},
            {"m_hurtTxt", &m_hurtTxt},         {"m_tipTitleText", &m_tipTitleText},
            {"m_titleText", &m_titleText},     {"m_playerNameTxt", &m_playerNameTxt},
            {"m_nameTxt", &m_nameTxt},         {"m_endTxt", &m_endTxt},
    };
    for (const auto& row : rows)
        if (member == row.first) return row.second->get();
    // An unlisted name gives null, as does a listed one whose label the layout did not bind.
    return nullptr;
}

// Runs inside CCBLoadFile, before setData. A node the layout leaves out stays null, which the
// drawing code checks for before using it.
bool HVRMailPlayerCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_tipNode", Node*, m_tipNode);
    HVR_BIND_MEMBER("m_cellTitleNode", Node*, m_cellTitleNode);
    HVR_BIND_MEMBER("m_nodeAttackBg", Node*, m_nodeAttackBg);
    HVR_BIND_MEMBER("m_nodeDefenceBg", Node*, m_nodeDefenceBg);
    HVR_BIND_MEMBER("m_cellNode", Node*, m_cellNode);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_endNode", Node*, m_endNode);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_lostTxt", HVRLabel*, m_lostTxt);
    HVR_BIND_MEMBER("m_killTxt", HVRLabel*, m_killTxt);
    HVR_BIND_MEMBER("m_hurtTxt", HVRLabel*, m_hurtTxt);
    HVR_BIND_MEMBER("m_tipTitleText", HVRLabel*, m_tipTitleText);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_playerNameTxt", HVRLabel*, m_playerNameTxt);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_endTxt", HVRLabel*, m_endTxt);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    return false;
}
