/*
 * Holds players' records and turns their levels, scores and states into captions, colours and
 * permissions. Go and WZQ share one integer level scale, the CCHS, ICHS and PD kinds another; the
 * caption and parse helpers at the top convert between number and text for both. Property updates
 * run from upd_UsProp through updIf_WithProp into the stored record, or into the context's
 * USER_INFO for the logged-in user. TTenroUserListManager owns its records and lends out plain
 * pointers, which stay valid until the record is destroyed.
 */
#include "CTenroUserOBJ.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUtils.h"
#include "IMainWndLookup.h"

namespace {

// A caption split into its digits (read as one number) and the other characters.
void splitCaption(const QString &caption, int32_t &n, QString &suffix)
{
    // Digits are joined wherever they stand: "16K" gives 16 and "K", "P3" gives 3 and "P".
    QString digits;
    suffix.clear();
    for (const QChar c : caption) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else
            suffix += c;
    }
    // ok stays false for a caption without digits and for a number too large for an int, so both
    // end as 0.
    bool ok = false;
    n = digits.isEmpty() ? 0 : digits.toInt(&ok);
    if (!ok)
        n = 0;
}

// Levels 1 to 18 count down from 18K to 1K, 19 to 27 go up from 1D to 9D, and 28 starts the
// professionals with P1, set into the dictionary text. A level of 0 or less has no caption.
QString goCaption(int32_t level)
{
    if (level <= 0)
        return QString();
    if (level <= 18)
        return QString::number(19 - level) + QLatin1Char('K');
    if (level <= 27)
        return QString::number(level - 18) + QLatin1Char('D');
    return TTenroUtils::fill_Pmt(tenroText("USER_GOPCP"), 1, QLatin1Char('P') + QString::number(level - 27));
}

// Levels 1 to 16 count down from 16 to 1, 17 and 18 have texts of their own, and 19 starts at P1.
// Unlike goCaption, a level of 0 or less gets a caption, the same one as level 1.
QString chessCaption(int32_t level, const char *kyuKey, const char *d1Key, const char *d2Key)
{
    if (level <= 0)
        return TTenroUtils::fill_Pmt(tenroText(kyuKey), 1, QStringLiteral("16"));
    if (level <= 16)
        return TTenroUtils::fill_Pmt(tenroText(kyuKey), 1, QString::number(17 - level));
    if (level == 17)
        return tenroText(d1Key);
    if (level == 18)
        return tenroText(d2Key);
    return QLatin1Char('P') + QString::number(level - 18);
}

// The inverse of goCaption: "3D" gives 21 and "18K" gives 1. A caption that fits no form answers
// -1.
int32_t goParse(const QString &caption)
{
    int32_t n = 0;
    QString suffix;
    splitCaption(caption, n, suffix);
    if (suffix == QLatin1String("K"))
        return 19 - n;
    if (suffix == QLatin1String("D"))
        return n + 18;
    if (suffix == QLatin1String("P"))
        return n + 27;
    // Professional captions are written through the dictionary text, so read them back the same way.
    if (!caption.isEmpty() && caption == goCaption(n + 27))
        return n + 27;
    return -1;
}

// The two fixed texts are compared as a whole first, before any digit in them could be taken for a
// number. Whatever else does not have the bare suffix "P" is read as 17 - n without a look at its
// wording, so no value is reserved for an unknown caption as in goParse.
int32_t chessParse(const QString &caption, const char *d1Key, const char *d2Key)
{
    if (caption == tenroText(d1Key))
        return 17;
    if (caption == tenroText(d2Key))
        return 18;
    int32_t n = 0;
    QString suffix;
    splitCaption(caption, n, suffix);
    if (suffix == QLatin1String("P"))
        return n + 18;
    return 17 - n;
}

// In captions the bands end at 8K (11), 1K (18), 3D (21), 7D (25) and 9D (27); professionals lie
// above. The -1 of an unreadable caption falls into the first band.
TKZColor goLevelColor(int32_t level)
{
    if (level <= 11)
        return CLR_BLACK;
    if (level <= 18)
        return CLR_LVGREEN;
    if (level <= 21)
        return CLR_LVBROWN;
    if (level <= 25)
        return CLR_BLUE;
    if (level <= 27)
        return CLR_RED;
    return CLR_PURPLE;
}

