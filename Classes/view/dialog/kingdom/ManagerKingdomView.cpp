/*
 * Runs the kingdom management screen: the king's details, the banner and palace choices, the
 * office cells and the choice of a resource. init() builds everything with the banner, name and
 * modify controls locked; each entry to the stage requests the officers, and getOfficersData()
 * hands the king's record to applyKing(), which opens what its flags allow. m_resType and
 * m_lockEnd together decide whether the modify button works, with a one-second timer counting the
 * lock down. Picture sheets taken in init() and applyKing() are listed in m_sheets and given back
 * by the destructor.
 */
#include "view/dialog/kingdom/ManagerKingdomView.h"

#include <algorithm>
#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRBtnLightEffect.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVROfficeInfo.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {
// Held by this view only when it is created outside the world scene.
constexpr int kWorldSheet = 2;
constexpr int kPictureSheet = 307;
constexpr int kBannerSize = 59;
constexpr float kKingPictureScale = 1.2f;
constexpr int kPointsDepth = 4;
constexpr int kMaxStrips = 64;  ///< a picture without height stops the column here
// Added to the layout positions of the sections when they move into the scroll content: 1050 here,
// and 1075 for the resource section below.
constexpr float kSectionRise = 275 + 710 + 65;
constexpr float kResRise = 275 + 710 + 25 + 65;
}  // namespace

ManagerKingdomView* ManagerKingdomView::create() {
    auto* view = new (std::nothrow) ManagerKingdomView();
    // The non-throwing new reports lack of memory as null, which is passed on to the caller.
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

ManagerKingdomView::ManagerKingdomView() {
    // These two notices are observed from construction to destruction, so a new banner or palace
    // reaches the view even while it is off the stage. The name notice is observed from onEnter()
    // to onExit() instead.
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &ManagerKingdomView::refreshKingdomBanner, notice::kKingdomBannerChange);
    centre->addObserver(this, &ManagerKingdomView::refreshKingdomPalace, notice::kKingdomPalaceChange);
}

ManagerKingdomView::~ManagerKingdomView() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kKingdomBannerChange);
    centre->removeObserver(this, notice::kKingdomPalaceChange);
    // Also covers an init() that failed after taking its sheets, since m_sheets lists them before
    // they are loaded.
    releaseSheets();
}

void ManagerKingdomView::releaseSheets() {
    // One release per entry. A sheet listed twice was taken twice, so the holds balance; clearing
    // the list makes a second call do nothing.
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheets.clear();
}

