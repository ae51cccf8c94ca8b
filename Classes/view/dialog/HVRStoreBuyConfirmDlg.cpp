/*
 * Asks the player to confirm a store purchase, with an optional choice of how many units, and
 * plays the bought item's flight to a target afterwards. Slider, edit box and plus/minus buttons
 * all feed one count, from which the cost text and its colour follow. Pressing OK checks the
 * funds, asks again for several units, then runs the caller's call-back and waits for a success
 * notification or a timeout. Success starts a chain of timed effects that ends by closing the
 * dialog; a timeout just ends the wait. Closing can come from several paths, so it is guarded to
 * take effect once.
 */
#include "view/dialog/HVRStoreBuyConfirmDlg.h"

#include <algorithm>
#include <climits>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCountControls.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRCountEntry.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/HVRUseResToolDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
// Keys of the scheduled steps, needed to cancel them by name: endWait drops the first, closeDialog
// the other two as well.
constexpr char kWaitTimeout[] = "buyWaitTimeout";
constexpr char kShowEffect[] = "buyShowEffect";
constexpr char kFlyIcon[] = "buyFlyIcon";
constexpr const char* kBagParticles[] = {"MallBag_1", "MallBag_2", "MallBag_3"};

// Looks the id up only after checking that it is known, so callers get null for an unknown item.
HVRToolInfo* recordOf(int itemId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId) : nullptr;
}

int ownedUnits(int itemId) {
    HVRToolInfo* item = recordOf(itemId);
    // An unknown item counts as none owned, so a price in that item can't be met unless the cost
    // is 0.
    return item ? item->getCNT() : 0;
}
}  // namespace

HVRStoreBuyConfirmDlg* HVRStoreBuyConfirmDlg::create(const std::string& picture, const std::string& name,
                                                     const std::string& description, int unitPrice, int quality,
                                                     int costType, int amount) {
    auto* dialog = new (std::nothrow) HVRStoreBuyConfirmDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(picture, name, description, unitPrice, quality, costType, amount));
}

HVRStoreBuyConfirmDlg* HVRStoreBuyConfirmDlg::show(const std::string& picture, const std::string& name,
                                                   const std::string& description, int unitPrice, int quality,
                                                   CallFuncO* yesCallback, const Vec2& startPosition, int costType,
                                                   int amount) {
    HVRStoreBuyConfirmDlg* dialog = create(picture, name, description, unitPrice, quality, costType, amount);
    if (!dialog) return nullptr;
    dialog->setYesCallback(yesCallback);
    // Set before the dialog is added, because showDialog, run on entering the stage, starts the
    // icon's flight from this position.
    dialog->setStartPos(startPosition);
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    return dialog;
}

