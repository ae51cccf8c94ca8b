// The language picker opened as the settings menu opens it: which of its 18 languages the channel
// and the shipped text tables let the player choose, how many are grey, and the translation
// switches of the game database. One line.

#include <cstdio>
#include <string>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/setting/LanguageSettingView.h"

using namespace engine;

void runLanguagePicker(DevServer&, float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    LanguageSettingView* view = LanguageSettingView::create(false);
    if (!view || dialogs->addDialogInView(view, true, false, false) < 0) {
        std::printf("language picker: not opened\n");
        return;
    }
    HVRSafeObject<LanguageSettingView> kept(view);
    int frames = 0;
    stepUntil(interval, [&] { return ++frames >= 3; });
    auto* choices = dynamic_cast<LanguageSettingAndTranslationCell*>(view->getTable()->cellAtIndex(0));
    std::string codes;
    int grey = 0;
    int cells = 0;
    if (choices) {
        for (Node* child : choices->getListNode()->getChildren()) {
            auto* cell = dynamic_cast<LanguageSettingCell*>(child);
            if (!cell) continue;
            ++cells;
            if (!cell->isSelectable()) {
                ++grey;
                continue;
            }
            codes += (codes.empty() ? "" : ", ") + cell->getCode();
        }
    }
    std::printf("language picker (%s): selectable %s of %d, %d grey; %zu translation switches\n",
                HVRGlobalData::shared()->publishRegion.c_str(), codes.empty() ? "none" : codes.c_str(), cells, grey,
                LanguageSettingView::translationItems().size());
    dialogs->removeAllDialog();
    frames = 0;
    stepUntil(interval, [&] { return ++frames >= 2; });
}
