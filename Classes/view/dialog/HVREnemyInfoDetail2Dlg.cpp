/*
 * Shows one incoming march in detail, revealing only as much as the codes in a building's record
 * allow. The dialog keeps the march's uuid and looks the record up again whenever it needs it, so
 * every method copes with a record that has gone. Its init loads the layout and stacks the
 * sections (march, resources, army, abilities, science) downwards with m_contentHeight as the
 * shared cursor, then shifts them all into the scroll view. After that update refreshes the
 * countdown on each frame, and touches or buttons lead to the map, the city or the request that
 * sends a reinforcement home.
 */
#include "view/dialog/HVREnemyInfoDetail2Dlg.h"

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/AllianceCooperationCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/mail/DetectArmyCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {
constexpr int kSheets[] = {204, 206, 509};
// The loaded sheets given back when the dialog goes: 206 stays loaded.
constexpr int kReleasedSheets[] = {204, 509};
const Color3B kLight(228, 228, 228);
const Color3B kCoordTint(11, 137, 255);

// A player without an alliance has an empty id, which must not match a march whose alliance id is
// empty too; hence the test before the comparison.
bool ownAlliance(const HVREnemyInfo& record) {
    const std::string& alliance = HVRGlobalData::shared()->playerInfo.getAllianceId();
    return !alliance.empty() && record.allianceId == alliance;
}

// Callers append ".png" to names that may be empty, so a bare ".png" counts as no picture. A
// missing parent or sprite is passed over quietly, since a layout need not bind every container.
void addScaled(Node* parent, const std::string& picture, float size, int z = 0, bool enlarge = false) {
    if (!parent || picture.empty() || picture == ".png") return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, size, enlarge);
        parent->addChild(sprite, z);
    }
}

String* textOf(const std::string& text) { return String::create(text); }
}  // namespace

// --- the reveal check ---

bool HVREnemyInfoDetail2Dlg::isContains(const std::string& code, int buildingKey) {
    // Looks for the code as a whole entry in the semicolon-separated list of para entry 1. With
    // "10;2" the code "1" is not found, because the entry compared is "10". A missing building, a
    // missing entry or an empty list reveals nothing, so callers let kinds 8 and 9 through
    // separately where those must always show.
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (!city->hasBuilding(buildingKey)) return false;
    const HVRFunBuildInfo record = city->getFunbuildById(buildingKey);
    auto it = record.paraTexts.find(1);
    if (it == record.paraTexts.end() || it->second.empty()) return false;
    const std::string& codes = it->second;
    size_t start = 0;
    // The bound includes codes.size() so that an empty entry after a trailing ';' is still a valid
    // position for find and compare. After the last entry start becomes size + 1 and the loop
    // ends.
    while (start <= codes.size()) {
        size_t end = codes.find(';', start);
        if (end == std::string::npos) end = codes.size();
        if (codes.compare(start, end - start, code) == 0 && end - start == code.size()) return true;
        start = end + 1;
    }
    return false;
}

std::string HVREnemyInfoDetail2Dlg::targetTextKey(int defType) {
    switch (defType) {
        case 1: return "108640";   // the player's city
        case 2: return "108641";   // a camp
        case 3: return "108642";   // a resource tile
        case 14: return "108643";  // alliance territory
        default: return "";
    }
}

// --- the section heading ---

TitleCell* TitleCell::create(const std::string& title, const std::string& value) {
    // The non-throwing new gives null when memory runs out, and a failed init gives null as well,
    // so callers must test the result; the other create methods here follow the same pattern.
    auto* cell = new (std::nothrow) TitleCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(title, value));
}

bool TitleCell::init(const std::string& title, const std::string& value) {
    if (!Node::init()) return false;
    CCBLoadFile(kLayout, this, this);
    if (m_title1) m_title1->setString(title);
    if (m_title2) m_title2->setString(value);
    return true;
}

// Fits the heading's background around the rows below it, 50 being the heading's own height. Rows
// of 110 give a background of 160 and a decoration of 96. Without rows the decoration is hidden,
// as 50 - 64 would leave it no height.
void TitleCell::setBGHeight(int rowsHeight) {
    int height = rowsHeight + 50;
    if (rowsHeight == 0) {
        hideDecoration();
        height = 50;
    }
    if (m_bg) m_bg->setContentSize(Size(m_bg->getContentSize().width, static_cast<float>(height)));
    if (m_decoration)
        m_decoration->setContentSize(Size(m_decoration->getContentSize().width, static_cast<float>(height - 64)));
}

// Read by endSection to move the cursor, so it must be asked after setBGHeight. Without a bound
// background it is 0 and the section then takes up only the gap.
int TitleCell::getBGHeight() const { return m_bg ? static_cast<int>(m_bg->getContentSize().height) : 0; }

void TitleCell::hideBG() {
    if (m_bg) m_bg->setVisible(false);
}

void TitleCell::hideDecoration() {
    if (m_decoration) m_decoration->setVisible(false);
}

bool TitleCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_title1", HVRLabel*, m_title1);
    HVR_BIND_MEMBER("m_title2", HVRLabel*, m_title2);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_decoration", Node*, m_decoration);
    return false;
}

// --- the army block ---

ArmyInfoCell* ArmyInfoCell::create(Dictionary* entry, int force, int buildingKey, bool several, bool monster) {
    auto* cell = new (std::nothrow) ArmyInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(entry, force, buildingKey, several, monster));
}

