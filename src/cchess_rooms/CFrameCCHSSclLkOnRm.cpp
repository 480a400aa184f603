/*
 * Runs the listener's side of a lesson: server messages about the board go on to the board
 * manager, and messages about people change the teacher's presence, the microphone holder, the
 * raised hands and the permissions. NtRec_IniRmInfo sets the whole state on entry, and the later
 * messages change it piece by piece. Usid_Mic, UsId_Owner, Is_SclWorking and Hands are shared by
 * nearly all the handlers. After a change of Usid_Mic the capture has to be brought up to date,
 * and Is_SclWorking must be right before set_IsSound is called.
 */
#include "CFrameCCHSSclLkOnRm.h"
#include "CGoRoomParts.h"
#include "CKZWebBSUtil.h"

#include "CCChsNetStates.h"
#include "CKZCCSclLkOnMng.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICChsPlayRoomHost.h"

#include "CACMWaveIn.h"
#include "CDlgCChsQPStudy.h"
#include "CSclClassCtrl.h"
#include "CSclRoomTools.h"
#include "CTENRONETTransActionRoot.h"
#include "ICChsSclRoomHost.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

TFrameCCHSSclLkOnRm::TFrameCCHSSclLkOnRm(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost,
                                         TTenroResourceMIX *resmix)
    : TFrameCCHSSclRoomBase(aowner, host, boardhost, resmix, false)
{
    // The manager draws into Panel_LeftTopBase, which the base constructor has made by now; until
    // this line board() returns null.
    Mng_Scl = std::make_unique<TKZCCSclLkOnMng>(Panel_LeftTopBase, resmix, boardhost);
    // what the teacher's board sends and this one cannot take is told, as on the other games' boards
    Mng_Scl->show_Msg = [this](const QString &t) { Show_KZFMsgDlg_Ifc(t); };
    Panel_Tools->hide();
    // The room counts as one without a lesson until NtRec_IniRmInfo brings its state.
    Is_SclWorking = false;
    Is_recSound_Udp = true;
    Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
    SBtn_SdSet_PHand = GoRoomParts::text_Btn(this, "SBtn_SdSet_PHand", "SCM_PHAND");
    SBtn_SdSet_PHand->setCheckable(true);
    SBtn_SdSet_PHand->setEnabled(false);
    SBtn_SdSet_Renp = GoRoomParts::text_Btn(this, "SBtn_SdSet_Renp", "SCM_RTMIC");
    SBtn_SdSet_Renp->setEnabled(false);
    // The base's bar holds volume, microphone and settings at 0, 1 and 2. Inserting at 2 and 3
    // gives volume, microphone, hand, give back, settings.
    Lay_SdBar->insertWidget(2, SBtn_SdSet_PHand);
    Lay_SdBar->insertWidget(3, SBtn_SdSet_Renp);
    // The wanted state comes from Hands and not from the button, which has already toggled itself
    // when clicked arrives.
    connect(SBtn_SdSet_PHand, &QPushButton::clicked, this, [this] { dNet_Snd_ACHnd(!Hands.contains(own_Id())); });
    connect(SBtn_SdSet_Renp, &QPushButton::clicked, this, [this] { SBtn_SdSet_RenpClick(); });
    // a platform manager is not the one to call a moderator
    Tools->prep_Menu = [this] {
        const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
        Tools->Menu_CallMng->setEnabled(!(me && me->ustype_IsNormMng()));
    };
}

TFrameCCHSSclLkOnRm::~TFrameCCHSSclLkOnRm()
{
    // the main window may be going too: the own id from the program's context, not from it
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // After exit_Room the holder is already the teacher, so 201 is not sent a second time from
    // here.
    if (me && !me->user_id.isEmpty() && Usid_Mic == me->user_id)
        TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(Room_Num)});
    // Freed without leaving (server change, login again): the lesson's voice stops with the room.
    // The main window frees its rooms while its hosts are whole.
    if (Rm_IsSound && SclHost)
        SclHost->close_VoicePlayer();
}

TKZCCSclBoardBase *TFrameCCHSSclLkOnRm::board() const
{
    return Mng_Scl.get();
}

void TFrameCCHSSclLkOnRm::show_QPInfo()
{
    show_RecordInfo();
}

