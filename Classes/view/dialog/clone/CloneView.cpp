/*
 * Shows what state the player's lord is in and offers the ways to bring him back. updateInfo reads
 * the state, chooses the visible node groups and works out the costs; updateTime then moves the
 * bar and the countdown once a second. The buttons use the prices and shortages that updateInfo
 * left in the members, so it has to run before any of them is pressed. Each action ends in
 * sendHero, whose success callback closes the view.
 */
#include "view/dialog/clone/CloneView.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRTextHelpers.h"
#include "command/GeneralCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/prison/PrisonTimes.h"

using namespace engine;
using prison_times::secondsOf;
using prison_times::shareOf;

namespace {

// One list for loading and giving back, so init and the destructor stay in step when a sheet is
// added.
constexpr int kSheets[] = {305, 8, 11, 4};
constexpr int kStateCaptive = 2;
constexpr int kStateDead = 3;
constexpr int kStateReviving = 5;

std::string text(const std::string& key) { return HVRRecordHelpers::text(key); }

// Returns the player's own record and adds one when there is none, so callers need no check for a
// missing lord. Even a plain question such as lordState() can therefore insert an entry.
HVRLeaderInfo& ownLord() {
    HVRGlobalData* data = HVRGlobalData::shared();
    auto found = data->leaders.find(data->playerInfo.uid);
    if (found != data->leaders.end()) return found->second;
    // A new record: the state of a record nobody has filled.
    HVRLeaderInfo& lord = data->leaders[data->playerInfo.uid];
    lord.heroUid = data->playerInfo.uid;
    // State 1 matches none of the three constants above, so a new record leads to the resting view
    // in updateInfo and to no countdown in updateTime.
    lord.heroState = 1;
    return lord;
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }

}  // namespace

CloneView* CloneView::create(int buildingKey) {
    auto* view = new (std::nothrow) CloneView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(buildingKey));
}

CloneView::~CloneView() {
    // The flag is set right after loading, so nothing is given back when the base init failed
    // before it.
    if (m_sheetsLoaded)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

int CloneView::lordState() const { return ownLord().heroState; }

bool CloneView::init(int buildingKey) {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    CCBLoadFile(kLayout, this, this);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    if (m_viewBg) {
        // Only the height follows the window; the width stays as the layout gave it.
        m_viewBg->setContentSize(Size(m_viewBg->getContentSize().width, window.height));
        m_viewBg->setPositionY(window.height);
    }
    m_buildingKey = buildingKey;
    if (m_upBar) m_upBar->setPosition(window.width * 0.5f, window.height - 110);

    if (m_scrollContainer) {
        const Size area = m_scrollContainer->getContentSize();
        m_scrollView = ScrollView::create(area);
        m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
        m_scrollContainer->addChild(m_scrollView);
        if (m_showBg) {
            // The picture moves from the layout into the scroll view. This reference keeps it
            // alive between leaving the old parent and joining the new one.
            HVRSafeObject<Node> picture(m_showBg.get());
            picture->removeFromParent();
            m_scrollView->getContainer()->addChild(picture.get());
        }
        m_scrollView->setContainerSize(Size(area.width, kContentHeight));
        // The scroll origin is at the bottom, so this negative offset shows the top of the content
        // first: an area 800 high with content 1200 high gives -400.
        m_scrollView->setContentOffset(Vec2(0, area.height - kContentHeight));
    }
    show(m_clone.get(), false);
    show(m_die.get(), false);
    show(m_normal.get(), false);
    updateInfo();
    m_enterCount = 0;
    return true;
}

void CloneView::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("78000200"));
    if (m_scrollView && m_scrollContainer) {
        const Size area = m_scrollContainer->getContentSize();
        m_scrollView->setContainerSize(Size(area.width, kContentHeight));
        m_scrollView->setContentOffset(Vec2(0, area.height - kContentHeight));
        m_scrollView->setTouchEnabled(true);
    }
    // onExit removes all scheduled callbacks, so the timer has to be started again on every
    // entering.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "updateTime");
    // init has just filled the view before the first entering, so only later ones refill it, when
    // the lord's state may have changed in the meantime.
    if (m_enterCount > 0) updateInfo();
    ++m_enterCount;
}

