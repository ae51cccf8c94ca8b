/*
 * Shows the chosen captive with countdowns and sends the lash, release and execution commands for
 * it. updateInfo collects the captives and builds the picker, refeash redraws the chosen one, and
 * updateTime runs once a second to set the bars and decide which buttons can be used. The picker
 * supplies only an index into m_captives; chosenUid and chosenRecord turn it into a uid and a
 * shared record at each use. Each command's visible result waits for its success callback, and
 * release and execution then schedule a rebuild after their animations. m_lashWait is shared by
 * the lash button and the swipe, and lashing is possible only while it is 0.
 */
#include "view/dialog/prison/PrisonView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "command/GeneralCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/dialog/prison/PrisonScrollView.h"
#include "view/dialog/prison/PrisonTimes.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using prison_times::secondsOf;

namespace {

// The same list is loaded in init and given back in the destructor, so an entry added here is
// balanced by itself.
constexpr int kSheets[] = {4, 504, 305};
constexpr float kPortraitSize = 88;

std::string text(const std::string& key) { return HVRRecordHelpers::text(key); }

// The pieces between separators, empty ones kept (their places count).
std::vector<std::string> pieces(const std::string& line, char separator) {
    // The result has at least one piece: an empty line gives one empty piece, and "a;;b" gives
    // "a", "" and "b".
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = line.find(separator, from);
        parts.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The leading whole number of a text, within int; 0 when it has none.
int wholeNumber(const std::string& value) {
    // Parsing stops at the first character that is not a digit, so "12abc" gives 12. The clamp to
    // int comes after, because strtoll can return values far outside it.
    const long long number = std::strtoll(value.c_str(), nullptr, 10);
    return static_cast<int>(std::min<long long>(std::max<long long>(number, INT_MIN), INT_MAX));
}

// The screen may not exist, so callers test the result for null.
HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }

double now() { return HVRWorldController::getInstance()->getTime(); }

}  // namespace

PrisonView* PrisonView::create(int buildingKey) {
    auto* view = new (std::nothrow) PrisonView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(buildingKey));
}

PrisonView::~PrisonView() {
    // Skips the release when init failed before it loaded the sheets.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// Rows are split by '|', columns by ';' and numbers by ','. The level is a row place counted from
// 0, and the result is the second number of the fourth column. For "a|b|x;y;z;5,30" and level 2
// the row is "x;y;z;5,30", its fourth column is "5,30" and the result is 30. A missing row, column
// or number, or a negative value, gives 0. The result is compared with whole seconds in
// updateTime.
int PrisonView::lashCooldownOf(const std::string& information, int level) {
    if (level < 0) return 0;
    const std::vector<std::string> rows = pieces(information, '|');
    if (static_cast<size_t>(level) >= rows.size()) return 0;
    const std::vector<std::string> columns = pieces(rows[static_cast<size_t>(level)], ';');
    if (columns.size() < 4) return 0;
    const std::vector<std::string> numbers = pieces(columns[3], ',');
    if (numbers.size() < 2) return 0;
    return std::max(wholeNumber(numbers[1]), 0);
}

std::string PrisonView::speechEntryFor(int thrashNum) {
    // The thresholds are tested from the highest down, since a count of 15 would also pass the
    // lower ones. 4 gives no entry, 5 to 10 the first, 11 to 14 the second.
    if (thrashNum >= 15) return "7700003";
    if (thrashNum >= 11) return "7700002";
    if (thrashNum >= 5) return "7700001";
    return "";
}

bool PrisonView::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    m_buildingKey = buildingKey;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    // The node members are filled during this call. One that the layout does not supply stays
    // null, which is why the uses below are guarded.
    CCBLoadFile(kLayout, this, this);
    // The execution nodes stay hidden until onExecuteHero shows them.
    setExecuteNode(false);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);

    const HVRFunBuildInfo prison = HVRBuildingController::getInstance()->getFunbuildById(buildingKey);
    m_lashCooldown = lashCooldownOf(prison.information, prison.level);

    if (m_viewBg) {
        m_viewBg->setContentSize(Size(m_viewBg->getContentSize().width, window.height));
        m_viewBg->setPositionY(window.height);
    }
    if (m_btnShifang) HVRCommonUtils::setButtonTitle(m_btnShifang.get(), text("78000110"));
    if (m_btnChusi) HVRCommonUtils::setButtonTitle(m_btnChusi.get(), text("78000112"));
    if (m_numOfLash) m_numOfLash->setString(text("78000122"));
    m_lashWait = 0;
    // Scales the figure by the window's shape: 640 x 1136 has a ratio of 1.775 and gives 1, while
    // 768 x 1024 gives about 0.75.
    m_figureScale = 1.0f * (window.height / window.width) / 1.775f;

    if (m_btnNode) {
        // Placed exactly where the lash button is, because updateTime shows either the button or
        // this timer, never both.
        m_lashTimerNode = Node::create();
        if (m_btnBianda) m_lashTimerNode->setPosition(m_btnBianda->getPosition());
        m_btnNode->addChild(m_lashTimerNode.get(), 10);
        if (Scale9Sprite* mask = HVRLoadSprite::createScale9Sprite("bian_mask.png")) m_lashTimerNode->addChild(mask);
        if (Sprite* whip = HVRLoadSprite::createSprite("bian.png")) {
            m_lashTimer = ProgressTimer::create(whip);
            if (m_lashTimer) {
                // The sweep fills from 0 to 100 as the waiting time passes; updateTime sets the
                // percentage.
                m_lashTimer->setType(ProgressTimer::Type::RADIAL);
                m_lashTimer->setPercentage(0);
                m_lashTimerNode->addChild(m_lashTimer.get());
            }
        }
    }
    updateInfo();
    if (m_touchNode) m_touchNode->setContentSize(Size(m_touchNode->getContentSize().width, window.height));
    // Recorded once, before any speech resizes the bubble, so that speak can work from the
    // original size each time.
    if (m_talkBg) m_talkBaseSize = m_talkBg->getContentSize();
    return true;
}

