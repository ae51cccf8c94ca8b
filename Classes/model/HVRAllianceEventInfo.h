#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One entry of the alliance event log and the formatter of its display text.
class HVRAllianceEventInfo : public engine::Ref {
public:
    static HVRAllianceEventInfo* create();

    virtual engine::Array* getParams() const { return m_params.get(); }
    virtual void setParams(engine::Array* params) { m_params = params; }
    virtual bool init() { return true; }

    // Reads "ct", "t" and "p"; parameters that are missing or not an array become an empty array.
    void parse(const engine::Dictionary* dict);
    // The display text; empty when the parameters do not fit the type. Sets x and y for types 0
    // and 1.
    std::string getContent();

    // Territory name of a territory event: alliance territories (type "14") and resource
    // territories (type "18").
    static std::string getTerritoryName(const std::string& territoryType, const std::string& value);

    int time = 0;           ///< "ct" in seconds
    int reserved1 = 0;      ///< filled by nothing
    int type = 0;           ///< "t": event type 0 to 10
    int x = 0;              ///< tile x of types 0 and 1, set by getContent
    int y = 0;              ///< tile y of types 0 and 1, set by getContent
    std::string fixedText;  ///< the text of types 5 and 6
    int reserved2 = 0;      ///< filled by nothing
    std::string timeText;   ///< "ct" as received

protected:
    HVRAllianceEventInfo() = default;

private:
    HVRSafeObject<engine::Array> m_params;  ///< "p": texts
};
