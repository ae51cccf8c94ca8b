#pragma once

class DevServer;

// The world's area on the road: asks "world.get" around the own city, prints the request centre
// and the tiles drawn by city type, taps the own city and prints the pop-up chosen, then leaves
// with the back key ("world.leave").
void runWorldArea(DevServer& server, float interval);
