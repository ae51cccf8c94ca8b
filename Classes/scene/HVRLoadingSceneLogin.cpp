#include "scene/HVRLoadingScene.h"

using namespace engine;

bool HVRLoadingScene::waitingForLogin() { return false; }
bool HVRLoadingScene::showServiceTerms() { return false; }
void HVRLoadingScene::selectLogin(float) {}
void HVRLoadingScene::sendCmdGetServerList(engine::Ref*) {}
void HVRLoadingScene::onGetServerList(engine::network::HttpClient*, engine::network::HttpResponse*) {}
void HVRLoadingScene::retryGetserverlist(bool) {}
std::string HVRLoadingScene::formatAccList(const std::string&) { return std::string(); }
std::string HVRLoadingScene::getAccountFromAccountInfo() const { return std::string(); }
void HVRLoadingScene::doLogin(engine::Ref*) {}
void HVRLoadingScene::sendCmdLogin() {}
void HVRLoadingScene::onLoginTimeout(float) {}
void HVRLoadingScene::onGetServerStatus(engine::network::HttpClient*, engine::network::HttpResponse*) {}
void HVRLoadingScene::onConnectionLost(engine::Ref*) {}
void HVRLoadingScene::onRelogin(engine::Ref*) {}
void HVRLoadingScene::onNetworkAvailable(engine::Ref*) {}
void HVRLoadingScene::onTempView(engine::Ref*) {}
