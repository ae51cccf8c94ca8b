#include "scene/HVRSceneContainer.h"

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "view/HVRGameUI.h"
#include "model/HVRGlobalData.h"
#include "scene/Titan/HVRTitanScene.h"
#include "scene/battle/BattleScene.h"
#include "scene/world/HVRWorldScene.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/mail/HVRMailViewDlg.h"

using namespace engine;

HVRSceneContainer* HVRSceneContainer::create() {
    auto* container = new HVRSceneContainer();
    return autoreleasedOrNull(container, container->init());
}

HVRSceneContainer::~HVRSceneContainer() {
    if (HVRSceneController::getInstance()->getContainer() == this) HVRSceneController::getInstance()->setContainer(nullptr);
    if (m_keyboardListener) {
        getEventDispatcher()->removeEventListener(m_keyboardListener);
        m_keyboardListener->release();
    }
}

bool HVRSceneContainer::init() {
    if (!Scene::init()) return false;
    for (int level = 0; level < kLevelCount; ++level) {
        Node* levelNode = Node::create();
        levelNode->setContentSize(getContentSize());
        addChild(levelNode, 0, level);
    }
    HVRSceneController::getInstance()->setContainer(this);
    return true;
}

void HVRSceneContainer::onEnter() {
    Scene::onEnter();
    setKeyboardEnabled(true);
}

void HVRSceneContainer::onExit() {
    setKeyboardEnabled(false);
    Scene::onExit();
}

void HVRSceneContainer::setKeyboardEnabled(bool enabled) {
    if (enabled == m_keyboardEnabled) return;
    m_keyboardEnabled = enabled;
    if (m_keyboardListener) {
        getEventDispatcher()->removeEventListener(m_keyboardListener);
        m_keyboardListener->release();
        m_keyboardListener = nullptr;
    }
    if (!enabled) return;
    m_keyboardListener = EventListenerKeyboard::create();
    m_keyboardListener->retain();
    m_keyboardListener->onKeyPressed = [](KeyCode, Event*) {};
    m_keyboardListener->onKeyReleased = [this](KeyCode code, Event* event) { onKeyReleased(code, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);
}

void HVRSceneContainer::onKeyReleased(KeyCode keyCode, Event*) {
    if (keyCode == KeyCode::KEY_BACK) keyBackClicked();
}

void HVRSceneContainer::keyBackClicked() {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    int sceneId = scenes->getCurrentSceneId();

    if (sceneId == 14) {
        if (auto* titan = dynamic_cast<HVRTitanScene*>(scenes->getCurrentLayerByLevel(0))) titan->onKeyBackClicked();
        return;
    }

    HVRBaseDialog* dialog = dialogs->getCurrentDialog();
    if (!dialog) {
        switch (sceneId) {
            case 1: {
                const std::string& region = HVRGlobalData::shared()->publishRegion;
                if (region == "uc_ad" || region == "360") {
                    HVRGameController::getInstance()->platformQuit();
                } else if (HVRCommonUtils::accountNeedBind()) {
                    HVRYesNoDlg::showQuitDialog([] { HVRGameUI::getInstance()->showBindView(); },
                                                [] { HVRGameController::getInstance()->quitGame(nullptr); }, false);
                } else {
                    HVRYesNoDlg::showQuitDialog([] { HVRGameController::getInstance()->quitGame(nullptr); }, false);
                }
                break;
            }
            case 2:
                if (auto* battle = dynamic_cast<BattleScene*>(scenes->getCurrentLayerByLevel(0)))
                    battle->goBackMainScene();
                break;
            case 3: case 4: case 5: case 7: case 8: case 9:
                scenes->gotoScene(1, false, true, -1);
                break;
            case 11:
                if (HVRWorldScene* world = HVRWorldScene::instance()) world->clearPopupView();
                break;
            default:
                break;
        }
        return;
    }

    if (auto* yesNo = dynamic_cast<HVRYesNoDlg*>(dialog)) {
        if (yesNo->getTag() == 100001)
            yesNo->keyPressedBtnClose();
        else
            yesNo->keypressedBtnCancel();
        return;
    }
    if (dynamic_cast<ChatView*>(dialog) || dynamic_cast<HVRMailViewDlg*>(dialog)) {
        Scene* running = Director::getInstance()->getRunningScene();
        if (running && running->getPositionY() != 0) {
            running->setPositionY(0);
            return;
        }
        if (dialogs->getCurrDlgCount() > 0) scenes->getCurrentLayerByLevel(2)->setPositionY(0);
    }
    if (dialogs->getCurrDlgCount() > 1)
        dialogs->removeDialog(dialog, true);
    else
        dialogs->goBackDialog(nullptr);
}
