/*
 * Builds the kingdom page in two stages. initView loads the sheets and the layout, moves the two
 * office sections into a scroll view, makes the cells over a local office table and sends the
 * officers request. getOfficersData later reads the reply into that same table, fills the king's
 * texts and picture, and has the cells redraw themselves. m_offices is therefore the state shared
 * by the reply, the cells and the tap on the king. The request names this view as its callback
 * target and is cancelled in cleanup.
 */
#include "view/dialog/kingdom/CheckKingdomView.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"
#include "view/dialog/kingdom/KingsGiftView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The same list drives loading in initView and giving back in the destructor, so the two stay
// paired.
constexpr int kSheets[] = {307, 310};
constexpr float kContentHeight = 1050, kSectionLift = 690;

HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

}  // namespace

CheckKingdomView::CheckKingdomView(int serverId) : m_serverId(serverId) {}

CheckKingdomView::~CheckKingdomView() {
    // The flag is still false when the base init failed, in which case no sheets were loaded and
    // none may be given back. When the layout fails to load it is already true, and they are given
    // back.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

CheckKingdomView* CheckKingdomView::create(int serverId) {
    auto* view = new CheckKingdomView(serverId);
    return autoreleasedOrNull(view, view->initView());
}

bool CheckKingdomView::initView() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (!player().isInSelfServer() && m_giftNode) m_giftNode->setVisible(false);
    if (m_viewBg) {
        // Measures how much changeBGHeight stretched the background, then gives the scroll area
        // the same growth. Taking it off the y position as well keeps y plus height constant: with
        // a growth of 100, a height of 800 at y 50 becomes 900 at y -50, and both add up to 850.
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        const float grow = m_viewBg->getContentSize().height - before;
        if (m_scNode) {
            const Size area = m_scNode->getContentSize();
            m_scNode->setContentSize(Size(area.width, area.height + grow));
            m_scNode->setPositionY(m_scNode->getPositionY() - grow);
        }
        // From here the background has served for measuring; the scroll view draws its own below.
        m_viewBg->setVisible(false);
    }
    if (m_scNode) {
        m_scroll = ScrollView::create(m_scNode->getContentSize());
        if (m_scroll) {
            m_scroll->setDirection(ScrollView::Direction::VERTICAL);
            m_scroll->setContainerSize(Size(640, kContentHeight));
            Node* content = m_scroll->getContainer();
            if (Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName("King_background.png")) {
                bg->setAnchorPoint(Vec2(0, 0));
                bg->setPreferredSize(Size(640, kContentHeight));
                content->addChild(bg);
            }
            for (Node* section : {m_officalsNode.get(), m_servantNode.get()}) {
                if (!section) continue;
                // removeFromParent drops the old parent's reference, so this one keeps the section
                // alive until the scroll container has taken it.
                AutoSafeRef keep(section);
                section->removeFromParent();
                // The container's origin is at the bottom of the tall content, so the sections are
                // raised to keep their place near its top.
                section->setPositionY(section->getPositionY() + kSectionLift);
                content->addChild(section);
            }
            m_scNode->addChild(m_scroll.get());
            // Starts scrolled to the top. The offset is the visible height less the content
            // height: an area 800 high gives 800 - 1050 = -250.
            m_scroll->setContentOffset(Vec2(0, m_scNode->getContentSize().height - kContentHeight));
        }
    }
    if (m_giftSend) m_giftSend->setString(H::text("110302"));
    if (m_officialsTxt1) m_officialsTxt1->setString(H::text("110026"));
    if (m_officialsTxt2) m_officialsTxt2->setString(H::text("110027"));
    // The table exists before the request is sent, so the cells can be laid out at once and the
    // reply has records to fill.
    m_offices = HVROfficeInfo::officeArray();
    m_cells = KingdomOfficalsCell::buildOfficeCells(m_offices.get(), m_scNode.get(), false, m_oNode.get(), m_sNode.get(), this);
    // Asks for the kingdom being viewed, taken from the player record and not from the number
    // passed to create.
    auto* command = new KingdomOfficersCommand(player().viewServerId);
    command->setSuccessCallback(CallFuncO::create(this, &CheckKingdomView::getOfficersData, nullptr));
    command->sendAndRelease();
    return true;
}

void CheckKingdomView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(H::text("110021"));
    setTouchEnabled(true);
}