void CloneView::onExit() {
    if (HVRGameUI* screen = mainScreen()) screen->showResourceBar(false);
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

void CloneView::addFigure() {
    if (!m_showBg) return;
    // The figure: the blank fallback picture stands there.
    if (Sprite* figure = HVRLoadSprite::createSprite("")) {
        figure->setAnchorPoint(Vec2(0.5f, 1.0f));
        figure->setPosition(0, -40);
        m_showBg->addChild(figure, 100);
    }
}

void CloneView::addRevivalProps() {
    if (!m_showBg) return;
    struct Prop {
        const char* picture;
        Vec2 anchor;
        Vec2 position;
        int z;
    };
    // The z values place the figure of addFigure, at 100, between the pipe (90) behind it and the
    // jar (200) and mask (201) in front.
    const Prop props[] = {{"jar.png", Vec2(0.5f, 1.0f), Vec2::ZERO, 200},
                          {"waterpipe.png", Vec2(0.5f, 1.0f), Vec2::ZERO, 90},
                          {"mask.png", Vec2(0, 1.0f), Vec2(-15, 0), 201}};
    for (const Prop& prop : props) {
        Sprite* sprite = HVRLoadSprite::createSprite(prop.picture);
        // A picture that cannot be made is left out, and the others are still added.
        if (!sprite) continue;
        sprite->setAnchorPoint(prop.anchor);
        sprite->setPosition(prop.position);
        m_showBg->addChild(sprite, prop.z);
    }
}

// Adds one line of the revival's price and notes what the player lacks. y and shortfall belong to
// the caller: y moves on for the next row, and shortfall is written only when something is
// missing, so the caller must set it to 0 first.
void CloneView::addCostRow(int type, int cost, float& y, int& shortfall) {
    if (!m_cloneInfoList) return;
    if (UpgradeCell* row = UpgradeCell::create(UpgradeCell::kResource, type, cost, false)) {
        row->setPosition(30, y);
        row->setTouchNode(m_cloneInfoList.get(), 462000, 0);
        m_cloneInfoList->addChild(row);
    }
    // Rows stand 46 apart: starting at 25, four of them lie at 25, 71, 117 and 163.
    y += 46;
    // With a cost of 500 and 300 in stock, 200 are missing: their price in gold is added to
    // m_resGold and shortfall becomes 200. With 600 in stock the difference is -100 and nothing is
    // added.
    const int missing = cost - HVRCommonUtils::getCurResourceByType(type);
    if (missing > 0) {
        m_resGold += HVRCommonUtils::getResGlodByType(type, missing);
        shortfall = missing;
    }
}

void CloneView::updateInfo() {
    // Everything put into the picture is added again below; without this, each refill would stack
    // another figure and background.
    if (m_showBg) m_showBg->removeAllChildren();
    // addCostRow adds to this sum, so it must start from zero on every refill or old shortages
    // would be charged again.
    m_resGold = 0;
    m_picture.clear();
    const HVRLeaderInfo& lord = ownLord();
    const HVRFunBuildInfo building = HVRBuildingController::getInstance()->getFunbuildById(m_buildingKey);
    const int state = lord.heroState;
    // With cloneSwitch off, a captive lord matches none of the branches for states 3 and 5 either
    // and gets the resting view at the end, without buttons.
    if (state == kStateCaptive && HVRGlobalData::shared()->cloneSwitch) {
        m_picture = "clone.png";
        for (Node* node : {m_clone.get(), m_public.get(), m_node_btn.get()}) show(node, true);
        for (Node* node : {m_die.get(), m_normal.get(), m_nodeBtn2.get(), m_aliveNode.get()}) show(node, false);
        if (m_tomic) m_tomic->setString(text("78000211"));
        if (m_cloneSale) m_cloneSale->setString(text("78000205"));
        if (m_CloneTomic) m_CloneTomic->setString(text("78000209"));
        if (m_btnCloneFast) HVRCommonUtils::setButtonTitle(m_btnCloneFast.get(), text("78000207"));
        // Fills the bar and the countdown at once; otherwise they would show old values until the
        // timer's next second.
        updateTime(0);
        m_cloneGold = building.cloneDiamond;
        if (m_btnUseGoldTxt) m_btnUseGoldTxt->setString(std::to_string(m_cloneGold));
    } else if (state == kStateDead) {
        m_picture = "resurgence.png";
        addFigure();
        // A revival time already set shows the same node groups and texts as the reviving state,
        // although the state is still dead, and offers no costs.
        if (lord.revivalTime > 0) {
            for (Node* node : {m_normal.get(), m_node_btn.get(), m_aliveNode.get()}) show(node, true);
            for (Node* node : {m_die.get(), m_clone.get(), m_public.get(), m_nodeBtn2.get()}) show(node, false);
            if (m_tomic) m_tomic->setString(text("78000224"));
            if (m_useTomic) m_useTomic->setString(text("78000224"));
            addRevivalProps();
            updateTime(0);
        } else {
            for (Node* node : {m_die.get(), m_public.get(), m_node_btn.get()}) show(node, true);
            for (Node* node : {m_clone.get(), m_normal.get(), m_aliveNode.get()}) show(node, false);
            if (m_cloneSale) m_cloneSale->setString(text("78000204"));
            if (m_tomic) m_tomic->setString(text("78000210"));
            if (m_btnClone) HVRCommonUtils::setButtonTitle(m_btnClone.get(), text("78000202"));
            if (m_btnCloneFast) HVRCommonUtils::setButtonTitle(m_btnCloneFast.get(), text("78000206"));
            // Reset here because addCostRow leaves a shortage untouched when the stock is
            // sufficient.
            m_stoneShort = m_ironShort = m_foodShort = m_woodShort = 0;
            if (m_cloneInfoList) m_cloneInfoList->removeAllChildren();
            float y = 25;
            // A resource that costs nothing gets no row and leaves no gap: without stone, iron
            // takes the first place at 25. The first argument is the resource type, with wood as
            // 0.
            if (building.rebirthCostStone > 0) addCostRow(1, building.rebirthCostStone, y, m_stoneShort);
            if (building.rebirthCostIron > 0) addCostRow(2, building.rebirthCostIron, y, m_ironShort);
            if (building.rebirthCostFood > 0) addCostRow(3, building.rebirthCostFood, y, m_foodShort);
            if (building.rebirthCostWood != 0) addCostRow(0, building.rebirthCostWood, y, m_woodShort);
            updateTime(0);
            if (m_timeTxt) m_timeTxt->setString(CC_SECTOA(building.rebirthTime));
            // The price of reviving at once is the gold for the time plus the gold for the missing
            // resources, so it must follow the rows that sum up m_resGold. A time price of 50 and
            // shortages worth 30 give 80.
            m_revivalGold = HVRCommonUtils::getGoldByTime(building.rebirthTime) + m_resGold;
            if (m_btnUseGoldTxt) m_btnUseGoldTxt->setString(std::to_string(m_revivalGold));
        }
    } else if (state == kStateReviving) {
        m_picture = "resurgence.png";
        addFigure();
        for (Node* node : {m_normal.get(), m_node_btn.get(), m_aliveNode.get()}) show(node, true);
        for (Node* node : {m_die.get(), m_clone.get(), m_public.get(), m_nodeBtn2.get(), m_nodeBtn1.get()})
            show(node, false);
        if (m_tomic) m_tomic->setString(text("78000224"));
        if (m_useTomic) m_useTomic->setString(text("78000224"));
        addRevivalProps();
        updateTime(0);
    } else {
        m_picture = "cloneBase.png";
        show(m_normal.get(), true);
        for (Node* node : {m_die.get(), m_clone.get(), m_public.get(), m_node_btn.get(), m_aliveNode.get()})
            show(node, false);
        if (m_tomic) m_tomic->setString(text("78000201"));
        if (m_useTomic) m_useTomic->setString(text("78000209"));
    }
    if (m_showBg) {
        // Added last but at the default z of 0, so the figure and the props, at 90 to 201, are
        // still drawn over it.
        if (Sprite* background = HVRLoadSprite::createSprite(m_picture)) {
            background->setAnchorPoint(Vec2(0.5f, 1.0f));
            background->setTag(0);
            m_showBg->addChild(background);
        }
    }
}

void CloneView::updateTime(float) {
    const HVRLeaderInfo& lord = ownLord();
    // All three countdowns below follow one pattern: end time minus this clock, never less than
    // zero, so a finished one stays at zero instead of running negative.
    const double now = HVRWorldController::getInstance()->getTime();
    switch (lord.heroState) {
        case kStateCaptive: {
            // Without a capture time no countdown is running, and the time left is zero.
            const int64_t left =
                lord.captureTime > 0 ? std::max<int64_t>(secondsOf(lord.captureTime + lord.cdTime - now), 0) : 0;
            // The bar shows the part that has passed, so it grows as the time left shrinks.
            if (m_cloneBar) m_cloneBar->setScaleX(1 - shareOf(left, secondsOf(lord.cdTime)));
            if (m_cloneTime)
                m_cloneTime->setString(HVRRecordHelpers::text("78000170", {CC_SECTOA(static_cast<int>(left))}));
            break;
        }
        case kStateDead: {
            const int64_t left =
                lord.rotCd >= 1 ? std::max<int64_t>(secondsOf(lord.rotCd + lord.killTime - now), 0) : 0;
            if (m_lifeBar) m_lifeBar->setScaleX(1 - shareOf(left, lord.rotCd / 1000));
            // Once no time is left, a fixed text takes the place of the countdown.
            if (m_lifeTime)
                m_lifeTime->setString(left > 0 ? HVRRecordHelpers::text("78000226", {CC_SECTOA(static_cast<int>(left))})
                                               : text("78000227"));
            break;
        }
        case kStateReviving: {
            const int64_t left = lord.revivalCd > 0
                                     ? std::max<int64_t>(secondsOf(lord.revivalTime + lord.revivalCd - now), 0)
                                     : 0;
            if (m_aliveBar) m_aliveBar->setScaleX(1 - shareOf(left, secondsOf(lord.revivalCd)));
            if (m_aliveTime)
                m_aliveTime->setString(HVRRecordHelpers::text("78000225", {CC_SECTOA(static_cast<int>(left))}));
            break;
        }
        // Other states have no countdown, so the timer's calls change nothing for them.
        default:
            break;
    }
}

// --- the actions ---

void CloneView::sendHero(int type) {
    // The type tells the server which action is meant: onLastUp sends 4, and onOkInstantUp sends 5
    // for a dead lord and 9 for a captive one.
    auto* command = new HeroCommand(HVRGlobalData::shared()->playerInfo.uid, type);
    // Only a successful reply closes the view, through updateConvictNum.
    command->setSuccessCallback(CallFuncO::create(this, &CloneView::updateConvictNum, nullptr));
    command->sendAndRelease();
}

void CloneView::onCloneClick(Ref*, Control::EventType) {
    // The state is asked for at the press and not taken from the last refill, since it may have
    // changed while the view was open.
    if (lordState() == kStateDead) onTouchUpBtn();
}

void CloneView::onTouchUpBtn() {
    // m_resGold is above zero only when addCostRow found a shortage. Without one the request goes
    // out directly; otherwise the player first confirms paying gold for what is missing, and the
    // confirmation calls onLastUp.
    if (m_resGold <= 0) {
        onLastUp();
        return;
    }
    if (HVRBuyResConfirmDlg* confirm =
            HVRBuyResConfirmDlg::create(m_foodShort, m_woodShort, m_ironShort, m_stoneShort, 0, m_resGold, this,
                                        &CloneView::onLastUp, text("78000223"), text("78000250")))
        HVRDialogController::getInstance()->addDialog(confirm, false, true);
}

void CloneView::onLastUp() {
    sendHero(4);
    HVRCommonUtils::addGAEvent("heroact_reviveRSC", "click", 1, "10003");
}

void CloneView::onCloneFastClick(Ref*, Control::EventType) {
    const int state = lordState();
    // Both states ask before spending and lead to onOkInstantUp; they differ in the question and
    // in the price, m_cloneGold for a captive lord and m_revivalGold for a dead one.
    if (state == kStateCaptive) {
        HVRYesNoDlg::showButtonAndGold(HVRRecordHelpers::text("78000231", {text("克隆复活")}),
                                       CallFunc::create(this, &CloneView::onOkInstantUp), text("78000207"),
                                       m_cloneGold, "");
    } else if (state == kStateDead) {
        HVRYesNoDlg::showButtonAndGold(HVRRecordHelpers::text("78000221", {text("78000202")}),
                                       CallFunc::create(this, &CloneView::onOkInstantUp), text("78000207"),
                                       m_revivalGold, "");
    }
}

void CloneView::onOkInstantUp() {
    // State and gold are read again, because both can change while the question is open. If the
    // lord is neither captive nor dead by then, nothing is sent.
    const int state = lordState();
    const int gold = HVRGlobalData::shared()->playerInfo.gold;
    if (state == kStateCaptive) {
        // Gold equal to the price is enough: 100 against a price of 100 passes, 99 leads to the
        // payment hint and sends nothing.
        if (gold < m_cloneGold) {
            HVRYesNoDlg::gotoPayTips();
            return;
        }
        sendHero(9);
    } else if (state == kStateDead) {
        if (gold < m_revivalGold) {
            HVRYesNoDlg::gotoPayTips();
            return;
        }
        sendHero(5);
        HVRCommonUtils::addGAEvent("heroact_reviveDMD", "click", 1, "10003");
    }
}

void CloneView::updateConvictNum(Ref*) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The back action closes the view on top: with another dialog over this one (the reply came
    // late), only this view closes.
    if (dialogs->getCurrentDialog() == this) dialogs->goBackDialog(this);
    else dialogs->removeDialog(this);
}

// --- the layout ---

SelectorResolver::MenuItemHandler CloneView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Connects the layout's two buttons to their handlers by name; any other selector gets an empty
// handler.
SelectorResolver::ControlHandler CloneView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloneClick", onCloneClick);
    HVR_BIND_CONTROL_SELECTOR("onCloneFastClick", onCloneFastClick);
    return {};
}