bool ManagerKingdomView::init() {
    if (!HVRBaseDialog::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    // The background column: strips of one picture in one batch of their texture.
    Sprite* first = Sprite::createWithSpriteFrameName("technology_09.png");
    // A batch node draws its children with one texture, so the strips all come from the same
    // picture. Without that picture the column is left out.
    if (SpriteBatchNode* column = first ? SpriteBatchNode::createWithTexture(first->getTexture(), 29) : nullptr) {
        column->setAnchorPoint(Vec2(0, 1));
        // At least 1, so a picture without height still moves y forward; such a column ends at the
        // strip limit rather than at the window's top.
        const float step = std::max(1.0f, first->getContentSize().height);
        Sprite* strip = first;
        int strips = 0;
        // Strips are laid upwards from -500. With a window 960 high and strips of 100, the last
        // one starts at 900, which makes 15 strips.
        for (float y = -500; strip && y < window.height && strips < kMaxStrips; y += step, ++strips) {
            strip->setAnchorPoint(Vec2(0, 1));
            strip->setPosition(Vec2(0, y));
            column->addChild(strip);
            // The next strip is made ahead of the loop test. If it cannot be made the column ends
            // there; one left over at the end is never added and goes with the autorelease pool.
            strip = Sprite::createWithSpriteFrameName("technology_09.png");
        }
        addChild(column);
    }
    for (int sheet : {208, kPictureSheet, 310}) m_sheets.push_back(sheet);
    if (HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId)
        m_sheets.push_back(kWorldSheet);
    // The sheets are loaded before the layout, so its sprites can find their frames.
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_viewBg) {
        // The scroll frame takes up whatever height the background gains. With a stretch of 100, a
        // frame 600 high at y 50 becomes 700 high at y -50. buildScroll() reads this size, so the
        // change has to come first.
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        const float stretch = m_viewBg->getContentSize().height - before;
        if (m_scNode) {
            const Size frame = m_scNode->getContentSize();
            m_scNode->setContentSize(Size(frame.width, frame.height + stretch));
            m_scNode->setPositionY(m_scNode->getPositionY() - stretch);
        }
        m_viewBg->setVisible(false);
    }
    if (m_nameBtn && m_nameBtn->getParent()) {
        // The glow is a sibling of the name button at the same position, not its child. It stays
        // hidden until applyKing() finds that the name may be changed.
        m_glow = Node::create();
        if (HVRBtnLightEffect* light = HVRBtnLightEffect::create(m_nameBtn->getContentSize(), Color3B::WHITE, true, 0, 0))
            m_glow->addChild(light);
        m_glow->setPosition(m_nameBtn->getPosition());
        m_nameBtn->getParent()->addChild(m_glow.get());
        m_glow->setVisible(false);
    }
    buildScroll();
    // The cells are built from this array and the layout's nodes, so both must be ready before
    // buildCells().
    m_offices = HVROfficeInfo::officeArray();
    buildCells();
    if (m_officialsTxt1) m_officialsTxt1->setString(H::text("110026"));
    if (m_officialsTxt2) m_officialsTxt2->setString(H::text("110027"));
    if (m_kingTxt) m_kingTxt->setString(H::textFromOne("110023", {""}));
    if (m_resTxt) m_resTxt->setString(H::text("110034"));
    if (m_modifyBtn) HVRCommonUtils::setButtonTitle(m_modifyBtn.get(), H::text("110035"));
    if (m_changeBtn) HVRCommonUtils::setButtonTitle(m_changeBtn.get(), H::text("110091"));
    if (m_changeFlag) m_changeFlag->setString(H::text("110301"));
    if (m_giftSend) m_giftSend->setString(H::text("110302"));
    m_banner.clear();
    // Locked until a reply says otherwise, so nothing can be changed on the strength of missing
    // data.
    m_bannerLocked = true;
    if (m_bannerAni) m_bannerAni->setVisible(false);
    if (m_nameBtn) m_nameBtn->setEnabled(false);
    if (m_modifyBtn) m_modifyBtn->setEnabled(false);
    refreshBanner();
    // -1 chooses nothing: the four resource buttons are enabled and their marks hidden.
    refreshRes(-1);
    return true;
}

void ManagerKingdomView::buildScroll() {
    if (!m_scNode) return;
    m_scroll = ScrollView::create(m_scNode->getContentSize());
    if (!m_scroll) return;
    m_scroll->setDirection(ScrollView::Direction::VERTICAL);
    m_scNode->addChild(m_scroll.get());
    Node* content = m_scroll->getContainer();
    // Added before the sections, so it is drawn behind them.
    if (Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("King_background.png")) {
        back->setPreferredSize(Size(640, kContentHeight));
        back->setAnchorPoint(Vec2::ZERO);
        content->addChild(back);
    }
    const std::pair<Node*, float> sections[] = {
        {m_officalsNode.get(), kSectionRise}, {m_servantNode.get(), kSectionRise}, {m_resNode.get(), kResRise}};
    for (const auto& [section, rise] : sections) {
        if (!section) continue;
        // Leaving the old parent drops a reference; keep holds the section until the scroll
        // content has taken it.
        AutoSafeRef keep(section);
        section->removeFromParent();
        section->setPositionY(section->getPositionY() + rise);
        content->addChild(section);
    }
    m_scroll->setContainerSize(Size(640, kContentHeight));
    // Starts at the top of the content. A frame 700 high over content 1500 high would give an
    // offset of -800.
    m_scroll->setContentOffset(Vec2(0, m_scNode->getContentSize().height - kContentHeight));
}