// Builds the block downwards from y = 0 and leaves its full height in m_h, which the dialog uses
// to place the next block. The heading (picture, name, total) appears for several armies or a
// monster, the soldier rows with code "7" or "8" or for a monster. With neither, the block stays
// empty and its height is 0.
bool ArmyInfoCell::init(Dictionary* entry, int force, int buildingKey, bool several, bool monster) {
    if (!Node::init()) return false;
    m_h = 0;
    const bool troops = HVREnemyInfoDetail2Dlg::isContains("7", buildingKey) ||
                        HVREnemyInfoDetail2Dlg::isContains("8", buildingKey) || monster;
    float top = 0;
    if (troops) {
        m_h = 10;
        top = -15;
    }
    if (several || monster) {
        const std::string name = R::getString(entry, "name");
        const std::string tag = R::getString(entry, "asn");
        const std::string picture = R::getString(entry, "pic");
        const int level = H::parseInt(R::getString(entry, "level"));
        Sprite* frame = HVRLoadSprite::createSprite("icon_kuang.png");
        Size frameSize = frame ? frame->getContentSize() : Size(100, 100);
        // The frame hangs from its top left corner while the pictures laid over it are placed by
        // their middle, so the middle is worked out once here. The 100 by 100 fallback keeps the
        // layout usable when the frame picture is missing.
        const Vec2 centre(35 + frameSize.width / 2, top - frameSize.height / 2);
        if (frame) {
            frame->setAnchorPoint(Vec2(0, 1));
            frame->setPosition(Vec2(35, top));
            addChild(frame);
        }
        if (monster) {
            // Levels up to 12 take colour 1 and higher ones colour 0, the same split that
            // addMarchInfo uses; change both together.
            if (Sprite* quality = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(level <= 12 ? 1 : 0))) {
                quality->setPosition(centre);
                HVRCommonUtils::setSpriteMaxSize(quality, 100, true);
                // The order of -100 puts the coloured background behind the frame although it is
                // added later.
                addChild(quality, -100);
            }
        }
        if (Sprite* icon = HVRLoadSprite::createSprite(picture + ".png")) {
            icon->setPosition(centre);
            HVRCommonUtils::setSpriteMaxSize(icon, frameSize.width - 8);
            addChild(icon);
        }
        if (monster) {
            if (Sprite* badge = HVRLoadSprite::createSprite("Activty_icon_BG3.png")) {
                badge->setPosition(centre);
                HVRCommonUtils::setSpriteMaxSize(badge, 102, true);
                addChild(badge);
            }
        }
        std::string text = tag.empty() ? name : "(" + tag + ")" + name;
        text += "  " + H::text("107005", {std::to_string(level)});
        if (HVRLabel* label = HVRLabel::create(text, 22.0f)) {
            label->setColor(kLight);
            label->setAnchorPoint(Vec2(0, 0.5f));
            // A monster's name stands to the right of the picture, any other name 20 below it.
            // That lower line is why the block grows by 55 after the picture for several armies
            // and only by 10 for a single monster.
            label->setPosition(monster ? Vec2(35 + frameSize.width + 10, top - frameSize.height / 2)
                                       : Vec2(35, top - frameSize.height - 20));
            addChild(label);
        }
        if (HVRLabel* total = HVRLabel::create(std::to_string(H::parseInt(R::getString(entry, "total_num"))), 22.0f)) {
            total->setAnchorPoint(Vec2(1, 0.5f));
            total->setColor(kLight);
            total->setPosition(Vec2(560, top - frameSize.height / 2));
            addChild(total);
        }
        m_h += static_cast<int>(frameSize.height);
        // Without soldier rows the block ends at the picture, so its height is exactly that of the
        // frame.
        if (!troops) return true;
        m_h += several ? 55 : 10;
    } else {
        if (!troops) {
            m_h = 0;
            return true;
        }
        m_h += 10;
    }
    // Rows start below everything counted so far. For several armies with a frame 100 high, m_h is
    // 10 + 100 + 55 = 165, the first row lands at -275, and with that one row the final height is
    // 275 + 5 = 280.
    int y = -m_h;
    // Code "7" alone shows which soldiers come, but their numbers need "8" or a monster; otherwise
    // each row is handed -1 in place of the count.
    const bool counts = HVREnemyInfoDetail2Dlg::isContains("8", buildingKey) || monster;
    if (Array* soldiers = R::findArray(entry, "soldier")) {
        for (Ref* object : *soldiers) {
            auto* soldier = dynamic_cast<Dictionary*>(object);
            if (!soldier) continue;
            // The server's soldier lists name the soldier "armyId", while the rows built by
            // soldierRow and getMonsterArmy use "id". Both reach this loop, so both keys have to
            // be read.
            const std::string id = R::has(soldier, "armyId") ? R::getString(soldier, "armyId") : R::getString(soldier, "id");
            const int count = R::getInt(soldier, "count");
            if (DetectArmyCell* row =
                    DetectArmyCell::create(id, force, counts ? count : -1, false, R::getString(soldier, "name"))) {
                addChild(row);
                y -= 110;
                row->setPosition(Vec2(0, static_cast<float>(y)));
            }
            m_h += 110;
        }
    }
    m_h += 5;
    return true;
}

// --- the icon row ---

DetectNotArmyCell* DetectNotArmyCell::create(const std::string& picture, const std::string& levelPicture, int number,
                                             const std::string& name) {
    auto* cell = new (std::nothrow) DetectNotArmyCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(picture, levelPicture, number, name));
}

bool DetectNotArmyCell::init(const std::string& picture, const std::string& levelPicture, int number,
                             const std::string& name) {
    // Serves both the ability and the science rows. A number of 0 or less leaves the number text
    // blank, which is how abilities, passed with 0, show none.
    if (!TableViewCell::init()) return false;
    CCBLoadFile(kLayout, this, this);
    if (m_nunText) m_nunText->setString(number > 0 ? std::to_string(number) : std::string());
    addScaled(m_headPicNode.get(), picture, 80);
    if (!levelPicture.empty()) addScaled(m_levelNode.get(), levelPicture, 90);
    if (m_nameText) m_nameText->setString(name);
    return true;
}

bool DetectNotArmyCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_nunText", HVRLabel*, m_nunText);
    HVR_BIND_MEMBER("m_headPicNode", Node*, m_headPicNode);
    HVR_BIND_MEMBER("m_levelNode", Node*, m_levelNode);
    return false;
}

// --- the dialog ---

HVREnemyInfoDetail2Dlg* HVREnemyInfoDetail2Dlg::create(const std::string& uuid, int buildingKey, int kind) {
    auto* dialog = new (std::nothrow) HVREnemyInfoDetail2Dlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(uuid, buildingKey, kind));
}

