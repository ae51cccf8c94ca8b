#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabelBMFont;

// A billboard of the city (layout "ResourceShowCell"). Kind 0: the hourly income of food, wood,
// iron and stone as short signed figures ("+1.5k"), two, three or four of them as the main
// building opens iron and stone, and a highlight with particles when an income rose; a tap opens
// the main city dialog. Kind 1: the number of the player's soldiers; a tap opens the troops
// overview. The figures are read again every 0.2 s. The incomes shown and compared are the same
// gross figures from creation on: base output, effect bonus and running output boosts.
class HVRResourceInfoItem : public HVRAniNode, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ResourceShowCell";
    static constexpr float kUpdateSeconds = 0.2f;
    static constexpr float kHighlightSeconds = 1.0f;
    static constexpr int kResourceKind = 0;
    static constexpr int kTroopsKind = 1;

    static HVRResourceInfoItem* create(int kind);
    bool init(int kind);
    // The figure text: "+" or "-", then up to 1000 the value with commas, up to 1,000,000 tenths
    // of thousands ("1.5k"), above that tenths of millions ("2.3m").
    static std::string numberChange(int value);

    // The 0.2 s pass; the one-shot end of a highlight; the particles of a highlight.
    void updateResShow(float dt);
    void resourceChange(float dt);
    void showParticle();
    // "NewPlotFinish": an Integer 1 shows the figures, any other integer hides them; any other
    // sender is ignored.
    void onShowResourceInfo(engine::Ref* sender);

    int getKind() const { return m_kind; }
    int getLastLevel() const { return m_lastLevel; }
    // The incomes of the last pass by resource: food, wood, iron, stone.
    const std::array<int, 4>& getLastIncomes() const { return m_last; }
    // Highlights run so far, and the name of the last sequence started.
    int getHighlightCount() const { return m_highlights; }
    const std::string& getLastSequence() const { return m_lastSequence; }
    engine::Node* getMember(const std::string& member) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRResourceInfoItem"; }

private:
    HVRResourceInfoItem() = default;
    void runSequence(const std::string& name);
    void runLevelSequence(int level);
    // The soldiers at home and on the march.
    static int troopsTotal();
    void showTroops();
    // Food, wood, iron and stone: the gross hourly incomes.
    static std::array<int, 4> incomes();
    void showIncomes(const std::array<int, 4>& figures);

    int m_kind = 0;
    int m_lastLevel = 0;
    std::array<int, 4> m_last{};
    int m_highlights = 0;
    std::string m_lastSequence;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<HVRLabelBMFont> m_foodLabel;
    HVRSafeObject<HVRLabelBMFont> m_woodLabel;
    HVRSafeObject<HVRLabelBMFont> m_stellLabel;
    HVRSafeObject<HVRLabelBMFont> m_stoneLabel;
    HVRSafeObject<HVRLabelBMFont> m_solderLabel;
    HVRSafeObject<HVRLabelBMFont> m_hlabel;
    HVRSafeObject<engine::Sprite> m_red;
    HVRSafeObject<engine::Sprite> m_yellow;
    HVRSafeObject<engine::Node> m_food;
    HVRSafeObject<engine::Node> m_wood;
    HVRSafeObject<engine::Node> m_stell;
    HVRSafeObject<engine::Node> m_stone;
};
