// Side entries, event icons and the main-screen buttons.
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"

#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRGlobalData.h"

using namespace engine;
using namespace gameui;

namespace {
constexpr int kKingOfficer = 216000;
}  // namespace

void HVRGameUI::onAchievementClick(Ref*, Control::EventType) {}
void HVRGameUI::onLoginRewardBtnClick(Ref*, Control::EventType) {}
void HVRGameUI::onShowCountryView(Ref*, Control::EventType) {}
void HVRGameUI::onGeneralGambleClick(Ref*, Control::EventType) {}
void HVRGameUI::onGCMRewardClick(Ref*, Control::EventType) {}
void HVRGameUI::onActivityClick(Ref*, Control::EventType) {}
void HVRGameUI::onVipBtnClick(Ref*, Control::EventType) {}
void HVRGameUI::onFaceClick(Ref*, Control::EventType) {}
void HVRGameUI::onStatusClick(Ref*, Control::EventType) {}
void HVRGameUI::onDaibiBtnClick(Ref*, Control::EventType) {}

// Side column and side entries.

void HVRGameUI::createShowNode(Node* node) {
    if (!node) return;
    HVRShowNode* entry = HVRShowNode::create(node);
    entry->setShow(false);
    m_sideEntries[++m_sideEntryCount] = entry;
}

void HVRGameUI::showNode(bool show, Node* node) {
    if (!node) return;
    int index = 0;
    for (auto& item : m_sideEntries) {
        HVRShowNode* entry = item.second.get();
        if (entry->getNode() == node) entry->setShow(show);
        if (entry->isShow()) entry->setIndex(index++);
    }
}

void HVRGameUI::clearShowNode() {
    m_sideEntries.clear();
    m_sideEntryCount = 0;
}

bool HVRGameUI::canShowActBtn(int type) const {
    const bool quiet = HVRDialogController::getInstance()->getCurrDlgCount() == 0 &&
                       currentSceneId() == HVRSceneController::kCitySceneId;
    switch (type) {
    case 0: return quiet && !HVRGuideController::getInstance()->needGuide();
    case 1: return quiet && !HVRGuideController::getInstance()->isInTutorial();
    case 2: return quiet && HVRGoldMineController::getInstance()->canGetReward();
    default: return true;
    }
}

void HVRGameUI::guideEnd(Ref*) {
    setShown(m_kefuHelpBG.get(), canShowActBtn(0));
    setShown(m_onlineRewardNode.get(), canShowActBtn(1));
    setShown(m_qiantingNode.get(), canShowActBtn(2));
}

void HVRGameUI::resetKingsGiftNodePos() {
    if (!m_kingsGiftNode || !m_fireNode) return;
    const float above = (shown(m_fireNode.get()) ? 80.f : 0.f) + (shown(m_watchNode.get()) ? 80.f : 0.f);
    m_kingsGiftNode->setPositionY(above + m_fireNode->getPositionY());
    m_kingsGiftNode->setVisible(HVRGlobalData::shared()->playerInfo.officer == std::to_string(kKingOfficer));
}

void HVRGameUI::setGoogleNodeVisible(bool visible) { setShown(m_googleNode.get(), visible); }

void HVRGameUI::setActivityStatus() { setShown(m_limitActNode.get(), false); }