HVRStoreBuyConfirmDlg::~HVRStoreBuyConfirmDlg() {
    // The edit box was given this dialog as its delegate and may outlive it.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

bool HVRStoreBuyConfirmDlg::init(const std::string& picture, const std::string& name, const std::string& description,
                                 int unitPrice, int quality, int costType, int amount) {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    // A negative price is treated as free.
    m_unitPrice = std::max(0, unitPrice);
    m_costType = costType;

    if (m_subNode) {
        const Size area = m_subNode->getContentSize();
        // Height 0 leaves the label free to grow downwards while it wraps at the area's width, so
        // its real height can be measured below.
        HVRLabel* text = HVRLabel::create(description, 24, Size(area.width, 0), TextHAlignment::LEFT, TextVAlignment::TOP);
        if (text) {
            text->setAnchorPoint(Vec2(0, 1));
            const float height = text->getContentSize().height * text->getScaleY();
            // Text that fits is placed directly; only longer text gets a scroll view.
            if (height > area.height) {
                ScrollView* scroll = ScrollView::create(area);
                scroll->setDirection(ScrollView::Direction::VERTICAL);
                scroll->setContentSize(Size(area.width, height));
                text->setPosition(0, height);
                scroll->addChild(text);
                // The y axis points up, so offset 0 would show the end of the text. With a height
                // of 300 in an area of 200 the offset is -100, which brings the first line to the
                // top.
                scroll->setContentOffset(Vec2(0, area.height - height));
                m_subNode->addChild(scroll);
            } else {
                text->setPosition(0, area.height);
                m_subNode->addChild(text);
            }
        }
    }
    if (m_nodeIcon) {
        // Remembers the layout's own position and scale, because showDialog moves the icon away
        // and animates it back to these values.
        m_iconPlace = m_nodeIcon->getPosition();
        m_iconScale = m_nodeIcon->getScale();
        const Vec2 place = m_sprIconBG ? m_sprIconBG->getPosition() : Vec2::ZERO;
        // A negative quality means no frame. The frame is added before the picture so that the
        // picture is drawn over it.
        if (quality >= 0)
            if (Sprite* frame = Sprite::createWithSpriteFrame(
                    HVRLoadSprite::loadResource(HVRCommonUtils::getToolBgByColor(quality).c_str()))) {
                frame->setPosition(place);
                m_nodeIcon->addChild(frame);
            }
        if (!picture.empty())
            if (Sprite* icon = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(picture.c_str()))) {
                icon->setPosition(place);
                m_nodeIcon->addChild(icon);
            }
        if (amount > 0) {
            auto* badge = Scale9Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("BG_quatnity.png"));
            if (badge) {
                badge->setColor(HVRCommonUtils::getItemColor(quality));
                badge->setOpacity(200);
                badge->setName("amountBadge");
                m_nodeIcon->addChild(badge);
            }
            HVRLabel* count = HVRLabel::create(HVRCommonUtils::ITOA_K(amount), 20.f);
            if (count) {
                count->setName("amountText");
                m_nodeIcon->addChild(count);
            }
        }
    }
    if (m_lblTitle) m_lblTitle->setString(name);
    if (m_lblDesc) m_lblDesc->setString(H::text("104919"));
    if (m_btnOk) m_btnOk->setTouchPriority(-1);
    if (m_costNode) {
        m_costNode->removeAllChildren();
        // Types 0 to 7 are resources with an icon of their own; anything above 7 is the id of an
        // item used as currency. The same boundary decides in isAffordable and keypressedBtnOk, so
        // the three must change together. A negative type shows no icon.
        if (m_costType >= 0 && m_costType <= 7) {
            const std::string icon = HVRCommonUtils::getResourceIconByType(m_costType);
            if (!icon.empty())
                if (Sprite* sprite = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(icon.c_str())))
                    m_costNode->addChild(sprite);
        } else if (m_costType > 7) {
            Node* holder = Node::create();
            Sprite* frame = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource("Items_icon_kuang2.png"));
            const Size frameSize = frame ? frame->getContentSize() : Size(100, 100);
            if (frame) holder->addChild(frame);
            HVRCommonUtils::createGoodsIcon(m_costType, holder, Size(frameSize.width - 20, frameSize.height - 20),
                                         nullptr, nullptr, nullptr);
            // Shrinks frame and icon together to a width of 38. A frame 95 wide holds an icon of
            // at most 75 and is scaled by 38 / 95 = 0.4.
            holder->setScale(frameSize.width > 0 ? 38 / frameSize.width : 1);
            holder->setPositionY(-5);
            m_costNode->addChild(holder);
        }
    }
    // Stays hidden until the entry animation in showDialog shows it.
    if (m_sprBG) m_sprBG->setVisible(false);
    if (m_lblEffect) {
        m_lblEffect->setString(H::text("104901"));
        m_lblEffect->setVisible(false);
    }
    if (m_sprEffect) m_sprEffect->setOpacity(0);
    if (m_numNode) m_numNode->setVisible(false);
    // Needs the bound cost label as well as the price and cost type set above.
    setCostString();
    return true;
}

// --- the cost and the count ---

