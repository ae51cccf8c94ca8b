#pragma once

#include <string>

#include "view/dialog/HVRBaseDialog.h"

// The mail editor; its content comes with the mail box.
class MailWritePopUpView : public HVRBaseDialog {
public:
    // The receiver, the title, the contents and a further text, each possibly empty.
    static MailWritePopUpView* create(const std::string& toName, const std::string& title,
                                      const std::string& contents, const std::string& extra);
    // The gift mail composer: the receiver (possibly empty) and the gift's kind (-1 any).
    static MailWritePopUpView* createWithGift(const std::string& toName, int giftKind);
    const std::string& getToName() const { return m_toName; }
    bool isGift() const { return m_gift; }
    int getGiftKind() const { return m_giftKind; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getContents() const { return m_contents; }
    const std::string& getExtra() const { return m_extra; }
    std::string getDescription() const override { return "MailWritePopUpView"; }

private:
    MailWritePopUpView() = default;
    std::string m_toName;
    std::string m_title;
    std::string m_contents;
    std::string m_extra;
    bool m_gift = false;
    int m_giftKind = -1;
};