void PrisonView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    setTitleName(text("78000100"));
    // Paired with the unscheduling in onExit, so the countdowns run only while the view is on
    // stage.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "updateTime");
    if (m_have) m_have->setPositionY(Director::getInstance()->getWinSize().height - 150);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &PrisonView::updatePrison, notice::kPrisonStateChanged);
    centre->addObserver(this, &PrisonView::updatePlayerName, notice::kChangeConvictName);
}

void PrisonView::onExit() {
    // This also drops a pending rebuild or fade step of a release or execution, so none of them
    // runs after the view has left.
    unscheduleAllCallbacks();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kPrisonStateChanged);
    centre->removeObserver(this, notice::kChangeConvictName);
    if (HVRGameUI* screen = mainScreen()) screen->showResourceBar(false);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// --- the captives ---

void PrisonView::updateData() {
    // The picker's record indices are places in this list. The player's own uid is left out,
    // because the leaders also hold the player's own entry when there is one.
    m_captives.clear();
    HVRGlobalData* data = HVRGlobalData::shared();
    for (const auto& entry : data->leaders)
        if (entry.first != data->playerInfo.uid) m_captives.push_back(entry.first);
}

std::string PrisonView::chosenUid() const {
    // Without a picker the first captive counts as chosen. An empty result means that nobody is
    // chosen, and callers test for it before they send or open anything.
    const int index = m_picker ? m_picker->getSelectedIndex() : 0;
    if (index < 0 || static_cast<size_t>(index) >= m_captives.size()) return "";
    return m_captives[static_cast<size_t>(index)];
}

// Points straight into the shared leaders, so it shows their current values but is good only as
// long as the entry exists. Look it up again at each use and do not store it.
HVRLeaderInfo* PrisonView::chosenRecord() const {
    const std::string uid = chosenUid();
    if (uid.empty()) return nullptr;
    auto& leaders = HVRGlobalData::shared()->leaders;
    auto it = leaders.find(uid);
    return it == leaders.end() ? nullptr : &it->second;
}

