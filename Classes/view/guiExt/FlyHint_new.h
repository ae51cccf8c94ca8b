#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The third kind of hint card: a large picture of a troop or item in a clipped window, a text and
// a "+count" line, with a frame colour chosen by the item's type number and a closing light; shown
// when troops finish training and when resources are collected. It lives 1.45 s whatever its time.
// One card at a time, like FlyHint. Layout "FlyHintNewCCB".
class FlyHint_new : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FlyHintNewCCB";
    static constexpr int kSheet = 11;  ///< the common sheet family of the card's pictures

    // Builds, fills and shows the card; null when the layout fails.
    static FlyHint_new* create(const std::string& icon, const std::string& title, const std::string& content,
                               const std::string& text, int count, const std::string& typeText, bool centred,
                               int flag, float time, float offset, bool packFlag);
    // create(... packFlag false), then, when made: centred on the window with centreOnWindow, else
    // at heightFraction of the window height when that is above 0, else where show() put it.
    static FlyHint_new* flyHint(const std::string& icon, const std::string& title, const std::string& content,
                                const std::string& text, int count, const std::string& typeText, bool centred,
                                int flag, float time, float offset, bool centreOnWindow, float heightFraction);
    ~FlyHint_new() override;

    bool init(bool packFlag);
    void show();
    // The closing effect: the light of the frame colour runs across, the picture fades, the texts
    // and the green frame hide.
    void show_light_red();
    void removeSelf(engine::Ref* sender = nullptr);

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    bool isShown() const { return m_shown; }
    bool isRedFrame() const { return m_red; }
    bool isGreenFrame() const { return m_green; }
    bool isBlueFrame() const { return m_blue; }
    // The picture made by init (a sprite or the lottery number label); null without an icon.
    engine::Node* getPicture() const { return m_picture.get(); }
    // The clip window holding the picture; null without an icon.
    engine::Node* getClipWindow() const { return m_clip.get(); }
    engine::Node* getNode(const std::string& member) const;
    HVRLabel* getContentText() const { return m_contentText.get(); }
    HVRLabel* getCountText() const { return m_contentText_num.get(); }

    std::string getDescription() const override { return "FlyHint_new"; }

protected:
    FlyHint_new() = default;

private:
    void removeSelfNow();
    void showLightNow() { show_light_red(); }

    std::string m_icon;
    std::string m_title;
    std::string m_content;
    bool m_shown = false;
    float m_time = 0;
    float m_offset = 0;
    bool m_centred = false;
    int m_flag = 0;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<HVRLabel> m_contentText;
    HVRSafeObject<HVRLabel> m_contentText_num;
    HVRSafeObject<engine::Node> m_picContainer;
    HVRSafeObject<engine::Node> m_greennode;
    HVRSafeObject<engine::Node> m_rednode;
    HVRSafeObject<engine::Node> m_yelnode;
    HVRSafeObject<engine::Node> m_bluenode;
    bool m_packFlag = false;
    HVRSafeObject<engine::Node> m_picture;
    HVRSafeObject<engine::Node> m_light_red;
    HVRSafeObject<engine::Node> m_light_green;
    HVRSafeObject<engine::Node> m_light_blue;
    int m_count = 0;
    std::string m_text;
    std::string m_typeText;
    bool m_red = false;
    bool m_green = false;
    bool m_blue = false;
    HVRSafeObject<engine::Node> m_clip;
    bool m_holdsSheet = false;  ///< the card's sheet is released when it goes
};