HVREnemyInfoDetail2Dlg::~HVREnemyInfoDetail2Dlg() {
    // The extra sheets are released by the flags stored in init, not by asking revealed again: the
    // building's codes may have changed since, and loads and releases would no longer balance.
    for (int sheet : kReleasedSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    if (m_c10) HVRLoadSprite::doResourceByCommonIndex(5, false);
    if (m_c9) HVRLoadSprite::doResourceByCommonIndex(105, false);
}

// The lookup is repeated on every use because the record can be removed while the dialog is open,
// for example by the reply in onGoHomeClick. Don't keep the pointer beyond the method that asked
// for it, and test it for null.
HVREnemyInfo* HVREnemyInfoDetail2Dlg::record() const {
    return HVREnemyInfoController::getInstance()->getEnemyInfo(m_uuid);
}

bool HVREnemyInfoDetail2Dlg::revealed(const char* code) const { return isContains(code, m_buildingKey); }

// The order counts: the two flags are set before the sheets they choose, the layout is loaded
// before its nodes are used, and m_content exists before the sections, which add to it without a
// test. If the record is already gone the dialog still opens, with empty sections.
bool HVREnemyInfoDetail2Dlg::init(const std::string& uuid, int buildingKey, int kind) {
    if (!HVRBaseDialog::init()) return false;
    m_uuid = uuid;
    m_buildingKey = buildingKey;
    m_kind = kind;
    m_c10 = revealed("10");
    m_c9 = revealed("9");
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    if (m_c10) HVRLoadSprite::doResourceByCommonIndex(5, true);
    if (m_c9) HVRLoadSprite::doResourceByCommonIndex(105, true);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_xixiaoKuang) changeBGHeight(m_xixiaoKuang.get());
    // From here to the final shift this is the distance already used below the top of the content,
    // and each section reads it as its starting point.
    m_contentHeight = 0;
    const float extra = getExtendHeight();
    if (m_goHomeBtn) m_goHomeBtn->setVisible(false);
    float listGain = extra;
    // Only these two kinds can be sent home, so only they show the button. The list gives up 30 of
    // the extra height to make room for it: with 200 extra, the button moves down by 200 and the
    // list grows by 170.
    if (kind == 5 || kind == 7) {
        if (m_goHomeBtn) {
            m_goHomeBtn->setVisible(true);
            m_goHomeBtn->setPositionY(m_goHomeBtn->getPositionY() - extra);
            m_goHomeBtn->setTitleForState(H::text("115157"), Control::State::NORMAL);
        }
        listGain = extra - 30;
    }
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + listGain));
    }
    m_content = Node::create();
    m_scroll = ScrollView::create(m_infoList ? m_infoList->getContentSize() : Size(640, 600));
    if (m_scroll) {
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        if (m_infoList) m_infoList->addChild(m_scroll.get());
        m_scroll->addChild(m_content.get());
    }
    if (m_attackByZombie) m_attackByZombie->setVisible(false);
    addMarchInfo();
    addResourceInfo();
    addArmyInfo();
    addAbilityInfo();
    addScienceInfo();
    if (m_progressText) m_progressText->setString(H::text("108611"));
    // Fills the time text and bar at once rather than on the first frame. When a record exists
    // this replaces the text set just above, which therefore remains only when the record is
    // missing.
    update(1.0f);
    // The sections were laid out at zero and below, whereas the scroll view expects content that
    // starts at 0 and rises. Adding the full height moves them: with a height of 430, headings at
    // 0 and -215 end up at 430 and 215. It can only happen once all sections are in, as the height
    // is not final before.
    for (Node* child : m_content->getChildren()) child->setPositionY(child->getPositionY() + m_contentHeight);
    if (m_scroll) {
        const Size view = m_scroll->getViewSize();
        m_scroll->setContentSize(Size(view.width, static_cast<float>(m_contentHeight)));
        // Opens the list at its top. A view of 600 with content of 900 gives an offset of -300,
        // and content of only 200 gives 400, which keeps short content at the upper edge.
        m_scroll->setContentOffset(Vec2(0, view.height - m_contentHeight), false);
    }
    return true;
}

// Places the heading at the cursor but does not advance it, so the caller can still measure its
// rows from the section's top. Each call needs an endSection once the rows are known, or the next
// section would lie on top of this one.
TitleCell* HVREnemyInfoDetail2Dlg::addTitleCell(const std::string& title, const std::string& value) {
    TitleCell* cell = TitleCell::create(title, value);
    if (cell) {
        cell->setPosition(Vec2(0, static_cast<float>(-m_contentHeight)));
        m_content->addChild(cell);
    }
    return cell;
}

// Closes a section by sizing the heading's background and moving the cursor past it with a gap of
// 5. Rows of 90 give a background of 140 and move the cursor by 145. If the heading could not be
// created the cursor stays where it is.
void HVREnemyInfoDetail2Dlg::endSection(TitleCell* title, int rowsHeight) {
    if (!title) return;
    title->setBGHeight(rowsHeight);
    m_contentHeight += title->getBGHeight() + 5;
}

