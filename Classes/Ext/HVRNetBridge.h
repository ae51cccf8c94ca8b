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
void send(const std::string& command, const engine::Dictionary* params);
void joinRoom(const std::string& room);

}  // namespace HVRNetBridge
