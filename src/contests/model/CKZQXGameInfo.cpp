#include "CKZQXGameInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CTenroContext.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CTenroUtils.h"
#include "IMainWndLookup.h"
#include "IQXCntEnv.h"

using namespace CKZQXContestOBJ;

namespace {
QString fill1(const QString &text, const QString &value)
{
    return TTenroUtils::fill_Pmt(text, 1, value);
}
QString rndCap(const QString &v)
{
    return fill1(tenroText(QStringLiteral("QXCNT_LSTSHOW_RND")), v);
}
QString tbsCap(const QString &v)
{
    return fill1(tenroText(QStringLiteral("QXCNT_LSTSHOW_TBS")), v);
}
QString pedCap(const QString &v)
{
    return fill1(tenroText(QStringLiteral("QXCNT_LSTSHOW_PED")), v);
}

// The part at the index as a number; false when missing or not a number.
bool num(const QStringList &p, int i, int32_t &v)
{
    return i < p.size() && to_Int(p[i], v);
}

const TKZQXContestInfo *zoneContest(const QString &cntid)
{
    const IQXCntZone *z = qxCntEnv().ZONE;
    return z ? z->get_ContestInfo(cntid) : nullptr;
}

QString bracket(const QString &open, const QString &text, const QString &close)
{
    return open + text + close;
}
} // namespace

TKZQXGameInfo::TKZQXGameInfo(const TKZQXGameInfo *gminfo)
{
    if (!gminfo)
        return;
    copyFields(*gminfo);
    qxgm_showinfo = gminfo->qxgm_showinfo;
    qxgm_pedinfo.clear();
    col_usscr_1 = get_PsScrBandColor(qxgm_fstusscore);
    col_usscr_2 = get_PsScrBandColor(qxgm_sctusscore);
    set_gmSeqId(qxgm_seqid);
}

void TKZQXGameInfo::copyFields(const TKZQXGameInfo &s)
{
    qxgm_cntseqid = s.qxgm_cntseqid;
    qxgm_seqid = s.qxgm_seqid;
    qxgm_rmid = s.qxgm_rmid;
    qxgm_rmdel = s.qxgm_rmdel;
    qxgm_qpid = s.qxgm_qpid;
    qxgm_chstype = s.qxgm_chstype;
    qxgm_chstypeshow = s.qxgm_chstypeshow;
    qxgm_cnttype = s.qxgm_cnttype;
    qxgm_ctnlevel = s.qxgm_ctnlevel;
    qxgm_cnttypeshow = s.qxgm_cnttypeshow;
    qxgm_ctnlevelshow = s.qxgm_ctnlevelshow;
    qxgm_gmround = s.qxgm_gmround;
    qxgm_gmgpset = s.qxgm_gmgpset;
    qxgm_gmtbid = s.qxgm_gmtbid;
    qxgm_fstusid = s.qxgm_fstusid;
    qxgm_fstusnick = s.qxgm_fstusnick;
    qxgm_fstusscore = s.qxgm_fstusscore;
    qxgm_fstusctry = s.qxgm_fstusctry;
    qxgm_fstusgroup = s.qxgm_fstusgroup;
    qxgm_sctusid = s.qxgm_sctusid;
    qxgm_sctusnick = s.qxgm_sctusnick;
    qxgm_sctusscore = s.qxgm_sctusscore;
    qxgm_sctusctry = s.qxgm_sctusctry;
    qxgm_sctusgroup = s.qxgm_sctusgroup;
    qxgm_status = s.qxgm_status;
    qxgm_winner = s.qxgm_winner;
    qxgm_winscore = s.qxgm_winscore;
    qxgm_rndinfo = s.qxgm_rndinfo;
    qxgm_tbsinfo = s.qxgm_tbsinfo;
    qxgm_gmgpsetinfo = s.qxgm_gmgpsetinfo;
    qxgm_vstbinfo = s.qxgm_vstbinfo;
    qxgm_us1IsFirst = s.qxgm_us1IsFirst;
}

void TKZQXGameInfo::reset_Derived()
{
    qxgm_stdoffopk_showstr.clear();
    col_usscr_1 = col_usscr_2 = col_ctlevel = col_ctrndstg = CLR_DEFAULT;
}

