/*
 * Loads the layout and the item count once in initColour, then refills the choice on every onEnter
 * through updateInfo. The picker reports a new selection to arcButtonClick, and refeash turns its
 * index into a colour, a name and the visibility of the save button. The save button either opens
 * the purchase of the item or sends the command and sets m_saving, which tells onExit to leave the
 * castle's tint alone. The reply reaches onColorSaved as a notification, observed only between
 * onEnter and onExit.
 */
#include "view/dialog/city/HVRChangeCastleColorDlg.h"

#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/ToolCommands.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "model/ColorInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/storeAndBag/HVRBatchBuyItemDlg.h"
#include "view/guiExt/ColorTypeScrollView.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {
constexpr int kArcEntries = 5;
constexpr int kGuideFrameMode = 5;
constexpr int kPictureSize = 70;

// A value outside 0 to 9 goes to the nearer end: -3 gives 0 and 12 gives 9. This keeps 9 - colour
// a valid picker index.
int clampColour(int colour) { return colour < 0 ? 0 : colour > 9 ? 9 : colour; }
}  // namespace

HVRChangeCastleColorDlg* HVRChangeCastleColorDlg::create(int) {
    auto* dialog = new (std::nothrow) HVRChangeCastleColorDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initColour());
}

HVRChangeCastleColorDlg::~HVRChangeCastleColorDlg() {
    // The picker holds this dialog as its callback target, so the target is cleared in case the
    // picker outlives the dialog.
    if (m_picker) m_picker->setCallback<HVRChangeCastleColorDlg>(nullptr, nullptr);
    // Reached with the flag still set when cleanup() has not run, for example after initColour
    // failed on the layout.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRChangeCastleColorDlg::initColour() {
    if (!HVRArcBaseDlg::init(kArcEntries)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout load, which can fail, so that the destructor still gives the sheet
    // back.
    m_sheetLoaded = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    char count[24];
    // The count is read here, at creation, and not in updateInfo; three items show as "x3".
    std::snprintf(count, sizeof count, "x%d", HVRToolController::getInstance()->getToolInfoById(kColourItem)->getCNT());
    if (m_count_num) m_count_num->setString(count);
    return true;
}

void HVRChangeCastleColorDlg::cleanup() {
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    // Clearing the flag keeps the destructor from giving the same sheet back a second time.
    m_sheetLoaded = false;
    HVRArcBaseDlg::cleanup();
}

std::string HVRChangeCastleColorDlg::colourNameKey(int colour) {
    char key[16];
    // Colour 3 gives "20000006" and colour 9 gives "20000018". The clamp keeps the last part at
    // two digits, so the key has eight characters and fits the buffer.
    std::snprintf(key, sizeof key, "200000%02d", 2 * clampColour(colour));
    return key;
}

void HVRChangeCastleColorDlg::updateInfo() {
    m_chosenColour = 0;
    m_currentColour = clampColour(HVRGlobalData::shared()->playerInfo.buildingColor);
    // Colours run against the picker's order: colour 3 stands at index 10 - 1 - 3 = 6.
    const int defaultIndex = kColours - 1 - m_currentColour;
    const bool tutorial = HVRGuideController::getInstance()->isInNewGuide();
    int shown = tutorial ? 0 : defaultIndex;
    // The picker is built on the first entering only. Later ones skip this block and refill the
    // colours, the name and the button.
    if (!m_picker) {
        Array* entries = Array::create();
        m_colourIndices.clear();
        for (int index = 0; index < kColours; ++index) {
            ColorInfo* info = ColorInfo::create();
            info->index = index;
            info->name = "color";
            char picture[32];
            // The picture number is the colour, not the index: index 0 shows "item_color_09.png"
            // and index 9 shows "item_color_00.png".
            std::snprintf(picture, sizeof picture, "item_color_%02d.png", kColours - 1 - index);
            info->picture = picture;
            info->locked = false;
            info->maxSize = kPictureSize;
            info->sheetIndex = -1;
            entries->addObject(info);
            m_colourIndices.push_back(index);
        }
        const int start = tutorial ? HVRMathUtils::getRandomInt(1, 8) : defaultIndex;
        shown = start;
        m_picker = ColorTypeScrollView::create(entries, kPickerType, start);
        if (m_picker) {
            m_picker->setCallback(this, &HVRChangeCastleColorDlg::arcButtonClick);
            if (m_arcNode) m_arcNode->addChild(m_picker.get());
        }
    }
    if (m_upBtn) HVRCommonUtils::setButtonTitle(m_upBtn.get(), H::text("101274"));
    // Comes after the block above because refeash checks the index against m_colourIndices; with
    // that list empty it would return without setting a colour or a name.
    refeash(shown);
}

void HVRChangeCastleColorDlg::refeash(int index) {
    if (index < 0 || index >= static_cast<int>(m_colourIndices.size())) return;
    // The reverse of the index calculation in updateInfo: index 2 gives colour 9 - 2 = 7.
    m_chosenColour = kColours - 1 - m_colourIndices[static_cast<size_t>(index)];
    if (m_nameLabel) m_nameLabel->setString(H::text(colourNameKey(m_chosenColour)));
    // The button is hidden while the choice equals the player's own colour, so an unchanged colour
    // cannot cost an item.
    if (m_upBtn) m_upBtn->setVisible(m_chosenColour != m_currentColour);
}

void HVRChangeCastleColorDlg::arcButtonClick() {
    if (m_picker) refeash(m_picker->getSelectedIndex());
}

void HVRChangeCastleColorDlg::onCreateOrUpClick(Ref*, Control::EventType) {
    // Checked again here because onTouchEnded sets m_chosenColour directly, without updating the
    // button's visibility.
    if (m_chosenColour == m_currentColour) return;
    HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(kColourItem);
    if (item->getCNT() < 1) {
        // Nothing is saved: the purchase of the item opens, and leaving tints the castle back.
        if (HVRBatchBuyItemDlg* buy = HVRBatchBuyItemDlg::create(kColourItem, 1))
            HVRDialogController::getInstance()->addDialogInView(buy, true);
        return;
    }
    // From here on onExit no longer tints the castle back, so the new colour stays when
    // onColorSaved closes the dialogs.
    m_saving = true;
    HVRGameController::getInstance()->showWaitInterface();
    (new ToolUseCommand("item.use", item->uuid, 1, m_chosenColour))->sendAndRelease();
}

void HVRChangeCastleColorDlg::onColorSaved(Ref*) {
    HVRSafeObject<HVRChangeCastleColorDlg> keep(this);  // closing every dialog releases this one
    if (HVRCitySeam* city = HVRCitySeam::current()) city->showChangeColorResult();
    if (m_guideShow) {
        HVRGuideController::getInstance()->setNewGuide(true);
        HVRGuideController::getInstance()->setGuide(kGuideNextStep);
    }
    // Takes away the waiting interface that onCreateOrUpClick put up before sending.
    HVRGameController::getInstance()->removeWaitInterface();
    HVRDialogController::getInstance()->removeAllDialog();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kMainSceneGoBack);
}

