/*
 * Fills a dialogue box from the record of a plot id, animates it in, and decides what a touch on
 * it means. refreshWord picks the one-speaker or two-speaker layout and sets the starting
 * positions and opacities; playEntry, run from onEnter, later moves or fades the parts to their
 * final state, so the two must agree. The step id read in init sets how long touches are held back
 * and whether taps count at all. Player taps, the action button and the guide's automatic click
 * all end in close(), which posts the notice that the plot is over; this view does not remove
 * itself.
 */
#include "view/guide/HVRPlotView.h"

#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr char kClickableKey[] = "plot_clickable";
// Closing this plot also tells the game UI, if one exists, that the new plot is finished.
constexpr char kStoryEndPlot[] = "3080110";

// The pieces of a record's attribute joined by a vertical bar (empty pieces kept).
std::vector<std::string> splitBar(const std::string& text) {
    // "a|b" gives two pieces, "a||b" three with an empty middle one, and an empty text gives one
    // empty piece, so the result is never empty. Callers can therefore rely on size() == 2 to mean
    // exactly one bar.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return pieces;
}

#ifdef HVR_TEST_TOOLS
// Steps during which onEnter lets touches pass through the box on a test platform and server.
bool isTestGateStep(const std::string& step) {
    static const char* const kSteps[] = {"3070100", "3070200", "3070300", "3070400", "3070500", "3070600"};
    for (const char* candidate : kSteps)
        if (step == candidate) return true;
    return false;
}
#endif

}  // namespace

HVRPlotView* HVRPlotView::create(const std::string& plotId) {
    auto* view = new (std::nothrow) HVRPlotView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init(plotId));
}

HVRPlotView::~HVRPlotView() {
    // The sheet is taken only for the player's own bust, so most of the other dialogues have
    // nothing to release here.
    if (m_generalSheetLoaded) HVRLoadSprite::doResourceByGeneralIndex(1, false);
}

bool HVRPlotView::init(const std::string& plotId) {
    if (!HVRAniNode::init()) return false;
    m_plotId = plotId;
    // Read once, so the delay, the ignored taps and getGuideNode keep following this step even if
    // the guide moves on while the box is open.
    m_stepId = HVRGuideController::share()->getCurrentId();
    Node* root = CCBLoadFile(kLayout, this, this);
    // These four nodes are used without null checks later on; every other bound member is checked
    // before use.
    if (!root || !m_mainNode || !m_main2Node || !m_iconNode || !m_txtNode) return false;
    setContentSize(root->getContentSize());
    if (m_atkBtn) {
        setButtonTitle(m_atkBtn.get(), HVRRecordHelpers::text("3000006").c_str());
        m_atkBtn->setVisible(false);
        // Pressed only once the view is clickable.
        m_atkBtn->setEnabled(false);
    }
    m_buildingGuide = false;
    // Needs the bound nodes, so it comes after the layout load, and it must run before onEnter
    // because playEntry reads the mode chosen here.
    refreshWord();
    HVRSoundController::sharedSound()->playEffects("ui_guide");
    return true;
}

void HVRPlotView::refreshWord() {
    m_clickable = false;
    auto prop = [this](const char* attribute) { return HVRCommonUtils::getPropById(m_plotId, attribute); };
    const std::string content = prop("content");
    const std::string figure = prop("figure");
    // Exactly one bar in the name selects two speakers. A plain name, or one with two bars, goes
    // to the one-speaker layout.
    if (splitBar(prop("name")).size() == 2) {
        fillTwoSpeakers(content, figure);
        return;
    }
    fillOneSpeaker(content, figure, prop("seat"), prop("at"), prop("button"), prop("buttontext"), prop("hide"));
}

