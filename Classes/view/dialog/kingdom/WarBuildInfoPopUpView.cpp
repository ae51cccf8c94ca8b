/*
 * Drives a pop-up about a war building that switches between its current state, a bulletin list
 * and a list of king records. A state request is answered through a notification; dataBack then
 * fills the labels and picks a phase and a target time, and the per-frame update counts down to
 * that time and asks the server again once it has passed. Both lists share one table view, and
 * m_face decides which array feeds it, so the face must be set before a reload. List pages are
 * fetched when a face opens with an empty list and after drags. Separate pending flags for state,
 * bulletin and king records keep a second request of the same kind from going out before the first
 * is answered.
 */
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"

#include <algorithm>
#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/FightInfoCell.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kRowWidth = 640;
constexpr float kKingRowHeight = 88;
// Wrap width of the label that measures bulletin text; its height is left free, so longer text
// gives a taller row.
constexpr float kMeasureWidth = 490;

HVRWorldController* world() { return HVRWorldController::getInstance(); }
HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

}  // namespace

// Sends the first state request before the view is on stage, while the observer for its answer is
// added in onEnter. The caller therefore has to show the view before that answer can arrive.
WarBuildInfoPopUpView* WarBuildInfoPopUpView::create(HVRWorldCityInfo& info) {
    auto* view = new WarBuildInfoPopUpView(info);
    if (!view->initView(kLayout, {7, 208, 310})) return autoreleasedOrNull(view, false);
    view->showTab(view->m_face);
    view->getData();
    // Away from the player's own server the bulletin cannot be opened: its button is hidden and
    // the king record button moves to x 0.
    if (!player().isInSelfServer()) {
        if (view->m_historyBtn) view->m_historyBtn->setVisible(false);
        if (view->m_kingRecordBtn) view->m_kingRecordBtn->setPositionX(0);
    }
    return autoreleasedOrNull(view, true);
}

WarBuildInfoPopUpView::WarBuildInfoPopUpView(const HVRWorldCityInfo& info) : m_info(info) {}

// The list holds plain pointers to this view as data source and delegate, so they are cut first in
// case something else still keeps the list alive. Sheets are released here too, for a view that is
// destroyed without cleanup having run.
WarBuildInfoPopUpView::~WarBuildInfoPopUpView() {
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
    releaseSheets();
}

// Clearing the vector makes a second call do nothing, which matters because both cleanup and the
// destructor come through here and each load must be matched by one release.
void WarBuildInfoPopUpView::releaseSheets() {
    for (int sheet : m_sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    m_sheets.clear();
}

bool WarBuildInfoPopUpView::initView(const char* layout, std::initializer_list<int> sheets) {
    if (!HVRBaseDialog::init()) return false;
    // Sheets are loaded before the layout so that their frames are there when it is built. Each
    // one is recorded at once, so if the layout then fails the destructor still gives them back.
    for (int sheet : sheets) {
        HVRLoadSprite::doResourceByCommonIndex(sheet, true);
        m_sheets.push_back(sheet);
    }
    // Loading the layout fills the node members through onAssignCCBMemberVariable. Before this
    // call they are null, and a node the layout lacks stays null, which is why later code checks
    // them before use.
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_historyBtn) setButtonTitle(m_historyBtn.get(), H::text("110110").c_str());
    if (m_kingRecordBtn) {
        setButtonTitle(m_kingRecordBtn.get(), H::text("110134").c_str());
        m_kingRecordBtn->setVisible(true);
    }
    // Both arrays must exist before the list is created: numberOfCellsInTableView reads them
    // without a null check.
    m_bulletin = Array::create();
    m_kingRecords = Array::create();
    m_measure = HVRLabel::create("", 20, Size(kMeasureWidth, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
    m_headNode = HVRHeadImgNode::create();
    m_list = createVerticalListIn(m_listNode.get(), this, this, 0);
    return true;
}

void WarBuildInfoPopUpView::onEnter() {
    HVRBaseDialog::onEnter();
    scheduleUpdate();
    // The observer is added and removed under the name notice() returns, so that name must not
    // change while the view is on stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &WarBuildInfoPopUpView::dataBack, notice());
    setTouchEnabled(true);
}

void WarBuildInfoPopUpView::onExit() {
    // Ends the state onInfoClick set for the trip to the FAQ, so the flag does not outlive this
    // dialog.
    HVRGlobalData::shared()->outsideViewOpen = false;
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice());
    unscheduleUpdate();
    HVRBaseDialog::onExit();
}

// List requests carry this view as their callback target, so they are cancelled while the view
// still exists.
void WarBuildInfoPopUpView::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    releaseSheets();
    HVRBaseDialog::cleanup();
}

