/*
 * Turns codes, scores and amounts into level numbers, captions, colours and verdicts. The
 * functions keep no state of their own: the parameter table, the user's data and the main-window
 * lookup are fetched from tenroCtx() at each call, and where one of them may be null the function
 * has a fallback answer. The level captions build on one another, from score to level number to
 * text, so the limits in get_ScrLevIdx and get_LevRangeCaption have to change together.
 */
#include "CKZHanvoLogicDef.h"
#include "CSQXQPListInfo.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IMainWndLookup.h"
#include "IParamTable.h"

namespace {

// May be null; each caller tests it before reading a parameter.
const IParamTable *params()
{
    return tenroCtx().CNTRULE_DIC;
}

} // namespace

// On failure value is overwritten with 0 as well, so a caller cannot keep a default in it. Blanks
// around the number are accepted: " 42 " gives 42, while "4x" gives false.
bool kz_ToInt64(const QString &text, int64_t &value)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    value = ok ? int64_t(v) : 0;
    return ok;
}

// A text of "0" and an unreadable one give the same result; use kz_ToInt64 where the difference
// matters.
int32_t kz_ToInt32Or0(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? int32_t(v) : 0;
}

// Relies on the game kinds being numbered without gaps; the caption and image tables below are
// indexed on the strength of this test.
bool is_ChessType(int32_t value)
{
    return value >= CHSTP_GO && value <= CHSTP_WZQ;
}

bool is_MnyKind(int32_t value)
{
    return value >= MNYTP_GOLD && value <= MNYTP_DMD;
}

int32_t get_ScrLevIdx(int32_t score, int32_t /*chstype*/)
{
    // The Go, Chinese-chess and chess tables hold the same ranges.
    if (score <= 999)
        return 1;
    // Without this cut a score of 14500 would come out as level 15, past the last one.
    if (score >= 13000)
        return CNTLEV_COUNT;
    // Each level spans 1000 points: 1000 to 1999 is level 2, and 12999 is level 13.
    return score / 1000 + 1;
}

QString get_LevCaption(int32_t level, int32_t /*chstype*/)
{
    if (level < 1 || level > CNTLEV_COUNT)
        return QString();
    return tenroText(QStringLiteral("QXCNT_PSLEV_") + QString::number(level));
}

QString get_ScrLevCaption(int32_t score, int32_t chstype)
{
    return get_LevCaption(get_ScrLevIdx(score, chstype), chstype);
}

// The inverse of get_ScrLevIdx as text: level 3 shows 2000 ~ 2999. The first and last levels are
// open at one end and so use their own wording. A level outside the scale gives an empty text.
QString get_LevRangeCaption(int32_t level, int32_t chstype)
{
    const QString cap = get_LevCaption(level, chstype);
    if (cap.isEmpty())
        return cap;
    QString range;
    if (level == 1)
        range = TTenroUtils::fill_Pmt(tenroText("USGP_CNT_GPLVSCRRG_MIN"), 1, QStringLiteral("999"));
    else if (level == CNTLEV_COUNT)
        range = TTenroUtils::fill_Pmt(tenroText("USGP_CNT_GPLVSCRRG_MAX"), 1, QStringLiteral("13000"));
    else
        range = QString::number(1000 * (level - 1)) + QStringLiteral(" ~ ") + QString::number(1000 * level - 1);
    return cap + TTenroUtils::get_ParenStr(range);
}

QStringList get_GoLevRangeCapList()
{
    QStringList out;
    for (int n = 1; n <= CNTLEV_COUNT; ++n)
        out << get_LevRangeCaption(n, CHSTP_GO);
    return out;
}

// Compares with the captions as tenroText gives them now, so the text must be in the current
// language and without the score range that get_LevRangeCaption adds. 0 means no level matched.
int32_t get_LevByCaption(int32_t chstype, const QString &caption)
{
    for (int n = 1; n <= CNTLEV_COUNT; ++n)
        if (get_LevCaption(n, chstype) == caption)
            return n;
    return 0;
}

// A low of -1 or less means no lower limit and a high of 99999 or more no upper one. So 1000 and
// 1999 show as "1000 ~ 1999", while 13000 and 99999 show the "max" wording with 13000. Equal
// limits count as no range and give an empty text.
QString get_ScrRangeCaption(int32_t low, int32_t high)
{
    if (low == high)
        return QString();
    if (low <= -1)
        return TTenroUtils::fill_Pmt(tenroText("USGP_CNT_GPLVSCRRG_MIN"), 1, QString::number(high));
    if (high < 99999)
        return QString::number(low) + QStringLiteral(" ~ ") + QString::number(high);
    return TTenroUtils::fill_Pmt(tenroText("USGP_CNT_GPLVSCRRG_MAX"), 1, QString::number(low));
}