void PrisonView::updateInfo() {
    // Takes the earlier picker off the stage before a new one is made.
    if (m_funList) m_funList->removeAllChildren();
    updateData();
    if (!m_captives.empty()) {
        const auto& leaders = HVRGlobalData::shared()->leaders;
        Array* records = Array::create();
        for (size_t i = 0; i < m_captives.size(); ++i) {
            auto it = leaders.find(m_captives[i]);
            if (it == leaders.end()) continue;
            const HVRLeaderInfo& captive = it->second;
            // The place in m_captives is stored, not the place in the record array, so a skipped
            // captive does not shift the indices of those after it.
            if (PrisonInfo* info = PrisonInfo::create(static_cast<int>(i), captive.name, captive.pic + ".png",
                                                      captive.picVer, m_captives[i]))
                records->addObject(info);
        }
        m_picker = PrisonScrollView::create(records);
        if (m_picker) {
            // Set before the picker is added, because it builds its cells on entering and a
            // selection reported then must already reach this view.
            m_picker->setCallback(this, &PrisonView::arcButtonClick);
            if (m_funList) m_funList->addChild(m_picker.get());
        }
    }
    // A new picker reports index 0 until its table moves, and it also starts with the first
    // captive in the middle, so this drawing agrees with the picker.
    refeash();
}

void PrisonView::refeash() {
    // With no captives the figure, bars and buttons are cleared or hidden and only the explanation
    // shows. The early return leaves the countdowns alone, and updateTime does nothing either in
    // this state.
    if (m_captives.empty()) {
        for (Node* node : {static_cast<Node*>(m_leaderName.get()), static_cast<Node*>(m_lashesNum.get()),
                           m_convict.get(), m_have.get()})
            if (node) node->removeAllChildren();
        for (Node* node : {m_barNode.get(), m_have.get(), m_btnNode.get(), m_biandaNode.get()})
            if (node) node->setVisible(false);
        if (m_explain) {
            m_explain->setVisible(true);
            m_explain->setString(text("78000123"));
        }
        return;
    }
    if (m_convict) m_convict->removeAllChildren();
    if (m_iconNode) m_iconNode->removeAllChildren();
    for (Node* node : {m_barNode.get(), m_have.get(), m_btnNode.get(), m_biandaNode.get()})
        if (node) node->setVisible(true);
    if (m_explain) m_explain->setVisible(false);
    const int count = static_cast<int>(m_captives.size());
    const int index = m_picker ? m_picker->getSelectedIndex() : 0;
    // The number counts from the left of the reversed row: with 3 captives index 0 gives "3/3" and
    // index 2 gives "1/3". An index outside the list clears the label.
    if (m_counts)
        m_counts->setString(index >= 0 && index < count
                                ? std::to_string(count - index) + "/" + std::to_string(count)
                                : std::string());

    const HVRLeaderInfo* captive = chosenRecord();
    // The list has an entry but no record can be found for the choice. The old figure and portrait
    // are already gone, so only the texts are left to clear.
    if (!captive) {
        if (m_leaderName) m_leaderName->setString("");
        if (m_lashesNum) m_lashesNum->setString("");
        updateTime(0);
        return;
    }
    if (m_leaderName) {
        m_leaderName->setString(captive->name);
        // Half the label's width is added to its x, so this must follow setString: at x 100 and a
        // width of 80 the mark stands at 140.
        if (m_nameChange)
            m_nameChange->setPositionX(m_leaderName->getPositionX() + m_leaderName->getContentSize().width / 2);
    }
    if (m_lashesNum) m_lashesNum->setString(std::to_string(captive->thrashNum));
    if (m_convict) {
        // The figure: the blank fallback picture stands there.
        if (Sprite* figure = HVRLoadSprite::createSprite("")) {
            figure->setScale(m_figureScale);
            figure->setAnchorPoint(Vec2(0.5f, 0));
            // OnReleaseHero and hidePersion find the figure by this tag to fade it out.
            figure->setTag(100);
            m_convict->addChild(figure);
        }
    }
    if (m_iconNode) {
        if (Sprite* portrait = HVRLoadSprite::createSprite(captive->pic + ".png")) {
            HVRCommonUtils::setSpriteMaxSize(portrait, kPortraitSize, true);
            m_iconNode->addChild(portrait, 1000);
        }
        m_headImage = HVRHeadImgNode::create();
        if (m_headImage && captive->picVer != 0)
            m_headImage->initHeadImgUrl2(m_iconNode.get(), HVRCommonUtils::getCustomPicUrl(captive->heroUid, captive->picVer),
                                         1.0f, kPortraitSize, true, Vec2::ZERO);
    }
    // Draws the countdowns for the new choice at once instead of leaving the last captive's values
    // until the next tick.
    updateTime(0);
}

