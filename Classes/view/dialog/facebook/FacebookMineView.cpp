/*
 * Runs the treasure mine dialog: a strip of friends, a row of workers, and a mine with a rope and
 * hook that follow the number of miners. The counts and end times live in the shared
 * HVRSocialController; server replies update it and the drawing methods read it back. checkCall
 * runs once a second, compares those times with the world time and switches between the kSleep and
 * kWakeUp scenes. Friends arrive by notification or by polling, and both ways end in takeFriends.
 * A reply to the worker command goes through getWorkersFromServer to freshWorker, which redraws
 * the workers and then moves the hook with updateLine.
 */
#include "view/dialog/facebook/FacebookMineView.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRSocialMineNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSocialController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/facebook/FBHelpRecordView.h"
#include "view/dialog/facebook/FBWorkderCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// Names the one-second callback, so that onEnter can tell whether init's schedule is still in
// place.
constexpr char kCallKey[] = "FacebookMineView.checkCall";
constexpr int kMinerSpriteTag = 7;
constexpr float kHookTime = 0.8f;
constexpr float kHookBelowRope = 42 + 60;

HVRSocialController* mine() { return HVRSocialController::getInstance(); }
HVRNotificationCenter* centre() { return HVRNotificationCenter::sharedNotificationCenter(); }
UserDefault* store() { return UserDefault::getInstance(); }
void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
std::string minersText() {
    HVRSocialController* social = mine();
    return text("107008", {std::to_string(social->miner), std::to_string(social->xml_miner)});
}
// Zero or negative once the moment has passed. A time of 0, meaning none set, therefore also
// counts as passed.
double secondsTo(double when) { return when - HVRGlobalData::shared()->getWorldTime(); }
// Two zero counts would be equal as well, so the first test keeps an empty mine from passing as
// full.
bool allMinersThere() {
    HVRSocialController* social = mine();
    return social->miner != 0 && social->miner == social->xml_miner;
}

}  // namespace

const Size FacebookMineView::kTile(110, 155);

// The strip gets its own key, separate from kCallKey.
FacebookMineView::FacebookMineView() : m_strip("FacebookMineView.checkFriendsData") {}

