/*
 * Deals nine reward cards face up and explains the touched one in a bubble. After loading the
 * layout, init fills the cards from two stored lists indexed by reward slot: one gives the card
 * tag of the slot, the other the turned board position it is paired with. Touches arrive as card
 * tags, so the bubble code searches the first list backwards. What the store lacks is fetched
 * through the lottery controller and written back, so a later opening starts from the same
 * arrangement.
 */
#include "view/dialog/Lottery/LotteryAct2ShowView.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::parseInt;
using HVRRecordHelpers::text;
using Kind = HVRLayoutMembers::Kind;
using R = HVRDictReader;

namespace {

constexpr const char* kOwner = "Classes/view/dialog/Lottery/LotteryAct2ShowView";
constexpr int kCards = HVRLotteryController::kCards;

HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
UserDefault* store() { return UserDefault::getInstance(); }

// The stored matches: nine entries of -1 or a card position; anything else is nine -1.
std::vector<int> readMatches(const std::string& stored) {
    const std::vector<std::string> pieces = HVRRecordHelpers::splitKeepingEmpty(stored, ",");
    std::vector<int> matches(kCards, -1);
    if (pieces.size() < static_cast<size_t>(kCards)) return matches;
    for (int i = 0; i < kCards; ++i) {
        const std::string& piece = pieces[static_cast<size_t>(i)];
        // A bad piece costs its own slot alone: "4,x,-1,..." gives 4, -1, -1 for the first three.
        // Letting through a single digit from 0 to 8 keeps "9" or "12" from becoming a card
        // position that does not exist.
        const bool number = piece == "-1" || (piece.size() == 1 && piece[0] >= '0' && piece[0] <= '8');
        matches[static_cast<size_t>(i)] = number ? parseInt(piece) : -1;
    }
    return matches;
}

// Writes the form that readMatches takes apart: {3, -1, 0} becomes "3,-1,0".
std::string joined(const std::vector<int>& values) {
    std::string all;
    for (int value : values) all += (all.empty() ? "" : ",") + std::to_string(value);
    return all;
}

}  // namespace