// Band 4 is the remainder: it takes whatever the first three tests do not place. Without
// parameters every score is in band 1.
int32_t get_PsScrBand(int32_t score)
{
    const IParamTable *p = params();
    if (!p)
        return 1;
    const auto r = p->pstmtscr_range();
    if (score <= r[0].high)
        return 1;
    if (score >= r[1].low && score <= r[1].high)
        return 2;
    if (score < r[2].low || score > r[2].high)
        return 4;
    return 3;
}

// These bands come from the psscr_go limits, not from the ranges get_PsScrBand reads, so number
// and caption agree only while both sets of parameters do. Each limit itself still belongs to the
// lower band.
QString get_PsScrBandCap(int32_t score)
{
    const IParamTable *p = params();
    if (!p || score <= p->psscr_go_1())
        return tenroText("QXCNT_PSUNTLEV_1");
    if (score <= p->psscr_go_2())
        return tenroText("QXCNT_PSUNTLEV_2");
    if (score > p->psscr_go_3())
        return tenroText("QXCNT_PSUNTLEV_4");
    return tenroText("QXCNT_PSUNTLEV_3");
}

TKZColor get_PsScrBandColor(int32_t score)
{
    const IParamTable *p = params();
    if (!p)
        return kzRgb(0x0062C4);
    const auto g = p->gctscr_range();
    if (score <= g[0].high)
        return kzRgb(0x0062C4);
    // The top range is tested before the second one; what neither of them nor the first range
    // takes gets the last colour.
    if (score >= g[3].low)
        return kzRgb(0x884004);
    if (score >= g[1].low && score <= g[1].high)
        return kzRgb(0x008000);
    return kzRgb(0x5F2F9F);
}

QString get_MnyKindCaption(int32_t mnykind)
{
    switch (mnykind) {
    case MNYTP_GOLD: return tenroText("MNY_GOLD");
    case MNYTP_SILVER: return tenroText("MNY_SILVER");
    case MNYTP_COPPER: return tenroText("MNY_COPPER");
    case MNYTP_DMD: return tenroText("USIF_CLRIF_QXPTCAP");
    default: return QString();
    }
}

QString get_RwdMnyCaption(int32_t mnykind, const QString &amount)
{
    const char *key = mnykind == MNYTP_GOLD     ? LANG_KEY("SMAIL_RWD_GOLD")
                      : mnykind == MNYTP_COPPER ? LANG_KEY("SMAIL_RWD_COP")
                                                : nullptr;
    // Only gold and copper have a reward text; other kinds give an empty one.
    if (!key)
        return QString();
    return TTenroUtils::fill_Pmt(tenroText(key), 1,
                                 QStringLiteral("『") + TTenroUtils::to_splitMoneyStr(amount) + QStringLiteral("』"));
}

bool is_SelfMnyEnough(int32_t mnykind, int32_t amount)
{
    const TTenroUserInfo *us = tenroCtx().USER_INFO;
    // With no user loaded the answer is no, even for an amount of 0.
    if (!us)
        return false;
    const int64_t have = mnykind == MNYTP_GOLD     ? us->omny_gold
                         : mnykind == MNYTP_SILVER ? us->omny_silv
                                                   : us->omny_copp;
    return have >= int64_t(amount);
}

// Returns 1 for an acceptable amount and 0 otherwise. A 0 can come with an empty message, when the
// parameters are missing or the kind is neither gold nor copper, so callers must go by the result
// and not by the text.
int32_t chk_MnyFeeVal(int32_t mnykind, int32_t amount, QString &message)
{
    message.clear();
    const IParamTable *p = params();
    if (!p || (mnykind != MNYTP_GOLD && mnykind != MNYTP_COPPER))
        return 0;
    const bool gold = mnykind == MNYTP_GOLD;
    const int32_t mn = gold ? p->mnyfe_gold_min() : p->mnyfe_copp_min();
    const int32_t unit = gold ? p->mnyfe_gold_unt() : p->mnyfe_copp_unt();
    const int32_t mx = gold ? p->mnyfe_gold_max() : p->mnyfe_copp_max();
    const QString cap = tenroText(gold ? "MNY_GOLD" : "MNY_COPPER");
    // A unit of 0 or less from the parameter list sets no step.
    if (amount < mn || (unit > 0 && amount % unit != 0)) {
        // Amounts that are too small and amounts off the step share this message, which names the
        // minimum. With a minimum of 100 and a unit of 50, both 80 and 120 end here, while 150
        // goes on to the maximum.
        message = TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(tenroText("MNY_NOTE2"), 1, cap), 2, QString::number(mn));
        return 0;
    }
    // The maximum itself is still accepted.
    if (amount > mx) {
        message = TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(tenroText("MNY_NOTE3"), 1, cap), 2,
                                        gold ? p->mnyfe_gold_max_str() : p->mnyfe_copp_max_str());
        return 0;
    }
    return 1;
}

