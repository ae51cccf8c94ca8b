#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

// The explanation card of a guide step: the text of its key on a card. The card "3070710" ends
// the tutorial battle: its text fades in and out over a darkening layer, then it posts
// "guide_battle_end" and "guide_index_change" with its key.
class HVRGuidePlotTip : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GuidePlotViewCCB.ccbi";
    static constexpr const char* kBattleEndKey = "3070710";

    static HVRGuidePlotTip* create(const std::string& textKey);
    bool init(const std::string& textKey);

    const std::string& getTextKey() const { return m_textKey; }
    HVRLabel* getContentText() const { return m_contentText.get(); }
    engine::Scale9Sprite* getBackground() const { return m_bg.get(); }
    engine::LayerColor* getColorLayer() const { return m_colorLayer.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    std::string getDescription() const override { return "HVRGuidePlotTip"; }

protected:
    HVRGuidePlotTip() = default;

private:
    void playBattleEnd();

    std::string m_textKey;
    HVRSafeObject<HVRLabel> m_contentText;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::LayerColor> m_colorLayer;
};