const char* WarBuildInfoPopUpView::notice() const { return notice::kCrossWorldDataBack; }

// No callback is attached, unlike the two list requests: the answer comes back through the
// notification that dataBack observes.
void WarBuildInfoPopUpView::sendStateRequest() {
    (new CrossWorldActivityGetCommand(player().viewServerId, static_cast<int>(targetIndex())))->sendAndRelease();
}

// Both start and end are included in the requested range.
CommandBase* WarBuildInfoPopUpView::makeBulletinRequest(int start, int end) {
    return new GetFightInfoCommand(start, end, static_cast<int>(targetIndex()));
}

CommandBase* WarBuildInfoPopUpView::makeKingRecordRequest(int page) {
    return new GetFightOfKingRecord(player().viewServerId, page);
}

std::string WarBuildInfoPopUpView::buildingName() const { return H::text(isThrone() ? "110070" : "110081"); }

FightInfoCell* WarBuildInfoPopUpView::makeCell() const { return FightInfoCell::create(); }

// Until dataBack clears the pending flag, further calls do nothing. Resetting m_dataReceived also
// pauses the countdown, so an expired target is not processed again while the answer is on its
// way.
void WarBuildInfoPopUpView::getData() {
    if (m_statePending) return;
    m_dataReceived = false;
    m_statePending = true;
    sendStateRequest();
}

// The phase matters for the throne alone, where phase 3 has its own occupier title; other
// buildings use one title throughout. dataBack may blank the occupier title afterwards.
void WarBuildInfoPopUpView::showTitles(int phase) {
    if (isThrone()) {
        if (m_titleText) m_titleText->setString(H::text("110070"));
        if (m_occupyTitle) m_occupyTitle->setString(H::text(phase == 3 ? "110028" : "110037"));
    } else {
        if (m_titleText) m_titleText->setString(H::text("110081"));
        if (m_occupyTitle) m_occupyTitle->setString(H::text("110028"));
    }
}