LotteryAct2ShowView* LotteryAct2ShowView::create() {
    auto* view = new (std::nothrow) LotteryAct2ShowView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool LotteryAct2ShowView::init() {
    if (!HVRBaseDialog::init()) return false;
    // The names must be registered before CCBLoadFile runs, because loading hands the nodes to
    // onAssignCCBMemberVariable, which looks them up through m_ui.bind.
    m_ui.add(Kind::Node, {"m_aniList", "m_midNode", "m_desNode"});
    m_ui.add(Kind::Label, {"m_desName", "m_desLabel", "m_titleTTF"});
    m_ui.add(Kind::Scale9, {"m_desBg", "m_bg"});
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (Node* mid = m_ui.node("m_midNode"))
        mid->setPositionY(mid->getPositionY() + static_cast<int>(getExtendHeight()) * 0.5f);
    m_ui.setText("m_titleTTF", text("111121"));
    m_ui.setVisible("m_desNode", false);
    initAniNode();
    return true;
}

void LotteryAct2ShowView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void LotteryAct2ShowView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

Node* LotteryAct2ShowView::card(int tag) const {
    Node* list = m_ui.node("m_aniList");
    return list ? list->getChildByTag(tag) : nullptr;
}

void LotteryAct2ShowView::initAniNode() {
    m_order = HVRLotteryController::readOrder(store()->getStringForKey(HVRLotteryController::kShowOrderKey));
    // Remembers that the arrangement is new, since m_order is filled on the next line and can no
    // longer tell. The loop below indexes m_order unchecked, so a fresh drawOrder text has to read
    // back as nine entries.
    const bool drawn = m_order.empty();
    if (drawn) m_order = HVRLotteryController::readOrder(HVRLotteryController::drawOrder());
    m_matches = readMatches(store()->getStringForKey(HVRLotteryController::kShowMatchKey));

    for (int slot = 0; slot < kCards; ++slot) {
        Node* face = card(m_order[static_cast<size_t>(slot)]);
        if (!face) continue;
        Node* holder = face->getChildByTag(1);
        if (!holder) continue;
        // Tag 4 is the multiplier label added further down; removing it first keeps a second call
        // from stacking another one.
        holder->removeChildByTag(4);
        std::vector<std::string> entry;
        // The two strings are read unchecked, so getRewardInfo has to fill both even for a slot
        // without a reward.
        lottery()->getRewardInfo(slot, entry);
        const std::string& code = entry[0];
        const std::string& count = entry[1];
        holder->setVisible(!code.empty());
        if (code.empty()) continue;

        auto* picture = dynamic_cast<Sprite*>(holder->getChildByTag(1));
        auto* label = dynamic_cast<HVRLabel*>(holder->getChildByTag(2));
        auto* pictureBg = dynamic_cast<Sprite*>(holder->getChildByTag(3));
        const int number = R::isDecimalText(code) ? parseInt(code) : -1;
        const int grade = HVRLotteryController::gradeOf(code);
        if (picture) picture->removeAllChildren();
        if (auto* back = dynamic_cast<Sprite*>(face->getChildByTag(3))) HVRLoadSprite::setTexture(back, "Lottery_Card1.png");
        if (picture) {
            HVRLoadSprite::setTexture(picture, lottery()->getLotteryIcon(number));
            HVRCommonUtils::setSpriteMaxSize(picture, 140, false);
        }
        if (pictureBg) HVRLoadSprite::setTexture(pictureBg, HVRCommonUtils::getToolBgByColor(grade));
        if (label) label->setString(count);

        // A reference, so a match found below lands in m_matches and is stored at the end.
        int& match = m_matches[static_cast<size_t>(slot)];
        int step = -1;
        // An unpaired slot is searched by code and count, which yields the turned position and its
        // step. A paired slot goes by position alone: a stored 6 asks getStepByPos(6) and skips
        // the search. If nothing is found, step stays -1 and both step nodes are hidden.
        if (match < 0) {
            std::vector<int> found;
            if (lottery()->getStep(code, count, found) && found.size() >= 2) {
                match = found[0];
                step = found[1];
            }
        } else {
            step = lottery()->getStepByPos(match);
        }
        Node* caption = face->getChildByTag(4);
        Node* stepNumber = face->getChildByTag(5);
        if (caption) caption->setVisible(step > 0);
        if (stepNumber) stepNumber->setVisible(step > 0);
        if (step > 0) {
            if (auto* captionLabel = caption ? dynamic_cast<HVRLabel*>(caption->getChildByTag(1)) : nullptr)
                captionLabel->setString(text("101312"));
            if (auto* stepLabel = stepNumber ? dynamic_cast<HVRLabel*>(stepNumber->getChildByTag(1)) : nullptr)
                stepLabel->setString(text("111130", {std::to_string(step)}));
        }
        if (HVRLotteryController::isMultiplier(number)) {
            Node* multiple = lottery()->getLabelBMfont(number);
            multiple->setScale(2);
            holder->addChild(multiple, 2, 4);
            if (picture) picture->setVisible(false);
        } else if (picture) {
            picture->setVisible(true);
        }
        Node* rating = face->getChildByTag(2);
        // Grades count from 0 and the rating pictures from 1, so grade 2 loads
        // "Lottery_rating3.png".
        if (auto* ratingSp = rating ? dynamic_cast<Sprite*>(rating->getChildByTag(0)) : nullptr)
            HVRLoadSprite::setTexture(ratingSp, "Lottery_rating" + std::to_string(grade + 1) + ".png");
        lottery()->addCountInfo(picture, number);
    }

    // The arrangement is written only if it was drawn here, but the matches may have gained
    // entries on any call.
    if (drawn) store()->setStringForKey(HVRLotteryController::kShowOrderKey, joined(m_order));
    store()->setStringForKey(HVRLotteryController::kShowMatchKey, joined(m_matches));
    store()->flush();
}

void LotteryAct2ShowView::setDesNode(int index) {
    Node* bubble = m_ui.node("m_desNode");
    if (!bubble) return;
    bubble->setVisible(false);
    if (index < 0) return;
    // index is a card tag while getItemDes wants a slot: with m_order {5, 7, 2, ...}, a touch on
    // tag 7 asks for slot 1.
    auto at = std::find(m_order.begin(), m_order.end(), index);
    Node* face = card(index);
    if (at == m_order.end() || !face) return;
    std::vector<std::string> texts;
    lottery()->getItemDes(static_cast<int>(at - m_order.begin()), texts, true);
    if (texts.size() < 2) return;
    bubble->setVisible(true);
    m_ui.setText("m_desName", texts[0]);
    m_ui.setText("m_desLabel", texts[1]);
    HVRLabel* label = m_ui.label("m_desLabel");
    const float labelHeight = label ? label->getContentSize().height : 0;
    // The background grows by what the text exceeds 80: a label 120 high gives 40 + 149 = 189, one
    // of 60 gives 149.
    if (auto* back = dynamic_cast<Scale9Sprite*>(m_ui.node("m_desBg")))
        back->setPreferredSize(Size(295, std::max(labelHeight - 80, 0.f) + 149));
    const Vec2 place = face->getPosition();
    const float x = index % 3 == 2 ? place.x + face->getContentSize().width * 0.5f - 295 : place.x + 147;
    bubble->setPosition(Vec2(x, place.y));
}

bool LotteryAct2ShowView::onTouchBegan(Touch* touch, Event*) {
    m_touchedIndex = -1;
    Node* list = m_ui.node("m_aniList");
    const int cards = list ? static_cast<int>(list->getChildrenCount()) : 0;
    for (int tag = 0; tag < cards; ++tag) {
        Node* face = card(tag);
        Node* area = face ? face->getChildByTag(0) : nullptr;
        if (area && isTouchInside(area, touch)) {
            m_touchedIndex = tag;
            break;
        }
    }
    if (m_touchedIndex >= 0) {
        setDesNode(m_touchedIndex);
        return true;
    }
    // A touch on the panel beside the cards is not claimed, so no release follows it. One outside
    // the panel is claimed, because the closing happens in onTouchEnded.
    return !isTouchInside(m_ui.node("m_bg"), touch);
}

void LotteryAct2ShowView::onTouchEnded(Touch* touch, Event*) {
    // The place of the release decides, so dragging from a card to outside the panel closes the
    // preview too. No member is used after removeDialog, which may drop the last reference.
    if (!isTouchInside(m_ui.node("m_bg"), touch)) {
        HVRDialogController::getInstance()->removeDialog(this, true);
        return;
    }
    m_touchedIndex = -1;
    setDesNode(-1);
}

SelectorResolver::MenuItemHandler LotteryAct2ShowView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler LotteryAct2ShowView::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool LotteryAct2ShowView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, kOwner);
}
