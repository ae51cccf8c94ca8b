/*
 * Builds a card with a clipped picture, a text and a count, whose closing light depends on the
 * type number. create() stores the arguments; init() holds the sheet, loads the layout and picks
 * the frame, and the colour flag it sets is read later by show_light_red(). show() places the card
 * and starts one sequence: open, stay, light, removal. flyHint() may still move the card after
 * that, because the sequence only scales it. Layer, height and picture come from FlyHint's static
 * helpers, and the shared removal notice clears cards of the other kinds too.
 */
#include "view/guiExt/FlyHint_new.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "view/guiExt/FlyHint.h"

using namespace engine;

namespace {

constexpr float kPictureMax = 500;
constexpr float kBluePictureMax = 350;
const Size kClip(500, 250);
const Size kBlueClip(400, 400);
constexpr float kOpenSeconds = 0.2f;
constexpr float kStay = 1;
// Must outlast both closing effects, the 0.1 s run and the 0.2 s fade, or the card would leave in
// the middle of them.
constexpr float kLightStay = 0.25f;
constexpr float kLightRun = 0.1f;
constexpr float kPictureFade = 0.2f;

// Ten numbers in a row: for 107300 it accepts 107300 to 107309, and 107310 is outside.
bool inRange(int type, int first) { return type >= first && type <= first + 9; }

}  // namespace

FlyHint_new* FlyHint_new::create(const std::string& icon, const std::string& title, const std::string& content,
                                 const std::string& text, int count, const std::string& typeText, bool centred,
                                 int flag, float time, float offset, bool packFlag) {
    auto* card = new (std::nothrow) FlyHint_new();
    if (!card) return nullptr;
    card->m_icon = icon;
    card->m_title = title;
    card->m_content = content;
    card->m_text = text;
    card->m_count = count;
    card->m_typeText = typeText;
    card->m_centred = centred;
    card->m_flag = flag;
    card->m_time = time;
    card->m_offset = offset;
    return autoreleasedOrNull(card, card->init(packFlag));
}

FlyHint_new* FlyHint_new::flyHint(const std::string& icon, const std::string& title, const std::string& content,
                                  const std::string& text, int count, const std::string& typeText, bool centred,
                                  int flag, float time, float offset, bool centreOnWindow, float heightFraction) {
    FlyHint_new* card = create(icon, title, content, text, count, typeText, centred, flag, time, offset, false);
    if (!card) return nullptr;
    const Size window = Director::getInstance()->getWinSize();
    // show() has already set a position inside create(), and these lines replace it.
    // centreOnWindow wins over heightFraction; 0.25 in a window 1000 high gives y = 250.
    if (centreOnWindow)
        card->setPosition(window.width / 2, window.height / 2);
    else if (heightFraction > 0)
        card->setPosition(window.width / 2, heightFraction * window.height);
    return card;
}

FlyHint_new::~FlyHint_new() {
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool FlyHint_new::init(bool packFlag) {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout can fail, so that the destructor releases the sheet on that path as
    // well.
    m_holdsSheet = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_packFlag = packFlag;
    m_shown = m_red = m_green = m_blue = false;
    for (Node* light : {m_light_red.get(), m_light_green.get(), m_light_blue.get()})
        if (light) light->setVisible(false);

    if (!m_icon.empty()) {
        m_picture = FlyHint::makePicture(m_icon, m_packFlag);
        // makePicture() can also return a number label. When the picture is no Sprite the cast
        // gives null, and the size limit and the flip are skipped.
        auto* sprite = dynamic_cast<Sprite*>(m_picture.get());
        const int type = std::atoi(m_typeText.c_str());
        if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, kPictureMax, true);
        Size clip = kClip;
        // Sets all four frames in one call, so the layout's own visibility cannot leave a second
        // one on.
        auto frames = [this](bool red, bool green, bool yellow, bool blue) {
            if (m_rednode) m_rednode->setVisible(red);
            if (m_greennode) m_greennode->setVisible(green);
            if (m_yelnode) m_yelnode->setVisible(yellow);
            if (m_bluenode) m_bluenode->setVisible(blue);
        };
        if (inRange(type, 107300)) {
            if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, kBluePictureMax, true);
            frames(false, false, false, true);
            m_blue = true;
            clip = kBlueClip;
            if (m_picture) m_picture->setAnchorPoint(Vec2(0, 0.1f));
        } else {
            // Types 107000 to 107009 and 107100 to 107109 share red. A type in none of the ranges,
            // such as 0 from a text without a number, calls no frames(): the frames stay as the
            // layout has them, and no light runs at the end.
            if (inRange(type, 107000) || inRange(type, 107100)) {
                frames(true, false, false, false);
                m_red = true;
            } else if (inRange(type, 107200)) {
                frames(false, true, false, false);
                m_green = true;
            }
            if (sprite) sprite->setFlippedX(true);
            if (m_picture) m_picture->setAnchorPoint(Vec2(0, 0.5f));
        }
        // The clip cuts off what the picture has beyond 500 by 250, or 400 by 400 for blue. It is
        // made even when there is no picture.
        HVRClipNode* window = HVRClipNode::create(clip);
        m_clip = window;
        if (m_picture) window->addChild(m_picture.get());
        if (m_picContainer) m_picContainer->addChild(window);
    }
    if (m_contentText) {
        m_contentText->setString(m_text);
        m_contentText->setLocalZOrder(100);
    }
    if (m_contentText_num) {
        m_contentText_num->setString("+" + std::to_string(m_count));
        m_contentText_num->setLocalZOrder(101);
    }
    show();
    return true;
}

