// Drawing of world tiles and their effects.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBatch.h"
#include "model/HVRRecordHelpers.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRRockAni.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"

using namespace engine;

namespace {

// Tiles run from 0 to 1200 on both axes, which makes 1201 to a row. The neighbour offsets of -1201
// and 1201 in hideSameBoard and the part offsets in getSpriteName depend on this width.
constexpr unsigned kKingdomWidth = 1201;

// Indices count from 1, row by row: 1 is (0, 0), 1201 is (1200, 0), 1202 is (0, 1) and 721201 is
// (600, 600). The index must be at least 1, because 0 would wrap round to the largest unsigned
// value; createCity turns 0 away before it gets here.
Vec2 tileOf(unsigned index) {
    return Vec2(static_cast<float>((index - 1) % kKingdomWidth), static_cast<float>((index - 1) / kKingdomWidth));
}

Vec2 mapPointOf(unsigned index) { return HVRDynamicTiledMap::getViewPointByTilePoint(tileOf(index)); }

// A picture name made from data of the server or of other players: the name when it may be a
// picture name, else empty (the caller shows a blank).
std::string pictureOr(const std::string& name) { return HVRCommonUtils::isPictureName(name) ? name : std::string(); }

// A sprite of the frame, or for an empty name a blank (the fallback picture, hidden); named after
// its frame.
Sprite* framedSprite(const std::string& frame) {
    // The hidden blank still takes the tag its caller gives it. A later check by tag therefore
    // finds the item as present and does not try to add it again.
    Sprite* sprite = HVRLoadSprite::createSprite(frame.empty() ? std::string(HVRLoadSprite::kFallbackTexture) : frame);
    if (!sprite) return nullptr;
    sprite->setName(frame);
    if (frame.empty()) sprite->setVisible(false);
    return sprite;
}

bool batchHolds(Node* batch, int tag) { return batch && batch->getChildByTag(tag); }

// The monster names of a "monster" property: the first ";" field of each "|" entry, when it may
// be a picture name; "redman" when none is.
std::vector<std::string> monsterNames(const std::string& property) {
    // For "wolf;3|bear;5" the result is "wolf" and "bear". An entry without ";" is taken whole.
    // The loop condition allows start to equal the size, so an empty property or one ending in "|"
    // is read as one last empty entry.
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= property.size()) {
        size_t bar = property.find('|', start);
        const std::string entry = property.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const std::string name = entry.substr(0, entry.find(';'));
        if (HVRCommonUtils::isPictureName(name)) names.push_back(name);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The result is never empty, which addMonsterBody relies on when it takes front() without a
    // check.
    if (names.empty()) names.push_back("redman");
    return names;
}

}  // namespace

// --- bookkeeping ---

HVRLabel* HVRWorldScene::regularLabel(const std::string& text, int tag) {
    // Prefers a label inside the shared batch. When that gives none, a plain label of size 20 is
    // added to the same holder by hand. The caller still has to set scale and position and pass
    // the label to remember(), otherwise it would outlast its tile.
    HVRLabel* label = HVRLabelBatch::create(text, dynamic_cast<HVRLabelBatchNode*>(m_lower[kLowerRegularLabels]));
    if (!label) {
        label = HVRLabel::create(text, 20);
        m_lower[kLowerRegularLabels]->addChild(label);
    }
    label->setTag(tag);
    return label;
}

// Takes a reference to the node under its tile, whichever layer the node hangs in. This list is
// what delUnderNode works from, so a node left out of it is not removed with the tile. Null is
// ignored, so callers may pass a failed creation straight in.
void HVRWorldScene::remember(unsigned index, Node* node) {
    if (node) m_tileNodes[index].push_back(HVRSafeObject<Node>(node));
}

// Null means nothing was ever remembered for the tile. A tile that was drawn and then released
// gives an empty list instead, so callers have to expect both.
const std::vector<HVRSafeObject<Node>>* HVRWorldScene::nodesOf(unsigned index) const {
    auto it = m_tileNodes.find(index);
    return it == m_tileNodes.end() ? nullptr : &it->second;
}

// Returns the sprite only when it really hangs under the parent and has been remembered, and null
// otherwise. Callers that go on to scale, tint or animate the sprite must check the result.
Sprite* HVRWorldScene::addSprite(Node* parent, const std::string& frame, const Vec2& at, unsigned index, int tag) {
    Sprite* sprite = framedSprite(frame);
    if (!sprite || !parent) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, 0, tag);
    if (sprite->getParent() != parent) return nullptr;  // a batch of another page refused it
    remember(index, sprite);
    return sprite;
}

// Detaches every remembered node from its own parent, then drops the references. The map entry
// stays with an empty list, ready for the next drawing of the tile.
void HVRWorldScene::delUnderNode(unsigned index) {
    auto it = m_tileNodes.find(index);
    if (it == m_tileNodes.end()) return;
    for (auto& node : it->second) node->removeFromParent();
    it->second.clear();
}

// Takes a tile's drawing away but leaves its record in cityTable, so the tile can be drawn again
// from the same data. The flag particles need their own call because flagParticles holds further
// references to them. Alliance borders are not remembered nodes and stay; createCity replaces
// those by tag.
void HVRWorldScene::releaseCity(HVRWorldCityInfo& info) {
    delUnderNode(info.cityIndex);
    delBatchItem(kBatchFlagParticles, info.cityIndex);
    // With the entry gone, no end times are left for a city that is no longer drawn.
    // addUnderPlayerCity writes them afresh when the city comes back.
    HVRWorldController::getInstance()->timedCityStates.erase(info.cityIndex);
    if (m_groundLayer) m_groundLayer->revertTileGID(tileOf(info.cityIndex));
}

// --- one tile ---

void HVRWorldScene::hideSameBoard(int index) {
    // Drops the border sides between two tiles of the same alliance, so that only the outline of a
    // territory is drawn. It changes the letter in this tile's tdirection alone; the neighbour's
    // record is altered when the function runs for that tile. A neighbour without a record leaves
    // the side as it is.
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto self = table.find(static_cast<unsigned>(index));
    if (self == table.end() || self->second.taid.empty()) return;
    HVRWorldCityInfo& info = self->second;
    struct Side {
        int offset;
        char letter, hidden;
    };
    // Each side has a replacement letter that createCity does not look for. With a neighbour of
    // the same alliance at index - 1, "1_lr" becomes "1_zr" and only the right side is drawn.
    // Running it again finds no "l" any more and changes nothing, so repeated calls do no harm.
    const Side sides[] = {{-1, 'l', 'z'}, {1, 'r', 'y'}, {-1201, 't', 's'}, {1201, 'b', 'x'}};
    for (const Side& side : sides) {
        const long neighbour = static_cast<long>(index) + side.offset;
        if (neighbour < 1 || neighbour > static_cast<long>(kMaxIndex)) continue;
        auto other = table.find(static_cast<unsigned>(neighbour));
        if (other == table.end() || other->second.taid != info.taid) continue;
        // The search starts behind "_" so that the flag in front is never altered. Without "_" the
        // start becomes npos + 1, which is 0, and the test below then leaves the text alone.
        const size_t at = info.tdirection.find(side.letter, info.tdirection.find('_') + 1);
        if (at != std::string::npos && info.tdirection.find('_') != std::string::npos) info.tdirection[at] = side.hidden;
    }
}

