#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace engine {

// A menu entry drawn by a node: the normal picture, or the selected one while a touch holds the
// entry (the normal one when there is none). Its size is the normal picture's; the pictures sit
// at its origin. The callback runs on activate while the entry is enabled.
class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // Null without a normal picture.
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void selected();
    void unselected();
    bool isSelected() const { return _selected; }
    // Runs the callback with the entry as sender, when enabled.
    void activate();
    Node* getNormalImage() const { return _normal; }
    Node* getSelectedImage() const { return _selected ? _selectedImage : nullptr; }

    std::string getDescription() const override { return "MenuItemSprite"; }

protected:
    MenuItemSprite() = default;

private:
    void showPictures();

    Node* _normal = nullptr;         ///< a child
    Node* _selectedImage = nullptr;  ///< a child, or null
    Callback _callback;
    bool _enabled = true;
    bool _selected = false;
};

// Holds menu entries. A touch that begins on an enabled, visible entry (the last drawn of those
// under it) while the menu can react selects it and is taken; the entry follows the touch in and
// out, and a touch that ends on it activates it. A cancelled touch, or one that ends after the
// menu was disabled or hidden, activates nothing. Entries are children at any position.
class Menu : public Control {
public:
    static Menu* create();
    // With one entry; null without one.
    static Menu* createWithItem(MenuItemSprite* item);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    // The entry under a touch; null when none.
    MenuItemSprite* itemForTouch(Touch* touch) const;

    std::string getDescription() const override { return "Menu"; }

protected:
    Menu() = default;

private:
    void finishTouch(bool activate, Touch* touch);

    MenuItemSprite* _selectedItem = nullptr;  ///< a child while a touch holds it
};

}  // namespace engine
