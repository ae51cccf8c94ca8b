#pragma once

#include <string>
#include <vector>

#include "view/dialog/HVRBaseDialog.h"

// The consent to the terms of service and the privacy policy that the Korean stores ask before the
// first login (layout "permit"). So far it keeps the title and the two documents it is opened
// with (one text a paragraph); the lists, the consent buttons and storing the consent come with
// the account screens.
class HVRKoreaPermitDlg : public HVRBaseDialog {
public:
    static constexpr const char* kLayout = "permit";

    static HVRKoreaPermitDlg* create(const std::string& title, const std::string& text1,
                                     const std::vector<std::string>& blocks1, const std::string& text2,
                                     const std::vector<std::string>& blocks2);

    const std::string& getTitle() const { return m_title; }
    const std::vector<std::string>& getTerms() const { return m_blocks1; }
    const std::vector<std::string>& getPrivacy() const { return m_blocks2; }
    std::string getDescription() const override { return "HVRKoreaPermitDlg"; }

protected:
    HVRKoreaPermitDlg() = default;

private:
    bool initWith(const std::string& title, const std::string& text1, const std::vector<std::string>& blocks1,
                  const std::string& text2, const std::vector<std::string>& blocks2);

    std::string m_title;
    std::string m_text1;
    std::string m_text2;
    std::vector<std::string> m_blocks1;
    std::vector<std::string> m_blocks2;
};
