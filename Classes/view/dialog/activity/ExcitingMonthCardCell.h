#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMonthCardInfo.h"

// The month card row of the events hub (layout "ExcitingEventsMonthCardCell", 606 x 270): the
// card's title, its bonus line, the days left of an owned card and one button: the price (no card),
// the claim (today's reward waiting, "mCard.reward") or, once taken, the countdown to the daily
// reset. At the reset the reset time moves on a day, the card may claim again, the button reads
// the claim text and the countdown stops.
class ExcitingMonthCardCell : public engine::TableViewCell,
                              public engine::MemberVariableAssigner,
                              public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ExcitingEventsMonthCardCell";
    static constexpr const char* kTickKey = "exciting.monthcard.tick";
    static constexpr int kDaySeconds = 86400;

    static ExcitingMonthCardCell* create(int rowNumber, HVRMonthCardInfo* card);
    void setData(int rowNumber, HVRMonthCardInfo* card);
    void initBtnState();
    void onGameTick(float dt = 0);
    void onMonthBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    void onExit() override;

    bool isTicking() const { return isScheduled(kTickKey); }
    HVRMonthCardInfo* getCard() const { return m_card.get(); }
    HVRLabel* getLostDay() const { return m_lostDay.get(); }
    HVRLabel* getBtnLabel() const { return m_btnLabel.get(); }
    HVRLabel* getMonthName() const { return m_monthName.get(); }
    engine::ControlButton* getMonthBtn() const { return m_monthBtn.get(); }
    engine::Node* getAddBonusNode() const { return m_addBonusNode.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ExcitingMonthCardCell"; }

private:
    ExcitingMonthCardCell() = default;
    using engine::TableViewCell::init;
    bool init(int rowNumber, HVRMonthCardInfo* card);
    // The label of a card that is not waiting for the reset: the claim text or the price.
    std::string idleLabel() const;
    void stopTicking();

    HVRSafeObject<HVRLabel> m_addBonusLabel;  ///< left as the layout has it
    HVRSafeObject<engine::Node> m_addBonusNode;
    HVRSafeObject<HVRLabel> m_monthName;
    HVRSafeObject<HVRLabel> m_lostDay;
    HVRSafeObject<HVRLabel> m_btnLabel;
    HVRSafeObject<engine::ControlButton> m_monthBtn;
    int m_rowNumber = 0;
    std::string m_waitText;  ///< the countdown's text before the time, read once per fill
    HVRSafeObject<HVRMonthCardInfo> m_card;
};
