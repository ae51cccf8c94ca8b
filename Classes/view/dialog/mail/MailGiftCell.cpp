/*
 * Shows the gift slot and keeps it in step with the item chosen elsewhere. A tap on m_sprChoose
 * opens the chooser, and the choice comes back not as a return value but as a kMailGiftChoose
 * notification, which refreshData() receives while the cell is on stage. refreshData() also
 * re-reads the count of the consumed item, and that count decides whether the next tap is
 * accepted.
 */
#include "view/dialog/mail/MailGiftCell.h"

#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/SelfParticle.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/mail/MailGiftItemView.h"
#include "view/dialog/mail/MailGiftView.h"
#include "view/dialog/mail/MailWritePopUpView.h"

using namespace engine;
using HVRRecordHelpers::text;

// The listener captures this cell, so it must not outlive it; onEnter() and onExit() switch it on
// and off.
MailGiftCell::MailGiftCell()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
      }) {}

MailGiftCell::~MailGiftCell() = default;

MailGiftCell* MailGiftCell::create(const Size& size, int itemId) {
    auto* cell = new (std::nothrow) MailGiftCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(size, itemId));
}

bool MailGiftCell::initWith(const Size& size, int itemId) {
    if (!Layer::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_lblTitle) m_lblTitle->setString(text("102160"));
    if (m_lblName) m_lblName->setString(text("101381"));
    // Item ids of 0 or below become a null object, which refreshData() turns into -1.
    refreshData(itemId > 0 ? Integer::create(itemId) : nullptr);
    m_chooserSize = size;
    // The glow gets its own layer beside the icon holder, at the same position and size, so
    // clearing the glow leaves the icon alone. If the holder has no parent, there is no layer and
    // addEffect() does nothing.
    if (m_headNode && m_headNode->getParent()) {
        m_glowLayer = Layer::create();
        m_glowLayer->setContentSize(m_headNode->getContentSize());
        m_glowLayer->setPosition(m_headNode->getPosition());
        m_headNode->getParent()->addChild(m_glowLayer.get());
    }
    addEffect();
    return true;
}

void MailGiftCell::onEnter() {
    Layer::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &MailGiftCell::refreshData,
                                                                   notice::kMailGiftChoose);
    m_touch.setEnabled(true);
}

// Undoes onEnter() in reverse order, so no choice is delivered to a cell that has left the stage.
void MailGiftCell::onExit() {
    m_touch.setEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMailGiftChoose);
    Layer::onExit();
}

// The cast yields null for a null object as well as for one of another type, and both clear the
// slot to -1.
void MailGiftCell::refreshData(Ref* object) {
    auto* chosen = dynamic_cast<Integer*>(object);
    m_itemId = chosen ? chosen->getValue() : -1;
    HVRToolController* tools = HVRToolController::getInstance();
    // The lookup is guarded because its result is dereferenced at once; an unknown item counts as
    // 0 and so blocks the chooser.
    const int count = tools->hasToolInfo(MailWritePopUpView::kGiftConsumeItem)
                          ? tools->getToolInfoById(MailWritePopUpView::kGiftConsumeItem)->getCNT()
                          : 0;
    if (m_lblDes) m_lblDes->setString(text("101382", {std::to_string(count)}));
    m_canChoose = count > 0;
    MailGiftView::addToolIcon(m_itemId, m_headNode.get(), m_lblInfo.get(), nullptr);
}

// Acts when the finger goes down, without waiting for its release. A refused touch is left to
// others.
bool MailGiftCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_canChoose || !isTouchInside(m_sprChoose.get(), touch)) return false;
    onChooseItem();
    return true;
}

void MailGiftCell::onChooseItem() {
    if (MailGiftItemView* chooser = MailGiftItemView::create(m_chooserSize))
        HVRDialogController::getInstance()->addDialog(chooser, false, true);
}

void MailGiftCell::removeEffect() {
    if (m_glowLayer) m_glowLayer->removeAllChildren();
}

// Clearing first keeps repeated calls from piling up particles.
void MailGiftCell::addEffect() {
    removeEffect();
    if (!m_glowLayer) return;
    struct Glow {
        const char* prefix;
        Vec2 a, b;
    };
    // Two prefixes, numbers 1 and 3, and two positions make up to eight particles: "UIGlow_LR_1"
    // and "UIGlow_LR_3" sit 70 right and left of the layer's origin, the "UD" pair 70 above and
    // below it.
    const Glow glows[] = {{"UIGlow_LR_", Vec2(70, 0), Vec2(-70, 0)}, {"UIGlow_UD_", Vec2(0, 70), Vec2(0, -70)}};
    for (const Glow& glow : glows)
        for (int number : {1, 3}) {
            // The longest name has 11 characters and its terminator, well within 32.
            char name[32];
            std::snprintf(name, sizeof name, "%s%d", glow.prefix, number);
            for (const Vec2& at : {glow.a, glow.b})
                if (Node* particle = HVRParticleController::createParticle(name, at)) m_glowLayer->addChild(particle);
        }
}

// Called during the layout load in initWith(), before the labels get their texts.
bool MailGiftCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_headNode", Node*, m_headNode);
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_lblDes", HVRLabel*, m_lblDes);
    HVR_BIND_MEMBER("m_lblName", HVRLabel*, m_lblName);
    HVR_BIND_MEMBER("m_lblInfo", HVRLabel*, m_lblInfo);
    HVR_BIND_MEMBER("m_sprChoose", Sprite*, m_sprChoose);
    HVR_BIND_MEMBER("m_plusSprite", Scale9Sprite*, m_plusSprite);
    return false;
}
