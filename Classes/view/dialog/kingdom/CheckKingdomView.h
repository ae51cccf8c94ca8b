#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The kingdom seen by a player who is not its king, for a server (0: the one on show); it keeps
// the server it is handed. Its content comes with the king's screens.
class CheckKingdomView : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "CheckKingdomView";
    static CheckKingdomView* create(int serverId);
    std::string getDescription() const override { return "CheckKingdomView"; }
    int getServerId() const { return m_serverId; }

private:
    explicit CheckKingdomView(int serverId) : m_serverId(serverId) {}
    int m_serverId;
};