void ManagerKingdomView::buildCells() {
    m_cells = KingdomOfficalsCell::buildOfficeCells(m_offices.get(), m_scNode.get(), true, m_oNode.get(), m_sNode.get(), this);
}

// The king is the office at index 0. The result can be null, and the methods here that read the
// record check for it.
HVROfficeInfo* ManagerKingdomView::getKing() const { return HVROfficeInfo::officeAt(m_offices.get(), 0); }

void ManagerKingdomView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &ManagerKingdomView::refreshKingdomName,
                                                                   notice::kKingdomNameChange);
    // Sent on every entry, so the details are renewed when the view returns to the stage.
    auto* command = new KingdomOfficersCommand();
    command->setSuccessCallback(CallFuncO::create(this, &ManagerKingdomView::getOfficersData, nullptr));
    command->sendAndRelease();
}

void ManagerKingdomView::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kKingdomNameChange);
    // The timer belongs to the time on stage. After a return, applyKing() starts it again once the
    // officers' reply is in.
    if (m_timerRunning) unschedule(kTimerKey);
    m_timerRunning = false;
    HVRBaseDialog::onExit();
}

void ManagerKingdomView::getOfficersData(Ref* result) {
    // The reply may be a NetResult around the data or the dictionary itself. Anything else is
    // ignored, and the screen keeps its present state.
    auto* outcome = dynamic_cast<NetResult*>(result);
    auto* params = dynamic_cast<Dictionary*>(outcome ? outcome->getData() : result);
    if (!params) return;
    const HVROfficeInfo::OfficersReply reply = HVROfficeInfo::readOfficersReply(m_offices.get(), params);
    m_banner = reply.banner;
    // A reply without this field leaves the present choice alone; the palace id below is treated
    // in the same way.
    if (reply.hasResIndex) refreshRes(reply.resIndex);
    if (reply.hasThronePic) m_palaceId = reply.thronePic;
    refreshBanner();
    HVROfficeInfo* king = getKing();
    // The king's controls change only if the reply filled his office; otherwise they stay as they
    // were, locked after init().
    if (king && reply.filled(HVROfficeInfo::kKingId)) {
        king->kingdomName = reply.shownName(HVRGlobalData::shared()->playerInfo.serverId);
        applyKing(king);
    }
    // The cells are refreshed last and in any case, after the reply has been read and the king's
    // name set.
    for (KingdomOfficalsCell* cell : m_cells) cell->refreshView();
}

