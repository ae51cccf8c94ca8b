/*
 * Shows a web page over the game by driving a native view that belongs to the Java activity.
 * CCWebView is the scene node and owns a CCWebViewImpl, which turns the node's rectangle into
 * screen pixels and sends each request through callActivity. The native view opens when the impl
 * is constructed and is removed when it is destroyed, so it lives as long as the node.
 */
#include "Ext/CCWebView.h"

#include <vector>

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// The getInstance signature below repeats this class name, so the two must change together.
const char* const kActivity = "org/fernwick/hvr/HVR";

// Calls an instance method of the activity object; skipped when the activity or the method is missing.
void callActivity(const char* method, const char* signature, const std::vector<jvalue>& args,
                  const std::vector<jobject>& locals = {}) {
    JniMethodInfo instance;
    if (!JniHelper::getStaticMethodInfo(instance, kActivity, "getInstance", "()Lorg/fernwick/hvr/HVR;")) return;
    JNIEnv* env = instance.env;
    jobject activity = env->CallStaticObjectMethod(instance.classID, instance.methodID);
    env->DeleteLocalRef(instance.classID);
    // A pending Java exception has to be dealt with before further JNI calls, so it is checked
    // before the activity is used.
    if (JniHelper::checkException(env) || !activity) {
        if (activity) env->DeleteLocalRef(activity);
        return;
    }
    JniMethodInfo info;
    if (JniHelper::getMethodInfo(info, kActivity, method, signature)) {
        env->CallVoidMethodA(activity, info.methodID, args.empty() ? nullptr : args.data());
        JniHelper::checkException(env);
        env->DeleteLocalRef(info.classID);
    }
    // Runs whether or not the method was found: from here on the passed local references are used
    // up, and callers must not touch them again.
    for (jobject local : locals) env->DeleteLocalRef(local);
    env->DeleteLocalRef(activity);
}

jvalue intArg(int number) {
    jvalue value{};
    value.i = static_cast<jint>(number);
    return value;
}

}  // namespace

// Maps design units with the origin at the bottom left to pixels with the origin at the top left,
// hence the subtraction from the frame height. With a 1280x1704 frame, a 640x852 design and scale
// 2, a 300x200 node whose top left corner is at (100, 752) gives left 200, top 1704 - 1504 = 200,
// width 600 and height 400. Without a view or node the rectangle is all zeros.
CCWebViewImpl::PixelRect CCWebViewImpl::pixelRect(engine::Node* node) {
    PixelRect rect;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view || !node) return rect;
    const engine::Size& frame = view->getFrameSize();
    const engine::Size& design = view->getDesignResolutionSize();
    const float sx = view->getScaleX();
    const float sy = view->getScaleY();
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 topLeft = node->convertToWorldSpace(engine::Vec2(0.0f, size.height));
    if (design.width <= 0.0f || design.height <= 0.0f) return rect;
    rect.left = static_cast<int>(frame.width / design.width * topLeft.x + (frame.width - design.width * sx) * 0.25f);
    rect.top = static_cast<int>(frame.height - frame.height / design.height * topLeft.y +
                                (frame.height - design.height * sy) * 0.25f);
    rect.width = static_cast<int>(size.width * sx);
    rect.height = static_cast<int>(size.height * sy);
    return rect;
}

CCWebViewImpl::CCWebViewImpl(engine::Node* node) {
    const PixelRect rect = pixelRect(node);
    createWebView(rect.left, rect.top, rect.width, rect.height);
}

CCWebViewImpl::~CCWebViewImpl() { removeWebView(); }

void CCWebViewImpl::setVisible(bool visible) {
    jvalue value{};
    value.z = visible ? JNI_TRUE : JNI_FALSE;
    callActivity("setWebViewVisible", "(Z)V", {value});
}

void CCWebViewImpl::createWebView(int left, int top, int width, int height) {
    callActivity("displayWebView", "(IIII)V", {intArg(left), intArg(top), intArg(width), intArg(height)});
}

void CCWebViewImpl::showWebView(const std::string& address) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    jstring text = JniHelper::string2jstring(env, address);
    if (!text) {
        JniHelper::checkException(env);
        return;
    }
    jvalue value{};
    value.l = text;
    // The string goes in twice: as the argument, and as a local reference for callActivity to
    // delete after the call.
    callActivity("updateURL", "(Ljava/lang/String;)V", {value}, {text});
}

void CCWebViewImpl::removeWebView() { callActivity("removeWebView", "()V", {}); }

CCWebView* CCWebView::create(const engine::Vec2& position, const engine::Size& size, engine::Node* parent) {
    auto* node = new CCWebView();
    // Parent, position and size must be set before the impl is made, because its constructor reads
    // the node's world rectangle once. Moving or resizing the node later does not move the native
    // view.
    if (parent) parent->addChild(node);
    node->setPosition(position);
    node->setContentSize(size);
    node->_impl = std::make_unique<CCWebViewImpl>(node);
    const bool initialised = node->init();
    if (!initialised && parent) node->removeFromParent();
    return engine::autoreleasedOrNull(node, initialised);
}

CCWebView::~CCWebView() = default;

// Fails without an impl, which is why create makes the impl first.
bool CCWebView::init() { return _impl != nullptr && engine::Node::init(); }

void CCWebView::loadUrl(const std::string& address) {
    if (_impl) _impl->showWebView(address);
}

void CCWebView::loadFile(const std::string& name) { loadUrl("file:///android_asset/" + name); }

// Forwards to the native view too, so hiding the node hides the page.
void CCWebView::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (_impl) _impl->setVisible(visible);
}