bool HVRStoreBuyConfirmDlg::isAffordable() const {
    const long long cost = total();
    if (m_costType > 7) return ownedUnits(m_costType) >= cost;
    // The resource check takes an int, so a larger cost is refused before the cast could cut it:
    // 3,000,000,000 is above INT_MAX and counts as not affordable.
    return cost <= INT_MAX && HVRCommonUtils::isEnoughResourceByType(m_costType, static_cast<int>(cost));
}

void HVRStoreBuyConfirmDlg::setCostString() {
    if (!m_costNum) return;
    m_costNum->setString(CC_CMDITOAL(static_cast<long>(total())));
    m_costNum->setColor(isAffordable() ? Color3B::WHITE : Color3B::RED);
}

void HVRStoreBuyConfirmDlg::setCount(long long count) {
    // Keeps the count between 1 and the maximum, and treats a maximum below 1 as 1. With a maximum
    // of 50, 80 becomes 50 and 0 becomes 1. The parameter is 64 bits wide so that callers can step
    // past the int range before the limit applies.
    m_count = static_cast<int>(std::max<long long>(1, std::min<long long>(count, std::max(1, m_max))));
    // Moving the slider from code can trigger moveSlider, which would derive the count again from
    // the slider's position. The flag makes it ignore such moves.
    m_settingSlider = true;
    hvr_count_controls::show(m_slider.get(), m_count, m_max);
    m_settingSlider = false;
    if (m_editBox) m_editBox->setText(CC_CMDITOA(m_count));
    setCostString();
}

void HVRStoreBuyConfirmDlg::showSliderBar(int maximum) {
    m_max = std::max(1, maximum);
    m_count = 1;
    // Slider and edit box are created on the first call only; later calls reuse them with the new
    // maximum.
    if (!m_slider)
        m_slider = hvr_count_controls::addSlider(m_barNode.get(), 18, m_max, 0,
                                                 [this] { moveSlider(nullptr, Control::EventType::VALUE_CHANGED); });
    if (m_slider) {
        m_settingSlider = true;
        // The slider works in shares of the maximum, so its low end is the share of one unit: 0.02
        // for a maximum of 50. This can't then be dragged down to zero units.
        m_slider->setMinimumValue(1.f / m_max);
        m_settingSlider = false;
    }
    if (!m_editBox) m_editBox = hvr_count_controls::addBox(m_editNode.get(), this);
    // Resets the count to 1 and brings slider, box and cost into line with it.
    setCount(1);
    if (m_numNode) m_numNode->setVisible(true);
}

void HVRStoreBuyConfirmDlg::setSlideeBarDefault(int n) {
    // Limited by the current maximum, and showSliderBar resets the count, so call this after it.
    // Values of 1 or less leave the count alone.
    if (n > 1) setCount(n);
}

void HVRStoreBuyConfirmDlg::moveSlider(Ref*, Control::EventType) {
    // The dialog's own moves follow the count; only the player's drags set it.
    if (m_settingSlider || !m_slider) return;
    // Sets the count directly instead of through setCount, which would move the slider while the
    // player is dragging it.
    m_count = hvr_count_controls::countOf(m_slider.get(), m_max);
    if (m_editBox) m_editBox->setText(CC_CMDITOA(m_count));
    setCostString();
}

// Widened before adding, so a count at INT_MAX doesn't overflow; setCount then brings the result
// back into range.
void HVRStoreBuyConfirmDlg::onAddClick(Ref*, Control::EventType) { setCount(static_cast<long long>(m_count) + 1); }

void HVRStoreBuyConfirmDlg::onSubClick(Ref*, Control::EventType) { setCount(static_cast<long long>(m_count) - 1); }

void HVRStoreBuyConfirmDlg::editBoxTextChanged(EditBox* editBox, const std::string& text) {
    const std::string digits = hvr_count::digitsOnly(text);
    // An emptied box stays empty, so the player can clear it and type a new number. The count
    // itself doesn't change until editBoxReturn.
    const std::string shown = digits.empty() ? "" : CC_CMDITOA(hvr_count::countOf(digits, INT_MAX));
    // Written back only when it differs, which leaves valid input untouched and avoids a needless
    // further change of the text.
    if (shown != text) editBox->setText(shown);
}