void ManagerKingdomView::applyKing(HVROfficeInfo* king) {
    // A set flag means the banner is locked, so its animation shows only while a change is open.
    // The palace follows the same rule.
    m_bannerLocked = king->chBannerFlag;
    if (m_bannerAni) m_bannerAni->setVisible(!m_bannerLocked);
    m_palaceLocked = king->chThronePicFlag;
    if (m_palaceAni) m_palaceAni->setVisible(!m_palaceLocked);
    // This step only unlocks. With the flag set, the name button keeps its state, which is
    // disabled after init() or refreshKingdomName().
    if (!king->chNameFlag) {
        if (m_nameBtn) m_nameBtn->setEnabled(true);
        if (m_glow) m_glow->setVisible(true);
    }
    if (m_playerTxt)
        m_playerTxt->setString(king->isVacant() ? H::textFromOne("110025", {H::text("110077")})
                                                : HVRCommonUtils::cutWithDots(king->playerName, kNameChars, kNameChars));
    if (m_allianceTxt) m_allianceTxt->setString(king->allianceName);
    if (m_kingTxt) m_kingTxt->setString(H::textFromOne("110023", {king->kingdomName}));
    m_lockEnd = king->time;
    // A further reply replaces the running timer instead of leaving two on one key. m_lockEnd is
    // set before this, since the check reads it.
    if (m_timerRunning) unschedule(kTimerKey);
    m_timerRunning = true;
    schedule([this](float dt) { checkResTime(dt); }, 1.0f, kTimerKey);
    // Checked at once rather than a second later; if the lock is already over, this also stops the
    // timer just started.
    checkResTime();
    m_kingPicture = king->playerPic;
    if (m_iconNode) {
        // The old picture goes even if the new king has none, so a former king's face does not
        // remain.
        m_iconNode->removeAllChildren();
        if (!m_kingPicture.empty()) {
            // The picture's own hold on its sheet is taken once (init holds it too), whatever the
            // number of replies.
            if (std::count(m_sheets.begin(), m_sheets.end(), kPictureSheet) < 2) {
                HVRLoadSprite::doResourceByCommonIndex(kPictureSheet, true);
                m_sheets.push_back(kPictureSheet);
            }
            if (Sprite* picture = Sprite::createWithSpriteFrameName(HVRCommonUtils::getUserMiddlePic(m_kingPicture))) {
                picture->setScale(kKingPictureScale);
                m_iconNode->addChild(picture);
            }
        }
    }
}

void ManagerKingdomView::refreshBanner() {
    // An empty code falls back to the "UN.png" flag. The picture's name is kept even when there is
    // no flag node to show it on.
    m_bannerPicture = m_banner.empty() ? "UN.png" : HVRCommonUtils::filterTWFlag(m_banner) + ".png";
    if (!m_flagNode) return;
    m_flagNode->removeAllChildren();
    if (Sprite* flag = Sprite::createWithSpriteFrameName(m_bannerPicture)) {
        HVRCommonUtils::setSpriteMaxSize(flag, kBannerSize, true);
        m_flagNode->addChild(flag);
    }
}

void ManagerKingdomView::refreshRes(int type) {
    // The order of both arrays gives the resource numbers: 0 wood, 1 stone, 2 iron, 3 food.
    // refreshRes(2) disables the iron button, shows its mark and frees the other three.
    ControlButton* buttons[4] = {m_woodBtn.get(), m_stoneBtn.get(), m_ironBtn.get(), m_foodBtn.get()};
    Sprite* marks[4] = {m_woodSelect.get(), m_stoneSelect.get(), m_ironSelect.get(), m_foodSelect.get()};
    const bool chosen = type >= 0 && type <= 3;
    for (int k = 0; k < 4; ++k) {
        if (buttons[k]) buttons[k]->setEnabled(!chosen || k != type);
        if (marks[k]) marks[k]->setVisible(chosen && k == type);
    }
    // A number outside 0 to 3 clears the marks but leaves the stored choice as it was.
    if (chosen) m_resType = type;
    // The lock has ended at a remaining time of 0 as in checkResTime.
    if (m_modifyBtn) m_modifyBtn->setEnabled(m_resType >= 0 && remainingSeconds() <= 0);
}

double ManagerKingdomView::remainingSeconds() const {
    // The lock's end and the world clock are both in milliseconds: an end 5000 ahead gives 5.0
    // seconds, and a past one gives a negative value.
    return (m_lockEnd - HVRWorldController::getInstance()->getTime()) / 1000.0;
}

void ManagerKingdomView::checkResTime(float) {
    const double remaining = remainingSeconds();
    if (remaining > 0) {
        if (m_modifyBtn) {
            m_modifyBtn->setEnabled(false);
            // Rounded up, so 2.3 seconds left shows as 3 and the button never reads 0 while it is
            // still locked.
            HVRCommonUtils::setButtonTitle(m_modifyBtn.get(), CC_SECTOA(static_cast<int>(std::ceil(remaining))));
        }
        return;
    }
    // The lock is over, so the timer stops itself and the button gets its normal title back.
    if (m_timerRunning) unschedule(kTimerKey);
    m_timerRunning = false;
    if (m_modifyBtn) {
        HVRCommonUtils::setButtonTitle(m_modifyBtn.get(), H::text("110035"));
        // The end of the lock is not enough; a resource must have been chosen too.
        m_modifyBtn->setEnabled(m_resType >= 0);
    }
}

