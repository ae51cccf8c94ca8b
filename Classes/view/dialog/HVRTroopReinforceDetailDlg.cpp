/*
 * Builds a vertical stack of cards from a shared array of armies, with a tile per soldier entry
 * inside a card. Cards and tiles get their child nodes bound while the layout loads, so data can
 * be filled in only after CCBLoadFile. The number of soldier entries decides the height:
 * linesHeight sizes a card's own area and also places the next card, so both uses have to agree.
 * Sending an army home runs through a command whose success posts the uuid; the stack, while it is
 * on stage, hears this and takes the army out of the shared array.
 */
#include "view/dialog/HVRTroopReinforceDetailDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTroopsNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "view/dialog/alliance/YuanJunDetailCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// Turns an army id into a frame name: "107003" gives "ico107003_small.png". The tiles use it, and
// so does the card when it falls back to a soldier picture.
std::string soldierIconOf(const std::string& armyId) { return "ico" + armyId + "_small.png"; }

}  // namespace

// --- a soldier tile ---

TroopsYuanJunSoldierCell* TroopsYuanJunSoldierCell::create(Dictionary* soldier) {
    auto* cell = new (std::nothrow) TroopsYuanJunSoldierCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(soldier));
}

// Loading the layout fills m_icon, m_nameTxt and m_numTxt through onAssignCCBMemberVariable. A
// name the layout lacks leaves its member null, hence the check before each use.
bool TroopsYuanJunSoldierCell::initCell(Dictionary* soldier) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_soldier = soldier;
    const std::string armyId = HVRDictReader::getString(soldier, "armyId");
    if (m_icon) m_icon->removeAllChildren();
    if (m_nameTxt) m_nameTxt->setString(HVRCommonUtils::getNameById(armyId));
    if (m_numTxt) m_numTxt->setString(std::to_string(HVRDictReader::getInt(soldier, "count")));
    if (m_icon) {
        if (Sprite* icon = HVRLoadSprite::createSprite(soldierIconOf(armyId))) {
            icon->setScale(0.5f);
            m_icon->addChild(icon);
        }
        // The last two characters of the id select the numeral, counted from zero: "107003" gives
        // "03", so 3, and the frame "Roman_4.png". The length check is needed because size() - 2
        // would wrap around for a shorter id and substr would throw.
        if (armyId.size() >= 2) {
            const int level = std::atoi(armyId.substr(armyId.size() - 2).c_str());
            if (Sprite* roman = HVRLoadSprite::createSprite("Roman_" + std::to_string(level + 1) + ".png")) {
                roman->setPositionY(-30);
                m_icon->addChild(roman);
            }
        }
    }
    return true;
}

SelectorResolver::MenuItemHandler TroopsYuanJunSoldierCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}
SelectorResolver::ControlHandler TroopsYuanJunSoldierCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool TroopsYuanJunSoldierCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    return false;
}

// --- an army's card ---

TroopsYuanJunDetailCell* TroopsYuanJunDetailCell::create(HVRYuanJunInfo* army) {
    auto* cell = new (std::nothrow) TroopsYuanJunDetailCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(army));
}

// setData comes last because it writes into nodes that exist only once the layout is loaded.
bool TroopsYuanJunDetailCell::initCell(HVRYuanJunInfo* army) {
    if (!CCIFTouchNode::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setData(army);
    return true;
}

// One character outside the ASCII set rejects the whole name rather than being cut out: "face_01"
// comes back unchanged, "a/b" gives "". The dot is refused too, so a name that already carries an
// extension fails; setData appends ".png" itself.
std::string TroopsYuanJunDetailCell::senderPicOf(const std::string& pic) {
    if (pic.empty()) return "";
    for (char c : pic)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return "";
    return pic;
}

std::string TroopsYuanJunDetailCell::mainSoldierOf(Array* soldiers) { return YuanJunDetailCell::mainSoldierOf(soldiers); }

// Refills the card from scratch, so old pictures and tiles are removed first. A null army stops
// after that clearing: the labels keep their text, and onSendHomeClick then does nothing.
void TroopsYuanJunDetailCell::setData(HVRYuanJunInfo* army) {
    m_army = army;
    if (m_icon) m_icon->removeAllChildren();
    if (m_soldierNode) m_soldierNode->removeAllChildren();
    if (!army) return;
    if (m_playerName) m_playerName->setString(army->getName());
    if (m_powerTxt) m_powerTxt->setString(text("115029", {std::to_string(army->getPower())}));
    if (m_numTxt) m_numTxt->setString(text("115156", {std::to_string(army->getNum())}));

    Array* soldiers = army->getSoldiers();
    const size_t entries = soldiers ? soldiers->count() : 0;
    // Two entries share a line, and an odd one takes a line of its own: 3 entries make 2 lines,
    // 200 high, so the nodes below move up to 200 + 65 = 265.
    const float lines = static_cast<float>(linesHeight(entries));
    if (m_moveNode) m_moveNode->setPosition(0, lines + kAreaExtra);
    if (m_soldierNode) {
        m_soldierNode->setPosition(0, lines + kAreaExtra);
        for (size_t i = 0; i < entries; ++i) {
            auto* soldier = dynamic_cast<Dictionary*>(soldiers->objectAtIndex(i));
            TroopsYuanJunSoldierCell* tile = soldier ? TroopsYuanJunSoldierCell::create(soldier) : nullptr;
            if (!tile) continue;
            // Tiles fill left then right, downward from the raised node: entries 0, 1 and 2 land
            // at (10, -100), (330, -100) and (10, -200). With the node at 265 the lowest line ends
            // up at 265 - 200 = 65, which is kAreaExtra for any number of lines. The place comes
            // from i, so a skipped entry leaves a gap instead of shifting the others.
            tile->setPosition(i % 2 == 0 ? 10.f : 330.f, -100.f * static_cast<float>(i / 2) - 100.f);
            m_soldierNode->addChild(tile);
        }
    }
    addPaper(lines + kAreaExtra);

    // A sender's picture only as a frame name of its own; the soldier icon otherwise.
    const std::string senderPic = senderPicOf(army->getPic());
    // The sender's picture needs both an accepted name and at least one general; if either is
    // missing, the largest soldier group supplies the icon.
    const bool withGeneral = army->getGenerals() && army->getGenerals()->count() > 0;
    m_iconName = withGeneral && !senderPic.empty() ? senderPic + ".png" : soldierIconOf(mainSoldierOf(soldiers));
    if (m_icon)
        if (Sprite* picture = HVRLoadSprite::createSprite(m_iconName)) {
            HVRCommonUtils::setSpriteMaxSize(picture, 88, false);
            m_icon->addChild(picture);
        }
}

// Clearing m_bg first lets setData run again without piling up backgrounds.
void TroopsYuanJunDetailCell::addPaper(float areaHeight) {
    if (!m_bg) return;
    m_bg->removeAllChildren();
    YuanJunDetailCell::addPaperStrip(m_bg.get(), areaHeight);
    if (Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("icon_BG.png")) {
        frame->setAnchorPoint(Vec2(0, 0));
        frame->setPosition(0, -46);
        // The frame starts 46 below the origin and is 46 taller than the area, so its top edge
        // meets areaHeight: for 265 it spans -46 to 265, 311 in all.
        frame->setPreferredSize(Size(638, areaHeight + 46));
        m_bg->addChild(frame);
    }
}

void TroopsYuanJunDetailCell::onSendHomeClick(Ref*, Control::EventType) {
    if (!m_army) return;
    // The callback captures this copy of the uuid and not the card, so it still works if the card
    // is gone when the server answers.
    const std::string uuid = m_army->getUuid();
    auto* command = new YuanYunReturnCommand(uuid);
    // A refusal keeps the card; the command shows the server's text.
    command->setSuccessCallback(CallFuncO::create(
        [uuid](Ref*) {
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveOneTroopsYuanJunCell,
                                                                  String::create(uuid));
        },
        nullptr));
    // The callback has to be set before this call, which also gives up the reference from new; the
    // command must not be touched afterwards.
    command->sendAndRelease();
}