FacebookMineView* FacebookMineView::create() {
    auto* view = new (std::nothrow) FacebookMineView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

FacebookMineView::~FacebookMineView() {
    // The kFBFriendsList observer lives from init to here, unlike the kSendSelfToWork one, which
    // onExit normally removes already.
    centre()->removeObserver(this, notice::kFBFriendsList);
    centre()->removeObserver(this, notice::kSendSelfToWork);
    // The table calls back into this object for its cells, so both links are cut in case the table
    // outlives the dialog.
    if (TableView* table = m_strip.table()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool FacebookMineView::init() {
    if (!HVRBaseDialog::init()) return false;
    // The sheet is loaded before the layout. The flag is set at once, so the destructor gives the
    // sheet back even when the layout fails and init returns false.
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Measures how much changeBGHeight stretched the background. The nodes below are moved down by
    // this amount to stay in step with it, and it stays 0 without a background.
    int grow = 0;
    if (m_viewBg) {
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        grow = static_cast<int>(m_viewBg->getContentSize().height - before);
    }

    m_strip.init(m_friendNode.get());
    m_workers = Array::create();
    if (m_friendNode) {
        // This dialog is the table's data source, but its table methods only pass the calls on to
        // m_strip, which holds the rows.
        if (TableView* table = TableView::create(this, m_friendNode->getContentSize())) {
            table->setDirection(ScrollView::Direction::HORIZONTAL);
            table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            table->setDelegate(this);
            m_friendNode->addChild(table);
            m_strip.setTable(table);
        }
        m_friendNode->setPositionY(m_friendNode->getPositionY() - 20);
    }
    for (Node* node : {m_buttomNode.get(), m_dialogNode.get()})
        if (node) node->setPositionY(node->getPositionY() - grow);
    // The extra height also lengthens the rope, up to kMaxRope. m_bgNode moves down by this capped
    // length, not by the full growth, and updateLine uses the same value.
    m_ropeLength = std::min(grow, kMaxRope);
    if (m_bgNode) m_bgNode->setPositionY(m_bgNode->getPositionY() - m_ropeLength);

    HVRSocialController* social = mine();
    setLabelText(m_btnTime.get(), "");
    if (m_btnSend) HVRCommonUtils::setButtonTitle(m_btnSend.get(), text("107009"));
    setLabelText(m_lvTxt.get(), text("107005", {std::to_string(social->shownLevel())}));
    // The bar shows experience by its width: an expRatio of 0.5 gives half of kBarWidth.
    if (m_progress) m_progress->setPreferredSize(Size(kBarWidth * social->expRatio(), kBarHeight));
    setLabelText(m_workerNum.get(), minersText());

    if (m_workerNode)
        if (ScrollView* workers = ScrollView::create(m_workerNode->getContentSize())) {
            workers->setDirection(ScrollView::Direction::VERTICAL);
            m_workerNode->addChild(workers);
            m_workerView = workers;
        }

    m_strip.fillUp();
    m_strip.reload();

    // The speech bubble starts hidden, and checkCall shows it for the first time when this count
    // has run out.
    m_bubbleCountdown = kBubbleShown;
    m_tick = 0;
    m_justSentToWork = false;
    show(m_dialogNode.get(), false);
    setLabelText(m_goldTxt.get(), text("107010", {std::to_string(social->xml_gold)}));
    // The scene has to be set before the checkCall(0) below. With a resting mine, checkCall would
    // otherwise take the start for the end of a dig and send a worker command.
    runScene(kSleep);
    if (m_btnCallHelp) HVRCommonUtils::setButtonTitle(m_btnCallHelp.get(), text("107057"));

    centre()->addObserver(this, &FacebookMineView::afterGetFriendsInfo, notice::kFBFriendsList);
    (new FBMineFriendsCommand(""))->sendAndRelease();
    schedule([this](float dt) { checkCall(dt); }, 1.0f, kCallKey);
    // Fills in the times and buttons now instead of a second later.
    checkCall(0);
    updateLine();
    return true;
}

void FacebookMineView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("107000"));
    setTouchEnabled(true);
    centre()->addObserver(this, &FacebookMineView::updateWorkers, notice::kSendSelfToWork);
    // The social network is asked only when no friends are cached yet; the polling started next
    // picks up the list once it is there.
    if (HVRGlobalData::shared()->friendsData.empty()) HVRFBUtilies::getFBFriendList();
    startFriendPolling();
    // On the first entry init's schedule still exists. After an onExit it is gone and has to be
    // made again, and the test prevents a second one.
    if (!isScheduled(kCallKey)) schedule([this](float dt) { checkCall(dt); }, 1.0f, kCallKey);
}

void FacebookMineView::onExit() {
    // Clears the flag that onCallHelpClick sets before it opens the feed dialog.
    HVRGlobalData::shared()->outsideViewOpen = false;
    unscheduleAllCallbacks();
    m_strip.stopPolling(this);
    setTouchEnabled(false);
    centre()->removeObserver(this, notice::kSendSelfToWork);
    HVRBaseDialog::onExit();
}

Node* FacebookMineView::member(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_viewBg", m_viewBg.get()},         {"m_progress", m_progress.get()},
        {"m_goldGouLine", m_goldGouLine.get()}, {"m_lvTxt", m_lvTxt.get()},
        {"m_workerNum", m_workerNum.get()},   {"m_timeTxt", m_timeTxt.get()},
        {"m_btnTime", m_btnTime.get()},       {"m_btnSendTxt", m_btnSendTxt.get()},
        {"m_goldTxt", m_goldTxt.get()},       {"m_dialogTxt", m_dialogTxt.get()},
        {"m_btnSend", m_btnSend.get()},       {"m_btnCallHelp", m_btnCallHelp.get()},
        {"m_friendNode", m_friendNode.get()}, {"m_workerNode", m_workerNode.get()},
        {"m_mineNode", m_mineNode.get()},     {"m_gouGlod", m_gouGlod.get()},
        {"m_dialogNode", m_dialogNode.get()}, {"m_dialogArea", m_dialogArea.get()},
        {"m_btnNode", m_btnNode.get()},       {"m_frieNode", m_frieNode.get()},
        {"m_smokingNode", m_smokingNode.get()}, {"m_bgNode", m_bgNode.get()}};
    // Gives null for an unlisted name as well as for a node the layout did not bind.
    for (const auto& [key, node] : members)
        if (name == key) return node;
    return nullptr;
}