void ManagerKingdomView::onModifyResClick() {
    // Without a choice there is no resource number to send.
    if (m_resType < 0) return;
    auto* command = new KingdomExecCommand();
    command->putParam("type", Integer::create(4));
    command->putParam("resType", Integer::create(m_resType));
    command->setSuccessCallback(CallFuncO::create(this, &ManagerKingdomView::modifyOutputResSuccess, nullptr));
    command->setFailCallback(CallFuncO::create(this, &ManagerKingdomView::modifyOutputResFailed, nullptr));
    command->sendAndRelease();
    // Disabled at once so that a second tap does not send the change again. refreshRes() judges
    // the button anew after a failure or another choice.
    if (m_modifyBtn) m_modifyBtn->setEnabled(false);
    HVRGameController::getInstance()->showWaitInterface();
}

// Finds the tile to show after a change: the "i" of the last entry in "points".
// [{"i":120},{"i":345}] gives 345. A missing or empty list, or an index of 0 or less, gives
// viewPoint; text that cannot be read as a list gives -1.
int ManagerKingdomView::resourceTarget(Dictionary* params, int viewPoint) {
    if (!params || !R::hasValue(params, "points")) return viewPoint;
    Array* points = R::findArray(params, "points");
    HVRSafeObject<Dictionary> parsed;
    if (!points) {
        // The points may arrive as text. The reader wants an object, so the list is wrapped under
        // "p": [{"i":345}] becomes {"p":[{"i":345}]}.
        const std::string text = "{\"p\":" + R::getString(params, "points") + "}";
        Dictionary* read = readJsonObject(text.data(), text.size(), kPointsDepth);
        if (!read) return -1;
        // parsed takes its own hold before the reader's reference is released. It must outlive the
        // use of points, which lies inside this dictionary.
        parsed = read;
        read->release();
        points = R::findArray(parsed.get(), "p");
        if (!points) return -1;
    }
    if (points->count() == 0) return viewPoint;
    auto* last = dynamic_cast<Dictionary*>(points->lastObject());
    if (!last || !R::hasNumber(last, "i")) return viewPoint;
    const int index = R::getInt(last, "i");
    return index > 0 ? index : viewPoint;
}

void ManagerKingdomView::modifyOutputResSuccess(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    auto* params = dynamic_cast<Dictionary*>(outcome ? outcome->getData() : result);
    HVRWorldSeam* world = HVRWorldSeam::current();
    HVRWorldController* controller = HVRWorldController::getInstance();
    // The fallback tile is the centre of the map when the world is present, and the player's own
    // city otherwise.
    const Vec2 viewTile = world ? world->getMapCentreTile() : controller->getOwnCityPoint();
    const int target = resourceTarget(params, static_cast<int>(HVRWorldController::getIndexByPoint(viewTile)));
    // Unreadable points end here, before any dialog is closed or the map is moved.
    if (target < 0) return;
    // This can remove the view itself, so the steps below work from locals and shared controllers
    // and touch no member.
    HVRDialogController::getInstance()->removeAllDialog();
    if (world) {
        world->gotoTilePoint(controller->getPointByIndex(target), true);
        world->playFreshResAni(target);
        return;
    }
    // With no world to move, the tile is left with the controller before the scene change, so the
    // world scene can find it there.
    controller->freshResTile = target;
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, target);
}

// Choosing the same resource again restores the buttons and lets the modify button work if the
// lock is over.
void ManagerKingdomView::modifyOutputResFailed(Ref*) { refreshRes(m_resType); }

