/*
 * Runs the altar heroes' screen, where the player picks a hero, summons it, watches the summon's
 * countdown and sees what it wears. The current hero id drives it: the picker reports a position,
 * that becomes an id, and a refresh looks the hero up in the global data and shows panels by its
 * status. The bust and the equipment are then redrawn, the latter also on an equipment
 * notification. A summon goes out as a command, or is booked locally in the new guide, and both
 * ways end by closing the dialogs. The altar queue's id feeds the per-frame countdown until the
 * job is over.
 */
#include "view/dialog/hero/HeroView.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRSoundController.h"
#include "Ext/HVRStoreNotifications.h"
#include "command/AccountCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHeroController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRMarchHeroInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/equip/HVREQUMBagPopUpDlg.h"
#include "view/guiExt/HeroScrollView.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kFrameMode = 8;
constexpr int kNoQueue = HVRQueueController::kNoQueue;
constexpr int kHeroBuilding = 427000;
constexpr float kBustRatio = 1.775f;
// The three tables below run in parallel: row r takes its effect ids and scale from
// kPropertyItems[r], draws kBars[r] and writes kValues[r]. Reordering one means reordering all
// three.
constexpr const char* kPropertyItems[HeroView::kRows] = {"12000100", "12000101", "12000102", "12000103"};
constexpr const char* kBars[HeroView::kRows] = {"m_attackSpr", "m_produceSpr", "m_speedSpr", "m_collectionSpr"};
constexpr const char* kValues[HeroView::kRows] = {"m_attackNum", "m_defNum", "m_hpNum", "m_attackDistanceNum"};

// Post 1 to 6: its button, empty picture and icon node.
struct PostRow {
    const char* button;
    const char* empty;
    const char* icon;
};
// Indexed by post - 1, since posts count from 1: post 5 is kPostRows[4], the row of m_wuqiBtn.
constexpr PostRow kPostRows[HeroView::kPosts] = {{"m_toukuiBtn", "empty_toukui", "m_headNode"},
                                                 {"m_yifuBtn", "empty_yifu", "m_armorNode"},
                                                 {"m_kuziBtn", "empty_kuzi", "m_pantsNode"},
                                                 {"m_xieziBtn", "empty_xiezi", "m_shoeNode"},
                                                 {"m_wuqiBtn", "empty_wuqi", "m_weaponNode"},
                                                 {"m_shipinBtn", "empty_shipin", "m_necklaceNode"}};
// Posts, not indexes, so each entry is lowered by one before it reaches kPostRows. Each of the six
// posts must appear exactly once, or its icon and empty picture are left unset or drawn twice.
constexpr int kDrawOrder[HeroView::kPosts] = {5, 1, 4, 3, 2, 6};
// The order in which worn pieces are handed to mergeEffects, which keeps effects in the order it
// first meets them.
constexpr int kEffectOrder[HeroView::kPosts] = {5, 1, 2, 3, 4, 6};

const int kSheets[] = {4, 204, 210, 311, 312, 502};
const int kSheetsFromBag[] = {4, 312, 210, 502};

HVRGlobalData* data() { return HVRGlobalData::shared(); }
HVRGuideController* guide() { return HVRGuideController::getInstance(); }

// Empty parts are dropped, so "10;20;;30" gives 10, 20, 30 and a text without any filled part
// gives an empty list. A part that is not a number counts as 0, as atof returns that.
std::vector<float> numbers(const std::string& text) {
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(text, ";", parts);
    std::vector<float> values;
    for (const std::string& part : parts)
        if (!part.empty()) values.push_back(static_cast<float>(std::atof(part.c_str())));
    return values;
}

// Remaining and total seconds of a queue's job on the world clock.
void queueTimes(const HVRQueueInfo* queue, int& remaining, int& total) {
    // These defaults stand for "nothing running" and are what a null queue or one without a finish
    // time yields. The total is kept at 1 or more because update() divides by it.
    remaining = 0;
    total = 1;
    if (!queue) return;
    const double now = data()->getWorldTime();
    const double end = queue->finishSeconds();
    if (end <= 0) return;
    double start = queue->startSeconds();
    // Without a start time the job counts as starting now, so total equals remaining and the
    // progress bar is empty.
    if (start <= 0) start = now;
    // With now 1000, start 400 and end 1600, remaining is 600 and total 1200. A finish time
    // already past gives 0, not a negative number.
    remaining = std::max(0, static_cast<int>(end - now));
    total = std::max(1, static_cast<int>(end - start));
}

}  // namespace