void WarBuildInfoPopUpView::dataBack(Ref* object) {
    auto* params = dynamic_cast<Dictionary*>(object);
    // An answer that is not a dictionary is handled as an empty one, so the pending flag is still
    // cleared and later requests are not blocked.
    if (!params) params = Dictionary::create();
    m_statePending = false;
    m_dataReceived = true;
    if (m_iconContainer) m_iconContainer->removeAllChildren();
    applyExtra(params);
    const std::string holder = R::getString(params, "name");
    // The server sends seconds, while the countdown compares with the world clock in milliseconds:
    // an st of 1000 becomes 1000000.
    const double opt = R::getDouble(params, "opt") * 1000, st = R::getDouble(params, "st") * 1000,
                 et = R::getDouble(params, "et") * 1000;
    const std::string allianceName = R::getString(params, "allianceName");
    const std::string pic = R::getString(params, "pic");
    const int picVer = R::getInt(params, "picVer");
    const std::string uid = R::getString(params, "uid");
    std::string allianceIcon = R::getString(params, "allianceIcon");
    // An alliance that has a name but no icon falls back to this frame name; with no alliance name
    // the icon stays empty and no flag is drawn.
    if (allianceIcon.empty() && !allianceName.empty()) allianceIcon = "Allance_flay";
    const int64_t current = R::getInt64(params, "currSoldiers"), most = R::getInt64(params, "maxSoldiers");
    m_phase = world()->getKingActivityState(opt, st, et);
    showTitles(m_phase);
    // Phase 0 has no countdown: a target of 0 makes stepWar return at once. The final update(0)
    // still gives stepExtra its turn.
    if (m_phase == 0) {
        if (m_occupyTitle) m_occupyTitle->setString("");
        if (m_timeText) m_timeText->setString("");
        m_targetTime = 0;
        update(0);
        return;
    }
    // This method runs again on each refresh, so the old sprites must go first or new ones would
    // pile up on top of them.
    for (Node* node : {m_picNode.get(), m_soldierNode.get(), m_iconContainer.get()})
        if (node) node->removeAllChildren();
    if (m_phase == 1) {
        if (m_occupyTitle) m_occupyTitle->setString("");
        m_targetTime = st;
    } else if (m_phase == 3) {
        m_targetTime = et;
    } else {
        // Phases other than 1 and 3 count down to the start time, and here alone the king icon may
        // appear beside the occupier title.
        m_targetTime = st;
        if (showsKingIcon() && !holder.empty() && m_iconContainer) {
            if (Sprite* icon = Sprite::createWithSpriteFrameName("icon_216000.png")) {
                m_iconContainer->addChild(icon);
                // Half of the title's drawn width, cut to a whole number, places the icon left of
                // the centred title with a gap of 5. A title 201 wide at scale 1 gives 100, so an
                // icon 40 wide sits at x = -100 - 20 - 5 = -125. showTitles must already have set
                // the text being measured.
                const float titleHalf = m_occupyTitle ? static_cast<float>(static_cast<int>(
                                                            m_occupyTitle->getContentSize().width / 2 *
                                                            m_occupyTitle->getOriginScaleX()))
                                                      : 0;
                m_iconContainer->setPositionX(-titleHalf - icon->getContentSize().width / 2 - 5);
            }
        }
    }
    if (!pic.empty() && m_picNode) {
        if (Sprite* head = Sprite::createWithSpriteFrameName(pic + ".png")) {
            head->setScale(0.5f);
            m_picNode->addChild(head);
        }
        if (m_headNode && HVRCommonUtils::isUseCustomPic(picVer))
            m_headNode->initHeadImgUrl2(m_picNode.get(), HVRCommonUtils::getCustomPicUrl(uid, picVer), 1.0f, 60, true,
                                        Vec2::ZERO);
    }
    if (!allianceIcon.empty() && m_allianceNode) {
        m_allianceNode->removeAllChildren();
        if (Sprite* flag = Sprite::createWithSpriteFrameName(allianceIcon + ".png")) {
            flag->setScale(0.5f);
            m_allianceNode->addChild(flag);
        }
    }
    if (holder.empty() && m_occupyTitle) m_occupyTitle->setString("");
    if (m_allianceName) m_allianceName->setString(allianceName);
    if (m_occupyName) m_occupyName->setString(holder);
    // The garrison is shown to the holder's side only (display: the server keeps the numbers).
    const HVRPlayerInfo& own = player();
    // Sides are matched by name, either the alliance's or the holder's own. The checks for empty
    // names keep a player without an alliance from matching a building that nobody holds.
    const bool holderSide = (!allianceName.empty() && own.isInAlliance() && own.allianceInfo.name == allianceName) ||
                            (!holder.empty() && own.name == holder);
    if (m_soldierText) m_soldierText->setString("");
    // A maximum of 0 means there is nothing to show. A player whose gmFlag is 1 sees the numbers
    // whatever their side.
    if (most != 0 && (holderSide || own.gmFlag == 1)) {
        if (m_soldierNode)
            if (Sprite* march = Sprite::createWithSpriteFrameName("march_icon.png")) m_soldierNode->addChild(march);
        if (m_soldierText) m_soldierText->setString(std::to_string(current) + " / " + std::to_string(most));
    }
    // Draws the countdown immediately instead of on the next frame; a step of 0 takes nothing off
    // the retry wait.
    update(0);
}

// Rounding up keeps 1 on the clock while even one millisecond remains. It also delays the negative
// result: 500 ms past the target gives 0, and 1000 ms past gives -1, so stepWar asks again a full
// second after the deadline.
int WarBuildInfoPopUpView::secondsLeft(double target) {
    return H::truncToInt(std::ceil((target - world()->getTime()) / 1000));
}