void HVRPlotView::fillOneSpeaker(const std::string& content, const std::string& figure, const std::string& seat,
                                 const std::string& at, const std::string& button, const std::string& buttonText,
                                 const std::string& hide) {
    const Size win = Director::getInstance()->getWinSize();
    m_mode = kFigureLeft;
    m_main2Node->setVisible(false);
    m_iconNode->setVisible(true);
    m_txtNode->setVisible(true);
    // The name label is blanked in this layout; the record's name serves only to choose between
    // the layouts.
    setLabelText(m_nameText.get(), "");
    setLabelText(m_contentText.get(), HVRRecordHelpers::text(content));

    // A higher seat puts the box lower: in a window 1136 high, seat "3" gives 568 - 200 = 368. Any
    // value other than "2", "3" or "4" leaves it at the centre.
    float drop = 0;
    if (seat == "2") drop = 100;
    else if (seat == "3") drop = 200;
    else if (seat == "4") drop = 300;
    m_mainNode->setPositionY(win.height / 2 - drop);

    if (skipNode) {
        if (HVRGuideController::share()->canSkip()) {
            // Half the touch area's width keeps it inside the right edge: with a window 640 wide
            // and an area 120 wide, the node sits at x 580. Without a touch node it sits on the
            // edge itself.
            const float half = m_skipTouchNode ? m_skipTouchNode->getContentSize().width / 2 : 0;
            skipNode->setVisible(true);
            skipNode->setPosition(win.width - half, win.height / 2);
            setLabelText(m_txtSkip.get(), HVRRecordHelpers::text("77776900"));
        } else {
            skipNode->setVisible(false);
        }
    }

    // Figure "1" stands for the player, whose bust follows the body picture. This branch ignores
    // "at": the mode stays kFigureLeft and the nodes keep their layout positions.
    if (figure == "1") {
        const std::string body = HVRGlobalData::shared()->playerInfo.getBodyPic();
        const char* general = body == HVRCommonUtils::getUserMiddlePic("g026") ? "g026" : "g044";
        // Guarded so that one load is matched by the single release in the destructor.
        if (!m_generalSheetLoaded) {
            HVRLoadSprite::doResourceByGeneralIndex(1, true);
            m_generalSheetLoaded = true;
        }
        m_figure = HVRLoadSprite::createSprite(HVRCommonUtils::getUserBustPic(general));
        if (m_figure) {
            HVRCommonUtils::setSpriteMaxSize(m_figure.get(), kPlayerBustSize);
            // Multiplies the scale that setSpriteMaxSize left; setting 0.82 alone would throw that
            // fitting away.
            m_figure->setScale(m_figure->getScale() * kPlayerBustScale);
            // Starts invisible here and in the branch below; playEntry fades the figure in.
            m_figure->setOpacity(0);
            m_figure->setAnchorPoint(Vec2(1, 0));
            m_figure->setFlippedX(true);
            m_iconNode->addChild(m_figure.get());
        }
    } else {
        // The record names the picture without its extension. An empty name leaves the box without
        // a figure, and one region gets a different guide picture.
        std::string picture = figure;
        if (picture == "guide_woman" && HVRGlobalData::shared()->publishRegion == "cafebazaar") picture = "guide_archer";
        m_figure = picture.empty() ? nullptr : HVRLoadSprite::createSprite(picture + ".png");
        const bool right = at == "2";
        m_mode = right ? kFigureRight : kFigureLeft;
        // Text and next mark go to the side opposite the figure: a figure at -324 has its text at
        // 125, one at 324 has it at -125.
        m_iconNode->setPositionX(right ? 324 : -324);
        if (m_contentText) m_contentText->setPositionX(right ? -125 : 125);
        if (m_nextNode) m_nextNode->setPositionX(right ? -286 : 286);
        if (m_figure) {
            m_figure->setOpacity(0);
            m_figure->setAnchorPoint(right ? Vec2(1, 0) : Vec2(0, 0));
            // The picture is mirrored on the left and used as drawn on the right.
            m_figure->setFlippedX(!right);
            m_iconNode->addChild(m_figure.get());
        }
    }

    // The button takes the place of the next mark. It can be seen at once but stays disabled until
    // the timer in onEnter fires.
    if (button == "1" && m_atkBtn) {
        m_atkBtn->setVisible(true);
        setButtonTitle(m_atkBtn.get(), HVRRecordHelpers::text(buttonText).c_str());
        if (m_nextNode) m_nextNode->setVisible(false);
    }
    // Hides only the figure and the text. The view itself stays visible, so it goes on claiming
    // touches.
    if (hide == "1") {
        m_iconNode->setVisible(false);
        m_txtNode->setVisible(false);
    }
}

