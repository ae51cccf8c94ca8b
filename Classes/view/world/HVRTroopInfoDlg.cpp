/*
 * Fetches the composition of one march from the server and lays it out as a scrolling list. The
 * dialog sends its request from init, and a usable reply becomes a view placed in the dialog's sub
 * node under a fixed tag. The view parses the reply, stacks cells downwards from zero and then
 * lifts them all into the list's container. The cells read the global HVRTroopInfoView_shili, so
 * it has to be set before the view is built. View and cells load shared picture sheets and give
 * them back in cleanup.
 */
#include "view/world/HVRTroopInfoDlg.h"

#include <cstdio>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsIcons.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

int HVRTroopInfoView_shili = 0;

namespace {

constexpr int kViewTag = 1;

// The army id as a whole number; false for an empty or non-numeric id.
bool armyNumber(const std::string& id, long& number) {
    // On an empty string strtol leaves end at the terminator, so without this check "" would pass
    // as the number 0. "107003" passes whole, while "107a" fails because end stops at the "a".
    if (id.empty()) return false;
    char* end = nullptr;
    number = std::strtol(id.c_str(), &end, 10);
    return end && *end == '\0';
}

}  // namespace

// --- the dialog ---

HVRTroopInfoDlg* HVRTroopInfoDlg::create(const std::string& uuid, bool monster) {
    HVRWorldCityInfo& tile = HVRWorldController::getInstance()->cityTable[0];
    auto* dialog = new HVRTroopInfoDlg(tile, uuid, monster);
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRTroopInfoDlg::init() {
    HVROldBaseTile::init(true);
    sendRequest();
    return true;
}

void HVRTroopInfoDlg::sendRequest() {
    if (m_uuid.empty()) return;
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(m_uuid);
    // The global is written just when the march is in the table; otherwise the value of an earlier
    // dialog stays in force for the head pictures.
    if (it != marches.end() && it->second) HVRTroopInfoView_shili = it->second->power;
    auto* command = new WorldMarchDetailUpdateCommand(m_uuid);
    // The callback can run after this method has returned, so the lambda captures the dialog
    // through an HVRSafeObject instead of a bare this.
    HVRSafeObject<HVRTroopInfoDlg> self(this);
    command->setCallback(CallFuncO::create([self](Ref* result) { self->onRequestCallback(result); }, nullptr));
    command->sendAndRelease();
}

void HVRTroopInfoDlg::onRequestCallback(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    if (!reply || reply->getErrorCode() != NetResult::kSuccess) return;
    auto* data = dynamic_cast<Dictionary*>(reply->getData());
    // A reply without a "uuid" counts as unusable, like an error code or data that is no
    // dictionary: the method returns and whatever the dialog shows stays.
    if (!data || HVRDictReader::getString(data, "uuid").empty()) return;
    HVRTroopInfoView* view = HVRTroopInfoView::create(data, m_monster);
    if (!view || !m_subNode) return;
    // Removing the old view by its tag lets a further reply replace the list instead of drawing a
    // second one over it.
    m_subNode->removeChildByTag(kViewTag);
    const Size bg = m_tileBg ? m_tileBg->getContentSize() : Size();
    // Centres the view across the background and sets it 40 below the top edge: a background of
    // 600 by 800 gives (300, 760).
    view->setPosition(bg.width * 0.5f, bg.height - kViewLift);
    m_subNode->addChild(view, 0, kViewTag);
    if (m_title) m_title->setString(HVRRecordHelpers::text("108585"));
}

Node* HVRTroopInfoDlg::getView() const { return m_subNode ? m_subNode->getChildByTag(kViewTag) : nullptr; }

bool HVRTroopInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_subNode", engine::Node*, m_subNode);
    HVR_BIND_MEMBER("m_tileBg", engine::Node*, m_tileBg);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    // Names not bound above go on to the base tile, which has layout members of its own.
    return HVROldBaseTile::onAssignCCBMemberVariable(target, memberName, node);
}

// --- the view ---

HVRTroopInfoView* HVRTroopInfoView::create(Dictionary* details, bool monster) {
    auto* view = new HVRTroopInfoView();
    return autoreleasedOrNull(view, view->init(details, monster));
}