// Fills the fixed upper part of the dialog, outside the scroll view, and so leaves m_contentHeight
// alone. Code "1" reveals who is marching and against what, code "2" the two coordinates; kinds 8
// and 9 show both without any code.
void HVREnemyInfoDetail2Dlg::addMarchInfo() {
    HVREnemyInfo* found = record();
    if (!found) return;
    HVREnemyInfo& r = *found;
    const bool monsterOrZombie = m_kind == 8 || m_kind == 9;
    if (revealed("1") || monsterOrZombie) {
        if (monsterOrZombie) {
            // For kinds 8 and 9 the record's uid is a key of the property table rather than a
            // player, so picture and name are looked up by it.
            const std::string icon = HVRCommonUtils::getPropById(r.uid, "icon") + ".png";
            addScaled(m_picContainer.get(), icon, 110);
            addScaled(m_enemyPic_node.get(), icon, 110);
        } else {
            addScaled(m_picContainer.get(), r.pic + ".png", 100);
        }
        std::string kindIcon;
        switch (m_kind) {
            case 0: kindIcon = "march_battle.png"; break;
            case 1: kindIcon = "march_scout.png"; break;
            case 3: kindIcon = "march_trade.png"; break;
            case 4: kindIcon = "march_team.png"; break;
            case 5: kindIcon = "march_member.png"; break;
            case 8: kindIcon = "tile_pop_icon21.png"; break;
            // Any other kind shows the marching player's own picture, which may have no name; the
            // test after the switch then drops it.
            default: kindIcon = r.pic + ".png"; break;
        }
        if (kindIcon != ".png") addScaled(m_picContainer2.get(), kindIcon, 80);
        if (m_kind == 8) {
            const bool low = r.level <= 12;
            // Orders 100 and -100 place the badge over the portrait and the coloured background
            // behind it, whatever the order in which they are added.
            addScaled(m_picContainer.get(), low ? "Activty_icon_BG2.png" : "Activty_icon_BG3.png", 102, 100, true);
            addScaled(m_picContainer.get(), HVRCommonUtils::getToolBgByColor(low ? 1 : 0), 100, -100);
        }
        std::string name = r.abbr.empty() ? r.name : "(" + r.abbr + ")" + r.name;
        if (m_labEnemyLv) m_labEnemyLv->setString(H::text("102272", {std::to_string(r.level)}));
        // One text of the text table per target type; another type shows none.
        const std::string target = targetTextKey(r.defType);
        if (m_nameText2) m_nameText2->setString(target.empty() ? std::string() : H::text(target));
        std::string state = "108586";
        switch (m_kind) {
            case 0: state = "108607"; break;
            case 1: state = "108605"; break;
            case 3: state = "108606"; break;
            case 4: state = "108608"; break;
            case 5: state = "108582"; break;
            case 8:
                state = "108607";
                // Replaces the player-style name with its tag built above, which is why the name
                // label is filled only after this switch.
                name = HVRCommonUtils::getNameById(r.uid);
                break;
            case 9:
                state = "77001000";
                if (m_stateText) {
                    m_stateText->setColor(Color3B(243, 175, 149));
                    m_stateText->setPosition(Vec2(159, 161));
                }
                break;
            default: break;
        }
        // Has to follow the switch, because a march to the player's own alliance territory
        // overrides the text chosen by kind.
        if (r.defType == 14 && ownAlliance(r)) state = "108586";
        if (m_nameText) m_nameText->setString(name);
        if (m_stateText) m_stateText->setString(H::text(state));
    }
    // Hidden first and shown again only if the coordinates may be seen. The touch handlers repeat
    // the same condition, so a change here has to be made there too.
    if (m_coordTextNode) m_coordTextNode->setVisible(false);
    if (revealed("2") || monsterOrZombie) {
        if (m_coordText) {
            m_coordText->setString(r.attXyText);
            m_coordText->setColor(kCoordTint);
        }
        if (m_coordText2) {
            m_coordText2->setString(r.defXyText);
            m_coordText2->setColor(kCoordTint);
        }
        if (m_coordTextNode) m_coordTextNode->setVisible(true);
        if (m_kind == 9) addZombiePanel(r);
    }
    if (m_nodePlayer) m_nodePlayer->setVisible(false);
}

// Compares the zombies' total power with the player's army power and shows one of three coloured
// backgrounds. It is called for kind 9 only, after the coordinates are filled in.
void HVREnemyInfoDetail2Dlg::addZombiePanel(HVREnemyInfo& r) {
    if (m_attackByZombie) m_attackByZombie->setVisible(true);
    if (m_vs_label) m_vs_label->setString("VS");
    const double zombie = static_cast<double>(r.zombieTotalPower);
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const long long power = static_cast<long long>(player.getArmyPower());
    char number[32];
    // Prints the whole number with all its digits; a large value would otherwise risk appearing in
    // exponent form.
    std::snprintf(number, sizeof number, "%.f", zombie);
    if (m_recommended_force) m_recommended_force->setString(H::text("77001010"));
    if (m_recommended_forceNum) m_recommended_forceNum->setString(number);
    if (m_player_force) m_player_force->setString(H::text("105024"));
    if (m_player_forceNum) m_player_forceNum->setString(std::to_string(power));
    if (m_enemyName_label) m_enemyName_label->setString(H::text("77001000"));
    if (m_enemyLevel_label) m_enemyLevel_label->setString(H::text("102272", {std::to_string(r.level)}));
    if (m_playerName_label) m_playerName_label->setString(player.name);
    if (m_playerLevel_label) m_playerLevel_label->setString(H::text("102272", {std::to_string(player.level)}));
    // All three backgrounds are hidden before one is chosen, because getVerdictColour later reads
    // the verdict from their visibility.
    for (Scale9Sprite* bg : {m_playerForce_greenBg.get(), m_playerForce_yellowBg.get(), m_playerForce_redBg.get()})
        if (bg) bg->setVisible(false);
    Scale9Sprite* verdict = nullptr;
    bool train = true;
    // The threshold is 110 % of the zombies' power, the warning band 90 % of that (99 %), compared
    // in whole numbers: 1.1 x 0.9 in floating point puts 990 against 1000 just below its band.
    const long double zombies = static_cast<long double>(r.zombieTotalPower);
    const long double army = static_cast<long double>(power);
    // With zombies at 200, an army of 220 is green (22000 against 22000), 198 is yellow (198000
    // against 198000) and 197 is red. Zombies at 0 give green for any army, even an empty one.
    // Both sides are scaled by the same factor, so the two factors in each comparison must be
    // changed together.
    if (army * 100 >= zombies * 110) {
        verdict = m_playerForce_greenBg.get();
        train = false;
        if (m_trainTroop) m_trainTroop->setString(H::text("77001022"));
    } else {
        verdict = army * 1000 >= zombies * 990 ? m_playerForce_yellowBg.get() : m_playerForce_redBg.get();
        if (m_trainTroop) m_trainTroop->setString(H::text("77001024"));
    }
    if (verdict) verdict->setVisible(true);
    // The training button and its label are offered only when the army falls short, that is for
    // yellow and red.
    if (m_trainBtn_node) m_trainBtn_node->setVisible(train);
    if (m_trainLabel_node) m_trainLabel_node->setVisible(train);
    if (m_trainTroop_BtnLabel) m_trainTroop_BtnLabel->setString(H::text("77001023"));
    UserDefault* store = UserDefault::getInstance();
    // The test of the button node has to stay, since trainTroopBtnAction reads the node's scale
    // without a check of its own.
    if (!store->getStringForKey("onZombieGuide").empty() && m_trainBtn_node) {
        m_trainBtn_node->runAction(trainTroopBtnAction());
        store->setStringForKey("onZombieGuide", "");
    }
}

