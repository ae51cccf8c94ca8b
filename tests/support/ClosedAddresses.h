#pragma once

// The shipped settings name fixed loopback addresses: the web hosts at http://127.0.0.1:8080 and the
// game server's ports 9933 and 8088. Another program of this machine may be listening there (a
// development server or the main job started by hand), and a test that used them would talk to it.
// Each test process points them at loopback ports it holds closed, through HVR_SETTINGS, so such a
// test meets a refused connection, as on a quiet machine. A value a test sets itself still wins.
namespace closedaddresses {

// Before the first test (the test main): writes the settings file and names it in HVR_SETTINGS,
// unless the environment names one already.
void install();

// Asked while the program starts by the suites whose Java client opens game-server sockets: their
// game server's ports are closed too. Elsewhere the ports stay as shipped (nothing connects there).
bool alsoTheGameServer();

}  // namespace closedaddresses
