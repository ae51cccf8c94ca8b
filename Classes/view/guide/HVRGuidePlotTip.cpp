/*
 * Shows one guide text on a card and, for one special key, plays a timed scene that drives the
 * guide onward. init stores the key, loads the layout, which fills the members through
 * onAssignCCBMemberVariable, and only then writes the text. An ordinary card is just placed, while
 * the battle-end card starts its actions at once and reports by notifications.
 */
#include "view/guide/HVRGuidePlotTip.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

HVRGuidePlotTip* HVRGuidePlotTip::create(const std::string& textKey) {
    auto* tip = new (std::nothrow) HVRGuidePlotTip();
    if (!tip) return nullptr;
    return autoreleasedOrNull(tip, tip->init(textKey));
}

bool HVRGuidePlotTip::init(const std::string& textKey) {
    if (!Node::init()) return false;
    m_textKey = textKey;
    if (!CCBLoadFile(kLayout, this, this) || !m_contentText) return false;
    m_contentText->setString(HVRRecordHelpers::text(textKey));
    if (textKey == kBattleEndKey) {
        playBattleEnd();
    } else {
        // A window 1136 high gives 320 - 568 = -248, which is 320 above the bottom edge when the
        // parent's origin is the window centre.
        setPositionY(320 - Director::getInstance()->getWinSize().height / 2);
    }
    return true;
}

void HVRGuidePlotTip::playBattleEnd() {
    m_contentText->setOpacity(0);
    m_contentText->setScale(2.0f);
    const std::string key = m_textKey;
    auto post = [](const char* name, Ref* object) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    };
    // The battle-end notice goes out at 3.5 s with the text still fully shown, the index change at
    // 4.0 s after the fade. The callbacks capture a copy of the key, not the tip.
    m_contentText->runAction(Sequence::create({
        DelayTime::create(1.0f),
        FadeIn::create(0.5f),
        DelayTime::create(2.0f),
        CallFunc::create([post] { post(notice::kGuideBattleEnd, nullptr); }),
        FadeOut::create(0.5f),
        CallFunc::create([post, key] { post(notice::kGuideIndexChange, String::create(key)); }),
    }));
    // Optional in the layout. Its 4.75 s run outlasts the text by 0.75 s.
    if (m_colorLayer) {
        m_colorLayer->runAction(
            Sequence::create({FadeTo::create(1.0f, 255), DelayTime::create(2.75f), FadeTo::create(1.0f, 0)}));
    }
}

bool HVRGuidePlotTip::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_colorLayer", LayerColor*, m_colorLayer);
    return false;
}
