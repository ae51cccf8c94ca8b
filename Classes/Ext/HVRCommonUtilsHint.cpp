#include "Ext/HVRCommonUtils.h"

#include "controller/HVRGuideController.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

void HVRCommonUtils::flyHint(const std::string& icon, const std::string& title, const std::string& text, int type,
                             float seconds, float offset, bool centred, float heightFraction) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (Node* shown = scene->getChildByName(kFlyHintName)) shown->removeFromParent();
    Node* card = Node::create();
    card->setTag(type);
    card->setUserObject(String::create(icon));
    Label* titleLabel = Label::createWithSystemFont(title, "Helvetica", 24);
    titleLabel->setName("title");
    card->addChild(titleLabel);
    Label* textLabel = Label::createWithSystemFont(text, "Helvetica", 22);
    textLabel->setName("text");
    card->addChild(textLabel);
    const Size window = Director::getInstance()->getWinSize();
    if (centred)
        card->setPosition(window.width / 2, window.height / 2);
    else if (heightFraction > 0)
        card->setPosition(window.width / 2, window.height * heightFraction);
    else
        card->setPosition(window.width / 2, window.height / 2 + 140 + offset);
    scene->addChild(card, 0, kFlyHintName);
    card->runAction(Sequence::create({DelayTime::create(seconds > 0 ? seconds : 0), RemoveSelf::create()}));
}

void HVRCommonUtils::flyText(const std::string& text, const Color3B&, float) {
    if (HVRGuideController::getInstance()->needGuide()) return;
    HVRYesNoDlg::showYesDialog(text, false, nullptr);
}

void HVRCommonUtils::flySystemUpdateHint(double countDown, bool isLogin, const std::string& tip, int type,
                                         const std::string& icon) {
    logMessage("HVRCommonUtils::flySystemUpdateHint %s (type %d, at %.0f, login %d, icon \"%s\")", tip.c_str(), type,
               countDown, isLogin ? 1 : 0, icon.c_str());
}
