#include "Ext/HVRCommonUtils.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRHints.h"
#include "model/HVRGlobalData.h"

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
    HVRHints* hints = HVRHints::current();
    if (!hints || hints->inNewGuide()) return;
    // "function_on" k2, the native chat switch: 1 while the Java chat covers the screen.
    if (HVRGlobalData::shared()->nativeMailSwitch == 1 && ChatServiceTarvel::isChatShowing) return;
    placeCard(hints->showHintCard(icon, title, text, type, seconds, offset, false), centred, heightFraction);
}

void HVRCommonUtils::flyHintWithDefault(const std::string& icon, const std::string& title, const std::string& text,
                                        int type, float seconds, float offset) {
    HVRHints* hints = HVRHints::current();
    if (!hints || hints->inNewGuide()) return;
    hints->showHintCard(icon, title, text, type, seconds, offset, true);
}

void HVRCommonUtils::flyHintNew(const std::string& icon, const std::string& title, const std::string& text,
                                float seconds, bool centred, float heightFraction, bool headPicture) {
    HVRHints* hints = HVRHints::current();
    if (!hints) return;
    placeCard(hints->showHintCardNew(icon, title, text, seconds, headPicture), centred, heightFraction);
}

void HVRCommonUtils::flyText(const std::string& text, const Color3B&, float) {
    HVRHints* hints = HVRHints::current();
    if (!hints || hints->guideOverlayShown()) return;
    hints->showTextNotice(text);
}