// The same colours as goLevelColor on the shorter scale: four bands of four levels, then 17 and 18
// together, then the professionals from 19.
TKZColor chessLevelColor(int32_t level)
{
    if (level <= 4)
        return CLR_BLACK;
    if (level <= 8)
        return CLR_LVGREEN;
    if (level <= 12)
        return CLR_LVBROWN;
    if (level <= 16)
        return CLR_BLUE;
    if (level <= 18)
        return CLR_RED;
    return CLR_PURPLE;
}

// The limits belong to the higher band: 2999 is black, 3000 already green.
TKZColor goScoreColor(int32_t score)
{
    if (score < 3000)
        return CLR_BLACK;
    if (score < 6000)
        return CLR_LVGREEN;
    if (score < 9000)
        return CLR_LVBROWN;
    if (score < 13000)
        return CLR_BLUE;
    return CLR_RED;
}

// Differs from goScoreColor in the first two limits only, 2000 and 5000 instead of 3000 and 6000.
TKZColor chessScoreColor(int32_t score)
{
    if (score < 2000)
        return CLR_BLACK;
    if (score < 5000)
        return CLR_LVGREEN;
    if (score < 9000)
        return CLR_LVBROWN;
    if (score < 13000)
        return CLR_BLUE;
    return CLR_RED;
}

// An unknown kind is captioned as Go, in line with get_UsLevel_WithCp, which answers the Go level
// for it.
QString levelCaptionOfKind(int32_t level, int32_t chstype)
{
    switch (chstype) {
    case CHSTP_CCHS: return TTenroUserInfo::getUserCCHSLevelString(level);
    case CHSTP_ICHS: return TTenroUserInfo::getUserICHSLevelString(level);
    case CHSTP_PD: return TTenroUserInfo::getUserPDLevelString(level);
    case CHSTP_WZQ: return TTenroUserInfo::getUserWZQLevelString(level);
    default: return TTenroUserInfo::getUserLevelString(level);
    }
}

} // namespace

// Takes over the other record, then blanks the password and us_isScl_PHand, so the copies that
// add_user stores carry neither. A null pointer leaves the record as its member defaults made it.
TTenroUserInfo::TTenroUserInfo(const TTenroUserInfo *usinfo)
{
    if (!usinfo)
        return;
    *this = *usinfo;
    user_pwd.clear();
    us_isScl_PHand = false;
}

// Refreshes the record in place, so pointers to it stay good. The password, the four omny_ amounts
// and us_isScl_PHand keep their present values; another member that must outlive a refresh has to
// be both saved before and restored after the assignment. user_id is overwritten too, so a record
// held in the list must be refreshed from one with the same id, or its map key no longer fits.
void TTenroUserInfo::update_User(const TTenroUserInfo *usinfo)
{
    if (!usinfo || usinfo == this)
        return;
    const QString pwd = user_pwd;
    const int64_t gold = omny_gold, silv = omny_silv, copp = omny_copp, dmd = omny_dmd;
    const bool hand = us_isScl_PHand;
    *this = *usinfo;
    user_pwd = pwd;
    omny_gold = gold;
    omny_silv = silv;
    omny_copp = copp;
    omny_dmd = dmd;
    us_isScl_PHand = hand;
}

// The order of the entries does not matter, as each key writes a member of its own.
void TTenroUserInfo::updIf_WithProp(const TTenroUserPropUpd *propobj)
{
    if (!propobj)
        return;
    for (auto it = propobj->prop_map.cbegin(); it != propobj->prop_map.cend(); ++it)
        updIf_WithProp(it.key(), it.value());
}

