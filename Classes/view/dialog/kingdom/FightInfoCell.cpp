/*
 * Fills one row of the kingdom's fight list, either as a past king's reign or as a line of fight
 * news. setData picks the form from the record's kind, then showKingRecord or showBulletin
 * switches the matching half of the layout on and the other off. LittleFightInfoCell goes through
 * the same initWithLayout with its own layout, and supplies its own head picture and side colours.
 * A news row takes its height from its text, so getMaxHeight is meaningful after setData has run.
 */
#include "view/dialog/kingdom/FightInfoCell.h"

#include <algorithm>
#include <ctime>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "platform/Log.h"
#include "view/dialog/kingdom/LittleFightInfoCell.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kLineWidth = 534;
constexpr float kHeadScale = 0.54f;
constexpr float kHeadMaxSize = 73;

// Formats in the device's time zone. The result is empty if the time cannot be converted or the
// text does not fit in 64 bytes.
std::string formatTime(int64_t seconds, const char* format) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&when, &local)) return "";
    char text[64];
    return std::strftime(text, sizeof text, format, &local) ? std::string(text) : std::string();
}

}  // namespace

FightInfoCell* FightInfoCell::create() {
    auto* cell = new FightInfoCell();
    return autoreleasedOrNull(cell, cell->initWithLayout(kLayout));
}

LittleFightInfoCell* LittleFightInfoCell::create() {
    auto* cell = new LittleFightInfoCell();
    return autoreleasedOrNull(cell, cell->initWithLayout(kLayout));
}

FightInfoCell::~FightInfoCell() = default;

bool FightInfoCell::initWithLayout(const char* layout) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // May be null; showKingRecord checks it before loading a custom picture.
    m_headNode = HVRHeadImgNode::create();
    return true;
}

// Gives just the clock time for a line from today, and date plus time otherwise. With a four-digit
// year the date fills the first ten characters, so comparing that prefix with today's date decides
// it: a line from this morning reads 09:30.
std::string FightInfoCell::lineTime(int64_t seconds) {
    const std::string full = formatTime(seconds, "%Y-%m-%d  %H:%M");
    const std::string today = formatTime(HVRGlobalData::shared()->getTimeStamp(), "%Y-%m-%d");
    // The length test keeps an empty time from matching an empty date when formatting failed.
    if (full.size() >= 10 && full.compare(0, 10, today) == 0) return formatTime(seconds, "%H:%M");
    return full;
}

std::string FightInfoCell::headPicture(const FightInfo& info) const { return HVRCommonUtils::getUserHeadPic(info.picture); }

// An empty picture or "0" means the stock head; otherwise the name gets its extension, so "g001"
// becomes "g001.png".
std::string LittleFightInfoCell::headPicture(const FightInfo& info) const {
    return info.picture.empty() || info.picture == "0" ? "g044.png" : info.picture + ".png";
}

void FightInfoCell::sideLook(int side, std::string& background, Color3B& colour) const {
    switch (side) {
        case FightInfo::kTheirs:
            background = "little_Kingdom_fight_cell_bg_red.png";
            colour = Color3B(255, 0, 0);
            break;
        case FightInfo::kNeither:
            background = "little_Kingdom_fight_cell_bg_blue.png";
            colour = Color3B::WHITE;
            break;
        // Takes the player's own side and also any side value not listed above.
        default:
            background = "little_Kingdom_fight_cell_bg_green.png";
            colour = Color3B(0, 255, 0);
            break;
    }
}

// Here both fighting sides share the blue background and differ by text colour alone, red for
// theirs and green for ours. Green as a background marks a line that concerns neither.
void LittleFightInfoCell::sideLook(int side, std::string& background, Color3B& colour) const {
    switch (side) {
        case FightInfo::kTheirs:
            background = "little_Kingdom_fight_cell_bg_blue.png";
            colour = Color3B(255, 0, 0);
            break;
        case FightInfo::kNeither:
            background = "little_Kingdom_fight_cell_bg_green.png";
            colour = Color3B::WHITE;
            break;
        default:
            background = "little_Kingdom_fight_cell_bg_blue.png";
            colour = Color3B(0, 255, 0);
            break;
    }
}

void FightInfoCell::setData(FightInfo* info, int rowIndex) {
    m_info = info;
    m_rowIndex = rowIndex;
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 7);  // not given back
    // Cells may be filled more than once, so the old head goes before anything else. This happens
    // even for a null record, which leaves the rest of the row untouched.
    if (m_icon) m_icon->removeAllChildren();
    if (!info) return;
    if (info->kind == FightInfo::kKingRecord) showKingRecord(*info, rowIndex);
    else showBulletin(*info);
}

