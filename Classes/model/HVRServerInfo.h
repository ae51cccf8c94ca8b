#pragma once

struct HVRServerInfo {};
