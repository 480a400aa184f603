#include "CFrameCCHSSclLkOnRm.h"

#include "CCChsNetStates.h"
#include "CKZCCSclLkOnMng.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICChsPlayRoomHost.h"

#include <QPlainTextEdit>

TFrameCCHSSclLkOnRm::TFrameCCHSSclLkOnRm(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost,
                                         TTenroResourceMIX *resmix)
    : TFrameCCHSSclRoomBase(aowner, host, boardhost, resmix)
{
    Mng_Scl = std::make_unique<TKZCCSclLkOnMng>(Panel_LeftTopBase, resmix, boardhost);
    Panel_Tools->hide();
}

TFrameCCHSSclLkOnRm::~TFrameCCHSSclLkOnRm() = default;

TKZCCSclBoardBase *TFrameCCHSSclLkOnRm::board() const
{
    return Mng_Scl.get();
}

void TFrameCCHSSclLkOnRm::show_QPInfo()
{
    Memo_QPInfo->setPlainText(Mng_Scl->Manul_Chs->get_QPInfoShowStrListSimple().join(QLatin1Char('\n')));
}

void TFrameCCHSSclLkOnRm::NtRec_IniRmInfo(const TCCSclRmState &st)
{
    UsId_Owner = st.owner_id;
    UsNick_Owner = st.owner_nick;
    Usid_Mic = st.micuserid;
    Is_SclWorking = !st.micuserid.isEmpty();
    set_IsSound(st.issound);
    Is_SclPmDgm = st.candgm;
    Is_SclPmHnd = st.canhnd;
    add_userList(st.uslist);
    Mng_Scl->NtIniMng_ALL(board_State(st));
    if (Mng_Scl->Mng_Mode == SCLMD_QP || Mng_Scl->Mng_Mode == SCLMD_QPSTUDY)
        show_QPInfo();
    if (!UsNick_Owner.isEmpty())
        add_RmNote(tenroText("SCM_TEACHER") + QStringLiteral(": ") + UsNick_Owner);
}

void TFrameCCHSSclLkOnRm::NtRc_SvSingQP(const QString &qpinfo)
{
    if (Mng_Scl->doqp_LoadFromString(qpinfo))
        show_QPInfo();
}

void TFrameCCHSSclLkOnRm::del_user(const QString &userid)
{
    TFrameCCHSSclRoomBase::del_user(userid);
    if (!UsId_Owner.isEmpty() && userid == UsId_Owner) {
        // the teacher left: the lesson is over
        Is_SclWorking = false;
        Usid_Mic.clear();
        add_RmNote(tenroText("SCM_OWNEREXIT"));
    }
}

void TFrameCCHSSclLkOnRm::dNet_SclRc_OwDisnt(int)
{
    Is_SclWorking = true;
}

void TFrameCCHSSclLkOnRm::dNet_SclRc_OwDsOff()
{
}

void TFrameCCHSSclLkOnRm::NtRec_CLBD()
{
    Mng_Scl->NtRec_CLBD();
    Memo_QPInfo->clear();
}

void TFrameCCHSSclLkOnRm::NtRec_CBADMD()
{
    Mng_Scl->NtRec_CBADMD();
}

void TFrameCCHSSclLkOnRm::NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    Mng_Scl->NtRec_CBADST(posx, posy, stcol, sttype);
}

void TFrameCCHSSclLkOnRm::NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk)
{
    Mng_Scl->NtRec_AdMark(posx, posy, admk);
}

void TFrameCCHSSclLkOnRm::NtRec_CBPYMD()
{
    Mng_Scl->NtRec_CBPYMD();
}

void TFrameCCHSSclLkOnRm::NtRec_NBPYMD()
{
    Mng_Scl->NtRec_NBPYMD();
    Memo_QPInfo->clear();
}

void TFrameCCHSSclLkOnRm::NtRec_LDQP(const QString &qpstr)
{
    if (Mng_Scl->doqp_LoadFromString(qpstr))
        show_QPInfo();
}

void TFrameCCHSSclLkOnRm::NtRec_GONEXT(int32_t stpidx)
{
    Mng_Scl->NtRec_GONEXT(stpidx);
}

void TFrameCCHSSclLkOnRm::NtRec_GONEXT5(int32_t stpidx)
{
    Mng_Scl->NtRec_GONEXT5(stpidx);
}

void TFrameCCHSSclLkOnRm::NtRec_GOEND(int32_t stpidx)
{
    Mng_Scl->NtRec_GOEND(stpidx);
}

void TFrameCCHSSclLkOnRm::NtRec_GOPRES(int32_t stpidx)
{
    Mng_Scl->NtRec_GOPRES(stpidx);
}

void TFrameCCHSSclLkOnRm::NtRec_GOPRES5(int32_t stpidx)
{
    Mng_Scl->NtRec_GOPRES5(stpidx);
}

void TFrameCCHSSclLkOnRm::NtRec_GOSTART(int32_t stpidx)
{
    Mng_Scl->NtRec_GOSTART(stpidx);
}

void TFrameCCHSSclLkOnRm::NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    Mng_Scl->NtRec_GOSTEP(srcx, srcy, dstx, dsty);
}

void TFrameCCHSSclLkOnRm::NtRec_CLMK()
{
    Mng_Scl->NtRec_CLMK();
}

void TFrameCCHSSclLkOnRm::NtRec_STDBG()
{
    Mng_Scl->NtRec_STDBG();
}

void TFrameCCHSSclLkOnRm::NtRec_STDED()
{
    Mng_Scl->NtRec_STDED();
}
