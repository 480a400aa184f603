/*
 * Follows a chess school lesson from the pupil's side: the teacher's actions arrive as NtRec_
 * calls and are replayed on the board in Mng_Scl, while the dNet_ calls, add_user and del_user
 * track who teaches, who holds the microphone and whose hand is up. NtRec_IniRmInfo takes over a
 * lesson's state on entry. Is_SclWorking, Usid_Mic, Is_SclPmHnd and Us_Hands are the shared state
 * behind the buttons and the list, so a method changes them first and calls upd_Capture and
 * upd_AllUsView afterwards. The pupil's own requests, for a raised hand or a returned microphone,
 * go out through gnrlTrsBean.
 */
#include "CFrameICHSSclLkOnRm.h"
#include "CKZWebBSUtil.h"
#include "CGoRoomParts.h"

#include "CKZGnrlTrsBean.h"
#include "CKZICQiPuSaver.h"
#include "CKZICSclLkOnMng.h"
#include "CSclClassCtrl.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QLabel>
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFrameICHSSclLkOnRm::TFrameICHSSclLkOnRm(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost,
                                         TTenroResourceMIX *resmix)
    : TFrameICHSSclBase(aowner, host, boardhost, resmix, false)
{
    setObjectName(QStringLiteral("TFrameICHSSclLkOnRm"));
    Is_recSound_Udp = true;
    Mng_Scl = std::make_unique<TKZICSclLkOnMng>(Panel_LeftBase, ResMix, BoardHost);
    Mng_Scl->on_Note = [this](const QString &t) { Show_KZFMsgDlg_Ifc(t); };
    // The base gets a bare pointer for resizing; ownership stays with Mng_Scl here.
    set_Board(Mng_Scl.get());
    Panel_Tools->hide();
    Cls->place_Clock(Label_RmOwnerInfo);
    Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
    Btn_Hand = GoRoomParts::text_Btn(this, "SBtn_SdSet_PHand", "SCM_PHAND");
    Btn_Hand->setCheckable(true);
    // Both buttons start disabled: a hand needs a running lesson and the teacher's permission, and
    // the return button needs the microphone to be held.
    Btn_Hand->setEnabled(false);
    // the hand and the return of the microphone sit in the sound bar, before its menu
    Lay_SdBar->insertWidget(3, Btn_Hand);
    SBtn_SdSet_Renp = GoRoomParts::text_Btn(this, "SBtn_SdSet_Renp", "SCM_RTMIC");
    SBtn_SdSet_Renp->setEnabled(false);
    Lay_SdBar->insertWidget(4, SBtn_SdSet_Renp);
    // A checkable button has already toggled when clicked fires, so a refused request must put the
    // old state back by hand.
    connect(Btn_Hand, &QPushButton::clicked, this, [this](bool on) {
        if (!do_Hand(on))
            Btn_Hand->setChecked(!on);
    });
    connect(SBtn_SdSet_Renp, &QPushButton::clicked, this, [this] { SBtn_SdSet_RenpClick(); });
}

TFrameICHSSclLkOnRm::~TFrameICHSSclLkOnRm()
{
    // A room freed without leaving (the program closing) still gives the microphone back.
    if (!Usid_Mic.isEmpty() && Usid_Mic == own_Id())
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doSnd_Scl_UsrRtMic(get_RoomNum());
    // The lesson's voice stops with the room, also when it goes without leaving (a server
    // change, a new login).
    if (Host && Rm_IsSound)
        Host->close_VoicePlayer();
    // The base's pointer is cleared before the board is freed, because the base part of this
    // object outlives Mng_Scl and would otherwise hold a dangling pointer.
    set_Board(nullptr);
    Mng_Scl.reset();
}

// ---- the teacher's actions

void TFrameICHSSclLkOnRm::NtRec_CLBD()
{
    Mng_Scl->set_ClrBoardAll();
    Mng_Scl->to_ResizeBdSize();
    clear_RecordInfo();
}

void TFrameICHSSclLkOnRm::NtRec_CBADMD()
{
    Mng_Scl->set_MngModeToAddStart();
}

void TFrameICHSSclLkOnRm::NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    // Pieces are placed only while the board is being set up, as on the teacher's board.
    if (Mng_Scl->Mng_Mode == 1)
        Mng_Scl->NtRec_CBADST(posx, posy, stcol, sttype);
}

void TFrameICHSSclLkOnRm::NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk)
{
    Mng_Scl->NtRec_AdMark(posx, posy, admk);
}

void TFrameICHSSclLkOnRm::NtRec_CBPYMD()
{
    // Play starts only out of the setup mode 1; in another mode the message changes nothing.
    if (Mng_Scl->Mng_Mode == 1)
        Mng_Scl->set_MngModeToCBPlay();
}