// Makes a pulse of 2.4 seconds that repeats for as long as the node lives. ScaleTo aims at
// absolute scales, so the node's present vertical scale is taken as the base for both axes and the
// pulse does not drift. At a base of 1 the width swings between 1.03 and about 0.971, the height
// between 1.05 and about 0.952.
Action* HVREnemyInfoDetail2Dlg::trainTroopBtnAction() const {
    const float s = m_trainBtn_node->getScaleY();
    return RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.2f, 1.03f * s, 1.05f * s), ScaleTo::create(1.2f, s / 1.03f, s / 1.05f)}));
}

// Nothing stores the verdict: it is derived from which background addZombiePanel left visible.
std::string HVREnemyInfoDetail2Dlg::getVerdictColour() const {
    if (m_playerForce_greenBg && m_playerForce_greenBg->isVisible()) return "green";
    if (m_playerForce_yellowBg && m_playerForce_yellowBg->isVisible()) return "yellow";
    if (m_playerForce_redBg && m_playerForce_redBg->isVisible()) return "red";
    return "";
}

// Lists the goods carried by a trade march. This section depends on the kind alone and asks for no
// reveal code.
void HVREnemyInfoDetail2Dlg::addResourceInfo() {
    HVREnemyInfo* r = record();
    if (!r || m_kind != 3) return;
    Array* trade = R::findArray(r->data.get(), "tradeRes");
    if (!trade) return;
    TitleCell* title = addTitleCell(H::text("121997"), "");
    // Rows begin 70 below the section's top, which clears the heading. Since y is taken from the
    // cursor, nothing may move m_contentHeight until endSection.
    int y = -m_contentHeight - 70;
    int rows = 0;
    for (Ref* object : *trade) {
        auto* resource = dynamic_cast<Dictionary*>(object);
        if (!resource) continue;
        const int type = R::getInt(resource, "t");
        const int amount = R::getInt(resource, "v");
        // Skipped before any position changes, so a resource that isn't carried leaves no gap. Two
        // amounts above 0 give 90 of rows; if none is left, only the heading remains.
        if (amount <= 0) continue;
        if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(type))) {
            icon->setAnchorPoint(Vec2(0, 1));
            icon->setPosition(Vec2(30, static_cast<float>(y)));
            m_content->addChild(icon);
        }
        if (HVRLabel* label = HVRLabel::create(std::to_string(amount), 22.0f)) {
            label->setAnchorPoint(Vec2(1, 1));
            label->setPosition(Vec2(580, static_cast<float>(y - 10)));
            label->setColor(kLight);
            m_content->addChild(label);
        }
        y -= 45;
        rows += 45;
    }
    endSection(title, rows);
}

