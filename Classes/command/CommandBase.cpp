#include "command/CommandBase.h"

#include <utility>

namespace {
CommandBase::Sender& sender() {
    static CommandBase::Sender s;
    return s;
}
}  // namespace

CommandBase::CommandBase(const std::string& commandName, int checkType)
    : m_commandName(commandName), m_checkType(checkType), m_data(engine::Dictionary::create()) {}

void CommandBase::putParam(const std::string& key, engine::Ref* object) { m_data->setObject(object, key); }

void CommandBase::sendAndRelease() {
    if (sender()) sender()(this);
    release();
}

bool CommandBase::handleRecieve(engine::Dictionary*) { return false; }

void CommandBase::setSender(Sender s) { sender() = std::move(s); }