void HVRWorldScene::noteDrawn(unsigned index) {
    auto at = m_recentAt.find(index);
    // m_recent runs from the oldest tile to the newest, and m_recentAt holds each tile's place in
    // it, so the two must change together. Taking a redrawn tile out first lets it go back in as
    // the newest and keeps it from being listed twice. It also keeps the walk below from releasing
    // the tile now being drawn.
    if (at != m_recentAt.end()) {
        m_recent.erase(at->second);
        m_recentAt.erase(at);
    }
    // The tile being drawn counts: the 501st releases the oldest down to 400 besides it. Tiles of
    // the current window stay drawn whatever their age (the window holds 592).
    const std::vector<unsigned>& window = currentWindow();
    // A walk that found every remaining tile inside the window need not be repeated until the
    // window moves or a tile outside it is drawn.
    if (m_recent.size() + 1 > kRecentlyDrawnCap && !(m_recentSettled && m_settledCentre == m_windowCentre)) {
        auto& table = HVRWorldController::getInstance()->cityTable;
        auto it = m_recent.begin();
        // Walks from the oldest tile on and stops as soon as enough have gone. The window list has
        // to be sorted, since the test for it is a binary search.
        while (it != m_recent.end() && m_recent.size() > kRecentlyDrawnKeep) {
            if (std::binary_search(window.begin(), window.end(), *it)) {
                ++it;
                continue;
            }
            auto record = table.find(*it);
            if (record != table.end()) releaseCity(record->second);
            // Must come before the erase from m_recent, because the key is read through the
            // iterator that the erase ends.
            m_recentAt.erase(*it);
            it = m_recent.erase(it);
        }
        // Reaching the end means that every tile still listed lies inside the window. A walk that
        // stopped earlier, because enough tiles were released, leaves this false, and the next
        // overflow walks again.
        m_recentSettled = it == m_recent.end();
        m_settledCentre = m_windowCentre;
    }
    // A tile drawn outside the window is one that a later walk could release, so the shortcut no
    // longer holds.
    if (!std::binary_search(window.begin(), window.end(), index)) m_recentSettled = false;
    m_recent.push_back(index);
    m_recentAt[index] = std::prev(m_recent.end());
}

// Draws one tile afresh from its record. Borders come first, because throne and building parts
// that stop further down still have them. The old drawing is released next, and only then can a
// type end the work early, so a tile that now shows nothing also loses what it showed before.
// Ground, edge lights and the tile's own picture follow.
void HVRWorldScene::createCity(HVRWorldCityInfo& info) {
    const unsigned index = info.cityIndex;
    // tileOf and the tags depend on an index inside the map, so anything else is turned away
    // before either is worked out.
    if (index == 0 || index > kMaxIndex) return;
    m_drawnCities.push_back(index);
    const Vec2 p = mapPointOf(index);
    const int type = info.cityType;
    HVRGlobalData* data = HVRGlobalData::shared();

    // 1. alliance borders
    if (data->territorySwitch == 1) {
        // Borders and their names hang in layers of their own and are not remembered for the tile.
        // They are found by the index as tag, and the old ones must go before new ones are added
        // under the same tag.
        m_lower[kLowerBorder]->removeChildByTag(static_cast<int>(index));
        m_lower[kLowerBorderNames]->removeChildByTag(static_cast<int>(index));
        if (!info.tdirection.empty() && !info.taid.empty()) {
            const bool own = info.taid == data->playerInfo.getAllianceId();
            const std::string picture = own ? "allianceLine_blue.png" : "allianceLine_red.png";
            // Has to run before tdirection is split below, so that the sides shared with
            // neighbours of the same alliance are already marked as hidden.
            hideSameBoard(static_cast<int>(index));
            // "1_lr" splits into the flag "1" and the sides "lr". Without "_" the whole text is
            // the flag, and the sides become "o", which matches none of the four letters, so no
            // side is drawn.
            const size_t bar = info.tdirection.find('_');
            const std::string flag = info.tdirection.substr(0, bar);
            const std::string sides = bar == std::string::npos ? std::string("o") : info.tdirection.substr(bar + 1);
            // One holder carries the tag for all the sides, so a single removal by tag takes the
            // whole border away on the next drawing.
            Sprite* holder = framedSprite(picture);
            holder->setContentSize(Size::ZERO);
            m_lower[kLowerBorder]->addChild(holder, 0, static_cast<int>(index));
            for (char letter : {'l', 'r', 't', 'b'}) {
                if (sides.find(letter) == std::string::npos) continue;
                Sprite* side = framedSprite(picture);
                side->setAnchorPoint(Vec2(0.5f, 0.5f));
                side->setPosition(p);
                // One picture serves all four sides through mirroring: "t" is used as it is, "l"
                // is flipped across, "r" is flipped upright and "b" both ways.
                side->setFlippedX(letter == 'l' || letter == 'b');
                side->setFlippedY(letter == 'r' || letter == 'b');
                side->setOpacity(own ? 125 : 175);
                side->setName(std::string(1, letter));
                holder->addChild(side);
            }
            // Only a tile with the flag "1" carries the territory's name, for example "(AB)North"
            // for the short name "AB". The label starts hidden, and nothing in this function shows
            // it.
            if (flag == "1") {
                std::string name = info.tname;
                if (!info.tabbr.empty()) name = "(" + info.tabbr + ")" + name;
                HVRLabel* label = HVRLabel::create(name, 20);
                label->setColor(own ? Color3B(138, 181, 177) : Color3B(227, 158, 158));
                label->setPosition(p + Vec2(0, -64));
                label->setVisible(false);
                m_lower[kLowerBorderNames]->addChild(label, 0, static_cast<int>(index));
            }
        }
    }
    // 2. a throne part draws nothing of its own
    if (type == 10 && static_cast<int>(index) != info.parentCityIndex) return;
    // 3.
    releaseCity(info);
    // 4.
    if (type >= 21 && type <= 24 && static_cast<int>(index) != info.parentCityIndex) return;
    // A monster without health leaves nothing behind, unless its record asks for another drawing.
    // The return stands after releaseCity so that the old body and labels are already gone.
    if ((type == 9 || type == 15) && info.monsterHp == 0 && !info.monsterRedraw) return;
    if (type > 24 || type < 0) return;
    // 5. ground
    if (m_groundLayer) {
        // The types not listed keep the plain ground that releaseCity has just restored.
        if (type == 0) m_groundLayer->revertTileGID(tileOf(index));
        else if (type == 1 || type == 2 || type == 3 || type == 6) m_groundLayer->setTileGID(kCityGroundGid, tileOf(index));
    }
    // 6. the kingdom's edge
    const Vec2 t = tileOf(index);
    // The kingdom's outermost tiles have 0 or 1200 as a coordinate. A corner tile such as (0,
    // 1200) passes both tests and gets two lights, each with its own tag.
    if (t.x == 0 || t.y == 0 || t.x == 1200 || t.y == 1200) {
        addBatchItem(kBatchEdge, index);
        if ((t.x == 0 || t.x == 1200) && (t.y == 0 || t.y == 1200)) addBatchItem(kBatchCorner, index);
    }
    // 7, 8.
    if (type != 0) noteDrawn(index);
    // Follows noteDrawn, which may release older tiles but not this one, since its entry is
    // outside the list while the walk runs. The tile must have been released before this call,
    // because an old picture under the same tag would make addUnderNode return at once.
    addUnderNode(index);
}