// ---------------------------------------------------------------- the friend strip

void FacebookMineView::startFriendPolling() {
    m_strip.startPolling(this, [this](float dt) { checkFriendsData(dt); });
}

void FacebookMineView::checkFriendsData(float) {
    // The callback leads to the same takeFriends as the notification, so both sources are handled
    // alike.
    m_strip.poll(this, [this](const HVRFBFriendInfo::List& friends) { takeFriends(friends); });
}

void FacebookMineView::afterGetFriendsInfo(Ref* object) {
    HVRFBFriendInfo::List friends;
    // An object that friendsOf cannot turn into friends leaves the strip as it was.
    if (FBFriendStrip::friendsOf(object, friends)) takeFriends(friends);
}

void FacebookMineView::takeFriends(const HVRFBFriendInfo::List& friends) {
    // The strip has to hold the new friends first, because the request that follows asks about the
    // strip's friends.
    m_strip.take(friends);
    // The strip's friends are asked of the server as the treasure mine asks for its own: the
    // tiles show who calls for help, and a tap on one helps his mine in his kingdom.
    m_strip.askServer(CallFuncO::create(this, &FacebookMineView::updateServerData, nullptr));
}

void FacebookMineView::updateServerData(Ref* result) { m_strip.applyServerData(result); }

TableViewCell* FacebookMineView::tableCellAtIndex(TableView* table, ssize_t index) { return m_strip.cellAt(table, index); }

ssize_t FacebookMineView::numberOfCellsInTableView(TableView*) { return m_strip.rowCount(); }

// ---------------------------------------------------------------- the mine

void FacebookMineView::runScene(const char* name) {
    // The name is kept because checkCall compares it with the scene it needs, and so starts a
    // timeline only on a change.
    m_scene = name;
    runTimeline(name);
}

void FacebookMineView::showSendState(double helpLeft) {
    const double helpTime = mine()->helpTime;
    // While the waiting time runs, the countdown and a second label take the place of the button's
    // title, which is emptied. Otherwise the title comes back and both labels are cleared, so the
    // two looks never mix.
    if (helpLeft > 0 && helpTime != 0) {
        setLabelText(m_btnTime.get(), HVRCommonUtils::timeLeftToCountDown(static_cast<int>(helpLeft), ":"));
        setLabelText(m_btnSendTxt.get(), text("107015"));
        if (m_btnSend) HVRCommonUtils::setButtonTitle(m_btnSend.get(), "");
        return;
    }
    setLabelText(m_btnTime.get(), "");
    if (m_btnSend) HVRCommonUtils::setButtonTitle(m_btnSend.get(), text("107009"));
    setLabelText(m_btnSendTxt.get(), "");
}

