#pragma once
#include "CKZQXCntLstVwRules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// What the organiser console's selection rules read of a contest.
struct TKZCsmMngSel
{
    int32_t cttype = 0;
    int32_t stage = 1;      // 1 not open, 2 registration, 3 playing, 99 over
    bool rgsopen = false;   // registration open (summary's stage-active flag)
    bool canopevtb = false; // the record allows pairing edits
    bool mngvd = false;     // a manager's decision exists
    int32_t usvtbmrk = 0;   // pairing mode used: 1 organiser, else server
    bool cannmover = false; // the contest may end now
    int32_t gdbswitch = 0;  // the record's registration switch: 1 open, 2 stopped

    static TKZCsmMngSel from(const TKZQXContestInfo &sum, const TKZQXCsmCntClrInfo &rec);
};

// What the console shows for the selected contest: reachable pages, the page shown and the
// state of its buttons.
struct TKZCsmMngView
{
    std::array<bool, 7> pages{}; // page buttons 1..7
    int shown = 1;               // the page shown
    // page 1
    bool stop = false, cont = false, start = false, revoke = false, revokeVisible = true;
    bool nmOverVisible = false, nmOver = false, memo = false, publish = false;
    // page 3
    bool adjustVisible = false, adjust = false, rgsLists = false;
    // page 4
    bool arrange = false;
    QString arrangeKey = QStringLiteral("CAP_ClrInfo");
    bool radios = false;
    int radioChecked = 0; // 0 leave, 1 server draws, 2 organiser arranges
    // page 5
    bool gameOps = false, gameTime = false;
    // page 2
    bool addMny = false;

    bool operator==(const TKZCsmMngView &) const = default;
};

// The organiser console's rules, free of widgets.
class TKZCsmMngRules
{
public:
    TKZCsmMngRules() = delete;

    static TKZCsmMngView get_View(const TKZCsmMngSel &s);

    // Rows of the game list that may stay checked.
    static bool is_Checkable(int32_t status) { return status != 4 && status != 5 && status != 8; }
    // Columns of the game list and the look of one of its cells, from the pairing's status and
    // the hall's state of both players (-1: not online, 3: playing a game elsewhere).
    enum { GMCLM_ROUND = 1, GMCLM_USA = 2, GMCLM_USB = 3, GMCLM_STATUS = 4 };
    static TKZQXLvCellStyle get_GmCellStyle(int col, int32_t status, int32_t act1, int32_t act2);
    // Game ids that a game operation (4 open rooms early, 5 revoke them, 6 make ready) accepts of
    // the checked pairings (status, game id), in row order.
    static QStringList pick_GmIds(int32_t opmark, const std::vector<std::pair<int32_t, QString>> &checked);

    // Adding money: the amount passes the limits and the user's copper; key of the refusal.
    static QString chk_AddIvt(const QString &text, int64_t &amount, QString &msg, bool &buyBox);
    // The assignment sent with the injection conditions; empty key on success.
    static QString get_UpdIvtAsg(int32_t cttype, bool ownSig, const QString &nick, int teamIdx, int teamEntries,
                                 QString &asg);
};