// Finds which quarter of a four-tile building this tile shows from the distance to its anchor.
// With the anchor at 5000, tile 5000 is part 1, 4999 is part 2, 3798 is part 3 and 3799 is part 4.
// For type 6 these give "0013.png" to "0016.png", for type 12 "0023.png" to "0026.png".
std::string HVRWorldScene::getSpriteName(const HVRWorldCityInfo& info) const {
    const long index = static_cast<long>(info.cityIndex);
    int part = 1;
    if (info.parentCityIndex == index + 1) part = 2;
    else if (info.parentCityIndex == index + 1202) part = 3;
    else if (info.parentCityIndex == index + 1201) part = 4;
    char name[32];
    switch (info.cityType) {
        case 6: std::snprintf(name, sizeof name, "00%d.png", part + 12); return name;
        case 12: std::snprintf(name, sizeof name, "00%d.png", part + 22); return name;
        case 2: return info.osl == 1 ? "0022_1.png" : "0022_2.png";
        case 3:
            switch (info.resource.type) {
                case 0: return "0017.png";
                case 1: return "0018.png";
                case 2: return "0019.png";
                case 3: return "0020.png";
                case 4: return "0041.png";
                // The picture comes from a property here, so the name is checked first; one that
                // cannot be a picture name falls back to "0021.png".
                case 5: {
                    const std::string resource = pictureOr(HVRCommonUtils::getPropById("100101", "resource"));
                    return resource.empty() ? "0021.png" : resource + ".png";
                }
                default: return "0022_1.png";
            }
        default: return "0022_1.png";
    }
}

// Only the listed ids have a throne picture of their own. Any other id gives 301, and so does a
// text without a number, which atoi turns into 0.
int HVRWorldScene::getThroneIndex(int id) {
    switch (id) {
        case 46: case 48: case 151: case 152: case 54: return id;
        default: return 301;
    }
}

// The text ids do not follow the order of the kinds, so they cannot be computed from them. Kind 1
// and unknown kinds give an empty name.
std::string HVRWorldScene::getResNameByType(int kind) {
    switch (kind) {
        case 0: return HVRRecordHelpers::text("115377");
        case 2: return HVRRecordHelpers::text("115378");
        case 3: return HVRRecordHelpers::text("115376");
        case 4: return HVRRecordHelpers::text("115379");
        default: return std::string();
    }
}

// Type 18 is decided by its resource alone and ignores territoryState. For the other types the
// state is an index into byState, so the range test must stay in step with the table's seven
// entries; a state outside 0 to 6 gives 44996, as states 2 and 3 do.
int HVRWorldScene::getPicIdByCityInfo(const HVRWorldCityInfo& info) {
    if (info.cityType == 18) {
        switch (info.superMineResource) {
            case 1: return 44992;
            case 2: return 44994;
            case 3: return 44995;
            default: return 44993;
        }
    }
    static const int byState[] = {44997, 44997, 44996, 44996, 44998, 44998, 44998};
    return info.territoryState >= 0 && info.territoryState <= 6 ? byState[info.territoryState] : 44996;
}

// Adds the pictures, labels and effects of one tile by its type. A picture already standing under
// the tag in either main layer means the tile is drawn, and nothing is added twice. Whatever is
// added here has to be remembered for the tile, directly or through addSprite and addBatchItem, so
// that releaseCity can take it away.
void HVRWorldScene::addUnderNode(unsigned index) {
    if (batchHolds(m_lower[kLowerPicture], static_cast<int>(index)) || batchHolds(m_lower[kLowerCity], static_cast<int>(index)))
        return;
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end()) return;
    HVRWorldCityInfo& info = it->second;
    const Vec2 p = mapPointOf(index);
    const int tag = static_cast<int>(index);
    switch (info.cityType) {
        case 1:
            addUnderPlayerCity(info, p);
            break;
        case 2:
            addSprite(m_lower[kLowerPicture], getSpriteName(info), p, index, tag);
            break;
        case 3:
            addUnderResource(info, p);
            break;
        case 6: {
            addSprite(m_lower[kLowerPicture], getSpriteName(info), p, index, tag);
            addBatchItem(kBatchEvent43, index);
            HVRLabel* name = HVRLabel::create(HVRRecordHelpers::text("1100001"), 20);
            name->setPosition(p + Vec2(0, -15));
            m_lower[kLowerActivityLabel]->addChild(name, 0, tag);
            remember(index, name);
            addBatchItem(kBatchDungeonIcon, index);
            addBatchItem(kBatchDungeonName, index);
            break;
        }
        case 9:
        case 15:
            addUnderMonster(info, p);
            break;
        // Of the nine throne tiles only the one whose index equals its parentCityIndex comes this
        // far, since createCity returns for the others. The picture, the shield and the countdown
        // are therefore made once.
        case 10: {
            const int id = getThroneIndex(std::atoi(info.thronePicture.c_str()));
            Sprite* throne = addSprite(m_lower[kLowerCity], "throne_" + std::to_string(id) + ".png", p, index, tag);
            if (throne) throne->setScale(1.2f);
            const int state = HVRWorldController::getInstance()->getKingActivityStateByType(WORLD_ACT_THRONE);
            if (state >= 0 && state <= 2) addBatchItem(kBatchShield, index);
            addActivityCountdown(index, p + Vec2(0, 288));
            break;
        }
        case 12: {
            addSprite(m_lower[kLowerPicture], getSpriteName(info), p, index, tag);
            // All four parts show their quarter of the picture, but the countdown and the effects
            // belong to the anchor alone.
            if (static_cast<int>(index) != info.parentCityIndex) break;
            addActivityCountdown(index, p + Vec2(0, 200));
            // Attacking: its stone throw; at war: its crew; before the war: the shield.
            const int state = HVRWorldController::getInstance()->getKingActivityStateByType(info.getWorldActType());
            if (info.trebuchetFlag == 1) {
                addBatchItem(kBatchTrebuchetAttack, index);
                throwTrebuchetStone(info);
            } else if (state == 3) addBatchItem(kBatchTrebuchetMarch, index);
            else if (state >= 1 && state <= 2) addBatchItem(kBatchShield, index);
            break;
        }
        case 14:
        case 18:
            addUnderArea(info);
            break;
        case 21: case 22: case 23: case 24: {
            // Indexed by cityType - 21, so the order must follow the types: 21 shows the attack
            // picture, 24 the resources one.
            static const char* pictures[] = {"Battle_power_attack.png", "Battle_power_speed.png",
                                             "Battle_power_science.png", "Battle_power_resources.png"};
            addSprite(m_lower[kLowerPicture], pictures[info.cityType - 21], p, index, tag);
            addActivityCountdown(index, p + Vec2(0, 200));
            break;
        }
        default:
            break;
    }
}

