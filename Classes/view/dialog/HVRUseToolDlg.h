#pragma once

#include <string>

#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The item use window of one kind of use (its list key, e.g. "use.vip"); it keeps what it is
// handed (the list key, the dictionary and the title text); its content comes with the bag.
class HVRUseToolDlg : public HVRBaseDialog {
public:
    static HVRUseToolDlg* create(const std::string& listKey = "", engine::Dictionary* dict = nullptr,
                                 const std::string& title = "");
    const std::string& getListKey() const { return m_listKey; }
    engine::Dictionary* getDict() const { return m_dict.get(); }
    const std::string& getTitle() const { return m_title; }
    std::string getDescription() const override { return "HVRUseToolDlg"; }

private:
    HVRUseToolDlg() = default;

    std::string m_listKey;
    HVRSafeObject<engine::Dictionary> m_dict;
    std::string m_title;
};
