#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "controller/HVRMonsterAttackDetailSeam.h"
#include "view/dialog/HVRBaseDialog.h"

// The monster-attack (maze) detail of a camp tile, opened as a full-screen view (layout
// "NewworldMonsterView"). So far it keeps its tile; the maze, the record list, the countdown and
// the return button come with the monster attacks.
class HVRMonsterAttackDetailDlg : public HVRBaseDialog, public HVRMonsterAttackDetailSeam {
public:
    static constexpr const char* kLayout = "NewworldMonsterView";

    static HVRMonsterAttackDetailDlg* create(uint32_t tileIndex);
    ~HVRMonsterAttackDetailDlg() override;
    void onEnter() override;
    void onExit() override;

    uint32_t getIndex() const override { return m_index; }
    HVRBaseDialog* getDetailDialog() override { return this; }

    std::string getDescription() const override { return "HVRMonsterAttackDetailDlg"; }

private:
    HVRMonsterAttackDetailDlg() = default;
    uint32_t m_index = 0;
};