void TKZQXGameInfo::update_GmInfo(const TKZQXGameInfo *gminfo)
{
    reset_Derived();
    if (!gminfo || gminfo == this || gminfo->qxgm_cntseqid != qxgm_cntseqid || gminfo->qxgm_seqid != qxgm_seqid)
        return;
    const QString show = qxgm_showinfo, ped = qxgm_pedinfo;
    copyFields(*gminfo);
    qxgm_showinfo = show;
    qxgm_pedinfo = ped;
    col_usscr_1 = get_PsScrBandColor(qxgm_fstusscore);
    col_usscr_2 = get_PsScrBandColor(qxgm_sctusscore);
    set_gmSeqId(qxgm_seqid);
}

// ---- identifier decoding ----

void TKZQXGameInfo::set_gmSeqId(const QString &gmseqid)
{
    qxgm_seqid = gmseqid;
    const QStringList p = TTenroUtils::to_getStrLstBySplit(gmseqid, CNTID_SEP);
    int32_t level = 0, chs = 0;
    if (p.size() <= 3 || p[0] != CNTIDKD_GAME || !to_Int(p[3], level) || !to_Int(p[2], chs))
        return;
    qxgm_chstype = chs;
    qxgm_chstypeshow = get_ChessTypeCaption(chs, false);
    switch (get_CntTypeByLevel(level)) {
    case CNTTP_PSSCR: set_gmSeqId_PS(p); break;
    case CNTTP_GRPSCR: set_gmSeqId_PSGRP(p); break;
    case CNTTP_PSJS: set_gmSeqId_JS(p); break;
    case CNTTP_GRPJS: set_gmSeqId_JSGRP(p); break;
    case CNTTP_DBUSSCR: set_gmSeqId_DB(p); break;
    case CNTTP_CSM_PSFANQI: set_gmSeqId_PSFanQi(p); break;
    case CNTTP_CSM_PSDBSDT: set_gmSeqId_PsDbSDt(p); break;
    case CNTTP_CSM_GRPDSDT: set_gmSeqId_GrpDSDt(p); break;
    case CNTTP_CSM_GRPPCHG: set_gmSeqId_GrpPChg(p); break;
    case CNTTP_CSM_PSITRDT: set_gmSeqId_PsItRdt(p); break;
    case CNTTP_CSM_PSPLG: set_gmSeqId_Plg(p); break;
    default: break;
    }
}

void TKZQXGameInfo::set_Official(int32_t type, int32_t level)
{
    qxgm_cnttype = type;
    qxgm_cnttypeshow = get_CntTypeCaption(QString::number(type));
    qxgm_ctnlevel = level;
    qxgm_ctnlevelshow = get_CntLevelCaption(level);
    col_ctlevel = get_CntLevelColor(level);
}

void TKZQXGameInfo::set_Club(int32_t type)
{
    qxgm_cnttype = type;
    qxgm_cnttypeshow = get_CntTypeCaption(QString::number(type));
}

void TKZQXGameInfo::set_gmSeqId_PS(const QStringList &p)
{
    int32_t level = 0, period = 0, round = 0, table = 0;
    if (!num(p, 3, level) || !num(p, 4, period) || !num(p, 7, round) || !num(p, 8, table))
        return;
    set_Official(CNTTP_PSSCR, level);
    qxgm_gmround = round;
    qxgm_gmtbid = table;
    if (round == 1)
        col_ctrndstg = kzBgr(0xE17100);
    else if (round == 2)
        col_ctrndstg = kzBgr(0x484B0A);
    else if (round == 3)
        col_ctrndstg = kzBgr(0x0000BB);
    qxgm_rndinfo = round > 0 ? rndCap(p[7]) : QString();
    qxgm_pedinfo = pedCap(p[4]);
    qxgm_tbsinfo = tbsCap(p[8]);
    QString s = tenroText(QStringLiteral("QXCNT_PSCLRINFO"));
    s = TTenroUtils::fill_Pmt(s, 3, qxgm_chstypeshow);
    s = TTenroUtils::fill_Pmt(s, 2, p[4]);
    qxgm_showinfo = TTenroUtils::fill_Pmt(s, 1, p.value(5));
}