// Applies one numbered property; a switch is on for values above 0, so a negative one turns it
// off. Key 30 takes the text itself. Unknown keys, 19 among them, are ignored. The score keys do
// not set usScore_IsIni, so get_UsScr_WithChsTp goes on answering -1 until that is set elsewhere.
void TTenroUserInfo::updIf_WithProp(int32_t key, const QString &sval)
{
    const int32_t v = kz_ToInt32Or0(sval);
    const bool flag = v > 0;
    switch (key) {
    case 1: is_invated = flag; break;
    case 2: us_cchs_isinvated = flag; break;
    case 3: us_ichs_isinvated = flag; break;
    case 4: user_orgid = v; break;
    case 5: user_wins = v; break;
    case 6: user_fails = v; break;
    case 7: us_cchs_wins = v; break;
    case 8: us_cchs_fails = v; break;
    case 9: us_ichs_wins = v; break;
    case 10: us_ichs_fails = v; break;
    case 11: usScore_GO = v; break;
    case 12: usScore_CC = v; break;
    case 13: usScore_IC = v; break;
    case 14: user_level = v; break;
    case 15: us_cchs_level = v; break;
    case 16: us_ichs_level = v; break;
    case 17: ustp_ptf = v; break;
    case 18: user_act = v; break;
    case 20: us_pd_isinvated = flag; break;
    case 21: us_wzq_isinvated = flag; break;
    case 22: us_pd_wins = v; break;
    case 23: us_pd_fails = v; break;
    case 24: us_wzq_wins = v; break;
    case 25: us_wzq_fails = v; break;
    case 26: usScore_PD = v; break;
    case 27: us_pd_level = v; break;
    case 28: usScore_WZQ = v; break;
    case 29: us_wzq_level = v; break;
    case 30: user_nickname = sval; break;
    default: break;
    }
}

// An unknown kind answers the Go level, whereas get_UsScr_WithChsTp answers -1 for it.
int32_t TTenroUserInfo::get_UsLevel_WithCp(int32_t chstype) const
{
    switch (chstype) {
    case CHSTP_CCHS: return us_cchs_level;
    case CHSTP_ICHS: return us_ichs_level;
    case CHSTP_PD: return us_pd_level;
    case CHSTP_WZQ: return us_wzq_level;
    default: return user_level;
    }
}

// -1 stands for "no score": either the scores are not initialised or the kind is unknown. A score
// of 0 is thus distinct from a missing one.
int32_t TTenroUserInfo::get_UsScr_WithChsTp(int32_t chstype) const
{
    if (!usScore_IsIni)
        return -1;
    switch (chstype) {
    case CHSTP_GO: return usScore_GO;
    case CHSTP_CCHS: return usScore_CC;
    case CHSTP_ICHS: return usScore_IC;
    case CHSTP_PD: return usScore_PD;
    case CHSTP_WZQ: return usScore_WZQ;
    default: return -1;
    }
}

// Level, wins and losses come from the same game, with Go for an unknown kind, so the three always
// belong together.
void TTenroUserInfo::dget_UsLevWinLos_Itval(int32_t chstype, int32_t &level, int32_t &wins, int32_t &losses) const
{
    switch (chstype) {
    case CHSTP_CCHS:
        level = us_cchs_level;
        wins = us_cchs_wins;
        losses = us_cchs_fails;
        break;
    case CHSTP_ICHS:
        level = us_ichs_level;
        wins = us_ichs_wins;
        losses = us_ichs_fails;
        break;
    case CHSTP_PD:
        level = us_pd_level;
        wins = us_pd_wins;
        losses = us_pd_fails;
        break;
    case CHSTP_WZQ:
        level = us_wzq_level;
        wins = us_wzq_wins;
        losses = us_wzq_fails;
        break;
    default:
        level = user_level;
        wins = user_wins;
        losses = user_fails;
        break;
    }
}

void TTenroUserInfo::dget_WinLossStr_InLstVw(int32_t chstype, QString &wins, QString &losses) const
{
    // lv is there only because the shared getter fills it; the list shows the other two.
    int32_t lv = 0, w = 0, l = 0;
    dget_UsLevWinLos_Itval(chstype, lv, w, l);
    wins = QString::number(w);
    losses = QString::number(l);
}

QString TTenroUserInfo::getUserLevelString(int32_t level)
{
    return goCaption(level);
}
QString TTenroUserInfo::getUserWZQLevelString(int32_t level)
{
    return goCaption(level);
}