// One step of the dialog's clock. A running mine is dealt with first and returns early; what
// follows that return applies to a resting mine only.
void FacebookMineView::checkCall(float) {
    HVRSocialController* social = mine();
    const double helpLeft = secondsTo(social->helpTime);
    const double mineLeft = secondsTo(social->mineTime);
    setLabelText(m_workerNum.get(), minersText());
    // A copy of the scene as it was when this step began, since runScene overwrites m_scene.
    const std::string running = m_scene;
    // The buttons, the workers and the miners are hidden for as long as the mine is running.
    for (Node* node : {m_btnNode.get(), m_workerNode.get(), m_mineNode.get()}) show(node, mineLeft <= 0);

    // Toggles the bubble when the count has run out. A count set to 5, for example, drops to 4 in
    // this same call and is 0 on entry to the fifth call after it, which toggles again. The direct
    // call from digMineSuccess uses up one count too.
    if (m_bubbleCountdown < 1 && m_dialogNode) {
        m_dialogNode->setVisible(!m_dialogNode->isVisible());
        if (!m_dialogNode->isVisible()) {
            m_bubbleCountdown = kBubbleHidden;
        } else {
            // The text follows the state: a running mine comes first, then a full set of miners,
            // and otherwise one of two texts is drawn at random.
            const char* key = mineLeft > 0          ? "107026"
                              : allMinersThere()    ? "107024"
                              : HVRGlobalData::shared()->getRand(0, 2) == 0 ? "107021"
                                                                           : "107022";
            setLabelText(m_dialogTxt.get(), text(key));
            m_bubbleCountdown = kBubbleShown;
        }
    }
    --m_bubbleCountdown;

    if (mineLeft > 0) {
        show(m_workerNum.get(), false);
        setLabelText(m_timeTxt.get(), text("107017", {CC_SECTOA(static_cast<int>(mineLeft))}));
        // Done only on the step that finds the mine newly running. Repeating it would restart the
        // timeline and build the fire again every second.
        if (running != kWakeUp) {
            runScene(kWakeUp);
            if (m_frieNode) {
                m_frieNode->removeAllChildren();
                HVRParticleController::addParticleTo(m_frieNode.get(), "FlagFire_3");
            }
        }
        return;
    }
    show(m_workerNum.get(), true);
    if (m_frieNode) m_frieNode->removeAllChildren();
    setLabelText(m_timeTxt.get(), "");
    // With all miners present the button offers the dig, the same condition under which
    // onBtnSendClick sends the dig command. Otherwise it shows the sending state.
    if (allMinersThere()) {
        setLabelText(m_btnTime.get(), "");
        if (m_btnSend) HVRCommonUtils::setButtonTitle(m_btnSend.get(), text("107016"));
        setLabelText(m_btnSendTxt.get(), "");
    } else {
        showSendState(helpLeft);
    }
    // The mine was running at the last step and has now finished. The worker command fetches the
    // new counts from the server; m_justSentToWork is left alone, so this refresh does not ask for
    // the arrival effect.
    if (running != kSleep) {
        runScene(kSleep);
        sendWorker();
        m_tick = 0;
    }
    ++m_tick;
    if (m_smokingNode) {
        // Smoke is added at every fourth step and cleared at those tenth steps that are not also
        // fourth ones. It is added at 4 and 8, cleared at 10, added at 12, 16, 20, 24 and 28, and
        // cleared at 30; at 20 the first test wins.
        if (m_tick % 4 == 0) HVRParticleController::addParticleTo(m_smokingNode.get(), "Breath");
        else if (m_tick % 10 == 0) m_smokingNode->removeAllChildren();
    }
}

void FacebookMineView::sendWorker() {
    // Used both for a tap on the button and for the refresh after a dig. The reply comes to
    // getWorkersFromServer in either case, and m_justSentToWork tells the two apart.
    auto* command = new FBSendWorkerCommand();
    command->setCallback(CallFuncO::create(this, &FacebookMineView::getWorkersFromServer, nullptr));
    command->sendAndRelease();
}

void FacebookMineView::onBtnSendClick(Ref*, Control::EventType) {
    HVRSocialController* social = mine();
    // The one button has two jobs. It starts a dig when all miners are there and the mine is at
    // rest; otherwise it sends the player to work.
    if (allMinersThere() && (secondsTo(social->mineTime) <= 0 || social->mineTime == 0)) {
        auto* command = new FBMineDigCommand();
        command->setCallback(CallFuncO::create(this, &FacebookMineView::digMineSuccess, nullptr));
        command->sendAndRelease();
        return;
    }
    // A tap during the waiting time does nothing.
    if (secondsTo(social->helpTime) > 0) return;
    // Set before sending, so that the reply knows to play the arrival effect.
    m_justSentToWork = true;
    sendWorker();
}

