/*
 * Turns a quest record into the progress text, the bar's scale and the pictures shared by the
 * quest views. The functions keep no state, and each copes with a null quest.
 */
#include "view/dialog/task/HVRTaskDrawing.h"

#include <algorithm>

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "model/HVRQuestInfo.h"

using namespace engine;

namespace HVRTaskDrawing {

std::string progressText(const HVRQuestInfo* quest) {
    if (!quest) return "";
    // 1500 of 1000 reads "1,000/1,000", as the first number is capped at the target.
    return CC_CMDITOA(std::min(quest->curNum, quest->para2)) + "/" + CC_CMDITOA(quest->para2);
}

// 30 of 120 gives 0.25 and 150 of 120 gives 150 / 150 = 1. Negative progress counts as 0.
float progressRatio(const HVRQuestInfo* quest) {
    if (!quest) return 0;
    const double progress = std::max(quest->curNum, 0);
    const double whole = std::max<double>(progress, quest->para2);
    return whole > 0 ? static_cast<float>(std::min(1.0, progress / whole)) : 0.0f;
}

bool isPraiseQuest(const std::string& id) { return id == "2900101" || id == "2900102" || id == "2900103"; }

// With a target of 0, progress 0 already counts as reached.
bool reachedTarget(const HVRQuestInfo* quest) { return quest && quest->curNum >= quest->para2; }

void putPictures(Node* holder, const HVRQuestInfo* quest, float maxSize) {
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    if (!quest) return;
    Sprite* first = HVRLoadSprite::createSprite(quest->getIcon1());
    // The second picture is placed against the first, so without the first neither is drawn.
    if (!first) return;
    if (maxSize > 0) HVRCommonUtils::setSpriteMaxSize(first, maxSize);
    first->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size holderSize = holder->getContentSize();
    first->setPosition(Vec2(holderSize.width / 2, holderSize.height / 2));
    holder->addChild(first);
    const std::string second = quest->getIcon2();
    if (second.empty()) return;
    Sprite* corner = HVRLoadSprite::createSprite(second);
    if (!corner) return;
    // The right and bottom edges on those of the first picture.
    const Rect box = first->getBoundingBox();
    // The box includes the scale and position set above, so it must be read after them.
    corner->setAnchorPoint(Vec2(1, 0));
    corner->setPosition(Vec2(box.getMaxX(), box.getMinY()));
    holder->addChild(corner);
}

}  // namespace HVRTaskDrawing
