#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class NetResult;

// A server request: a name, a duplicate policy, a parameter dictionary and the callbacks that
// receive its outcome. A feature builds it with new, puts its parameters and fires it with
// sendAndRelease(); the network controller keeps it from then on and offers it every reply until
// handleRecieve() claims one.
//
// handleRecieve() holds the one rule for replies, and command classes do not override it: a reply
// is the command's when its "cmd" is replyName() and matchesReply() agrees; its "params" read as a
// dictionary (empty when missing, unless requiresParams() refuses such a reply); errorTest() tells
// an error from a success. An error removes the wait spinner, goes to onError() and hands what
// that returns to the fail callback; a success goes to onSuccess(). Both are claimed. A command
// class states only what differs, in its family's file (one header and source per family of
// requests):
//   - the constructor: the request's name and its parameters;
//   - replyName(), matchesReply(): another reply name, or an extra match (a time stamp, a place);
//   - errorTest(): when only the key "errorCode" counts, or replies carry no error;
//   - onSuccess(), onError(): what the reply does (defaults: the params to the success callback;
//     the error's text shown and nobody called back).
// A request that only hands its reply on is one short class (see ClaimOnlyCommand in CommonCommands.h).
class CommandBase : public engine::Ref {
public:
    // Duplicate policy at send time: 0 always queued; 1 dropped while a command of the same name
    // waits or is in flight; 2 dropped when also every check-dictionary entry equals the queued
    // command's parameter.
    enum CheckType { kNoCheck = 0, kCheckName = 1, kCheckParams = 2 };

    CommandBase(const std::string& command, int checkType = 0, engine::Dictionary* checkDict = nullptr);
    ~CommandBase() override;

    // How an error reply is told from a success.
    enum ErrorTest {
        kErrorCodeText,  ///< "errorCode" is a text other than the empty text
        kErrorCodeKey,   ///< "errorCode" is present, whatever it holds
        kNoErrorTest,    ///< every reply of the command is a success
    };

    // True when the reply is this command's; it is then offered to no other command.
    virtual bool handleRecieve(engine::Dictionary* reply);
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
    // A parameter that leaves with the request and is then forgotten (a password): the network
    // controller drops it from the parameters once the command is handed to the Java client.
    void putSecretParam(const std::string& key, engine::Ref* object);
    // Drops the secret parameters; the network controller calls it after the hand-over.
    void forgetSecrets();
    // send(), then drops the creator's reference.
    void sendAndRelease();
    // The same callback for success and failure; the receiver tells them apart by the error code.
    void setCallback(engine::CallFuncO* callback);
    // Nobody is called back; the reply is still claimed and applied.
    void cancel();
    // Each runs its callback once (firing clears it) with the object; nothing without a callback.
    void callSuccess(engine::Ref* result);
    void callFail(engine::Ref* result);
    // The command was never answered (time-out, lost connection): by default callFail(result).
    virtual void failUnanswered(engine::Ref* result) {
        m_answered = true;
        callFail(result);
    }
    // Its reply was handled (or it was failed unanswered): it waits for nothing any more, and the
    // duplicate check passes it by.
    bool isAnswered() const { return m_answered; }

protected:
    // The "cmd" of the command's replies; the name it was sent with.
    virtual const std::string& replyName() const { return getCommand(); }
    // Whether a reply of that "cmd" may be the command's; by default only replyName(). A command
    // that claims several names reads the one it is handling with replyCmd().
    virtual bool claimsName(const std::string& cmd) const { return cmd == replyName(); }
    // The "cmd" of the reply being handled.
    const std::string& replyCmd() const { return m_replyCmd; }
    // A reply of the name is the command's only when this holds too.
    virtual bool matchesReply(engine::Dictionary* reply, engine::Dictionary* params) const;
    virtual ErrorTest errorTest() const { return kErrorCodeText; }
    // When this holds, a reply of the name whose "params" is not a dictionary (missing, a text, a
    // number) is refused rather than read as empty: logged, claimed and handed to onRefused().
    virtual bool requiresParams() const { return false; }
    // What a refused reply does; by default nothing more.
    virtual void onRefused() {}
    // Applies a success; by default hands the params to the success callback.
    virtual void onSuccess(engine::Dictionary* params);
    // Reports an error; the result goes to the fail callback (null: nobody is called). By default
    // the error's text is shown and nobody is called.
    virtual NetResult* onError(engine::Dictionary* params);

    // The params' "errorCode" as text.
    static std::string errorCode(engine::Dictionary* params);
    // The text-table entry of "errorCode" in a notice.
    static void showErrorText(engine::Dictionary* params);
    // "errorCode" itself in a notice, not looked up.
    static void showRawError(engine::Dictionary* params);
    // Removes the full-screen wait spinner when one is shown.
    static void removeWaitInterface();

private:
    std::string m_command;
    std::string m_replyCmd;
    std::vector<std::string> m_secretKeys;
    int m_checkType;
    HVRSafeObject<engine::Dictionary> m_data;
    HVRSafeObject<engine::Dictionary> m_checkDict;
    long m_timeSended = 0;
    bool m_answered = false;
    HVRSafeObject<engine::CallFuncO> m_successCallback;
    HVRSafeObject<engine::CallFuncO> m_failCallback;
};
