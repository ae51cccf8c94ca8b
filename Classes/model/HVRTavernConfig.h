#pragma once

struct HVRTavernConfig {};