bool HVRTroopInfoView::init(Dictionary* details, bool monster) {
    if (!Node::init()) return false;
    // Null or empty details leave the record as constructed, and the view is still built from it.
    if (details && details->count() > 0) m_info.setInfo(details);
    HVRLoadSprite::doResourceByCommonIndex(204, true);
    HVRLoadSprite::doResourceByCommonIndex(206, true);
    // Set once both sheets are requested, so that cleanup gives back exactly what was loaded here
    // and nothing if Node::init failed earlier.
    m_sheetsLoaded = true;

    m_container = Node::create();
    m_list = ScrollView::create(Size(kListWidth, kListHeight), m_container);
    if (!m_list) return false;
    m_list->setDirection(ScrollView::Direction::VERTICAL);
    m_list->setPosition(-285, -430);
    addChild(m_list, 100);

    // y is the position of the current row. It starts at 0 and drops by 135 for each new row, so
    // it ends as minus the height of the whole list.
    float y = 0;
    // Even indexes go to the left column and odd ones to the right at 290. A cell that could not
    // be created leaves its place blank.
    auto place = [this, &y](size_t i, HVRTroopArmyCell* cell) {
        if (!cell) return;
        cell->setPosition(i % 2 == 1 ? 290.0f : 0.0f, y);
        m_container->addChild(cell);
    };
    for (size_t i = 0; i < m_info.altarHeroes.size(); ++i) {
        const std::string& id = m_info.altarHeroes[i].heroId;
        if (id.empty()) continue;
        if (i % 2 == 0) y -= kRowHeight;
        place(i, HVRTroopArmyCell::create(HVRCommonUtils::getNameById(id), "", id, id + ".png"));
    }
    int64_t total = 0;
    std::string leaderName;
    // The index restarts with each group, so a member's soldiers begin on a fresh row: three
    // entries take two rows, with the last row half filled.
    for (const auto& group : m_info.soldiers) {
        for (size_t i = 0; i < group.second.size(); ++i) {
            const MarchSoldierDetail& entry = group.second[i];
            if (i % 2 == 0) y -= kRowHeight;
            // If several entries are marked as leader, the last one read gives the name.
            if (entry.leader)
                leaderName = entry.monsterId.empty() ? entry.memberName : HVRCommonUtils::getNameById(entry.monsterId);
            if (!monster)
                place(i, HVRTroopArmyCell::create(HVRCommonUtils::getNameById(entry.armyId),
                                                  HVRCommonUtils::getResourceStr(entry.count), entry.armyId, ""));
            // Counted for a monster march too, although no cells are made for its entries: the
            // single monster cell below shows this sum.
            total += entry.count;
        }
    }
    if (monster) {
        const std::string& uid = m_info.uid;
        HVRTroopArmyCell* cell = HVRTroopArmyCell::create(HVRRecordHelpers::text(HVRCommonUtils::getPropById(uid, "monstername")),
                                                          HVRCommonUtils::getResourceStr(total), uid,
                                                          HVRCommonUtils::getPropById(uid, "icon_body") + ".png");
        if (cell) {
            cell->setPosition(-80, -kRowHeight);
            m_container->addChild(cell);
        }
        // The loop above moved y for soldier rows that a monster view does not draw. Five entries
        // in one group would leave it at -405, so it is put back to the height of one row.
        y = -kRowHeight;
    }
    auto label = [this](int tag, const std::string& text, const Vec2& at) {
        // A label already under the tag is reused, so setting it again does not stack a second
        // one.
        auto* shown = dynamic_cast<HVRLabel*>(getChildByTag(tag));
        if (!shown) {
            shown = HVRLabel::create(text, 22);
            if (!shown) return;
            addChild(shown, 0, tag);
        }
        shown->setString(text);
        shown->setColor(Color3B(221, 221, 221));
        shown->setAnchorPoint(Vec2(0, 0));
        shown->setFontSize(22);
        shown->setPosition(at);
    };
    char count[32];
    // The 64-bit total is clamped before the cast because "%d" takes an int: 3000000000 prints as
    // 2147483647.
    std::snprintf(count, sizeof count, "%d", static_cast<int>(total > INT32_MAX ? INT32_MAX : total < INT32_MIN ? INT32_MIN : total));
    label(kTotalTag, HVRRecordHelpers::text("108638") + ": " + count, Vec2(80, -110));
    label(kLeaderTag, leaderName, Vec2(-285, -110));

    // Lifts the cells so that the lowest row sits at 0. With two rows y is -270, and cells at -135
    // and -270 move to 135 and 0.
    for (Node* child : m_container->getChildren()) child->setPositionY(child->getPositionY() - y);
    m_list->setContainerSize(Size(kListWidth, -y));
    // Starts the list at its top row. Two rows give the offset 30, which puts the 270 high
    // container against the top of the 300 high window; four rows give -240.
    m_list->setContentOffset(Vec2(0, y + kListHeight), false);
    return true;
}