void ManagerKingdomView::refreshKingdomName(Ref*) {
    // A changed name closes the name button and its glow. The title is read from the king's
    // record, not from the notice, so the record must hold the new name by then.
    if (m_nameBtn) m_nameBtn->setEnabled(false);
    if (m_glow) m_glow->setVisible(false);
    HVROfficeInfo* king = getKing();
    if (m_kingTxt) m_kingTxt->setString(H::textFromOne("110023", {king ? king->kingdomName : ""}));
}

void ManagerKingdomView::refreshKingdomBanner(Ref* object) {
    // The notice carries the new code as a String; any other object is ignored. After the change
    // the banner is locked again.
    auto* code = dynamic_cast<String*>(object);
    if (!code) return;
    m_banner = code->getString();
    refreshBanner();
    m_bannerLocked = true;
    if (m_bannerAni) m_bannerAni->setVisible(false);
}

void ManagerKingdomView::refreshKingdomPalace(Ref* object) {
    auto* id = dynamic_cast<String*>(object);
    if (!id) return;
    // Kept for KingChangePalaceView, which onTouchEnded() opens with this id.
    m_palaceId = id->getString();
    m_palaceLocked = true;
    if (m_palaceAni) m_palaceAni->setVisible(false);
}

void ManagerKingdomView::openByName(const std::string& className, Dictionary* args, bool fullScreen) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The dialog is made from its class name, so a name that yields none is logged and nothing
    // opens.
    HVRBaseDialog* dialog = dialogs->createDialog(className, args);
    if (!dialog) {
        logMessage("ManagerKingdomView: no dialog %s", className.c_str());
        return;
    }
    if (fullScreen) dialogs->addDialogInView(dialog, true);
    else dialogs->addDialog(dialog, false, true);
}

void ManagerKingdomView::onChangeNameClick(Ref*, Control::EventType) {
    Dictionary* args = Dictionary::create();
    // Without a king's record the dialog still opens, but its arguments hold no "office".
    if (HVROfficeInfo* king = getKing()) args->setObject(king, "office");
    openByName("KingdomNameChangeView", args, false);
}

void ManagerKingdomView::onResClick1(Ref*, Control::EventType) { refreshRes(0); }
// The handlers' numbers do not follow the resource numbers: the second button chooses food (3) and
// the fourth stone (1).
void ManagerKingdomView::onResClick2(Ref*, Control::EventType) { refreshRes(3); }
void ManagerKingdomView::onResClick3(Ref*, Control::EventType) { refreshRes(2); }
void ManagerKingdomView::onResClick4(Ref*, Control::EventType) { refreshRes(1); }