void TKZQXGameInfo::set_gmSeqId_PSGRP(const QStringList &p)
{
    int32_t level = 0, period = 0, round = 0, group = 0, table = 0;
    if (!num(p, 3, level) || !num(p, 4, period) || !num(p, 7, round) || !num(p, 8, group) || !num(p, 9, table))
        return;
    set_Official(CNTTP_GRPSCR, level);
    qxgm_gmround = round;
    qxgm_gmgpset = group;
    qxgm_gmtbid = table;
    qxgm_rndinfo = rndCap(p[7]);
    col_ctrndstg = round == 1 ? kzBgr(0x484B0A) : kzBgr(0x0000BB);
    qxgm_pedinfo = pedCap(p[4]);
    qxgm_gmgpsetinfo = get_LevelLetter(group);
    qxgm_tbsinfo = tbsCap(p[9]);
    QString s = tenroText(QStringLiteral("QXCNT_PSUNTCLRINFO"));
    s = TTenroUtils::fill_Pmt(s, 3, qxgm_chstypeshow);
    s = TTenroUtils::fill_Pmt(s, 2, p[4]);
    qxgm_showinfo = TTenroUtils::fill_Pmt(s, 1, p.value(5));
}

void TKZQXGameInfo::set_gmSeqId_JS(const QStringList &p)
{
    int32_t level = 0, stage = 0, group = 0, table = 0;
    if (!num(p, 3, level) || !num(p, 5, stage) || !num(p, 6, group) || !num(p, 7, table))
        return;
    set_Official(CNTTP_PSJS, level);
    qxgm_gmround = stage;
    qxgm_gmgpset = group;
    qxgm_gmtbid = table;
    qxgm_gmgpsetinfo = get_LevelLetter(group);
    qxgm_tbsinfo = tbsCap(p[7]);
    qxgm_rndinfo = get_JSStageStr(stage);
    if (stage < 3)
        col_ctrndstg = kzBgr(0xFF0000);
    else if (stage == 3)
        col_ctrndstg = kzBgr(0xE17100);
    else if (stage == 4)
        col_ctrndstg = kzBgr(0x065BC4);
    else if (stage == CNTSTG_OVER)
        col_ctrndstg = kzBgr(0x808080);
    else
        col_ctrndstg = kzBgr(0x0000BB);
}

void TKZQXGameInfo::set_gmSeqId_JSGRP(const QStringList &p)
{
    int32_t level = 0, stage = 0, group = 0, table = 0;
    if (!num(p, 3, level) || !num(p, 5, stage) || !num(p, 6, group) || !num(p, 7, table))
        return;
    set_Official(CNTTP_GRPJS, level);
    qxgm_gmround = stage;
    qxgm_gmgpset = group;
    qxgm_gmtbid = table;
    qxgm_rndinfo = rndCap(p[5]);
    col_ctrndstg = kzBgr(0x0550AB);
    qxgm_gmgpsetinfo = get_LevelLetter(group);
    qxgm_tbsinfo = tbsCap(p[7]);
}

void TKZQXGameInfo::set_gmSeqId_DB(const QStringList &p)
{
    int32_t level = 0;
    if (!num(p, 3, level))
        return;
    set_Official(CNTTP_DBUSSCR, level);
    qxgm_gmround = 1;
    qxgm_gmtbid = 1;
    qxgm_rndinfo.clear();
    qxgm_tbsinfo.clear();
    qxgm_showinfo = tenroText(QStringLiteral("QXCNT_DBUSSCR"));
}

// Club games: each field whose part is a number is set; a missing part ends the decoding.
void TKZQXGameInfo::set_gmSeqId_PSFanQi(const QStringList &p)
{
    set_Club(CNTTP_CSM_PSFANQI);
    if (p.size() > 7 && to_Int(p[7], qxgm_gmround))
        qxgm_rndinfo = rndCap(p[7]);
}

