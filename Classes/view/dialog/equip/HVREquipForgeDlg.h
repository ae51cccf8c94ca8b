#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLayoutMembers.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVREQUMinfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The forge of one piece of hero equipment from its recipe: up to five material slots with the
// quality chosen for each, the chances of the six result qualities, the forge time and the one
// resource shown (both reduced by the forge building), and "equipment.create". While the forge
// queue (type 11) runs it shows the countdown and its button speeds the forge up with gold.
// Costs, materials and gold are checked for display; the server decides. Layout "EquipForgeDlg";
// holds the common sheet 311. Main thread only.
class HVREquipForgeDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipForgeDlg";
    static constexpr int kSheet = 311;
    static constexpr int kSlots = 5;
    static constexpr int kGrades = 6;
    static constexpr int kForgeQueueType = 11;
    static constexpr int kForgeBuilding = 429000;

    struct Slot {
        std::string material;  ///< the base item id; empty for an empty slot
        int count = 0;         ///< required units
        int flag = 0;          ///< 1, 2, 4, 8, 16
        int grade = -1;        ///< chosen quality + 1; -1 before a choice
        int shownOwned = 0;    ///< the owned count shown
    };

    // The recipe's item id; ready false only views it; forging shows the running forge.
    static HVREquipForgeDlg* create(const std::string& itemId, bool ready, bool forging);
    ~HVREquipForgeDlg() override;
    using HVRBaseDialog::init;
    bool init(const std::string& itemId, bool ready, bool forging);

    // Slot k (1 to 5): the material, grade 1 to 6, the owned count shown; the chances again.
    void setMaterial(const std::string& material, int grade, int slot, int owned);
    void setChance();
    void showLine();
    void setRequirement();
    // The chooser of slot k and a pick of quality q in it.
    void openChooser(int slot);
    void materialChooseTouched(int quality);
    void onPinzhiClick(int button);
    void onForgeBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onCostGoldBack();
    void showForgeProgress(engine::Ref* result = nullptr);
    void hideForgeProgress();
    void onOneSecond(float dt);

    const Slot& getSlot(int slot) const { return m_slots[static_cast<size_t>(slot - 1)]; }
    int getLineFlags() const { return m_lineFlags; }
    bool isLackOfResource() const { return m_lackResource; }
    int getRemaining() const { return m_remaining; }
    int getChooserSlot() const { return m_chooserSlot; }
    int getPickedQuality() const { return m_pickedQuality; }
    int getForgeSeconds() const { return m_forgeSeconds; }
    const std::array<float, kGrades>& getChances() const { return m_chances; }
    engine::Node* getEffectBatch() const { return m_effects.get(); }
    const HVRLayoutMembers& members() const { return m_ui; }
    HVREQUMinfo* getRecord() const { return m_record.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipForgeDlg"; }

private:
    HVREquipForgeDlg() = default;
    void initBg();
    void startEffects();
    // The running forge's remaining and total seconds; false when none runs.
    static bool forgeTimes(int& qid, int& remaining, int& total);
    void speedUp(int qid, int remaining);

    std::string m_itemId;
    HVRSafeObject<HVREQUMinfo> m_record;
    std::array<Slot, kSlots> m_slots;
    int m_lineFlags = 0;
    int m_chooserSlot = 1;
    int m_pickedQuality = -1;
    bool m_lackResource = false;
    int m_remaining = 0;
    int m_total = 1;
    int m_forgeSeconds = 0;
    bool m_holdsSheet = false;
    std::array<float, kGrades> m_chances{};
    HVRSafeObject<engine::Node> m_effects;
    HVRLayoutMembers m_ui;
};