void HVRPlotView::fillTwoSpeakers(const std::string& content, const std::string& figure) {
    m_mode = kTwoSpeakers;
    // Moves are relative to the layout position, so a second call on the same view would shift
    // everything again.
    auto shiftX = [](Node* node, float dx) {
        if (node) node->setPositionX(node->getPositionX() + dx);
    };
    // Figures start 600 to the left and texts 700 to the right; playEntry slides them back by the
    // same amounts. The main node's 170 is a lasting shift.
    shiftX(m_iconNode.get(), -600);
    shiftX(m_icon2Node.get(), -600);
    shiftX(m_txtNode.get(), 700);
    shiftX(m_txt2Node.get(), 700);
    shiftX(m_mainNode.get(), 170);
    setLabelText(m_nameText.get(), "");
    setLabelText(m_name2Text.get(), "");
    const std::vector<std::string> contents = splitBar(content);
    // Without exactly two pieces the labels keep the layout's text; the figures below follow the
    // same rule.
    if (contents.size() == 2) {
        setLabelText(m_contentText.get(), HVRRecordHelpers::text(contents[0]));
        setLabelText(m_content2Text.get(), HVRRecordHelpers::text(contents[1]));
    }
    const std::vector<std::string> figures = splitBar(figure);
    if (figures.size() == 2) {
        m_figure = HVRLoadSprite::createSprite(figures[0] + ".png");
        m_figure2 = HVRLoadSprite::createSprite(figures[1] + ".png");
        // No opacity is set here, since these figures slide in with their nodes instead of fading.
        if (m_figure) {
            m_figure->setAnchorPoint(Vec2::ZERO);
            m_iconNode->addChild(m_figure.get());
        }
        // Unlike m_iconNode, the second icon node is not guaranteed by init.
        if (m_figure2 && m_icon2Node) {
            m_figure2->setAnchorPoint(Vec2::ZERO);
            m_icon2Node->addChild(m_figure2.get());
        }
    }
    m_main2Node->setVisible(true);
}

// Step "3070400" waits 3 s and an unlisted step 0.5 s. With the test tools, on a test platform and
// server, "3070500" waits 2 s and the other unlisted steps 1 s.
float HVRPlotView::clickableDelay() const {
    if (m_stepId == "3070200" || m_stepId == "3070300") return 2.0f;
    if (m_stepId == "3070400") return 3.0f;
#ifdef HVR_TEST_TOOLS
    if (HVRCommonUtils::isTestPlatformAndServer()) return m_stepId == "3070500" ? 2.0f : 1.0f;
#endif
    return 0.5f;
}

// Independent of m_clickable: in these steps a tap stays without effect even after the delay.
// autoClick does not ask here, so it can still close the box.
bool HVRPlotView::tapsIgnored() const {
    if (m_stepId == "3070200" || m_stepId == "3070300" || m_stepId == "3070400") return true;
#ifdef HVR_TEST_TOOLS
    if (m_stepId == "3070500" && HVRCommonUtils::isTestPlatformAndServer()) return true;
#endif
    return false;
}

void HVRPlotView::onEnter() {
    HVRAniNode::onEnter();
    // Paired with the popup-out notice in onExit, so each entry is matched by one exit.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPopupViewIn);
    bool swallow = true;
#ifdef HVR_TEST_TOOLS
    if (HVRCommonUtils::isTestPlatformAndServer() && isTestGateStep(m_stepId)) swallow = false;
#endif
    // With swallowing off, the box still handles the touch but lets listeners below receive it
    // too.
    setSwallowsTouches(swallow);
    setTouchEnabled(true);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(kLoopTimeline);
    playEntry();
    // The timer opens the box to taps and enables the button together. It captures this view, and
    // onExit cancels it with the other callbacks.
    scheduleOnce(
        [this](float) {
            m_clickable = true;
            if (m_atkBtn) m_atkBtn->setEnabled(true);
        },
        clickableDelay(), kClickableKey);
}

void HVRPlotView::playEntry() {
    if (m_mode == kTwoSpeakers) {
        auto slide = [](Node* node, float wait, float dx) {
            if (!node) return;
            // The parts arrive in turn: first figure 0 to 0.3 s, first text 0.3 to 0.6 s, second
            // figure 0.5 to 0.8 s, second text 0.8 to 1.1 s.
            node->runAction(Sequence::create({DelayTime::create(wait), MoveBy::create(0.3f, Vec2(dx, 0))}));
        };
        slide(m_iconNode.get(), 0, 600);
        slide(m_txtNode.get(), 0.3f, -700);
        slide(m_icon2Node.get(), 0.5f, 600);
        slide(m_txt2Node.get(), 0.8f, -700);
        return;
    }
    if (m_figure) m_figure->runAction(Sequence::create({DelayTime::create(0.15f), FadeIn::create(0.1f)}));
    const float winWidth = Director::getInstance()->getWinSize().width;
    // The text node slides from its layout position to half the window width, keeping its height.
    m_txtNode->runAction(MoveTo::create(0.15f, Vec2(winWidth / 2, m_txtNode->getPositionY())));
}

void HVRPlotView::onExit() {
    setTouchEnabled(false);
    unscheduleAllCallbacks();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPopupViewOut);
    HVRAniNode::onExit();
}

