#pragma once

// The engine hands control to the game here: at launch and at the background and foreground edges.
class AppDelegate {
public:
    AppDelegate() = default;
    ~AppDelegate();

    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive() {}
};