// Gathers every army of the march into uniform entries, adds up their soldiers, then draws as much
// as the codes allow. Any of "4", "5", "7" and "8" shows the heading with the total. Code "5" adds
// a block per army when there are at least two, and "7" or "8" draw the blocks always, with
// soldier rows. Kind 8 needs no code.
void HVREnemyInfoDetail2Dlg::addArmyInfo() {
    HVREnemyInfo* found = record();
    if (!found) return;
    HVREnemyInfo& r = *found;
    if (m_kind != 0 && m_kind != 4 && m_kind != 5 && m_kind != 8) return;
    if (!(revealed("4") || revealed("5") || revealed("7") || revealed("8") || m_kind == 8)) return;
    std::vector<HVRSafeObject<Dictionary>> entries;
    // Summed in a wider type because several armies together can exceed an int; it is limited only
    // when handed on.
    long long total = 0;
    Array* team = R::findArray(r.data.get(), "team");
    auto soldierRow = [](const std::string& id, int count) {
        Dictionary* row = Dictionary::create();
        row->setObject(textOf(id), "id");
        row->setObject(textOf(std::to_string(count)), "count");
        return row;
    };
    if (r.monsterCount > 0 && team) {
        for (Ref* object : *team) {
            auto* element = dynamic_cast<Dictionary*>(object);
            if (!element) continue;
            Dictionary* entry = Dictionary::create();
            entry->setObject(textOf(HVRCommonUtils::getNameById(R::getString(element, "monsterId"))), "name");
            entry->setObject(textOf(std::to_string(r.level)), "level");
            entry->setObject(textOf(""), "asn");
            entry->setObject(textOf("tile_pop_icon21"), "pic");
            long long sum = 0;
            if (Array* soldiers = R::findArray(element, "soldiers")) {
                // The server's own list is passed on as it is, so its soldiers carry "armyId" and
                // not the "id" that soldierRow writes.
                entry->setObject(soldiers, "soldier");
                for (Ref* soldier : *soldiers)
                    if (auto* s = dynamic_cast<Dictionary*>(soldier)) sum += R::getInt(s, "count");
            }
            entry->setObject(textOf(std::to_string(sum)), "total_num");
            total += sum;
            entries.emplace_back(entry);
        }
    } else {
        Dictionary* entry = Dictionary::create();
        entry->setObject(textOf(r.name), "name");
        entry->setObject(textOf(std::to_string(r.level)), "level");
        entry->setObject(textOf(r.abbr), "asn");
        entry->setObject(textOf(r.pic), "pic");
        // The number in the block comes from the record's totalTroops, whereas the heading's total
        // is summed from the soldier list, so the two have separate sources.
        entry->setObject(textOf(std::to_string(r.totalTroops)), "total_num");
        // A copy is sorted, which leaves the record's own order untouched. The ids are compared as
        // text, so they come in numeric order only while they have equally many digits: "10" sorts
        // before "9".
        std::vector<std::pair<std::string, int>> soldiers = r.soldiers;
        std::stable_sort(soldiers.begin(), soldiers.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        Array* rows = Array::create();
        for (const auto& soldier : soldiers) {
            rows->addObject(soldierRow(soldier.first, soldier.second));
            total += soldier.second;
        }
        entry->setObject(rows, "soldier");
        entries.emplace_back(entry);
    }
    // Adds one entry per team member in the same form as the ones above. Kind 8 is left out
    // because its total goes to getMonsterArmy and must not take in the team's soldiers here.
    if (team && m_kind != 8) {
        for (Ref* object : *team) {
            auto* member = dynamic_cast<Dictionary*>(object);
            if (!member) continue;
            Dictionary* entry = Dictionary::create();
            entry->setObject(textOf(R::getString(member, "name")), "name");
            entry->setObject(textOf(R::getString(member, "level")), "level");
            entry->setObject(textOf(R::getString(member, "abbr")), "asn");
            entry->setObject(textOf(R::getString(member, "pic")), "pic");
            entry->setObject(textOf(R::getString(member, "totalTroops")), "total_num");
            Array* rows = Array::create();
            if (Array* soldiers = R::findArray(member, "soldiers")) {
                for (Ref* soldier : *soldiers) {
                    auto* s = dynamic_cast<Dictionary*>(soldier);
                    if (!s) continue;
                    rows->addObject(soldierRow(R::getString(s, "armyId"), R::getInt(s, "count")));
                    total += R::getInt(s, "count");
                }
            }
            entry->setObject(rows, "soldier");
            entries.emplace_back(entry);
        }
    }
    // A sum of 3000000000 is shown as 2147483647 instead of wrapping to a negative number.
    const int troopTotal = static_cast<int>(std::min<long long>(total, INT32_MAX));
    if (m_kind == 8) {
        // A monster march is drawn as a single army carrying the whole total, so the entries
        // gathered so far served only for the sum.
        entries.clear();
        entries.emplace_back(getMonsterArmy(&r, troopTotal));
    }
    TitleCell* title = addTitleCell(H::text("102149"), std::to_string(troopTotal));
    const bool strong = revealed("7") || revealed("8");
    int y = -m_contentHeight - 70;
    int rows = 0;
    if (strong) {
        if (title) title->hideDecoration();
        y = -m_contentHeight - 30;
        // Blocks with soldier rows start 30 below the section's top, not 70, and the negative
        // start makes up for part of the 50 that setBGHeight adds. One block of 135 gives rows of
        // -20 + 141 = 121 and a background of 171, which ends 6 below the block's lower edge at
        // 165.
        rows = -20;
    }
    // With only code "5" a lone army gets no block; its total is already in the heading.
    if (m_kind == 8 || strong || (revealed("5") && entries.size() >= 2)) {
        for (const auto& entry : entries) {
            // The fourth argument turns on a name heading per block, needed only when there is
            // more than one army to tell apart.
            ArmyInfoCell* block = ArmyInfoCell::create(entry.get(), r.shili, m_buildingKey, entries.size() > 1, m_kind == 8);
            if (!block) continue;
            block->setPosition(Vec2(0, static_cast<float>(y)));
            m_content->addChild(block);
            y -= block->getH() + 6;
            rows += block->getH() + 6;
        }
        // Takes back the gap of 6 counted after the last block, so that the next section follows
        // at the usual distance.
        m_contentHeight -= 6;
    }
    m_armyRowsHeight = rows;
    endSection(title, rows);
}

// Builds one army with one soldier row that holds the whole total, in the form ArmyInfoCell reads.
// The name goes through the text table, while the row's "monstername" is used as it stands. The
// row's "id" is found because it has no "armyId".
Dictionary* HVREnemyInfoDetail2Dlg::getMonsterArmy(HVREnemyInfo* r, int total) {
    Dictionary* entry = Dictionary::create();
    const std::string& monster = r->uid;
    entry->setObject(textOf(H::text(HVRCommonUtils::getPropById(monster, "name"))), "name");
    entry->setObject(textOf(std::to_string(r->level)), "level");
    entry->setObject(textOf(""), "asn");
    entry->setObject(textOf(HVRCommonUtils::getPropById(monster, "icon")), "pic");
    entry->setObject(textOf(std::to_string(total)), "total_num");
    Dictionary* soldier = Dictionary::create();
    soldier->setObject(textOf(HVRCommonUtils::getPropById(monster, "monstername")), "name");
    soldier->setObject(textOf(HVRCommonUtils::getPropById(monster, "icon_body")), "id");
    soldier->setObject(textOf(std::to_string(total)), "count");
    Array* soldiers = Array::create();
    soldiers->addObject(soldier);
    entry->setObject(soldiers, "soldier");
    return entry;
}

// Appears only with code "10", by the flag stored in init, so the icons' sheet is loaded whenever
// the rows are drawn.
void HVREnemyInfoDetail2Dlg::addAbilityInfo() {
    HVREnemyInfo* r = record();
    if (!r || !m_c10) return;
    TitleCell* title = addTitleCell(H::text("105533"), "");
    int i = 0;
    for (int id : r->ability) {
        const std::string key = std::to_string(id);
        if (DetectNotArmyCell* row =
                DetectNotArmyCell::create(HVRCommonUtils::getIcon(key), "", 0, HVRCommonUtils::getNameById(key))) {
            // Each row is 110 high and placed by its lower edge under a heading of 50. The first
            // lies 160 below the section's top and the second 270, which is also the background's
            // height for two rows.
            row->setPosition(Vec2(0, static_cast<float>(-m_contentHeight - 50 - 110 * (i + 1))));
            m_content->addChild(row);
        }
        // Counted even if the row could not be made, which keeps the positions and the section's
        // height in step.
        ++i;
    }
    endSection(title, 110 * i);
}

// The counterpart of addAbilityInfo for code "9", with the same row positions. It also passes each
// entry's second value as the number to show.
void HVREnemyInfoDetail2Dlg::addScienceInfo() {
    HVREnemyInfo* r = record();
    if (!r || !m_c9) return;
    TitleCell* title = addTitleCell(H::text("105532"), "");
    std::vector<std::pair<int, int>> science = r->science;
    // Sorts the copy by number, so the record keeps its order and the rows come in rising id
    // order.
    std::stable_sort(science.begin(), science.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int i = 0;
    for (const auto& entry : science) {
        const std::string key = std::to_string(entry.first);
        if (DetectNotArmyCell* row = DetectNotArmyCell::create(HVRCommonUtils::getIcon(key), "", entry.second,
                                                               HVRCommonUtils::getNameById(key))) {
            row->setPosition(Vec2(0, static_cast<float>(-m_contentHeight - 50 - 110 * (i + 1))));
            m_content->addChild(row);
        }
        ++i;
    }
    endSection(title, 110 * i);
}

// Runs on every frame between onEnter and onExit, and once from init. If the record has gone, the
// last text and bar simply stay. The codes are read anew each time, so a change in the building's
// record shows without reopening the dialog.
void HVREnemyInfoDetail2Dlg::update(float) {
    HVREnemyInfo* r = record();
    if (!r) return;
    if (revealed("3") || m_kind == 8 || m_kind == 9) {
        // Falls below 0 once the arrival time has passed; the value goes on to the text and bar
        // helpers as it is.
        const int remaining = static_cast<int>(r->arrivalTime - HVRGlobalData::shared()->getWorldTime());
        // A copy, because the type is altered for display only and other views read the same
        // record.
        HVREnemyInfo shown = *r;
        // The detail counts down a rally like an attack.
        if (shown.type == 4) shown.type = 0;
        if (m_progressText) {
            m_progressText->setString(EnemyInfoCell::countdownText(shown, remaining));
            const float width = m_progressText->getContentSize().width;
            // Squeezes long texts to 700: a width of 1000 gives 0.7. The content size does not
            // include the scale, so repeating this on each frame does not shrink the text further,
            // and a shorter text goes back to 1.
            m_progressText->setScaleX(width > 700 ? 700 / width : 1.0f);
        }
        if (m_progress) m_progress->setScaleX(EnemyInfoCell::barScale(remaining, r->marchTime));
    } else {
        // Without code "3" the bar is blackened and its length left alone, so it gives no hint of
        // the time.
        if (m_progress) m_progress->setColor(Color3B::BLACK);
        if (m_progressText) {
            // The list shows the zombie text for kind 9; the detail never gets here for it.
            m_progressText->setString(EnemyInfoCell::hiddenTimeText(*r));
        }
    }
}

// Starts the per-frame update and touch input; onExit undoes both, so a dialog taken off the
// screen neither counts down nor takes touches.
void HVREnemyInfoDetail2Dlg::onEnter() {
    HVRBaseDialog::onEnter();
    scheduleUpdate();
    setTouchEnabled(true);
}

void HVREnemyInfoDetail2Dlg::onExit() {
    setTouchEnabled(false);
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// Claims a touch only if it begins on one of the two coordinates and these may be seen. Refused
// touches never reach onTouchEnded.
bool HVREnemyInfoDetail2Dlg::onTouchBegan(Touch* touch, Event*) {
    if (!record() || !(revealed("2") || m_kind == 8 || m_kind == 9)) return false;
    return (m_coordTextNode && isTouchInside(m_coordTextNode.get(), touch)) ||
           (m_coordTextNode2 && isTouchInside(m_coordTextNode2.get(), touch));
}

// In the world scene, and if centreInWorld is set, the map is moved and all dialogs are closed. In
// every other case the scene controller is asked for the world scene with the tile index as the
// target.
void HVREnemyInfoDetail2Dlg::travelTo(int index, bool centreInWorld) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (centreInWorld && scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
        if (HVRWorldSeam* world = HVRWorldSeam::current()) world->gotoTilePoint(HVRWorldMapData::tileOfIndex(index), false);
        HVRDialogController::getInstance()->removeAllDialog();
        return;
    }
    scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, index);
}

// The record and the codes are tested again, as the record may have been removed while the finger
// was down. The attacker's coordinate is tried first and may move the present map, while the
// target's always goes through gotoScene.
void HVREnemyInfoDetail2Dlg::onTouchEnded(Touch* touch, Event*) {
    HVREnemyInfo* r = record();
    if (!r || !(revealed("2") || m_kind == 8 || m_kind == 9)) return;
    if (m_coordTextNode && isTouchInside(m_coordTextNode.get(), touch)) {
        travelTo(r->attXy, true);
        return;
    }
    if (m_coordTextNode2 && isTouchInside(m_coordTextNode2.get(), touch)) travelTo(r->defXy, false);
}

// Does the same as a touch on the attacker's coordinate, under the same condition.
void HVREnemyInfoDetail2Dlg::onScoutBtnClick(Ref*, Control::EventType) {
    HVREnemyInfo* r = record();
    if (r && (revealed("2") || m_kind == 8 || m_kind == 9)) travelTo(r->attXy, true);
}

// In the city the dialogs are closed before the guide step starts, so that none of them covers it.
// After that call this dialog may be gone, so nothing below it may use a member. From another
// scene the button only leads to the city and starts no guide.
void HVREnemyInfoDetail2Dlg::onTrainTroopBtnClick(Ref*, Control::EventType) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    if (scenes->getCurrentSceneId() == HVRSceneController::kCitySceneId) {
        HVRDialogController::getInstance()->removeAllDialog();
        HVRGuideController::getInstance()->setGuide("11974300");
    } else {
        scenes->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    }
}