// Spaces out repeated requests when the server keeps answering with the same expired target. The
// first request goes out at once and sets the wait to kFirstRetry; later waits double (2, 4, 8
// times that) until capped at kLastRetry. A different target starts the series afresh.
void WarBuildInfoPopUpView::askAgain(Retry& retry, double target) {
    if (m_statePending) return;
    if (target == retry.target) {
        if (retry.wait > 0) return;
        retry.delay = std::min(retry.delay * 2, kLastRetry);
    } else {
        retry.target = target;
        retry.delay = kFirstRetry;
    }
    retry.wait = retry.delay;
    getData();
}

void WarBuildInfoPopUpView::update(float dt) {
    // The wait runs down before the check for data, so time spent waiting for an answer counts
    // towards the next retry.
    m_warRetry.wait -= dt;
    if (!m_dataReceived) return;
    stepExtra(dt);
    stepWar();
}

void WarBuildInfoPopUpView::stepWar() {
    if (m_targetTime == 0) return;
    const int seconds = secondsLeft(m_targetTime);
    if (seconds < 0) {
        if (m_timeText) m_timeText->setString("");
        askAgain(m_warRetry, m_targetTime);
        return;
    }
    // A phase without a title here gets an empty clock, even though its target time is set.
    const char* title = m_phase == 1 ? "110074" : m_phase == 2 ? "110072" : m_phase == 3 ? "110071" : nullptr;
    if (!title) {
        if (m_timeText) m_timeText->setString("");
        return;
    }
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeLeftToCountDown(seconds, ":"));
    if (m_timeTitle) m_timeTitle->setString(H::text(title, {""}));
}

// m_face is stored first because reloadData asks this view for row counts and sizes, and those
// depend on it. An empty list triggers its first request; with king records already loaded, the
// "no record" texts are cleared instead.
void WarBuildInfoPopUpView::showTab(int face) {
    m_face = face;
    if (face == kStateFace) {
        if (m_infoNode) m_infoNode->setVisible(true);
        if (m_historyNode) m_historyNode->setVisible(false);
        return;
    }
    if (m_infoNode) m_infoNode->setVisible(false);
    if (m_historyNode) m_historyNode->setVisible(true);
    if (face == kBulletinFace) {
        if (m_list) m_list->reloadData();
        if (m_bulletin->count() == 0) getHistoryData();
        return;
    }
    if (m_list) m_list->reloadData();
    if (m_kingRecords->count() == 0) {
        getKingRecordData();
        return;
    }
    if (m_noRecordText) m_noRecordText->setString("");
    if (m_noRecordText2) m_noRecordText2->setString("");
    if (m_list) m_list->reloadData();
}

// A second press on the button of the open face leads back to the state face, and
// onKingRecordClick works the same way.
void WarBuildInfoPopUpView::onHistoryClick(Ref*, Control::EventType) {
    showTab(m_face == kBulletinFace ? kStateFace : kBulletinFace);
}

void WarBuildInfoPopUpView::onKingRecordClick(Ref*, Control::EventType) {
    showTab(m_face == kKingRecordFace ? kStateFace : kKingRecordFace);
}

void WarBuildInfoPopUpView::onInfoClick(Ref*, Control::EventType) {
    // The dialogs stay open when the player comes back from the FAQ.
    HVRGlobalData::shared()->outsideViewOpen = true;
    HVRCommonUtils::showHelpShiftFAQ("45201");
}

void WarBuildInfoPopUpView::getHistoryData() {
    if (m_bulletinPending) return;
    // Once a short page has marked the end, no more requests are sent and the "no record" texts
    // are simply brought up to date.
    if (!m_moreBulletin) {
        if (m_noRecordText2) m_noRecordText2->setString(m_bulletin->count() > 0 ? "" : H::text("110115"));
        if (m_noRecordText) m_noRecordText->setString("");
        return;
    }
    // The end index is inclusive, hence the -1: with a page of 20 lines and a start of 40, the
    // request covers 40 to 59.
    CommandBase* command = makeBulletinRequest(m_bulletinStart, m_bulletinStart + kPageLines - 1);
    command->setCallback(CallFuncO::create(this, &WarBuildInfoPopUpView::historyDataBack, nullptr));
    // Set before sending, so that an answer delivered during the send would still leave the flag
    // cleared.
    m_bulletinPending = true;
    command->sendAndRelease();
}