void TKZQXGameInfo::set_gmSeqId_PsDbSDt(const QStringList &p)
{
    set_Club(CNTTP_CSM_PSDBSDT);
    if (p.size() <= 7)
        return;
    if (to_Int(p[7], qxgm_gmround))
        qxgm_rndinfo = rndCap(p[7]);
    if (p.size() <= 8)
        return;
    const QString side = p[8];
    if (side == QLatin1String("1"))
        qxgm_gmgpsetinfo = QStringLiteral("A");
    else if (side == QLatin1String("2"))
        qxgm_gmgpsetinfo = QStringLiteral("B");
    else if (side == QLatin1String("3"))
        qxgm_gmgpsetinfo = tenroText(QStringLiteral("QXCSMCT_PSDB_LSTCT"));
    else
        qxgm_gmgpsetinfo = side;
    if (p.size() > 9 && to_Int(p[9], qxgm_gmtbid))
        qxgm_tbsinfo = tbsCap(p[9]);
}

void TKZQXGameInfo::set_gmSeqId_GrpDSDt(const QStringList &p)
{
    set_Club(CNTTP_CSM_GRPDSDT);
    if (p.size() > 7 && to_Int(p[7], qxgm_gmtbid))
        qxgm_tbsinfo = tbsCap(p[7]);
}

void TKZQXGameInfo::set_gmSeqId_GrpPChg(const QStringList &p)
{
    set_Club(CNTTP_CSM_GRPPCHG);
    if (p.size() > 7 && to_Int(p[7], qxgm_gmround))
        qxgm_rndinfo = rndCap(p[7]);
}

void TKZQXGameInfo::set_gmSeqId_PsItRdt(const QStringList &p)
{
    set_Club(CNTTP_CSM_PSITRDT);
    if (p.size() > 7 && to_Int(p[7], qxgm_gmround))
        qxgm_rndinfo = rndCap(p[7]);
    if (p.size() > 8 && to_Int(p[8], qxgm_gmtbid))
        qxgm_tbsinfo = tbsCap(p[8]);
}

void TKZQXGameInfo::set_gmSeqId_Plg(const QStringList &p)
{
    set_Club(CNTTP_CSM_PSPLG);
    if (p.size() > 7 && to_Int(p[7], qxgm_gmround))
        qxgm_rndinfo = rndCap(p[7]);
    if (p.size() > 8 && to_Int(p[8], qxgm_gmtbid))
        qxgm_tbsinfo = tbsCap(p[8]);
}

// ---- class operations on an identifier ----

int32_t TKZQXGameInfo::get_GmChsType(const QString &gmid)
{
    const QStringList p = TTenroUtils::to_getStrLstBySplit(gmid, CNTID_SEP);
    int32_t chs = 0;
    if (p.size() >= 5 && to_Int(p[2], chs) && is_ChessType(chs))
        return chs;
    return CHSTP_GO;
}

int32_t TKZQXGameInfo::get_GmCntType(const QString &gmid)
{
    const QStringList p = TTenroUtils::to_getStrLstBySplit(gmid, CNTID_SEP);
    int32_t level = 0;
    if (p.size() >= 5 && to_Int(p[3], level))
        return get_CntTypeByLevel(level);
    return -1;
}