void ManagerKingdomView::cleanup() {
    // Requests still waiting are cancelled, so that a late reply does not call into a view that
    // has been cleaned up.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

bool ManagerKingdomView::onTouchBegan(Touch* touch, Event*) {
    // Kept for the tap test in onTouchEnded(). The move handler is then run once, so a button
    // under the finger lights up at the first touch.
    m_touchStart = touch->getLocation();
    onTouchMoved(touch, nullptr);
    return true;
}

void ManagerKingdomView::onTouchMoved(Touch* touch, Event*) {
    // Moving only switches highlights on; they are taken off when the touch ends. A disabled
    // modify button is not lit.
    if (m_modifyBtn && m_modifyBtn->isEnabled() && isTouchInside(m_modifyBtn.get(), touch)) m_modifyBtn->setHighlighted(true);
    if (m_changeBtn && isTouchInside(m_changeBtn.get(), touch)) m_changeBtn->setHighlighted(true);
}

void ManagerKingdomView::onTouchEnded(Touch* touch, Event*) {
    if (m_changeBtn) m_changeBtn->setHighlighted(false);
    // Worked out before the areas are tested, because the modify button is handled inside the
    // scroll area's branch.
    const bool onModify = m_modifyBtn && m_modifyBtn->isEnabled() && isTouchInside(m_modifyBtn.get(), touch);
    if (onModify) m_modifyBtn->setHighlighted(false);
    // The areas are tried in order and the first match wins, so gift, flag and palace come before
    // the scroll area around them. A locked flag or palace does not match, and the touch goes on
    // to the later tests.
    if (m_giftArea && isTouchInside(m_giftArea.get(), touch)) {
        openByName("KingsGiftView", nullptr, true);
    } else if (m_flagArea && !m_bannerLocked && isTouchInside(m_flagArea.get(), touch)) {
        openByName("HVRChooseCountryFlagDlg", nullptr, true);
    } else if (m_palaceArea && !m_palaceLocked && isTouchInside(m_palaceArea.get(), touch)) {
        Dictionary* args = Dictionary::create();
        args->setObject(String::create(m_palaceId), "palaceId");
        openByName("KingChangePalaceView", args, true);
    } else if (m_scNode && isTouchInside(m_scNode.get(), touch)) {
        const Vec2 moved = touch->getLocation() - m_touchStart;
        // The finger must have stayed within kTapSlack on both axes, so a scroll that happens to
        // end on the button does not send a change.
        if (std::fabs(moved.x) < kTapSlack && std::fabs(moved.y) < kTapSlack && onModify) onModifyResClick();
    } else if (m_kingNode && isTouchInside(m_kingNode.get(), touch)) {
        if (KingdomRemoveAppointView* popUp = KingdomRemoveAppointView::create(getKing(), false))
            HVRDialogController::getInstance()->addDialog(popUp, false, true);
    }
}

ControlButton* ManagerKingdomView::getButton(const std::string& member) const {
    const std::pair<const char*, ControlButton*> rows[] = {
        {"m_nameBtn", m_nameBtn.get()}, {"m_changeBtn", m_changeBtn.get()}, {"m_woodBtn", m_woodBtn.get()},
        {"m_stoneBtn", m_stoneBtn.get()}, {"m_ironBtn", m_ironBtn.get()}, {"m_foodBtn", m_foodBtn.get()},
        {"m_modifyBtn", m_modifyBtn.get()}};
    // A plain search by name; a button the layout did not supply and an unknown name both give
    // null.
    for (const auto& [name, button] : rows)
        if (member == name) return button;
    return nullptr;
}

Node* ManagerKingdomView::getNode(const std::string& member) const {
    const std::pair<const char*, Node*> rows[] = {
        {"m_scNode", m_scNode.get()}, {"m_kingNode", m_kingNode.get()}, {"m_flagNode", m_flagNode.get()},
        {"m_flagArea", m_flagArea.get()}, {"m_bannerAni", m_bannerAni.get()}, {"m_palaceArea", m_palaceArea.get()},
        {"m_palaceAni", m_palaceAni.get()}, {"m_giftArea", m_giftArea.get()}, {"m_oNode", m_oNode.get()},
        {"m_sNode", m_sNode.get()}, {"m_iconNode", m_iconNode.get()}, {"m_woodSelect", m_woodSelect.get()},
        {"m_stoneSelect", m_stoneSelect.get()}, {"m_ironSelect", m_ironSelect.get()}, {"m_foodSelect", m_foodSelect.get()}};
    for (const auto& [name, node] : rows)
        if (member == name) return node;
    return nullptr;
}

std::string ManagerKingdomView::getText(const std::string& member) const {
    // A label or button that is not bound reads as an empty text, the same as an unknown name.
    if (member == "m_kingTxt") return m_kingTxt ? m_kingTxt->getString() : "";
    if (member == "m_playerTxt") return m_playerTxt ? m_playerTxt->getString() : "";
    if (member == "m_allianceTxt") return m_allianceTxt ? m_allianceTxt->getString() : "";
    if (member == "m_modifyBtn") return m_modifyBtn ? m_modifyBtn->getTitleForState(Control::State::NORMAL) : "";
    return "";
}

SelectorResolver::ControlHandler ManagerKingdomView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeNameClick", onChangeNameClick);
    HVR_BIND_CONTROL_SELECTOR("onResClick1", onResClick1);
    HVR_BIND_CONTROL_SELECTOR("onResClick2", onResClick2);
    HVR_BIND_CONTROL_SELECTOR("onResClick3", onResClick3);
    HVR_BIND_CONTROL_SELECTOR("onResClick4", onResClick4);
    // Other selectors get an empty handler; the base dialog is not asked.
    return {};
}

