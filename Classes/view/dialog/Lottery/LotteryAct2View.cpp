/*
 * Runs a nine-card game in two phases divided by m_canShuffle. Before the shuffle, the animated
 * board m_aniList shows the rewards face up and a touch explains one. The shuffle deals them face
 * down, plays a timeline and then swaps in m_listNode, filled with LotteryAct2Cell objects. From
 * there on, notices ask this view for bubbles, flying rewards, particles, guide hints and fresh
 * figures, and the value "0" fades the board out and opens LotteryActView instead. A step number
 * in the key-value store carries the guide across both phases.
 */
#include "view/dialog/Lottery/LotteryAct2View.h"

#include <algorithm>
#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRLotteryNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "command/RewardCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRandomSource.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/Lottery/LotteryAct2Cell.h"
#include "view/dialog/Lottery/LotteryAct2ShowView.h"
#include "view/dialog/Lottery/LotteryActView.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::parseInt;
using HVRRecordHelpers::text;
using Kind = HVRLayoutMembers::Kind;
using R = HVRDictReader;

namespace {

HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
HVRNotificationCenter* centre() { return HVRNotificationCenter::sharedNotificationCenter(); }
UserDefault* store() { return UserDefault::getInstance(); }

constexpr const char* kOwner = "Classes/view/dialog/Lottery/LotteryAct2View";
// onExit walks this list to unsubscribe, so it has to name the same five notices that onEnter
// subscribes to.
constexpr const char* kNotices[] = {notice::kLotteryAct2ViewNotify, notice::kLotteryAct2CellShow,
                                    notice::kLotteryAct2Guide, notice::kLotteryAct2PlayReward,
                                    notice::kLotteryAct2PlayParticle};

// The flying copies' spread.
HVRRandomSource& flySource() {
    static HVRRandomSource source;
    return source;
}
// Gives steps of a thousandth from -1 to 1: a draw of 0 becomes -1, 500 becomes -0.5 and 2000
// becomes 1.
float unitRandom() { return static_cast<float>(flySource().below(2001)) / 1000.0f - 1.0f; }

// The face of one card of an animated board (children by tag: 3 the back, 2 the rating holder,
// 1 the reward holder with 1 picture, 2 count, 3 picture background, 4 multiplier, 5 count
// background) for the code and count; face down without a code.
void drawCard(Node* card, const std::string& code, const std::string& count, bool faceUp) {
    auto* back = dynamic_cast<Sprite*>(card->getChildByTag(3));
    Node* holder = card->getChildByTag(1);
    Node* rating = card->getChildByTag(2);
    if (holder) holder->removeChildByTag(4);
    faceUp = faceUp && !code.empty();
    if (back) HVRLoadSprite::setTexture(back, faceUp ? "Lottery_Card1.png" : "Lottery_Card2.png");
    if (holder) holder->setVisible(faceUp);
    if (rating) rating->setVisible(faceUp);
    // A face-down card keeps its former picture and count inside the hidden holder until it is
    // next drawn face up.
    if (!faceUp || !holder) return;
    const int number = R::isDecimalText(code) ? parseInt(code) : -1;
    const int grade = HVRLotteryController::gradeOf(code);
    auto* picture = dynamic_cast<Sprite*>(holder->getChildByTag(1));
    auto* label = dynamic_cast<HVRLabel*>(holder->getChildByTag(2));
    auto* pictureBg = dynamic_cast<Sprite*>(holder->getChildByTag(3));
    Node* countBg = holder->getChildByTag(5);
    if (picture) {
        picture->removeAllChildren();
        HVRLoadSprite::setTexture(picture, lottery()->getLotteryIcon(number));
    }
    if (label) label->setString(count);
    if (pictureBg) HVRLoadSprite::setTexture(pictureBg, HVRCommonUtils::getToolBgByColor(grade));
    if (auto* ratingSp = rating ? dynamic_cast<Sprite*>(rating->getChildByTag(0)) : nullptr)
        HVRLoadSprite::setTexture(ratingSp, "Lottery_rating" + std::to_string(grade + 1) + ".png");
    const bool multiplier = HVRLotteryController::isMultiplier(number);
    // Visibility is set both ways, since a card that showed a multiplier may hold a plain reward
    // on the next call.
    if (picture) picture->setVisible(!multiplier);
    if (label) label->setVisible(!multiplier);
    if (countBg) countBg->setVisible(!multiplier);
    if (multiplier) {
        Node* multiple = lottery()->getLabelBMfont(number);
        multiple->setScale(2);
        // Tag 4 is what the removal at the top looks for, so a redraw replaces the label instead
        // of stacking a second one.
        holder->addChild(multiple, 2, 4);
        LotteryAct2View::addGlowFrame(holder);
    } else if (picture) {
        lottery()->addCountInfo(picture, number);
    }
}

}  // namespace

