/*
 * Turns the state of a contest into localised captions, lists of possible operations and colours
 * for display. General methods branch on the club flag or the type and hand over to a variant for
 * individual, group or club contests, which then looks at stage, round and activity flags. Stage
 * operations come as captions with matching codes: 0 ends the current stage, 1 continues it and 2
 * starts the next. Fetching a group knockout's stage text may write the round number, the one
 * change to the record made here.
 */
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"
#include "IQXCntEnv.h"

using namespace CKZQXContestOBJ;

namespace {
QString roundCap(int32_t round)
{
    return TTenroUtils::fill_Pmt(tenroText(QStringLiteral("QXCNT_LSTSHOW_RND")), 1, QString::number(round));
}
QString endCap()
{
    return tenroText(QStringLiteral("QXCNT_OPE_CNTENDSTR"));
}

// One stage operation: its caption with the stage named, and its code.
void addOpe(QStringList &caps, QVector<int32_t> &codes, const QString &opecap, const QString &stagecap, int32_t code)
{
    // Both lists grow by one entry per call, which keeps a caption and its code at the same index.
    caps << TTenroUtils::fill_Pmt(opecap, 1, stagecap);
    codes << code;
}
// This helper and the two after it return templates whose slot 1 is still open; addOpe fills it
// with the stage name.
QString opeOver()
{
    return tenroText(QStringLiteral("QXCNT_OPE_STAGEOVER"));
}
QString opeCont()
{
    return tenroText(QStringLiteral("QXCNT_OPE_STAGECONTINUE"));
}
QString opeStart()
{
    return tenroText(QStringLiteral("QXCNT_OPE_STAGESTART"));
}
} // namespace

int32_t TKZQXContestInfo::get_ChsTypeIconIdx() const
{
    return get_ChessTypeImgIdx(qxcnt_chstype);
}

QString TKZQXContestInfo::get_ChsTypeShowStr() const
{
    return get_ChessTypeCaption(qxcnt_chstype, false);
}

QString TKZQXContestInfo::get_CntGmLevelShowString(int32_t gmlev) const
{
    return get_CntLevelCaption(gmlev);
}

QString TKZQXContestInfo::get_CntTypeStr() const
{
    if (qxcnt_IsCsmCnt)
        return qxcnt_name;
    // The range test relies on the numeric order of the CNTTP constants; a type outside it gives
    // an empty text.
    if (qxcnt_type >= CNTTP_PSSCR && qxcnt_type <= CNTTP_DBUSSCR)
        return get_CntTypeCaption(QString::number(qxcnt_type));
    return QString();
}

QString TKZQXContestInfo::get_CntStgOrRnd_ShowString(bool ismng)
{
    if (qxcnt_IsCsmCnt)
        return get_CsmCtSStr_Stage();
    switch (qxcnt_type) {
    case CNTTP_PSSCR:
        // Rounds 1 to 3 have fixed captions; round 0 or 4 gives an empty text.
        switch (qxcnt_CtRound) {
        case 1: return tenroText(QStringLiteral("QXCNT_PSSTAGE_1"));
        case 2: return tenroText(QStringLiteral("QXCNT_PSSTAGE_2"));
        case 3: return tenroText(QStringLiteral("QXCNT_PSSTAGE_3"));
        default: return QString();
        }
    case CNTTP_DBUSSCR: return tenroText(QStringLiteral("QXCNT_STAGE_GMING"));
    case CNTTP_PSJS:
        if (!qxcnt_Isactive)
            return endCap();
        // With ismng set, an unopened contest gets the caption from get_JSStageStr instead of this
        // one.
        if (qxcnt_nowstage == CNTSTG_NOTOPEN && !ismng)
            return tenroText(QStringLiteral("QXCNT_JSSTAGE_1_NM"));
        return get_JSStageStr(qxcnt_nowstage);
    case CNTTP_GRPSCR: return roundCap(qxcnt_CtRound);
    case CNTTP_GRPJS:
        if (!qxcnt_Isactive)
            return endCap();
        switch (qxcnt_nowstage) {
        case CNTSTG_NOTOPEN:
            return ismng ? tenroText(QStringLiteral("QXCNT_JSSTAGE_1"))
                         : tenroText(QStringLiteral("QXCNT_JSSTAGE_1_NM"));
        case CNTSTG_REGIST: return tenroText(QStringLiteral("QXCNT_JSSTAGE_2"));
        case CNTSTG_PLAYING: return roundCap(qxcnt_CtRound);
        case CNTSTG_OVER: return tenroText(QStringLiteral("QXCNT_JSSTAGE_99"));
        default: return QString();
        }
    default: return QString();
    }
}