// The label starts without text and is only placed and tagged here. The tile's index as tag in the
// activity layer is how it can be found to be filled.
void HVRWorldScene::addActivityCountdown(unsigned index, const Vec2& at) {
    HVRLabel* countdown = HVRLabel::create("", 20);
    countdown->setPosition(at);
    m_lower[kLowerActivityLabel]->addChild(countdown, 0, static_cast<int>(index));
    remember(index, countdown);
}

// Draws a city from two sources: the tile's record gives the owner's name, and playerTileTable
// gives level, relation and timed states for that name. An owner missing from that table is drawn
// as level 1 with relation 2, without fire, shield or title, and no end times are stored.
void HVRWorldScene::addUnderPlayerCity(HVRWorldCityInfo& info, const Vec2& p) {
    const unsigned index = info.cityIndex;
    const int tag = static_cast<int>(index);
    HVRWorldController* world = HVRWorldController::getInstance();
    auto owner = world->playerTileTable.find(info.ownerName);
    const HVRPlayerTileInfo* player = owner == world->playerTileTable.end() ? nullptr : &owner->second;
    const int level = player ? std::max(1, player->level) : 1;
    addSprite(m_lower[kLowerCity], HVRCommonUtils::getCityUrlByLv(level, 1), p, index, tag);
    // A second sprite lies over the city at the same place with the same tag, and only this one
    // takes the colour of the relation. Both are remembered, so they are removed together even
    // though the tag alone cannot tell them apart.
    if (Sprite* tint = addSprite(m_lower[kLowerCity], HVRCommonUtils::getCityGrayUrlByLv(level, 1), p, index, tag))
        tint->setColor(HVRCommonUtils::getBuildColor(player ? player->relation : 2, 0));
    HVRLabel* levelLabel = regularLabel(std::to_string(level), tag);
    levelLabel->setScale(0.48f);
    levelLabel->setPosition(p + Vec2(50, 20));
    remember(index, levelLabel);
    const int relation = player ? player->relation : 2;
    // A city without an owner name shows a general text instead. The alliance's short name is put
    // in front only of a real name, as in "(AB)Anna".
    std::string name = info.ownerName.empty() ? HVRRecordHelpers::text("108678") : info.ownerName;
    if (!info.ownerName.empty() && !info.allianceShortName.empty()) name = "(" + info.allianceShortName + ")" + name;
    HVRLabel* nameLabel = HVRLabel::create(name, 20);
    nameLabel->setColor(relation == 0 ? Color3B(209, 158, 33) : relation == 1 ? Color3B(0, 253, 255) : Color3B(221, 221, 221));
    nameLabel->setPosition(p + Vec2(0, -15));
    m_lower[kLowerActivityLabel]->addChild(nameLabel, 0, tag);
    remember(index, nameLabel);
    for (int item : {kBatchLevel, kBatchNamePlate, kBatchHonourPlate, kBatchHonourIcon}) addBatchItem(item, index);
    // Read once, so that the effects drawn and the end times stored below are judged against the
    // same moment. A state whose end equals now counts as over.
    const double now = world->getTime();
    if (player && player->fireEndTime > now) addBatchItem(kBatchFire, index);
    // The full shield takes precedence: a city with both kinds of protection shows only this one,
    // not the resource shield.
    if (player && player->protectEndTime > now) {
        // The shield and the owner's flag glowing under it end together (the timed states pass).
        addBatchItem(kBatchShield, index);
        addBatchItem(kBatchShaderFlag, index);
    } else if (player && player->resourceProtectEndTime > now) addBatchItem(kBatchResourceShield, index);
    if (!info.allianceShortName.empty()) addBatchItem(kBatchAllianceFlag, index);
    if (player && !player->officer.empty()) {
        addBatchItem(kBatchTitlePlate, index);
        addBatchItem(kBatchTitleIcon, index);
        addBatchItem(kBatchTitleParticles, index);
    }
    if (player && !player->facilitiesEffect.empty() && player->facilitiesEffect != "0000")
        addBatchItem(kBatchFacilityIcons, index);
    addBatchItem(kBatchNationalFlag, index);
    if (player) {
        // releaseCity erased this entry before the drawing, so it is built anew here. States
        // already over are stored as 0. The resource protection is stored even when the full
        // shield is drawn in its place.
        HVRWorldController::TimedCityState& times = world->timedCityStates[index];
        times.protectEnd = player->protectEndTime > now ? player->protectEndTime : 0;
        times.fireEnd = player->fireEndTime > now ? player->fireEndTime : 0;
        times.resourceProtectEnd = player->resourceProtectEndTime > now ? player->resourceProtectEndTime : 0;
    }
}

// Fifteen frames at 0.08 seconds give a loop of 1.2 seconds. The result may be shared between
// fields, because each field wraps it in an Animate of its own.
Animation* HVRWorldScene::foamAnimation() {
    if (m_foamAnimation) return m_foamAnimation;
    std::vector<SpriteFrame*> frames;
    bool allFound = true;
    for (int i = 1; i <= 15; ++i) {
        const std::string name = "Field_water_" + std::to_string(i) + ".png";
        SpriteFrame* frame = HVRLoadSprite::getSF(name);
        if (!frame) {
            // A frame that has to be loaded on its own still serves this call, but it keeps the
            // animation from being stored in m_foamAnimation.
            allFound = false;
            frame = HVRLoadSprite::loadResource(name);
        }
        frames.push_back(frame);
    }
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.08f);
    // Kept for the scene's every field once its sheet has all the frames; else asked again.
    if (allFound && animation) {
        // The reference taken here keeps the animation alive between calls; it belongs to the
        // scene and must be released with it.
        animation->retain();
        m_foamAnimation = animation;
    }
    return animation;
}

