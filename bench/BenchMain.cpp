#include "Smoke.h"
#include "controller/HVRLuaController.h"
#include "view/lua/lua_hvr_auto.h"

int main(int argc, char** argv) {
    // The game's bindings, as the start-up hands them over: scripts reach the game's classes.
    HVRLuaController::setBindings(register_all_hvr);
    return smoke::runBenchmarks(argc, argv);
}