// Sends the request to return a march of kind 5 or 7, the kinds for which init shows the button.
// Only kind 5 adds the team's id, and only if the record still exists.
void HVREnemyInfoDetail2Dlg::onGoHomeClick(Ref*, Control::EventType) {
    // The uuid and the team are the record's as the server sent them; the server checks that the
    // reinforcement stands in the player's city.
    auto* command = new YuanYunReturnCommand(m_uuid);
    if (m_kind == 5)
        if (HVREnemyInfo* r = record()) command->putParam("teamId", String::create(r->teamId));
    // The record goes when the server agrees (an error calls nobody back): the row stays otherwise.
    const std::string uuid = m_uuid;
    // The reply may arrive after this dialog has closed, so the callback holds copies of the uuid
    // and the key and does not capture the dialog itself.
    const int buildingKey = m_buildingKey;
    command->setSuccessCallback(CallFuncO::create(
        [uuid, buildingKey](Ref*) {
            // The record is removed before the list is created, so the new list is built without
            // this march. The old dialogs are closed first, leaving the list as the one that is
            // open.
            HVREnemyInfoController::getInstance()->removeEnemyInfo(uuid);
            HVRDialogController* dialogs = HVRDialogController::getInstance();
            dialogs->removeAllDialog();
            if (HVREnemyInfoListDlg* list = HVREnemyInfoListDlg::create(buildingKey))
                dialogs->addDialogInView(list, true, true, false);
        },
        nullptr));
    // Hands the command over, so it must not be touched after this; parameters and callback have
    // to be set before.
    command->sendAndRelease();
}