void TFrameICHSSclLkOnRm::NtRec_NBPYMD()
{
    Mng_Scl->set_NewBoardAll();
    Mng_Scl->to_ResizeBdSize();
    clear_RecordInfo();
}

void TFrameICHSSclLkOnRm::NtRec_LDQP(const QString &qpstr)
{
    // A record that does not load leaves the information page and the board size as they were.
    if (!Mng_Scl->doqp_LoadFromString(qpstr))
        return;
    Mng_Scl->to_ResizeBdSize();
    show_RecordInfo();
}

// The teacher's step index is not used: the board moves from where it stands.
void TFrameICHSSclLkOnRm::NtRec_GONEXT(int32_t)
{
    Mng_Scl->doqp_goNext();
}

void TFrameICHSSclLkOnRm::NtRec_GONEXT5(int32_t)
{
    Mng_Scl->doqp_goNext5();
}

void TFrameICHSSclLkOnRm::NtRec_GOEND(int32_t)
{
    Mng_Scl->doqp_goEnd();
}

void TFrameICHSSclLkOnRm::NtRec_GOPRES(int32_t)
{
    Mng_Scl->doqp_goPres();
}

void TFrameICHSSclLkOnRm::NtRec_GOPRES5(int32_t)
{
    Mng_Scl->doqp_goPres5();
}

void TFrameICHSSclLkOnRm::NtRec_GOSTART(int32_t)
{
    Mng_Scl->doqp_goStart();
}

void TFrameICHSSclLkOnRm::NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    // A record is only stepped through; moves come in the play and study modes.
    if (Mng_Scl->Mng_Mode <= 1 || Mng_Scl->Mng_Mode == 6)
        return;
    Mng_Scl->NtRec_GOSTEP(srcx, srcy, dstx, dsty, bgchg);
}

void TFrameICHSSclLkOnRm::NtRec_CLMK()
{
    Mng_Scl->clear_AddMark();
}

void TFrameICHSSclLkOnRm::NtRec_STDBG()
{
    Mng_Scl->set_ToStudy(true);
}

void TFrameICHSSclLkOnRm::NtRec_STDED()
{
    Mng_Scl->set_ToStudy(false);
}

// ---- entering a running lesson

