#include "controller/HVRDialogController.h"

#include "controller/HVRSceneController.h"
#include "view/dialog/HVRBaseDialog.h"

HVRDialogController* HVRDialogController::getInstance() {
    static HVRDialogController* controller = new HVRDialogController();
    return controller;
}

int HVRDialogController::open(HVRBaseDialog* dialog, int level) {
    engine::Layer* layer = dialog ? HVRSceneController::getInstance()->getCurrentLayerByLevel(level) : nullptr;
    if (!layer) return -1;
    int id = ++m_nextViewId;
    dialog->setViewId(id);
    dialog->retain();
    m_dialogs[id] = dialog;
    m_currentViewId = id;
    layer->addChild(dialog);
    dialog->addToLayer(-1, -1);
    return id;
}

int HVRDialogController::addDialog(HVRBaseDialog* dialog, bool useAnimation, bool) {
    if (dialog) {
        dialog->setUseAnimation(useAnimation);
        dialog->setInFlag(false);
    }
    return open(dialog, 4);
}

int HVRDialogController::addDialogInView(HVRBaseDialog* dialog, bool, bool, bool) {
    if (dialog) dialog->setInFlag(true);
    return open(dialog, 2);
}

void HVRDialogController::removeDialog(HVRBaseDialog* dialog, bool) {
    if (!dialog) return;
    auto it = m_dialogs.find(dialog->getViewId());
    if (it == m_dialogs.end() || it->second != dialog) return;
    m_dialogs.erase(it);
    dialog->removeFromLayer(false);
    dialog->release();
    m_currentViewId = m_dialogs.empty() ? -1 : m_dialogs.rbegin()->first;
}

void HVRDialogController::removeLastDialog() {
    if (HVRBaseDialog* dialog = getCurrentDialog()) removeDialog(dialog, true);
}

void HVRDialogController::removeAllDialog() {
    std::map<int, HVRBaseDialog*> dialogs;
    dialogs.swap(m_dialogs);
    m_currentViewId = -1;
    for (auto& [id, dialog] : dialogs) {
        dialog->removeFromLayer(false);
        dialog->release();
    }
}

int HVRDialogController::goBackDialog(HVRBaseDialog*) {
    removeLastDialog();
    return -1;
}

HVRBaseDialog* HVRDialogController::getDlgById(int id) const {
    auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : it->second;
}