void HVRChangeCastleColorDlg::onEnter() {
    HVRArcBaseDlg::onEnter();
    updateInfo();
    setTouchEnabled(true);
    if (HVRGuideController::getInstance()->isInNewGuide()) {
        HVRGameUI::getInstance()->showPopupView(kGuideFrameMode);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                           String::create("change_color"));
        HVRGuideController::getInstance()->createGuideView();
    }
    // Paired with removeObserver in onExit, so each entering registers once and a dialog that has
    // left is not called.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRChangeCastleColorDlg::onColorSaved,
                                                                   notice::kUpdateBuildingColor);
}

void HVRChangeCastleColorDlg::onExit() {
    // Every way of leaving passes through here, so the previewed tint goes whether the dialog was
    // closed by hand or by another dialog's action.
    if (!m_saving)
        if (HVRCitySeam* city = HVRCitySeam::current()) city->updateAllBuildingsColor();
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kUpdateBuildingColor);
    HVRArcBaseDlg::onExit();
}

// Claims each touch; without true, onTouchEnded would not be called for it.
bool HVRChangeCastleColorDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRChangeCastleColorDlg::onTouchEnded(Touch*, Event*) {
    // Drops the wait of an earlier touch, so that quick touches in a row lead to one settling
    // step, 0.2 seconds after the last of them.
    stopActionByTag(kSettleActionTag);
    Action* settle = Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] {
                                           if (!m_picker) return;
                                           // Skipped while a finger is on the picker again, so
                                           // that the settling step does not interfere with a
                                           // running drag.
                                           if (!m_picker->isTouching()) m_picker->scrollViewDidScroll(nullptr);
                                           m_chosenColour = kColours - 1 - m_picker->getSelectedIndex();
                                       })});
    // The tag must be set before the action runs, as stopActionByTag above finds the action by it.
    settle->setTag(kSettleActionTag);
    runAction(settle);
}

SelectorResolver::MenuItemHandler HVRChangeCastleColorDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangeCastleColorDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCreateOrUpClick", onCreateOrUpClick);
    return {};
}

// The strings have to match the names in the layout. A member the layout does not name stays null,
// which is why the methods test each one before use.
bool HVRChangeCastleColorDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_arcNode", Node*, m_arcNode);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_nameLabel", Label*, m_nameLabel);
    HVR_BIND_MEMBER("m_count_num", Label*, m_count_num);
    return false;
}