HeroView* HeroView::create(int fromBag) {
    auto* view = new (std::nothrow) HeroView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(fromBag));
}

// The set to give back depends on m_fromBag, so that member must keep the value init() stored for
// the view's whole life.
HeroView::~HeroView() {
    if (m_fromBag == 1)
        for (int sheet : kSheetsFromBag) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    else
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HeroView::init(int fromBag) {
    if (!HVRBaseDialog::init()) return false;
    m_fromBag = fromBag;
    // The sheets come first because the layout, the bust and the equipment marks take their
    // pictures by sprite frame name.
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Every layout member used later has to be registered here before CCBLoadFile runs: loading
    // calls onAssignCCBMemberVariable, which hands each node to m_ui by name.
    m_ui.add(Kind::Node, {"m_topNode", "m_bodyNode", "m_equipNode", "m_headNode", "m_armorNode", "m_pantsNode",
                          "m_shoeNode", "m_weaponNode", "m_necklaceNode", "m_have", "m_bottomNode", "m_slideNode",
                          "m_timeNode", "m_invokeableNode", "m_invokingNode", "m_resNode", "m_propertyNode",
                          "empty_toukui", "empty_yifu", "empty_kuzi", "empty_xiezi", "empty_wuqi", "empty_shipin"});
    m_ui.add(Kind::Sprite, {"m_topBG", "m_skillIcon", "m_skillIcon1", "m_equmInfo", "m_attackSpr", "m_produceSpr",
                            "m_speedSpr", "m_collectionSpr", "m_leftArrow", "m_rightArrow"});
    m_ui.add(Kind::Label, {"m_unitName", "m_skill", "m_skill2", "m_lockTxt", "m_btnInvokeTxt", "m_timeTxt",
                           "m_immediateText", "m_btnUseGoldTxt", "m_titleName", "m_fightPower", "m_fightPowerTxt",
                           "m_attackName", "m_defName", "m_hpName", "m_attackDistanceName", "m_attackNum", "m_defNum",
                           "m_hpNum", "m_attackDistanceNum", "m_zhuangBeiName"});
    m_ui.add(Kind::Button, {"m_toukuiBtn", "m_yifuBtn", "m_kuziBtn", "m_xieziBtn", "m_wuqiBtn", "m_shipinBtn",
                            "m_invokeBtn", "m_immediateBtn"});
    m_ui.add(Kind::Scale9, {"m_progress"});
    CCBLoadFile(kLayout, this, this);
    if (Node* bottom = m_ui.node("m_bottomNode")) bottom->setPositionY(bottom->getPositionY() - getExtendHeight());

    // Each row keeps two ";" lists as raw text: the effect ids it sums and the thresholds its bar
    // is measured against. getHeroEquListEffect() splits them when it draws.
    for (int r = 0; r < kRows; ++r) {
        const Dictionary* item = H::dbItem(kPropertyItems[r]);
        m_rows[static_cast<size_t>(r)] = {R::getString(item, "effect"), R::getString(item, "scale")};
    }
    m_ui.setText("m_attackName", H::text("128000"));
    m_ui.setText("m_defName", H::text("101210"));
    m_ui.setText("m_hpName", H::text("104903"));
    m_ui.setText("m_attackDistanceName", H::text("115386"));
    m_ui.setText("m_zhuangBeiName", H::text("4100101") + ":");
    m_ui.setText("m_immediateText", H::text("104903"));
    m_ui.setText("m_fightPowerTxt", H::text("105022"));

    HVREQUMController* equipment = HVREQUMController::getInstance();
    // These are copies for sorting and for the picker. Status and texts are read from the global
    // data through currentHero(), so changes there show up without rebuilding this list.
    for (const auto& entry : data()->heroes) m_heroes.push_back(entry.second);
    // Sorts pairs of power and index, so the power is asked for once per hero and not in every
    // comparison.
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < m_heroes.size(); ++i) order.emplace_back(equipment->getHeroPowerById(m_heroes[i].heroId), i);
    // Strongest first, and on equal power the lower order first. Heroes with power 50, 80, 50 and
    // order 2, 1, 1 end up as the second, the third, then the first.
    std::stable_sort(order.begin(), order.end(), [this](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return m_heroes[a.second].order < m_heroes[b.second].order;
    });
    std::vector<HVRHeroInfo> sorted;
    for (const auto& entry : order) sorted.push_back(m_heroes[entry.second]);
    m_heroes = sorted;
    // Must be filled after the sort: selectPosition() relies on m_heroIds having the order of
    // m_heroes.
    for (const HVRHeroInfo& hero : m_heroes) m_heroIds.push_back(hero.heroId);

    // In the tutorial the view opens on the first hero in sorted order whose status is 0, the
    // status for which refresh() offers the invoke button. If there is none, no hero is chosen
    // here.
    if (guide()->isInTutorial())
        for (size_t i = 0; i < m_heroes.size(); ++i) {
            auto found = data()->heroes.find(m_heroes[i].heroId);
            if (found != data()->heroes.end() && found->second.getHeroStatus() == 0) {
                m_currentHeroId = m_heroes[i].heroId;
                m_initialEntry = static_cast<int>(i);
                break;
            }
        }
    m_altarQueueId = HVRQueueController::getInstance()->getMinTimeQidByType(kAltarQueueType, "");
    // Fills the countdown, the gold cost and the bar at once, without waiting for the first
    // scheduled frame. It needs m_altarQueueId from the line above and the layout loaded before.
    update(0);

    // The guide's item names another item in "equipPara", and that one's "position" is the post
    // whose button the guide points at. A post outside 1 to 6 leaves m_equipGuideNode unset, which
    // also keeps the index within kPostRows.
    const Dictionary* guideItem = H::dbItem(R::getString(H::dbItem("20100100"), "equipPara"));
    const int post = R::getInt(guideItem, "position");
    if (post >= 1 && post <= kPosts) m_equipGuideNode = m_ui.node(kPostRows[post - 1].button);
    return true;
}