void HVRWorldScene::addUnderResource(HVRWorldCityInfo& info, const Vec2& p) {
    const unsigned index = info.cityIndex;
    const int tag = static_cast<int>(index);
    addSprite(m_lower[kLowerPicture], getSpriteName(info), p, index, tag);
    const int kind = info.resource.type;
    Vec2 foam;
    bool hasFoam = true;
    // The offset places the water at the shore of each field's picture, measured from the tile's
    // point. Kind 4 and unknown kinds have no water.
    if (kind == 0) foam = Vec2(129, 22);
    else if (kind == 1 || kind == 5) foam = Vec2(129, 32);
    else if (kind == 2 || kind == 3) foam = Vec2(129, 15);
    else hasFoam = false;
    if (hasFoam) {
        if (Sprite* water = addSprite(m_lower[kLowerFoam], "Field_water_1.png", p + foam, index, tag))
            water->runAction(RepeatForever::create(Animate::create(foamAnimation())));
    }
    addBatchItem(kBatchLevel, index);
    HVRLabel* level = regularLabel(std::to_string(info.resource.level), tag);
    level->setScale(0.48f);
    level->setPosition(p + Vec2(30, -25));
    remember(index, level);
}

void HVRWorldScene::addUnderMonster(HVRWorldCityInfo& info, const Vec2& p) {
    const unsigned index = info.cityIndex;
    const int tag = static_cast<int>(index);
    // Type 15 gets a health bar and a percentage, type 9 only its body. Level and name below are
    // common to both.
    if (info.cityType == 15) {
        addBatchItem(kBatchMonster17, index);
        addBatchItem(kBatchBossHpBg, index);
        addBatchItem(kBatchBossHp, index);
        char health[32];
        // A maximum of 0 gives a share of 0 instead of a division by zero. With 250 of 1000 left
        // the label reads "25.0%". The clamp keeps it between "0.0%" and "100.0%" even when the
        // record's numbers do not fit together.
        const double share = info.monsterMaxHp > 0 ? 100.0 * info.monsterHp / info.monsterMaxHp : 0.0;
        std::snprintf(health, sizeof health, "%.1f%%", std::clamp(share, 0.0, 100.0));
        HVRLabel* healthLabel = regularLabel(health, tag);
        healthLabel->setPosition(p + Vec2(0, 90));
        remember(index, healthLabel);
    } else {
        addBatchItem(kBatchMonster, index);
    }
    addBatchItem(kBatchMonsterLevel, index);
    HVRLabel* level = regularLabel(HVRCommonUtils::getPropById(info.monsterId, "level"), tag);
    level->setScale(0.8f);
    level->setPosition(p);
    remember(index, level);
    HVRLabel* name = HVRLabel::create(HVRCommonUtils::getNameById(info.monsterId), "Helvetica-Bold", 20);
    name->setPosition(p + Vec2(-20, -30));
    m_lower[kLowerActivityLabel]->addChild(name, 0, tag);
    remember(index, name);
}

// Draws the standing body and lets it loop through four attack frames of 0.25 seconds, one second
// in all. The sprite gets the same tag that addBatchItem looks for in the zombie layer, which is
// what stops a second body on the same tile.
void HVRWorldScene::addMonsterBody(int type, unsigned index) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end()) return;
    if (it->second.cityType == 15) {
        addActBossBatchItem(type, index);
        return;
    }
    // Frame names are put together from the names; no text of the data is a format.
    const std::string name = monsterNames(HVRCommonUtils::getPropById(it->second.monsterId, "monster")).front();
    // Only the first usable name of the property is shown. With the fallback this becomes
    // "redman_standby_0.png".
    Sprite* body = addSprite(m_lower[kLowerZombie], name + "_standby_0.png", mapPointOf(index), index,
                             static_cast<int>(getBatchTag(type, index)));
    if (!body) return;
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(HVRLoadSprite::loadResource(name + "_attack_" + std::to_string(i) + ".png"));
    body->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.25f))));
}

// --- batch items ---