QString TTenroUserInfo::getUserCCHSLevelString(int32_t level)
{
    return chessCaption(level, LANG_KEY("USER_CCHSLV_K"), LANG_KEY("USER_CCHSLV_D1"), LANG_KEY("USER_CCHSLV_D2"));
}

QString TTenroUserInfo::getUserICHSLevelString(int32_t level)
{
    return chessCaption(level, LANG_KEY("USER_ICHSLV_K"), LANG_KEY("USER_ICHSLV_D1"), LANG_KEY("USER_ICHSLV_D2"));
}

// PD borrows the ICHS captions, and getUsPDLevIntVal reads them back through the ICHS parser. The
// two must stay paired for a caption to return to its level.
QString TTenroUserInfo::getUserPDLevelString(int32_t level)
{
    return getUserICHSLevelString(level);
}

// Entry i holds the caption of level i + 1, from 18K at index 0 to P9 (level 36) at index 35. A
// chosen index therefore needs 1 added to become a level.
QStringList TTenroUserInfo::getUserLevelStringList()
{
    QStringList out;
    for (int32_t lv = 1; lv <= 36; ++lv)
        out << goCaption(lv);
    return out;
}

int32_t TTenroUserInfo::getUsGoLevIntVal(const QString &caption)
{
    return goParse(caption);
}
int32_t TTenroUserInfo::getUsWZQLevIntVal(const QString &caption)
{
    return goParse(caption);
}

// Needs the same two keys as getUserCCHSLevelString, since captions are recognised by comparing
// them with the dictionary texts. A caption made before a change of language may no longer match.
int32_t TTenroUserInfo::getUsCChsLevIntVal(const QString &caption)
{
    return chessParse(caption, LANG_KEY("USER_CCHSLV_D1"), LANG_KEY("USER_CCHSLV_D2"));
}

int32_t TTenroUserInfo::getUsIChsLevIntVal(const QString &caption)
{
    return chessParse(caption, LANG_KEY("USER_ICHSLV_D1"), LANG_KEY("USER_ICHSLV_D2"));
}

int32_t TTenroUserInfo::getUsPDLevIntVal(const QString &caption)
{
    return getUsIChsLevIntVal(caption);
}

TKZColor TTenroUserInfo::getUserLevelColor(int32_t level)
{
    return goLevelColor(level);
}
TKZColor TTenroUserInfo::getUserWZQLevelColor(int32_t level)
{
    return goLevelColor(level);
}
TKZColor TTenroUserInfo::getUserCChsLevelColor(int32_t level)
{
    return chessLevelColor(level);
}
TKZColor TTenroUserInfo::getUserIChsLevelColor(int32_t level)
{
    return chessLevelColor(level);
}
TKZColor TTenroUserInfo::getUserPDLevelColor(int32_t level)
{
    return chessLevelColor(level);
}

// Parses the caption back to a level and colours that, so an unreadable one (-1) is black like an
// empty one.
TKZColor TTenroUserInfo::getUserLevelColorByString(const QString &caption)
{
    return caption.isEmpty() ? CLR_BLACK : goLevelColor(getUsGoLevIntVal(caption));
}

TKZColor TTenroUserInfo::getUserWZQLevelColorByString(const QString &caption)
{
    return caption.isEmpty() ? CLR_BLACK : goLevelColor(getUsWZQLevIntVal(caption));
}

TKZColor TTenroUserInfo::getUserCChsLevelColorByString(const QString &caption)
{
    // The empty test matters on this scale: chessParse would read an empty caption as 17 - 0 and
    // colour it red instead of black.
    return caption.isEmpty() ? CLR_BLACK : chessLevelColor(getUsCChsLevIntVal(caption));
}

TKZColor TTenroUserInfo::getUserIChsLevelColorByString(const QString &caption)
{
    return caption.isEmpty() ? CLR_BLACK : chessLevelColor(getUsIChsLevIntVal(caption));
}