QString TKZQXGameInfo::get_GmShowStr(const QString &gmid)
{
    const QStringList p = TTenroUtils::to_getStrLstBySplit(gmid, CNTID_SEP);
    int32_t level = 0;
    if (p.size() < 5 || p[0] != CNTIDKD_GAME || !to_Int(p[3], level))
        return QString();
    const int32_t tp = get_CntTypeByLevel(level);
    const QString open = QStringLiteral(" 【 "), close = QStringLiteral(" 】");
    switch (tp) {
    case CNTTP_PSSCR: return tenroText(QStringLiteral("QXCNT_PSCAP"));
    case CNTTP_PSJS: return tenroText(QStringLiteral("QXCNT_JSCAP"));
    case CNTTP_GRPSCR: return tenroText(QStringLiteral("QXCNT_PSUNTCAP"));
    case CNTTP_GRPJS: return tenroText(QStringLiteral("QXCNT_JSUNTCAP"));
    case CNTTP_DBUSSCR: return tenroText(QStringLiteral("QXCNT_DBUSSCR"));
    case CNTTP_CSM_PSFANQI:
    case CNTTP_CSM_PSDBSDT:
    case CNTTP_CSM_GRPDSDT:
    case CNTTP_CSM_GRPPCHG:
    case CNTTP_CSM_PSITRDT: {
        const QString cap = get_CntTypeCaption(QString::number(tp));
        // The PSDBSDT form names its round twice, as the lists have always shown it.
        const int need = tp == CNTTP_CSM_PSDBSDT ? 10 : tp == CNTTP_CSM_PSITRDT ? 9 : 8;
        if (p.size() < need)
            return cap;
        switch (tp) {
        case CNTTP_CSM_PSDBSDT: return cap + open + rndCap(p[7]) + QStringLiteral(" ") + p[7] + tbsCap(p[9]) + close;
        case CNTTP_CSM_GRPDSDT: return cap + open + tbsCap(p[7]) + close;
        case CNTTP_CSM_PSITRDT: return cap + open + rndCap(p[7]) + QStringLiteral("  ") + tbsCap(p[8]) + close;
        default: return cap + open + rndCap(p[7]) + close;
        }
    }
    default: return QString();
    }
}

// ---- texts ----

void TKZQXGameInfo::build_ShowInfo()
{
    if (!qxgm_showinfo.isEmpty() || qxgm_seqid.isEmpty())
        return;
    const TKZQXContestInfo *ct = zoneContest(qxgm_cntseqid);
    switch (qxgm_cnttype) {
    case CNTTP_PSSCR:
    case CNTTP_GRPSCR: set_gmSeqId(qxgm_seqid); return;
    case CNTTP_PSJS:
        qxgm_showinfo = tenroText(QStringLiteral("QXCNT_TPPSJS"));
        if (ct && ct->qxcnt_type == CNTTP_PSJS) {
            qxgm_showinfo = ct->qxcnt_info;
            if (const TKZQXCntUsVsTableInfo *vt = ct->get_OneUsVtInfo(qxgm_seqid))
                qxgm_vstbinfo = vt->usvt_otherinfo;
        }
        return;
    case CNTTP_GRPJS:
        qxgm_showinfo = tenroText(QStringLiteral("QXCNT_TPUTJS"));
        if (ct && ct->qxcnt_type == CNTTP_GRPJS)
            qxgm_showinfo = ct->qxcnt_info;
        return;
    default: break;
    }
    QString note;
    if (const IQXCntZone *z = qxCntEnv().ZONE)
        if (const TKZQXCsmCntClrInfo *clr = z->get_CsmCntClrInfo(qxgm_cntseqid))
            if (const TKZQXCntUsVsTableInfo *vt = clr->get_OneVtbInfo_NowVtb(qxgm_seqid))
                note = vt->usvt_otherinfo;
    QString suffix;
    if (qxgm_rndinfo.size() >= 2)
        suffix += bracket(QStringLiteral(" 『 "), qxgm_rndinfo, QStringLiteral(" 』"));
    if (qxgm_tbsinfo.size() >= 2)
        suffix += bracket(QStringLiteral(" 『 "), qxgm_tbsinfo, QStringLiteral(" 』"));
    if (qxgm_cnttype >= CNTTP_CSM_PSFANQI && qxgm_cnttype <= CNTTP_CSM_PSITRDT) {
        if (!ct) {
            qxgm_showinfo = get_CntTypeCaption(QString::number(qxgm_cnttype)) + suffix;
            return;
        }
        qxgm_showinfo = ct->qxcnt_name;
        if (!note.isEmpty())
            qxgm_showinfo += bracket(QStringLiteral(" 【 "), note, QStringLiteral(" 】"));
        else if (!qxgm_vstbinfo.isEmpty())
            qxgm_showinfo += bracket(QStringLiteral(" 【 "), qxgm_vstbinfo, QStringLiteral(" 】"));
    } else if (qxgm_cnttype == CNTTP_CSM_PSPLG) {
        qxgm_showinfo = ct ? ct->qxcnt_name : tenroText(QStringLiteral("QXCSMCT_TP_PSPLG_N"));
    }
    qxgm_showinfo += suffix;
}