QString TKZQXContestInfo::get_CsmCtSStr_Stage() const
{
    if (!qxcnt_IsCsmCnt)
        return QString();
    switch (qxcnt_nowstage) {
    case CNTSTG_NOTOPEN: return tenroText(QStringLiteral("QXCNT_JSSTAGE_1_NM"));
    case CNTSTG_REGIST:
        return qxcnt_stg_Isactive ? tenroText(QStringLiteral("QXCNT_JSUNTSTG_2_1"))
                                  : tenroText(QStringLiteral("QXCNT_JSUNTSTG_2_2"));
    case CNTSTG_PLAYING:
        // A round below 1, or the type CNTTP_CSM_GRPDSDT whatever its round, shows the general
        // playing text; for other club types round 3 gives the round caption filled with 3.
        if (qxcnt_CtRound < 1 || qxcnt_type == CNTTP_CSM_GRPDSDT)
            return tenroText(QStringLiteral("QXCNT_STAGE_GMING"));
        return roundCap(qxcnt_CtRound);
    case CNTSTG_OVER: return tenroText(QStringLiteral("QXCNT_JSUNTSTG_4"));
    default: return QString();
    }
}

QString TKZQXContestInfo::get_JSStageShowString()
{
    switch (qxcnt_type) {
    case CNTTP_DBUSSCR: return tenroText(QStringLiteral("QXCNT_STAGE_GMING"));
    case CNTTP_JSPS_ALL:
    case CNTTP_PSJS: return get_JSStageShowString_US();
    case CNTTP_JSGRP_ALL:
    case CNTTP_GRPJS: return get_JSStageShowString_GRP();
    default: return QString();
    }
}

QString TKZQXContestInfo::get_JSStageShowString_US() const
{
    if (qxcnt_type != CNTTP_JSPS_ALL && qxcnt_type != CNTTP_PSJS)
        return QString();
    // Tested before the stage, so a contest ended early shows the end caption whatever stage it
    // had reached.
    if (!qxcnt_Isactive)
        return endCap();
    const bool open = qxcnt_stg_Isactive;
    // Stages 2 to 4 have one caption while open and another once closed, 5 to 11 come from
    // get_JSStageStr, and CNTSTG_OVER or higher counts as over. Stage 0 gives an empty text.
    switch (qxcnt_nowstage) {
    case 1: return tenroText(QStringLiteral("QXCNT_JSSTAGE_1_NM"));
    case 2:
        return open ? tenroText(QStringLiteral("QXCNT_JSSTAGE_2_1")) : tenroText(QStringLiteral("QXCNT_JSSTAGE_2_2"));
    case 3:
        return open ? tenroText(QStringLiteral("QXCNT_JSSTAGE_3_1")) : tenroText(QStringLiteral("QXCNT_JSSTAGE_3_2"));
    case 4:
        return open ? tenroText(QStringLiteral("QXCNT_JSSTAGE_4_1")) : tenroText(QStringLiteral("QXCNT_JSSTAGE_4_2"));
    default:
        if (qxcnt_nowstage >= 5 && qxcnt_nowstage <= 11)
            return get_JSStageStr(qxcnt_nowstage);
        if (qxcnt_nowstage >= CNTSTG_OVER)
            return tenroText(QStringLiteral("QXCNT_JSSTAGE_99"));
        return QString();
    }
}

QString TKZQXContestInfo::get_JSStageShowString_GRP()
{
    if (qxcnt_type != CNTTP_JSGRP_ALL && qxcnt_type != CNTTP_GRPJS)
        return QString();
    if (!qxcnt_Isactive)
        return endCap();
    switch (qxcnt_nowstage) {
    case CNTSTG_NOTOPEN: return tenroText(QStringLiteral("QXCNT_JSSTAGE_1_NM"));
    case CNTSTG_REGIST:
        return qxcnt_stg_Isactive ? tenroText(QStringLiteral("QXCNT_JSUNTSTG_2_1"))
                                  : tenroText(QStringLiteral("QXCNT_JSUNTSTG_2_2"));
    case CNTSTG_PLAYING:
        // The correction from 0 to 1 is stored, not just shown, so later round captions of this
        // record start from 1 as well.
        if (qxcnt_CtRound == 0)
            qxcnt_CtRound = 1;
        return TTenroUtils::fill_Pmt(tenroText(QStringLiteral("QXCNT_JSUNTSTG_3_3")), 1,
                                     QString::number(qxcnt_CtRound));
    case CNTSTG_OVER: return tenroText(QStringLiteral("QXCNT_JSUNTSTG_4"));
    default: return QString();
    }
}