// Runs during CCBLoadFile in init. A name the layout lacks leaves its member null, which is why
// show() and the code around it accept null nodes.
bool CloneView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_upBar", Node*, m_upBar);
    HVR_BIND_MEMBER("m_tomic", HVRLabel*, m_tomic);
    HVR_BIND_MEMBER("m_useTomic", HVRLabel*, m_useTomic);
    HVR_BIND_MEMBER("m_scrollContainer", Node*, m_scrollContainer);
    HVR_BIND_MEMBER("m_showBg", Node*, m_showBg);
    HVR_BIND_MEMBER("m_die", Node*, m_die);
    HVR_BIND_MEMBER("m_clone", Node*, m_clone);
    HVR_BIND_MEMBER("m_normal", Node*, m_normal);
    HVR_BIND_MEMBER("m_btnCloneFast", ControlButton*, m_btnCloneFast);
    HVR_BIND_MEMBER("m_btnClone", ControlButton*, m_btnClone);
    HVR_BIND_MEMBER("m_cloneSale", HVRLabel*, m_cloneSale);
    HVR_BIND_MEMBER("m_cloneInfoList", Node*, m_cloneInfoList);
    HVR_BIND_MEMBER("m_public", Node*, m_public);
    HVR_BIND_MEMBER("m_cloneBar", Scale9Sprite*, m_cloneBar);
    HVR_BIND_MEMBER("m_lifeBar", Scale9Sprite*, m_lifeBar);
    HVR_BIND_MEMBER("m_cloneTime", HVRLabel*, m_cloneTime);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_btnUseGoldTxt", HVRLabel*, m_btnUseGoldTxt);
    HVR_BIND_MEMBER("m_nodeBtn2", Node*, m_nodeBtn2);
    HVR_BIND_MEMBER("m_nodeBtn1", Node*, m_nodeBtn1);
    HVR_BIND_MEMBER("m_node_btn", Node*, m_node_btn);
    HVR_BIND_MEMBER("m_aliveNode", Node*, m_aliveNode);
    HVR_BIND_MEMBER("m_CloneTomic", HVRLabel*, m_CloneTomic);
    HVR_BIND_MEMBER("m_lifeTime", HVRLabel*, m_lifeTime);
    HVR_BIND_MEMBER("m_aliveTime", HVRLabel*, m_aliveTime);
    HVR_BIND_MEMBER("m_aliveBar", Scale9Sprite*, m_aliveBar);
    return false;
}