QString TKZQXGameInfo::get_GmCntInfo()
{
    build_ShowInfo();
    if (qxgm_cnttype != CNTTP_PSJS && qxgm_cnttype != CNTTP_GRPJS)
        return qxgm_showinfo;
    QString s = qxgm_showinfo;
    if (qxgm_vstbinfo.size() >= 2)
        s += bracket(QStringLiteral(" 【 "), qxgm_vstbinfo, QStringLiteral(" 】"));
    if (qxgm_rndinfo.size() >= 2)
        s += bracket(QStringLiteral(" 『 "), qxgm_rndinfo, QStringLiteral(" 』"));
    if (qxgm_tbsinfo.size() >= 2)
        s += bracket(QStringLiteral(" 『 "), qxgm_tbsinfo, QStringLiteral(" 』"));
    return s;
}

QString TKZQXGameInfo::get_GmCntInfo_FRmList()
{
    build_ShowInfo();
    const TKZQXContestInfo *ct = zoneContest(qxgm_cntseqid);
    if (ct && ct->qxcnt_IsCsmCnt)
        return qxgm_showinfo;
    auto scoreText = [this](const QString &cap) {
        QString s = cap;
        if (qxgm_pedinfo.size() >= 2)
            s += QStringLiteral("【") + qxgm_pedinfo + QStringLiteral("】");
        if (qxgm_rndinfo.size() >= 2)
            s += QStringLiteral("『") + qxgm_rndinfo + QStringLiteral("』");
        return s;
    };
    switch (qxgm_cnttype) {
    case CNTTP_PSSCR: return scoreText(tenroText(QStringLiteral("QXCNT_PSCAP")));
    case CNTTP_GRPSCR: return scoreText(tenroText(QStringLiteral("QXCNT_PSUNTCAP")));
    case CNTTP_DBUSSCR: return tenroText(QStringLiteral("QXCNT_DBUSSCR"));
    case CNTTP_PSJS:
    case CNTTP_GRPJS:
        if (qxgm_status == QXGMST_WAIT && !qxgm_vstbinfo.isEmpty())
            return qxgm_vstbinfo;
        if (!qxgm_rndinfo.isEmpty())
            return qxgm_showinfo + bracket(QStringLiteral(" 【 "), qxgm_rndinfo, QStringLiteral(" 】"));
        return qxgm_cnttype == CNTTP_PSJS ? tenroText(QStringLiteral("QXCNT_JSCAP"))
                                          : tenroText(QStringLiteral("QXCNT_JSUNTCAP"));
    default: return qxgm_showinfo;
    }
}

QString TKZQXGameInfo::get_StatusShowString() const
{
    switch (qxgm_status) {
    case QXGMST_WAIT: return tenroText(QStringLiteral("ROOM_GMWAIT"));
    case QXGMST_PLAY: return tenroText(QStringLiteral("ROOM_GMPLAY"));
    case QXGMST_OVER: return tenroText(QStringLiteral("ROOM_GMOVER"));
    default: return QString();
    }
}

QString TKZQXGameInfo::get_GmResult_ShowStr() const
{
    switch (qxgm_winner) {
    case 1:
    case 2:
        return TTenroUtils::fill_Pmt(tenroText(QStringLiteral("QXGM_WINNAME_CNT")), 1,
                                     qxgm_winner == 1 ? qxgm_fstusnick : qxgm_sctusnick);
    case 3: return tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    case 4: return tenroText(QStringLiteral("VRGM_RESTNOUSE"));
    default: return QString();
    }
}

QString TKZQXGameInfo::get_GmResult_WebStr() const
{
    switch (qxgm_winner) {
    case 1: return qxgm_fstusnick;
    case 2: return qxgm_sctusnick;
    case 3: return tenroText(QStringLiteral("VRGM_RESTSTDOFF"));
    case 4: return tenroText(QStringLiteral("VRGM_RESTNOUSE"));
    default: return QString();
    }
}