void TFrameICHSSclLkOnRm::NtRec_IniRmInfo(int32_t rmid, bool issound, const QString &owner_id,
                                          const QString &owner_nick, int32_t owner_level, const QString &micuserid,
                                          int32_t disnettm, bool candgm, bool canhnd, int32_t rmmode,
                                          const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                                          const QStringList &ushndlst, const TICPieceList &addstlist,
                                          const TICMarkList &admklist, const TICMoveList &stplaymvlist,
                                          const TICMoveList &ststdymvlist, const TICMarkList &stdymklist)
{
    (void)owner_level;
    // Empty ids are skipped, since an empty entry would stand for a raised hand that belongs to
    // nobody.
    for (const QString &id : ushndlst)
        if (!id.isEmpty())
            Us_Hands.insert(id);
    set_RoomNum(rmid);
    UsId_Owner = owner_id;
    UsNick_Owner = owner_nick;
    Usid_Mic = micuserid;
    Is_SclPmDgm = candgm;
    Is_SclPmHnd = canhnd;
    // Rows go in through the base's add_user here and in the loop below. The override takes the
    // teacher's id as his arrival and, with Is_SclWorking set, would hand him the microphone
    // although micuserid may name a pupil.
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        TFrameICHSSclBase::add_user(*me, false);
    bool teacherAway = false;
    // An empty microphone id means that no lesson runs. With a holder given, a teacher the hall
    // does not know counts as away for the moment, and the lesson still counts as running.
    if (micuserid.isEmpty()) {
        Is_SclWorking = false;
    } else {
        Is_SclWorking = true;
        const TTenroUserInfo *t = Host ? Host->get_UserInfo_InAll(owner_id) : nullptr;
        if (t)
            set_RmOwnerUser(t);
        else
            teacherAway = true;
    }
    // This must come after Is_SclWorking is settled, because the override lets sound through only
    // while a lesson runs.
    set_IsSound(issound);
    // Only users the hall knows: a bare id is no row.
    for (const QString &id : uslist)
        if (const TTenroUserInfo *u = Host ? Host->get_UserInfo_InAll(id) : nullptr)
            TFrameICHSSclBase::add_user(*u, true);
    Mng_Scl->NtIniMng_ALL(rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    Mng_Scl->to_ResizeBdSize();
    if (rmmode == 6 || rmmode == 7)
        show_RecordInfo();
    if (teacherAway) {
        // Called once the list and board are filled: it gives the microphone to the teacher,
        // replacing micuserid, and starts the clock with the remaining disnettm.
        dNet_SclRc_OwDisnt(disnettm);
    } else if (!Is_SclWorking) {
        Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
        // Without a lesson nothing may linger from the lists passed in: sound, hands and the hand
        // permission go off, while diagrams become free for everyone.
        set_IsSound(false);
        Is_SclPmHnd = false;
        Us_Hands.clear();
        dNet_SclRc_PmFtDgm(true);
    }
    SBtn_SdSet_Renp->setEnabled(false);
    Btn_Hand->setEnabled(Is_SclWorking && Is_SclPmHnd && !teacherAway);
    Btn_Hand->setChecked(Us_Hands.contains(own_Id()));
    upd_AllUsView();
}

void TFrameICHSSclLkOnRm::set_RoomNum(int32_t roomnum)
{
    TFrameICHSSclBase::set_RoomNum(roomnum);
    // The notice is fetched once per room object; a later call with a room number does not repeat
    // it.
    if (!Notice_Shown && Host) {
        Notice_Shown = true;
        Web_Owner->add_WebShowMsg(Host->get_RoomNotice(roomnum));
    }
}

void TFrameICHSSclLkOnRm::set_IsSound(bool issound)
{
    // Sound requested with no lesson running ends up as no sound, so the player is closed below
    // instead of opened.
    TFrameICHSSclBase::set_IsSound(issound && Is_SclWorking);
    if (!Host)
        return;
    if (Rm_IsSound) {
        Host->open_VoicePlayer();
        Host->send_UdpHello();
    } else {
        Host->close_VoicePlayer();
    }
}

void TFrameICHSSclLkOnRm::set_RmOwnerUser(const TTenroUserInfo *usinfo)
{
    // Without a user only the line changes; UsId_Owner stays, so that a teacher who comes back is
    // still recognised.
    if (!usinfo) {
        Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
        return;
    }
    UsId_Owner = usinfo->user_id;
    show_OwnerLine(*usinfo);
}

// ---- the teacher away, back and gone

int32_t TFrameICHSSclLkOnRm::owDisNet_Secs() const
{
    return Cls->OwDs_Left;
}

void TFrameICHSSclLkOnRm::dNet_SclRc_OwDisnt(int wtsnd)
{
    // The base version is called on purpose: the override would see the teacher's id, end the
    // lesson and clear the microphone, but here he is only expected back.
    TFrameICHSSclBase::del_user(UsId_Owner);
    QString note = tenroText("SCM_PUNT11");
    note.replace(QStringLiteral("%1%"), UsNick_Owner);
    // The microphone falls to the absent teacher, so a pupil who was speaking stops capturing in
    // upd_Capture.
    Usid_Mic = UsId_Owner;
    upd_Capture();
    Cls->start_CountDown(wtsnd);
    Is_SclWorking = true;
    Btn_Hand->setEnabled(false);
    SBtn_SdSet_Renp->setEnabled(false);
    upd_AllUsView();
    Label_RmOwnerInfo->setText(note);
    add_Notice(note);
}

void TFrameICHSSclLkOnRm::Timer_OwDsNetTimer()
{
    Cls->Timer_OwDsNetTimer();
}

void TFrameICHSSclLkOnRm::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    TFrameICHSSclBase::add_user(usinfo, isroom_user);
    // The empty check keeps a user without an id from matching a UsId_Owner that is not set yet.
    if (usinfo.user_id.isEmpty() || usinfo.user_id != UsId_Owner)
        return;
    // The teacher is back in a lesson that was waiting or running: the clock stops and he holds
    // the microphone again, whoever had it before. With no lesson, only his line and the list are
    // refreshed.
    if (Cls->Timer_OwDsNet->isActive() || Cls->count_DownShown() || Is_SclWorking) {
        if (Rm_IsSound && Host)
            Host->send_UdpHello();
        Cls->stop_CountDown();
        Usid_Mic = UsId_Owner;
        upd_Capture();
        Btn_Hand->setEnabled(Is_SclPmHnd);
        Btn_Hand->setChecked(Us_Hands.contains(own_Id()));
    }
    set_RmOwnerUser(&usinfo);
    upd_AllUsView();
}

void TFrameICHSSclLkOnRm::del_user(const QString &userid)
{
    TFrameICHSSclBase::del_user(userid);
    // An empty id could equal an unset UsId_Owner and be taken for the teacher leaving.
    if (userid.isEmpty())
        return;
    if (userid != UsId_Owner) {
        // a pupil who leaves with the microphone leaves it to the teacher
        if (userid == Usid_Mic)
            dNet_SclRc_WhoMicPw(UsId_Owner, 4);
        return;
    }
    // From here on the teacher himself has gone, which ends the lesson. UsId_Owner is kept, so
    // add_user knows him if he returns.
    Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
    set_IsSound(false);
    add_Notice(tenroText("MSG_USRMOWNEREXIT"));
    // Cleared before upd_Capture, which goes by the microphone holder.
    Usid_Mic.clear();
    upd_Capture();
    Cls->stop_CountDown();
    Is_SclWorking = false;
    Is_SclPmHnd = false;
    Us_Hands.clear();
    // with no teacher nobody forbids diagrams, also to a study window already open
    dNet_SclRc_PmFtDgm(true);
    Btn_Hand->setChecked(false);
    Btn_Hand->setEnabled(false);
    SBtn_SdSet_Renp->setEnabled(false);
    upd_AllUsView();
}

