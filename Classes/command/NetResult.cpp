/*
 * Creates the result objects that commands hand to their callbacks, and unpacks their data again.
 */
#include "command/NetResult.h"

using namespace engine;

NetResult* NetResult::create(Error code, Ref* data) {
    auto* result = new NetResult();
    result->m_errorCode = code;
    result->m_data = data;
    // The caller does not own the result and must retain it to keep it longer.
    result->autorelease();
    return result;
}

NetResult* NetResult::createWithFail(Dictionary* params) {
    NetResult* result = create(kServerError, nullptr);
    if (params) result->setData(String::create(params->valueForKey("errorCode")->getString()));
    return result;
}

Dictionary* NetResult::dataDictionary(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    return reply ? dynamic_cast<Dictionary*>(reply->getData()) : nullptr;
}