// ---------------------------------------------------------------- the tutorial

Node* HeroView::getGuideNode(const std::string&) const {
    // The step name is ignored. While the invoke panel is hidden there is nothing to point at, so
    // callers must expect null.
    return m_ui.isVisible("m_invokeableNode") ? m_ui.node("m_invokeBtn") : nullptr;
}

void HeroView::autoClickInvoke() {
    // Counts every attempt, including those made while the panel is hidden and no click follows.
    ++m_guideAutoInvokes;
    if (m_ui.isVisible("m_invokeableNode")) onInvokeBtnClick();
}

// ---------------------------------------------------------------- lifecycle

void HeroView::onEnter() {
    HVRBaseDialog::onEnter();
    HVRGameUI::getInstance()->showPopupView(kFrameMode);
    m_ui.setText("m_titleName", H::text("102024_1"));
    scheduleUpdate();
    setTouchEnabled(true);
    // onEnter() can run again when the node re-enters the scene. The flag keeps a second picker
    // from being added to the slide node.
    if (!m_pickerMade) {
        m_pickerMade = true;
        Array* copies = Array::create();
        for (const HVRHeroInfo& hero : m_heroes) {
            auto* copy = new HVRHeroInfo(hero);
            copies->addObject(copy);
            // The array retains what it is given, so this drops the reference from new and leaves
            // the array's as the one that keeps the copy alive.
            copy->release();
        }
        m_picker = HeroScrollView::create(copies, m_initialEntry);
        if (m_picker) {
            m_picker->setCallback(this, &HeroView::heroButtonClick);
            if (Node* slide = m_ui.node("m_slideNode")) slide->addChild(m_picker.get());
        }
    }
    // Paired with removeObserver in onExit(), so the view is not called while it is off the scene.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HeroView::refreshEqumInfo,
                                                                 notice::kEquipInfoUpdate);
    refresh();
    refreshEqumInfo();
}

void HeroView::onExit() {
    unscheduleAllCallbacks();
    unscheduleUpdate();
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kEquipInfoUpdate);
    HVRBaseDialog::onExit();
}

// ---------------------------------------------------------------- the picker and the panels