void FacebookMineView::digMineSuccess(Ref* result) {
    // Without a "userMine" record the shared state stays as it is. The check that follows shows a
    // started dig at once instead of at the next tick.
    if (Dictionary* record = R::findDict(NetResult::dataDictionary(result), "userMine")) mine()->parse(record);
    checkCall(0);
}

void FacebookMineView::getWorkersFromServer(Ref* result) {
    HVRSocialController* social = mine();
    if (Dictionary* params = NetResult::dataDictionary(result)) {
        // Only these two values are handed to the controller, and only if the reply has them, so
        // parseCollect sees nothing else from the reply.
        Dictionary* patch = Dictionary::create();
        for (const char* key : {"helpTime", "miner"})
            if (Ref* value = params->objectForKey(key)) patch->setObject(value, key);
        social->parseCollect(patch);
        // A reply without "helpInfo" keeps the present workers, while an empty one clears them.
        if (R::has(params, "helpInfo")) parseWorker(R::getString(params, "helpInfo"));
    }
    // The button and the workers are drawn again even when the reply carried no data.
    showSendState(secondsTo(social->helpTime));
    freshWorker();
    if (m_justSentToWork && m_mineNode) {
        const int workers = static_cast<int>(m_workers->count());
        // The effect is placed by tile. With three workers and miners still missing, place is 2,
        // the tile of the last worker, as freshWorker puts worker i at i * kWorkerPitch. With a
        // full mine it is one pitch further on.
        const int place = social->miner != social->xml_miner ? workers - 1 : workers;
        for (int i = 1; i <= 4; ++i)
            HVRParticleController::addParticleTo(m_mineNode.get(), "Appear_" + std::to_string(i),
                                                 Vec2(place * kWorkerPitch, 0));
    }
    // Cleared after any reply, so a later refresh does not replay the effect.
    m_justSentToWork = false;
}

void FacebookMineView::parseWorker(const std::string& helpInfo) {
    m_workers->removeAllObjects();
    if (helpInfo.empty()) return;
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(helpInfo, "|", parts);
    const std::string ownId = store()->getStringForKey("facebookUserID");
    const std::string ownName = store()->getStringForKey("FaceBook_Name");
    for (const std::string& part : parts) {
        // Only a part equal to "0" makes a worker, and that worker gets the player's own stored id
        // and name. So "0|25|0" gives two workers, both the player, and the middle part is
        // skipped.
        if (part != "0") continue;
        HVRFBFriendInfo* worker = HVRFBFriendInfo::create();
        if (!worker) continue;
        worker->id = ownId;
        worker->name = ownName;
        worker->picture = HVRFBFriendInfo::digitPictureAddress(ownId);
        m_workers->addObject(worker);
    }
}

void FacebookMineView::addWorkerCell(HVRFBFriendInfo* record, const Vec2& position) {
    if (!m_workerView) return;
    if (FBWorkderCell* cell = FBWorkderCell::create()) {
        cell->setData(record, m_workerNode.get());
        cell->setPosition(position);
        m_workerView->getContainer()->addChild(cell);
    }
}