LotteryAct2View* LotteryAct2View::create() {
    auto* dialog = new (std::nothrow) LotteryAct2View();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

LotteryAct2View::~LotteryAct2View() {
    // Balances the load in init. The flag keeps a dialog whose base init failed from releasing a
    // sheet it did not load, while a failure later in init still releases it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool LotteryAct2View::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    // Registered ahead of CCBLoadFile, which binds the nodes by these names while it loads.
    m_ui.add(Kind::Node, {"m_listNode", "m_aniList", "m_superNode", "m_particleNode", "m_midNode", "m_desNode",
                          "m_guideNode0", "m_guideNode2", "m_insideGuide", "m_listAniNode", "m_particleNode2"});
    m_ui.add(Kind::Label, {"m_desName", "m_desLabel", "m_infoTTF", "m_infoTTF1", "m_guideTTF0", "m_guideTTF"});
    m_ui.add(Kind::Button, {"m_askBtn", "m_quitBtn", "m_playBtn", "m_viewBtn"});
    m_ui.add(Kind::Sprite, {"m_bg0", "m_bg1", "m_guideArrow", "m_guideSp0", "m_guideSp1"});
    m_ui.add(Kind::Scale9, {"m_desBg", "m_guideBg"});
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    const int extra = static_cast<int>(getExtendHeight());
    Sprite* bg0 = m_ui.sprite("m_bg0");
    const float height = bg0 ? bg0->getContentSize().height : 0;
    // Taller screens stretch both backgrounds: an extra of 200 on a height of 1000 gives a scale
    // of 1.2. The test on height also rules out a division by zero.
    if (extra > 0 && height > 0) {
        for (const char* name : {"m_bg0", "m_bg1"})
            if (Sprite* bg = m_ui.sprite(name)) bg->setScaleY((extra + height) / height);
        if (Node* super = m_ui.node("m_superNode")) super->setPositionY(super->getPositionY() - extra * 3 / 4);
    }
    if (Node* mid = m_ui.node("m_midNode")) mid->setPositionY(mid->getPositionY() - extra * 0.5f);

    m_ui.setTitle("m_quitBtn", text("111108"));
    m_ui.setVisible("m_desNode", false);
    for (const char* name : {"m_quitBtn", "m_playBtn", "m_askBtn"})
        if (ControlButton* button = m_ui.button(name)) button->setTouchPriority(1);
    for (const char* name : {"m_guideNode0", "m_guideNode2", "m_guideSp0", "m_guideSp1"}) m_ui.setVisible(name, false);

    // The shuffle sets hasRewards, so a dialog opened again on a running board goes straight to
    // the cells.
    m_canShuffle = !lottery()->hasRewards;
    if (!m_canShuffle) {
        initListNode();
        m_ui.setTitle("m_playBtn", text("111131"));
        m_ui.setVisible("m_playBtn", false);
        m_ui.setVisible("m_listNode", true);
        m_ui.setVisible("m_aniList", false);
        // Has to come after the hiding above, because it shows the button again if all nine cards
        // are already turned.
        refreshPlayButton();
    } else {
        initAniNode(0);
        m_ui.setTitle("m_playBtn", text("111119"));
        m_ui.setVisible("m_listNode", false);
        m_ui.setVisible("m_aniList", true);
        // The guide waits for the end of FadeIn, since startGuide runs a timeline of its own.
        runTimeline("FadeIn", [this] { startGuide(); });
    }
    return true;
}

void LotteryAct2View::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("111107"));
    refreshDiamonds();
    setTouchEnabled(true);
    centre()->addObserver(this, &LotteryAct2View::onNotify, notice::kLotteryAct2ViewNotify);
    centre()->addObserver(this, &LotteryAct2View::showBubble, notice::kLotteryAct2CellShow);
    centre()->addObserver(this, &LotteryAct2View::onGuide, notice::kLotteryAct2Guide);
    centre()->addObserver(this, &LotteryAct2View::doListAniAct, notice::kLotteryAct2PlayReward);
    centre()->addObserver(this, &LotteryAct2View::playParticle, notice::kLotteryAct2PlayParticle);
}