void HVRWorldScene::addBatchItem(int type, unsigned index, Ref* data) {
    // Adds one item of a tile, identified by type and index together. The tag made from both is
    // what delBatchItem uses later, so the two functions must agree on it. Nothing is added while
    // the world is not active.
    if (!HVRWorldController::getInstance()->worldActive) return;
    const int tag = static_cast<int>(getBatchTag(type, index));
    // Covers these three layers only. Items placed in other layers, and particles, are not seen by
    // this test; for them the tile has to be released before it is drawn again, as createCity
    // does.
    if (batchHolds(m_lower[kLowerTileBatch], tag) || batchHolds(m_lower[kLowerZombie], tag) ||
        batchHolds(m_lower[kLowerHound], tag))
        return;
    const Vec2 p = mapPointOf(index);
    Node* batch = m_lower[kLowerTileBatch];
    // Adds prefix1 up to prefixN, so "CityFire_" with 3 gives "CityFire_1" to "CityFire_3"; a
    // particle that cannot be made is left out. Each one is listed twice: under the tile, to go
    // with it, and under the tag, so that the item can be removed on its own.
    auto particles = [&](const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i)
            if (SelfParticle* particle = HVRParticleController::createParticle(prefix + std::to_string(i), p)) {
                remember(index, particle);
                addParticleToBatch(particle, static_cast<unsigned>(tag));
            }
    };
    switch (type) {
        case kBatchLevel: addSprite(batch, "building_level_overlay.png", p, index, tag); break;
        case kBatchFire: particles("CityFire_", 3); break;
        // The shield brings its protection particles along. The particles leave no sprite for the
        // test above to find, so it is the shield's own tag that keeps them from being added
        // again.
        case kBatchShield:
            addSprite(batch, "protect_throne.png", p, index, tag);
            addBatchItem(kBatchKingProtect, index);
            break;
        case kBatchResourceShield: addSprite(batch, "protect_resource.png", p, index, tag); break;
        case kBatchSmoke: particles("CitySmoke_", 3); break;
        case kBatchNamePlate: addSprite(batch, "name_bg.png", p, index, tag); break;
        case kBatchHonourPlate: addSprite(batch, "honor_bg.png", p, index, tag); break;
        case kBatchEdge:
        case kBatchCorner: addSprite(batch, "edge_light_0.png", p, index, tag); break;
        case kBatchGather: particles("Collection_Out_", 3); break;
        case kBatchMonster13:
        case kBatchMonster:
        case kBatchMonster17: addMonsterBody(type, index); break;
        case kBatchWarFire: particles("WarFire_", 3); break;
        // The stage is read from the monster's properties. A missing record, or a text that is not
        // a number, counts as stage 0 and gets the ordinary background.
        case kBatchMonsterLevel: {
            auto& table = HVRWorldController::getInstance()->cityTable;
            auto it = table.find(index);
            const int stage = it == table.end() ? 0 : std::atoi(HVRCommonUtils::getPropById(it->second.monsterId, "stage").c_str());
            addSprite(batch, stage >= 6 ? "stage_6.png" : "world_lv_bg.png", p, index, tag);
            break;
        }
        // The owner's icon name comes from player data, so it is checked before it becomes a file
        // name. Without a usable one a hidden blank takes the place of the flag, and no flag
        // particles are added.
        case kBatchAllianceFlag: {
            auto& table = HVRWorldController::getInstance()->cityTable;
            auto it = table.find(index);
            std::string icon;
            if (it != table.end()) {
                auto owner = HVRWorldController::getInstance()->playerTileTable.find(it->second.ownerName);
                if (owner != HVRWorldController::getInstance()->playerTileTable.end()) icon = owner->second.allianceIcon;
            }
            const std::string flag = pictureOr(icon);
            addSprite(m_lower[kLowerAllianceFlag], flag.empty() ? std::string() : HVRCommonUtils::getGongHuiFlag(flag, 0),
                      p, index, tag);
            if (!flag.empty()) addFlagPar(flag, p, static_cast<int>(index), 1);
            break;
        }
        case kBatchTitlePlate: addSprite(batch, "title_officer.png", p, index, tag); break;
        case kBatchTitleIcon: {
            auto& table = HVRWorldController::getInstance()->cityTable;
            auto it = table.find(index);
            std::string title;
            if (it != table.end()) {
                auto owner = HVRWorldController::getInstance()->playerTileTable.find(it->second.ownerName);
                if (owner != HVRWorldController::getInstance()->playerTileTable.end()) title = pictureOr(owner->second.officer);
            }
            addSprite(batch, title.empty() ? std::string() : "icon_" + title + ".png", p, index, tag);
            break;
        }
        case kBatchTitleParticles: particles("Official_", 3); break;
        case kBatchMarker: addSprite(batch, "prompt.png", p + Vec2(128, 256), index, tag); break;
        case kBatchKingProtect: particles("KingCityProtect_", 3); break;
        case kBatchTerritory: particles("AllianceTerritory", 1); break;
        case kBatchNationalFlag: {
            auto& table = HVRWorldController::getInstance()->cityTable;
            auto it = table.find(index);
            std::string code;
            if (it != table.end()) {
                auto owner = HVRWorldController::getInstance()->playerTileTable.find(it->second.ownerName);
                if (owner != HVRWorldController::getInstance()->playerTileTable.end()) code = pictureOr(owner->second.countryFlag);
            }
            // Unlike the alliance flag, a missing country gets no blank; the tile simply has no
            // national flag.
            if (Sprite* flag = code.empty() ? nullptr : HVRLoadSprite::loadNationalFlagNew(code)) {
                flag->setPosition(p);
                m_lower[kLowerNationalFlag]->addChild(flag, 0, tag);
                // The flag is added by hand rather than through addSprite, so the check that the
                // layer accepted it is repeated here.
                if (flag->getParent()) remember(index, flag);
            }
            break;
        }
        case kBatchHonourIcon: addSprite(batch, "honor_01.png", p, index, tag); break;
        case kBatchDungeonIcon: addSprite(batch, "duplicate_icon.png", p, index, tag); break;
        case kBatchDungeonName: addSprite(batch, "duplicate_namebg.png", p, index, tag); break;
        // Without data, or without a usable hero id, the blank leader picture is used. posX and
        // posY shift the sprite away from the tile's point and apply only when data was passed.
        case kBatchLeader: {
            auto* params = dynamic_cast<Dictionary*>(data);
            const std::string hero = params ? pictureOr(HVRDictReader::getString(params, "heroId")) : std::string();
            Sprite* leader = addSprite(m_lower[kLowerTroop4], hero.empty() ? std::string("leader_blank.png") : "leader_" + hero + "_N_0.png",
                                       p, index, tag);
            if (leader && params)
                leader->setPosition(p + Vec2(HVRDictReader::getFloat(params, "posX"), HVRDictReader::getFloat(params, "posY")));
            break;
        }
        default: addEffectBatchItem(type, index, data); break;
    }
}

// Removes one item of a tile and leaves the rest standing. Where it looks depends on how
// addBatchItem or its helpers stored the item: in a particle pool, or as a child found by tag.
// Types not handled here go on to delEffectBatchItem.
void HVRWorldScene::delBatchItem(int type, unsigned index) {
    const unsigned tag = getBatchTag(type, index);
    // Detaches the particles and drops the pool's references. The tile's own list may still refer
    // to the same particles, so they can live on unseen until delUnderNode clears it. An unknown
    // tag does nothing.
    auto dropFrom = [tag](std::map<unsigned, std::vector<HVRSafeObject<ParticleSystem>>>& pool) {
        auto it = pool.find(tag);
        if (it == pool.end()) return;
        for (auto& particle : it->second) particle->removeFromParent();
        pool.erase(it);
    };
    switch (type) {
        case 1: case 4: case 5: case 6: case 12: case 24: case 37: case 42: case 43: case 45: dropFrom(generalParticles); break;
        case kBatchFlagParticles: dropFrom(flagParticles); break;
        case kBatchShaderFlag: m_lower[kLowerFlagShader]->removeChildByTag(static_cast<int>(tag)); break;
        case kBatchShield:
            // The shield's protection particles go with it.
            m_lower[kLowerTileBatch]->removeChildByTag(static_cast<int>(tag));
            delBatchItem(kBatchKingProtect, index);
            break;
        default: delEffectBatchItem(type, index); break;
    }
}

// --- labels by position ---

void HVRWorldScene::showAndHideUnBatchLabel() {
    if (!m_lower[kLowerNode17]) return;
    // The window is larger than the screen by 256 on the left and right and 128 above and below. A
    // screen of 640 by 960 gives x from -256 to 896 and y from -128 to 1088. The test uses only
    // each child's origin, so the margin keeps a label from vanishing while part of it still
    // reaches into view.
    const Rect window(-256, -128, winSize.width + 512, winSize.height + 256);
    for (Node* child : m_lower[kLowerNode17]->getChildren())
        child->setVisible(window.containsPoint(child->convertToWorldSpace(Vec2::ZERO)));
}