// Rebuilds the worker tiles and the miner pictures from m_workers and the shared counts. Old ones
// are removed first, so calling it repeatedly does not pile them up.
void FacebookMineView::freshWorker() {
    HVRSocialController* social = mine();
    if (m_workerView) m_workerView->getContainer()->removeAllChildren();
    setLabelText(m_workerNum.get(), minersText());
    int i = 0;
    for (Ref* object : *m_workers) {
        auto* worker = static_cast<HVRFBFriendInfo*>(object);
        worker->placeholder = false;
        addWorkerCell(worker, Vec2(kWorkerPitch * i++, 0));
    }
    // One free tile follows the last worker while miners are missing, however many are missing.
    // After the loop, i is the number of workers and so the next free place.
    if (social->miner != social->xml_miner)
        if (HVRFBFriendInfo* free = HVRFBFriendInfo::create()) {
            free->placeholder = true;
            addWorkerCell(free, Vec2(kWorkerPitch * i, 0));
        }
    // The miner sprites are taken out by tag, one per pass, because the node also holds other
    // children such as the arrival particles.
    if (m_mineNode) {
        while (Node* old = m_mineNode->getChildByTag(kMinerSpriteTag)) old->removeFromParent();
        auto add = [this](const char* picture, float x, float y) {
            if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
                sprite->setPosition(Vec2(x, y));
                sprite->setTag(kMinerSpriteTag);
                m_mineNode->addChild(sprite);
            }
        };
        // Miners stand 37 apart with a link between neighbours and an end piece after the last.
        // Three miners give pictures at 0, 37 and 74, links at 20 and 55, and the end piece at 35
        // * 3 + 19 = 124.
        for (int j = 0; j < social->miner; ++j) {
            add("UI_facebook_picture_03.png", 37.f * j, 0);
            if (j + 1 < social->miner) add("UI_facebook_line_02.png", 35.f * j + 20, 6);
        }
        if (social->miner > 0) add("UI_facebook_line_03.png", 35.f * social->miner + 19, -11);
    }
    // The hook's height depends on the miner count, which may just have changed.
    updateLine();
}

void FacebookMineView::updateLine() {
    const int length = m_ropeLength + 180;
    // The more miners there are, the higher the hook hangs; 60 of the length always remains. With
    // m_ropeLength 0 the length is 180: a minerRatio of 0 gives a drop of 120, 0.5 gives 60 and 1
    // gives 0.
    m_hookDrop = static_cast<int>((length - 60) * (1 - mine()->minerRatio()));
    if (!m_goldGouLine || !m_gouGlod) return;
    const float full = m_hookDrop + 60;
    const float height = m_goldGouLine->getContentSize().height;
    // The visible rope as a share of the sprite's content height: 120 of 180 gives about 0.67. A
    // height of 0 gives 0, which avoids a division by zero and leads to the direct resize below.
    const float ratio = height > 0 ? full / height : 0;
    const float hookY = m_goldGouLine->getPositionY() - m_hookDrop - kHookBelowRope;
    if (ratio > 0 && ratio < 1) {
        // An earlier move may still be running. It is stopped so that two actions do not pull at
        // the same node, and rope and hook then move together over the same time.
        m_goldGouLine->stopAllActions();
        m_gouGlod->stopAllActions();
        m_goldGouLine->runAction(ScaleTo::create(kHookTime, 1, ratio));
        m_gouGlod->runAction(MoveTo::create(kHookTime, Vec2(m_gouGlod->getPositionX(), hookY)));
        return;
    }
    // When the rope cannot be shortened by scaling, its size and the hook's position are set
    // directly, without animation.
    m_goldGouLine->setPreferredSize(Size(11, full));
    m_gouGlod->setPositionY(hookY);
}

void FacebookMineView::updateWorkers(Ref*) {
    if (!m_workerView) return;
    m_workerView->getContainer()->removeAllChildren();
    // Here the tiles come from the strip's friends marked as working, not from m_workers. They
    // last until the next freshWorker, which clears the same container.
    for (Ref* object : *m_strip.shown()) {
        auto* row = static_cast<HVRFBFriendInfo*>(object);
        if (row->working) addWorkerCell(row, Vec2::ZERO);
    }
    if (HVRFBFriendInfo* free = HVRFBFriendInfo::create()) {
        free->placeholder = true;
        addWorkerCell(free, Vec2::ZERO);
    }
}

// ---------------------------------------------------------------- the other buttons