// The order matters: the plain fields, then whether a lesson runs, then sound, users and board,
// and last the buttons and role icons, which depend on all of these.
void TFrameCCHSSclLkOnRm::NtRec_IniRmInfo(const TCCSclRmState &st)
{
    set_RoomNum(st.rmid);
    UsId_Owner = st.owner_id;
    UsNick_Owner = st.owner_nick;
    Usid_Mic = st.micuserid;
    Is_SclPmDgm = st.candgm;
    Is_SclPmHnd = st.canhnd;
    // no microphone holder: no lesson runs
    Is_SclWorking = !st.micuserid.isEmpty();
    bool away = false;
    if (Is_SclWorking) {
        // The teacher is looked up in the hall. A lesson with a microphone holder but no teacher
        // there means he lost his connection, and the count-down starts below.
        if (const TTenroUserInfo *t = Host ? Host->get_UserInfo_InAll(st.owner_id) : nullptr)
            set_RmOwnerUser(t);
        else
            away = true;
    }
    // Follows Is_SclWorking, which the override combines with the flag: with issound true and no
    // microphone holder the sound still ends up off.
    set_IsSound(st.issound);
    // the teacher listed at the entry is not a teacher coming back: the microphone stays where
    // the room state has it
    Is_Entering = true;
    add_userList(st.uslist, st.ushndlst);
    Is_Entering = false;
    // The mode tested next is the manager's own after loading, not the one the message carried.
    Mng_Scl->NtIniMng_ALL(board_State(st));
    if (Mng_Scl->Mng_Mode == SCLMD_QP || Mng_Scl->Mng_Mode == SCLMD_QPSTUDY)
        show_QPInfo();
    if (!UsNick_Owner.isEmpty())
        add_RmNote(tenroText("SCM_TEACHER") + QStringLiteral(": ") + UsNick_Owner);
    SBtn_SdSet_Renp->setEnabled(false);
    if (away) {
        // The time already granted by the server is passed on, so someone who enters late joins
        // the count-down under way.
        dNet_SclRc_OwDisnt(st.disnettm);
    } else if (Is_SclWorking) {
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
        SBtn_SdSet_PHand->setChecked(Hands.contains(own_Id()));
    } else {
        Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
        set_IsSound(false);
        Is_SclPmHnd = false;
        SBtn_SdSet_PHand->setEnabled(false);
        // Without a lesson this permission is open to the listeners, whatever st.candgm said
        // above.
        dNet_SclRc_PmFtDgm(true);
    }
    upd_AllUsView();
}

void TFrameCCHSSclLkOnRm::NtRc_SvSingQP(const QString &qpinfo)
{
    // A record that does not load leaves the information pane as it was.
    if (Mng_Scl->doqp_LoadFromString(qpinfo))
        show_QPInfo();
}

void TFrameCCHSSclLkOnRm::set_RoomNum(int32_t roomnum)
{
    TFrameCCHSSclRoomBase::set_RoomNum(roomnum);
    // The flag is set when a host is there, so an earlier call without one does not use the notice
    // up.
    if (!Notice_Shown && SclHost) {
        Notice_Shown = true;
        Web_Owner->add_WebShowMsg(SclHost->get_RoomNotice(roomnum));
    }
}

void TFrameCCHSSclLkOnRm::set_IsSound(bool issound)
{
    // only a running lesson plays its voice
    TFrameCCHSSclRoomBase::set_IsSound(issound && Is_SclWorking);
    if (!SclHost)
        return;
    // Tests the stored flag and not the argument, because the line above may have turned a true
    // into a false.
    if (Rm_IsSound) {
        SclHost->open_VoicePlayer();
        SclHost->send_UdpHello();
    } else {
        SclHost->close_VoicePlayer();
    }
}

// Null stands for a teacher who is gone and clears UsId_Owner. UsNick_Owner keeps its value.
void TFrameCCHSSclLkOnRm::set_RmOwnerUser(const TTenroUserInfo *usinfo)
{
    if (!usinfo) {
        UsId_Owner.clear();
        Label_RmOwnerInfo->setText(tenroText("MSG_USRMOWNEREXIT"));
        return;
    }
    UsId_Owner = usinfo->user_id;
    Label_RmOwnerInfo->setText(owner_Line(*usinfo));
}