void WarBuildInfoPopUpView::historyDataBack(Ref* object) {
    // Cleared even for a failed answer. As m_bulletinStart has not moved then, the next drag asks
    // for the same range again.
    m_bulletinPending = false;
    auto* result = dynamic_cast<NetResult*>(object);
    if (!result || result->getErrorCode() != NetResult::kSuccess) return;
    Dictionary* params = NetResult::dataDictionary(result);
    Array* lines = R::findArray(params, "result");
    const int count = lines ? static_cast<int>(lines->count()) : 0;
    // Fewer lines than asked for means the end was reached. If the last page happens to be exactly
    // full, one more request follows and returns no lines.
    if (count < kPageLines) m_moreBulletin = false;
    // Advances by the lines received, not by the rows kept: it is a position in the server's list,
    // and lines the parser rejects below still take up a place there.
    m_bulletinStart += count;
    if (m_noRecordText2) m_noRecordText2->setString(m_moreBulletin || m_bulletinStart > 0 ? "" : H::text("110115"));
    if (m_noRecordText) m_noRecordText->setString("");
    if (lines) {
        const HVRPlayerInfo& own = player();
        const FightInfoViewer viewer{own.name, own.isInAlliance() ? own.getAllianceId() : "", own.gmFlag == 1,
                                     buildingName()};
        for (Ref* element : *lines) {
            auto* text = dynamic_cast<String*>(element);
            if (!text) continue;
            FightInfo* row = makeRow();
            if (row->parseBulletin(text->getString(), viewer)) m_bulletin->addObject(row);
        }
    }
    reloadKeepingRows();
}

// Asks for m_nextPage without comparing it with the page total; onTouchEnded does that before
// calling. The wait display put up here is removed in kingRecordCallBack, whether the request
// succeeded or not.
void WarBuildInfoPopUpView::getKingRecordData() {
    if (m_kingRecordPending) return;
    CommandBase* command = makeKingRecordRequest(m_nextPage);
    command->setCallback(CallFuncO::create(this, &WarBuildInfoPopUpView::kingRecordCallBack, nullptr));
    m_kingRecordPending = true;
    command->sendAndRelease();
    if (HVRGameController* game = HVRGameController::existingInstance()) game->showWaitInterface();
}

void WarBuildInfoPopUpView::kingRecordCallBack(Ref* object) {
    m_kingRecordPending = false;
    // Undoes the lock onTouchEnded put on the list. It comes before the result check, or a failed
    // request would leave the list unable to scroll.
    if (m_list) m_list->setTouchEnabled(true);
    if (HVRGameController* game = HVRGameController::existingInstance()) game->removeWaitInterface();
    auto* result = dynamic_cast<NetResult*>(object);
    Dictionary* params = NetResult::dataDictionary(result);
    // A page counts as read only when it came: a failed one is asked again.
    if (result && result->getErrorCode() == NetResult::kSuccess) {
        ++m_nextPage;
        // An answer without a page total keeps the one known so far.
        if (R::hasNumber(params, "totalPage")) m_totalPages = R::getInt(params, "totalPage");
        if (Array* list = R::findArray(params, "list")) {
            for (Ref* element : *list) {
                auto* entry = dynamic_cast<Dictionary*>(element);
                if (!entry) continue;
                const std::string time = R::getString(entry, "kTime");
                // Records are told apart by kTime, so a page that overlaps an earlier one adds no
                // duplicate rows.
                if (!m_seenTimes.insert(time).second) continue;
                FightInfo* row = makeRow();
                row->parseKingRecord(entry);
                m_kingRecords->addObject(row);
            }
        }
        // Highest period first; equal periods keep their order.
        std::vector<HVRSafeObject<FightInfo>> rows;
        for (Ref* element : *m_kingRecords) rows.emplace_back(static_cast<FightInfo*>(element));
        std::stable_sort(rows.begin(), rows.end(), [](const HVRSafeObject<FightInfo>& a, const HVRSafeObject<FightInfo>& b) {
            return a->period > b->period;
        });
        // The vector holds its own references to the rows, so they survive while the array is
        // emptied and refilled in sorted order.
        m_kingRecords->removeAllObjects();
        for (auto& row : rows) m_kingRecords->addObject(row.get());
    }
    reloadKeepingRows();
    if (m_noRecordText) m_noRecordText->setString(m_kingRecords->count() == 0 ? H::text(noKingRecordKey()) : "");
    if (m_noRecordText2) m_noRecordText2->setString("");
}

