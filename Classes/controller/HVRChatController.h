#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRChatInfo.h"

// The chat controller; its channels, messages and commands come with the chat.
class HVRChatController : public engine::Ref {
public:
    // Deletes the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRChatController, getInstance, purgeData)

    // The ban duration (seconds) that the next ban command sends.
    void setBanTime(int seconds) { m_banTime = seconds; }
    int getBanTime() const { return m_banTime; }

    // Server chat notices may be shown.
    virtual bool getIsNoticeOpen() const { return m_isNoticeOpen; }
    virtual void setIsNoticeOpen(bool open) { m_isNoticeOpen = open; }
    // The chat notice of the configuration.
    virtual int getNoticeShowTime() const { return m_noticeShowTime; }
    virtual void setNoticeShowTime(int seconds) { m_noticeShowTime = seconds; }
    virtual int getNoticeCharMax() const { return m_noticeCharMax; }
    virtual void setNoticeCharMax(int count) { m_noticeCharMax = count; }
    virtual int getNoticePrice() const { return m_noticePrice; }
    virtual void setNoticePrice(int gold) { m_noticePrice = gold; }
    int chatInterval = 0;  ///< "serverConfig" "chat_interval": seconds between two sends

    // Asks for the messages newer than the Java chat's channel state; the text is kept.
    void getNewMsg(const std::string& channelInfo) { m_lastNewMsgRequest = channelInfo; }
    const std::string& getLastNewMsgRequest() const { return m_lastNewMsgRequest; }

    // Messages and per-channel data of the account; emptied by each login data set.
    engine::Array* chatMessages() { return m_messages.get(); }
    engine::Array* allianceMessages() { return m_allianceMessages.get(); }
    engine::Array* countryMessages() { return m_countryMessages.get(); }
    engine::Dictionary* channelData() { return m_channelData.get(); }
    bool mayHaveMoreHistory[3] = {true, true, true};  ///< country, alliance, system channels
    // Forgets the messages and per-channel data; every channel may have more history again.
    void resetAccountState();

    // --- what the main screen's chat line reads ---
    // The newest message of each channel (present when its seqId is above 0) and the channels'
    // message lists, oldest first.
    HVRChatInfo lastCountryMsg;
    HVRChatInfo lastAllianceMsg;
    std::vector<HVRChatInfo> countryList;
    std::vector<HVRChatInfo> allianceList;
    int currentChannel = 0;  ///< 0 kingdom, 2 alliance
    // Sends a message to a channel; for now each text and its channel are kept.
    void sendCountryChat(const std::string& text, int channel) { m_sentChats.push_back({text, channel}); }
    const std::vector<std::pair<std::string, int>>& getSentChats() const { return m_sentChats; }
    // The alliance id of the player the chat last asked about ("al.check").
    std::string inspectedAllianceId;

private:
    std::vector<std::pair<std::string, int>> m_sentChats;

    HVRChatController() = default;

    int m_banTime = 0;
    bool m_isNoticeOpen = false;
    int m_noticeShowTime = 0;
    int m_noticeCharMax = 0;
    int m_noticePrice = 0;
    std::string m_lastNewMsgRequest;
    HVRSafeObject<engine::Array> m_messages{engine::Array::create()};
    HVRSafeObject<engine::Array> m_allianceMessages{engine::Array::create()};
    HVRSafeObject<engine::Array> m_countryMessages{engine::Array::create()};
    HVRSafeObject<engine::Dictionary> m_channelData{engine::Dictionary::create()};
};
