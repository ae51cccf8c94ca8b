// The headless client: starts the library as the app would and reports what stands on screen.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "AppDelegate.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRDevice.h"
#include "HVRNatives.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/LoginCommands.h"
#include "controller/HVRNetController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "platform/JvmHost.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

void printTree(const Node* node, int depth) {
    for (const Node* child : node->getChildren()) {
        std::printf("%*s- %s tag %d%s\n", depth * 2, "", child->getDescription().c_str(), child->getTag(),
                    child->isVisible() ? "" : " (hidden)");
        printTree(child, depth + 1);
    }
}

void printLevels() {
    for (int level = 0; level <= 10; ++level) {
        Node* levelNode = HVRSceneController::getInstance()->getLevelNode(level);
        std::printf("level %d: %zu child(ren)\n", level, levelNode ? levelNode->getChildrenCount() : 0);
        if (levelNode) printTree(levelNode, 1);
    }
}

// Counts the posts of the notifications the login road goes through.
class RoadObserver : public Ref {
public:
    void observe(const char* name) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &RoadObserver::onPost, name);
    }
    void onPost(Ref*, const std::string& name) {
        std::printf("  notification \"%s\" (frame %u)\n", name.c_str(), Director::getInstance()->getTotalFrames());
        ++posts[name];
    }
    std::map<std::string, int> posts;
};

// Steps frames until the notification was posted or the game-time limit passed.
bool runUntil(const RoadObserver& road, const char* name, double seconds) {
    Director* director = Director::getInstance();
    float interval = static_cast<float>(director->getAnimationInterval());
    for (int frame = 0; frame < static_cast<int>(seconds / interval); ++frame) {
        if (road.posts.count(name)) return true;
        director->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the socket threads run meanwhile
    }
    return road.posts.count(name) != 0;
}

