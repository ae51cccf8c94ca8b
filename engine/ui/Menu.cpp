/*
 * Tracks one touch at a time over a set of picture entries and runs the callback of the entry it
 * is released on. onTouchBegan stores the entry in _selectedItem, moves switch its picture, and
 * finishTouch clears it before any callback runs. While an entry is held, further touches are
 * refused.
 */
#include "ui/Menu.h"

#include "event/Touch.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    if (!normal) return nullptr;
    auto* item = new MenuItemSprite();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->_normal = normal;
    item->_selectedImage = selected;
    item->_callback = std::move(callback);
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->setContentSize(normal->getContentSize());
    for (Node* picture : {normal, selected}) {
        if (!picture) continue;
        picture->setAnchorPoint(Vec2::ZERO);
        picture->setPosition(Vec2::ZERO);
        item->addChild(picture);
    }
    // Needed once both pictures are added, so that the selected one starts hidden.
    item->showPictures();
    item->autorelease();
    return item;
}

void MenuItemSprite::setEnabled(bool enabled) {
    _enabled = enabled;
    // An entry disabled while held goes back to its normal picture at once.
    if (!enabled) unselected();
}

void MenuItemSprite::selected() {
    _selected = true;
    showPictures();
}

void MenuItemSprite::unselected() {
    _selected = false;
    showPictures();
}

void MenuItemSprite::showPictures() {
    // Without a selected picture the normal one stays visible, so a held entry never disappears.
    const bool swap = _selected && _selectedImage;
    _normal->setVisible(!swap);
    if (_selectedImage) _selectedImage->setVisible(swap);
}

void MenuItemSprite::activate() {
    if (!_enabled || !_callback) return;
    Callback callback = _callback;  // the callback may drop the entry
    // Keeps the entry alive as the sender until the callback returns.
    retain();
    callback(this);
    release();
}

Menu* Menu::create() {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithItem(MenuItemSprite* item) {
    if (!item) return nullptr;
    Menu* menu = create();
    if (menu) menu->addChild(item);
    return menu;
}

MenuItemSprite* Menu::itemForTouch(Touch* touch) const {
    if (!touch) return nullptr;
    // Entries are children of the menu, so their bounding boxes and this point share the menu's
    // space.
    const Vec2 at = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // Runs from the last child to the first, so where entries overlap the one on top wins.
    // Children of other types are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(at)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_selectedItem || !canReactToTouches() || isClippedAt(touch->getLocation())) return false;
    _selectedItem = itemForTouch(touch);
    if (!_selectedItem) return false;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!_selectedItem) return;
    // An entry hidden or disabled during the touch is no longer found here, so it loses its
    // selected look even with the finger still on it.
    if (itemForTouch(touch) == _selectedItem)
        _selectedItem->selected();
    else
        _selectedItem->unselected();
}

void Menu::onTouchEnded(Touch* touch, Event*) { finishTouch(true, touch); }

void Menu::onTouchCancelled(Touch* touch, Event*) { finishTouch(false, touch); }

void Menu::onExit() {
    // Lets go of the held entry, so a touch that ends after the menu left the tree activates
    // nothing.
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    Control::onExit();
}

void Menu::finishTouch(bool activate, Touch* touch) {
    MenuItemSprite* item = _selectedItem;
    // Cleared before the callback, which may take the menu out of the tree and so reach onExit, or
    // start another touch.
    _selectedItem = nullptr;
    if (!item) return;
    item->unselected();
    // Looks the entry up again at the release point. Sliding off, or an entry disabled or covered
    // by another in the meantime, means no activation.
    if (!activate || !canReactToTouches() || itemForTouch(touch) != item) return;
    retain();  // the callback may take the menu out of the tree
    item->activate();
    release();
}

}  // namespace engine
