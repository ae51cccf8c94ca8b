#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

namespace engine::network {
class HttpClient;
class HttpResponse;
}  // namespace engine::network

// The layer of scene 0: the loading picture, logo, version, progress bar and tip; it chooses the
// account and server, logs in, asks for the login data until it has arrived, offers updates and
// finally switches to the city or back to the world.
class HVRLoadingScene : public engine::Layer {
public:
    static HVRLoadingScene* create();
    ~HVRLoadingScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Releases the sprite sheets of scene 0.
    void cleanup() override;
    std::string getDescription() const override { return "HVRLoadingScene"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- the screen ---
    void showLoading();
    void setLoadingTips();
    void setLoadingProgress();
    void loadingAni(float dt);
    void loadingAniForSec(float dt);
    void doResourceUpdate(engine::Ref* sender);
    void doLoginInit(float dt);
    void doLoginInitError(engine::Ref* sender);
    void stepLoading(engine::Ref* sender);
    void forceUpdate(engine::Ref* sender);
    void offerUpdate(engine::Ref* sender);
    void gotoMainScene(float dt);
    void doGotoMainScene(engine::Ref* sender);
    void onEnterFrame(engine::Ref* sender);
    void onGoToHelpShift(engine::Ref* sender);
    void onClickQQ(engine::Ref* sender);
    void onClickWX(engine::Ref* sender);
    void getMainServerStatus();
    void onGetMainServerStatus(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void addParticle();
    void addParticleToBatch(engine::Node* particle);

    // --- the login ---
    // The channel's own login has not finished.
    static bool waitingForLogin();
    // The service terms are due.
    static bool showServiceTerms();
    void selectLogin(float dt);
    void sendCmdGetServerList(engine::Ref* sender);
    void onGetServerList(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void retryGetserverlist(bool withResponse);
    // XOR of every byte with the scrambling byte shared with the server; its own inverse.
    static std::string formatAccList(const std::string& text);
    std::string getAccountFromAccountInfo() const;
    void doLogin(engine::Ref* sender);
    void sendCmdLogin();
    void onLoginTimeout(float dt);
    void onGetServerStatus(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void onConnectionLost(engine::Ref* result);
    void onRelogin(engine::Ref* sender);
    void onNetworkAvailable(engine::Ref* sender);
    void onTempView(engine::Ref* text);

    int getProgressCounter() const { return progressCounter; }
    int getHttpResponseCode() const { return httpResponseCode; }
    bool getIsWaitingLogin() const { return isWaitingLogin; }
    const std::string& getTempUuid() const { return tempUuid; }
    void setTempUuid(const std::string& uuid) { tempUuid = uuid; }
    const std::string& getAccountInfo() const { return accountInfo; }
    void setAccountInfo(const std::string& info) { accountInfo = info; }
    bool getUseAccountInfo() const { return useAccountInfo; }
    engine::Label* getTipsLabel() const { return tipsLabel.get(); }
    engine::Label* getFaqLinkLabel() const { return faqLinkLabel.get(); }
    engine::Node* getFaqTouchArea() const { return faqTouchArea.get(); }
    engine::Node* getProgressClip() const { return progressClip.get(); }
    const std::vector<HVRSafeObject<engine::Node>>& getParticleBatches() const { return particleBatches; }

private:
    // Schedule keys shared by the screen and the login.
    static constexpr const char* kSelectLoginKey = "selectLogin";
    static constexpr const char* kOnLoginTimeoutKey = "onLoginTimeout";

    HVRLoadingScene() = default;

    int httpResponseCode = 0;
    bool isWaitingLogin = false;
    bool bannerShown = false;
    int progressCounter = 60;
    HVRSafeObject<engine::Label> tipsLabel;
    HVRSafeObject<engine::Label> faqTextLabel;
    HVRSafeObject<engine::Label> faqLinkLabel;
    HVRSafeObject<engine::Sprite> faqLine;
    HVRSafeObject<engine::Node> faqTouchArea;
    HVRSafeObject<engine::Sprite> platformLogo;
    HVRSafeObject<engine::Node> qqButton;
    HVRSafeObject<engine::Node> wxButton;
    engine::Size progressSize{494, 16};
    std::string tempUuid;
    HVRSafeObject<engine::Node> progressClip;
    std::vector<HVRSafeObject<engine::Node>> particleBatches;
    std::string accountInfo;
    bool useAccountInfo = false;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;  ///< retained while the scene is on screen
};
