#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRSnapScrollTableView.h"
#include "Ext/HVRSafeObject.h"

// A prisoner's cell of the prison picker (layout "PrisonCatchCell"). A least version until the
// prison screen comes: it keeps the prisoner's index, the centre line it measures against and the
// look updates it was asked for.
class PrisonCatchCell : public engine::Node, public engine::MemberVariableAssigner, public HVRSnapScrollCell {
public:
    static constexpr const char* kLayout = "PrisonCatchCell";
    static constexpr float kHeight = 160;

    // The cell of the prisoner with that index, of the given width.
    static PrisonCatchCell* create(int index, float width);

    // The centre x the cell measures its marker against.
    void setData(float centreX) { m_centreX = centreX; }
    int getWorldGapY() override;
    int getSnapIndex() const override { return m_index; }
    // The gap is below half the cell's width.
    bool checkValide();
    // The look after the row moved, from all the cells of the row.
    void updateState(const std::vector<engine::Node*>& cells);
    int stateUpdates() const { return m_stateUpdates; }
    int validityChecks() const { return m_validityChecks; }
    engine::Node* getMarkerNode() const { return m_markerNode.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "PrisonCatchCell"; }

protected:
    PrisonCatchCell() = default;

private:
    bool init(int index, float width);

    int m_index = 0;
    float m_centreX = 320;
    int m_stateUpdates = 0;
    int m_validityChecks = 0;
    HVRSafeObject<engine::Node> m_markerNode;
};
