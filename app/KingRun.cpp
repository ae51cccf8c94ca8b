// The king's management screen: the player, as the king, taps the king's entry of the main screen
// over a scripted officers reply (two holders, output on iron, its lock running); then the king,
// the sixteen offices, the banner, the palace and the output with its lock; then the kingdom's
// rename: the name checked, two confirmations, "kingdom.king.exec" type 3 and the new title.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVROfficeInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRChooseCountryFlagDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/kingdom/KingdomNameChangeView.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The rename pop-up from the screen's button: a name typed and checked, then the two questions.
void rename(DevServer& server, ManagerKingdomView* view, float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The same string is typed, awaited as the accepted name and printed, so a change here carries
    // through the whole rename.
    const std::string name = "Camelot";
    // Both replies are in place before the pop-up opens, because typing the name and confirming it
    // lead to these two requests.
    server.setReply("kingdom.check.name", {{"success", true}});
    server.setReply("kingdom.king.exec", json::object());
    view->onChangeNameClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* popUp = dynamic_cast<KingdomNameChangeView*>(dialogs->getCurrentDialog());
    if (!popUp) {
        std::printf("king: the rename button opened no rename pop-up\n");
        return;
    }
    // Frames run while the conditions below still read popUp, so a reference is held in case the
    // pop-up closes meanwhile.
    HVRSafeObject<KingdomNameChangeView> keep(popUp);
    popUp->getEditBox()->setText(name);
    // Waits until the pop-up reports this very name as accepted; if that does not happen, the
    // confirmations are skipped and the line says "not accepted".
    const bool accepted = stepUntil(interval, [&] { return popUp->getAcceptedName() == name; });
    int questions = 0;
    if (accepted) {
        popUp->onChangeNameClick();
        // The counter rises after a question has been answered, so it ends as the number of
        // confirmations: 0 if none appeared, 1 if the second was missing, 2 for the full course.
        for (; questions < 2; ++questions) {
            auto* question = dynamic_cast<HVRYesNoDlg*>(dialogs->getCurrentDialog());
            if (!question) break;
            question->keyPressedBtnOk();
            int frames = 0;
            // The condition counts its own calls and holds on the third (1, 2, 3 > 2), which gives
            // the next question time to become the current dialog before the loop looks for it.
            stepUntil(interval, [&] { return ++frames > 2; });
        }
    }
    // Needs both a request that reached the server and a quiet connection, so the title read below
    // comes after the reply.
    const bool renamed = stepUntil(interval, [&] { return framesOf(server, "kingdom.king.exec") > 0 && netIdle(); });
    const json sent = lastParams(server, "kingdom.king.exec");
    // dump() prints the value as JSON, so a type sent as text appears in quotes and a number
    // without them. "none" covers a request that never came as well as one without a type.
    std::printf("king: rename \"%s\" %s, %d confirmations, sent type %s; title now \"%s\"\n", name.c_str(),
                accepted ? "accepted" : "not accepted", questions,
                renamed && sent.contains("type") ? sent["type"].dump().c_str() : "none", view->getText("m_kingTxt").c_str());
}

// The banner chooser the management screen opens: the flags and the server's current banner
// ("kingdom.banner"), marked as the selection.
void printBannerChooser(float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRChooseCountryFlagDlg> chooser(HVRChooseCountryFlagDlg::create());
    // A negative result means the dialog was not added. The holder keeps the chooser alive through
    // the steps and the reads below.
    if (!chooser || dialogs->addDialogInView(chooser.get(), true, false, false) < 0) {
        std::printf("king: the banner chooser was not opened\n");
        return;
    }
    // The current banner is empty until the reply fills it, so a non-empty code serves as the sign
    // of an answer.
    const bool replied = stepUntil(interval, [&chooser] { return !chooser->getCurrentBanner().empty(); });
    std::printf("king: banner chooser of %zu flags, \"kingdom.banner\" %s: current \"%s\", marked \"%s\"\n",
                HVRChooseCountryFlagDlg::flagCodes().size(), replied ? "answered" : "not answered",
                chooser->getCurrentBanner().c_str(), chooser->getSelected().c_str());
    // Taken off again before the caller goes on to the rename, which looks at the current dialog;
    // the two frames let the removal settle.
    dialogs->goBackDialog(chooser.get());
    stepFrames(interval, 2);
}

}  // namespace

