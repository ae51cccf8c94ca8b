#pragma once

#include <functional>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A server command: a name, a check type and a parameter dictionary. The connection that sends
// commands does not exist yet; until it does, a sent command goes to the installed sender (tests
// install one) or is dropped.
class CommandBase : public engine::Ref {
public:
    using Sender = std::function<void(CommandBase*)>;

    CommandBase(const std::string& commandName, int checkType = 0);

    void putParam(const std::string& key, engine::Ref* object);
    // Queues the command and drops the sender's reference.
    void sendAndRelease();
    // A reply; true when this command claims it.
    virtual bool handleRecieve(engine::Dictionary* reply);

    const std::string& getCommandName() const { return m_commandName; }
    int getCheckType() const { return m_checkType; }
    engine::Dictionary* getData() const { return m_data.get(); }

    // Receives every sent command (retain it to keep it); an empty sender drops them.
    static void setSender(Sender sender);

private:
    std::string m_commandName;
    int m_checkType;
    HVRSafeObject<engine::Dictionary> m_data;
};