TKZColor TTenroUserInfo::getUserPDLevelColorByString(const QString &caption)
{
    return caption.isEmpty() ? CLR_BLACK : chessLevelColor(getUsPDLevIntVal(caption));
}

// Kinds not named here take the WZQ colours, which are the Go bands.
TKZColor TTenroUserInfo::getUsLevelColor_ByChess(int32_t level, int32_t chstype)
{
    switch (chstype) {
    case CHSTP_GO: return getUserLevelColor(level);
    case CHSTP_CCHS: return getUserCChsLevelColor(level);
    case CHSTP_ICHS: return getUserIChsLevelColor(level);
    case CHSTP_PD: return getUserPDLevelColor(level);
    default: return getUserWZQLevelColor(level);
    }
}

TKZColor TTenroUserInfo::get_UsLevelColor_InLstVw(int32_t chstype) const
{
    return getUsLevelColor_ByChess(get_UsLevel_WithCp(chstype), chstype);
}

// The branch is fixed at compile time by USLEV_SHOWMODE: 1 shows the bare number, 2 a caption from
// get_ScrLevCaption, any other value the level caption.
QString TTenroUserInfo::getUsLevelShow_InLstVw(int32_t level, int32_t chstype)
{
    if constexpr (USLEV_SHOWMODE == 1)
        return QString::number(level);
    else if constexpr (USLEV_SHOWMODE == 2)
        return get_ScrLevCaption(level, chstype);
    else
        return levelCaptionOfKind(level, chstype);
}

QString TTenroUserInfo::get_UsLevelStr_InLstVw(int32_t chstype) const
{
    const int32_t level = get_UsLevel_WithCp(chstype);
    // An unknown kind becomes Go before the checks, matching the Go level fetched above; otherwise
    // get_UsScr_WithChsTp would answer -1 for it.
    const int32_t kind = is_ChessType(chstype) ? chstype : CHSTP_GO;
    // Professionals show their level caption in every mode, for example Go level 28 as P1. For
    // others mode 1 shows the score, which is -1 while the scores are not initialised.
    if (us_IsProfessioner_ChsTp(level, kind) || USLEV_SHOWMODE == 3)
        return levelCaptionOfKind(level, kind);
    if (USLEV_SHOWMODE == 1)
        return QString::number(get_UsScr_WithChsTp(kind));
    return get_UsScrLevelShowStr(kind);
}

// Empty while the scores are not initialised, and for an unknown kind, so a list shows a blank
// instead of a caption made from unset scores.
QString TTenroUserInfo::get_UsScrLevelShowStr(int32_t chstype) const
{
    if (!usScore_IsIni)
        return QString();
    switch (chstype) {
    case CHSTP_GO:
    case CHSTP_WZQ: return get_ScrLevCaption(usScore_GO, chstype);
    case CHSTP_CCHS: return get_ScrLevCaption(usScore_CC, chstype);
    case CHSTP_ICHS:
    case CHSTP_PD: return get_ScrLevCaption(usScore_IC, chstype);
    default: return QString();
    }
}

TKZColor TTenroUserInfo::getUsScrLevelColor_GO(int32_t score)
{
    return goScoreColor(score);
}
TKZColor TTenroUserInfo::getUsScrLevelColor_WZQ(int32_t score)
{
    return goScoreColor(score);
}
TKZColor TTenroUserInfo::getUsScrLevelColor_CC(int32_t score)
{
    return chessScoreColor(score);
}
TKZColor TTenroUserInfo::getUsScrLevelColor_IC(int32_t score)
{
    return chessScoreColor(score);
}
TKZColor TTenroUserInfo::getUsScrLevelColor_PD(int32_t score)
{
    return chessScoreColor(score);
}

TKZColor TTenroUserInfo::getUsScrLevelColor_ByChess(int32_t score, int32_t chstype)
{
    if (chstype == CHSTP_GO)
        return getUsScrLevelColor_GO(score);
    if (chstype == CHSTP_CCHS)
        return getUsScrLevelColor_CC(score);
    return getUsScrLevelColor_IC(score);
}