void HeroView::heroButtonClick() {
    if (m_picker) selectPosition(m_picker->getSelectedIndex());
}

void HeroView::selectPosition(int position) {
    const int count = static_cast<int>(m_heroIds.size());
    const std::string before = m_currentHeroId;
    // The picker counts from the other end of the sorted list: with 5 heroes, position 0 is
    // m_heroIds[4], the weakest, and position 4 is m_heroIds[0], the strongest. A position out of
    // range leaves the hero as it was.
    if (position >= 0 && position < count) m_currentHeroId = m_heroIds[static_cast<size_t>(count - 1 - position)];
    m_ui.setVisible("m_leftArrow", position < count - 1);
    m_ui.setVisible("m_rightArrow", position > 0);
    // The picker came to rest on the hero already shown. Only the bust's scale and opacity are
    // brought back, since onTouchBegan() may have shrunk and dimmed it; the panels need no
    // rebuild.
    if (m_currentHeroId == before && m_body) {
        m_body->setOpacity(20);
        m_body->runAction(Spawn::create({ScaleTo::create(0.1f, m_bodyScale), FadeTo::create(0.1f, 255)}));
        return;
    }
    refresh();
}

// Looks the hero up anew on each call. The pointer goes into the global map and is null for an
// empty or unknown id, so use it at once and do not store it.
HVRHeroInfo* HeroView::currentHero() const {
    auto found = data()->heroes.find(m_currentHeroId);
    return found == data()->heroes.end() ? nullptr : &found->second;
}

// A missing hero gives -1, the same value refresh() treats as locked, so callers need no separate
// null check.
int HeroView::currentStatus() const {
    HVRHeroInfo* hero = currentHero();
    return hero ? hero->getHeroStatus() : -1;
}

