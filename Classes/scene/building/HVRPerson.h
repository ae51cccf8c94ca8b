#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A soldier figure walking a loop of moves in the city, drawn by two sprites in a batch (front and
// back; one shows, by the direction of the move). While an event runs it asks the talk tip to speak
// over it now and then. Nothing in the city makes walkers yet.
class HVRPerson : public engine::Node {
public:
    static constexpr float kFrameSeconds = 0.1f;
    static constexpr float kPauseSeconds = 0.2f;  ///< between two moves

    // The figures of kind true play "bubing_0_%d.png" / "bubing_1_%d.png" (5 frames), of kind false
    // "bubing_%d.png" / "bubing1_%d.png" (8 frames). A path of fewer than two moves stands still.
    static HVRPerson* create(float x, float y, engine::SpriteBatchNode* batch, int z, const std::vector<engine::Vec2>& path,
                             float moveTime, bool figureKind);
    ~HVRPerson() override;
    void onEnter() override;
    void onExit() override;

    // The next move of both sprites (their frames restarted), then a pause and the next.
    void runEffectAnimation();
    void stopAnimation();
    // Shows the sprite (front or back, mirrored or not) that faces the move of that index.
    void changePersonState(int index);
    void setPersonScale(float scale);
    void setPersonIsVisible(bool visible);

    // The talk type (0 or more follows "msg_person_talk" and "msg_person_stop_talk").
    void onSetType(int type);
    void openTalk(engine::Ref* sender);
    void stopSendTalk(engine::Ref* sender);
    // Asks the talk tip to speak over the front sprite, outside the tutorial while talk is allowed.
    void testSend(float dt);
    bool isTalking() const;
    bool isTalkAllowed() const { return m_talkAllowed; }
    int getTalkId() const { return m_talkId; }

    // The walker goes: its talk ends, its observers are dropped and its sprites leave the batch.
    void onPersonDelete();
    // A building's walkers go with it: each is deleted and leaves its parent, the list is emptied.
    static void deletePersons(std::vector<HVRSafeObject<HVRPerson>>& persons);

    engine::Sprite* getFront() const { return m_front.get(); }
    engine::Sprite* getBack() const { return m_back.get(); }
    int getStepIndex() const { return m_stepIndex; }
    std::string getDescription() const override { return "HVRPerson"; }

protected:
    HVRPerson() = default;
    bool initPerson(float x, float y, engine::SpriteBatchNode* batch, int z, const std::vector<engine::Vec2>& path,
                    float moveTime, bool figureKind);

private:
    void startTalking();
    // Plays the cached frames of the format (0 to count - 1) for ever.
    void playFrames(engine::Sprite* sprite, const char* format);

    std::vector<engine::Vec2> m_path;
    HVRSafeObject<engine::SpriteBatchNode> m_batch;
    HVRSafeObject<engine::Sprite> m_front, m_back;
    const char* m_frontFormat = "";
    const char* m_backFormat = "";
    int m_frameCount = 0;
    int m_figureKind = -1;
    int m_talkId = -1;
    int m_talkType = -1;
    bool m_talkAllowed = true;
    float m_moveTime = 0;
    int m_stepIndex = 0;
    float m_scale = 1.0f;
};
