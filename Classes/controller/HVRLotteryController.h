#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRLotteryActInfo.h"

// The two lotteries that take turns: the wheel (chips, a free spin a day) and the nine-card board
// (diamonds at a rising price) that the wheel's chest opens. Filled from the login data set and
// the "lottery.start" replies; keeps the board's layout and the reward preview's order in the
// key-value store so that a later login with the same rewards shows the same board. The server
// draws and charges: prices and the free spin are only shown.
class HVRLotteryController : public engine::Ref {
public:
    // The key-value store's keys.
    static constexpr const char* kRewardInfoKey = "lottery.reward.info";      ///< the board as first laid out
    static constexpr const char* kBoardOrderKey = "lotteryact_preview";       ///< the card dialog's order
    static constexpr const char* kShowOrderKey = "lotteryAct2Show_preview_reward";    ///< the preview's order
    static constexpr const char* kShowMatchKey = "lotteryAct2Show_preview_reward0";   ///< the preview's matches
    static constexpr int kCards = 9;
    // The longest board text the store keeps ("lotteryInfo", a chest's "lottery": nine
    // "code:count" pieces); a longer one is refused with a log line and the stored one kept.
    static constexpr size_t kMaxBoardBytes = 1024;
    // getLotteryCost2 without a price table.
    static constexpr int kNoPrice = -1;

    // Destroys the singleton; the next shared() starts empty.
    HVR_SINGLETON(HVRLotteryController, shared, purgeData)
    static HVRLotteryController* getInstance() { return shared(); }
    static void purge() { purgeData(); }

    virtual int getOpenFlag() const { return m_openFlag; }
    virtual void setOpenFlag(int flag) { m_openFlag = flag; }
    virtual int getOpenFlag2() const { return m_openFlag2; }
    virtual void setOpenFlag2(int flag) { m_openFlag2 = flag; }
    virtual int getOpenFlag2_ko() const { return m_openFlag2Ko; }
    virtual void setOpenFlag2_ko(int flag) { m_openFlag2Ko = flag; }
    // The last wheel spin, server milliseconds.
    virtual double getUpdateTime() const { return m_updateTime; }
    virtual void setUpdateTime(double milliseconds) { m_updateTime = milliseconds; }
    // True while a wheel draw is on its way; every "lottery.start" reply, and a draw that got none,
    // clears it.
    virtual bool getSendCMD() const { return m_sendCMD; }
    virtual void setSendCMD(bool sending) { m_sendCMD = sending; }

    // The login data's "lottery" dictionary: the wheel's cells (chests at 2, 5 and 9 once there
    // are nine rewards), the board in its stored layout and the turned cards. None: all empty.
    void parseLotteryData(engine::Dictionary* lottery);
    // The login data's "dataConfig": the spin price ("lottery_cost" k1) and the card prices
    // ("lottery_cost2" k1 to k9).
    void parseLotteryData2(engine::Dictionary* config);
    // A wheel draw's reply params: the spin time, the reward given and hinted, or the chest's new
    // board.
    void lotteryActCmdBack(engine::Dictionary* params);
    // A card draw's reply params ("position" added): the card turned with its count divided by
    // the multiple, the reward given.
    void lotteryAct2CmdBack(engine::Dictionary* params);
    // A draw that got no reply (time-out, lost connection): clears the sending mark and posts
    // "LOTTERYACTVIEWCMD" (type 1) or "LOTTERYACTVIEWCMD2" (type 2) with a time-out result
    // (NetResult code 25) whose data is {"errorCode": "timeout", "position"}: the views take it as
    // an error (the wheel ends with its "error" notice, the card turns back face down).
    void drawFailed(int type, int position);

    // The day's free spin is not yet used: the last spin is not within [tomorrow - 86400, tomorrow).
    bool isFirstTime() const;
    // 0 for the free spin, else the spin price.
    int getLotteryCost1() const;
    // The price of the next card (the last table price once past the table); kNoPrice without a table.
    int getLotteryCost2() const;
    // The wheel's cells, each "code:count".
    engine::Array* getLotteryReward() const { return m_normalRewards.get(); }
    int getSpinCost() const { return m_spinCost; }
    const std::map<int, int>& getDrawCosts() const { return m_drawCosts; }

