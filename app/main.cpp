// The headless client: starts the library as the app would and reports what stands on screen.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "AppDelegate.h"
#include "Engine.h"
#include "Ext/HVRDevice.h"
#include "HVRNatives.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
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
    director->end();
    return 0;
}
