/*
 * Turns the numeric and text codes of contests into captions, colours, type codes, level indexes
 * and fees. Two static tables carry much of the work: one maps ranges of level codes to a contest
 * type and caption keys, the other maps contest types to a long and a short caption. The functions
 * keep no state of their own; the fee and balance checks read rules, zone and user from the global
 * environment and context at each call. A code outside the tables raises no error but gives a
 * neutral result, such as -1, an empty string or the input text.
 */
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IQXCntEnv.h"

#include <array>

namespace CKZQXContestOBJ {
namespace {
// One range of level codes, both ends included. levkeys needs last - first + 1 keys, since the
// caption lookup indexes it with level - first. A row with levkeys must have a family too:
// get_CntLevelShowStr tests levkeys alone before it reads both.
struct TLevelRow
{
    int32_t first, last, type;
    const char *const *levkeys; // caption of code first + i; null: no caption
    const char *family;
};

// Shared by the rows 1..14 and 101..114: levels 3 and 103 give the same key and differ in the
// family caption.
const char *const PSLEV[] = {LANG_KEY("QXCNT_PSLEV_1"),  LANG_KEY("QXCNT_PSLEV_2"),  LANG_KEY("QXCNT_PSLEV_3"),
                             LANG_KEY("QXCNT_PSLEV_4"),  LANG_KEY("QXCNT_PSLEV_5"),  LANG_KEY("QXCNT_PSLEV_6"),
                             LANG_KEY("QXCNT_PSLEV_7"),  LANG_KEY("QXCNT_PSLEV_8"),  LANG_KEY("QXCNT_PSLEV_9"),
                             LANG_KEY("QXCNT_PSLEV_10"), LANG_KEY("QXCNT_PSLEV_11"), LANG_KEY("QXCNT_PSLEV_12"),
                             LANG_KEY("QXCNT_PSLEV_13"), LANG_KEY("QXCNT_PSLEV_14")};
const char *const JSLEV[] = {LANG_KEY("QXCNT_JSLEV_1"), LANG_KEY("QXCNT_JSLEV_2"), LANG_KEY("QXCNT_JSLEV_3"),
                             LANG_KEY("QXCNT_JSLEV_4")};
const char *const PSUNTLEV[] = {LANG_KEY("QXCNT_PSUNTLEV_1"), LANG_KEY("QXCNT_PSUNTLEV_2"),
                                LANG_KEY("QXCNT_PSUNTLEV_3"), LANG_KEY("QXCNT_PSUNTLEV_4")};
const char *const JSUNTLEV[] = {LANG_KEY("QXCNT_JSUNTLEV_1"), LANG_KEY("QXCNT_JSUNTLEV_2"),
                                LANG_KEY("QXCNT_JSUNTLEV_3"), LANG_KEY("QXCNT_JSUNTLEV_4")};

// The ranges don't overlap, so row order has no effect on the result. Code 35 has a row of its own
// because PSUNTLEV holds four keys; stretching 31..34 to 35 would read past its end.
const TLevelRow LEVELS[] = {
    {1, 14, CNTTP_PSSCR, PSLEV, LANG_KEY("QXCNT_PSCAP")},
    {21, 24, CNTTP_PSJS, JSLEV, LANG_KEY("QXCNT_JSCAP")},
    {31, 34, CNTTP_GRPSCR, PSUNTLEV, LANG_KEY("QXCNT_PSUNTCAP")},
    {35, 35, CNTTP_GRPSCR, nullptr, nullptr},
    {41, 44, CNTTP_GRPJS, JSUNTLEV, LANG_KEY("QXCNT_JSUNTCAP")},
    {51, 51, CNTTP_CSM_PSFANQI, nullptr, nullptr},
    {61, 61, CNTTP_CSM_PSDBSDT, nullptr, nullptr},
    {71, 71, CNTTP_CSM_GRPDSDT, nullptr, nullptr},
    {81, 81, CNTTP_CSM_GRPPCHG, nullptr, nullptr},
    {91, 91, CNTTP_CSM_PSITRDT, nullptr, nullptr},
    {101, 114, CNTTP_DBUSSCR, PSLEV, LANG_KEY("QXCNT_DBUSSCR")},
    {121, 121, CNTTP_CSM_PSPLG, nullptr, nullptr},
};

// Null for codes in the gaps, such as 15 or 36, so callers test the result before use.
const TLevelRow *levelRow(int32_t level)
{
    for (const TLevelRow &r : LEVELS)
        if (level >= r.first && level <= r.last)
            return &r;
    return nullptr;
}

struct TTypeRow
{
    int32_t type;
    const char *longcap, *shortcap;
};

// CNTTP_JSPS_ALL and CNTTP_JSGRP_ALL have no row, so typeCaption hands their number back as text.
const TTypeRow TYPES[] = {
    {CNTTP_PSSCR, LANG_KEY("QXCNT_TPPSSCR"), LANG_KEY("QXCNT_PSCAP")},
    {CNTTP_PSJS, LANG_KEY("QXCNT_TPPSJS"), LANG_KEY("QXCNT_JSCAP")},
    {CNTTP_GRPSCR, LANG_KEY("QXCNT_TPUTSCR"), LANG_KEY("QXCNT_PSUNTCAP")},
    {CNTTP_GRPJS, LANG_KEY("QXCNT_TPUTJS"), LANG_KEY("QXCNT_JSUNTCAP")},
    {CNTTP_DBUSSCR, LANG_KEY("QXCNT_TPDBUSSCR"), LANG_KEY("QXCNT_TPDBUSSCR")},
    {CNTTP_CSM_PSFANQI, LANG_KEY("QXCSMCT_TP_PSFANQI"), LANG_KEY("QXCSMCT_TP_PSFANQI_N")},
    {CNTTP_CSM_PSDBSDT, LANG_KEY("QXCSMCT_TP_PSDBSDT"), LANG_KEY("QXCSMCT_TP_PSDBSDT_N")},
    {CNTTP_CSM_GRPDSDT, LANG_KEY("QXCSMCT_TP_GRPDSDT"), LANG_KEY("QXCSMCT_TP_GRPDSDT_N")},
    {CNTTP_CSM_GRPPCHG, LANG_KEY("QXCSMCT_TP_GRPPCHG"), LANG_KEY("QXCSMCT_TP_GRPPCHG_N")},
    {CNTTP_CSM_PSITRDT, LANG_KEY("QXCSMCT_TP_PSITRDT"), LANG_KEY("QXCSMCT_TP_PSITRDT_N")},
    {CNTTP_CSM_PSPLG, LANG_KEY("QXCSMCT_TP_PSPLG_N"), LANG_KEY("QXCSMCT_TP_PSPLG_N")},
};

QString typeCaption(const QString &cnttype, bool islong)
{
    int32_t tp = 0;
    if (!to_Int(cnttype, tp))
        return cnttype;
    for (const TTypeRow &r : TYPES)
        if (r.type == tp)
            return tenroText(QString::fromLatin1(islong ? r.longcap : r.shortcap));
    return cnttype;
}

const char *const JSSTAGE[] = {LANG_KEY("QXCNT_JSSTAGE_1"),  LANG_KEY("QXCNT_JSSTAGE_2"), LANG_KEY("QXCNT_JSSTAGE_3"),
                               LANG_KEY("QXCNT_JSSTAGE_4"),  LANG_KEY("QXCNT_JSSTAGE_5"), LANG_KEY("QXCNT_JSSTAGE_6"),
                               LANG_KEY("QXCNT_JSSTAGE_7"),  LANG_KEY("QXCNT_JSSTAGE_8"), LANG_KEY("QXCNT_JSSTAGE_9"),
                               LANG_KEY("QXCNT_JSSTAGE_10"), LANG_KEY("QXCNT_JSSTAGE_11")};

// Indexed by the operation code itself, counted from 0: code 4 has the key QXCNT_VTBOPE_5. A key
// inserted in the middle would shift the captions of the codes after it.
const char *const VTBOPE[] = {LANG_KEY("QXCNT_VTBOPE_1"), LANG_KEY("QXCNT_VTBOPE_2"), LANG_KEY("QXCNT_VTBOPE_3"),
                              LANG_KEY("QXCNT_VTBOPE_4"), LANG_KEY("QXCNT_VTBOPE_5"), LANG_KEY("QXCNT_VTBOPE_6"),
                              LANG_KEY("QXCNT_VTBOPE_7")};

// Amount used when there are no rules, the level index is out of range or the rules yield no fee.
constexpr int64_t FEE_FALLBACK = 100;
} // namespace

// On failure value keeps what the caller put there. Empty text and numbers beyond 32 bits fail;
// surrounding blanks and a sign are accepted.
bool to_Int(const QString &text, int32_t &value)
{
    bool ok = false;
    const int32_t v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}

QStringList get_SeqIdParts(const QString &seqid)
{
    int32_t count = 0;
    QStringList parts;
    TTenroUtils::to_getStrBySplit(seqid, CNTID_SEP, count, parts);
    return count > 3 ? parts : QStringList();
}

int32_t get_CntTypeByLevel(int32_t level)
{
    const TLevelRow *r = levelRow(level);
    return r ? r->type : -1;
}

QString get_CntTypeCaption(const QString &cnttype)
{
    return typeCaption(cnttype, true);
}

QString get_CntTypeShortCaption(const QString &cnttype)
{
    return typeCaption(cnttype, false);
}

QString get_CntLevelCaption(int32_t level)
{
    const TLevelRow *r = levelRow(level);
    if (!r || !r->levkeys)
        return QString();
    // level lies inside the row here, so the index starts at 0: level 23 in the row from 21 reads
    // levkeys[2].
    return tenroText(QString::fromLatin1(r->levkeys[level - r->first]));
}

// Reduces the level to a band of 1 to 4; band 0, as for level 35, gives CLR_DEFAULT. Level 109 is
// looked up again as 9 and gets band 3, level 42 gets band 2 from its last digit.
TKZColor get_CntLevelColor(int32_t level)
{
    // Bands of four levels; the score levels 1..14 and 101..114 count from their start.
    int32_t band = 0;
    if (level >= 1 && level <= 14)
        band = level <= 3 ? 1 : level <= 7 ? 2 : level <= 11 ? 3 : 4;
    else if (level >= 101 && level <= 114)
        return get_CntLevelColor(level - 100);
    else if ((level >= 21 && level <= 24) || (level >= 31 && level <= 34) || (level >= 41 && level <= 44))
        band = level % 10;
    switch (band) {
    // kzBgr swaps the outer bytes, so 0xC46200 is the RGB value 0x0062C4, a blue.
    case 1: return kzBgr(0xC46200);
    case 2: return kzBgr(0x008000);
    case 3: return kzBgr(0x9F2F5F);
    case 4: return kzBgr(0x044088);
    default: return CLR_DEFAULT;
    }
}

QString get_CntLevelShowStr(int32_t level)
{
    const TLevelRow *r = levelRow(level);
    if (!r || !r->levkeys)
        return QString();
    return tenroText(QString::fromLatin1(r->family)) + QStringLiteral("【") + get_CntLevelCaption(level)
           + QStringLiteral("】");
}

QString get_LevelLetter(int32_t n)
{
    // 64 is the code just before 'A', so 1 gives A and 26 gives Z. The sum is made in 64 bits so
    // that a large n can't overflow.
    const int64_t code = 64 + int64_t(n);
    // Rejects the null character, codes that don't fit one UTF-16 unit and surrogates, which are
    // no character on their own.
    if (code < 1 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    return QString(QChar(char16_t(code)));
}

QString get_JSStageStr(int32_t stage)
{
    if (stage >= 1 && stage <= 11)
        return tenroText(QString::fromLatin1(JSSTAGE[stage - 1]));
    if (stage == CNTSTG_OVER)
        return tenroText(QStringLiteral("QXCNT_JSSTAGE_99"));
    return QString();
}

// Both outputs are cleared first, so a malformed identifier leaves them empty, not stale. An
// identifier of eight parts that starts with "3" and ends in "~2~15" gives letter B and table 15.
void get_GmIdGroupLetter(const QString &gmid, QString &letter, QString &table)
{
    letter.clear();
    table.clear();
    const QStringList p = get_SeqIdParts(gmid);
    int32_t group = 0, tb = 0;
    // The size test must stay ahead of the others, which index into p. tb is parsed just to prove
    // that the table part is a number; the text itself is returned.
    if (p.size() != 8 || p[0] != CNTIDKD_GAME || !to_Int(p[6], group) || !to_Int(p[7], tb))
        return;
    letter = get_LevelLetter(group);
    table = p[7];
}

int32_t get_UsLevelByScore(int32_t score, int32_t chstype)
{
    return get_ScrLevIdx(score, chstype);
}

int32_t get_JSLevelByScore(int32_t score)
{
    switch (get_PsScrBand(score)) {
    case 1: return 21;
    case 2: return 22;
    case 3: return 23;
    default: return 24;
    }
}

// mnykind is set before the first return, so it is valid with the fallback fee as well.
int64_t get_CntFeeMny_PsScr(int32_t levidx, int32_t chstype, int32_t &mnykind)
{
    mnykind = MNYTP_COPPER;
    int64_t fee = 0;
    const IQXCntRules *r = qxCntEnv().CNTRULE_DIC;
    // The rules take chstype first and the level second, the reverse of this function's own order.
    if (!r || levidx < 1 || levidx > CNTLEV_COUNT || !r->cntfee_psscr(chstype, levidx, fee))
        return FEE_FALLBACK;
    return fee;
}

// Fills fee and mnykind whatever the answer. Without a user the answer is false even for a fee of
// 0. When the question opens the buying page, the result is still false, because the balance was
// read before.
bool chk_CntFeeMnyEnough(int32_t levidx, int32_t chstype, bool isshow, int64_t &fee, int32_t &mnykind)
{
    fee = get_CntFeeMny_PsScr(levidx, chstype, mnykind);
    const TTenroUserInfo *us = tenroCtx().USER_INFO;
    int64_t have = 0;
    if (us)
        have = mnykind == MNYTP_GOLD ? us->omny_gold : mnykind == MNYTP_SILVER ? us->omny_silv : us->omny_copp;
    const bool enough = us && have >= fee;
    if (!enough && isshow) {
        if (IQXCntZone *z = qxCntEnv().ZONE) {
            QString text = tenroText(QStringLiteral("QXCNT_USCNTMNY_NOTEGHMSG"));
            text = TTenroUtils::fill_Pmt(text, 1, QString::number(fee));
            text = TTenroUtils::fill_Pmt(text, 2, get_MnyKindCaption(mnykind));
            if (z->show_SysInfoQuery(tenroText(QStringLiteral("APP_TITLE")), text,
                                     tenroText(QStringLiteral("QXCNT_USCNTMNY_BUYVIRMNY")), 20, true)
                == 1)
                z->doPageUrl_BuyGold();
        }
    }
    return enough;
}

// Accepts indexes 1..4; index 5, which get_GrpScrLevelCode does accept, gets the fallback fee.
int64_t get_CntFeeMny(int32_t grplevidx, int32_t chstype, int32_t &mnykind)
{
    mnykind = MNYTP_COPPER;
    int64_t fee = 0;
    const IQXCntRules *r = qxCntEnv().CNTRULE_DIC;
    if (!r || grplevidx < 1 || grplevidx > 4 || !r->cntfee_grpscr(chstype, grplevidx, fee))
        return FEE_FALLBACK;
    return fee;
}

int32_t get_GrpScrLevelCode(int32_t grplevidx)
{
    return grplevidx >= 1 && grplevidx <= 5 ? 30 + grplevidx : -1;
}

// Position i of the captions belongs to codes[i]. Callers need codes because this choice skips 1
// to 3: the third caption stands for code 5.
QStringList get_VtbOpeList_US(QVector<int32_t> &codes)
{
    codes.clear();
    QStringList caps;
    for (int32_t c : {0, 4, 5, 6}) {
        caps << tenroText(QString::fromLatin1(VTBOPE[c]));
        codes << c;
    }
    return caps;
}

QStringList get_VtbOpeList_GRP(QVector<int32_t> &codes)
{
    codes.clear();
    QStringList caps;
    for (int32_t c = 0; c < 7; ++c) {
        caps << tenroText(QString::fromLatin1(VTBOPE[c]));
        codes << c;
    }
    return caps;
}

bool is_GrpLevelTpOk(int32_t level, int32_t untlevel)
{
    switch (level) {
    case 41: return untlevel == 1;
    case 42: return untlevel == 2;
    case 43: return untlevel == 3;
    // There are four levels from 41 to 44 but five unit levels, so the last one takes two.
    case 44: return untlevel == 4 || untlevel == 5;
    default: return true;
    }
}

int32_t get_GrpJSLevelIdx(int32_t level)
{
    return level >= 41 && level <= 44 ? level - 40 : -1;
}

QString get_StdRstOpeStr(int32_t rule)
{
    switch (rule) {
    case 1: return tenroText(QStringLiteral("QXCSMCT_STDRSTOPE_1"));
    case 2: return tenroText(QStringLiteral("QXCSMCT_STDRSTOPE_2"));
    case 3: return tenroText(QStringLiteral("QXCSMCT_STDRSTOPE_3"));
    default: return QString();
    }
}

// Halves the field, rounding up, until one is left: 5, 3, 2, 1 makes 3 rounds. A count of 1 or
// less gives 0.
int32_t get_JSRoundCount(int32_t players)
{
    int32_t rounds = 0;
    // Held in 64 bits because n + 1 would overflow at the largest 32-bit count.
    int64_t n = players;
    while (n > 1) {
        n = (n + 1) / 2;
        ++rounds;
    }
    return rounds;
}
} // namespace CKZQXContestOBJ
