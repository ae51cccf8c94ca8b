#pragma once

#include <memory>
#include <string>

#include "Engine.h"

// Drives the activity's native web view for a node's rectangle.
class CCWebViewImpl {
public:
    // Opens the native view over the node's rectangle in screen pixels.
    explicit CCWebViewImpl(engine::Node* node);
    virtual ~CCWebViewImpl();
    CCWebViewImpl(const CCWebViewImpl&) = delete;
    CCWebViewImpl& operator=(const CCWebViewImpl&) = delete;

    virtual void setVisible(bool visible);

    void createWebView(int left, int top, int width, int height);
    void showWebView(const std::string& address);
    void removeWebView();

    // The node's rectangle in screen pixels: left, top, width, height.
    struct PixelRect {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    static PixelRect pixelRect(engine::Node* node);
};

// A node standing for a native web view over the game's screen; it draws nothing.
class CCWebView : public engine::Node {
public:
    static CCWebView* create(const engine::Vec2& position, const engine::Size& size, engine::Node* parent);
    ~CCWebView() override;

    bool init() override;
    void loadUrl(const std::string& address);
    void loadFile(const std::string& name);
    void setVisible(bool visible) override;

private:
    std::unique_ptr<CCWebViewImpl> _impl;
};
