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

// The reader and path of this thread's loads, kept between them so that a load makes neither
// again. A load that starts while the reader is busy (one made inside another) has its own.
struct ThreadLoads {
    LayoutReader* reader = nullptr;  ///< retained
    bool busy = false;
    std::string path;
    ~ThreadLoads() {
        if (reader) reader->release();
    }
};
thread_local ThreadLoads t_loads;

// Hands the thread's reader back, empty, when the load took it.
class ReaderUse {
public:
    explicit ReaderUse(NodeLoaderLibrary* library) {
        ThreadLoads& loads = t_loads;
        if (!loads.busy) {
            if (loads.reader && loads.reader->getNodeLoaderLibrary() != library) {
                loads.reader->release();
                loads.reader = nullptr;
            }
            if (!loads.reader) {
                loads.reader = LayoutReader::create(library);
                if (loads.reader) loads.reader->retain();
            }
            if (loads.reader) {
                loads.busy = true;
                _kept = true;
                _reader = loads.reader;
                _path = &loads.path;
                return;
            }
        }
        _reader = LayoutReader::create(library);
        // The reader stays ours until this call ends, even if a callback drains the pool.
        if (_reader) _reader->retain();
        _path = &_ownPath;
    }
    ~ReaderUse() { done(); }
    ReaderUse(const ReaderUse&) = delete;
    ReaderUse& operator=(const ReaderUse&) = delete;

    LayoutReader* reader() const { return _reader; }
    std::string& path() { return *_path; }
    // The load and its manager are handed out: the reader is let go (the kept one emptied). The
    // manager stays until the pool drains, as it did with a reader of its own in the pool: owners
    // hold it without a reference.
    void done() {
        if (!_reader) return;
        if (_kept) {
            if (AnimationManager* manager = _reader->getAnimationManager()) {
                manager->retain();
                manager->autorelease();
            }
            _reader->clear();
            t_loads.busy = false;
        } else {
            _reader->release();
        }
        _reader = nullptr;
    }

private:
    LayoutReader* _reader = nullptr;
    bool _kept = false;
    std::string* _path = nullptr;
    std::string _ownPath;
};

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
    ReaderUse use(library);
    LayoutReader* reader = use.reader();
    if (!reader) return nullptr;

    // "ccbi/<name>.ccbi" made in one string: the reader adds no extension of its own.
    const size_t length = std::strlen(name);
    const bool hasExtension =
        length >= kExtensionLength && std::strcmp(name + length - kExtensionLength, kExtension) == 0;
    std::string& path = use.path();
    path.assign(name, length);
    if (!FileUtils::getInstance()->isAbsolutePath(path)) path.insert(0, kFolder);
    if (!hasExtension) path.append(kExtension, kExtensionLength);
    Node* root = reader->readNodeGraphFromFile(path, owner, Director::getInstance()->getWinSize());

    if (owner) {
        if (auto* aniNode = cachedCast<HVRAniNode>(owner)) aniNode->setAnimationManager(reader->getAnimationManager());
        if (auto* aniLayer = cachedCast<HVRAniLayer>(owner))
            aniLayer->setAnimationManager(reader->getAnimationManager());
    }
    if (root && parent) parent->addChild(root);
    use.done();
    return root;
}

void setButtonTitle(ControlButton* button, const char* text, float widthFactor, float heightFactor,
                    bool scaleByFactorsOnly) {
    if (!button) return;
    // The button is laid out once, with its title set for every state.
    struct HeldLayout {
        ControlButton* button;
        ~HeldLayout() { button->releaseLayout(); }
    } held{button};
    button->holdLayout();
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
            // The label holding the title at that size, unboxed, measured it already (the held
            // layout has not given it the new title yet).
            const bool measured = label->getLabelType() == Label::Type::SYSTEM_FONT &&
                                  label->getSystemFontSize() == static_cast<float>(baseSize) &&
                                  label->getDimensions().width <= 0 && label->getDimensions().height <= 0 &&
                                  label->getMaxLineWidth() <= 0 && label->getString() == title;
            const Size rendered =
                measured ? label->getContentSize() : Label::measureText(title, static_cast<float>(baseSize));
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