// Scripts the officers reply, opens the screen by a simulated tap, waits for the data, prints it,
// then runs the chooser and the rename on the same open screen. It returns early if the main
// screen or its entry is missing, or if the tap opens nothing.
void runKing(DevServer& server, float interval, bool verbose) {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Holds a reference to the officer field and a copy of its old value; the destructor writes
    // the copy back, so the early returns restore it too. It must be built before the field is
    // overwritten.
    struct Office { std::string& field; std::string before; ~Office() { field = before; } };  // king for the run only
    Office restore{player.officer, player.officer};
    player.officer = std::to_string(HVROfficeInfo::kKingId);
    HVRGameUI* ui = HVRGameUI::getInstance();
    if (!ui || !ui->m_kingsGiftNode) return;
    // World time is in milliseconds, so the lock ends 3725 s from now, which is 1 h 2 min 5 s.
    const int64_t lockEnd = static_cast<int64_t>(HVRWorldController::getInstance()->getTime()) + int64_t{3725} * 1000;
    server.setReply("kingdom.officers",
                    {{"officers", json::array({{{"positionId", "216000"}, {"name", player.name}, {"uid", player.uid},
                                                {"pic", "g012"}, {"abbr", "NRW"}, {"alliancename", "Northern Watch"},
                                                {"chNameFlag", false}, {"chBannerFlag", true}, {"chThronePicFlag", false},
                                                {"time", lockEnd}},
                                               {{"positionId", "216003"}, {"name", "Beatrix of the Long Valley"}, {"uid", "u-3"}, {"abbr", "IVL"}},
                                               {{"positionId", "216011"}, {"name", "Cato"}, {"uid", "u-11"}}})},
                     {"kingdomName", "Avalon"}, {"banner", "KR"}, {"resIndex", 2}, {"thronePic", "304"}});

    // The king's entry of the main screen, shown and tapped.
    Node* entry = ui->m_kingsGiftNode.get();
    entry->setVisible(true);
    // The centre is taken in the node's own coordinates, half its width and height, then converted
    // to world space, where touches are given.
    const Vec2 centre = entry->convertToWorldSpace(Vec2(entry->getContentSize().width / 2, entry->getContentSize().height / 2));
    Touch touch;
    touch.setTouchInfo(1, centre, true);
    // The end of the touch is sent only if its beginning was accepted. Both use the same point, so
    // the touch does not move between them.
    if (ui->onTouchBegan(&touch, nullptr)) {
        touch.setTouchInfo(1, centre, false);
        ui->onTouchEnded(&touch, nullptr);
    }
    // Gives null while another kind of dialog, or none, is on top. It serves as the wait's
    // condition and then fetches the screen.
    auto shown = [] { return dynamic_cast<ManagerKingdomView*>(HVRDialogController::getInstance()->getCurrentDialog()); };
    stepUntil(interval, shown);
    ManagerKingdomView* view = shown();
    if (!view) {
        std::printf("king: the king's entry opened no management screen\n");
        return;
    }
    HVRSafeObject<ManagerKingdomView> keep(view);
    // The screen may open before its data arrives; a king with a uid shows that the officers reply
    // has been taken in.
    stepUntil(interval, [view] { return view->getKing() && !view->getKing()->uid.empty(); });
    std::printf("king: %s, player %s of %s; rename %s\n", view->getText("m_kingTxt").c_str(),
                view->getText("m_playerTxt").c_str(), view->getText("m_allianceTxt").c_str(),
                view->getButton("m_nameBtn")->isEnabled() ? "open" : "closed");
    std::string officials, servants;  // "office: holder" by cell
    int held = 0;
    // Cells 0 to 7 go to the officials and the rest to the servants. The separator is left out
    // where i % 8 is 0, so cell 8 starts its list cleanly and cell 9 is preceded by " | ".
    for (size_t i = 0; i < view->getCells().size(); ++i) {
        KingdomOfficalsCell* cell = view->getCells()[i];
        // The comparison adds 0 or 1; a cell without a record counts as not held.
        held += cell->getRecord() && !cell->getRecord()->isVacant();
        (i < 8 ? officials : servants) += (i % 8 ? " | " : "") + cell->getOfficeText() + ": " + cell->getNameText();
    }
    std::printf("king: %zu offices, %d held\nking officials: %s\nking servants: %s\n", view->getCells().size(), held,
                officials.c_str(), servants.c_str());
    // The order follows the screen's type index: the scripted resIndex 2 stands for iron. An index
    // outside 0 to 3 prints "none" instead of reading past the table.
    static const char* const kResources[] = {"wood", "stone", "iron", "food"};
    const int type = view->getChosenType();
    std::printf("king: banner %s (%s), palace %s (%s), output %s, confirm %s \"%s\"\n", view->getBannerPicture().c_str(),
                view->isBannerLocked() ? "locked" : "open", view->getPalaceId().c_str(),
                view->isPalaceLocked() ? "locked" : "open", type >= 0 && type < 4 ? kResources[type] : "none",
                view->getButton("m_modifyBtn")->isEnabled() ? "on" : "off", view->getText("m_modifyBtn").c_str());
    for (KingdomOfficalsCell* cell : view->getCells())
        if (verbose) std::printf("  office %s: picture %s\n", cell->getOfficeText().c_str(), cell->getIconName().c_str());
    printBannerChooser(interval);
    rename(server, view, interval);
    // Closed last, since the chooser and the rename both work over the management screen.
    HVRDialogController::getInstance()->removeAllDialog();
}