void TFrameCCHSSclLkOnRm::add_user(const TTenroUserInfo &usinfo, bool isroom_user)
{
    // Recognises the teacher's return by UsId_Owner, which survives a lost connection but is
    // cleared once he has really left. After that he is added like any other user.
    if (!Is_Entering && !usinfo.user_id.isEmpty() && usinfo.user_id == UsId_Owner
        && (Cls->Timer_OwDsNet->isActive() || Cls->count_DownShown() || Is_SclWorking)) {
        // the teacher is back: his voice finds this client again
        if (SclHost)
            SclHost->send_UdpHello();
        Cls->stop_CountDown();
        SBtn_SdSet_PHand->setEnabled(Is_SclPmHnd);
        SBtn_SdSet_PHand->setChecked(Hands.contains(own_Id()));
        Is_SclWorking = true;
        // The microphone falls back to the teacher even if this listener held it, and upd_Capture
        // then closes the own one.
        Usid_Mic = UsId_Owner;
        upd_Capture();
        set_RmOwnerUser(&usinfo);
    }
    // Comes last because the base draws the role icon and sorts from the fields set above.
    TFrameCCHSSclRoomBase::add_user(usinfo, isroom_user);
}

void TFrameCCHSSclLkOnRm::del_user(const QString &userid)
{
    TFrameCCHSSclRoomBase::del_user(userid);
    if (userid.isEmpty())
        return;
    if (userid == UsId_Owner) {
        // the teacher left: the lesson is over
        set_RmOwnerUser(nullptr);
        // Cleared before set_IsSound, so the voice player is closed with the lesson.
        Is_SclWorking = false;
        set_IsSound(false);
        add_Notice(tenroText("MSG_USRMOWNEREXIT"));
        SBtn_SdSet_Renp->setEnabled(false);
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(false);
        Usid_Mic.clear();
        upd_Capture();
        Cls->stop_CountDown();
        // Drops every raised hand; the icons and the order follow with upd_AllUsView below.
        upd_AllUsPwHnd();
        Is_SclPmHnd = false;
        dNet_SclRc_PmFtDgm(true);
        upd_AllUsView();
    } else if (userid == Usid_Mic) {
        // A pupil left while holding the microphone: it passes to the teacher by the same path as
        // a message from the server.
        dNet_SclRc_WhoMicPw(UsId_Owner, 4);
    }
}

// The teacher's row goes, but UsId_Owner and Is_SclWorking stay. add_user needs them to know him
// when he returns, and dNet_SclRc_OwDsOff needs the id to end the lesson.
void TFrameCCHSSclLkOnRm::dNet_SclRc_OwDisnt(int wtsnd)
{
    if (QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, UsId_Owner))
        delete it;
    set_UserCount();
    QString text = tenroText("SCM_PUNT11");
    text.replace(QStringLiteral("%1%"), UsNick_Owner);
    SBtn_SdSet_Renp->setEnabled(false);
    SBtn_SdSet_PHand->setEnabled(false);
    Usid_Mic = UsId_Owner;
    upd_Capture();
    Cls->start_CountDown(wtsnd);
    Is_SclWorking = true;
    Label_RmOwnerInfo->setText(text);
    add_Notice(text);
}

// del_user clears UsId_Owner while it runs, so it is given a copy and not a reference to the
// member.
void TFrameCCHSSclLkOnRm::dNet_SclRc_OwDsOff()
{
    // the waiting is over: the teacher is not coming back
    const QString owner = UsId_Owner;
    if (!owner.isEmpty())
        del_user(owner);
}

void TFrameCCHSSclLkOnRm::dNet_SclRc_WhoMicPw(const QString &usid, int opmark)
{
    const QString me = own_Id();
    const bool had = !me.isEmpty() && Usid_Mic == me;
    const bool mine = !me.isEmpty() && usid == me;
    // The former and the new holder are worked out above, before this line overwrites the old one.
    Usid_Mic = usid;
    // Someone else's turn closes the own microphone at once. The own turn waits until its notice
    // has been shown, further down.
    if (!mine)
        upd_Capture();
    if (had && SclHost)
        SclHost->send_UdpHello();
    if (mine) {
        // Whoever gets the microphone no longer asks for it, so his hand goes down; for another
        // pupil the same is done below.
        Hands.remove(me);
        SBtn_SdSet_PHand->setChecked(false);
        SBtn_SdSet_PHand->setEnabled(false);
        // He reads that the microphone is his before anything its opening has to say.
        add_Notice(tenroText("SCM_PUNT9"));
        SBtn_SdSet_Renp->setEnabled(true);
        upd_Capture();
        upd_AllUsView();
        return;
    }
    if (Is_SclPmHnd) {
        SBtn_SdSet_PHand->setEnabled(true);
        SBtn_SdSet_PHand->setChecked(Hands.contains(me));
    }
    SBtn_SdSet_Renp->setEnabled(false);
    // A holder the hall does not know gets no note, but the rows are still redrawn.
    if (auto *holder = const_cast<TTenroUserInfo *>(hall_User(usid))) {
        QString note;
        if (usid == UsId_Owner) {
            note = get_SdOpeNoteStr(opmark);
        } else {
            Hands.remove(usid);
            note = get_SdOpeNoteStr(opmark, holder->user_nickname);
        }
        if (!note.isEmpty())
            add_SysInfo(note);
    }
    upd_AllUsView();
}

