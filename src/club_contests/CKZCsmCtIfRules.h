#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// What decides a club contest information view's controls, taken from the record and the user.
struct TCsmCtIfIn
{
    int32_t cttype = 0;
    int32_t stage = 0;
    bool stgactive = false;
    int32_t vdstate = 0; // team two-stage subsidy validation: 0 none, 1 counted, 2 granted
    bool registered = false;
    bool organiser = false; // by id or by nickname
    bool cntmng = false;    // platform contest manager
    bool pmtijt = false;    // others may add to the prize fund
    bool canijt = false;    // the record's third-party injection check
};

// The controls a view shows or enables for one state.
struct TCsmCtIfState
{
    bool mngShown = false;  // management button and page, row check boxes, room removal
    bool ijtPanel = false;  // the injection part of the funds page
    bool ijtInputs = false; // side or winner, amount and inject button
    bool ijtBtn = false;
    bool nickTab = false;   // register-by-nickname tab
    bool mngRgsEnb = false; // its button
    bool preDel = false;    // revoke
    bool destroy = false;
    bool nmOver = false;                                  // normal end
    bool edRgs = false, toVd = false, vdOk = false;       // team two-stage validation
    bool gmStart = false, gmStop = false, spcSet = false; // league games and settings
    bool hasNmOver = false, hasVd = false, hasPlg = false, hasIjt = false;
};

// The outcome of a check sequence: the request goes, or the refusal text (shown in the buy-money
// box when buyMny is set, re-enabling the button).
struct TCsmCtIfCheck
{
    bool ok = false;
    QString text;
    bool buyMny = false;
    bool closeView = false;
    int64_t amount = 0;
    QString target;
};

// Club contest information views without widgets: the view state, the register and inject check
// sequences, side and score texts, and the management inputs.
class TKZCsmCtIfRules
{
public:
    TKZCsmCtIfRules() = delete;

    static TCsmCtIfIn in_Of(const TKZQXCsmCntClrInfo &rec, const QString &selfid, const QString &selfnick, bool cntmng);
    static TCsmCtIfState view_State(const TCsmCtIfIn &in);

    // Sides travel as "1" and "2"; anything else is shown on side 2.
    static int32_t side_Of(const QString &appwhich) { return appwhich == QLatin1String("1") ? 1 : 2; }
    // GRPPCHG teams ("1".."4"); anything else is team 1.
    static int32_t team_Of(const QString &appwhich, int32_t teams);
    // Number of GRPPCHG teams the record's count lays out: 2, 3 or 4.
    static int32_t gpg_Teams(int32_t setcount) { return setcount == 2 || setcount == 3 ? setcount : 4; }
    // The caption key of a view's format: a best-of-N series by its games (3, 5, else 7).
    static const char *kind_CaptionKey(int32_t cttype, int32_t rndcount, const char *formatkey);
    // PSITRDT scores are stored in tenths.
    static QString score_Text(int32_t score);
    // A money text with "," separators; 0 when it does not read.
    static int64_t money_Of(const QString &text);

    // Register: restriction and side, then the fee against the own copper.
    static TCsmCtIfCheck chk_Register(const TKZQXCsmCntClrInfo &rec, int32_t side, int64_t copper);
    // Inject: record and zone record, stage, amount, own copper, target. target is the side
    // ("1".."4") or, for PSITRDT, the designated winner's nickname.
    static TCsmCtIfCheck chk_Inject(const TKZQXCsmCntClrInfo *rec, const TKZQXContestInfo *base,
                                    const QString &amounttext, const QString &target);

    // Register on behalf: the trimmed non-empty lines, refused when empty or already there.
    static TCsmCtIfCheck chk_URgs(const TKZQXCsmCntClrInfo &rec, const QStringList &lines, int32_t side,
                                  QStringList &nicks);
    // The report of a register-on-behalf answer; empty for empty lists and code 0.
    static QStringList report_URgs(int32_t errcode, const QString &errtext, const QStringList &ok,
                                   const QStringList &failed);
    // League special game times: "HH:MM" a line joined by ";"; the first bad line refused by
    // its number.
    static TCsmCtIfCheck chk_SpcTimes(const QStringList &lines, const QString &stored);
    static TCsmCtIfCheck chk_DwTns(const QString &text, int32_t stored);
};
