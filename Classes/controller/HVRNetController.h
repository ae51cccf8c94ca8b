#pragma once

#include "Engine.h"

// The connection to the game server through the Java network client; connecting, sending and the
// request queue come with the server connection.
class HVRNetController : public engine::Ref {
public:
    static constexpr const char* kNetClass = "org/fernwick/hvr/Net";
    static constexpr const char* kHostUtilityClass = "org/fernwick/hvr/Jni";

    static HVRNetController* shared();

    // The Java network client reports an open connection ("isConnected", "()Z"); false when the
    // method cannot be found.
    bool isConnected() const;
    // The device has a network ("isNetworkAvailable", "()Z" of the host utility); false when the
    // method cannot be found.
    bool isConnectedToNetwork() const;

private:
    HVRNetController() = default;
};
