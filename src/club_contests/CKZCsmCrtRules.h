#pragma once
#include "CKZHanvoGmTmMng.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntRwdMng.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TKZGnrlTrsBean;

// What a wizard holds as typed: the six formats share one set, each reads what it has.
struct TKZCsmCrtInput
{
    int32_t cttype = CSMCT_FQ;
    int32_t chstype = 0;
    QString name;
    QStringList note;      // the note's lines
    QStringList setnames;  // sides or teams A..D, as typed
    int32_t teamcount = 2; // GRPPCHG: 2..4
    std::array<TKZQXCsmCntRgsRstnInfo, 4> lmt;
    QString sfmny, rgsmny, ijtmny;
    bool pmtijt = true;
    // FQ, PDB, GDB: 1 A, 2 B, 0 none. GRPPCHG: the position in the team list whose last entry is none.
    int32_t asgwin = 1;
    bool gpgrandom = true;
    bool fullscreen = false;
    bool nojudge = false;
    bool rgsadif = false;
    QString maxct;                           // GRPDSDT
    QString rounds;                          // PSPLG stages, PSITRDT rounds
    int32_t fqseries = 0;                    // 0, 1, 2: series of 3, 5, 7
    int32_t stdsel = 1;                      // rule option list position
    int32_t tmall = 4, tmsnd = 3, tmsct = 1; // clock list positions
    std::array<QString, 4> rwd;              // FQ places 1-2, GDB team prizes 1-2, GPG ranks 1-4
    std::array<QString, 2> rwdps;            // GDB member prizes
    bool rwdtogrp = true;                    // GDB
};

// The result of a check: the key of the refusal (empty when passed) and the text to show.
struct TKZCsmChk
{
    QString key;
    QString msg;
    QString suggest; // a free name, for the red label under the name
    bool buyBox = false;
    bool ok() const { return key.isEmpty(); }
};

// The 21 values of the creation request, in their order.
struct TKZCsmCrtReq
{
    QString cmcname;
    int32_t cmctp = 0, chstp = 0, stdopmk = 0, rndcut = 0, usrgsmny = 0, ownoffer = 0;
    QString ownasgwn;
    bool pmtactmny = false;
    int32_t actminct = 0;
    bool gpgisrmd = false, isfullscreen = false, gocanjudge = true, rgsadif = false;
    int32_t maxct = 1;
    QString cmcnote, cmcstgnote;
    TKZHanvoGmTmMng tmrule;
    QStringList dbstnms;
    std::vector<TKZQXCsmCntRgsRstnInfo> rgslmtlst;
    std::unique_ptr<TKZQXCsmCntRwdMng> rwdmng;
};

// Page checks and the request of the creation wizards, free of widgets.
class TKZCsmCrtRules
{
public:
    TKZCsmCrtRules() = delete;

    // Sides or teams with their own entry limit.
    static int32_t get_SideCount(const TKZCsmCrtInput &in);
    static bool is_TwoSided(int32_t cttype) { return cttype == CSMCT_FQ || cttype == CSMCT_PDB || cttype == CSMCT_GDB; }
    // Go-style clock (byo-yomi); gomoku counts as Go.
    static bool is_GoClock(int32_t chstype) { return chstype == 0 || chstype == 4; }
    // Go-style display options: PSFANQI treats gomoku as Go, the other formats as chess.
    static bool is_GoDisplay(int32_t cttype, int32_t chstype)
    {
        return chstype == 0 || (chstype == 4 && cttype == CSMCT_FQ);
    }
    // The caption of a side in the limit refusal.
    static QString get_SideCap(int32_t cttype, int32_t side);

    // A typed amount: "," dropped, digits only; false for anything else.
    static bool read_Amount(const QString &text, int64_t &value);
    // A request amount as a 32-bit value: 0 when it is no number or out of range.
    static int32_t read_Amount32(const QString &text);

    // Page 1: name, its uniqueness, the format's own checks, the note, the limits.
    // nameTaken answers whether a club contest of that name exists; maxplgrnd gets PSPLG's stages.
    static TKZCsmChk chk_Page1(const TKZCsmCrtInput &in, const std::function<bool(const QString &)> &nameTaken,
                               int32_t &maxplgrnd);
    // The money checks: own fund, own copper (not PSPLG), fee, injection minimum when allowed.
    static TKZCsmChk chk_Money(const TKZCsmCrtInput &in);
    // The prizes of the last page, read into the table (FQ, GDB, GPG) and checked as a whole.
    static TKZCsmChk chk_Prizes(const TKZCsmCrtInput &in, TKZQXCsmCntRwdMng &rwd);

    // PSDBSDT's prize buttons: seq 1, 2 or a negative round. refill: the first two edits
    // should be shown again from the table. Unreadable amounts do nothing.
    static TKZCsmChk set_PdbRwd(TKZQXCsmCntRwdMng &rwd, int32_t seq, const QString &amount, bool &refill);
    // PSPLG's prize button.
    static TKZCsmChk set_PlgRwd(TKZQXCsmCntRwdMng &rwd, int32_t maxplgrnd, const QString &stage, const QString &cop,
                                const QString &dmd, bool toall);

    static TKZHanvoGmTmMng crt_TmRule(int32_t chstype, int32_t allpos, int32_t sndpos, int32_t sctpos);
    static QString get_OwnAsgWin(const TKZCsmCrtInput &in);
    static TKZCsmCrtReq build_Req(const TKZCsmCrtInput &in, const TKZQXCsmCntRwdMng &rwd);
    static bool send_Req(TKZGnrlTrsBean &bean, const TKZCsmCrtReq &req);
};