// A professional is shown by level, everyone else by score. The show functions of the other games
// follow the same rule with their own level and score.
QString TTenroUserInfo::get_UsScrShowStr_GO() const
{
    return user_IsProfessioner_GO() ? getUserLevelString(user_level) : get_ScrLevCaption(usScore_GO, CHSTP_GO);
}

QString TTenroUserInfo::get_UsScrShowStr_CC() const
{
    return user_IsProfessioner_CC() ? getUserCCHSLevelString(us_cchs_level) : get_ScrLevCaption(usScore_CC, CHSTP_CCHS);
}

QString TTenroUserInfo::get_UsScrShowStr_IC() const
{
    return user_IsProfessioner_IC() ? getUserICHSLevelString(us_ichs_level) : get_ScrLevCaption(usScore_IC, CHSTP_ICHS);
}

QString TTenroUserInfo::get_UsScrShowStr_PD() const
{
    return user_IsProfessioner_PD() ? getUserPDLevelString(us_pd_level) : get_ScrLevCaption(usScore_PD, CHSTP_PD);
}

QString TTenroUserInfo::get_UsScrShowStr_WZQ() const
{
    return user_IsProfessioner_WZQ() ? getUserWZQLevelString(us_wzq_level) : get_ScrLevCaption(usScore_WZQ, CHSTP_WZQ);
}

// Maroon marks professionals and is not among the score band colours. The test is the same as in
// get_UsScrShowStr_GO, so text and colour switch together.
TKZColor TTenroUserInfo::get_UsScrShowColor_GO() const
{
    return user_IsProfessioner_GO() ? CLR_MAROON : getUsScrLevelColor_GO(usScore_GO);
}

TKZColor TTenroUserInfo::get_UsScrShowColor_CC() const
{
    return user_IsProfessioner_CC() ? CLR_MAROON : getUsScrLevelColor_CC(usScore_CC);
}

TKZColor TTenroUserInfo::get_UsScrShowColor_IC() const
{
    return user_IsProfessioner_IC() ? CLR_MAROON : getUsScrLevelColor_IC(usScore_IC);
}

TKZColor TTenroUserInfo::get_UsScrShowColor_PD() const
{
    return user_IsProfessioner_PD() ? CLR_MAROON : getUsScrLevelColor_PD(usScore_PD);
}

TKZColor TTenroUserInfo::get_UsScrShowColor_WZQ() const
{
    return user_IsProfessioner_WZQ() ? CLR_MAROON : getUsScrLevelColor_WZQ(usScore_WZQ);
}

QString TTenroUserInfo::get_UsShowString_Act() const
{
    switch (user_act) {
    case USACT_WAIT: return tenroText("USER_PSWAIT");
    case USACT_LKON: return tenroText("USER_PSLKON");
    case USACT_GMING: return tenroText("USER_PSGMING");
    case USACT_NOT: return tenroText("USER_PSNOT");
    case USACT_REPLAY: return tenroText("ROOM_GMREPY");
    default: return QString();
    }
}

// Goes with getUsStatus_Color: a status added to one usually needs a case in the other. Status 1
// has a text but keeps the default colour, and an unknown status has neither text nor colour of
// its own.
QString TTenroUserInfo::getUsStatus_ShowStr(int32_t status)
{
    switch (status) {
    case 1: return tenroText("QXCNT_GRPST_NULL");
    case 3: return tenroText("QXCNT_VTBST_5");
    case 4: return tenroText("USER_PSNOT");
    case 8: return tenroText("USER_RMSTWAIT");
    default: return QString();
    }
}

TKZColor TTenroUserInfo::getUsStatus_Color(int32_t status)
{
    switch (status) {
    case 3: return CLR_RED;
    case 4: return CLR_GREY;
    case 8: return CLR_BLUE;
    default: return CLR_DEFAULT;
    }
}

// True when the player is a professional in at least one game. 28 and 19 are the levels at which
// the captions change to P1 on the two scales.
bool TTenroUserInfo::user_IsProfessioner() const
{
    return user_level >= 28 || us_cchs_level >= 19 || us_ichs_level >= 19 || us_pd_level >= 19 || us_wzq_level > 27;
}

