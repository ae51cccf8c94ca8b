#include "Ext/GUI/CCBLoadFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Ext/GUI/CCBCustomLoaders.h"
#include "Ext/GUI/CCEditBoxLoader.h"
#include "Ext/GUI/HVRAniLayer.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRLabelLoaders.h"
#include "Ext/GUI/HVRModelLayer.h"
#include "Ext/GUI/HVRModelLayerColor.h"

using namespace engine;

namespace {

bool s_loadersRegistered = false;

constexpr char kFolder[] = "ccbi/";
constexpr char kExtension[] = ".ccbi";
constexpr size_t kExtensionLength = sizeof kExtension - 1;

void registerLoaders(NodeLoaderLibrary* library) {
    library->registerNodeLoader("HVRModelLayer", CCBCustomLayerLoader<HVRModelLayer>::loader());
    library->registerNodeLoader("HVRModelLayerColor",
                                CCBCustomClassLoader<HVRModelLayerColor, LayerColorLoader>::loader());
    library->registerNodeLoader("HVRLabel", HVRLabelLoader::loader());
    library->registerNodeLoader("HVRLabelBMFont", HVRLabelBMFontLoader::loader());
    library->registerNodeLoader("HVRLabelTTF", HVRLabelTTFLoader::loader());
    library->registerNodeLoader("CCEditBox", CCEditBoxLoader::loader());
}

}  // namespace

bool CCBLoadersRegistered() { return s_loadersRegistered; }

Node* CCBLoadFile(const char* name, Node* parent, Ref* owner, bool flag) {
    (void)flag;
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    if (!library || !name) return nullptr;
    if (!s_loadersRegistered) {
        registerLoaders(library);
        s_loadersRegistered = true;
    }
    LayoutReader* reader = LayoutReader::create(library);
    if (!reader) return nullptr;
    // The reader stays ours until this call ends, even if a callback drains the pool.
    reader->retain();

    // "ccbi/<name>.ccbi" made in one string: the reader adds no extension of its own.
    const size_t length = std::strlen(name);
    const bool hasExtension = length >= kExtensionLength && std::strcmp(name + length - kExtensionLength, kExtension) == 0;
    std::string path;
    path.reserve(sizeof kFolder - 1 + length + kExtensionLength);
    path.append(name, length);
    if (!FileUtils::getInstance()->isAbsolutePath(path)) path.insert(0, kFolder);
    if (!hasExtension) path.append(kExtension, kExtensionLength);
    Node* root = reader->readNodeGraphFromFile(path, owner, Director::getInstance()->getWinSize());

    if (owner) {
        if (auto* aniNode = cachedCast<HVRAniNode>(owner)) aniNode->setAnimationManager(reader->getAnimationManager());
        if (auto* aniLayer = cachedCast<HVRAniLayer>(owner))
            aniLayer->setAnimationManager(reader->getAnimationManager());
    }
    if (root && parent) parent->addChild(root);
    reader->release();
    return root;
}

void setButtonTitle(ControlButton* button, const char* text, float widthFactor, float heightFactor,
                    bool scaleByFactorsOnly) {
    if (!button) return;
    const std::string title = text ? text : "";
    if (title.empty()) button->setTitleForState("", Control::State::NORMAL);

    const Size& preferred = button->getPreferredSize();
    const float areaWidth = preferred.width * widthFactor;
    const float areaHeight = preferred.height * heightFactor;
    if (areaWidth <= 0 || areaHeight <= 0) return;

    button->setTitleForState(title, Control::State::NORMAL);
    Label* label = button->getTitleLabelForState(Control::State::NORMAL);
    if (label) {
        const int baseSize = static_cast<int>(label->getSystemFontSize());
        float scale = std::min(widthFactor, heightFactor);
        if (!scaleByFactorsOnly) {
            const Size rendered = Label::measureText(title, static_cast<float>(baseSize));
            // Nothing rendered (an empty title) has nothing to fit.
            scale = rendered.width > 0 && rendered.height > 0
                        ? std::min(areaWidth / rendered.width, areaHeight / rendered.height)
                        : 1.0f;
        }
        // Capped before the truncation, so that a tiny text in a large area stays in range.
        const float capped = std::min(baseSize * scale, static_cast<float>(kMaxButtonTitleFontSize));
        const int fontSize = static_cast<int>(capped);
        label->setSystemFontSize(static_cast<float>(fontSize));
        button->setTitleLabelForState(label, Control::State::NORMAL);
    }
    button->setTitleForState(title, Control::State::NORMAL);
    button->setTitleForState(title, Control::State::HIGHLIGHTED);
    button->setTitleForState(title, Control::State::DISABLED);
}