// The same test for three holders, each of which may be absent. It sets the visibility of every
// child both ways, so a label hidden for another reason is shown again as soon as it lies inside
// the window.
void HVRWorldScene::onShowAndHideSpinLb() {
    const Rect window(-256, -128, winSize.width + 512, winSize.height + 256);
    for (Node* holder : {m_lower[kLowerActivityLabel], m_object[15], m_lower[kLowerNode16]})
        if (holder)
            for (Node* child : holder->getChildren())
                child->setVisible(window.containsPoint(child->convertToWorldSpace(Vec2::ZERO)));
}

// --- particle pools ---

ParticleBatchNode* HVRWorldScene::poolParticle(std::vector<HVRSafeObject<ParticleBatchNode>>& batches, Node* holder,
                                               ParticleSystem* particle, bool matchTexture, int z) {
    // Finds a batch for the particle, the newest first, or makes one. The blend mode must match,
    // because a batch draws all its particles with one. With matchTexture false the texture is not
    // compared, so such a pool must be fed with particles of a single texture. Null means the
    // particle was not attached anywhere.
    if (!particle || !holder) return nullptr;
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        ParticleBatchNode* batch = it->get();
        if (!(batch->getBlendFunc() == particle->getBlendFunc())) continue;
        if (matchTexture && batch->getTextureName() != particle->getTextureName()) continue;
        batch->addChild(particle);
        return batch;
    }
    // The new batch is modelled on the particle that needed it. It is listed only after it has
    // been hung under the holder, so later particles find a batch that is part of the scene.
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(particle);
    if (!batch) return nullptr;
    holder->addChild(batch, z);
    batches.push_back(HVRSafeObject<ParticleBatchNode>(batch));
    batch->addChild(particle);
    return batch;
}

void HVRWorldScene::addParticleToBatch(ParticleSystem* particle, unsigned tag) {
    if (!particle) return;
    // The counter moves on only when a new batch has used it up. At 7, a new batch is placed at 7
    // and the counter becomes 8; the next particle that fits joins that batch, whose order of 7 no
    // longer equals the counter, and 8 stays free.
    const int z = zCounter;
    if (poolParticle(generalBatches, m_objectLayer, particle, true, z) && generalBatches.back()->getParent() &&
        generalBatches.back()->getLocalZOrder() == z)
        ++zCounter;
    // Recorded even when no batch took the particle, so delBatchItem can still drop it by its tag.
    generalParticles[tag].push_back(HVRSafeObject<ParticleSystem>(particle));
}

// The flag particles have batches and a pool of their own, so releaseCity can clear a tile's flag
// without touching its other effects.
void HVRWorldScene::addFlagParticleToBatch(ParticleSystem* particle, unsigned tag) {
    if (!particle) return;
    poolParticle(flagBatches, m_object[3], particle, false, 0);
    flagParticles[tag].push_back(HVRSafeObject<ParticleSystem>(particle));
}

void HVRWorldScene::addLittleKingParticleToBatch(ParticleSystem* particle, unsigned tag) {
    if (!particle) return;
    poolParticle(littleKingBatches, m_lower[kLowerLittleKing], particle, false, 0);
    littleKingParticles[tag].push_back(HVRSafeObject<ParticleSystem>(particle));
}

void HVRWorldScene::addFlagPar(const std::string& kind, const Vec2& anchor, int tileIndex, int size) {
    // Any size other than 1 (small) or 2 (large) is drawn as small. The size also ends the
    // particle's name, so it must stay one of the two.
    if (size != 1 && size != 2) size = 1;
    struct Part {
        std::string name;
        Vec2 offset;
    };
    std::vector<Part> parts;
    if (kind == "Blood") {
        if (size == 1) {
            // The small blood flag uses parts 1 to 6, and then parts 4, 5 and 6 once more at other
            // places, which makes nine particles in all.
            const Vec2 offsets[] = {{0, 8}, {0, 8}, {0, 8}, {-6, -2}, {0, 54}, {0, 54}};
            for (int i = 0; i < 6; ++i) parts.push_back({"FlagBlood_" + std::to_string(i + 1) + "_1", offsets[i]});
            parts.push_back({"FlagBlood_4_1", {2.4f, -0.8f}});
            parts.push_back({"FlagBlood_5_1", {-40, 6}});
            parts.push_back({"FlagBlood_6_1", {40, 6}});
        } else {
            for (int i = 1; i <= 3; ++i) parts.push_back({"FlagBlood_" + std::to_string(i) + "_2", {0, 4.8f}});
        }
    } else {
        // The other kinds: parts 1.. of the kind's small and large lists (none for a kind not in
        // the table, so no name of the data becomes a particle name).
        struct Kind {
            const char* name;
            int smallParts, largeParts;
        };
        static const Kind kinds[] = {
            {"Snow", 4, 3}, {"Warhammer", 3, 2}, {"Tree", 4, 3}, {"Cure", 3, 2},   {"Death", 4, 3},
            {"Fire", 5, 3}, {"Ocean", 4, 3},     {"Sun", 4, 3},  {"Wolf", 3, 2},   {"Angel", 4, 3},
            {"Cattle", 0, 3}, {"FireWolf", 5, 3}, {"Grail", 3, 2}, {"Knight", 4, 3},
        };
        // One offset for each small part, so no entry of the table above may have more than five
        // small parts without a longer list here.
        const Vec2 smallOffsets[] = {{0, 8}, {0, 8}, {0, 8}, {0, 54}, {-6, -2}};
        for (const Kind& k : kinds) {
            if (kind != k.name) continue;
            // For "Tree" in the small size this gives "FlagTree_1_1" to "FlagTree_4_1". A count of
            // 0, as for the small "Cattle", leaves the flag without particles.
            const int count = size == 1 ? k.smallParts : k.largeParts;
            for (int i = 1; i <= count; ++i)
                parts.push_back({"Flag" + kind + "_" + std::to_string(i) + "_" + std::to_string(size),
                                 size == 1 ? smallOffsets[i - 1] : Vec2(0, 4.8f)});
        }
    }
    const unsigned tag = getBatchTag(kBatchFlagParticles, static_cast<unsigned>(tileIndex));
    for (const Part& part : parts) {
        // Works out as anchor / 0.4 + offset: an anchor of (400, 200) with the offset (0, 8) gives
        // (1000, 508). The factor is the same as the scale set below, so a new scale has to be
        // changed in both places.
        SelfParticle* particle = HVRParticleController::createParticle(part.name, (anchor + part.offset * 0.4f) / 0.4f);
        if (!particle) continue;
        particle->setScale(0.4f);
        remember(static_cast<unsigned>(tileIndex), particle);
        addFlagParticleToBatch(particle, tag);
    }
}