void CheckKingdomView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void CheckKingdomView::cleanup() {
    // Done in cleanup and not in onExit, so leaving the stage does not by itself drop the officers
    // request.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void CheckKingdomView::getOfficersData(Ref* result) {
    Dictionary* params = NetResult::dataDictionary(result);
    // A reply without data leaves the page as initView built it.
    if (!params) return;
    const HVROfficeInfo::OfficersReply reply = HVROfficeInfo::readOfficersReply(m_offices.get(), params);
    if (m_kingTxt) m_kingTxt->setString(HVROfficeInfo::kingdomTitle(reply.kingdomName, player().viewServerId));
    // A visitor's table names holders without their alliance tags.
    for (Ref* object : *m_offices)
        if (auto* office = dynamic_cast<HVROfficeInfo*>(object)) office->abbr.clear();
    // Entry 0 is the king. A missing or vacant one puts a placeholder text in the name label and
    // leaves the picture area as it was.
    HVROfficeInfo* king = HVROfficeInfo::officeAt(m_offices.get(), 0);
    if (king && !king->isVacant()) {
        if (m_playerTxt) m_playerTxt->setString(HVRCommonUtils::cutWithDots(king->playerName, 19, 19));
        m_kingPicture = king->playerPic;
        asyDelayLoad();
    } else if (m_playerTxt) {
        m_playerTxt->setString(H::textFromOne("110025", {H::text("110077")}));
    }
    if (m_allianceTxt) m_allianceTxt->setString(king ? king->allianceName : "");
    refreshView();
}

void CheckKingdomView::refreshView() {
    for (KingdomOfficalsCell* cell : m_cells) cell->refreshView();
}

// Works immediately, despite its name. The old picture is removed first so that a second reply
// does not stack sprites, and a picture that cannot be made leaves the icon empty.
void CheckKingdomView::asyDelayLoad() {
    if (!m_iconNode) return;
    m_iconNode->removeAllChildren();
    if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getUserMiddlePic(m_kingPicture))) {
        picture->setScale(1.2f);
        m_iconNode->addChild(picture);
    }
}

// Claiming the touch is what makes onTouchEnded arrive; the target is decided there, by where the
// finger lifts.
bool CheckKingdomView::onTouchBegan(Touch*, Event*) { return true; }

void CheckKingdomView::onTouchEnded(Touch* touch, Event*) {
    // The gift area is tested first and wins where it overlaps the king. Away from home, or with
    // the area hidden, the same touch goes on to the king test.
    if (player().isInSelfServer() && m_giftArea && isNodeVisible(m_giftArea.get()) &&
        isTouchInside(m_giftArea.get(), touch)) {
        HVRSoundController::sharedSound()->playEffects("ui_confirm");
        if (KingsGiftView* gifts = KingsGiftView::create()) HVRDialogController::getInstance()->addDialogInView(gifts, true);
    } else if (m_kingNode && isTouchInside(m_kingNode.get(), touch)) {
        HVROfficeInfo* king = HVROfficeInfo::officeAt(m_offices.get(), 0);
        // Only a missing record stops the pop-up; a vacant king office still opens it.
        if (!king) return;
        HVRSoundController::sharedSound()->playEffects("ui_confirm");
        if (KingdomRemoveAppointView* popUp = KingdomRemoveAppointView::create(king, false))
            HVRDialogController::getInstance()->addDialog(popUp, false, true);
    }
}

// Looks up a label by its layout name. Null means either an unlisted name or a label the layout
// did not supply.
HVRLabel* CheckKingdomView::getLabel(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {{"m_kingTxt", m_kingTxt.get()},
                                                        {"m_playerTxt", m_playerTxt.get()},
                                                        {"m_allianceTxt", m_allianceTxt.get()},
                                                        {"m_giftSend", m_giftSend.get()}};
    for (const auto& label : labels)
        if (member == label.first) return label.second;
    return nullptr;
}

// Called while CCBLoadFile runs in initView. Each string has to match the name in the layout, or
// the field stays null and the code using it is skipped.
bool CheckKingdomView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_scNode", Node*, m_scNode);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_kingTxt", HVRLabel*, m_kingTxt);
    HVR_BIND_MEMBER("m_playerTxt", HVRLabel*, m_playerTxt);
    HVR_BIND_MEMBER("m_allianceTxt", HVRLabel*, m_allianceTxt);
    HVR_BIND_MEMBER("m_kingNode", Node*, m_kingNode);
    HVR_BIND_MEMBER("m_officalsNode", Node*, m_officalsNode);
    HVR_BIND_MEMBER("m_servantNode", Node*, m_servantNode);
    HVR_BIND_MEMBER("m_oNode", Node*, m_oNode);
    HVR_BIND_MEMBER("m_sNode", Node*, m_sNode);
    HVR_BIND_MEMBER("m_officialsTxt1", HVRLabel*, m_officialsTxt1);
    HVR_BIND_MEMBER("m_officialsTxt2", HVRLabel*, m_officialsTxt2);
    HVR_BIND_MEMBER("m_giftNode", Node*, m_giftNode);
    HVR_BIND_MEMBER("m_giftArea", Node*, m_giftArea);
    HVR_BIND_MEMBER("m_giftSend", HVRLabel*, m_giftSend);
    return false;
}