namespace {
QString stdOffByKind(int32_t chstype)
{
    return chstype == CHSTP_CCHS || chstype == CHSTP_ICHS ? tenroText(QStringLiteral("QXGMMSG_FSTSTDFAIL"))
                                                          : tenroText(QStringLiteral("QXGMMSG_FSTSTDADGM"));
}
const QString NO_NOTE = QStringLiteral("-1");
} // namespace

QString TKZQXGameInfo::get_GmStdOff_OpeShowStr(bool isadgm)
{
    if (isadgm)
        return stdOffByKind(qxgm_chstype);
    if (qxgm_stdoffopk_showstr == NO_NOTE)
        return QString();
    if (!qxgm_stdoffopk_showstr.isEmpty())
        return qxgm_stdoffopk_showstr;
    QString note = NO_NOTE;
    if (const TKZQXContestInfo *ct = zoneContest(qxgm_cntseqid)) {
        if (ct->qxcnt_IsCsmCnt) {
            if (ct->qxcnt_stdoffopk == 1)
                note = tenroText(QStringLiteral("QXGMMSG_FSTSTDFAIL"));
            else if (ct->qxcnt_stdoffopk == 2)
                note = tenroText(QStringLiteral("QXGMMSG_FSTSTDADGM"));
        } else if (ct->qxcnt_type == CNTTP_PSSCR || ct->qxcnt_type == CNTTP_DBUSSCR
                   || (ct->qxcnt_type == CNTTP_PSJS && ct->qxcnt_nowstage >= 8 && ct->qxcnt_nowstage <= 11)) {
            note = stdOffByKind(ct->qxcnt_chstype);
        }
    }
    // A dictionary without the text must not look like a note still to be worked out.
    qxgm_stdoffopk_showstr = note.isEmpty() ? NO_NOTE : note;
    return note == NO_NOTE ? QString() : note;
}

// ---- colours and icons ----

TKZColor TKZQXGameInfo::getColor_CtType() const
{
    switch (qxgm_cnttype) {
    case CNTTP_PSSCR: return kzBgr(0x000080);
    case CNTTP_PSJS: return kzBgr(0x008000);
    case CNTTP_GRPSCR: return kzBgr(0x8A6340);
    case CNTTP_GRPJS: return kzBgr(0xFF0000);
    case CNTTP_CSM_PSFANQI: return kzBgr(0x2E2E52);
    case CNTTP_CSM_PSDBSDT: return kzBgr(0x004000);
    case CNTTP_CSM_GRPDSDT: return kzBgr(0x800000);
    case CNTTP_CSM_GRPPCHG: return kzBgr(0xA6155A);
    case CNTTP_CSM_PSITRDT: return kzBgr(0x960DAE);
    default: return CLR_DEFAULT;
    }
}

TKZColor TKZQXGameInfo::getColor_GmStus() const
{
    if (qxgm_status == QXGMST_PLAY)
        return kzBgr(0x0000FF);
    if (qxgm_status == QXGMST_OVER)
        return kzBgr(0x808080);
    return kzBgr(0x2F9315);
}

int32_t TKZQXGameInfo::get_ChsTypeIconIdx() const
{
    return get_ChessTypeImgIdx(qxgm_chstype);
}

namespace {
int32_t userIcon(int32_t grpid, int32_t ctry)
{
    if (grpid < QXGRP_MINID)
        return ctry;
    const IMainWndLookup *m = tenroCtx().MAIN_LOOKUP;
    return m ? m->get_GroupLogoImgidx(grpid) : -1;
}
} // namespace

int32_t TKZQXGameInfo::get_FstUserIconIdx() const
{
    return userIcon(qxgm_fstusgroup, qxgm_fstusctry);
}
int32_t TKZQXGameInfo::get_SctUserIconIdx() const
{
    return userIcon(qxgm_sctusgroup, qxgm_sctusctry);
}

bool TKZQXGameInfo::is_GmCtType_SysCt() const
{
    return qxgm_cnttype >= CNTTP_PSSCR && qxgm_cnttype <= CNTTP_DBUSSCR;
}

bool TKZQXGameInfo::is_GmCtType_FullScreen() const
{
    return is_GmCtType_SysCt() && qxgm_chstype != CHSTP_GO;
}