bool ManagerKingdomView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_scNode", Node*, m_scNode);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_kingTxt", HVRLabelTTF*, m_kingTxt);
    HVR_BIND_MEMBER("m_playerTxt", HVRLabelTTF*, m_playerTxt);
    HVR_BIND_MEMBER("m_allianceTxt", HVRLabelTTF*, m_allianceTxt);
    HVR_BIND_MEMBER("m_kingNode", Node*, m_kingNode);
    HVR_BIND_MEMBER("m_nameBtn", ControlButton*, m_nameBtn);
    HVR_BIND_MEMBER("m_flagNode", Node*, m_flagNode);
    HVR_BIND_MEMBER("m_flagArea", Node*, m_flagArea);
    HVR_BIND_MEMBER("m_changeBtn", ControlButton*, m_changeBtn);
    HVR_BIND_MEMBER("m_changeFlag", Label*, m_changeFlag);
    HVR_BIND_MEMBER("m_giftSend", Label*, m_giftSend);
    HVR_BIND_MEMBER("m_bannerAni", Node*, m_bannerAni);
    HVR_BIND_MEMBER("m_palaceNode", Node*, m_palaceNode);
    HVR_BIND_MEMBER("m_palaceArea", Node*, m_palaceArea);
    HVR_BIND_MEMBER("m_palaceAni", Node*, m_palaceAni);
    HVR_BIND_MEMBER("m_giftArea", Node*, m_giftArea);
    HVR_BIND_MEMBER("m_officalsNode", Node*, m_officalsNode);
    HVR_BIND_MEMBER("m_servantNode", Node*, m_servantNode);
    HVR_BIND_MEMBER("m_resNode", Node*, m_resNode);
    HVR_BIND_MEMBER("m_oNode", Node*, m_oNode);
    HVR_BIND_MEMBER("m_sNode", Node*, m_sNode);
    HVR_BIND_MEMBER("m_officialsTxt1", HVRLabel*, m_officialsTxt1);
    HVR_BIND_MEMBER("m_officialsTxt2", HVRLabel*, m_officialsTxt2);
    HVR_BIND_MEMBER("m_resTxt", HVRLabel*, m_resTxt);
    HVR_BIND_MEMBER("m_woodBtn", ControlButton*, m_woodBtn);
    HVR_BIND_MEMBER("m_stoneBtn", ControlButton*, m_stoneBtn);
    HVR_BIND_MEMBER("m_ironBtn", ControlButton*, m_ironBtn);
    HVR_BIND_MEMBER("m_foodBtn", ControlButton*, m_foodBtn);
    HVR_BIND_MEMBER("m_woodSelect", Sprite*, m_woodSelect);
    HVR_BIND_MEMBER("m_stoneSelect", Sprite*, m_stoneSelect);
    HVR_BIND_MEMBER("m_ironSelect", Sprite*, m_ironSelect);
    HVR_BIND_MEMBER("m_foodSelect", Sprite*, m_foodSelect);
    HVR_BIND_MEMBER("m_modifyBtn", ControlButton*, m_modifyBtn);
    // Reached by names that none of the bindings above took. They are logged and refused, without
    // going to the base dialog.
    logMessage("Classes/view/dialog/kingdom/ManagerKingdomView: no member %s", memberName.c_str());
    return false;
}