void LotteryAct2View::onExit() {
    for (const char* name : kNotices) centre()->removeObserver(this, name);
    setTouchEnabled(false);
    // The finished board is left for good.
    if (lottery()->actInfo.reward2Map.size() > 8) lottery()->clearBoard();
    // The delayed particle callbacks capture this, so they are dropped before the dialog leaves.
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// --- the boards ---

Node* LotteryAct2View::aniCard(int tag) const {
    Node* list = m_ui.node("m_aniList");
    return list ? list->getChildByTag(tag) : nullptr;
}

// Mode 0 deals the cards face up where they have a code; the shuffle passes 1 for face down.
void LotteryAct2View::initAniNode(int mode) {
    std::vector<int> order = HVRLotteryController::readOrder(store()->getStringForKey(HVRLotteryController::kBoardOrderKey));
    // A new arrangement is stored as well as used, because setDesNode reads it from the store to
    // turn a card tag back into a slot.
    if (order.empty()) {
        const std::string drawn = HVRLotteryController::drawOrder();
        order = HVRLotteryController::readOrder(drawn);
        store()->setStringForKey(HVRLotteryController::kBoardOrderKey, drawn);
        store()->flush();
    }
    for (int slot = 0; slot < HVRLotteryController::kCards; ++slot) {
        // The order maps slot to card tag: with order[2] == 7, reward slot 2 is drawn on the card
        // tagged 7.
        Node* card = aniCard(order[static_cast<size_t>(slot)]);
        if (!card) continue;
        std::vector<std::string> entry;
        lottery()->getRewardInfo(slot, entry);
        drawCard(card, entry[0], entry[1], mode == 0);
    }
}

void LotteryAct2View::initListNode() {
    Node* list = m_ui.node("m_listNode");
    if (!list) return;
    list->removeAllChildren();
    for (int i = 0; i < HVRLotteryController::kCards; ++i) {
        std::vector<std::string> entry;
        // Cells are asked for by board position, so the stored slot order plays no part here.
        lottery()->getReward2Map(i, entry);
        LotteryAct2Cell* cell = LotteryAct2Cell::create(entry[0], i, entry[1]);
        if (!cell) continue;
        // Columns are 207 apart and rows 217: i = 5 is column 2, row 1, and sits at (207, -60).
        // The tag given below is the same position, which cellAt relies on.
        cell->setPosition(Vec2(static_cast<float>((i % 3) * 207 - 207), static_cast<float>(157 - (i / 3) * 217)));
        list->addChild(cell, 0, i);
    }
}

LotteryAct2Cell* LotteryAct2View::cellAt(int position) const {
    Node* list = m_ui.node("m_listNode");
    return list ? dynamic_cast<LotteryAct2Cell*>(list->getChildByTag(position)) : nullptr;
}

void LotteryAct2View::addGlowFrame(Node* node) {
    if (!node) return;
    // Two effects on each of four edges, 87 units from the middle, make eight in all; those above
    // and below are widened by half, those at the sides heightened.
    for (int k : {1, 3}) {
        const std::string ud = "UIGlow_UD_" + std::to_string(k);
        const std::string lr = "UIGlow_LR_" + std::to_string(k);
        for (float y : {87.f, -87.f})
            if (Node* glow = HVRParticleController::addParticleTo(node, ud, Vec2(0, y))) glow->setScaleX(1.5f);
        for (float x : {87.f, -87.f})
            if (Node* glow = HVRParticleController::addParticleTo(node, lr, Vec2(x, 0))) glow->setScaleY(1.5f);
    }
}

// --- the buttons ---

void LotteryAct2View::onPlayClick(Ref*, Control::EventType) {
    // The button serves both phases: once the shuffle is done it leads to the quit question.
    if (!m_canShuffle) {
        onQuitSuperModeClick();
        return;
    }
    // Cleared before anything else, so a further click takes the branch above and cannot shuffle
    // twice.
    m_canShuffle = false;
    // The key must be written before initAniNode(1) reads it below.
    store()->setStringForKey(HVRLotteryController::kBoardOrderKey, "");
    store()->flush();
    HVRSoundController::sharedSound()->playEffects("ui_shuffle");
    lottery()->hasRewards = true;
    m_ui.setVisible("m_listNode", false);
    m_ui.setVisible("m_aniList", true);
    initAniNode(1);
    scheduleOnce(
            [this](float) {
                for (int i = 1; i <= 8; ++i)
                    HVRParticleController::addParticleTo(m_ui.node("m_particleNode"), "ScienceOut_" + std::to_string(i));
            },
            0.667f, "lottery-shuffle-particles");
    runTimeline("Shuffle", [this] {
        if (Node* particles = m_ui.node("m_particleNode")) particles->removeAllChildren();
        // The cells are built while their list is still hidden; the two boards change places at
        // the end of the callback.
        initListNode();
        runTimeline("1");
        m_ui.setVisible("m_listNode", true);
        m_ui.setVisible("m_aniList", false);
    });
    // This stands outside the callback, so the button does not wait for the timeline to be hidden.
    // It comes back through refreshPlayButton once nine cards are turned.
    m_ui.setTitle("m_playBtn", text("111131"));
    m_ui.setVisible("m_playBtn", false);
}

void LotteryAct2View::onQuitSuperModeClick(Ref*, Control::EventType) {
    // The answer captures nothing and reaches the view through a notice, so it holds no pointer to
    // a dialog that may have closed meanwhile.
    HVRYesNoDlg::show(text("111109"), [] {
        (new LotteryCanCelCmd())->sendAndRelease();
        // Local state changes right after sending, without waiting for a reply. The board is
        // cleared before the notice because onNotify redraws the cards at once.
        lottery()->actInfo.type = 1;
        lottery()->clearBoard();
        centre()->postNotification(notice::kLotteryAct2ViewNotify, String::create("0"));
    });
}

void LotteryAct2View::onAskClick(Ref*, Control::EventType) {
    const std::string help = text("111120") + "\n\n" + text("111114") + "\n\n" + text("111115");
    if (HVRTipsDlg* tips = HVRTipsDlg::create(help, TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

void LotteryAct2View::onViewClick(Ref*, Control::EventType) {
    if (LotteryAct2ShowView* preview = LotteryAct2ShowView::create())
        HVRDialogController::getInstance()->addDialog(preview, false, true);
}

// --- the notices ---

void LotteryAct2View::refreshDiamonds() {
    m_ui.setText("m_infoTTF", "");
    m_ui.setText("m_infoTTF1", CC_CMDITOA(HVRGlobalData::shared()->resources.diamond));
}

void LotteryAct2View::refreshPlayButton() {
    // More than 8 entries means all nine cards are turned. Before the shuffle the button is left
    // alone, since it then starts the game.
    if (!m_canShuffle) m_ui.setVisible("m_playBtn", lottery()->actInfo.reward2Map.size() > 8);
}

void LotteryAct2View::onNotify(Ref* object) {
    // The value is compared as text: "1" refreshes the figures, "0" leaves the board, and other
    // values are ignored.
    const std::string value = R::toString(object);
    if (value == "1") {
        refreshDiamonds();
        // Every reveal, a multiplier's too, may end the board.
        refreshPlayButton();
        return;
    }
    if (value != "0") return;
    initAniNode(0);
    m_ui.setVisible("m_listNode", false);
    m_ui.setVisible("m_aniList", true);
    runTimeline("FadeOut", [this] {
        // removeDialog may drop the last other reference while this callback is still running;
        // keep holds the dialog until the next view has been added.
        AutoSafeRef keep(this);
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        dialogs->removeDialog(this, true);
        if (LotteryActView* wheel = LotteryActView::create()) dialogs->addDialogInView(wheel, true, false, false);
    });
}

void LotteryAct2View::showBubble(Ref* object) {
    // A null object or one that is no Integer counts as -1, which hides the bubble.
    auto* position = dynamic_cast<Integer*>(object);
    setDesNode(position ? position->getValue() : -1, false);
}

void LotteryAct2View::setDesNode(int index, bool fromAnimatedBoard) {
    Node* bubble = m_ui.node("m_desNode");
    if (!bubble) return;
    if (index < 0 || index >= HVRLotteryController::kCards) {
        bubble->setVisible(false);
        return;
    }
    std::vector<std::string> texts;
    Node* card = nullptr;
    // On the animated board index is a card tag, so its slot is searched in the stored order: tag
    // 7 found at offset 2 asks for slot 2. On the cell board index is the board position itself.
    // The last argument of getItemDes tells the two cases apart.
    if (fromAnimatedBoard) {
        const std::vector<int> order =
                HVRLotteryController::readOrder(store()->getStringForKey(HVRLotteryController::kBoardOrderKey));
        auto at = std::find(order.begin(), order.end(), index);
        if (at != order.end()) lottery()->getItemDes(static_cast<int>(at - order.begin()), texts, true);
        card = aniCard(index);
    } else {
        lottery()->getItemDes(index, texts, false);
        card = cellAt(index);
    }
    // Without a text or a card the bubble is hidden, so it cannot go on showing the words of an
    // earlier card.
    if (texts.size() < 2 || !card) {
        bubble->setVisible(false);
        return;
    }
    bubble->setVisible(true);
    m_ui.setText("m_desName", texts[0]);
    m_ui.setText("m_desLabel", texts[1]);
    HVRLabel* label = m_ui.label("m_desLabel");
    const float labelHeight = label ? label->getContentSize().height : 0;
    // Text beyond 80 units enlarges the background: a label of 130 gives 50 + 149 = 199.
    if (auto* back = dynamic_cast<Scale9Sprite*>(m_ui.node("m_desBg")))
        back->setPreferredSize(Size(295, std::max(labelHeight - 80, 0.f) + 149));
    const Vec2 at = card->getPosition();
    // Cards in the right column get the bubble set back by its width of 295, the others 147 to the
    // right: cell 3 at x -207 puts it at -60.
    const float x = index % 3 == 2 ? at.x + card->getContentSize().width * 0.5f - 295 : at.x + 147;
    bubble->setPosition(Vec2(x, at.y));
    if (Node* list = m_ui.node("m_listNode")) bubble->setLocalZOrder(static_cast<int>(list->getChildrenCount()));
}

void LotteryAct2View::doListAniAct(Ref* object) {
    auto* info = dynamic_cast<Dictionary*>(object);
    Node* holder = m_ui.node("m_listAniNode");
    ControlButton* target = m_ui.button("m_viewBtn");
    // Copies still in flight from an earlier call are dropped here.
    if (holder) holder->removeAllChildren();
    if (info && holder && target) {
        const int position = R::getInt(info, "dataId");
        Node* card = aniCard(position);
        const Vec2 from = card ? card->getPosition() : Vec2::ZERO;
        // The copies are children of holder and MoveTo works in the parent's coordinates, so the
        // button's place is converted into that space.
        const Vec2 to = holder->convertToNodeSpace(target->convertToWorldSpace(Vec2::ZERO));
        const int copies = std::clamp(R::getInt(info, "itemCnt"), 0, kMaxFlyingCopies);
        // One, two and three copies give a spread of 0, 1 and 2, more give 3. Times 90, four or
        // more copies scatter by up to 270 on either axis, while a single one stays on the card.
        const float spread = static_cast<float>(copies <= 3 ? copies - 1 : 3);
        const std::string picture = HVRCommonUtils::getIcon(R::getString(info, "itemId"));
        for (int i = 0; i < copies; ++i) {
            Sprite* copy = HVRLoadSprite::createSprite(picture);
            if (!copy) continue;
            const Vec2 offset = copies == 1 ? Vec2::ZERO : Vec2(unitRandom() * spread * 90, unitRandom() * spread * 90);
            copy->setPosition(from);
            holder->addChild(copy);
            const Vec2 spot = from + offset;
            // Speeds are fixed and durations follow from the way: at 1800 units a second an offset
            // of 180 takes 0.1 s, and at 2200 a way of 1100 takes 0.5 s. RemoveSelf ends the
            // sequence, so finished copies do not pile up in holder.
            copy->runAction(Sequence::create(
                    {MoveTo::create(offset.length() / 1800, spot), DelayTime::create(0.8f),
                     Spawn::create({MoveTo::create(spot.distance(to) / 2200, to), ScaleTo::create(spot.distance(to) / 2200, 0.5f)}),
                     RemoveSelf::create()}));
        }
    }
    // Outside the condition, because the last card may have been turned even when nothing can fly.
    refreshPlayButton();
}

void LotteryAct2View::playParticle(Ref* object) {
    auto* position = dynamic_cast<Integer*>(object);
    Node* particles = m_ui.node("m_particleNode2");
    Node* mid = m_ui.node("m_midNode");
    Node* list = m_ui.node("m_aniList");
    Node* card = position ? aniCard(position->getValue()) : nullptr;
    if (!particles || !mid || !list || !card) return;
    // The card's position is in the coordinates of its list, so it passes through world space into
    // those of m_midNode.
    particles->setPosition(mid->convertToNodeSpace(list->convertToWorldSpace(card->getPosition())));
    for (int i = 1; i <= 8; ++i)
        if (Node* p = HVRParticleController::addParticleTo(particles, "Synthesis_" + std::to_string(i))) p->setScale(3.5f);
    HVRParticleController::addParticleTo(particles, "LevelUp_1");
    HVRParticleController::addParticleTo(particles, "LevelUp_7");
    scheduleOnce(
            [this](float) {
                if (Node* node = m_ui.node("m_particleNode2")) node->removeAllChildren();
            },
            0.8f, "lottery-reveal-particles");
}

// --- the guide ---

int LotteryAct2View::guideStep() { return store()->getIntegerForKey(kGuideKey, 0); }

// Releases move steps 0, 1, 3 and 5 on by one, and onGuide moves 2 to 3 and 4 to 5, so a full run
// goes from 0 to 6. Step 1 points to the shuffle, 3 and 5 show the card hint, and no release
// changes 2, 4 or 6. The flush lets a restart resume at the same step.
void LotteryAct2View::setGuideStep(int step) {
    store()->setIntegerForKey(kGuideKey, step);
    store()->flush();
}

void LotteryAct2View::startGuide() {
    if (guideStep() != 0) {
        runTimeline("Default");
        return;
    }
    m_ui.setVisible("m_guideNode0", true);
    for (const char* name : {"m_guideSp0", "m_guideSp1", "m_guideNode2"}) m_ui.setVisible(name, false);
    m_ui.setText("m_guideTTF0", text("111127"));
    HVRLabel* label = m_ui.label("m_guideTTF0");
    const float textHeight = label ? label->getContentSize().height : 0;
    if (auto* back = dynamic_cast<Scale9Sprite*>(m_ui.node("m_guideBg")))
        back->setPreferredSize(Size(390, static_cast<float>(std::max(static_cast<int>(textHeight - 140), 0) + 185)));
    if (Node* guide = m_ui.node("m_guideNode0")) {
        const Size visible = Director::getInstance()->getVisibleSize();
        // The layer's position is its lower left corner, so half the screen is taken off to spread
        // it around the guide node, 30 units lower. Z order -10 puts it behind the bubble.
        LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 100), visible.width, visible.height);
        shade->setPosition(Vec2(-visible.width * 0.5f, -visible.height * 0.5f - 30));
        guide->addChild(shade, -10);
    }
    runTimeline("Default");
    // The step moves on with a release, so the bubble returns if the dialog is closed before one.
    setGuideStep(0);
}

void LotteryAct2View::setButtonsEnabled(bool quit, bool ask, bool play) {
    if (ControlButton* button = m_ui.button("m_quitBtn")) button->setEnabled(quit);
    if (ControlButton* button = m_ui.button("m_askBtn")) button->setEnabled(ask);
    if (ControlButton* button = m_ui.button("m_playBtn")) button->setEnabled(play);
}

int LotteryAct2View::aniCardAt(Touch* touch) const {
    Node* list = m_ui.node("m_aniList");
    // The animated cards stay in place while the cells are shown, so visibility is tested before
    // their touch areas.
    if (!list || !isNodeVisible(list)) return -1;
    for (int tag = 0; tag < HVRLotteryController::kCards; ++tag) {
        Node* card = aniCard(tag);
        Node* area = card ? card->getChildByTag(0) : nullptr;
        if (area && isTouchInside(area, touch)) return tag;
    }
    return -1;
}

bool LotteryAct2View::onTouchBegan(Touch* touch, Event*) {
    const int step = guideStep();
    // These steps show a hint that a touch anywhere dismisses. The buttons are disabled for the
    // length of the touch, and onTouchEnded enables them again.
    if (step == 0 || step == 3 || step == 5) {
        setButtonsEnabled(false, false, false);
        return true;
    }
    m_touchedIndex = aniCardAt(touch);
    // The animated board is still visible while the shuffle plays; m_canShuffle keeps a touch from
    // opening a bubble then.
    if (m_canShuffle && m_touchedIndex >= 0) {
        setDesNode(m_touchedIndex, true);
        return true;
    }
    // The guide now waits for the shuffle, so of the three buttons the play button alone stays
    // enabled.
    if (step == 1) {
        setButtonsEnabled(false, false, true);
        return true;
    }
    // An unclaimed touch brings no release, and no button was disabled on this path.
    return false;
}

void LotteryAct2View::onTouchEnded(Touch*, Event*) {
    const int step = guideStep();
    if (step == 0) {
        m_ui.setVisible("m_guideNode0", false);
        m_ui.setVisible("m_guideSp0", true);
        m_ui.setVisible("m_guideSp1", true);
        runTimeline("Guide1");
        setGuideStep(1);
    } else if (step == 1 || step == 3 || step == 5) {
        for (const char* name : {"m_guideNode0", "m_guideNode2", "m_guideSp0", "m_guideSp1"}) m_ui.setVisible(name, false);
        setGuideStep(step + 1);
        // Step 1 was entered with Guide1, which Default replaces; the hints of steps 3 and 5
        // started no timeline.
        if (step == 1) runTimeline("Default");
    }
    setButtonsEnabled(true, true, true);
    m_touchedIndex = -1;
    setDesNode(-1, false);
}

void LotteryAct2View::onGuide(Ref* object) {
    auto* position = dynamic_cast<Integer*>(object);
    // The range check also protects the two arrays below, which are indexed by p / 3.
    if (!position || position->getValue() < 0 || position->getValue() >= HVRLotteryController::kCards) return;
    const int p = position->getValue();
    for (const char* name : {"m_guideNode0", "m_guideSp0", "m_guideSp1"}) m_ui.setVisible(name, false);
    m_ui.setVisible("m_guideNode2", true);
    m_ui.setText("m_guideTTF", text("111115"));
    Node* inside = m_ui.node("m_insideGuide");
    Sprite* arrow = m_ui.sprite("m_guideArrow");
    const float insideY[] = {-30, -260, -40};
    const float arrowY[] = {80, -150, -150};
    // For p = 7, row 2 and column 1, the text goes to y -40 and the arrow to (0, -150), flipped
    // both ways.
    if (inside) inside->setPosition(Vec2(0, insideY[p / 3]));
    if (arrow) {
        arrow->setPosition(Vec2(static_cast<float>((p % 3) * 140 - 140), arrowY[p / 3]));
        arrow->setFlippedY(p == 0 || p == 1 || p == 3 || p == 4 || p == 6 || p == 7);
        arrow->setFlippedX(p == 6 || p == 7 || p == 8);
    }
    // The second hint follows from step 4 alone; any other step is set to 3.
    setGuideStep(guideStep() == 4 ? 5 : 3);
}

// --- the layout ---

SelectorResolver::MenuItemHandler LotteryAct2View::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler LotteryAct2View::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The strings have to match the control names in the layout; a name outside these four ends in
    // the empty handler.
    HVR_BIND_CONTROL_SELECTOR("onQuitSuperModeClick", onQuitSuperModeClick);
    HVR_BIND_CONTROL_SELECTOR("onAskClick", onAskClick);
    HVR_BIND_CONTROL_SELECTOR("onPlayClick", onPlayClick);
    HVR_BIND_CONTROL_SELECTOR("onViewClick", onViewClick);
    return {};
}

bool LotteryAct2View::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, kOwner);
}