void HVRStoreBuyConfirmDlg::editBoxReturn(EditBox* editBox) {
    // Here the typed number takes effect, limited to the maximum; setCount also rewrites the box,
    // so an empty or too large entry is replaced by the count in use.
    setCount(hvr_count::countOf(editBox->getText(), std::max(1, m_max)));
}

// --- the purchase ---

void HVRStoreBuyConfirmDlg::keypressedBtnOk(Ref*, Control::EventType) {
    // Ignores presses while a purchase is waiting for its answer or after closing.
    if (m_waitView || m_closed) return;
    const long long cost = total();
    const std::string title = m_lblTitle ? m_lblTitle->getString() : std::string();
    // Too few currency items give just a message, while a missing resource can also offer a way to
    // get more. Both close this dialog.
    if (m_costType > 7) {
        if (ownedUnits(m_costType) < cost) {
            HVRYesNoDlg::showYesDialog(
                H::text("104957", {recordOf(m_costType) ? recordOf(m_costType)->getName() : std::string(), title}), false, nullptr);
            closeDialog();
            return;
        }
    } else if (!isAffordable()) {
        // Copied because this dialog is closed below before the player answers; the lambda must
        // hold the value and not reach through this.
        const int type = m_costType;
        const std::string resource = HVRCommonUtils::getResourceNameByType(type);
        // Only gold depends on recharging being possible; without it the message has no follow-up
        // action. Any other resource gets the offer.
        if (type != kGold || HVRCommonUtils::isRechargeAble()) {
            HVRYesNoDlg::showVariableTitle(
                H::text("104943", {resource, resource}),
                [type] {
                    HVRDialogController* dialogs = HVRDialogController::getInstance();
                    if (type == kGold) {
                        if (GoldExchangeView* view = GoldExchangeView::create()) dialogs->addDialogInView(view, true);
                    } else if (HVRUseResToolDlg* view = HVRUseResToolDlg::create(type, "", "", 0)) {
                        dialogs->addDialogInView(view, true);
                    }
                },
                H::text("104944", {resource}));
        } else {
            HVRYesNoDlg::showYesDialog(H::text("104943", {resource, resource}), false, nullptr);
        }
        closeDialog();
        return;
    }
    // A single unit is bought at once. From two on the player confirms first, with a text such as
    // "Name x 5".
    if (m_count < 2) {
        onOKBuy();
        return;
    }
    retain();
    // The confirm dialog's call-back holds this reference, so the object still exists when the
    // answer comes. If it was closed meanwhile, onOKBuy stops at its m_closed test.
    HVRSafeObject<HVRStoreBuyConfirmDlg> self(this);
    release();
    HVRYesNoDlg::showYesDialog(H::text("104954", {title + " x " + std::to_string(m_count)}), false,
                               [self] { self->onOKBuy(); });
}

void HVRStoreBuyConfirmDlg::onOKBuy() {
    // Checked again because the confirmation may be answered after the state has changed. Without
    // a call-back there is nothing to carry out the purchase, so no wait starts either.
    if (!m_yesCallback || m_waitView || m_closed) return;
    Node* parent = getParent() ? getParent() : this;
    const Size size = getContentSize();
    m_waitView = HVRWaitView::show(parent, getPosition() + Vec2(size.width / 2, size.height / 2), size, 64, 0);
    // Observer and timeout are set up before the call-back runs, so an answer that arrives during
    // the call still finds them and ends the wait.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRStoreBuyConfirmDlg::playBuyEffect,
                                                                   notice::kBuyConfirmOk);
    scheduleOnce([this](float) { purchaseFailed(); }, kWaitSeconds, kWaitTimeout);
    HVRSafeObject<CallFuncO> callback = m_yesCallback;  // the call-back may close this dialog
    // The chosen count travels to the caller as the call-back's object.
    callback->setObject(Integer::create(m_count));
    callback->execute();
}

