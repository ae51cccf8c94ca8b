#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRArcBaseDlg.h"

class HVRLabel;
class HVRWaitView;

// The material workshop around the workshop building (layout "ToolCreateView"): up to twelve
// products in fixed slots; a product dragged onto the workshop starts it (one at a time, in the
// queue of type 12); the running product counts down, can be finished for gold and is collected
// when its time is up.
class HVRToolCreateDlg : public HVRArcBaseDlg,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ToolCreateView";
    static constexpr int kWorkshopType = 430000;
    static constexpr int kQueueType = 12;
    static constexpr int kSlots = 12;
    static constexpr int kNoQueue = 32767;
    static constexpr const char* kFirstOpenKey = "firstOpenHVRToolCreateDlg";
    static constexpr const char* kGuideStep = "3120100";

    // Null when the city has no workshop building.
    static HVRToolCreateDlg* create();
    ~HVRToolCreateDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // One step of the running job's countdown; at its end the product is collected.
    void onEnterFrame(float dt = 0);
    // "mateTool.create.end": the new job is looked up.
    void onCreateEnd(engine::Ref* object = nullptr);
    // Starts the product (hint 111401 while a job runs).
    void startMake(int itemId);
    // Finishes the running job for gold (the go-to-store notice when short).
    void finishForGold();
    // The tip position of slot 1..12.
    static engine::Vec2 tipPosition(int slot);
    // How far m_makeNode moves down for the extra window height.
    static float makeNodeDrop(float extraHeight);

    int getWorkshopKey() const { return m_workshopKey; }
    int getQueueId() const { return m_qid; }
    int getMakingItem() const { return m_makingItem; }
    int getGoldCost() const { return m_goldCost; }
    int getRemaining() const { return m_remaining; }
    int getTotal() const { return m_total; }
    int getSelected() const { return m_selected; }
    const std::vector<int>& getProducts() const { return m_products; }
    const std::vector<engine::Node*>& getSlots() const { return m_slots; }
    engine::Node* getMember(const std::string& name) const;
    std::string getDescription() const override { return "HVRToolCreateDlg"; }

private:
    HVRToolCreateDlg() = default;
    bool initWorkshop();
    void findRunningJob();
    void showPreview(bool show);
    void closeWorkshop();

    int m_workshopKey = 0;
    std::vector<engine::Node*> m_slots;  ///< held by the layout
    std::vector<int> m_products;
    int m_selected = -1;
    int m_qid = kNoQueue;
    int m_makingItem = 0;
    int m_total = 1;
    int m_remaining = 0;
    int m_goldCost = 0;
    int m_makeSeconds = 1;
    int m_makePrice = 99999;
    engine::Vec2 m_touchStart;
    std::string m_dragIcon;
    bool m_closing = false;
    HVRSafeObject<HVRWaitView> m_waitView;

    HVRSafeObject<engine::Node> m_particleNode, m_touchNode, m_makeNode, m_make2Node, m_curIconNode, m_tipNode, m_flyNode;
    HVRSafeObject<engine::Node> m_toolNodes[kSlots];
    HVRSafeObject<HVRLabel> m_lastTime, m_tipName, m_tipTime;
    HVRSafeObject<engine::Sprite> m_spdIcon, m_tipBg;
};
