#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRLotteryActInfo.h"

#include <vector>

// The lotteries. So far the open flags and the configuration groups of the login data set; the
// lottery views come with the events.
class HVRLotteryController : public engine::Ref {
public:
    // Destroys the singleton; the next shared() starts empty.
    HVR_SINGLETON(HVRLotteryController, shared, purgeData)
    static HVRLotteryController* getInstance() { return shared(); }

    virtual int getOpenFlag() const { return m_openFlag; }
    virtual void setOpenFlag(int flag) { m_openFlag = flag; }
    virtual int getOpenFlag2() const { return m_openFlag2; }
    virtual void setOpenFlag2(int flag) { m_openFlag2 = flag; }
    virtual int getOpenFlag2_ko() const { return m_openFlag2Ko; }
    virtual void setOpenFlag2_ko(int flag) { m_openFlag2Ko = flag; }

    // A bitmap-font label showing a lottery number (200 to 205), used in place of a picture.
    engine::Node* getLabelBMfont(int number) const;

    // The top-level "lottery" group (empty when missing).
    void parseLotteryData(engine::Dictionary* group) { m_lottery = group; }
    // The whole configuration section.
    void parseLotteryData2(engine::Dictionary* config) { m_config = config; }
    engine::Dictionary* getLotteryData() const { return m_lottery.get(); }
    engine::Dictionary* getLotteryData2() const { return m_config.get(); }

    // True while a draw request is on its way; every "lottery.start" reply clears it.
    virtual bool getSendCMD() const { return m_sendCMD; }
    virtual void setSendCMD(bool sending) { m_sendCMD = sending; }
    HVRLotteryActInfo actInfo;
    // The replies of a wheel and a card draw; until the lottery views come, each is kept.
    void lotteryActCmdBack(engine::Dictionary* params) { wheelReplies.emplace_back(params); }
    void lotteryAct2CmdBack(engine::Dictionary* params) { cardReplies.emplace_back(params); }
    std::vector<HVRSafeObject<engine::Dictionary>> wheelReplies, cardReplies;

    // Read by the tavern's ring and bubble; set with the lottery views when they come.
    int lotteryType = 0;          ///< 2 the card flip, else the wheel
    double lastUpdateTime = 0;    ///< the last free spin, milliseconds

private:
    HVRLotteryController() = default;
    int m_openFlag = 0;    ///< "function_on" k3
    int m_openFlag2 = 0;   ///< "function_on" k6
    int m_openFlag2Ko = 0; ///< "function_on" k8
    bool m_sendCMD = false;
    HVRSafeObject<engine::Dictionary> m_lottery;
    HVRSafeObject<engine::Dictionary> m_config;
};