// Rebuilds everything that depends on the current hero. The branches set the panels' visibility
// first, then the bust and the equipment are drawn, because getHeroEquListEffect() checks whether
// m_propertyNode is visible.
void HeroView::refresh() {
    if (Node* body = m_ui.node("m_bodyNode")) body->removeAllChildren();
    // Cleared together with the holder's children, so that the touch handlers and selectPosition()
    // do not animate a bust that was just removed.
    m_body = nullptr;
    HVRHeroInfo* hero = currentHero();
    if (!hero) {
        // No hero chosen yet (or one the table lacks): the locked look without texts.
        m_ui.setVisible("m_propertyNode", false);
        m_ui.setVisible("m_equipNode", false);
        m_ui.setVisible("m_timeNode", false);
        m_ui.setVisible("m_resNode", true);
        m_ui.setVisible("m_skillIcon", false);
        refreshEqumInfo();
        return;
    }
    m_ui.setText("m_unitName", hero->name);
    const std::string skillPicture = hero->icon2 + ".png";
    const int status = hero->getHeroStatus();
    auto hideAll = [this] {
        m_ui.setVisible("m_propertyNode", false);
        m_ui.setVisible("m_equipNode", false);
        m_ui.setVisible("m_timeNode", false);
        m_ui.setVisible("m_resNode", true);
        m_ui.setVisible("m_skillIcon", false);
    };
    // The look of a summon under way. The time panel depends on a known altar queue: once update()
    // has dropped the id, the countdown stays hidden.
    auto runningPanel = [this] {
        m_ui.setVisible("m_propertyNode", false);
        m_ui.setVisible("m_equipNode", false);
        m_ui.setVisible("m_timeNode", m_altarQueueId != kNoQueue);
        m_ui.setVisible("m_invokeableNode", false);
        m_ui.setVisible("m_invokingNode", true);
        m_ui.setVisible("m_have", true);
    };
    // The first hero has its own lock, asked of the hero controller and tested before the status,
    // so its own text wins over the altar level text of the next branch.
    if (hero->heroId == HVRHeroInfo::kFirstHeroId && !HVRHeroController::getInstance()->isUnlock(hero->heroId)) {
        hideAll();
        m_ui.setText("m_skill", H::text("32901047"));
    } else if (status == -1) {
        hideAll();
        m_ui.setText("m_lockTxt", H::text("30900002", {std::to_string(hero->unlockAltar)}));
        m_ui.setText("m_skill", "");
    } else {
        m_ui.setVisible("m_propertyNode", false);
        m_ui.setVisible("m_equipNode", false);
        m_ui.setVisible("m_timeNode", true);
        m_ui.setVisible("m_resNode", true);
        m_ui.setText("m_lockTxt", hero->des);
        m_ui.setText("m_skill", hero->desSkill);
        m_ui.setVisible("m_skillIcon", true);
        if (Sprite* icon = m_ui.sprite("m_skillIcon")) HVRLoadSprite::setTexture(icon, skillPicture);
        // Status 0 can be summoned: the button shows how long the summon takes, not a running
        // countdown.
        if (status == 0) {
            m_ui.setText("m_btnInvokeTxt", HVRCommonUtils::timeLeftToCountDown(hero->time));
            m_ui.setVisible("m_invokeableNode", true);
            m_ui.setVisible("m_invokingNode", false);
            m_ui.setVisible("m_have", true);
            // A key of 0 means no such building. While the building found is being upgraded the
            // invoke panel is hidden again, which also makes getGuideNode() return null and
            // autoClickInvoke() do no click.
            const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(kHeroBuilding, 999);
            auto building = data()->buildings.find(key);
            if (key != 0 && building != data()->buildings.end() && building->second.state == FUN_BUILD_UPGRADING)
                m_ui.setVisible("m_invokeableNode", false);
        } else if (status == 1) {
            runningPanel();
        } else if (guide()->isInTutorial() && (hero->heroId == "310001" || hero->heroId == "320001")) {
            runningPanel();
        } else {
            m_ui.setVisible("m_propertyNode", true);
            m_ui.setVisible("m_equipNode", true);
            m_ui.setVisible("m_resNode", false);
            m_ui.setVisible("m_timeNode", false);
            m_ui.setText("m_skill2", hero->desSkill);
            if (Sprite* icon = m_ui.sprite("m_skillIcon1")) HVRLoadSprite::setTexture(icon, skillPicture);
        }
    }
    // Comes after the branches on purpose: it overrides what they set, so that in the new guide
    // this hero's invoke button shows whatever its status or the building's state.
    if (guide()->isInNewGuide() && hero->heroId == "310001") {
        m_ui.setVisible("m_timeNode", true);
        m_ui.setVisible("m_invokeableNode", true);
        m_ui.setVisible("m_invokingNode", false);
        m_ui.setText("m_btnInvokeTxt", HVRCommonUtils::timeLeftToCountDown(hero->time));
    }
    addHeroBody();
    refreshEqumInfo();
}

void HeroView::addHeroBody() {
    HVRHeroInfo* hero = currentHero();
    Node* holder = m_ui.node("m_bodyNode");
    if (!hero || !holder) return;
    const Size window = Director::getInstance()->getWinSize();
    // Scales the bust by the window's height to width ratio against kBustRatio. A window of 640 by
    // 1136 gives 1, and one of 768 by 1024 gives about 0.75. A width of 0 falls back to 1.
    m_bodyScale = window.width > 0 ? (window.height / window.width) / kBustRatio : 1.0f;
    Sprite* bust = Sprite::createWithSpriteFrameName(hero->getBodyIcon());
    // An empty sprite stands in for a missing frame, so the calls below and m_body have a node to
    // work on.
    if (!bust) bust = Sprite::create();
    bust->setAnchorPoint(Vec2(0.5f, 0.1f));
    bust->setScale(m_bodyScale);
    if (hero->getHeroStatus() == -1) HVRCommonUtils::setSpriteGray(bust, true);
    holder->addChild(bust);
    m_body = bust;
    bust->setOpacity(20);
    bust->runAction(Spawn::create({ScaleTo::create(0.1f, m_bodyScale), FadeTo::create(0.1f, 255)}));
}

