/*
 * Builds the card from its layout, fills it from a copied guide entry, and then takes one of two
 * paths: an enabled guide button when the controller says the requirement is met, or two tip
 * labels when it is not. Loading the layout binds the node members, so init() loads it before it
 * touches them. A click on the button reports to the guide controller, closes the card and starts
 * the entry's guide. Touch handling runs from onEnter() to onExit(), and the sprite sheet is held
 * from init() to the destructor.
 */
#include "view/dialog/guide/HVRForeGuideDlg.h"

#include <vector>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRGuideController.h"
#include "model/ForeGuideInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr int kBatchCapacity = 29;
constexpr const char* kTipFont = "Helvetica";
constexpr float kTipFontSize = 20;
constexpr float kTipWidth = 500;
constexpr float kTipGap = 3;
// The position in this table is the slot in m_bg, so "m_bg_1" fills slot 0 and the order has to
// stay in step with getBackground().
constexpr const char* kBackgroundNames[HVRForeGuideDlg::kBackgrounds] = {"m_bg_1", "m_bg_2", "m_bg_3", "m_bg_4",
                                                                         "m_bg_5", "m_bg_6", "m_bg_7"};

// The value the tip's placeholder shows: the level part of "type;level" for a building, else para1.
std::string tipArgument(const ForeGuideInfo& entry) {
    const std::string& para = entry.getPara1();
    if (entry.getType() != ForeGuideType_Building) return para;
    const size_t separator = para.find(';');
    // A para1 of "402;15" gives "15"; one without a separator is shown whole.
    return separator == std::string::npos ? para : para.substr(separator + 1);
}

}  // namespace

HVRForeGuideDlg* HVRForeGuideDlg::create(const std::string& entryId) {
    auto* dialog = new (std::nothrow) HVRForeGuideDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(entryId));
}