// Plays a short effect over a tile. The holder is not remembered for the tile; it removes itself
// with its particles after 1.8 seconds, so releasing or redrawing the tile in the meantime does
// not cut it off.
void HVRWorldScene::playFreshResAni(int tileIndex) {
    if (tileIndex < 1 || static_cast<unsigned>(tileIndex) > kMaxIndex) return;
    Node* holder = Node::create();
    const Vec2 p = mapPointOf(static_cast<unsigned>(tileIndex)) + Vec2(0, 64);
    for (int i = 1; i <= 4; ++i)
        if (SelfParticle* particle = HVRParticleController::createParticle("CityMoveUI_" + std::to_string(i), p))
            holder->addChild(particle);
    m_objectLayer->addChild(holder, zCounter++);
    holder->runAction(Sequence::create({DelayTime::create(1.8f), RemoveSelf::create()}));
}

// Starts the particles of an attack at the given point. The position comes from x and y, while
// index decides only which tile owns the particles and so when they are removed.
void HVRWorldScene::addAttackParticle(Dictionary* params) {
    if (!params) return;
    const std::string str = HVRDictReader::getString(params, "str");
    const int index = HVRDictReader::getInt(params, "index");
    if (index < 1 || static_cast<unsigned>(index) > kMaxIndex) return;
    const Vec2 at(HVRDictReader::getFloat(params, "x"), HVRDictReader::getFloat(params, "y"));
    const int total = HVRDictReader::getInt(params, "total");
    std::vector<std::string> names;
    // With a total, str is a prefix: "Hit_" and 3 give "Hit_1" to "Hit_3". Without one, str is a
    // list: "A_;1,2|B_;5" gives "A_1", "A_2" and "B_5". Both forms stop at 64 names, so the data
    // cannot ask for an unlimited number of particles.
    if (total >= 1) {
        for (int i = 1; i <= std::min(total, 64); ++i) names.push_back(str + std::to_string(i));
    } else {
        size_t start = 0;
        while (start <= str.size()) {
            const size_t bar = str.find('|', start);
            const std::string entry = str.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            const size_t semi = entry.find(';');
            // An entry must have exactly one ";". Those with none or with several are passed over,
            // and the next entry is still read.
            if (semi != std::string::npos && entry.find(';', semi + 1) == std::string::npos) {
                const std::string prefix = entry.substr(0, semi), suffixes = entry.substr(semi + 1);
                size_t s = 0;
                while (s <= suffixes.size() && names.size() < 64) {
                    const size_t comma = suffixes.find(',', s);
                    names.push_back(prefix + suffixes.substr(s, comma == std::string::npos ? std::string::npos : comma - s));
                    if (comma == std::string::npos) break;
                    s = comma + 1;
                }
            }
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    const unsigned tag = getBatchTag(kBatchAttack, static_cast<unsigned>(index));
    for (const std::string& name : names) {
        // The names are built from the passed data, so each is checked before it is used to load a
        // particle.
        if (!HVRCommonUtils::isPictureName(name)) continue;
        if (SelfParticle* particle = HVRParticleController::createParticle(name, at)) {
            remember(static_cast<unsigned>(index), particle);
            addParticleToBatch(particle, tag);
        }
    }
}

// --- monsters, trebuchets, names ---

void HVRWorldScene::afterMonsterDead(unsigned index) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end() || it->second.monsterHp != 0) return;
    releaseCity(it->second);
    delBatchItem(kBatchMonster, index);
    // Emptying the record as well as the drawing matters, because createCity would otherwise still
    // treat the tile as a monster's.
    it->second.tileKind = -1;
    it->second.cityType = WORLD_CITY_EMPTY;
}

void HVRWorldScene::refreshMonster(unsigned index) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end()) return;
    if (it->second.monsterHp != 0 || it->second.cityType != 6) {
        // createCity releases the old drawing itself, so this is a complete redraw.
        createCity(it->second);
        return;
    }
    releaseCity(it->second);
    delBatchItem(kBatchMonster, index);
    delBatchItem(16, index);
    it->second.tileKind = -1;
    it->second.cityType = WORLD_CITY_EMPTY;
}

void HVRWorldScene::trebuchetAttack(Dictionary* push) {
    if (!push) return;
    const int index = HVRDictReader::getInt(push, "pointId");
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(static_cast<unsigned>(index));
    if (index < 1 || it == table.end()) return;
    // The flag has to be set before the redraw, because it is what makes addUnderNode show the
    // attack and throw the stone. It stays set until resetTrebuchet runs after the landing.
    it->second.trebuchetFlag = 1;
    createCity(it->second);
}

void HVRWorldScene::resetTrebuchet(unsigned index) {
    // Comes first, and also when the record has gone meanwhile, so that a trebuchet at this index
    // can throw again later.
    m_stonesInFlight.erase(index);
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto it = table.find(index);
    if (it == table.end()) return;
    // Cleared before the redraw; otherwise createCity would come back to throwTrebuchetStone and
    // start the next stone at once.
    it->second.trebuchetFlag = 0;
    createCity(it->second);
}

void HVRWorldScene::throwTrebuchetStone(const HVRWorldCityInfo& trebuchet) {
    const unsigned index = trebuchet.cityIndex;
    // Redraws while a stone flies throw no second one.
    if (!m_lower[kLowerNode8] || isStoneInFlight(index)) return;
    HVRRockAni* stone = HVRRockAni::create(m_lower[kLowerNode8]);
    if (!stone) return;
    const Vec2 from = mapPointOf(index);
    const Vec2 to = mapPointOf(kThroneIndex);
    stone->attack2(from, to, static_cast<int>(kThroneIndex), kTrebuchetStoneKind, trebuchet.trebuchetQuadrant);
    // From here on redraws of this trebuchet skip the throw, until resetTrebuchet takes the entry
    // out again.
    m_stonesInFlight.insert(index);
    // The waiting time plus the flight time for this distance, so the trebuchet returns to its
    // normal state when the stone arrives at the throne.
    const float landed = HVRRockAni::kWait + HVRRockAni::flightTime(from.distance(to));
    // The callback carries the index and not the record, because the record may have left the
    // table before the stone lands. resetTrebuchet looks it up again.
    runAction(Sequence::create({DelayTime::create(landed), CallFunc::create([this, index] { resetTrebuchet(index); })}));
}

// Goes through the same call that refreshAreaOnce uses, instead of changing the flag on the tile
// directly.
void HVRWorldScene::onNationalFlagModify(Ref*) { updateDynamicMap(Vec2(-1, -1)); }

void HVRWorldScene::updateSelfName() { updateDynamicMap(Vec2(-1, -1)); }
