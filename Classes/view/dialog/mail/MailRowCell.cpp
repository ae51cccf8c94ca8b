/*
 * Draws one mail of a list and handles its touches, edit mode and the slide that uncovers the
 * delete button. initRow must succeed before the row is used: it loads the layout and binds the
 * first mail through setData, where a null mail gives the load-more row. Touches run from
 * onTouchBegan through onTouchMoved to onTouchEnded, which tells a tap from a slide. Rows share an
 * int that says whether one is open, so a touch on another row closes the open one and does
 * nothing else. Notifications are received between onEnter and onExit.
 */
#include "view/dialog/mail/MailRowCell.h"

#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRUtf8Utils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }

constexpr float kSwipeSeconds = 0.4f;

}  // namespace

// The int is taken by reference so that rows given the same one see each other's swipes; it must
// outlive them.
MailRowCell::MailRowCell(TouchRules rules, int& anyRowSwiped) : m_rules(rules), m_anyRowSwiped(anyRowSwiped) {}

MailRowCell::~MailRowCell() = default;

bool MailRowCell::initRow(HVRMailInfo* mail, TableView* table, const Color3B& loadMoreColour,
                          const Vec2& loadMorePoint) {
    m_root = CCBLoadFile(kLayout, this, this);
    // Without the layout nothing else is built, and the caller must drop the row. Single missing
    // nodes are tolerated by the tests below.
    if (!m_root) return false;
    addChild(m_root.get());
    setContentSize(m_root->getContentSize());
    m_loadMore = HVRLabel::create(text("115189"), 22);
    if (m_loadMore) {
        m_loadMore->setColor(loadMoreColour);
        m_loadMore->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_loadMore->setPosition(loadMorePoint);
        m_loadMore->setVisible(false);
        addChild(m_loadMore.get(), kLoadMoreTag, kLoadMoreTag);
    }
    if (m_removeBG) m_removeBG->setVisible(false);
    if (m_deleteText) m_deleteText->setString(text("108523"));
    if (m_editNode) m_editNode->setVisible(false);
    // Centre of the rightmost icon place: a width of 640 gives 595. It must be set before
    // drawTimeAndReward or placeEditMode runs, as both place by it.
    m_rightSlotX = static_cast<int>(getContentSize().width) - 45;
    setData(mail, table);
    // Added after the layout, so that the translucent black covers the whole row while it is
    // pressed.
    m_highlight = LayerColor::create(Color4B(0, 0, 0, 30), getContentSize().width, getContentSize().height);
    if (m_highlight) {
        m_highlight->setPosition(Vec2(0, 0));
        m_highlight->setVisible(false);
        addChild(m_highlight.get());
    }
    return true;
}

// Each observer added here has its removal in onExit; a new one needs both, or the centre would
// keep a registration for a row that has left the scene.
void MailRowCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    center()->addObserver(this, &MailRowCell::onDeleteStatusFlag, notice::kMailListDeleteRecover);
    center()->addObserver(this, &MailRowCell::refreshRewardIcon, notice::kMailGetRewardRefresh);
    center()->addObserver(this, &MailRowCell::showDelState, notice::kMailDelMsg);
    setTouchEnabled(true);
}