// The order of the tests is the rule: privileged user types first, then rooms without a club
// limit, then the club's own members, then outsiders. Only a refusal writes message; the other
// answers leave the caller's text as it was.
int32_t chk_CanInRoom(bool islock, bool iscsmmny, int32_t lmtgrp, bool msgflag, QString &message)
{
    const TTenroUserInfo *us = tenroCtx().USER_INFO;
    if (us && us->ustype_CanMnyQXCntRm())
        return RMIN_FREE;
    const auto byLock = [&]() -> int32_t {
        if (islock)
            return iscsmmny ? RMIN_PWDFEE : RMIN_PWD;
        return RMIN_FREE;
    };
    // Limits below 400 name no club, so the lock alone decides.
    if (lmtgrp < 400)
        return byLock();
    // Members of the room's club get in without a password even when it is locked.
    if (us && us->user_orgid == lmtgrp)
        return RMIN_FREE;
    // A locked club room does not turn outsiders away: with a lock and no fee they get RMIN_PWD.
    if (islock || iscsmmny)
        return byLock();
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    message = TTenroUtils::fill_Pmt(tenroText(msgflag ? "MNY_NOTE6" : "MNY_NOTE5"), 1,
                                    lk ? lk->get_GroupName(lmtgrp) : QString());
    return RMIN_REFUSED;
}

QString get_WinSideCaption(int32_t chstype, int32_t side)
{
    // The first side is black in Go and WZQ, red in CCHS and white in the other kinds; the second
    // side is white in the first two and black elsewhere.
    const bool goLike = chstype == CHSTP_GO || chstype == CHSTP_WZQ;
    switch (side) {
    case BETSIDE_FST: return tenroText(goLike ? "CAP_BLACK" : chstype == CHSTP_CCHS ? "CAP_RED" : "CAP_WHITE");
    case BETSIDE_SCT: return tenroText(goLike ? "CAP_WHITE" : "CAP_BLACK");
    case BETSIDE_EQF: return tenroText("VRGM_RESTSTDOFF");
    default: return tenroText("CAP_MSIMGNONE");
    }
}

QString get_ChessTypeCaption(int32_t chstype, bool isshort)
{
    static const char *const full[] = {LANG_KEY("CAP_CPGO"), LANG_KEY("CAP_CPCCHS"), LANG_KEY("CAP_CPICHS"),
                                       LANG_KEY("CAP_CPPD"), LANG_KEY("CAP_CPWZQ")};
    static const char *const abbr[] = {LANG_KEY("CAP_CPGO_AB"), LANG_KEY("CAP_CPCCHS_AB"), LANG_KEY("CAP_CPICHS_AB"),
                                       LANG_KEY("CAP_CPPD_AB"), LANG_KEY("CAP_CPWZQ_AB")};
    // Must come before the tables are indexed. Their entries stand in the order of the CHSTP_
    // values, so a new kind needs an entry in both.
    if (!is_ChessType(chstype))
        return QString();
    return tenroText(isshort ? abbr[chstype] : full[chstype]);
}

int32_t get_ChessTypeImgIdx(int32_t chstype)
{
    static const int32_t idx[] = {9, 10, 11, 29, 30};
    return is_ChessType(chstype) ? idx[chstype] : -1;
}

int32_t get_ChessTypeIconIdx(int32_t chstype)
{
    // Only the first three kinds have an icon, at 2 to 4; the rest give -1.
    return chstype >= CHSTP_GO && chstype <= CHSTP_ICHS ? chstype + 2 : -1;
}

int32_t get_ChessTypeMenuIconIdx(int32_t chstype)
{
    static const int32_t idx[] = {0, 1, 2, 11, 12};
    return is_ChessType(chstype) ? idx[chstype] : -1;
}

QString get_AppTitle()
{
    const QString title = tenroText("APP_TITLE");
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    QString name;
    // Without a lookup or a current server the bare title is shown.
    if (!lk || !lk->get_NowServerName(name))
        return title;
    return title + QStringLiteral("【") + name + QStringLiteral("】");
}

int32_t get_LotBuyAllowance()
{
    return 1;
}

int32_t get_RwdBoxAllowance(int32_t, int32_t, int32_t)
{
    return 1;
}

// Clearing deletes the owned objects, which needs the complete TSQXQPListInfo; the header only
// declares it.
void clr_GmListInfoList(std::vector<std::unique_ptr<TSQXQPListInfo>> *list)
{
    if (list)
        list->clear();
}
