#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"

// A mail of type 21: the folder of the resource-help reports (HVRMailResourceHelpInfo).
class HVRMailResourceHelpCellInfo : public HVRMailInfo {
public:
    static constexpr int kMailType = 21;

    static HVRMailResourceHelpCellInfo* create();
    // The mail (HVRMailInfo::parse; the folder keeps its kind), then each dictionary of the
    // "collect" list up to the first entry that is none.
    void parse(const engine::Dictionary* mail) override;

    HVRSafeObject<engine::Array> reports;  ///< HVRMailResourceHelpInfo records; never null

    std::string getDescription() const override { return "HVRMailResourceHelpCellInfo"; }

protected:
    HVRMailResourceHelpCellInfo();
};