// Shared by success, timeout, closing and leaving the stage. It can run with no wait in progress,
// since the view is cleared after its removal and tested before.
void HVRStoreBuyConfirmDlg::endWait() {
    unschedule(kWaitTimeout);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kBuyConfirmOk);
    if (m_waitView) m_waitView->remove();
    m_waitView = nullptr;
}

// The dialog stays open, and with m_waitView cleared the OK button works again.
void HVRStoreBuyConfirmDlg::purchaseFailed() { endWait(); }

void HVRStoreBuyConfirmDlg::playBuyEffect(Ref*) {
    // Comes first so that the timeout can't fire during the effect and a second notification
    // doesn't restart it.
    endWait();
    // Without the background there is no place to play the effect, so it goes straight to the
    // ending, which closes the dialog.
    if (!m_sprBG) {
        hideEffect();
        return;
    }
    m_sprBG->stopAllActions();
    m_sprBG->setVisible(false);
    if (m_nodeIcon) {
        // Stops the entry animation, which could otherwise still pull the icon elsewhere.
        m_nodeIcon->stopAllActions();
        m_nodeIcon->runAction(ScaleTo::create(1.4f, 1));
        m_nodeIcon->runAction(EaseExponentialOut::create(MoveTo::create(1, m_sprBG->getPosition())));
    }
    // The icon's move takes 1 s and its scaling 1.4 s. The light starts at 0.8 s, during both, and
    // the flight at 1.5 s, once both are over.
    scheduleOnce([this](float) { showEffect(); }, 0.8f, kShowEffect);
    scheduleOnce([this](float) { flyIcon(); }, 1.5f, kFlyIcon);
}

void HVRStoreBuyConfirmDlg::showEffect() {
    HVRSoundController::sharedSound()->playEffects("harvest_light");
    if (m_sprBG && m_sprBG->getParent()) {
        // One layer below the icon, so the particles glow behind it: an icon at 5 puts them at 4.
        const int z = (m_nodeIcon ? m_nodeIcon->getLocalZOrder() : m_sprBG->getLocalZOrder()) - 1;
        for (const char* name : kBagParticles)
            HVRParticleController::addParticleTo(m_sprBG->getParent(), name, m_sprBG->getPosition(), z);
    }
    // The highlight belongs to the target, so it appears only if a target was given and its effect
    // asked for.
    if (!m_hasTarget || !m_effect) return;
    if (m_lblEffect) m_lblEffect->setVisible(true);
    if (m_sprEffect) {
        m_sprEffect->stopAllActions();
        m_sprEffect->runAction(FadeIn::create(1));
    }
}

void HVRStoreBuyConfirmDlg::flyIcon() {
    if (!m_nodeIcon) {
        hideEffect();
        return;
    }
    m_nodeIcon->stopAllActions();
    CallFunc* end = CallFunc::create(this, &HVRStoreBuyConfirmDlg::hideEffect);
    // With nowhere to fly to, the icon shrinks away where it is and the ending follows.
    if (!m_hasTarget) {
        m_nodeIcon->runAction(Sequence::create({ScaleTo::create(0.3f, 0), end}));
        return;
    }
    const float picture = m_sprIconBG ? m_sprIconBG->getContentSize().height : m_nodeIcon->getContentSize().height;
    // The flight first stops above the target and then drops into it. For a target at (300, 100)
    // with height 80 and a picture of 120, the stop is (280, 250) and the end (300, 84).
    const Vec2 above(m_targetPos.x - 20, m_targetPos.y + m_targetSize.height + picture - 50);
    const Vec2 into(m_targetPos.x, m_targetPos.y - 0.2f * m_targetSize.height);
    // Into the tab the picture passes under the highlight.
    auto* under = CallFunc::create([this] {
        if (m_sprEffect && m_nodeIcon && m_nodeIcon->getParent())
            m_nodeIcon->getParent()->setLocalZOrder(m_sprEffect->getLocalZOrder() - 1);
    });
    // Runs for 0.9 s in all: 0.6 s to the upper point while shrinking to 0.4, the layer change,
    // then 0.3 s down to nothing. hideEffect comes last, so the dialog closes only after the
    // flight.
    m_nodeIcon->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(0.6f, 0.4f), EaseExponentialOut::create(MoveTo::create(0.6f, above))}), under,
         Spawn::create({ScaleTo::create(0.3f, 0), EaseExponentialOut::create(MoveTo::create(0.3f, into))}), end}));
}

