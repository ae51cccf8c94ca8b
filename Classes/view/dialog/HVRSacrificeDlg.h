#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRLabelBMFont;
class LoadWebImg;

// The wishing pool (layout "SacrificeCCB"): one HVRSacrificeCell per row of two resources (wood
// and food; iron and silver; steel when offered), the free and remaining prays, the answer's
// reward, multiplier and drop animations, the server's picture and the share. The pray state is
// the game data's record; the view asks for it on opening ("user.pray.info").
class HVRSacrificeDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "SacrificeCCB";
    static constexpr float kRowWidth = 604;
    static constexpr float kRowHeight = 300;
    static constexpr float kRowPitch = 313;  ///< the height each row takes in the list
    // The reward pool's particles "WishPoolReward_1" to "_7".
    static constexpr int kRewardEffects = 7;

    static HVRSacrificeDlg* create();
    ~HVRSacrificeDlg() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // "user.pray.info" and after each answer: rows, status texts and the picture.
    void refresh(engine::Ref* object = nullptr);
    // "user.pray": plays the answer ({"hint", "resource", "num"}) and refreshes.
    void refreashData(engine::Ref* object);
    // Sends "user.pray.info" behind the full-screen spinner.
    void getData();
    void doShare();
    void rewardFBShare(engine::Ref* object = nullptr);
    void onFBLikeResult(engine::Ref* object = nullptr);

    void onCloseClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTipBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onShareBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickFblikeBtn(engine::Ref* sender = nullptr,
                          engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The rows shown: 0, 1 and, with steel offered, 2.
    const std::vector<int>& getRows() const { return m_rows; }
    engine::TableView* getTable() const { return m_table.get(); }
    LoadWebImg* getWebPicture() const { return m_webPicture.get(); }
    HVRLabelBMFont* getMultipleLabel() const { return m_multipleLabel.get(); }
    int getMultiple() const { return m_multiple; }
    int getAmount() const { return m_amount; }
    int getResource() const { return m_resource; }
    // The particle names of the last answer: the reward pool's, then the multiplier's.
    const std::vector<std::string>& getRewardEffects() const { return m_rewardEffects; }
    const std::vector<std::string>& getHintEffects() const { return m_hintEffects; }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRSacrificeDlg"; }

private:
    HVRSacrificeDlg() = default;
    void showWebPicture();
    void endHintAnim1();
    void endHintAnim();
    void getNumAnimEnd();
    void addShakeAnim();
    void addEffect(engine::Node* holder, const std::string& name, const engine::Vec2& at,
                   std::vector<std::string>& names);

    std::vector<int> m_rows;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<LoadWebImg> m_webPicture;
    HVRSafeObject<HVRLabelBMFont> m_multipleLabel;
    int m_multiple = 0;
    int m_amount = 0;
    int m_resource = -1;
    bool m_firstOpen = true;
    bool m_sheetsKept = false;
    std::vector<std::string> m_rewardEffects;
    std::vector<std::string> m_hintEffects;

    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_infoList, m_hintNode, m_getNumNode, m_dropNode, m_middleRewardNode, m_battlePicNode,
        m_totalNode, m_jianyin_node, m_dibianNode;
    HVRSafeObject<HVRLabel> m_desText, m_shareTip, m_desTime;
    HVRSafeObject<HVRLabelBMFont> m_getNumText;
    HVRSafeObject<engine::ControlButton> m_closeBtn, m_shareBtn, m_fblikebtn, m_fblikedbtn;
};