void PrisonView::updateTime(float) {
    const HVRLeaderInfo* captive = m_captives.empty() ? nullptr : chosenRecord();
    if (!captive) return;
    const double time = now();

    // thrashTime is the moment in milliseconds at which the next lash is allowed. Fractions are
    // cut off, so 900 ms left already counts as no wait, and a value of 0 or less means none.
    const int64_t wait = captive->thrashTime > 0 ? secondsOf(captive->thrashTime - time) : 0;
    if (wait > 0) {
        if (m_btnBianda) m_btnBianda->setVisible(false);
        if (m_lashTimerNode) m_lashTimerNode->setVisible(true);
        // With a cooldown of 30 and 20 seconds to wait, 10 have passed and the timer stands at a
        // third. A wait longer than the cooldown would give a negative value and is held at 0.
        const int64_t passed = std::min<int64_t>(std::max<int64_t>(m_lashCooldown - wait, 0), m_lashCooldown);
        if (m_lashTimer) m_lashTimer->setPercentage(prison_times::shareOf(passed, m_lashCooldown) * 100);
        // Replaces the value a lash has set locally, so from the next run on the record decides
        // whether lashing is blocked.
        m_lashWait = static_cast<int>(wait);
    } else {
        if (m_lashTimerNode) m_lashTimerNode->setVisible(false);
        if (m_btnBianda) m_btnBianda->setVisible(true);
        m_lashWait = 0;
    }

    const double end = captive->captureTime + captive->cdTime;
    // Held at 0 once the period is over, and 0 for a record without a capture time. With 150
    // seconds left of a 600 second period the bar is scaled to 0.25.
    const int64_t left = captive->captureTime > 0 ? std::max<int64_t>(secondsOf(end - time), 0) : 0;
    if (m_progress) m_progress->setScaleX(prison_times::shareOf(left, secondsOf(captive->cdTime)));
    if (m_timeTxt) m_timeTxt->setString(HVRRecordHelpers::text("78000170", {CC_SECTOA(static_cast<int>(left))}));

    // Execution opens killCd milliseconds before the captivity ends: with 600 seconds left and a
    // killCd of 200 seconds, the button stays disabled for another 400.
    const double untilKill = end - captive->killCd - time;
    // A value that is not finite counts as no wait, since it could not be shown as a countdown.
    // Once the wait is over, canKill still decides whether the button is seen at all.
    if (untilKill <= 0 || !std::isfinite(untilKill)) {
        if (m_btnChusi) {
            m_btnChusi->setEnabled(true);
            m_btnChusi->setVisible(captive->canKill != 0);
        }
        if (m_timeLabel) m_timeLabel->setVisible(false);
    } else {
        if (m_btnChusi) m_btnChusi->setEnabled(false);
        if (m_timeLabel) {
            m_timeLabel->setVisible(true);
            m_timeLabel->setString(CC_SECTOA(static_cast<int>(secondsOf(untilKill))));
        }
    }
}

void PrisonView::updatePlayerName(Ref*) {
    const HVRLeaderInfo* captive = chosenRecord();
    if (!captive || !m_leaderName) return;
    // Only the name is redrawn, so the picker keeps its position. The mark beside it moves too,
    // because a new name changes the label's width.
    m_leaderName->setString(captive->name);
    if (m_nameChange)
        m_nameChange->setPositionX(m_leaderName->getPositionX() + m_leaderName->getContentSize().width / 2);
}

// --- lashing ---

void PrisonView::sendHero(int type, void (PrisonView::*onSuccess)(Ref*)) {
    const std::string uid = chosenUid();
    if (uid.empty()) return;
    auto* command = new HeroCommand(uid, type);
    command->setSuccessCallback(CallFuncO::create(this, onSuccess, nullptr));
    // The command gives up its own reference here and must not be used after this call.
    command->sendAndRelease();
}

void PrisonView::addStroke(const Vec2& at, float rotation, float duration) {
    if (!m_have) return;
    Sprite* stroke = HVRLoadSprite::createSprite("biandatexiao_2.png");
    if (!stroke) return;
    stroke->setPosition(at);
    stroke->setScale(0.1f);
    // Anchored at its top centre, the stroke grows away from the given point in the direction of
    // its rotation.
    stroke->setAnchorPoint(Vec2(0.5f, 1.0f));
    stroke->setRotation(rotation);
    m_have->addChild(stroke);
    // Grows from 0.1 to 2 x 5.5 within the given time, stays for 0.1 seconds and then removes
    // itself, so callers have nothing to clean up.
    stroke->runAction(Sequence::create(std::vector<FiniteTimeAction*>{ScaleTo::create(duration, 2, 5.5f),
                                                                      DelayTime::create(0.1f), RemoveSelf::create()}));
}