void HVRStoreBuyConfirmDlg::hideEffect() {
    // Without a highlight to fade the dialog closes at once; otherwise it closes after the fade of
    // 1 s.
    if (!m_hasTarget || !m_effect || !m_sprEffect) {
        closeDialog();
        return;
    }
    if (m_lblEffect) m_lblEffect->setVisible(false);
    m_sprEffect->stopAllActions();
    m_sprEffect->runAction(
        Sequence::create({FadeOut::create(1), CallFunc::create(this, &HVRStoreBuyConfirmDlg::closeDialog)}));
}

void HVRStoreBuyConfirmDlg::setEffNodeRect(const Rect& rect, bool effect) {
    m_effect = effect;
    // A default Rect stands for no target.
    m_hasTarget = !(rect == Rect());
    m_targetSize = rect.size;
    Node* iconParent = m_nodeIcon ? m_nodeIcon->getParent() : nullptr;
    // The rectangle's origin is in world coordinates, while move actions work in the space of the
    // icon's parent. The highlight and its label are converted below too, each for its own parent.
    m_targetPos = iconParent ? iconParent->convertToNodeSpace(rect.origin) : rect.origin;
    for (Node* node : {m_sprEffect.get(), static_cast<Node*>(m_lblEffect.get())})
        if (node && node->getParent()) node->setPosition(node->getParent()->convertToNodeSpace(rect.origin));
}

void HVRStoreBuyConfirmDlg::closeDialog() {
    if (m_closed) return;
    // Set before anything else, so calls made back into this function during the removal return at
    // once.
    m_closed = true;
    // Removing the dialog may drop the last reference to it; this one keeps the object alive until
    // the final line.
    retain();
    endWait();
    unschedule(kShowEffect);
    unschedule(kFlyIcon);
    for (Node* node : {m_sprBG.get(), m_nodeIcon.get(), m_sprEffect.get()})
        if (node) node->stopAllActions();
    HVRDialogController::getInstance()->removeDialog(this, true);
    HVRSafeObject<CallFunc> callback = m_closeCallback;
    // Cleared before it runs, so the close call-back is executed once, and after the dialog has
    // been removed.
    m_closeCallback = nullptr;
    if (callback) callback->execute();
    release();
}

// --- life and touches ---

void HVRStoreBuyConfirmDlg::onEnter() {
    HVRBaseDialog::onEnter();
    showDialog();
}

void HVRStoreBuyConfirmDlg::showDialog() {
    setTouchEnabled(true);
    // Takes the first-dialog tag only if no child of the parent holds either of the two tags
    // already.
    if (getParent() && !getParent()->getChildByTag(HVRYesNoDlg::kOtherFirstDialogTag) &&
        !getParent()->getChildByTag(HVRYesNoDlg::kFirstDialogTag))
        setTag(HVRYesNoDlg::kFirstDialogTag);
    if (m_nodeIcon) {
        Node* parent = m_nodeIcon->getParent();
        // The start position is given in world coordinates, so it is converted to the icon's
        // parent before the shift by 60 in both directions.
        const Vec2 start = (parent ? parent->convertToNodeSpace(m_startPos) : m_startPos) + Vec2(60, 60);
        m_nodeIcon->stopAllActions();
        m_nodeIcon->setScale(0.8f);
        m_nodeIcon->setPosition(start);
        // Move and scaling run side by side, back to the place and scale that init recorded.
        m_nodeIcon->runAction(EaseExponentialOut::create(MoveTo::create(0.5f, m_iconPlace)));
        m_nodeIcon->runAction(ScaleTo::create(0.25f, m_iconScale));
    }
    if (m_sprBG) {
        m_sprBG->stopAllActions();
        m_sprBG->setOpacity(0);
        // Waits 0.15 s, then makes the background visible at opacity 0 and fades it in, so it
        // doesn't flash up.
        m_sprBG->runAction(Sequence::create({DelayTime::create(0.15f), Show::create(), FadeIn::create(0.1f)}));
    }
}

