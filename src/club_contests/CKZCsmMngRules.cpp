/*
 * Decides what the organiser console shows and accepts for the selected contest.
 * TKZCsmMngSel::from reduces the summary and the record to plain fields, and get_View builds the
 * page and button state from those fields alone. It starts with nearly everything off and switches
 * on what type and stage allow; format-specific lines then override what a shared helper set, so
 * their order matters. The other functions pick games for an operation, style list cells, check an
 * added amount and form the injection assignment.
 */
#include "CKZCsmMngRules.h"

#include "CKZCsmCrtRules.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntFndMng.h"
#include "CTenroLangKey.h"
#include "CTenroUtils.h"

namespace csmmngrules {

void setPages(TKZCsmMngView &v, std::initializer_list<int> on)
{
    // Cleared first, so a call replaces the earlier set of pages. Numbers must lie in 1 to 7,
    // since p - 1 indexes the array directly.
    v.pages.fill(false);
    for (int p : on)
        v.pages[size_t(p - 1)] = true;
}

// Registration, in every format: revoke and start, stop or continue by the switch.
void registration(TKZCsmMngView &v, const TKZCsmMngSel &s)
{
    setPages(v, {1, 2, 3});
    v.shown = 1;
    v.revoke = true;
    v.addMny = true;
    v.memo = v.publish = true;
    // While registration is open only stop is offered of these; closing it swaps stop for cont,
    // start, the lists and adjust.
    v.stop = s.rgsopen;
    v.cont = !s.rgsopen;
    v.start = !s.rgsopen;
    v.rgsLists = !s.rgsopen;
    v.adjust = !s.rgsopen;
}

void over(TKZCsmMngView &v, bool plg)
{
    if (plg)
        setPages(v, {6, 7});
    else
        setPages(v, {2, 6, 7});
    v.shown = 6;
}

} // namespace csmmngrules

TKZCsmMngSel TKZCsmMngSel::from(const TKZQXContestInfo &sum, const TKZQXCsmCntClrInfo &rec)
{
    TKZCsmMngSel s;
    s.cttype = sum.qxcnt_type;
    // The first match wins, and no match gives 1, which get_View treats as not open yet.
    s.stage = sum.get_CsmCtSStr_IsInRgs() ? 2 : sum.get_CsmCtSStr_IsInCting() ? 3 : sum.get_CsmCtSStr_IsOver() ? 99 : 1;
    s.rgsopen = sum.qxcnt_stg_Isactive;
    s.canopevtb = rec.can_OpeVtbInfo();
    s.mngvd = rec.mngvd_IsBeSet();
    s.usvtbmrk = sum.qxcnt_csm_usvtbmrk;
    s.cannmover = rec.can_GdbNmOver();
    bool canrgs = false, canctrgs = false;
    const_cast<TKZQXCsmCntClrInfo &>(rec).doShk_GdbEnb(canrgs, canctrgs);
    // canrgs wins if both flags are set. Neither gives 0, which turns off both stop and cont
    // wherever get_View reads the switch.
    s.gdbswitch = canrgs ? 1 : (canctrgs ? 2 : 0);
    return s;
}

TKZCsmMngView TKZCsmMngRules::get_View(const TKZCsmMngSel &s)
{
    using namespace csmmngrules;
    TKZCsmMngView v;
    const bool gdb = s.cttype == CSMCT_GDB, plg = s.cttype == CSMCT_PLG, prt = s.cttype == CSMCT_PRT;
    // A contest not open yet offers nothing but its first page.
    if (s.stage != 2 && s.stage != 3 && s.stage != 99) {
        setPages(v, {1});
        v.shown = 1;
        return v;
    }
    if (plg) {
        if (s.stage == 2) {
            registration(v, s);
            // A league starts whether or not players may still register.
            v.start = true;
            // Must follow registration(), which had tied these two to the closed switch.
            v.rgsLists = true;
            v.adjust = false;
        } else if (s.stage == 3) {
            setPages(v, {1, 2, 3, 5, 6, 7});
            v.shown = 1;
            // During play the record's own switch decides, not rgsopen as in registration.
            v.stop = s.gdbswitch == 1;
            v.cont = s.gdbswitch == 2;
            v.revokeVisible = false;
            v.nmOverVisible = true;
            v.nmOver = s.cannmover;
            v.gameTime = true;
            v.memo = v.publish = true;
            v.rgsLists = true;
        } else {
            over(v, true);
        }
        return v;
    }
    if (s.stage == 2) {
        registration(v, s);
        // Hidden for CSMCT_PRT, shown for CSMCT_GDB only once registration is closed, and shown
        // for the other formats either way.
        v.adjustVisible = !prt && (!gdb || !s.rgsopen);
        if (gdb) {
            v.start = true;
            v.rgsLists = v.adjust = true;
        }
        return v;
    }
    if (s.stage == 99) {
        over(v, false);
        return v;
    }
    // Playing.
    v.gameTime = true;
    v.gameOps = true;
    v.memo = v.publish = true;
    v.arrange = true;
    v.adjustVisible = !prt && !gdb;
    if (gdb) {
        v.pages.fill(true);
        v.shown = 4;
        v.nmOverVisible = true;
        v.nmOver = s.cannmover;
        v.revokeVisible = false;
        v.stop = s.gdbswitch == 1;
        v.cont = s.gdbswitch == 2;
        v.arrangeKey = s.canopevtb ? QStringLiteral("QXGM_VT_DOSDVTB") : QStringLiteral("CAP_ClrInfo");
        // A manager's decision locks the choice on 1. Otherwise, while pairings can be edited,
        // radioChecked stays 0 and leaves the current choice alone; after that it shows the mode
        // used, where usvtbmrk 1 maps to 2.
        if (s.mngvd) {
            v.radios = false;
            v.radioChecked = 1;
        } else {
            v.radios = true;
            if (!s.canopevtb)
                v.radioChecked = s.usvtbmrk == 1 ? 2 : 1;
        }
        return v;
    }
    const bool pairPage = s.cttype != CSMCT_FQ;
    setPages(v, {1, 2, 5, 6, 7});
    // Index 3 is page 4. It is set after setPages, which would clear it again.
    v.pages[3] = pairPage;
    if (s.canopevtb && pairPage) {
        v.arrangeKey = QStringLiteral("QXGM_VT_DOSDVTB");
        v.radios = !prt;
        v.radioChecked = prt ? 2 : 0;
        v.shown = 4;
    } else {
        v.radioChecked = s.usvtbmrk == 1 ? 2 : 1;
        v.shown = 5;
    }
    // Runs after both branches above, so the radios end up locked on 2 whichever one was taken;
    // only the shown page and the arrange key still differ.
    if (prt) {
        v.radios = false;
        v.radioChecked = 2;
        v.nmOverVisible = true;
        v.nmOver = s.cannmover;
        v.revokeVisible = false;
    }
    return v;
}

