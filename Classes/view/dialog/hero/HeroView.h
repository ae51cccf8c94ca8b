#pragma once

#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// The hero screen; its content comes with the heroes.
class HeroView : public HVRBaseDialog, public HVRGuideTarget {
public:
    static HeroView* create();
    // Opened on a page (0 the first).
    static HeroView* create(int page);
    int getPage() const { return m_page; }
    std::string getDescription() const override { return "HeroView"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getGuideNode(const std::string& code) const { (void)code; return nullptr; }
    engine::Node* getEquipGuideNode() const { return nullptr; }
    // The tutorial presses the summon button for the player; counted until the view comes.
    void autoClickInvoke() { ++m_guideAutoInvokes; }
    int guideAutoInvokes() const { return m_guideAutoInvokes; }
    // Answers "HERO_train" and "equip_pos" as soon as it is open, and summons for "HERO_train".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        if (area == "HERO_train") return getGuideNode(area);
        return area == "equip_pos" ? getEquipGuideNode() : nullptr;
    }
    bool isGuideTargetReady() const override { return true; }
    bool guideAutoClick(const std::string& param) override {
        if (param != "HERO_train") return false;
        autoClickInvoke();
        return true;
    }

private:
    HeroView() = default;
    int m_page = 0;
    int m_guideAutoInvokes = 0;
};