void TFrameCCHSSclLkOnRm::SBtn_SdSet_RenpClick()
{
    SBtn_SdSet_Renp->setEnabled(false);
    // The change is made here without waiting for the server, so upd_Capture closes the microphone
    // right away.
    Usid_Mic = UsId_Owner;
    doSc_ReUpdUser(own_Id(), false);
    TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(Room_Num)});
    upd_Capture();
}

void TFrameCCHSSclLkOnRm::dNet_Snd_ACHnd(bool ispms)
{
    const QString me = own_Id();
    const bool known = !me.isEmpty() && hall_User(me);
    bool up = known && Hands.contains(me);
    // When set_OwnHand returns false, Hands stays as it was and no message goes out.
    if (!TSclClassCtrl::set_OwnHand(SBtn_SdSet_PHand, Is_SclPmHnd, up, known && ispms))
        return;
    if (up)
        Hands.insert(me);
    else
        Hands.remove(me);
    doSc_ReUpdUser(me, false);
    // Raising the hand in room 12 sends 204 with "12" and "1", lowering it "12" and "0".
    TTENRONETTransActionRoot::do_SendTrs(204, {QString::number(Room_Num), ispms ? "1" : "0"});
}

void TFrameCCHSSclLkOnRm::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    // Hands are cleared when permission is given as well as when it is taken away, so a new round
    // starts with none raised.
    upd_AllUsPwHnd();
    add_Notice(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
    SBtn_SdSet_PHand->setChecked(false);
    SBtn_SdSet_PHand->setEnabled(ispms && Is_SclWorking && Usid_Mic != own_Id());
    upd_AllUsView();
}

void TFrameCCHSSclLkOnRm::dNet_SclRc_PmFtDgm(bool ispms)
{
    Is_SclPmDgm = ispms;
    add_Notice(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
    // a study window open for this room follows the permission
    if (TDlgCChsQPStudy *d = Host ? Host->get_CChsStudyDlg() : nullptr; d && d->Room_Num == Room_Num)
        d->Is_CanDgmToRm = ispms && is_CanChatMsg;
}

void TFrameCCHSSclLkOnRm::give_BackMic()
{
    const QString me = own_Id();
    // With no own user and no holder both ids are empty and would match, hence the test for empty.
    if (me.isEmpty() || Usid_Mic != me)
        return;
    TTENRONETTransActionRoot::do_SendTrs(201, {QString::number(Room_Num)});
    Usid_Mic = UsId_Owner;
    if (ACWave_In)
        ACWave_In->Close();
}

void TFrameCCHSSclLkOnRm::exit_Room()
{
    // a listener leaves without a question; the microphone he holds goes back first
    give_BackMic();
    Cls->stop_CountDown();
    leave_Room();
}

void TFrameCCHSSclLkOnRm::NtRec_CLBD()
{
    // The manager changes first, so a caption rebuilt by clear_QPInfo sees the board's new mode.
    Mng_Scl->NtRec_CLBD();
    clear_QPInfo();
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
    // Unlike NtRec_CBPYMD, this also drops the shown record information.
    Mng_Scl->NtRec_NBPYMD();
    clear_QPInfo();
}

void TFrameCCHSSclLkOnRm::NtRec_LDQP(const QString &qpstr)
{
    if (Mng_Scl->doqp_LoadFromString(qpstr))
        show_QPInfo();
}

void TFrameCCHSSclLkOnRm::NtRec_GONEXT(int32_t stpidx)
{
    // The teacher's step index is handed on as received, here and in the calls below; the frame
    // keeps no position of its own.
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