void PrisonView::cry(const HVRLeaderInfo& captive) {
    HVRSoundController::sharedSound()->playEffects(captive.pic == "g044" ? "manCry" : "womanCry");
}

void PrisonView::onLashesClick(Ref*, Control::EventType) {
    if (m_captives.empty() || m_lashWait != 0) {
        // The button is only hidden here; updateTime shows it again when the record has no wait
        // left.
        if (m_btnBianda) m_btnBianda->setVisible(false);
        return;
    }
    addThrashGaEvent();
    // Set before the command is sent, so that neither another click nor a swipe follows at once.
    // With a cooldown of 0 nothing is blocked.
    m_lashWait = m_lashCooldown;
    // Read before the reply changes it.
    const HVRLeaderInfo* captive = chosenRecord();
    const int lashesBefore = captive ? captive->thrashNum : 0;
    sendHero(6, &PrisonView::updateConvict);
    addStroke(Vec2(-200, -100), -45, 0.4f);
    if (!captive) return;
    cry(*captive);
    // Uses the count from before this lash: at 4 the captive stays silent, although this is the
    // fifth lash.
    speak(lashesBefore);
}

void PrisonView::speak(int thrashNum) {
    // Cleared first, so that a lash without a speech leaves no key from an earlier one.
    m_lastSpeechKey.clear();
    const std::string entry = speechEntryFor(thrashNum);
    if (entry.empty()) return;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = database ? database->getGroupByKey("thrash_talk") : nullptr;
    auto* item = group ? dynamic_cast<Dictionary*>(group->objectForKey(entry)) : nullptr;
    if (!item) return;
    const std::string content = HVRDictReader::getString(item, "thrash_talk_content");
    if (content.empty()) return;
    std::vector<std::string> keys;
    for (const std::string& key : pieces(content, ';'))
        if (!key.empty()) keys.push_back(key);
    // Needed before the draw: with no keys, size() - 1 would wrap round to a huge upper bound.
    // Empty pieces were dropped above, so "a;;b" leaves two keys with equal chances.
    if (keys.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    m_lastSpeechKey = keys[pick(m_speechSource)];
    const std::string speech = text(m_lastSpeechKey);
    const Size measured = getTextDimension(speech);
    if (m_talkBg) {
        // A text higher than the base bubble height adds its whole height to the recorded size; a
        // lower one restores that size. Working from the record and not from the current size
        // keeps the bubble from growing with each speech.
        m_talkBg->setPreferredSize(measured.height > kBaseBubbleHeight
                                       ? Size(m_talkBaseSize.width, measured.height + m_talkBaseSize.height)
                                       : m_talkBaseSize);
    }
    if (m_contentText) m_contentText->setString(speech);
    if (m_talkNode) m_talkNode->setVisible(true);
    playAnimation("Talktime");
}

Size PrisonView::getTextDimension(const std::string& speech) {
    const bool blank = speech.empty() || speech == "\n";
    // A blank text is measured with a sample word, so that it still reports a line's height, while
    // its width is returned as 0.
    HVRLabelTTF* label = HVRLabelTTF::create(blank ? std::string("sample") : speech, "Helvetica", 20);
    if (!label) return Size::ZERO;
    // The width is fixed and the height left open, so a long speech wraps and is measured by its
    // height.
    label->setDimensions(250, 0);
    const Size size = label->getContentSize();
    return blank ? Size(0, size.height) : size;
}

// Runs when the server has accepted a lash. The picker is not rebuilt, so the chosen place stays,
// and refeash reads the new count and waiting time.
void PrisonView::updateConvict(Ref*) {
    if (HVRGameUI* screen = mainScreen()) screen->flyPrisonReward();
    updateData();
    refeash();
}

void PrisonView::addThrashGaEvent() {
    if (!m_picker) return;
    std::string sample;
    // The threshold comes from the event's own data; without one nothing is recorded. For a sample
    // of "20" a captive with 19 lashes is passed over and one with 20 is counted.
    if (!HVRCommonUtils::getGAEventInfo("10003", "sample_thrash_num", sample) || sample.empty()) return;
    const HVRLeaderInfo* captive = chosenRecord();
    if (captive && captive->thrashNum >= wholeNumber(sample))
        HVRCommonUtils::addGAEvent("heroact_thrashNum", "click", 1, "");
}

bool PrisonView::onTouchBegan(Touch* touch, Event*) {
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    // The start point is kept for onTouchEnded, which measures the swipe from it.
    m_touchDown = touch->getLocation();
    return true;
}

void PrisonView::onTouchMoved(Touch*, Event*) {}

void PrisonView::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    const std::string uid = chosenUid();
    // The end point decides, and the areas are tested in order: name, captive's details, then
    // lash. A swipe that ends on the name therefore opens the rename dialog and gives no lash.
    if (m_nameTouch && isTouchInside(m_nameTouch.get(), touch)) {
        if (uid.empty()) return;
        if (HVRChangeNickNameDlg* rename = HVRChangeNickNameDlg::create("200021", uid))
            HVRDialogController::getInstance()->addDialog(rename, false, true);
        return;
    }
    if (m_convictInfo && isTouchInside(m_convictInfo.get(), touch)) {
        if (!uid.empty()) HVRRoleInfoDlg::createInfoByUid(uid);
        return;
    }
    if (m_captives.empty() || m_lashWait != 0) return;
    const Vec2 end = touch->getLocation();
    // A lash is a swipe: a touch that ends where it began gives none.
    if (end.distance(m_touchDown) < kMinSwipe) return;
    // Blocks the button as well, since both ways of lashing share this value. Unlike the button, a
    // swipe starts no speech and records no event.
    m_lashWait = m_lashCooldown;
    // The angle from the vertical lies between 0 and about 1.57, but asin takes no more than 1, so
    // 1 is subtracted from larger values. A swipe of 30 by 30 gives 0.785 and a rotation of about
    // 52 degrees; a level one gives 1.571 - 1 = 0.571 and about 35. The absolute values make left
    // and right swipes equal.
    double angle = std::atan2(std::fabs(end.x - m_touchDown.x), std::fabs(end.y - m_touchDown.y));
    if (angle > 1) angle -= 1;
    addStroke(Vec2(50, -150), static_cast<float>(std::asin(angle) * 180 / M_PI), 0.2f);
    const HVRLeaderInfo* captive = chosenRecord();
    sendHero(6, &PrisonView::updateConvict);
    if (captive) cry(*captive);
}