// The same limits for a single game; a kind outside the three chess-like ones is measured on the
// Go scale.
bool TTenroUserInfo::us_IsProfessioner_ChsTp(int32_t level, int32_t chstype)
{
    if (chstype == CHSTP_CCHS || chstype == CHSTP_ICHS || chstype == CHSTP_PD)
        return level > 18;
    return level > 27;
}

// Tells whether the logged-in user may invite this player to a game of the given kind. Users of
// the two ustype_ kinds tested here neither invite nor get invited, nobody invites himself, and
// the player must be waiting or looking on. Only then does the player's own switch for that game
// decide, with the Go switch for an unknown kind.
bool TTenroUserInfo::is_CanInvatedGm(int32_t chstype) const
{
    // Without a logged-in record the two tests on self are skipped and the player's own state
    // decides.
    const TTenroUserInfo *self = tenroCtx().USER_INFO;
    if (self && (self->ustype_IsNormMng() || self->ustype_IsQXCntMng()))
        return false;
    if (self && self->user_id == user_id)
        return false;
    if (user_act != USACT_WAIT && user_act != USACT_LKON)
        return false;
    if (ustype_IsNormMng() || ustype_IsQXCntMng())
        return false;
    switch (chstype) {
    case CHSTP_CCHS: return us_cchs_isinvated;
    case CHSTP_ICHS: return us_ichs_isinvated;
    case CHSTP_PD: return us_pd_isinvated;
    case CHSTP_WZQ: return us_wzq_isinvated;
    default: return is_invated;
    }
}

// Either the level, from 5D (23) up, or the score level index is enough. The score is looked at
// only when initialised; otherwise the level alone counts.
bool TTenroUserInfo::can_UpLoad_Go() const
{
    if (USREC_UPLOAD_DISABLED)
        return false;
    return user_level >= 23 || (usScore_IsIni && get_ScrLevIdx(usScore_GO, CHSTP_GO) >= 10);
}

// On the chess scale the limit of 14 is the caption number 3 (17 - 14). can_UpLoad_IC uses the
// same limits with its own level and score.
bool TTenroUserInfo::can_UpLoad_CC() const
{
    if (USREC_UPLOAD_DISABLED)
        return false;
    return us_cchs_level >= 14 || (usScore_IsIni && get_ScrLevIdx(usScore_CC, CHSTP_CCHS) >= 10);
}

bool TTenroUserInfo::can_UpLoad_IC() const
{
    if (USREC_UPLOAD_DISABLED)
        return false;
    return us_ichs_level >= 14 || (usScore_IsIni && get_ScrLevIdx(usScore_IC, CHSTP_ICHS) >= 10);
}

// The right in any one of the three games is enough, even if the current game type is another of
// them. The PD and WZQ game types refuse it whatever the player's levels are.
bool TTenroUserInfo::can_UpLoadVod() const
{
    if (USREC_UPLOAD_DISABLED || ustype_CanMnyQXCntRm())
        return false;
    const int gmtype = tenroCtx().PT_GM_TYPE;
    if (gmtype == CHSTP_PD || gmtype == CHSTP_WZQ)
        return false;
    return can_UpLoad_Go() || can_UpLoad_CC() || can_UpLoad_IC();
}