// Keeps the player's place when rows are added below. The distance from the top is the offset
// minus the minimum offset, and the minimum drops as the content grows. With a view 400 high and
// content growing from 1000 to 1600, the minimum goes from -600 to -1200; an offset of -200
// becomes -800, still 400 below the top.
void WarBuildInfoPopUpView::reloadKeepingRows() {
    if (!m_list) return;
    const Vec2 offset = m_list->getContentOffset();
    const Vec2 oldMinimum = m_list->minContainerOffset();
    m_list->reloadData();
    const Vec2 newMinimum = m_list->minContainerOffset();
    m_list->setContentOffset(Vec2(offset.x, offset.y + newMinimum.y - oldMinimum.y), false);
}

// A touch outside both the info button and the touch area closes the dialog; if the layout has no
// touch area, touches off the button count as outside.
bool WarBuildInfoPopUpView::onTouchBegan(Touch* touch, Event*) {
    m_touchY = touch->getLocation().y;
    const bool onButton = m_infoBtn && isTouchInside(m_infoBtn.get(), touch);
    const bool inside = m_touchNode && isTouchInside(m_touchNode.get(), touch);
    if (!onButton && !inside) {
        // Closing may drop the last reference to this view, so it is held until the block ends.
        AutoSafeRef keep(this);
        closeSelf();
    }
    // Claiming the touch is what brings onTouchEnded, which compares its end with the m_touchY
    // stored above.
    return true;
}

void WarBuildInfoPopUpView::onTouchEnded(Touch* touch, Event*) {
    // A vertical move of up to kDragDistance counts as a tap and loads nothing.
    if (std::fabs(touch->getLocation().y - m_touchY) <= kDragDistance || !m_list) return;
    const float y = m_list->getContentOffset().y;
    if (m_face == kKingRecordFace) {
        // King records load when the list is pulled more than 20 past its last row and pages
        // remain: with m_totalPages at 3, an m_nextPage of 4 sends nothing.
        if (y > m_list->maxContainerOffset().y + 20 && m_totalPages >= m_nextPage && !m_kingRecordPending) {
            // Touches, actions and scheduled scrolling are stopped so the list stays put until the
            // answer comes; kingRecordCallBack turns touches on again.
            m_list->setTouchEnabled(false);
            m_list->stopAllActions();
            m_list->unscheduleAllCallbacks();
            if (Node* container = m_list->getContainer()) {
                container->stopAllActions();
                container->unscheduleAllCallbacks();
            }
            getKingRecordData();
        }
        return;
    }
    // Measured from the top, not the end: having scrolled more than 40 down is enough to fetch the
    // next bulletin page. getHistoryData itself ignores the call while a request is pending.
    if (m_face == kBulletinFace && y > m_list->minContainerOffset().y + 40) getHistoryData();
}

// Faces other than the king records, the state face included, report the bulletin's rows.
ssize_t WarBuildInfoPopUpView::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(m_face == kKingRecordFace ? m_kingRecords->count() : m_bulletin->count());
}

Size WarBuildInfoPopUpView::cellSizeForTable(TableView*) { return Size(kRowWidth, 60); }

// King record rows have a fixed height, while a bulletin row follows its wrapped text: scaled
// height plus 6, cut to a whole number, at least 56, plus 48. Text 75 high at scale 1 gives 81 +
// 48 = 129; text 24 high gives 30, is raised to 56 and ends at 104.
Size WarBuildInfoPopUpView::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    if (m_face == kKingRecordFace) return Size(kRowWidth, kKingRowHeight);
    auto* row = static_cast<FightInfo*>(m_bulletin->objectAtIndex(static_cast<size_t>(index)));
    if (!m_measure) return Size(kRowWidth, 56 + 48);
    m_measure->setString(row->text);
    const float h = std::max(56.0f, static_cast<float>(static_cast<int>(m_measure->getContentSize().height *
                                                                         m_measure->getOriginScaleY() + 6)));
    return Size(kRowWidth, h + 48);
}

