#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The working state of two line-ups: the march being composed (the chosen soldiers per type, the
// generals in the march's slots, its load and speed) and the wall defence (the generals that
// defend the city, saved with "wall.defence" or chosen by the server with "wall.auto.def"); and
// the march limits. The march dialog owns the flow; this controller keeps the books. A general
// selection counted in by selHero always matches a chosen soldier type or a selected general:
// when selHero refuses, the choice that asked for it is undone. Main thread only.
class HVRTroopsController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRTroopsController, getInstance, purgeData)

    // --- march limits ---
    // (para1 of the highest 427000 building + the base march size + effect 56) x (1 + effect 8 /
    // 100).
    int getMaxSoilder() const;
    // The power of the strongest march: the highest tiers first, up to getMaxSoilder() soldiers.
    float getMaxPowerOneQueue() const;
    // The main building's "para2".
    int getMaxSendTime() const;

    // --- generals of the line-up (at most the game data's marchGeneralMax, "march" k1) ---
    // Counts delta generals in (or out): false, and nothing changes, beyond the limit; otherwise
    // "msg_troops_battle" is posted.
    bool selHero(int delta);
    bool isFullHero() const;
    // Empties the general slots 0 to the limit - 1 (creating them when missing), at most
    // kMaxGeneralSlots of them.
    void resetGeneralToSend();
    static constexpr int kMaxGeneralSlots = 100;
    int getSelectedGenerals() const { return m_selectedGenerals; }

    // --- the march ---
    // Sets the chosen count of a soldier type against its available count (never more than is
    // available, never below 0), recomputes the load and posts "msg_troops_soldier_update". A type
    // chosen from 0 takes a general selection and one lowered to 0 gives it back; when the
    // selection is refused the type stays unchosen. Returns the chosen count.
    int updateTmpBattleData(const std::string& id, int count, const std::string& availableKey, const std::string& name);
    // The load of every chosen known type, each floored; "msg_troops_battle_load" is posted.
    void makeLoadNum(const std::string& availableKey, int count, bool flag, const std::string& name);
    // The speed of the slowest chosen type (0 when one is unknown); "msg_troops_time" is posted.
    void changeArrTime();
    // The chosen soldiers {id: count} for "world.march"; sets the chosen total and the saved flag.
    engine::Dictionary* saveBattle();
    // After the march left (only once per saveBattle): the hero's status 3, the chosen soldiers
    // move from free to marching, their generals leave the general places.
    void retSaveBattle(const std::string& heroUid);
    // A type chosen for the march is also a key of the wall defence.
    bool isHaveDefHeroInBattle() const;
    // Each non-empty general slot frees the first general place holding its uid.
    void reFreshDefInfo();

    // --- the wall ---
    // Login step 21: "wall": "autoType" when present sets autoWallType, "defense" when present
    // (an empty dictionary for a value of another kind) goes to initDefenceData.
    void initWall(const engine::Dictionary* wall);
    // The wall line-up of the login data: uid -> soldier count; each uid is a defence general
    // while the automatic defence is on.
    void initDefenceData(const engine::Dictionary* defence);
    // The line-up of a push's "defense" (emptied when it has none; a "defense" that is no
    // dictionary changes nothing); each uid is a defence general and its general is marked as
    // defending.
    void pushDefenceData(const engine::Dictionary* push);
    // Sends the edited line-up ("uid:0" pairs of the selected generals, joined by "|") with
    // "wall.defence"; the generals are marked or unmarked as defending.
    bool saveDefence(int autoType, bool showText);
    // Switches the server's automatic choice on or off ("wall.auto.def").
    bool saveAutoDefence(int mode);
    // Replies: an error shows "102271" and changes nothing.
    void retSaveDefence(engine::Dictionary* reply);
    void retSaveAutoDefence(engine::Dictionary* reply);
    // A general of the edits selected (1) or not (0), counted by selHero; a refused selection is
    // undone.
    void updateTmpDefenceHeroData(const std::string& uid, int on);
    // The march bookkeeping between an edit and an available count, without the load.
    void updateTmpDefenceData(const std::string& key, int count, const std::string& availableKey);
    // Every edit selected when it is a defence general; the selection count follows.
    void reSetAutoDefHero();
    // The defence types: the source, plus the "arms" of every general defending with soldiers.
    void makeCurDefenceSoldiersType();
    // Generals whose soldier type has free soldiers first (walking from the front, swapping with
    // the next one that has); reversed at the end when asked.
    void sortByIsHaveArmy(std::vector<std::string>& generalUids, bool reverse) const;

    // Parameter names every request carries or "wall.defence" uses itself; a general uid of these
    // names is not sent.
    static bool isReservedParamName(const std::string& name);

    int autoWallType = 0;  ///< automatic defence: 1 while the server chooses the wall line-up
    int autoSwitch = 1;    ///< the automatic choice may be switched off
    bool showSaveText = false;  ///< saveDefence asked for the save texts
    bool marchSaved = false;    ///< saveBattle ran; cleared by retSaveBattle
    bool notice = true;         ///< the march dialog's reminder
    int marchSpeed = 0;         ///< "speed" of the slowest chosen type
    int totalLoad = 0;          ///< load of the chosen soldiers
    int chosenTotal = 0;        ///< soldiers of the last saveBattle
    std::string lastDefenceText;  ///< the last line-up text sent with "wall.defence"

    std::map<std::string, int> wallDefence;      ///< general uid -> soldier count, from the server
    std::map<std::string, int> defenceGenerals;  ///< the generals marked as defending
    std::map<std::string, int> defenceEdits;     ///< the wall line-up being edited
    std::map<std::string, int> defenceTypes;     ///< soldier arm -> count (makeCurDefenceSoldiersType)
    std::map<std::string, int> defenceTypeSource;  ///< copied into defenceTypes
    std::map<std::string, int> chosenSoldiers;   ///< soldier id -> count chosen for the march
    std::map<std::string, int> availableSoldiers;  ///< soldier id -> count still free to choose
    std::map<std::string, int> freeSnapshot;     ///< soldier id -> free count when the dialog filled
    std::map<int, std::string> generalSlots;     ///< slot -> general uid; empty for an empty slot
    std::string selectedMissileId;               ///< the missile type the missile dialog fires

private:
    HVRTroopsController() = default;
    // The bookkeeping of one choice: chosen[key] set against available[availableKey], the
    // selection counted; false when the selection was refused and the choice undone.
    void choose(std::map<std::string, int>& chosen, const std::string& key, int count, const std::string& availableKey);
    // The wall line-up from a server dictionary.
    void fillDefence(const engine::Dictionary* defence, bool markGenerals, bool serverValues);

    int m_selectedGenerals = 0;  ///< generals counted in by selHero
};