// One character per game in the fixed order Go, CCHS, ICHS: levels 23, 10 and 30 give "101". The
// reader goes by position, so the order must stay.
QString TTenroUserInfo::get_CanUsUpLoadQyStr() const
{
    QString s;
    for (const int32_t lv : {user_level, us_cchs_level, us_ichs_level})
        s += lv > 22 ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Cuts at the last dot, so "a.b.1" shows as "a.b" and dots inside the name survive. An id without
// a dot is shown whole.
QString TTenroUserInfo::get_UsRealIdShow(const QString &sysid)
{
    const int dot = sysid.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? sysid : sysid.left(dot);
}

// The order of the tests is the precedence: a professional who also belongs to a group gets icon
// 21, not the group's logo. A group member gets the lookup's answer as it is, or -1 without a
// lookup, with no return to the country.
int32_t TTenroUserInfo::usicon_GetListVWIconIdx() const
{
    if (ustype_IsNormMng())
        return 5;
    if (ustype_IsQXCntMng())
        return 16;
    if (user_IsProfessioner())
        return 21;
    if (ustype_IsInQXGroup()) {
        const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
        return lk ? lk->get_GroupLogoImgidx(user_orgid) : -1;
    }
    return user_countryid;
}

// Unlike usicon_GetListVWIconIdx, a negative logo index or a missing lookup falls back to the
// country here.
int32_t TTenroUserInfo::GetUserListVW_IconIdx(int32_t countryid, int32_t grpid)
{
    const IMainWndLookup *lk = tenroCtx().MAIN_LOOKUP;
    const int32_t logo = lk ? lk->get_GroupLogoImgidx(grpid) : -1;
    return logo >= 0 ? logo : countryid;
}

// Stores a copy made by the pointer constructor and lends out a pointer to it; the list stays the
// owner. An id already present answers null and leaves its record unchanged, so an existing user
// is refreshed through get_user and update_User instead.
TTenroUserInfo *TTenroUserListManager::add_user(const TTenroUserInfo *usinfo)
{
    if (!usinfo || User_ListMap.count(usinfo->user_id))
        return nullptr;
    auto rec = std::make_unique<TTenroUserInfo>(usinfo);
    TTenroUserInfo *stored = rec.get();
    User_ListMap.emplace(usinfo->user_id, std::move(rec));
    return stored;
}

TTenroUserInfo *TTenroUserListManager::get_user(const QString &usid) const
{
    const auto it = User_ListMap.find(usid);
    return it == User_ListMap.end() ? nullptr : it->second.get();
}

// Destroys the record, so pointers lent out for this user must be dropped first. Where they are
// still needed, take_user hands the record over alive.
int32_t TTenroUserListManager::delete_user(const QString &usid)
{
    return User_ListMap.erase(usid) ? 1 : 0;
}

std::unique_ptr<TTenroUserInfo> TTenroUserListManager::take_user(const QString &usid)
{
    const auto it = User_ListMap.find(usid);
    if (it == User_ListMap.end())
        return nullptr;
    // The record has to be moved out before the erase, which would otherwise destroy it together
    // with its map entry.
    std::unique_ptr<TTenroUserInfo> rec = std::move(it->second);
    User_ListMap.erase(it);
    return rec;
}

// The pointers are borrowed from the list and end with their records; the returned list itself is
// a separate copy that later adds and removals do not change.
QList<TTenroUserInfo *> TTenroUserListManager::get_userlist() const
{
    QList<TTenroUserInfo *> out;
    out.reserve(qsizetype(User_ListMap.size()));
    for (const auto &kv : User_ListMap)
        out << kv.second.get();
    return out;
}

// Answers the records that were touched, in the order of the updates; a user with two updates
// appears twice. Updates for users not found are left out. The result may contain the logged-in
// user's record, which this list does not own.
QList<TTenroUserInfo *> TTenroUserListManager::upd_UsProp(const QList<TTenroUserPropUpd> &updates)
{
    QList<TTenroUserInfo *> out;
    TTenroUserInfo *self = tenroCtx().USER_INFO;
    for (const TTenroUserPropUpd &upd : updates) {
        // The logged-in user's own record lives in the main window, not in the list.
        TTenroUserInfo *target = (self && upd.usid == self->user_id) ? self : get_user(upd.usid);
        if (!target)
            continue;
        target->updIf_WithProp(&upd);
        out << target;
    }
    return out;
}

// Empties the list but passes the records to the caller, so lent pointers stay valid for as long
// as the returned vector lives. Dropping the result destroys the records at once.
std::vector<std::unique_ptr<TTenroUserInfo>> TTenroUserListManager::clear_alluser()
{
    std::vector<std::unique_ptr<TTenroUserInfo>> out;
    out.reserve(User_ListMap.size());
    for (auto &kv : User_ListMap)
        out.push_back(std::move(kv.second));
    // After the moves the map still holds its keys with null records, which get_user would answer
    // as missing and add_user would refuse as duplicates.
    User_ListMap.clear();
    return out;
}