    // Append the code and the count ("1" for an empty or "0" count) of the board's slot, or of the
    // card turned at the position; "" and "1" when there is none.
    void getRewardInfo(int slot, std::vector<std::string>& out) const;
    void getReward2Map(int position, std::vector<std::string>& out) const;
    void setRewardInfo(int slot, const std::vector<std::string>& entry);
    // Stores the turned card; the ninth brings the wheel back (type 1, no drawn codes).
    void setReward2Map(int position, const std::vector<std::string>& entry);
    // The step (draw index + 1) of the card turned at the position; 0 when not turned.
    int getStepByPos(int position) const;
    // Marks the first unmarked turned card of that code and count and appends its position and
    // step; false when none is left.
    bool getStep(const std::string& code, const std::string& count, std::vector<int>& out);
    // True when the latest turned card has that code.
    bool isMultiReward(const std::string& code) const;
    // The board is left: nothing turned, the stored board and preview keys emptied.
    void clearBoard();

    // Names, pictures and descriptions of reward codes: "0" to "5" resources, "6"/"12" chips,
    // "7"/"13" diamonds, "100" the chest, "200" to "205" the multipliers, other numbers items (ids
    // 1,000,000 to 1,999,999 equipment).
    std::string getLotteryName(int code, int count) const;
    void getItemDes(int slot, std::vector<std::string>& out, bool fromRewardInfo) const;
    std::string getLotteryIcon(int code) const;
    std::string getIcon(const std::string& code) const;
    // A "pve_fnt_boss.fnt" label of a multiplier's "x2" to "x20"; empty for any other code.
    engine::Node* getLabelBMfont(int code) const;
    // The count badge of a type-3 item with a parameter, on its picture.
    void addCountInfo(engine::Node* node, int code) const;
    // The colour grade of a code: 5 multipliers, the item's "color" for 7 and codes of 100 and
    // above, else 4.
    static int gradeOf(const std::string& code);
    static bool isMultiplier(int code) { return code >= 200 && code <= 205; }
    static bool isEquipment(int code) { return code >= 1000000 && code <= 1999999; }
    // A stored order: nine distinct numbers 0 to 8 joined by ","; empty when the text is not one.
    static std::vector<int> readOrder(const std::string& text);
    // A new random order of the nine cards, as stored.
    static std::string drawOrder();

    // The result of a wheel draw's reply params for the wheel: "rewardId" 0 the reward itself, 100
    // the chest ("100"), else the last item walked (an item of type 7 sets `item`). False without
    // "rewards" or with an "errorCode".
    static bool wheelResultOf(engine::Dictionary* params, std::string& code, std::string& count, bool& item);

    HVRLotteryActInfo actInfo;
    bool hasRewards = false;  ///< the login data carried turned cards; false once the chest opens a board

private:
    HVRLotteryController() = default;
    // The stored layout applied to the new "lotteryInfo" text: the slot entries.
    std::vector<std::string> layOutBoard(const std::string& lotteryInfo);
    static void storePreviewKeys(const std::string& value);
    // Stores a new board under kRewardInfoKey with the preview keys emptied, and flushes; false,
    // with a log line and nothing stored, for a board longer than kMaxBoardBytes.
    static bool storeBoard(const std::string& board);
    // Code and count of a reward record ("rewardId" aside): an item's "itemId" and "rewardAdd",
    // else its type and "value".
    static void codeAndCount(engine::Dictionary* reward, std::string& code, std::string& count);

    int m_openFlag = 0;    ///< "function_on" k3
    int m_openFlag2 = 0;   ///< "function_on" k6
    int m_openFlag2Ko = 0; ///< "function_on" k8
    double m_updateTime = 0;
    bool m_sendCMD = false;
    HVRSafeObject<engine::Array> m_normalRewards;
    std::map<int, int> m_drawCosts;
    int m_spinCost = 0;
};