// Redraws the six posts and then the property rows. It is called by refresh() and also as the
// handler of the equipment notification, whose argument is not used, so it works from the current
// hero alone.
void HeroView::refreshEqumInfo(Ref*) {
    // Cleared before the status check, so icons of the hero shown before do not stay on one that
    // has no equipment to show.
    for (const PostRow& row : kPostRows)
        if (Node* icon = m_ui.node(row.icon)) icon->removeAllChildren();
    const int status = currentStatus();
    // Only statuses 2 and 3 show worn pieces. For the others each post gets its empty picture, and
    // the property rows are still updated.
    if (status != 2 && status != 3) {
        for (const PostRow& row : kPostRows) m_ui.setVisible(row.empty, true);
        getHeroEquListEffect();
        return;
    }
    HVREQUMController* equipment = HVREQUMController::getInstance();
    const HVREQUMController::PostTable* worn = equipment->getEQUMListByHeroId(m_currentHeroId);
    for (int post : kDrawOrder) {
        const PostRow& row = kPostRows[post - 1];
        Node* icon = m_ui.node(row.icon);
        // The table may be null for a hero without equipment. The default iterator is then only a
        // placeholder, and the test of worn below must stay first so that it is not compared.
        auto piece = worn ? worn->find(post) : HVREQUMController::PostTable::const_iterator();
        if (worn && piece != worn->end()) {
            if (icon) HVRCommonUtils::createEQUMIcon(piece->second, icon, 80, false, false);
            m_ui.setVisible(row.empty, false);
            // An occupied post is marked when a better piece is at hand; the z-order of 10 puts
            // the mark above the piece's icon. An empty post gets the install mark instead when
            // some piece can be worn there.
            if (icon && equipment->isHaveBetterEqum(m_currentHeroId, post)) {
                Sprite* better = Sprite::createWithSpriteFrameName("EQUM_Morebetter.png");
                if (!better) better = Sprite::create();
                better->setPosition(Vec2(23, -20));
                icon->addChild(better, 10);
            }
        } else {
            m_ui.setVisible(row.empty, true);
            if (icon && equipment->isUseableEqum(m_currentHeroId, post)) {
                Sprite* install = Sprite::createWithSpriteFrameName("EQUM_install.png");
                if (!install) install = Sprite::create();
                install->setPosition(Vec2(20, -20));
                icon->addChild(install);
            }
        }
    }
    getHeroEquListEffect();
}

// Counts the thresholds reached, given a list in ascending order; a value equal to a threshold has
// reached it. With 10, 20, 30 the value 9 gives 0, 10 gives 1, 25 gives 2 and 30 gives 3.
int HeroView::propertyLevel(float value, const std::vector<float>& thresholds) {
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] > value) return static_cast<int>(i);
    return static_cast<int>(thresholds.size());
}

std::vector<std::pair<std::string, float>> HeroView::mergeEffects(
    const std::vector<std::vector<std::pair<std::string, float>>>& pieces) {
    std::vector<std::pair<std::string, float>> merged;
    for (const auto& effects : pieces) {
        // Only the first four effects of a piece count; the merged list itself has no such limit.
        const size_t used = std::min<size_t>(effects.size(), 4);
        for (size_t i = 0; i < used; ++i) {
            // Effects are matched by name and their values added: pieces {A 5, B 3} and {A 2}
            // merge to A 7, B 3.
            auto same = std::find_if(merged.begin(), merged.end(),
                                     [&](const auto& entry) { return entry.first == effects[i].first; });
            if (same != merged.end())
                same->second += effects[i].second;
            else
                merged.push_back(effects[i]);
        }
    }
    return merged;
}

