#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The outcome handed to a command's callback: an error code and a data object.
class NetResult : public engine::Ref {
public:
    enum Error {
        kSuccess = 0,
        kServerError = 4,  ///< the server answered with an error; data: its "errorCode" text
        kTimeout = 25,     ///< time-out, lost connection or cleared queue; no data
    };

    static NetResult* create(Error code, engine::Ref* data);
    static NetResult* createWithSuccess(engine::Ref* data) { return create(kSuccess, data); }
    // Code 4; with params, the data is a string of their "errorCode" (empty when missing).
    static NetResult* createWithFail(engine::Dictionary* params);
    // The data of a callback's object as a dictionary; null when the object is no result or its
    // data no dictionary.
    static engine::Dictionary* dataDictionary(engine::Ref* result);

    virtual Error getErrorCode() const { return m_errorCode; }
    virtual void setErrorCode(Error code) { m_errorCode = code; }
    virtual engine::Ref* getData() const { return m_data.get(); }
    virtual void setData(engine::Ref* data) { m_data = data; }

private:
    Error m_errorCode = kSuccess;
    HVRSafeObject<engine::Ref> m_data;
};
