/*
 * Connects a node's touch listener to virtual handlers, which by default only forward to the
 * script engine. The touch switch built in the constructor binds the listener to these handlers.
 * They all pass through sendScriptTouch, which does nothing unless the lua flag is set.
 */
#include "Ext/GUI/CCIFTouchNode.h"

using namespace engine;

CCIFTouchNode::CCIFTouchNode()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          bindTouchHandlers(listener, this);
      }) {}

CCIFTouchNode::~CCIFTouchNode() = default;

CCIFTouchNode* CCIFTouchNode::create() {
    auto* node = new CCIFTouchNode();
    return autoreleasedOrNull(node, node->init());
}

void CCIFTouchNode::setTouchMode(int mode) {
    if (mode != kTouchModeAllAtOnce && mode != kTouchModeOneByOne) {
        logMessage("CCIFTouchNode::setTouchMode: unknown mode %d", mode);
        return;
    }
    // Only the stored value changes; the listener is not registered again.
    m_touchMode = mode;
}

void CCIFTouchNode::sendScriptTouch(int action, Touch* touch, Event* event) {
    if (!m_lua) return;
    if (ScriptEngineProtocol* script = ScriptEngineManager::getInstance()->getScriptEngine())
        script->sendTouchEvent(action, this, touch, event);
}

// The touch is claimed whatever the script does with it, even without a script engine.
bool CCIFTouchNode::onTouchBegan(Touch* touch, Event* event) {
    sendScriptTouch(SCRIPT_TOUCH_BEGAN, touch, event);
    return true;
}

void CCIFTouchNode::onTouchMoved(Touch* touch, Event* event) { sendScriptTouch(SCRIPT_TOUCH_MOVED, touch, event); }

void CCIFTouchNode::onTouchEnded(Touch* touch, Event* event) { sendScriptTouch(SCRIPT_TOUCH_ENDED, touch, event); }

// The call is virtual, so a subclass that overrides onTouchEnded receives these touches too.
void CCIFTouchNode::onRetainTouchEnded(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void CCIFTouchNode::onTouchCancelled(Touch* touch, Event* event) {
    sendScriptTouch(SCRIPT_TOUCH_CANCELLED, touch, event);
}