TableViewCell* WarBuildInfoPopUpView::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    Array* rows = m_face == kKingRecordFace ? m_kingRecords.get() : m_bulletin.get();
    auto* row = static_cast<FightInfo*>(rows->objectAtIndex(static_cast<size_t>(index)));
    // A reused cell is taken if there is one of the right type; otherwise makeCell supplies a new
    // one.
    auto* cell = dynamic_cast<FightInfoCell*>(table->dequeueCell());
    if (!cell) cell = makeCell();
    // King record rows pass their position in the list, while bulletin rows pass -1 instead.
    if (cell) cell->setData(row, m_face == kKingRecordFace ? static_cast<int>(index) : -1);
    return cell;
}

// Looks a label up by its layout name. Null can mean an unknown name or a label the layout did not
// supply; getNode and getButton behave alike.
HVRLabel* WarBuildInfoPopUpView::getLabel(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
        {"m_titleText", m_titleText.get()},     {"m_timeText", m_timeText.get()},
        {"m_timeTitle", m_timeTitle.get()},     {"m_occupyTitle", m_occupyTitle.get()},
        {"m_soldierText", m_soldierText.get()}, {"m_noRecordText", m_noRecordText.get()},
        {"m_noRecordText2", m_noRecordText2.get()}, {"m_allianceName", m_allianceName.get()},
        {"m_occupyName", m_occupyName.get()}};
    for (const auto& label : labels)
        if (member == label.first) return label.second;
    return nullptr;
}

Node* WarBuildInfoPopUpView::getNode(const std::string& member) const {
    const std::pair<const char*, Node*> nodes[] = {
        {"m_iconContainer", m_iconContainer.get()}, {"m_picNode", m_picNode.get()},
        {"m_allianceNode", m_allianceNode.get()},   {"m_touchNode", m_touchNode.get()},
        {"m_soldierNode", m_soldierNode.get()},     {"m_historyNode", m_historyNode.get()},
        {"m_infoNode", m_infoNode.get()},           {"m_listNode", m_listNode.get()}};
    for (const auto& node : nodes)
        if (member == node.first) return node.second;
    return nullptr;
}

ControlButton* WarBuildInfoPopUpView::getButton(const std::string& member) const {
    if (member == "m_infoBtn") return m_infoBtn.get();
    if (member == "m_historyBtn") return m_historyBtn.get();
    if (member == "m_kingRecordBtn") return m_kingRecordBtn.get();
    return nullptr;
}

// Called by the layout loader for its named nodes. A name has to match the layout's spelling
// exactly; one that matches no entry is logged and reported as unassigned.
bool WarBuildInfoPopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_timeTitle", HVRLabel*, m_timeTitle);
    HVR_BIND_MEMBER("m_occupyTitle", HVRLabel*, m_occupyTitle);
    HVR_BIND_MEMBER("m_soldierText", HVRLabel*, m_soldierText);
    HVR_BIND_MEMBER("m_noRecordText", HVRLabel*, m_noRecordText);
    HVR_BIND_MEMBER("m_noRecordText2", HVRLabel*, m_noRecordText2);
    HVR_BIND_MEMBER("m_allianceName", HVRLabel*, m_allianceName);
    HVR_BIND_MEMBER("m_occupyName", HVRLabel*, m_occupyName);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    HVR_BIND_MEMBER("m_historyBtn", ControlButton*, m_historyBtn);
    HVR_BIND_MEMBER("m_kingRecordBtn", ControlButton*, m_kingRecordBtn);
    HVR_BIND_MEMBER("m_iconContainer", Node*, m_iconContainer);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_allianceNode", Node*, m_allianceNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_historyNode", Node*, m_historyNode);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    logMessage("Classes/view/dialog/kingdom/WarBuildInfoPopUpView: no member %s", memberName.c_str());
    return false;
}

// Connects the layout's button events to the click methods; an unknown selector name yields an
// empty handler.
SelectorResolver::ControlHandler WarBuildInfoPopUpView::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onInfoClick", onInfoClick);
    HVR_BIND_CONTROL_SELECTOR("onHistoryClick", onHistoryClick);
    HVR_BIND_CONTROL_SELECTOR("onKingRecordClick", onKingRecordClick);
    return {};
}
