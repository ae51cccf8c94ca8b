#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVREQUMinfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// What one general brings to a march (layout "MarchHeroInfoDlg"): the name, the six items of
// equipment worn with their quality frames, the total equipment power, the worn effects summed by
// name and sorted into four sections (attack, production, speed, gathering), and the skill. It
// only shows; a touch outside its background closes it.
class HVRMarchHeroInfoDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MarchHeroInfoDlg";
    static constexpr int kSlots = 6;
    static constexpr int kSections = 4;
    using EffectAndName = HVREQUMinfo::EffectAndName;

    // flag 1: the caller has loaded the sprite sheets; below 1 the dialog loads and releases
    // sheets 311 and 312 itself.
    static HVRMarchHeroInfoDlg* create(const std::string& generalId, int flag);
    ~HVRMarchHeroInfoDlg() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Inside the background nothing happens; outside, the dialog closes and takes the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    const std::string& getGeneralId() const { return m_generalId; }
    // 1 when the opener had the sprite sheets loaded already.
    int getFlag() const { return m_flag; }
    // The worn items' first four effects each, one entry per name with the values summed.
    const std::vector<EffectAndName>& getMergedEffects() const { return m_merged; }
    // A section's entries, 0 attack, 1 production, 2 speed, 3 gathering.
    const std::vector<EffectAndName>& getSection(int section) const;
    // The labels drawn for the section entries, in drawing order.
    const std::vector<engine::Label*>& getEntryLabels() const { return m_entryLabels; }
    int getCursor() const { return m_cursor; }
    bool holdsSheets() const { return m_holdsSheets; }
    engine::Node* getSlot(int slot) const { return slot >= 1 && slot <= kSlots ? m_picNode[slot - 1].get() : nullptr; }
    engine::Sprite* getFrame(int slot) const { return slot >= 1 && slot <= kSlots ? m_picBG[slot - 1].get() : nullptr; }
    engine::Node* getTotalPower() const { return m_totalPower.get(); }
    engine::Node* getTalentNode() const { return m_talentNode[0].get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    HVRLabel* getTalentDesc() const { return m_talentDesc.get(); }

    std::string getDescription() const override { return "HVRMarchHeroInfoDlg"; }

protected:
    HVRMarchHeroInfoDlg(const std::string& generalId, int flag);

private:
    void setData();
    void createPropretyTxt(const std::vector<EffectAndName>& entries, const char* icon, const char* titleKey);

    std::string m_generalId;
    int m_flag;
    bool m_holdsSheets = false;
    std::string m_effectIds[kSections];
    std::vector<EffectAndName> m_merged;
    std::vector<EffectAndName> m_sections[kSections];
    std::vector<engine::Label*> m_entryLabels;
    int m_gap = 30;
    int m_rowHeight = 40;
    int m_cursor = -40;

    HVRSafeObject<engine::Node> m_infoList, m_bgNode, m_txtNode, m_totalPower, m_mainNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_xian9Spr, m_propretySpr;
    HVRSafeObject<HVRLabel> m_title, m_equipTxt, m_talentTxt, m_talentDesc;
    HVRSafeObject<engine::Node> m_picNode[kSlots];
    HVRSafeObject<engine::Sprite> m_picBG[kSlots];
    HVRSafeObject<engine::Node> m_talentNode[3], m_talentPicNode[3];
};