QStringList TKZCsmMngRules::pick_GmIds(int32_t opmark, const std::vector<std::pair<int32_t, QString>> &checked)
{
    QStringList ids;
    for (const auto &[st, id] : checked) {
        bool take = false;
        switch (opmark) {
        case 4: take = st >= 0 && st <= 2; break;
        // Early-opened rooms up to the first checked game that is not one.
        case 5:
            // Checked statuses 3, 3, 1, 3 give only the first two ids. Operations 4 and 6 skip an
            // unfit row and carry on instead.
            if (st != 3)
                return ids;
            take = true;
            break;
        case 6: take = st >= 0 && st <= 3; break;
        default: break;
        }
        if (take && !id.isEmpty())
            ids << id;
    }
    return ids;
}

TKZQXLvCellStyle TKZCsmMngRules::get_GmCellStyle(int col, int32_t status, int32_t act1, int32_t act2)
{
    // Shades of the usual faded blue, grey and red that read at 4.5 : 1 or better on white rows.
    constexpr TKZColor faded = kzRgb(0x4A6F96), absent = kzRgb(0x5F5F5F), busy = kzRgb(0xD00000);
    TKZQXLvCellStyle st;
    // Sets the font for the whole row first; the player and status columns below may replace it.
    if (status == 5 || status == 8)
        st.font = faded;
    if (col == GMCLM_USA || col == GMCLM_USB) {
        const int32_t act = col == GMCLM_USA ? act1 : act2;
        if (act < 0) {
            st.font = col == GMCLM_USA ? faded : absent;
        } else if (status != 4 && act == 3) {
            // Playing elsewhere: this game cannot start for him now.
            st.font = busy;
            st.bold = true;
        }
    } else if (col == GMCLM_STATUS) {
        // Other statuses keep the row's font, so 5 and 8 stay faded here as well.
        if (status == 0)
            st.font = CLR_BLUE;
        else if (status == 3)
            st.font = kzRgb(0x008000);
        else if (status == 4)
            st.font = busy;
    }
    return st;
}

QString TKZCsmMngRules::chk_AddIvt(const QString &text, int64_t &amount, QString &msg, bool &buyBox)
{
    buyBox = false;
    // Zeroed before reading so that an amount left over from the caller cannot reach the checks.
    amount = 0;
    TKZCsmCrtRules::read_Amount(text, amount);
    // The returned key and msg both describe the refusal; buyBox is raised only when the limits
    // pass but the user's own money falls short.
    if (!TKZQXCsmCntFndMng::chk_IjtAdd_IsOk(amount, msg))
        return QStringLiteral("QXCSMCT_FD_CHKFAS");
    if (!TKZQXCsmCntFndMng::chk_SelfMny_IsEnough(amount, msg)) {
        buyBox = true;
        return QStringLiteral("MSG_SUGS_MNYNTEGH");
    }
    return QString();
}

QString TKZCsmMngRules::get_UpdIvtAsg(int32_t cttype, bool ownSig, const QString &nick, int teamIdx, int teamEntries,
                                      QString &asg)
{
    if (cttype == CSMCT_PRT) {
        if (!ownSig) {
            asg = QStringLiteral("0");
            return QString();
        }
        // On this refusal asg keeps the caller's old value, so it may be used only when the
        // returned key is empty.
        if (nick.trimmed().isEmpty())
            return QStringLiteral("QXCSMCT_MSG_ASWEMPT");
        asg = nick.trimmed();
        return QString();
    }
    // The last entry stands for no team: with 3 entries, index 0 gives "1", index 1 gives "2", and
    // index 2 or -1 gives "0".
    asg = teamIdx < 0 || teamIdx >= teamEntries - 1 ? QStringLiteral("0") : QString::number(teamIdx + 1);
    return QString();
}