void HVRTroopInfoView::cleanup() {
    // The flag pairs the release with the load in init, so a second cleanup does not release the
    // sheets again.
    if (m_sheetsLoaded) {
        m_sheetsLoaded = false;
        HVRLoadSprite::doResourceByCommonIndex(204, false);
        HVRLoadSprite::doResourceByCommonIndex(206, false);
    }
    Node::cleanup();
}

// --- a cell ---

HVRTroopArmyCell* HVRTroopArmyCell::create(const std::string& name, const std::string& numberText,
                                           const std::string& armyId, const std::string& picture) {
    // The fields are filled before init runs, since init builds the whole cell from them.
    auto* cell = new HVRTroopArmyCell();
    cell->m_name = name;
    cell->m_number = numberText;
    cell->m_armyId = armyId;
    cell->m_picture = picture;
    return autoreleasedOrNull(cell, cell->init());
}

bool HVRTroopArmyCell::init() {
    if (!Node::init()) return false;
    // Loading the layout binds the label and node members through onAssignCCBMemberVariable, so
    // they are unset before this call. They are still tested below in case the layout lacks one.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_nameTxt) m_nameTxt->setString(m_name);
    if (m_numTxt) m_numTxt->setString(m_number);
    if (!m_picture.empty()) {
        // A name from the server becomes a frame name only as letters, digits and "_" + ".png";
        // any other shows blank.
        const std::string suffix = ".png";
        // The size test comes first: it refuses a bare ".png", made from an empty name, and keeps
        // the subtractions that follow from wrapping below zero.
        const bool pictureName = m_picture.size() > suffix.size() &&
                                 m_picture.compare(m_picture.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                                 HVRCommonUtils::isPictureName(m_picture.substr(0, m_picture.size() - suffix.size()));
        if (Sprite* icon = pictureName ? HVRLoadSprite::createSprite(m_picture) : nullptr) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSize, false);
            if (m_iconNode) m_iconNode->addChild(icon);
        }
        // A given picture ends the work here even if it was refused, so such a cell has no soldier
        // sheet and no level numeral.
        return true;
    }
    long number = 0;
    if (!armyNumber(m_armyId, number)) return true;  // no soldier picture for an id that is no number
    // The sheet follows from the id without its last two digits: 107003 gives 1070 and so sheet
    // 200, 107203 gives sheet 202. Ids below 87000 come out negative and load nothing, which
    // leaves m_sheet at -1.
    const long sheet = number / 100 - 1070 + 200;
    if (sheet >= 0 && sheet < 100000) {
        m_sheet = static_cast<int>(sheet);
        HVRLoadSprite::doResourceByCommonIndex(m_sheet, true);
    }
    if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getSoldierHeadIcon(m_armyId, HVRTroopInfoView_shili))) {
        HVRCommonUtils::setSpriteMaxSize(head, kIconSize, false);
        if (m_iconNode) m_iconNode->addChild(head);
    }
    if (m_levelNode) {
        m_levelNode->removeAllChildren();
        // The last two digits count levels from zero, so "107003" shows the numeral for 4. Base 10
        // is given explicitly, so a leading zero as in "08" does not turn it into octal. A
        // one-digit id is used whole.
        const long level = m_armyId.size() >= 2 ? std::strtol(m_armyId.substr(m_armyId.size() - 2).c_str(), nullptr, 10) : number;
        if (Sprite* roman = HVRCommonUtils::getRomanSprite(static_cast<int>(level) + 1)) m_levelNode->addChild(roman);
    }
    return true;
}

void HVRTroopArmyCell::cleanup() {
    // Going back to -1 makes the release happen once; cells with a given picture never loaded a
    // sheet and skip it.
    if (m_sheet >= 0) {
        HVRLoadSprite::doResourceByCommonIndex(m_sheet, false);
        m_sheet = -1;
    }
    Node::cleanup();
}

bool HVRTroopArmyCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_iconNode", engine::Node*, m_iconNode);
    HVR_BIND_MEMBER("m_levelNode", engine::Node*, m_levelNode);
    return false;
}
