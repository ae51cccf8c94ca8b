#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// A server request: a name, a duplicate policy, a parameter dictionary and the callbacks that
// receive its outcome. A feature builds it with new, puts its parameters and fires it with
// sendAndRelease(); the network controller keeps it from then on and offers it every reply until
// handleRecieve() claims one.
class CommandBase : public engine::Ref {
public:
    // Duplicate policy at send time: 0 always queued; 1 dropped while a command of the same name
    // waits or is in flight; 2 dropped when also every check-dictionary entry equals the queued
    // command's parameter.
    enum CheckType { kNoCheck = 0, kCheckName = 1, kCheckParams = 2 };

    CommandBase(const std::string& command, int checkType = 0, engine::Dictionary* checkDict = nullptr);
    ~CommandBase() override;

    // True when the reply is this command's; it is then offered to no other command.
    virtual bool handleRecieve(engine::Dictionary* reply) = 0;
    // Hands the command to the network controller.
    virtual void send();

    virtual const std::string& getCommand() const { return m_command; }
    virtual void setCommand(const std::string& command) { m_command = command; }
    virtual engine::Dictionary* getData() const { return m_data.get(); }
    virtual void setData(engine::Dictionary* data) { m_data = data; }
    virtual int getCheckType() const { return m_checkType; }
    virtual void setCheckType(int checkType) { m_checkType = checkType; }
    virtual engine::Dictionary* getCheckDict() const { return m_checkDict.get(); }
    virtual void setCheckDict(engine::Dictionary* checkDict) { m_checkDict = checkDict; }
    // Monotonic seconds at the hand-over to the Java client; 0 until then.
    virtual long getTimeSended() const { return m_timeSended; }
    virtual void setTimeSended(long seconds) { m_timeSended = seconds; }
    virtual engine::CallFuncO* getSuccessCallback() const { return m_successCallback.get(); }
    virtual void setSuccessCallback(engine::CallFuncO* callback) { m_successCallback = callback; }
    virtual engine::CallFuncO* getFailCallback() const { return m_failCallback.get(); }
    virtual void setFailCallback(engine::CallFuncO* callback) { m_failCallback = callback; }

    // A second put of the same key replaces the value.
    void putParam(const std::string& key, engine::Ref* object);
    // send(), then drops the creator's reference.
    void sendAndRelease();
    // The same callback for success and failure; the receiver tells them apart by the error code.
    void setCallback(engine::CallFuncO* callback);
    // Nobody is called back; the reply is still claimed and applied.
    void cancel();
    // Each runs its callback once (firing clears it) with the object; nothing without a callback.
    void callSuccess(engine::Ref* result);
    void callFail(engine::Ref* result);

private:
    std::string m_command;
    int m_checkType;
    HVRSafeObject<engine::Dictionary> m_data;
    HVRSafeObject<engine::Dictionary> m_checkDict;
    long m_timeSended = 0;
    HVRSafeObject<engine::CallFuncO> m_successCallback;
    HVRSafeObject<engine::CallFuncO> m_failCallback;
};