void HeroView::getHeroEquListEffect() {
    HVREQUMController* equipment = HVREQUMController::getInstance();
    // The power is written only while the property panel is showing, which is why refresh() sets
    // visibility before it gets here.
    if (m_ui.isVisible("m_propertyNode"))
        m_ui.setText("m_fightPower", std::to_string(equipment->getEQUMTotalPowerByHeroId(m_currentHeroId)));
    std::vector<std::vector<std::pair<std::string, float>>> pieces;
    for (int post : kEffectOrder)
        if (const HVREQUMinfo* piece = equipment->getEQUMListByHeroIdPos(m_currentHeroId, post))
            pieces.push_back(piece->getShowEffect());
    const auto merged = mergeEffects(pieces);
    // Nothing worn, or pieces without effects: the rows are reset here, as the numbers of the hero
    // shown before would otherwise remain.
    if (merged.empty()) {
        for (int r = 0; r < kRows; ++r) {
            m_ui.setVisible(kBars[r], false);
            m_ui.setText(kValues[r], "0");
        }
        return;
    }
    for (int r = 0; r < kRows; ++r) {
        m_ui.setVisible(kBars[r], true);
        const auto& row = m_rows[static_cast<size_t>(r)];
        if (row.first.empty() || row.second.empty()) continue;
        std::vector<std::string> ids;
        HVRCommonUtils::splitString(row.first, ";", ids);
        const std::vector<float> thresholds = numbers(row.second);
        double value = 0;
        for (const std::string& id : ids) {
            if (id.empty()) continue;
            // The row lists effect ids while the merged list is keyed by name, so each id is
            // turned into its name first. Ids without a name add nothing.
            const std::string name = equipment->getNameByEffectId(std::atoi(id.c_str()));
            if (name.empty()) continue;
            for (const auto& entry : merged)
                if (entry.first == name) value += entry.second;
        }
        const float shown = static_cast<float>(value);
        // The number drops its fraction, so 12.9 is shown from 12, while the bar below is measured
        // with the full value.
        m_ui.setText(kValues[r], HVRCommonUtils::getResourceStr(static_cast<int64_t>(std::trunc(value))));
        if (Sprite* bar = m_ui.sprite(kBars[r]))
            bar->setScaleX(thresholds.empty() ? 0.f
                                              : static_cast<float>(propertyLevel(shown, thresholds)) /
                                                    static_cast<float>(thresholds.size()));
    }
}

// ---------------------------------------------------------------- buttons

void HeroView::heroStateClick(int post) {
    if (data()->publishRegion == "common") return;
    const int status = currentStatus();
    if (status == 2 || status == 3) {
        if (HVREQUMBagPopUpDlg* popUp = HVREQUMBagPopUpDlg::create(post, m_currentHeroId))
            HVRDialogController::getInstance()->addDialog(popUp, true, true);
        // The tutorial moves on as soon as the post is tapped on a hero with status 2 or 3, after
        // the pop-up has been added.
        if (guide()->isInTutorial()) guide()->next();
        return;
    }
    HVRCommonUtils::flyHint("", "", H::text("77004022"), 0, 3.0f);
}

void HeroView::onInvokeBtnClick(Ref*, Control::EventType) {
    // Blocks a second tap while a summon is on its way. gotoCDPanel() and onSummonFailed() clear
    // the flag, so every path out of invoke() has to reach one of them.
    if (m_summoning) return;
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int running = queues->getMinTimeQidByType(kAltarQueueType, "");
    // One summon at a time: the tap is refused while the altar queue's end is still ahead. A queue
    // whose time has run out does not block.
    if (running != kNoQueue) {
        const HVRQueueInfo* queue = queues->getQueue(running);
        if (queue && queue->updateTime > queue->getTime()) {
            HVRCommonUtils::flyText(H::text("E105002"));
            return;
        }
    }
    m_summoning = true;
    invoke();
}

void HeroView::invoke() {
    HVRHeroInfo* hero = currentHero();
    // The new guide sends no command: it books a free altar queue locally, ending at world time
    // plus the item's "time", and goes straight to the end step. Without a free queue or a hero
    // nothing is booked, but the dialogs still close.
    if (guide()->isInNewGuide()) {
        const int time = hero ? R::getInt(H::dbItem(hero->heroId), "time") : 0;
        HVRQueueController* queues = HVRQueueController::getInstance();
        const int qid = queues->canMakeItemByType(kAltarQueueType, time);
        if (qid != kNoQueue && hero)
            queues->updateQueueInfo(qid, data()->getWorldTime() + time, std::atoi(hero->heroId.c_str()));
        gotoCDPanel();
        return;
    }
    auto* command = new UnlockAltarHeroCommand(m_currentHeroId);
    // Both callbacks are set before sending, so the answer finds its handler whether the summon
    // succeeds or fails.
    command->setSuccessCallback(CallFuncO::create(this, &HeroView::gotoCDPanel, nullptr));
    command->setFailCallback(CallFuncO::create(this, &HeroView::onSummonFailed, nullptr));
    command->sendAndRelease();
    HVRSoundController::sharedSound()->playEffects("city_train");
}