// --- release and execution ---

void PrisonView::onShifangClick(Ref*, Control::EventType) {
    if (m_captives.empty()) return;
    // Nothing is sent until the player confirms. onShifangOK then looks up the captive again, so
    // no uid has to be kept while the question is open.
    HVRYesNoDlg::marchAlertShow(text("78000113"), CallFunc::create(this, &PrisonView::onShifangOK), nullptr);
}

void PrisonView::onShifangOK() {
    sendHero(0, &PrisonView::OnReleaseHero);
    HVRCommonUtils::addGAEvent("heroact_release", "click", 1, "10003");
}

void PrisonView::OnReleaseHero(Ref*) {
    if (m_talkNode) m_talkNode->setVisible(false);
    playAnimation("ReleaseHero");
    addReleaseHeroEffect();
    if (m_convict) {
        if (Node* figure = m_convict->getChildByTag(100))
            figure->runAction(Sequence::create(std::vector<FiniteTimeAction*>{FadeOut::create(1.8f), RemoveSelf::create()}));
    }
    // The rebuild waits 2.5 seconds, because it removes the figure, whose fade takes 1.8, and
    // would cut the animation short.
    scheduleOnce([this](float dt) { updateInfo(dt); }, 2.5f, "releaseRebuild");
}

void PrisonView::addReleaseHeroEffect() {
    if (!m_convict) return;
    SelfParticle* particle = HVRParticleController::createParticle("jianyu_3");
    if (!particle) return;
    particle->setPosition(128, 64);
    if (ParticleBatchNode* batch = HVRParticleController::createParticleBatch(particle)) {
        // The particle is drawn through its batch, so without a batch nothing is added. Both hang
        // under m_convict and go when refeash clears it.
        batch->addChild(particle);
        m_convict->addChild(batch);
    }
}