QStringList TKZQXContestInfo::get_CntInfoLst()
{
    if (qxcnt_IsCsmCnt)
        return get_CntInfoLst_CsmCt();
    switch (qxcnt_type) {
    case CNTTP_PSSCR: return get_CntInfoLst_PSSCR();
    case CNTTP_GRPSCR: return get_CntInfoLst_GRPSCR();
    case CNTTP_PSJS: return get_CntInfoLst_PSJS();
    case CNTTP_GRPJS: return get_CntInfoLst_GRPJS();
    default: return {};
    }
}

QStringList TKZQXContestInfo::get_CntInfoLst_PSJS() const
{
    return {qxcnt_Isactive ? get_JSStageStr(qxcnt_nowstage) : endCap(), qxcnt_allinfo};
}

QStringList TKZQXContestInfo::get_CntInfoLst_GRPJS()
{
    return {get_JSStageShowString_GRP(), qxcnt_allinfo};
}

QStringList TKZQXContestInfo::get_CntInfoLst_CsmCt() const
{
    // An inactive club contest gives a single line; otherwise there are two, or three with a stage
    // text, so callers can't count on a fixed number.
    if (!qxcnt_Isactive)
        return {endCap()};
    QStringList lines{get_CsmCtSStr_Stage()};
    // A stage text of one character is treated like an empty one and left out.
    if (qxcnt_stginfo.size() >= 2)
        lines << qxcnt_stginfo;
    lines << qxcnt_allinfo;
    return lines;
}

QStringList TKZQXContestInfo::get_JSStageOpeString(QVector<int32_t> &opelst) const
{
    if (qxcnt_type == CNTTP_PSJS)
        return get_JSStageOpeString_US(opelst);
    if (qxcnt_type == CNTTP_GRPJS)
        return get_JSStageOpeString_GRP(opelst);
    // Without this, codes from an earlier call would stay beside an empty caption list.
    opelst.clear();
    return {};
}

QStringList TKZQXContestInfo::get_JSStageOpeString_US(QVector<int32_t> &opelst) const
{
    opelst.clear();
    QStringList caps;
    if (!qxcnt_Isactive)
        return caps;
    // Indexed by stage number; entries 0 and 1 are fillers that are not read below. Entry 5 is
    // needed because closed stage 4 offers the start of stage 5.
    const QString st[] = {QString(),
                          QString(),
                          tenroText(QStringLiteral("QXCNT_JSSTAGE_2")),
                          tenroText(QStringLiteral("QXCNT_JSSTAGE_3")),
                          tenroText(QStringLiteral("QXCNT_JSSTAGE_4")),
                          tenroText(QStringLiteral("QXCNT_JSSTAGE_5"))};
    const int32_t s = qxcnt_nowstage;
    // An open stage offers only its end, a closed one its continuation or the next stage: closed
    // stage 3 yields code 1 with st[3] and code 2 with st[4]. From stage 5 on both lists stay
    // empty.
    if (s == 1) {
        addOpe(caps, opelst, opeStart(), st[2], 2);
    } else if (s >= 2 && s <= 4) {
        if (qxcnt_stg_Isactive) {
            addOpe(caps, opelst, opeOver(), st[s], 0);
        } else {
            addOpe(caps, opelst, opeCont(), st[s], 1);
            addOpe(caps, opelst, opeStart(), st[s + 1], 2);
        }
    }
    return caps;
}

QStringList TKZQXContestInfo::get_JSStageOpeString_GRP(QVector<int32_t> &opelst) const
{
    opelst.clear();
    QStringList caps;
    if (!qxcnt_Isactive)
        return caps;
    const QString st2 = tenroText(QStringLiteral("QXCNT_JSUNTSTG_2"));
    // Same pattern as the individual variant, but it stops after stage 2: once stage 3 has begun,
    // no stage operation is offered.
    if (qxcnt_nowstage == 1) {
        addOpe(caps, opelst, opeStart(), st2, 2);
    } else if (qxcnt_nowstage == 2) {
        if (qxcnt_stg_Isactive) {
            addOpe(caps, opelst, opeOver(), st2, 0);
        } else {
            addOpe(caps, opelst, opeCont(), st2, 1);
            addOpe(caps, opelst, opeStart(), tenroText(QStringLiteral("QXCNT_JSUNTSTG_3")), 2);
        }
    }
    return caps;
}