// The common end of a summon, as the command's success callback or called directly in the new
// guide. The dialogs are removed last because that may take this view down too, so do not add
// member access after it.
void HeroView::gotoCDPanel(Ref*) {
    m_summoning = false;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                        String::create("HERO_train"));
    HVRDialogController::getInstance()->removeAllDialog();
}

// Keeps the view open and lets the player tap invoke again.
void HeroView::onSummonFailed(Ref*) { m_summoning = false; }

void HeroView::update(float) {
    // Runs every frame while the view is scheduled, so it returns at once when there is no queue
    // to count down.
    if (m_altarQueueId == kNoQueue) return;
    int remaining = 0;
    int total = 1;
    queueTimes(HVRQueueController::getInstance()->getQueue(m_altarQueueId), remaining, total);
    // Kept in a member because onClearCDClick() checks and passes on this same cost, the one last
    // shown on the button.
    m_goldCost = HVRCommonUtils::getGoldByTime(remaining);
    m_ui.setText("m_btnUseGoldTxt", std::to_string(m_goldCost));
    m_ui.setText("m_timeTxt", HVRCommonUtils::timeLeftToCountDown(remaining));
    if (Node* progress = m_ui.node("m_progress"))
        progress->setScaleX(1.f - std::min(1.f, static_cast<float>(remaining) / static_cast<float>(total)));
    // Forgetting the id ends the countdown for this view. Later frames return early, and
    // runningPanel in refresh() keeps the time panel hidden.
    if (remaining <= 0) {
        m_altarQueueId = kNoQueue;
        m_ui.setVisible("m_timeNode", false);
    }
}

void HeroView::onClearCDClick() {
    // Too little gold leads to the pay tips and leaves the queue alone. A cost of 0 skips the
    // check.
    if (m_goldCost > 0 && data()->playerInfo.gold < m_goldCost) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRQueueController::getInstance()->startCCDQueue(m_altarQueueId, "", false, m_goldCost, "", 2, 1);
    HVRDialogController::getInstance()->removeAllDialog();
}

void HeroView::onClickEQUMBag(Ref*, Control::EventType) {
    if (HVRMarchHeroInfoDlg* info = HVRMarchHeroInfoDlg::create(m_currentHeroId, 1))
        HVRDialogController::getInstance()->addDialog(info, true, true);
}

// ---------------------------------------------------------------- touches

bool HeroView::onTouchBegan(Touch* touch, Event*) {
    if (isTouchInside(m_ui.node("m_equmInfo"), touch)) {
        onClickEQUMBag();
    } else if (m_picker && m_picker->isTouching() && m_body) {
        m_body->runAction(Spawn::create({ScaleTo::create(0.1f, 0.9f * m_bodyScale), FadeTo::create(0.1f, 30)}));
    }
    // Claims every touch, which is needed for onTouchEnded() to be called for it.
    return true;
}

void HeroView::onTouchMoved(Touch*, Event*) {}

void HeroView::onTouchEnded(Touch*, Event*) {
    // Drops a check still waiting from an earlier touch, so quick touches leave one pending and
    // not several.
    stopActionByTag(kSettleTag);
    // After 0.2 seconds, a picker that has not handled its scroll is told to do so as if it had
    // just moved. The state is tested when the delay is over, as the view may have been hidden by
    // then.
    Action* settle = Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] {
                                           if (isRunning() && isVisible() && m_picker && !m_picker->isScrollHandled())
                                               m_picker->scrollViewDidScroll(m_picker->getTable());
                                       })});
    settle->setTag(kSettleTag);
    runAction(settle);
}

// ---------------------------------------------------------------- layout

SelectorResolver::MenuItemHandler HeroView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HeroView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onToukuiBtnClick", onToukuiBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onYifuBtnClick", onYifuBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onKuziBtnClick", onKuziBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onXieziBtnClick", onXieziBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onWuqiBtnClick", onWuqiBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onShipinBtnClick", onShipinBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onInvokeBtnClick", onInvokeBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onImmediateBtnClick", onImmediateBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickEQUMBag", onClickEQUMBag);
    return {};
}

bool HeroView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Files the node under its layout name in m_ui, whose names and kinds init() registered; the
    // path passed along names this class.
    return m_ui.bind(memberName, node, "Classes/view/dialog/hero/HeroView");
}
