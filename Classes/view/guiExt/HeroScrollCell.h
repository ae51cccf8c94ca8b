#pragma once

#include "view/guiExt/HVRSnapPickerCell.h"

#include "model/HVRHeroInfo.h"

// A hero cell of the hero picker (layout "HeroScrollCell"): the hero's head picture, grey with a
// lock mark while the hero is locked; raised with its frame when centred. A flat row.
class HeroScrollCell : public HVRSnapPickerCell {
public:
    static constexpr const char* kLayout = "HeroScrollCell";
    static constexpr float kCellWidth = 220;
    static constexpr float kCellHeight = 110;
    static constexpr float kConfirmTolerance = 110;
    static constexpr float kRaised = 1.1f;

    // The cell keeps the hero.
    static HeroScrollCell* create(HVRHeroInfo* hero, int index, engine::Node* centreStrip, const engine::Vec2& centre);

    HVRHeroInfo* getHero() const { return m_hero.get(); }
    engine::Sprite* getKuang() const { return m_kuang.get(); }
    engine::Sprite* getLock() const { return m_lock.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

    // Centred or not, the look follows the place.
    void setSelect() override { showPlace(); }
    void onTouchDown() override { showPlace(); }
    void updateState() { showPlace(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HeroScrollCell"; }

protected:
    HeroScrollCell() = default;
    void onTap(engine::Touch* touch) override;

private:
    bool init(HVRHeroInfo* hero, int index, engine::Node* centreStrip, const engine::Vec2& centre);
    void showPlace();

    HVRSafeObject<HVRHeroInfo> m_hero;
    HVRSafeObject<engine::Sprite> m_kuang;
    HVRSafeObject<engine::Sprite> m_lock;
    HVRSafeObject<engine::Sprite> m_icon;
};
