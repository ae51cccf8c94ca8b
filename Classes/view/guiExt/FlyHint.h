#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The hint card of the whole system: a picture, a title and a content that spring open near the
// point last touched, stay for a while and fold away by themselves (a shortage, an item used, a
// reward). A colour marker ("#FF0000", "#FFFF00", "#00FF00") at the start of the content or the
// title picks the red, yellow or green frame and is cut off the text. The card never takes a
// touch. At most one card is on screen: showing one posts "removeAllHint", on which every card
// leaves. Layout "FlyHintCCB".
class FlyHint : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FlyHintCCB";
    static constexpr int kLayerLevel = 5;     ///< the scene container's level of hint cards
    static constexpr int kZOrder = 1000;
    static constexpr float kRise = 140;       ///< above the touch point
    static constexpr float kTopMargin = 230;  ///< a card higher than window height minus this...
    static constexpr float kDrop = 280;       ///< ...goes this much lower
    static constexpr float kPictureSide = 100;

    // Builds, fills and shows the card (it adds and animates itself); null when the layout fails.
    static FlyHint* create(const std::string& icon, const std::string& title, const std::string& content, int type,
                           float time, float offset, bool packFlag);
    ~FlyHint() override;

    // Loads the layout, applies the colour marker, the picture and the texts, then show().
    bool init(bool packFlag);
    // Posts "removeAllHint", adds the card to the level-5 layer (the running scene when there is
    // no scene container) above the touch point, and runs its opening, stay and closing.
    void show();
    // Leaves the parent with clean-up.
    void removeSelf(engine::Ref* sender = nullptr);

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    bool isShown() const { return m_shown; }
    int getType() const { return m_type; }
    const std::string& getIcon() const { return m_icon; }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    HVRLabel* getContentText() const { return m_contentText.get(); }
    engine::Node* getPicContainer() const { return m_picContainer.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getRedNode() const { return m_rednode.get(); }
    engine::Node* getGreenNode() const { return m_greennode.get(); }
    engine::Node* getYellowNode() const { return m_yelnode.get(); }

    // The y of a card above a touch at touchY (with the card's offset): touchY + offset + 140,
    // less 280 when that is above the window height minus 230.
    static float cardHeight(float touchY, float offset);
    // The level-5 layer of the scene container, else the running scene; null without either.
    static engine::Node* hintLayer();
    // The common start of every card's show: posts "removeAllHint" (earlier cards leave), then adds
    // the card to hintLayer() at kZOrder; false when there is nowhere to add it.
    static bool present(engine::Node* card);
    // Opens (0.2 s), stays `time` seconds, folds (0.4 s), then runs `end`.
    static engine::Action* makeLife(float time, engine::CallFunc* end);
    // The picture of a hint's icon: the lottery's number label for the numbers 200 to 205, else
    // the sprite of the icon (from the on-demand goods pack with packFlag).
    static engine::Node* makePicture(const std::string& icon, bool packFlag);

    std::string getDescription() const override { return "FlyHint"; }

protected:
    FlyHint() = default;

private:
    void removeSelfNow();

    std::string m_icon;
    std::string m_title;
    std::string m_content;
    bool m_shown = false;
    float m_time = 0;
    float m_offset = 0;
    int m_type = 0;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<HVRLabel> m_contentText;
    HVRSafeObject<engine::Node> m_picContainer;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<engine::Node> m_greennode;
    HVRSafeObject<engine::Node> m_rednode;
    HVRSafeObject<engine::Node> m_yelnode;
    HVRSafeObject<engine::Sprite> m_flyHeadSpr;
    bool m_packFlag = false;
    bool m_holdsSheet203 = false;  ///< common sheet 203 is released when the card goes
};
