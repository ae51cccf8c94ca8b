#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The Lua engine and the game's Lua bindings; they come with the scripting. What the scripts send
// and receive passes through here already.
class HVRLuaController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRLuaController, getInstance)
    bool initLua();
    bool isStarted() const { return m_started; }

    // A script's request: builds a LuaCommand and sends it.
    static void sendCMD(const std::string& name, engine::Dictionary* info);
    // A script command's reply, kept for the Lua side (the latest one).
    static void backCMD(const std::string& name, engine::Dictionary* params);
    const std::string& getLastBackName() const { return m_lastBackName; }
    engine::Dictionary* getLastBackParams() const { return m_lastBackParams.get(); }

    // The Lua packs offered by the login reply: the two versions when not empty, the codes and
    // sizes always (empty or 0 when missing).
    void initPackInfo(const engine::Dictionary* loginReply);
    std::string luaVersion;    ///< "luaVersion"
    std::string luaVersionV3;  ///< "luaVersion_v3"
    std::string luaCode;       ///< "luaCode": MD5 of the pack
    std::string luaCodeV3;     ///< "luaCode_v3"
    int luaZipSize = 0;        ///< "luazipSize"
    int luaSize = 0;           ///< "luaSize"

    // The configuration's "exchange_gift" array: the gold-store gifts of the notice bar.
    void initExchangeGiftInfo(engine::Array* gifts) { m_exchangeGifts = gifts; }
    engine::Array* getExchangeGiftInfo() const { return m_exchangeGifts.get(); }

    // A server-maintenance notice for the notice banner, as handed over; the banner comes with the
    // Lua packs, so the notices are only logged and kept (the latest last).
    struct SystemUpdate {
        double countDown = 0;  ///< type 0: the server stamp the countdown runs to, in ms
        bool atLogin = false;
        std::string tip;
        int type = 0;
        std::string icon;
    };
    void addSystemUpdate(double countDown, bool atLogin, const std::string& tip, int type, const std::string& icon);
    const std::vector<SystemUpdate>& getSystemUpdates() const { return m_systemUpdates; }

private:
    HVRLuaController() = default;
    std::vector<SystemUpdate> m_systemUpdates;
    bool m_started = false;
    std::string m_lastBackName;
    HVRSafeObject<engine::Dictionary> m_lastBackParams;
    HVRSafeObject<engine::Array> m_exchangeGifts;
};
