#pragma once

// The zombie-attack warning view; its hints come with the zombie attacks. Until then the hint
// asked for is kept.
class HVRZombieAttackNewView {
public:
    // Flies the warning hint of that kind (1: the attack arrives within 10 seconds).
    static void flyHint(int kind);
    static int lastHint() { return s_lastHint; }
    static int hintCount() { return s_hintCount; }
    static void resetHints() { s_lastHint = 0; s_hintCount = 0; }

private:
    static int s_lastHint;
    static int s_hintCount;
};