bool TFrameICHSSclLkOnRm::do_Hand(bool up)
{
    // Only raising is checked. Lowering always goes through, so a hand can come down even after
    // the permission or the lesson has ended.
    if (up && (!Is_SclWorking || !Is_SclPmHnd))
        return false;
    // Only the request is sent; Us_Hands is left alone here.
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->doSnd_Scl_UsDoHnd(get_RoomNum(), up);
    return true;
}

void TFrameICHSSclLkOnRm::dNet_SclRc_PmFtHnd(bool ispms)
{
    // Every change of the permission starts the hands afresh, the pupil's own included.
    Us_Hands.clear();
    TFrameICHSSclBase::dNet_SclRc_PmFtHnd(ispms);
    // A pupil who is speaking gets no hand button, even when hands are allowed.
    Btn_Hand->setEnabled(ispms && Is_SclWorking && Usid_Mic != own_Id());
    Btn_Hand->setChecked(false);
}

void TFrameICHSSclLkOnRm::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    // Read before the base call takes in the new holder; afterwards it could no longer be told
    // that the pupil was the one speaking.
    const bool had = !me.isEmpty() && Usid_Mic == me;
    TFrameICHSSclBase::dNet_SclRc_WhoMicPw(usid, opmark);
    // voice comes by datagrams again once the pupil no longer speaks
    if (had && usid != me && Rm_IsSound && Host)
        Host->send_UdpHello();
    // The pupil now speaks: his hand comes down and is locked, and the return button opens. No
    // notice is written in this case.
    if (!me.isEmpty() && usid == me) {
        Us_Hands.remove(me);
        Btn_Hand->setChecked(false);
        Btn_Hand->setEnabled(false);
        SBtn_SdSet_Renp->setEnabled(true);
        upd_AllUsView();
        return;
    }
    if (Is_SclPmHnd && Is_SclWorking) {
        Btn_Hand->setEnabled(true);
        Btn_Hand->setChecked(Us_Hands.contains(me));
    }
    SBtn_SdSet_Renp->setEnabled(false);
    // A holder the hall does not know gets no notice, as there is no nickname to show.
    if (const TTenroUserInfo *holder = Host ? Host->get_UserInfo_InAll(usid) : nullptr) {
        QString note;
        if (usid == UsId_Owner) {
            note = get_SdOpeNoteStr(opmark);
        } else {
            // Being given the microphone answers the raised hand, so it is dropped before the list
            // is redrawn.
            Us_Hands.remove(usid);
            note = get_SdOpeNoteStr(opmark, holder->user_nickname);
        }
        if (!note.isEmpty())
            add_SysInfo(note);
    }
    upd_AllUsView();
}

void TFrameICHSSclLkOnRm::SBtn_SdSet_RenpClick()
{
    const QString me = own_Id();
    // Disabled before the check, so a second click cannot send the return twice.
    SBtn_SdSet_Renp->setEnabled(false);
    // only the pupil holding it gives it back
    if (me.isEmpty() || Usid_Mic != me)
        return;
    // The teacher is entered as holder at once, without waiting for the server, and only the
    // pupil's own row needs a new picture.
    Usid_Mic = UsId_Owner;
    fill_Role(doUs_LstVw_GetUsItem(ListView_UserAll, me));
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->doSnd_Scl_UsrRtMic(get_RoomNum());
    upd_Capture();
}

// ---- leaving

void TFrameICHSSclLkOnRm::exit_Room()
{
    Cls->stop_CountDown();
    // The microphone goes back before the room is left, so that the lesson keeps a speaker.
    if (!Usid_Mic.isEmpty() && Usid_Mic == own_Id()) {
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->doSnd_Scl_UsrRtMic(get_RoomNum());
        // With the teacher entered as holder, the destructor finds nothing to give back and does
        // not send the return again.
        Usid_Mic = UsId_Owner;
        upd_Capture();
    }
    if (Host) {
        // the lesson's voice stops with the room
        if (Rm_IsSound)
            Host->close_VoicePlayer();
        // Closing is asked for last, after the microphone and the voice player have been dealt
        // with.
        Host->post_CloseRoom(get_RoomNum());
    }
}