HVRForeGuideDlg::~HVRForeGuideDlg() {
    // The flag is set once init() has taken the sheet, so a dialog whose base init failed does not
    // give back a sheet it never took.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRForeGuideDlg::init(const std::string& entryId) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_entryId = entryId;
    // Binds the members through onAssignCCBMemberVariable(). A name the layout lacks leaves its
    // member null, which is why the uses below test for null.
    CCBLoadFile(kLayout, this, this);
    setContentSize(Director::getInstance()->getWinSize());
    batchBackgrounds();
    const ForeGuideInfo* entry = HVRGuideController::getInstance()->getForeGuideInfoById(entryId);
    if (!entry) return true;
    m_entry = std::make_unique<ForeGuideInfo>(*entry);

    if (m_title) m_title->setString(HVRRecordHelpers::text("80000021"));
    // The description holds text keys parted by ";". Keys "a;b" become two lines, with a newline
    // after the last one too.
    std::string description;
    for (const std::string& key : HVRRecordHelpers::split(m_entry->getDescription(), ";"))
        description += HVRRecordHelpers::text(key) + "\n";
    if (m_describeLabel) m_describeLabel->setString(description);
    if (m_pic) m_pic->setSpriteFrame(m_entry->getBgPic() + ".png");

    if (HVRGuideController::getInstance()->isMeetRequire(*m_entry)) {
        if (m_guideBtn) {
            // The title is kept per state, so it is set for all three; otherwise a pressed or
            // disabled button could show another one.
            for (auto state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
                m_guideBtn->setTitleForState(HVRRecordHelpers::text("108525"), state);
            m_guideBtn->setEnabled(true);
            m_guideBtn->setTouchPriority(0);
        }
        if (m_btnNode) m_btnNode->setVisible(true);
        if (m_tipNode) m_tipNode->setVisible(false);
        return true;
    }
    if (m_btnNode) m_btnNode->setVisible(false);
    if (m_guideBtn) m_guideBtn->setVisible(true);
    showTips();
    return true;
}

void HVRForeGuideDlg::batchBackgrounds() {
    std::vector<Sprite*> sprites;
    for (auto& background : m_bg) sprites.push_back(background.get());
    HVRCommonUtils::batchSprites(sprites, kBatchCapacity);
}

void HVRForeGuideDlg::showTips() {
    if (!m_tipNode) return;
    m_tipNode->setVisible(true);
    // The plain text serves an entry without para1; with a para1 the text is built again with the
    // argument filled in.
    std::string tip = HVRRecordHelpers::text(m_entry->getTip());
    if (!m_entry->getPara1().empty()) tip = HVRRecordHelpers::text(m_entry->getTip(), {tipArgument(*m_entry)});
    m_tipLabel = Label::createWithSystemFont(tip, kTipFont, kTipFontSize);
    m_tip2Label = Label::createWithSystemFont(HVRRecordHelpers::text(m_entry->getTip2()), kTipFont, kTipFontSize);
    // Both pointers are dropped together, so the getters never return one label without the other
    // and the placement below has both heights.
    if (!m_tipLabel || !m_tip2Label) {
        m_tipLabel = m_tip2Label = nullptr;
        return;
    }
    for (Label* label : {m_tipLabel, m_tip2Label}) {
        label->setMaxLineWidth(kTipWidth);
        m_tipNode->addChild(label);
    }
    m_tip2Label->setColor(Color3B::RED);
    // The distance between the middles of the labels: heights of 24 and 48 give 12 + 24 + 3 = 39,
    // which leaves a gap of 3 between their edges.
    const float below = m_tipLabel->getContentSize().height / 2 + m_tip2Label->getContentSize().height / 2 + kTipGap;
    m_tip2Label->setPosition(m_tipLabel->getPosition() - Vec2(0, below));
}

Sprite* HVRForeGuideDlg::getBackground(int number) const {
    return number >= 1 && number <= kBackgrounds ? m_bg[number - 1].get() : nullptr;
}

void HVRForeGuideDlg::onGuideBtnClick(Ref*, Control::EventType) {
    // Keeps the dialog alive until the handler ends, since closeSelf() may let go of the last
    // other reference.
    AutoSafeRef keep(this);
    HVRGuideController* guide = HVRGuideController::getInstance();
    // Copied before the controller moves on and the dialog closes. Without an entry the id is
    // empty, and the steps below still run.
    const std::string guideId = m_entry ? m_entry->getGuideId() : std::string();
    guide->updateCurrentForeGuideId();
    closeSelf();
    guide->setGuide(guideId);
    if (HVRGameUI* hud = HVRSingleton<HVRGameUI>::existing()) hud->updateForeGuide();
}

void HVRForeGuideDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRForeGuideDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// A touch that begins inside the card is not claimed, so no end event follows for it. Closing
// therefore takes a touch that both begins and ends outside.
bool HVRForeGuideDlg::onTouchBegan(Touch* touch, Event*) { return !isTouchInside(m_touchArea.get(), touch); }

void HVRForeGuideDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_touchArea.get(), touch)) closeSelf();
}

SelectorResolver::MenuItemHandler HVRForeGuideDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRForeGuideDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                               const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGuideBtnClick", onGuideBtnClick);
    return {};
}

bool HVRForeGuideDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_tipNode", Node*, m_tipNode);
    HVR_BIND_MEMBER("m_guideBtn", ControlButton*, m_guideBtn);
    HVR_BIND_MEMBER("m_touchArea", Node*, m_touchArea);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_dark_bg", Node*, m_dark_bg);
    HVR_BIND_MEMBER("m_pic", Sprite*, m_pic);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_describeLabel", HVRLabel*, m_describeLabel);
    // The same index picks the name and the slot, so the two arrays must have the same length and
    // order.
    for (int i = 0; i < kBackgrounds; ++i) HVR_BIND_MEMBER(kBackgroundNames[i], Sprite*, m_bg[i]);
    return false;
}