bool HVRPlotView::onTouchBegan(Touch* touch, Event* event) {
    if (!getParent() || !isVisible()) return false;
    // The view claims the touch itself, so a press on the button is passed on by hand. Before the
    // delay has passed the button is told nothing.
    if (m_clickable && m_atkBtn && m_atkBtn->isVisible() && isTouchInside(m_atkBtn.get(), touch))
        m_atkBtn->onTouchBegan(touch, event);
    // Claimed even when nothing was hit, because onTouchEnded only follows a claimed touch.
    return true;
}

void HVRPlotView::onTouchEnded(Touch* touch, Event* event) {
    if (!m_clickable || tapsIgnored()) return;
    // A visible action button takes over: releasing inside it presses it, and releasing anywhere
    // else does nothing, not even close the box.
    if (m_atkBtn && m_atkBtn->isVisible()) {
        if (isTouchInside(m_atkBtn.get(), touch)) m_atkBtn->onTouchEnded(touch, event);
        return;
    }
    // Checked before the general close, so a tap on the skip area skips the guide and does not
    // count as reading on.
    if (skipNode && skipNode->isVisible() && m_skipTouchNode && isTouchInside(m_skipTouchNode.get(), touch)) {
        HVRGuideController::share()->skip();
        return;
    }
    // Cleared first, so another tap during the closing is ignored.
    m_clickable = false;
    onCloseClick();
}

void HVRPlotView::close(bool withReward) {
    // The overlay drops this view while "plot_play_over" runs.
    HVRSafeObject<HVRPlotView> self(this);
    if (m_plotId == kStoryEndPlot) {
        if (HVRGameUI* gui = HVRSingleton<HVRGameUI>::existing()) gui->setNewPlotFinish();
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPlotPlayOver);
    // Evaluated after the listeners have run, so it sees the guide state they left behind. The
    // held reference above keeps m_buildingGuide readable.
    if (withReward && m_buildingGuide && !HVRGuideController::share()->isInTutorial())
        HVRGuideController::share()->getBuildGuideReward();
}

void HVRPlotView::onCloseClick(Ref*, Control::EventType) { close(true); }

void HVRPlotView::onAtkClick(Ref*, Control::EventType) { close(false); }

void HVRPlotView::autoClick() {
    // Takes effect even before the delay is over, and goes through onCloseClick, so the reward
    // request can follow.
    m_clickable = false;
    onCloseClick();
}

void HVRPlotView::setBuildingGuide(bool on) {
    HVRGuideController* guide = HVRGuideController::share();
    // Only switching on can be refused; switching off works at any time.
    if (on && (guide->isInNewGuide() || guide->isInTutorial())) return;
    m_buildingGuide = on;
}

Node* HVRPlotView::getGuideNode() {
    // A visible action button wins in every step, including "3070500".
    if (m_atkBtn && m_atkBtn->isVisible()) return m_atkBtn.get();
    if (m_stepId == "3070500") return nullptr;
    return m_mainNode.get();
}

SelectorResolver::MenuItemHandler HVRPlotView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRPlotView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    HVR_BIND_CONTROL_SELECTOR("onAtkClick", onAtkClick);
    return {};
}

bool HVRPlotView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Each string must equal the node's name in the layout. A name not listed returns false.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_txtNode", Node*, m_txtNode);
    HVR_BIND_MEMBER("m_atkBtn", ControlButton*, m_atkBtn);
    HVR_BIND_MEMBER("m_content2Text", HVRLabel*, m_content2Text);
    HVR_BIND_MEMBER("m_name2Text", HVRLabel*, m_name2Text);
    HVR_BIND_MEMBER("m_main2Node", Node*, m_main2Node);
    HVR_BIND_MEMBER("m_icon2Node", Node*, m_icon2Node);
    HVR_BIND_MEMBER("m_txt2Node", Node*, m_txt2Node);
    HVR_BIND_MEMBER("m_nextNode", Node*, m_nextNode);
    HVR_BIND_MEMBER("m_next2Node", Node*, m_next2Node);
    HVR_BIND_MEMBER("m_leftArr", Sprite*, m_leftArr);
    HVR_BIND_MEMBER("m_rightArr", Sprite*, m_rightArr);
    HVR_BIND_MEMBER("skipNode", Node*, skipNode);
    HVR_BIND_MEMBER("m_txtSkip", HVRLabel*, m_txtSkip);
    HVR_BIND_MEMBER("m_skipTouchNode", Node*, m_skipTouchNode);
    return false;
}
