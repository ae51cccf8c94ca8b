#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The second kind of hint card: a picture (an item picture, or a player's head picture from its
// web address) and a content, shown like FlyHint (one card at a time, "removeAllHint") but without
// the offset and the sound. Layout "FlyHintNew".
class FlyHintNew : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FlyHintNew";
    static constexpr float kPictureSide = 56.4f;
    static constexpr float kHeadSize = 80;

    // Builds, fills and shows the card; null when the layout fails. With headPicture the icon is
    // the address of a player's custom head picture.
    static FlyHintNew* create(const std::string& icon, const std::string& title, const std::string& content,
                              float time, bool packFlag, bool headPicture);

    bool init(bool packFlag);
    void show();
    void removeSelf(engine::Ref* sender = nullptr);

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    bool isShown() const { return m_shown; }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    HVRLabel* getTitleText() const { return m_titleText.get(); }
    HVRLabel* getContentText() const { return m_contentText.get(); }

    std::string getDescription() const override { return "FlyHintNew"; }

protected:
    FlyHintNew() = default;

private:
    void removeSelfNow();

    std::string m_icon;
    std::string m_title;
    std::string m_content;
    bool m_shown = false;
    float m_time = 0;
    bool m_headPicture = false;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_titleText;
    HVRSafeObject<HVRLabel> m_contentText;
    bool m_packFlag = false;
};
