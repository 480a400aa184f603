// School relays: the teacher's board actions to the listeners' rooms, a listener entering the
// teacher's room, school rooms opened with their whole state (a listener's room, 1/1020-1/1025,
// and the teacher's own room when the teacher comes back, 1/1026), and the voice's way out.
#include "CQXMGoDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMSound.h"
#include "CTenroFrameInterface.h"
#include "IRoomRegistry.h"

namespace qxmgodesk_school {

// The open room of that number when it has that frame type; a room of another type keeps the
// number and is left alone (null, found = true).
TTenroFrameInterface *open_Of(TQXMRoomTabs &tabs, int32_t roomid, int frmtp, bool &found)
{
    TTenroFrameInterface *f = tabs.frame(roomid);
    found = f != nullptr;
    return f && f->get_RoomType() == frmtp ? f : nullptr;
}

// The base frame keeps the voice; the state goes to rooms that take it.
void hand_State(TTenroFrameInterface *frm, const TGoSclRmState &st)
{
    frm->set_IsSound(st.issound);
    if (auto *ini = dynamic_cast<IGoSclRmIni *>(frm))
        ini->ini_SclRmState(st);
}

// The listener's room under that number, or null.
IGoSclLkOnRoom *sclLkOnRoom(TQXMRoomTabs &tabs, int32_t rmid)
{
    TTenroFrameInterface *f = tabs.frame(rmid);
    if (!f || f->get_RoomType() != FRMTP_CLASS_LKON)
        return nullptr;
    return dynamic_cast<IGoSclLkOnRoom *>(f);
}

} // namespace qxmgodesk_school

using qxmgodesk_school::sclLkOnRoom;

// ---- the teacher's board to the listeners -----------------------------------------------------

void TQXMGoDesk::dotrs_SclLkOnRmGoStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_AddStone(posx, posy, stcol);
}

void TQXMGoDesk::dotrs_SclLkOnRmGoMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_AddMark(posx, posy, mark);
}

void TQXMGoDesk::dotrs_SclLkOnRmClrMark(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_ClrMarks();
}

void TQXMGoDesk::dotrs_SclLkOnRmGoPres(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_GoPres();
}

void TQXMGoDesk::dotrs_SclLkOnRmGoPres5(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_GoPres5();
}

void TQXMGoDesk::dotrs_SclLkOnRmGoStart(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_GoStart();
}

void TQXMGoDesk::dotrs_SclLkOnRmGoNext(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_GoNext();
}

void TQXMGoDesk::dotrs_SclLkOnRmGoNext5(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_GoNext5();
}

void TQXMGoDesk::dotrs_SclLkOnRmGoJump(int32_t rmid, int32_t stidx)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_GoJump(stidx);
}

void TQXMGoDesk::dotrs_SclLkOnRmRBdSz(int32_t rmid, int32_t bdsize)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_ResetBDSize(bdsize);
}

void TQXMGoDesk::dotrs_SclLkOnRmLoadSGF(int32_t rmid, const QString &sgf)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_LoadSGFString(sgf);
}

void TQXMGoDesk::dotrs_SclLkOnRmBgPlay(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_SetStudyPlay();
}

void TQXMGoDesk::dotrs_SclLkOnRmEndPlay(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_SetStudyOnly();
}

void TQXMGoDesk::dotrs_SclLkOnRmClrSGF(int32_t rmid)
{
    if (IGoSclLkOnRoom *rm = sclLkOnRoom(m_Tabs, rmid))
        rm->net_ClrSGF();
}

void TQXMGoDesk::dotrs_CmUserToSCLRM(int32_t rmid, const QString &usid, int32_t port)
{
    TTenroFrameInterface *f = m_Tabs.frame(rmid);
    if (!f || f->get_RoomType() != FRMTP_CLASS)
        return;
    auto *rm = dynamic_cast<IGoSclTeacherRoom *>(f);
    const TTenroUserInfo *us = m_Session.hall_User(usid);
    if (rm && us)
        rm->add_userByIP(*us, port);
}

// ---- voice ------------------------------------------------------------------------------------

void TQXMGoDesk::doNt_Snd_SclRmSdSound(int32_t rmid, const QByteArray &sddata)
{
    m_Sound.send_Voice(rmid, sddata);
}

void TQXMGoDesk::doNt_Snd_CgRecSoundTp(int32_t rmid, bool isudp)
{
    m_Sound.send_RecvMode(rmid, isudp);
}

bool TQXMGoDesk::Is_HaveVoiceRm()
{
    return m_Sound.has_VoiceRoom();
}

// ---- rooms opened with their whole state ----------------------------------------------------

void TQXMGoDesk::dotrs_CrtStudyLookOnRM(const TGoSclRmState &st)
{
    bool found = false;
    TTenroFrameInterface *frm = qxmgodesk_school::open_Of(m_Tabs, st.roomid, FRMTP_CLASS_LKON, found);
    if (!frm && !found)
        frm = m_Entry.open_StudyLookOn(st.roomid);
    // No frame: the school look-on room cannot be made in this build, or the number is taken.
    if (frm)
        qxmgodesk_school::hand_State(frm, st);
}

void TQXMGoDesk::dotrs_CrtSchoolRoom(const TGoSclRmState &st)
{
    bool found = false;
    TTenroFrameInterface *frm = qxmgodesk_school::open_Of(m_Tabs, st.roomid, FRMTP_CLASS, found);
    if (!frm && !found) {
        m_Entry.open_SchoolRoom(st.roomid, st.issound);
        frm = qxmgodesk_school::open_Of(m_Tabs, st.roomid, FRMTP_CLASS, found);
    }
    if (frm)
        qxmgodesk_school::hand_State(frm, st);
}