void MailRowCell::onExit() {
    center()->removeObserver(this, notice::kMailListDeleteRecover);
    center()->removeObserver(this, notice::kMailGetRewardRefresh);
    center()->removeObserver(this, notice::kMailDelMsg);
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Runs for new and reused rows alike, so both branches set the visibility of the layout and the
// label. A mail also slides the row shut with an animation and clears the swipe flags.
void MailRowCell::setData(HVRMailInfo* mail, TableView* table) {
    m_mail = mail;
    m_table = table;
    if (m_loadMore) m_loadMore->setVisible(false);
    if (mail) {
        if (m_root) m_root->setVisible(true);
        refreshView();
        setDeleteStatusFlag(false);
    } else {
        if (m_loadMore) m_loadMore->setVisible(true);
        if (m_root) m_root->setVisible(false);
    }
}

// Needs a bound mail, which it reads without a test.
void MailRowCell::drawTimeAndReward() {
    if (m_timeText) m_timeText->setString(MailRowTexts::ageText(m_mail->createTime));
    if (m_mailRwardIcon) {
        m_mailRwardIcon->removeAllChildren();
        // The icon means a reward not yet collected: there is a reward id and the status is still
        // 0.
        if (!m_mail->rewardId.empty() && m_mail->rewardStatus == 0) {
            if (Sprite* reward = HVRLoadSprite::createSprite("mail_reward.png")) {
                reward->setScale(0.6f);
                m_mailRwardIcon->addChild(reward);
            }
            m_mailRwardIcon->setPositionX(static_cast<float>(m_rightSlotX));
        }
    }
}

void MailRowCell::calculateKillandLoss() {
    // Both counts are zeroed first, so a reused row keeps no numbers from an earlier battle; mails
    // of a type other than 4 stay at 0.
    killCount = lossCount = 0;
    if (m_mail && m_mail->type == 4) MailRowTexts::killsAndLosses(*m_mail, &killCount, &lossCount);
}

// Lays out the preview from left to right: optional icon, summary text, then the values. It
// refreshes the counts and attacker side first and ends by redrawing the row's picture through
// addPicFlag.
void MailRowCell::addRewardIcon() {
    if (!m_mail) return;
    const MailRowTexts::Kind kind = rowKind();
    calculateKillandLoss();
    m_preview = MailRowTexts::preview(*m_mail, kind);
    isAttackerSide = m_preview.attackerSide;
    if (m_preview.renamed && m_nameText) m_nameText->setString(m_preview.name);
    if (m_rewardNode1) {
        m_rewardNode1->removeAllChildren();
        m_summary = Label::createWithSystemFont(m_preview.summary, "", 24);
        if (m_summary) {
            if (m_preview.summaryWraps) m_summary->setDimensions(380, 0);
            // Channel rows hang the text from its top edge, so that more lines grow downward;
            // other rows centre it on the line.
            m_summary->setAnchorPoint(kind == MailRowTexts::Kind::kChannel ? Vec2(0, 1) : Vec2(0, 0.5f));
            float x = 0;
            if (!m_preview.rewardIcon.empty()) {
                if (Sprite* icon = HVRLoadSprite::createSprite(m_preview.rewardIcon)) {
                    HVRCommonUtils::setSpriteMaxSize(icon, 40);
                    icon->setPositionX(20);
                    m_rewardNode1->addChild(icon);
                }
                // The text moves right whenever an icon is named, even if its sprite could not be
                // created.
                x = 50;
            }
            m_summary->setPosition(Vec2(x, kind == MailRowTexts::Kind::kChannel ? 20.0f : 0.0f));
            m_rewardNode1->addChild(m_summary.get());
            // Each value starts 5 after the one before. With an icon and a summary 100 wide, the
            // first value stands at 50 + 100 + 5 = 155.
            float cursor = x + m_summary->getContentSize().width + 5;
            for (const std::string& value : m_preview.values) {
                // An empty value is skipped and takes no gap.
                if (value.empty()) continue;
                HVRLabel* label = HVRLabel::create(value, "Arial_Bold_Regular.fnt");
                if (!label) continue;
                label->setAnchorPoint(Vec2(0, 0.5f));
                label->setPosition(Vec2(cursor, 0));
                m_rewardNode1->addChild(label);
                cursor += label->getContentSize().width + 5;
            }
            // A summary taller than two lines keeps its share of characters.
            if (m_preview.valueCount == 0 && m_summary->getContentSize().height > 60) {
                const float height = m_summary->getContentSize().height;
                // A height of 130 gives n = 3, and 90 characters then keep (90 + 2) / 3 = 30 plus
                // the dots. Characters are counted as UTF-8, not bytes, so the cut can't split
                // one.
                const size_t n = static_cast<size_t>(std::ceil(height / 60));
                const size_t characters = HVRUtf8Utils::strlen(m_preview.summary.c_str());
                const int keep = static_cast<int>((characters + n - 1) / n);
                m_summary->setString(HVRCommonUtils::subStrByUtf8(m_preview.summary, 0, keep) + "...");
            }
        }
    }
    addPicFlag();
}

void MailRowCell::addPicFlag() {
    if (!m_mail || !m_picNode) return;
    const MailRowTexts::Kind kind = rowKind();
    m_picNode->removeAllChildren();
    if (Sprite* icon = HVRLoadSprite::createSprite(MailRowTexts::iconOf(*m_mail, kind))) {
        // Channel pictures are brought to a width of 94: one 188 wide gets scale 0.5. The width
        // test avoids a division by zero.
        if (kind == MailRowTexts::Kind::kChannel && icon->getContentSize().width > 0)
            icon->setScale(94 / icon->getContentSize().width);
        m_picNode->addChild(icon);
    }
}

// Makes the row match the controller's mailDelState. In edit mode the box takes the right place
// and the reward icon moves 60 left, for example from 595 to 535; outside it the icon returns and
// the box is hidden.
void MailRowCell::placeEditMode(bool selected) {
    const bool editing = HVRMailController::getInstance()->mailDelState;
    if (!m_editNode) return;
    if (editing) {
        m_editNode->setVisible(true);
        if (m_deletSpr) m_deletSpr->setVisible(true);
        if (m_sprSel) m_sprSel->setVisible(selected);
        m_editNode->setPositionX(static_cast<float>(m_rightSlotX));
        if (m_mailRwardIcon) m_mailRwardIcon->setPositionX(static_cast<float>(m_rightSlotX - 60));
    } else {
        m_editNode->setVisible(false);
        if (m_mailRwardIcon) m_mailRwardIcon->setPositionX(static_cast<float>(m_rightSlotX));
        m_editNode->setPositionX(static_cast<float>(m_rightSlotX - 60));
    }
}

void MailRowCell::showDelState(Ref*) {
    // The load-more row has no mail and so never shows an edit box.
    if (!m_mail) return;
    placeEditMode(false);
}

void MailRowCell::refreshRewardIcon(Ref* uid) {
    // This local hides the text() function inside the method. The notification reaches every
    // listening row, and only the one whose mail has this uid clears its icon.
    auto* text = dynamic_cast<String*>(uid);
    if (!m_mail || !text || text->getString() != m_mail->uid) return;
    if (m_mailRwardIcon) m_mailRwardIcon->removeAllChildren();
}

void MailRowCell::onDeleteMail() {
    if (!m_mail) return;
    // A mail with an uncollected reward, or a saved one, is refused with a hint and stays in the
    // list.
    if (!m_mail->rewardId.empty() && m_mail->rewardStatus == 0) {
        HVRCommonUtils::flyHint("", "", text("105512"), 2, 3.0f);
        return;
    }
    if (m_mail->save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"), 2, 3.0f);
        return;
    }
    // Shuts the row at once, without animation, and clears the flags before the command runs;
    // otherwise the list would still count a row as open after its mail is deleted.
    setDeleteStatusFlag(true);
    onDeleteMailCommand();
}

void MailRowCell::showLoadingMoreAnim() {
    if (!m_mail && m_loadMore) m_loadMore->setVisible(true);
}

void MailRowCell::onPlayRemove() {
    if (!m_mail) return;
    // The command runs only after the 0.3 second shrink, so the callback captures the row in an
    // HVRSafeObject and not as a bare pointer.
    HVRSafeObject<MailRowCell> self(this);
    runAction(Sequence::create(std::vector<FiniteTimeAction*>{
        EaseElasticIn::create(ScaleTo::create(0.3f, 0)), CallFunc::create([self] { self->onDeleteMailCommand(); })}));
}

int MailRowCell::rowIndex() const {
    // Without a table there is no index to give, hence -1.
    if (!m_table) return -1;
    return static_cast<int>(getIdx());
}

void MailRowCell::setDeleteStatusFlag(bool instant) {
    if (m_moveNode) {
        // A slide still running would go on moving the node against the new position.
        m_moveNode->stopAllActions();
        if (instant)
            m_moveNode->setPositionX(0);
        else
            m_moveNode->runAction(EaseBackOut::create(MoveTo::create(kSwipeSeconds, Vec2(0, m_moveNode->getPositionY()))));
    }
    // The shared flag goes to 0 whichever row calls this.
    m_anyRowSwiped = 0;
    m_isRowSwiped = false;
}

void MailRowCell::openSwipe(bool open) {
    if (!m_moveNode) return;
    if (m_deleteNode) m_deleteNode->setVisible(open);
    m_moveNode->stopAllActions();
    m_moveNode->runAction(
        EaseBackOut::create(MoveTo::create(kSwipeSeconds, Vec2(open ? kOpenX : 0, m_moveNode->getPositionY()))));
    if (open) {
        // Set as the slide starts, not when it ends, so that a quick touch on another row already
        // finds this one open.
        m_anyRowSwiped = 1;
        m_isRowSwiped = true;
    }
}

bool MailRowCell::onTouchBegan(Touch* touch, Event*) {
    // The load-more row takes no touch here, and neither does a row whose table is being scrolled.
    if (!m_mail || (m_table && m_table->isDragging())) return false;
    // Under this rule a row answers only while the mail box is the current dialog, not when
    // another dialog lies over it.
    if (m_rules.onlyInMailBox) {
        const HVRBaseDialog* current = HVRDialogController::getInstance()->getCurrentDialog();
        if (!current || current->getDescription() != "MailPopUpView") return false;
    }
    m_touchStart = touch->getLocation();
    if (!isTouchInside(this, touch)) return false;
    if (m_highlight) m_highlight->setVisible(true);
    return true;
}

void MailRowCell::onTouchMoved(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    const float dx = at.x - m_touchStart.x;
    const float dy = at.y - m_touchStart.y;
    m_isHorizontalMove = std::fabs(dx) > std::fabs(dy);
    // Another row is open: this one must not slide, and onTouchEnded will close the other.
    if (m_anyRowSwiped == 1 && !m_isRowSwiped) return;
    // Rows of channels 2 to 5 don't slide unless the rules allow it; they only lose their
    // highlight on a vertical move.
    const bool groupRow = m_mail && m_mail->channel >= 2 && m_mail->channel <= 5 && !m_rules.channelsSlide;
    if (groupRow) {
        if (!m_isHorizontalMove && m_highlight) m_highlight->setVisible(false);
        return;
    }
    if ((m_table && m_table->isDragging()) || !m_isHorizontalMove) {
        if (m_highlight) m_highlight->setVisible(false);
        return;
    }
    // Stops the table from scrolling under a sideways slide. onTouchEnded turns its touch back on,
    // and must do so before any of its early returns.
    if (m_rules.takesTableTouch && m_table) m_table->setTouchEnabled(false);
    // Past 20 of vertical drift the content stops following the finger, though it stays where it
    // is.
    if (std::fabs(dy) > 20) {
        if (m_highlight) m_highlight->setVisible(false);
        return;
    }
    if (!m_moveNode) return;
    const float x = m_moveNode->getPositionX();
    // The offset counts from the touch's start: a left move starts from 0 and stops at kOpenX, a
    // right move starts from kOpenX and stops at 0.
    if (dx < 0) {
        if (x <= kOpenX) return;
        m_moveNode->setPositionX(std::max(dx, kOpenX));
    } else {
        if (x >= 0) return;
        m_moveNode->setPositionX(std::min(dx + kOpenX, 0.0f));
    }
}

void MailRowCell::onTouchEnded(Touch* touch, Event*) {
    if (m_highlight) m_highlight->setVisible(false);
    if (m_table && !m_table->isTouchEnabled()) m_table->setTouchEnabled(true);
    // With another row open, the touch is spent on the recover notification and neither opens a
    // mail nor slides this row.
    if (m_anyRowSwiped == 1 && !m_isRowSwiped) {
        center()->postNotification(notice::kMailListDeleteRecover);
        return;
    }
    const Vec2 at = touch->getLocation();
    const float dx = at.x - m_touchStart.x;
    const float dy = at.y - m_touchStart.y;
    HVRMailInfo* mail = m_mail.get();
    // Counts as a tap only within 30 sideways and the rules' tapDy vertically; anything larger
    // goes on to the slide decision.
    if (std::fabs(dy) <= m_rules.tapDy && std::fabs(dx) <= 30 && mail) {
        // Holds the row while the handlers below run, since they can delete its mail.
        HVRSafeObject<MailRowCell> self(this);
        // Tested first because the edit box is its own target; the content area comes next, and
        // the delete button counts only where the content doesn't cover the touch.
        if (m_editNode && isNodeVisible(m_editNode.get()) && isTouchInside(m_editNode.get(), touch)) {
            HVRSoundController::sharedSound()->playEffects("ui_confirm");
            deleteMailByOp();
        } else if (m_moveNode && isTouchInside(m_moveNode.get(), touch)) {
            HVRSoundController::sharedSound()->playEffects("ui_confirm");
            if (m_anyRowSwiped == 0)
                showReadPopUp();
            else if (m_isRowSwiped)
                center()->postNotification(notice::kMailListDeleteRecover);
        } else if (m_deleteBG && isTouchInside(m_deleteBG.get(), touch)) {
            HVRSoundController::sharedSound()->playEffects("ui_confirm");
            onDeleteMail();
            // Leaves before openSwipe, which would otherwise move a row that was just asked to
            // delete its mail.
            return;
        }
    }
    // The mail is tested again because the tap handlers have run since it was read.
    if (!m_moveNode || !m_mail) return;
    const bool groupRow = m_mail->channel >= 2 && m_mail->channel <= 5 && !m_rules.channelsSlide;
    if (groupRow) return;
    const int x = static_cast<int>(m_moveNode->getPositionX());
    const int d = static_cast<int>(at.x) - static_cast<int>(m_touchStart.x);
    // Opening is easier than staying open. After a left move the content must be beyond -40: -50
    // opens, -30 springs back. After a right move it must still be beyond -114, so a short pull to
    // the right is enough to close.
    const bool open = d > 0 ? x < -114 : x < -40;
    openSwipe(open);
}

SelectorResolver::MenuItemHandler MailRowCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler MailRowCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool MailRowCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // The strings must be spelled as in the layout, odd spellings included; a changed one leaves
    // its member null, and the tests elsewhere then skip that part silently.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameText", Label*, m_nameText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_rewardNode1", Node*, m_rewardNode1);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_mailRwardIcon", Node*, m_mailRwardIcon);
    HVR_BIND_MEMBER("m_removeBG", Sprite*, m_removeBG);
    HVR_BIND_MEMBER("m_unreadNumText", HVRLabel*, m_unreadNumText);
    HVR_BIND_MEMBER("m_unreadNumBG", Sprite*, m_unreadNumBG);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_deleteNode", Node*, m_deleteNode);
    HVR_BIND_MEMBER("m_deleteText", HVRLabel*, m_deleteText);
    HVR_BIND_MEMBER("m_deleteBG", Scale9Sprite*, m_deleteBG);
    HVR_BIND_MEMBER("m_deletSpr", Sprite*, m_deletSpr);
    HVR_BIND_MEMBER("m_sprSel", Sprite*, m_sprSel);
    HVR_BIND_MEMBER("m_editNode", Node*, m_editNode);
    return false;
}
