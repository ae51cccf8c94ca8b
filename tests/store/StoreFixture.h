#pragma once

#include <string>
#include <vector>

#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "platform/AudioEngine.h"

// A fresh dialog controller with a few texts and helpers to own items and tap rows.
class StoreTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables("12900001=Already this colour\n12900000=Change the colour?\n104955=Use {0}?\n"
                        "item_a=Apple\n",
                        nullptr);
        dialogs();
    }

    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    // An item of the bag: listed in bagList, with its order and owned count.
    static HVRToolInfo* bagItem(int id, int count, int order = 0) {
        HVRToolInfo* tool = tools()->getToolInfoById(id);
        tool->itemId = id;
        tool->orderNum = order;
        tool->setCNT(count);
        tools()->bagList.push_back(id);
        return tool;
    }
    static int sounds(const char* name) {
        int n = 0;
        for (const std::string& line : engine::AudioEngine::getInstance()->history())
            n += line.find(name) != std::string::npos;
        return n;
    }
    // A press and release at the centre of the node, in world coordinates.
    template <typename Cell>
    static void tap(Cell* cell, engine::Node* node, float dragX = 0) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(1, centre, true);
        if (!cell->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(1, centre + engine::Vec2(dragX, 0), false);
        cell->onTouchEnded(&touch, nullptr);
    }
};