SelectorResolver::MenuItemHandler HVREnemyInfoDetail2Dlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREnemyInfoDetail2Dlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted name is the one written in the layout, so renaming a handler must leave the
    // string as it is. An unlisted name falls through to an empty handler.
    HVR_BIND_CONTROL_SELECTOR("onGoHomeClick", onGoHomeClick);
    HVR_BIND_CONTROL_SELECTOR("onScoutBtnClick", onScoutBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onTrainTroopBtnClick", onTrainTroopBtnClick);
    return {};
}

bool HVREnemyInfoDetail2Dlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Each string has to match the node's name in the layout. A node the layout lacks is simply
    // not bound, which is why the methods above test these members before using them.
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_xixiaoKuang", Scale9Sprite*, m_xixiaoKuang);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    HVR_BIND_MEMBER("m_coordTextNode", Node*, m_coordTextNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_nameText", Label*, m_nameText);
    HVR_BIND_MEMBER("m_stateText", HVRLabel*, m_stateText);
    HVR_BIND_MEMBER("m_coordText", HVRLabel*, m_coordText);
    HVR_BIND_MEMBER("m_progressText", HVRLabel*, m_progressText);
    HVR_BIND_MEMBER("m_picContainer2", Node*, m_picContainer2);
    HVR_BIND_MEMBER("m_nameText2", Label*, m_nameText2);
    HVR_BIND_MEMBER("m_coordTextNode2", Node*, m_coordTextNode2);
    HVR_BIND_MEMBER("m_coordText2", HVRLabel*, m_coordText2);
    HVR_BIND_MEMBER("m_nodeEnemy", Node*, m_nodeEnemy);
    HVR_BIND_MEMBER("m_nodePlayer", Node*, m_nodePlayer);
    HVR_BIND_MEMBER("m_labEnemyLv", HVRLabel*, m_labEnemyLv);
    HVR_BIND_MEMBER("m_goHomeBtn", ControlButton*, m_goHomeBtn);
    HVR_BIND_MEMBER("m_attackByZombie", Node*, m_attackByZombie);
    HVR_BIND_MEMBER("m_recommended_force", Label*, m_recommended_force);
    HVR_BIND_MEMBER("m_recommended_forceNum", Label*, m_recommended_forceNum);
    HVR_BIND_MEMBER("m_player_force", Label*, m_player_force);
    HVR_BIND_MEMBER("m_player_forceNum", Label*, m_player_forceNum);
    HVR_BIND_MEMBER("m_trainTroop", Label*, m_trainTroop);
    HVR_BIND_MEMBER("m_enemyName_label", Label*, m_enemyName_label);
    HVR_BIND_MEMBER("m_enemyLevel_label", Label*, m_enemyLevel_label);
    HVR_BIND_MEMBER("m_playerName_label", Label*, m_playerName_label);
    HVR_BIND_MEMBER("m_playerLevel_label", Label*, m_playerLevel_label);
    HVR_BIND_MEMBER("m_trainTroop_BtnLabel", Label*, m_trainTroop_BtnLabel);
    HVR_BIND_MEMBER("m_vs_label", Label*, m_vs_label);
    HVR_BIND_MEMBER("m_scout_btn", ControlButton*, m_scout_btn);
    HVR_BIND_MEMBER("m_trainTroop_btn", ControlButton*, m_trainTroop_btn);
    HVR_BIND_MEMBER("m_enemyPic_node", Node*, m_enemyPic_node);
    HVR_BIND_MEMBER("m_playerPic_node", Node*, m_playerPic_node);
    HVR_BIND_MEMBER("m_playerForce_redBg", Scale9Sprite*, m_playerForce_redBg);
    HVR_BIND_MEMBER("m_playerForce_yellowBg", Scale9Sprite*, m_playerForce_yellowBg);
    HVR_BIND_MEMBER("m_playerForce_greenBg", Scale9Sprite*, m_playerForce_greenBg);
    HVR_BIND_MEMBER("m_trainBtn_node", Node*, m_trainBtn_node);
    HVR_BIND_MEMBER("m_trainLabel_node", Node*, m_trainLabel_node);
    HVR_BIND_MEMBER("m_node_recommend", Node*, m_node_recommend);
    HVR_BIND_MEMBER("m_node_playerForce", Node*, m_node_playerForce);
    HVR_BIND_MEMBER("m_trainGuide_kuang", Sprite*, m_trainGuide_kuang);
    HVR_BIND_MEMBER("m_trainTroopIcon", Sprite*, m_trainTroopIcon);
    return false;
}