void FlyHint_new::show() {
    m_shown = true;
    if (!FlyHint::present(this)) return;
    const Size window = Director::getInstance()->getWinSize();
    if (m_centred) {
        setPosition(window.width / 2, window.height / 2);
    } else {
        const float y = FlyHint::cardHeight(HVRDialogController::getInstance()->getTouchPoint().y, m_offset);
        // The height is halved after cardHeight() has applied its drop: touch 500, offset 0 and
        // window height 1000 give 640 and then 320.
        setPosition(window.width / 2, y * 0.5f);
    }
    setScaleY(0);
    // The light starts at 1.2 s and the card leaves at 1.45 s, without the fold that FlyHint has.
    runAction(Sequence::create({EaseExponentialIn::create(ScaleTo::create(kOpenSeconds, 1, 1)),
                                DelayTime::create(kStay), CallFunc::create(this, &FlyHint_new::showLightNow),
                                DelayTime::create(kLightStay), CallFunc::create(this, &FlyHint_new::removeSelfNow)}));
}

void FlyHint_new::show_light_red() {
    // init() sets at most one of the flags, so the order of these tests does not matter. With none
    // set, for example without an icon, only the light is left out; the texts still hide.
    Node* light = m_green ? m_light_green.get() : m_red ? m_light_red.get() : m_blue ? m_light_blue.get() : nullptr;
    if (light) {
        light->setVisible(true);
        light->runAction(MoveTo::create(kLightRun, Vec2(Director::getInstance()->getWinSize().width, 0)));
    }
    if (m_picture) m_picture->runAction(FadeOut::create(kPictureFade));
    for (Node* node : {static_cast<Node*>(m_contentText.get()), m_greennode.get(),
                       static_cast<Node*>(m_contentText_num.get())})
        if (node) node->setVisible(false);
}

void FlyHint_new::removeSelfNow() { removeSelf(nullptr); }

void FlyHint_new::removeSelf(Ref*) { removeFromParentAndCleanup(true); }

void FlyHint_new::onEnter() {
    Node::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &FlyHint_new::removeSelf,
                                                                   notice::kRemoveAllHint);
}

void FlyHint_new::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRemoveAllHint);
    Node::onExit();
}

// Null means either an unknown name or a node that the layout did not supply.
Node* FlyHint_new::getNode(const std::string& member) const {
    if (member == "m_rednode") return m_rednode.get();
    if (member == "m_greennode") return m_greennode.get();
    if (member == "m_yelnode") return m_yelnode.get();
    if (member == "m_bluenode") return m_bluenode.get();
    if (member == "m_light_red") return m_light_red.get();
    if (member == "m_light_green") return m_light_green.get();
    if (member == "m_light_blue") return m_light_blue.get();
    if (member == "m_picContainer") return m_picContainer.get();
    return nullptr;
}

bool FlyHint_new::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_contentText_num", HVRLabel*, m_contentText_num);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    HVR_BIND_MEMBER("m_greennode", Node*, m_greennode);
    HVR_BIND_MEMBER("m_rednode", Node*, m_rednode);
    HVR_BIND_MEMBER("m_yelnode", Node*, m_yelnode);
    HVR_BIND_MEMBER("m_bluenode", Node*, m_bluenode);
    HVR_BIND_MEMBER("m_light_red", Node*, m_light_red);
    HVR_BIND_MEMBER("m_light_green", Node*, m_light_green);
    HVR_BIND_MEMBER("m_light_blue", Node*, m_light_blue);
    return false;
}