void PrisonView::onDieClick(Ref*, Control::EventType) {
    if (m_captives.empty()) return;
    HVRYesNoDlg::marchAlertShow(text("78000116"), CallFunc::create(this, &PrisonView::onKillOK), nullptr);
}

void PrisonView::onKillOK() {
    sendHero(3, &PrisonView::onExecuteHero);
    HVRCommonUtils::addGAEvent("heroact_execute", "click", 1, "10003");
}

void PrisonView::onExecuteHero(Ref*) {
    // Shown before the animation starts, because init has hidden these nodes.
    setExecuteNode(true);
    if (m_talkNode) m_talkNode->setVisible(false);
    playAnimation("ExecuteHero");
    // The figure stays for the first 0.9 seconds of the animation and only then begins to fade.
    scheduleOnce([this](float dt) { hidePersion(dt); }, 0.9f, "hidePersion");
}

void PrisonView::hidePersion(float) {
    if (!m_convict) return;
    if (Node* figure = m_convict->getChildByTag(100))
        figure->runAction(Sequence::create(std::vector<FiniteTimeAction*>{FadeOut::create(1.3f), RemoveSelf::create()}));
    // Due 1.9 seconds after the reply, while the 1.3 second fade is still running; the fade does
    // not have to finish first.
    scheduleOnce([this](float dt) { updateInfo(dt); }, 1.0f, "executeRebuild");
}

void PrisonView::setExecuteNode(bool visible) {
    if (m_xie) m_xie->setVisible(visible);
    if (m_execute1) m_execute1->setVisible(visible);
    if (m_execute2) m_execute2->setVisible(visible);
}

void PrisonView::onInfoBtnClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text("77002000"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void PrisonView::playAnimation(const char* name) {
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

// --- the layout ---

SelectorResolver::MenuItemHandler PrisonView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Connects the names in the layout to the button handlers. A name that is not listed gets an empty
// handler, so a handler renamed in the layout must be renamed here too.
SelectorResolver::ControlHandler PrisonView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onLashesClick", onLashesClick);
    HVR_BIND_CONTROL_SELECTOR("onShifangClick", onShifangClick);
    HVR_BIND_CONTROL_SELECTOR("onDieClick", onDieClick);
    HVR_BIND_CONTROL_SELECTOR("onInfoBtnClick", onInfoBtnClick);
    return {};
}

// Each name must match the layout's spelling exactly, and a name not listed here returns false. A
// new layout member needs its own line, or it stays null and the guarded code skips it silently.
bool PrisonView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnShifang", ControlButton*, m_btnShifang);
    HVR_BIND_MEMBER("m_btnBianda", ControlButton*, m_btnBianda);
    HVR_BIND_MEMBER("m_btnChusi", ControlButton*, m_btnChusi);
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_numOfLash", HVRLabel*, m_numOfLash);
    HVR_BIND_MEMBER("m_funList", Node*, m_funList);
    HVR_BIND_MEMBER("m_leaderName", HVRLabel*, m_leaderName);
    HVR_BIND_MEMBER("m_lashesNum", HVRLabel*, m_lashesNum);
    HVR_BIND_MEMBER("m_counts", HVRLabel*, m_counts);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_explain", HVRLabel*, m_explain);
    HVR_BIND_MEMBER("m_have", Node*, m_have);
    HVR_BIND_MEMBER("m_convict", Node*, m_convict);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_barNode", Node*, m_barNode);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_biandaNode", Node*, m_biandaNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_talkNode", Node*, m_talkNode);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_talkBg", Scale9Sprite*, m_talkBg);
    HVR_BIND_MEMBER("m_Killprogress", Scale9Sprite*, m_Killprogress);
    HVR_BIND_MEMBER("m_killTimeTxt", HVRLabel*, m_killTimeTxt);
    HVR_BIND_MEMBER("m_xie", Sprite*, m_xie);
    HVR_BIND_MEMBER("m_execute1", Node*, m_execute1);
    HVR_BIND_MEMBER("m_execute2", Node*, m_execute2);
    HVR_BIND_MEMBER("m_nameTouch", Node*, m_nameTouch);
    HVR_BIND_MEMBER("m_convictInfo", Node*, m_convictInfo);
    HVR_BIND_MEMBER("m_nameChange", Sprite*, m_nameChange);
    return false;
}
