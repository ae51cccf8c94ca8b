#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// A titled, framed section of the reports (layout "DetectMailView"); a reader stretches the frame
// to hold its rows and the title bar follows the frame's top.
class DetectBgCell : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DetectMailView";
    static constexpr int kPaperTag = -100;

    static DetectBgCell* create(const std::string& title);
    ~DetectBgCell() override;

    float getBgCellHeight() const;
    void setTitle(const std::string& a, const std::string& b, const std::string& c);
    void setNumTitle(const std::string& a, const std::string& b);
    // The frame gets height h; the title bar and the titles move by the difference.
    void setBgHeight(float h);

    engine::Scale9Sprite* getBg() const { return m_bg.get(); }
    engine::Scale9Sprite* getTitleBG() const { return m_titleBG.get(); }
    HVRLabel* getTitle() const { return m_title.get(); }
    HVRLabel* getTitle1() const { return m_title1.get(); }
    HVRLabel* getTitle2() const { return m_title2.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DetectBgCell"; }

private:
    DetectBgCell();
    bool init() override;

    std::string m_titleText;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_titleBG;
    HVRSafeObject<HVRLabel> m_title, m_title1, m_title2;
    HVRSafeObject<engine::Node> m_head;
};
