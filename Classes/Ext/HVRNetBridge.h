#pragma once

#include <string>

#include "base/Values.h"

// The library's calls into the Java network client ("org/fernwick/hvr/Net"). Without a VM or
// with a missing method a call is skipped and a query answers false.
namespace HVRNetBridge {

void connect(const std::string& host, int port, const std::string& zone);
void disconnect();
bool isConnected();
void login(const engine::Dictionary* params, const std::string& user, const std::string& password);
void logout();
// False when the Java client refused the command (its outgoing queue is full, or the frame is
// too long): nothing of it goes out. Without a VM or the method: true.
bool send(const std::string& command, const engine::Dictionary* params);
void joinRoom(const std::string& room);

}  // namespace HVRNetBridge