SelectorResolver::MenuItemHandler TroopsYuanJunDetailCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler TroopsYuanJunDetailCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSendHomeClick", onSendHomeClick);
    return {};
}

bool TroopsYuanJunDetailCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_playerName", HVRLabel*, m_playerName);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    return false;
}

// --- the stack of cards ---

HVRTroopReinforceDetailDlg* HVRTroopReinforceDetailDlg::create(Ref* armies) {
    auto* view = new (std::nothrow) HVRTroopReinforceDetailDlg();
    if (!view) return nullptr;
    view->m_armies = dynamic_cast<Array*>(armies);
    return autoreleasedOrNull(view, view->initView());
}

HVRTroopReinforceDetailDlg::~HVRTroopReinforceDetailDlg() { releaseSheets(); }

// Runs from both cleanup and the destructor. The flag makes sure that the sheet taken in initView
// is given back once, and not at all if initView never got that far.
void HVRTroopReinforceDetailDlg::releaseSheets() {
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    HVRLoadSprite::doResourceByCommonIndex(305, false);
}

void HVRTroopReinforceDetailDlg::cleanup() {
    releaseSheets();
    Node::cleanup();
}

bool HVRTroopReinforceDetailDlg::initView() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(305, true);
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 204);  // not given back
    m_sheetsLoaded = true;
    if (!m_armies) return true;
    // y is the position of the next card. The first sits at -110; if it has 3 soldier entries it
    // adds 200 + 110, so the second sits at 200. Skipped objects do not advance y and leave no
    // hole.
    float y = -TroopsYuanJunDetailCell::kCardExtra;
    for (Ref* object : *m_armies) {
        auto* army = dynamic_cast<HVRYuanJunInfo*>(object);
        if (!army) continue;
        TroopsYuanJunDetailCell* card = TroopsYuanJunDetailCell::create(army);
        if (!card) continue;
        card->setPositionY(y);
        addChild(card);
        // Counts entries the same way as setData, including those that yield no tile, so the step
        // matches the height the card gave itself.
        const size_t entries = army->getSoldiers() ? army->getSoldiers()->count() : 0;
        y += static_cast<float>(TroopsYuanJunDetailCell::linesHeight(entries)) + TroopsYuanJunDetailCell::kCardExtra;
    }
    return true;
}

// Observing is tied to being on stage: onExit undoes it, so the notification center does not keep
// calling a view that has left.
void HVRTroopReinforceDetailDlg::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRTroopReinforceDetailDlg::removeOneCell,
                                                      notice::kRemoveOneTroopsYuanJunCell);
}

void HVRTroopReinforceDetailDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveOneTroopsYuanJunCell);
    Node::onExit();
}

void HVRTroopReinforceDetailDlg::removeOneCell(Ref* object) {
    auto* uuid = dynamic_cast<String*>(object);
    if (!uuid || !m_armies) return;
    for (size_t i = 0; i < m_armies->count(); ++i) {
        auto* army = dynamic_cast<HVRYuanJunInfo*>(m_armies->objectAtIndex(i));
        if (army && army->getUuid() == uuid->getCString()) {
            // The array is shared, so its other holders see the removal too. Returning at once
            // matters, since the later indexes have just shifted down by one.
            m_armies->removeObjectAtIndex(i);
            return;
        }
    }
}