QString TKZQXContestInfo::get_JSGmActiveOpeString(int32_t &gmope) const
{
    // Game play is switched on the series type, so a single knockout such as CNTTP_PSJS gets -1
    // and an empty text.
    if (qxcnt_type == CNTTP_JSPS_ALL)
        return get_JSGmActiveOpeString_US(gmope);
    if (qxcnt_type == CNTTP_JSGRP_ALL)
        return get_JSGmActiveOpeString_GRP(gmope);
    gmope = -1;
    return QString();
}

QString TKZQXContestInfo::get_JSGmActiveOpeString_US(int32_t &gmope) const
{
    // -1 stands for no operation and is set first, so the early return leaves a defined value. In
    // stages 3 and 4 the code is 0 to end running play and 1 to start it.
    gmope = -1;
    if (qxcnt_nowstage != 3 && qxcnt_nowstage != 4)
        return QString();
    if (qxcnt_game_Isactive) {
        gmope = 0;
        return tenroText(QStringLiteral("QXCNT_OPE_GMPYOVER"));
    }
    gmope = 1;
    return tenroText(QStringLiteral("QXCNT_OPE_GMPYSTART"));
}

QString TKZQXContestInfo::get_JSGmActiveOpeString_GRP(int32_t &gmope) const
{
    // Group series offer no such operation; -1 with an empty text keeps the result in the same
    // form as the individual variant.
    gmope = -1;
    return QString();
}

QString TKZQXContestInfo::get_JSALL_ShowInfo(const QString &pctid)
{
    const QStringList p = TTenroUtils::to_getStrLstBySplit(pctid, CNTID_SEP);
    int32_t chs = 0;
    if (p.size() < 4 || p[0] != CNTIDKD_JSALL || !to_Int(p[2], chs))
        return QString();
    QString s = p[3] == QLatin1String("1") ? tenroText(QStringLiteral("QXCNT_JSPSCLRINFO"))
                                           : tenroText(QStringLiteral("QXCNT_JSUNTCLRINFO"));
    // value() returns an empty string past the end of the list, so four parts are enough and a
    // missing year or period is filled in as blank.
    s = TTenroUtils::fill_Pmt(s, 1, p.value(4));
    s = TTenroUtils::fill_Pmt(s, 2, p.value(5));
    return TTenroUtils::fill_Pmt(s, 3, get_ChessTypeCaption(chs, false));
}

QString TKZQXContestInfo::get_SelfInPlg_GmingStr() const
{
    const IQXCntZone *z = qxCntEnv().ZONE;
    // The zone object may be absent. It is asked only about an open playing stage of a
    // CNTTP_CSM_PSPLG contest with qxcnt_selfinct set.
    if (!z || qxcnt_type != CNTTP_CSM_PSPLG || !qxcnt_selfinct || qxcnt_nowstage != CNTSTG_PLAYING
        || !qxcnt_stg_Isactive)
        return QString();
    return z->get_CsmCntPlgInfo(qxcnt_seqid, qxcnt_name);
}

TKZColor TKZQXContestInfo::get_CtType_Color() const
{
    // Decided by the type alone; official contests and series fall through to CLR_DEFAULT.
    switch (qxcnt_type) {
    case CNTTP_CSM_PSFANQI: return kzBgr(0x2E2E52);
    case CNTTP_CSM_PSDBSDT: return kzBgr(0x004000);
    case CNTTP_CSM_GRPDSDT: return kzBgr(0x800000);
    case CNTTP_CSM_GRPPCHG: return kzBgr(0xA6155A);
    case CNTTP_CSM_PSITRDT: return kzBgr(0x960DAE);
    case CNTTP_CSM_PSPLG: return kzBgr(0x800080);
    default: return CLR_DEFAULT;
    }
}

TKZColor TKZQXContestInfo::get_CtStage_Color() const
{
    // Registration is coloured only while its stage is open, so closed registration falls back to
    // CLR_DEFAULT, whereas the playing stage keeps its colour open or closed.
    if (qxcnt_nowstage == CNTSTG_REGIST && qxcnt_stg_Isactive)
        return kzBgr(0x0000FF);
    if (qxcnt_nowstage == CNTSTG_PLAYING)
        return kzBgr(0xFF0000);
    if (qxcnt_nowstage == CNTSTG_OVER)
        return kzBgr(0x808080);
    return CLR_DEFAULT;
}