void printPlayer() {
    HVRGlobalData* data = HVRGlobalData::shared();
    const HVRResourceInfo& r = data->resources;
    std::printf("player %s (uid %s), level %d\n", data->playerInfo.name.c_str(), data->playerInfo.uid.c_str(),
                data->playerInfo.level);
    std::printf("resources: silver %d, food %d, wood %d, stone %d, iron %d\n", r.silver, r.food, r.wood, r.stone,
                r.iron);
    // The city's sections wait in their controllers until those controllers are built.
    auto countOf = [](Dictionary* loginData, const char* key) {
        Array* list = loginData ? dynamic_cast<Array*>(loginData->objectForKey(key)) : nullptr;
        return list ? list->count() : 0;
    };
    Dictionary* mails = HVRMailController::getInstance()->getMails();
    std::printf("city: %zu buildings, %zu queues, %zu mails\n",
                countOf(HVRBuildingController::getInstance()->getLoginData(), "building"),
                countOf(HVRQueueController::getInstance()->getLoginData(), "queue"), mails ? mails->count() : 0);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;

    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths({HVR_RESOURCES_DIR});
    const char* writable = std::getenv("HVR_WRITABLE_PATH");
    std::string writablePath = writable ? writable : files->getWritablePath() + "hvr-client/";
    files->createDirectory(writablePath);
    files->setWritablePath(writablePath);

    // The host creates the window before the library starts, as the Java activity does.
    GLView* view = GLView::create("Halvaren");
    view->setFrameSize(720, 1280);
    Director::getInstance()->setOpenGLView(view);

    // The app's Java part runs first, as on a phone: the VM with the host jar, the natives registered.
    JvmHost::Options jvm;
    const char* jar = std::getenv("HVR_HOST_JAR");
    jvm.classPath = jar ? jar : HVR_HOST_JAR;
    if (const char* settings = std::getenv("HVR_HOST_PROPERTIES")) {
        jvm.options.push_back(std::string("-Dhvr.host.properties=") + settings);
    }
    if (!JvmHost::start(jvm, &hvrRegisterNatives)) {
        std::fprintf(stderr, "the Java host did not start (class path %s)\n", jvm.classPath.c_str());
        return 1;
    }
    std::printf("java host: channel %s, language %s\n", HVRDevice::getPublishRegion().c_str(),
                HVRDevice::getLanguage().c_str());

    AppDelegate app;
    app.applicationDidFinishLaunching();
    HVRLocalController* local = HVRLocalController::shared();
    std::printf("language %s: %zu text keys, %zu database items\n", local->getLanguageFileName().c_str(),
                local->TextINIManager() ? local->TextINIManager()->size() : 0,
                local->DBXMLManager() ? local->DBXMLManager()->itemCount() : 0);

    Director* director = Director::getInstance();
    int frames = static_cast<int>(seconds / director->getAnimationInterval());
    for (int i = 0; i < frames; ++i) director->mainLoop(static_cast<float>(director->getAnimationInterval()));

    Size win = director->getWinSize();
    std::printf("channel %s, window %.0f x %.0f points, %u frames (%.2f s of game time)\n",
                HVRGlobalData::shared()->publishRegion.c_str(), win.width, win.height, director->getTotalFrames(),
                director->getTotalTime());
    std::printf("scene %d in %s\n", HVRSceneController::getInstance()->getCurrentSceneId(),
                director->getRunningScene()->getDescription().c_str());
    printLevels();

    // A confirmation dialog opened, answered and gone, as a player would see it.
    HVRYesNoDlg* confirmation = HVRYesNoDlg::showYesDialog(
        HVRLocalController::shared()->TextINIManager()->getObjectByKey("dialog_message_exit_confirm"), false,
        [] { std::printf("confirmation answered with OK\n"); });
    if (confirmation) {
        float interval = static_cast<float>(director->getAnimationInterval());
        for (int i = 0; i < 15; ++i) director->mainLoop(interval);
        std::printf("\nwith the confirmation dialog open (view id %d):\n", confirmation->getViewID());
        printLevels();
        confirmation->keyPressedBtnOk();
        for (int i = 0; i < 5; ++i) director->mainLoop(interval);
        std::printf("\nafter OK and 5 frames:\n");
        printLevels();
    } else {
        std::printf("the confirmation dialog could not be opened\n");
    }

    // The login road: the development server runs in this process unless one listens on its port.
    HVRNetController* net = HVRNetController::shared();
    DevServer server;
    if (!server.loadFixtures(DevServer::defaultFixturesDir()) || !server.loadLoginData(DevServer::defaultLoginDataFile()))
        std::printf("\nthe development server's fixtures could not be read\n");
    if (server.start(net->getPort())) {
        std::printf("\ndevelopment server started on 127.0.0.1:%d\n", server.port());
    } else {
        std::printf("\na server listens on port %d already: using it\n", net->getPort());
    }
    const char* const roadNotifications[] = {"NConnected", "NConnectionLost", "LoginSucess", "LoginInit", "InitFinish"};
    RoadObserver road;
    for (const char* name : roadNotifications) road.observe(name);
    std::printf("login to %s:%d, zone %s\n", net->getRealIp().c_str(), net->getRealPort(), net->getZone().c_str());
    auto* login = new LoginCommand(5, false);
    login->setDefaultUserName();
    login->sendAndRelease();
    int status = 0;
    if (!runUntil(road, "LoginSucess", 15.0)) {
        std::printf("no login reply\n");
        status = 1;
    } else {
        HVRGlobalData* data = HVRGlobalData::shared();
        std::printf("logged in: server version %s, database version %s, update type %d\n",
                    data->serverVersion.c_str(), data->xmlVersion.c_str(), data->updateType);
        unsigned int start = director->getTotalFrames();
        if (runUntil(road, "InitFinish", 15.0)) {
            std::printf("login data set applied in %u frames\n", director->getTotalFrames() - start);
            printPlayer();
        } else {
            std::printf("the login data set did not arrive\n");
            status = 1;
        }
    }
    for (const char* name : roadNotifications) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&road, name);
    net->disconnect();
    server.stop();
    director->end();
    return status;
}