void FacebookMineView::openTip(const char* key) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text(key), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void FacebookMineView::onLVInfoBtnClick(Ref*, Control::EventType) { openTip("107007"); }
void FacebookMineView::onFBInfoBtnClick(Ref*, Control::EventType) { openTip("107014"); }
void FacebookMineView::onfriendInfoClick(Ref*, Control::EventType) { openTip("107014"); }
void FacebookMineView::onExpHelpClick(Ref*, Control::EventType) { openTip("107007"); }

void FacebookMineView::onCallHelpClick(Ref*, Control::EventType) {
    // Stays set until onExit clears it.
    HVRGlobalData::shared()->outsideViewOpen = true;
    HVRFBUtilies::fbPublishFeedDialog(text("name"), text("caption"), text("linkDescription"),
                                      HVRSettings::get("facebookPageUrl"), HVRSettings::get("socialAppPictureUrl"), 0,
                                      "");
}

void FacebookMineView::onRecordClick(Ref*, Control::EventType) {
    if (FBHelpRecordView* record = FBHelpRecordView::create())
        HVRDialogController::getInstance()->addDialogInView(record, true);
}

void FacebookMineView::onTouchEnded(Touch* touch, Event*) {
    // Only a touch that ends inside the bubble's area opens the tip; touches elsewhere are
    // ignored.
    if (m_dialogArea && isTouchInside(m_dialogArea.get(), touch)) openTip("107020");
}

// ---------------------------------------------------------------- the layout

SelectorResolver::ControlHandler FacebookMineView::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    // The strings below are looked up by the layout, so renaming a handler here must not change
    // them unless the layout changes too.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBtnSendClick", onBtnSendClick);
    HVR_BIND_CONTROL_SELECTOR("onLVInfoBtnClick", onLVInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onFBInfoBtnClick", onFBInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCallHelpClick", onCallHelpClick);
    HVR_BIND_CONTROL_SELECTOR("onRecordClick", onRecordClick);
    return {};
}

bool FacebookMineView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // A node that the layout does not name stays null, which is why the methods above test their
    // nodes before using them.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_lvTxt", HVRLabel*, m_lvTxt);
    HVR_BIND_MEMBER("m_workerNum", HVRLabel*, m_workerNum);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_btnTime", HVRLabel*, m_btnTime);
    HVR_BIND_MEMBER("m_btnSendTxt", HVRLabel*, m_btnSendTxt);
    HVR_BIND_MEMBER("m_btnSend", ControlButton*, m_btnSend);
    HVR_BIND_MEMBER("m_LVInfoBtn", ControlButton*, m_LVInfoBtn);
    HVR_BIND_MEMBER("m_FBInfoBtn", ControlButton*, m_FBInfoBtn);
    HVR_BIND_MEMBER("m_btnCallHelp", ControlButton*, m_btnCallHelp);
    HVR_BIND_MEMBER("m_btnRecord", ControlButton*, m_btnRecord);
    HVR_BIND_MEMBER("m_friendNode", Node*, m_friendNode);
    HVR_BIND_MEMBER("m_workerNode", Node*, m_workerNode);
    HVR_BIND_MEMBER("m_mineNode", Node*, m_mineNode);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_goldTxt", HVRLabel*, m_goldTxt);
    HVR_BIND_MEMBER("m_goldGouLine", Scale9Sprite*, m_goldGouLine);
    HVR_BIND_MEMBER("m_gouGlod", Node*, m_gouGlod);
    HVR_BIND_MEMBER("m_dialogNode", Node*, m_dialogNode);
    HVR_BIND_MEMBER("m_dialogTxt", HVRLabel*, m_dialogTxt);
    HVR_BIND_MEMBER("m_dialogArea", Node*, m_dialogArea);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_frieNode", Node*, m_frieNode);
    HVR_BIND_MEMBER("m_smokingNode", Node*, m_smokingNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_buttomNode", Node*, m_buttomNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_par1", Node*, m_par1);
    HVR_BIND_MEMBER("m_par2", Node*, m_par2);
    return false;
}