void HVRStoreBuyConfirmDlg::onExit() {
    // Covers leaving the stage without closeDialog, so neither the timer nor the observer stays
    // behind.
    endWait();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRStoreBuyConfirmDlg::onTouchBegan(Touch* touch, Event*) {
    // A touch on the background isn't claimed, so it is left to others. One outside is claimed and
    // closes the dialog.
    if (isTouchInside(m_sprBG.get(), touch)) return false;
    // Further touches during the shrinking are still claimed but don't start it again.
    if (m_closing || m_closed) return true;
    m_closing = true;
    // The background's parent is what shrinks; without one the dialog closes with no animation.
    Node* frame = m_sprBG ? m_sprBG->getParent() : nullptr;
    if (!frame) {
        closeDialog();
        return true;
    }
    frame->runAction(
        Sequence::create({ScaleTo::create(0.25f, 0), CallFunc::create(this, &HVRStoreBuyConfirmDlg::closeDialog)}));
    return true;
}

void HVRStoreBuyConfirmDlg::onTouchMoved(Touch*, Event*) {}

void HVRStoreBuyConfirmDlg::onTouchEnded(Touch*, Event*) {}

Node* HVRStoreBuyConfirmDlg::getMember(const std::string& name) const {
    // Repeats the names bound in onAssignCCBMemberVariable, so a new member has to be added in
    // both places. The result is null for an unknown name and also for a member that the layout
    // didn't supply.
    const std::pair<const char*, Node*> members[] = {
        {"m_btnOk", m_btnOk.get()},       {"m_costNum", m_costNum.get()},     {"m_costNode", m_costNode.get()},
        {"m_nodeIcon", m_nodeIcon.get()}, {"m_sprIconBG", m_sprIconBG.get()}, {"m_lblDesc", m_lblDesc.get()},
        {"m_subNode", m_subNode.get()},   {"m_lblTitle", m_lblTitle.get()},   {"m_sprBG", m_sprBG.get()},
        {"m_lblEffect", m_lblEffect.get()}, {"m_sprEffect", m_sprEffect.get()}, {"m_editNode", m_editNode.get()},
        {"m_numNode", m_numNode.get()},   {"m_barNode", m_barNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRStoreBuyConfirmDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreBuyConfirmDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The layout's name and the method's differ in the case of one letter; the string has to
    // follow the layout.
    HVR_BIND_CONTROL_SELECTOR("keyPressedBtnOk", keypressedBtnOk);
    HVR_BIND_CONTROL_SELECTOR("onAddClick", onAddClick);
    HVR_BIND_CONTROL_SELECTOR("onSubClick", onSubClick);
    return {};
}

bool HVRStoreBuyConfirmDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btnOk", ControlButton*, m_btnOk);
    HVR_BIND_MEMBER("m_costNum", HVRLabel*, m_costNum);
    HVR_BIND_MEMBER("m_costNode", Node*, m_costNode);
    HVR_BIND_MEMBER("m_nodeIcon", Node*, m_nodeIcon);
    HVR_BIND_MEMBER("m_sprIconBG", Node*, m_sprIconBG);
    HVR_BIND_MEMBER("m_lblDesc", HVRLabel*, m_lblDesc);
    HVR_BIND_MEMBER("m_subNode", Node*, m_subNode);
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_sprBG", Node*, m_sprBG);
    HVR_BIND_MEMBER("m_lblEffect", HVRLabel*, m_lblEffect);
    HVR_BIND_MEMBER("m_sprEffect", Node*, m_sprEffect);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    HVR_BIND_MEMBER("m_numNode", Node*, m_numNode);
    HVR_BIND_MEMBER("m_barNode", Node*, m_barNode);
    return false;
}
