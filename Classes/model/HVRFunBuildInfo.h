#pragma once

struct HVRFunBuildInfo {};