void FightInfoCell::showKingRecord(const FightInfo& info, int rowIndex) {
    if (m_historyNode) m_historyNode->setVisible(false);
    if (m_kingNode) m_kingNode->setVisible(true);
    // Row 0 is treated as the newest reign and gets the second background with lighter text; the
    // other rows use the first background and gold. The caller's row order decides this, as the
    // record's time is not looked at.
    const bool newest = rowIndex == 0;
    if (m_renderBg2) m_renderBg2->setVisible(newest);
    if (m_renderBg1) m_renderBg1->setVisible(!newest);
    const Color3B gold(218, 170, 58), light(255, 231, 181);
    if (m_txt1) {
        m_txt1->setColor(newest ? light : gold);
        m_txt1->setString(H::text(reignKey(), {std::to_string(info.period)}));
    }
    if (m_txt2) {
        m_txt2->setColor(newest ? light : gold);
        m_txt2->setString(H::text("110133", {formatTime(info.time, "%Y-%m-%d")}));
    }
    if (m_txt3) {
        m_txt3->setColor(newest ? Color3B::WHITE : gold);
        m_txt3->setString(info.holderText());
    }
    if (!m_icon) return;
    // The stock head is added first, so the row has a picture even when no custom one is in use.
    if (Sprite* head = Sprite::createWithSpriteFrameName(headPicture(info))) {
        head->setScale(kHeadScale);
        m_icon->addChild(head);
    }
    // Needs both the head node and a picture version that marks a custom picture; the address is
    // built from the player's uid and that version.
    if (m_headNode && HVRCommonUtils::isUseCustomPic(info.pictureVersion))
        m_headNode->initHeadImgUrl2(m_icon.get(), HVRCommonUtils::getCustomPicUrl(info.uid, info.pictureVersion), 1.0f,
                                    kHeadMaxSize, true, Vec2::ZERO);
}

void FightInfoCell::showBulletin(const FightInfo& info) {
    if (m_historyNode) m_historyNode->setVisible(true);
    if (m_kingNode) m_kingNode->setVisible(false);
    Color3B colour;
    // Both the background name and the text colour come back through the reference arguments.
    sideLook(info.side, m_background, colour);
    if (m_cellBg) m_cellBg->setSpriteFrame(m_background);
    if (m_contentTxt) {
        m_contentTxt->setString(info.text);
        m_contentTxt->setColor(colour);
    }
    if (m_timeTxt) {
        m_timeTxt->setColor(Color3B(143, 143, 143));
        m_timeTxt->setString(lineTime(info.time));
    }
    if (m_node2) m_node2->setVisible(true);
    // The row is as high as its text at drawn size plus 6, cut to whole units, but not below
    // kMinLineHeight. A text 80 high at scale 0.5 gives 46. The text must be set before this,
    // since it determines the content size.
    float h = kMinLineHeight;
    if (m_contentTxt)
        h = std::max(kMinLineHeight, static_cast<float>(static_cast<int>(m_contentTxt->getContentSize().height *
                                                                          m_contentTxt->getOriginScaleY() + 6)));
    // The click background gets the same size as the visible one, so checkIsEventInSide matches
    // what the player sees. Anchoring at the bottom centre makes both grow upwards.
    for (Scale9Sprite* bg : {m_cellBg.get(), m_clickBg.get()}) {
        if (!bg) continue;
        bg->setPreferredSize(Size(kLineWidth, h));
        bg->setAnchorPoint(Vec2(0.5f, 0));
    }
    // These nodes hang from the top edge, which moves with h: for a row 100 high they sit at 48
    // and 90.
    if (m_moveNode) m_moveNode->setPositionY(h - 52);
    if (m_node2) m_node2->setPositionY(h - 10);
}

float FightInfoCell::getMaxHeight(int) const {
    float h = (m_cellBg ? m_cellBg->getContentSize().height : 0) + 8;
    if (m_node2 && m_node2->isVisible()) h += 32;
    return h;
}

// Without a click background no touch counts as inside.
bool FightInfoCell::checkIsEventInSide(Touch* touch) const { return m_clickBg && isTouchInside(m_clickBg.get(), touch); }

// Returns null for an unlisted name and equally for a label the layout did not supply.
HVRLabel* FightInfoCell::getLabel(const std::string& member) const {
    if (member == "m_timeTxt") return m_timeTxt.get();
    if (member == "m_contentTxt") return m_contentTxt.get();
    if (member == "m_txt1") return m_txt1.get();
    if (member == "m_txt2") return m_txt2.get();
    if (member == "m_txt3") return m_txt3.get();
    return nullptr;
}

Node* FightInfoCell::getNode(const std::string& member) const {
    if (member == "m_icon") return m_icon.get();
    if (member == "m_historyNode") return m_historyNode.get();
    if (member == "m_kingNode") return m_kingNode.get();
    if (member == "m_renderBg1") return m_renderBg1.get();
    if (member == "m_renderBg2") return m_renderBg2.get();
    if (member == "m_node2") return m_node2.get();
    if (member == "m_cellBg") return m_cellBg.get();
    if (member == "m_moveNode") return m_moveNode.get();
    return nullptr;
}

bool FightInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickBg", Scale9Sprite*, m_clickBg);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_cellBg", Scale9Sprite*, m_cellBg);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_contentTxt", HVRLabel*, m_contentTxt);
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    HVR_BIND_MEMBER("m_txt1", HVRLabel*, m_txt1);
    HVR_BIND_MEMBER("m_txt2", HVRLabel*, m_txt2);
    HVR_BIND_MEMBER("m_txt3", HVRLabel*, m_txt3);
    HVR_BIND_MEMBER("m_historyNode", Node*, m_historyNode);
    HVR_BIND_MEMBER("m_kingNode", Node*, m_kingNode);
    HVR_BIND_MEMBER("m_renderBg1", Node*, m_renderBg1);
    HVR_BIND_MEMBER("m_renderBg2", Node*, m_renderBg2);
    // Reached when none of the names above took the node, so the log tells which layout name has
    // no field here.
    logMessage("Classes/view/dialog/kingdom/FightInfoCell: no member %s", memberName.c_str());
    return false;
}
