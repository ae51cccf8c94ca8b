#include "Ext/HVRCommonUtils.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLuaController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/FlyHint.h"
#include "view/guiExt/FlyHintNew.h"

using namespace engine;

namespace {

// A card's place: the window's centre, a share of its height, or where the card put itself.
void placeCard(Node* card, bool centred, float heightFraction) {
    if (!card) return;
    const Size window = Director::getInstance()->getWinSize();
    if (centred)
        card->setPosition(window.width / 2, window.height / 2);
    else if (heightFraction > 0)
        card->setPosition(window.width / 2, heightFraction * window.height);
}

}  // namespace

void HVRCommonUtils::flyHint(const std::string& icon, const std::string& title, const std::string& text, int type,
                             float seconds, float offset, bool centred, float heightFraction) {
    if (HVRGuideController::getInstance()->isInNewGuide()) return;
    // "function_on" k2, the native chat switch: 1 while the Java chat covers the screen.
    if (HVRGlobalData::shared()->nativeMailSwitch == 1 && ChatServiceTarvel::isChatShowing) return;
    placeCard(FlyHint::create(icon, title, text, type, seconds, offset, false), centred, heightFraction);
}

void HVRCommonUtils::flyHintWithDefault(const std::string& icon, const std::string& title, const std::string& text,
                                        int type, float seconds, float offset) {
    if (HVRGuideController::getInstance()->isInNewGuide()) return;
    FlyHint::create(icon, title, text, type, seconds, offset, true);
}

void HVRCommonUtils::flyHintNew(const std::string& icon, const std::string& title, const std::string& text,
                                float seconds, bool centred, float heightFraction, bool headPicture) {
    placeCard(FlyHintNew::create(icon, title, text, seconds, false, headPicture), centred, heightFraction);
}

void HVRCommonUtils::flyText(const std::string& text, const Color3B&, float) {
    if (HVRGuideController::getInstance()->hasGuide()) return;
    HVRYesNoDlg::showYesDialog(text, false, nullptr, false);
}

void HVRCommonUtils::flySystemUpdateHint(double countDown, bool isLogin, const std::string& tip, int type,
                                         const std::string& icon) {
    HVRLuaController::getInstance()->addSystemUpdate(countDown, isLogin, tip, type, icon);
}
