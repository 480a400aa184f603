#include "CFrameCCHSSclRoomBase.h"

#include "CCChsNetStates.h"
#include "CKZCCQiPu.h"
#include "CKZCCSclBoardBase.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CACMWaveIn.h"
#include "CTenroVoiceFrames.h"
#include "ICChsPlayRoomHost.h"
#include "IVoiceCodec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameCCHSSclRoomBase::TFrameCCHSSclRoomBase(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost,
                                             TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(this);
    Lay_Left = new QVBoxLayout(left);
    Lay_Left->setContentsMargins(2, 2, 2, 2);
    Panel_LeftTopBase = new QWidget(left);
    Panel_LeftTopBase->setMinimumSize(360, 400);
    Lay_Left->addWidget(Panel_LeftTopBase, 1);
    Panel_Tools = new QWidget(left);
    Lay_Left->addWidget(Panel_Tools);
    lay->addWidget(left, 1);

    auto *right = new QWidget(this);
    right->setFixedWidth(280);
    auto *rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(0, 0, 0, 0);
    Memo_QPInfo = new QPlainTextEdit(right);
    Memo_QPInfo->setReadOnly(true);
    Memo_QPInfo->setMaximumHeight(70);
    WB_RmOwnerMsg = new QTextBrowser(right);
    WB_RmOwnerMsg->setOpenLinks(false);
    ListView_RoomUser = new QTreeWidget(right);
    doUs_LstVw_IniAllColumns(ListView_RoomUser);
    WB_ChatInfo = new QTextBrowser(right);
    WB_ChatInfo->setOpenLinks(false);
    Edit_Chat = new QLineEdit(right);
    Edit_Chat->setMaxLength(100);
    auto *btns = new QHBoxLayout;
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), right);
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), right);
    Btn_RStudy->setObjectName(QStringLiteral("Btn_RStudy"));
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    btns->addWidget(Btn_RStudy);
    btns->addWidget(Btn_RExtRoom);
    rlay->addWidget(Memo_QPInfo);
    rlay->addWidget(WB_RmOwnerMsg, 2);
    rlay->addWidget(ListView_RoomUser, 2);
    rlay->addWidget(WB_ChatInfo, 3);
    rlay->addWidget(Edit_Chat);
    rlay->addLayout(btns);
    lay->addWidget(right);

    connect(Edit_Chat, &QLineEdit::returnPressed, this, [this] {
        send_ChatMsg(Edit_Chat->text());
        Edit_Chat->clear();
    });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { open_Study(); });
    hook_DgmPanes();
    if (const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr)
        doUs_LstVw_AddNew(ListView_RoomUser, me);
}

TFrameCCHSSclRoomBase::~TFrameCCHSSclRoomBase()
{
    if (ACWave_In)
        ACWave_In->Close();
}

// ---- voice

QString TFrameCCHSSclRoomBase::own_Id() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    return me ? me->user_id : QString();
}

bool TFrameCCHSSclRoomBase::is_OtherUser() const
{
    return ListView_RoomUser->topLevelItemCount() > 1;
}

void TFrameCCHSSclRoomBase::set_IsSound(bool issound)
{
    Rm_IsSound = issound;
    upd_Capture();
}

bool TFrameCCHSSclRoomBase::wants_Capture() const
{
    return Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic == own_Id();
}

void TFrameCCHSSclRoomBase::upd_Capture()
{
    if (!wants_Capture()) {
        if (ACWave_In)
            ACWave_In->Close();
        return;
    }
    if (!ACWave_In && Voice.crt_WaveIn) {
        ACWave_In = Voice.crt_WaveIn(this);
        if (ACWave_In)
            connect(ACWave_In.get(), &TACMWaveIn::OnData, this,
                    [this](const QByteArray &d, int n) { ACMWaveIn1Data(d, n); });
    }
    if (!Codec && Voice.crt_Codec)
        Codec = Voice.crt_Codec();
    if (ACWave_In && ACWave_In->is_Closed() && Codec)
        ACWave_In->OpenByFormat_Ilbc();
}

void TFrameCCHSSclRoomBase::ACMWaveIn1Data(const QByteArray &data, int size)
{
    if (!Codec)
        return;
    const QByteArray pcm = data.left(std::max(0, size));
    int out = 0;
    const QByteArray coded =
        TTenroVoiceFrames::ilbc_EncodeFrames(*Codec, pcm, int(pcm.size() / TTenroVoiceFrames::PCM_FrameBytes), out);
    if (coded.isEmpty())
        return;
    on_Coded(coded);
    if (Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic == own_Id() && is_OtherUser() && Voice.send_Voice)
        Voice.send_Voice(Room_Num, coded);
}

void TFrameCCHSSclRoomBase::dNet_SclRc_WhoMicPw(const QString &usid, int)
{
    Usid_Mic = usid;
    upd_Capture();
}

void TFrameCCHSSclRoomBase::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    if (TKZCCSclBoardBase *b = board())
        b->Room_ID = roomnum;
}

void TFrameCCHSSclRoomBase::reset_GoImg(TTenroResourceMIX *)
{
    if (TKZCCSclBoardBase *b = board())
        b->to_ResizeBdSize();
}

void TFrameCCHSSclRoomBase::exit_Room()
{
    // The main window closes the tab from its queue, never inside this call.
    if (Host)
        Host->post_CloseRoom(Room_Num);
}

void TFrameCCHSSclRoomBase::set_CanChat(bool canchat)
{
    is_CanChatMsg = canchat;
    Edit_Chat->setEnabled(canchat);
}

void TFrameCCHSSclRoomBase::set_StoneSoundAffect(bool issd)
{
    if (TKZCCSclBoardBase *b = board())
        b->is_playSound = issd;
}

QString TFrameCCHSSclRoomBase::get_FrameTitleInfo()
{
    return QString::number(Room_Num) + tenroText("USPOS_ROOMHD");
}

void TFrameCCHSSclRoomBase::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
    else
        doUs_LstVw_AddNew(ListView_RoomUser, &usinfo);
    sort_Users();
}

void TFrameCCHSSclRoomBase::update_user(const TTenroUserInfo &usinfo)
{
    if (doUs_LstVw_GetUsItem(ListView_RoomUser, usinfo.user_id))
        doUs_LstVw_Update(ListView_RoomUser, &usinfo);
}

void TFrameCCHSSclRoomBase::del_user(const QString &userid)
{
    if (QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, userid))
        delete it;
}

void TFrameCCHSSclRoomBase::add_userList(const QStringList &uslist)
{
    for (const QString &id : uslist)
        if (const TTenroUserInfo *us = Host ? Host->get_UserInfo_InAll(id) : nullptr)
            add_user(*us, false);
}

QStringList TFrameCCHSSclRoomBase::user_Ids() const
{
    QStringList out;
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        out << doUs_LstVw_getUsid(ListView_RoomUser->topLevelItem(i));
    return out;
}

void TFrameCCHSSclRoomBase::sort_Users()
{
    // the teacher first, then the own row, the others in the order they came
    const QString me = Host && Host->get_OwnUser() ? Host->get_OwnUser()->user_id : QString();
    for (const QString &id : {me, UsId_Owner}) {
        if (id.isEmpty())
            continue;
        QTreeWidgetItem *it = doUs_LstVw_GetUsItem(ListView_RoomUser, id);
        if (!it)
            continue;
        const int idx = ListView_RoomUser->indexOfTopLevelItem(it);
        if (idx > 0)
            ListView_RoomUser->insertTopLevelItem(0, ListView_RoomUser->takeTopLevelItem(idx));
    }
}

void TFrameCCHSSclRoomBase::add_ChatMsg(const QString &msg)
{
    // The line comes as HTML built by the main window with the outside texts escaped.
    WB_ChatInfo->append(msg);
}

void TFrameCCHSSclRoomBase::add_RmNote(const QString &text)
{
    WB_RmOwnerMsg->append(text.toHtmlEscaped());
}

void TFrameCCHSSclRoomBase::send_ChatMsg(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !is_CanChatMsg || !Host)
        return;
    Host->dotrs_SendChatTxtMsg(Room_Num, t);
    on_OwnChat(t);
}

void TFrameCCHSSclRoomBase::open_Study()
{
    TKZCCSclBoardBase *b = board();
    if (!b || !Host)
        return;
    TKZCCQiPu rec;
    if (rec.loadFromString(b->get_NowStdyDlgQPString()) < 0)
        return;
    Host->toShowStudyDlg_CC(rec, Room_Num, can_SendDgm(), 0);
}

TCCSclBoardState TFrameCCHSSclRoomBase::board_State(const TCCSclRmState &st)
{
    TCCSclBoardState b;
    b.rmmode = st.rmmode;
    b.qpinfo = st.qpinfo;
    b.nowstpidx = st.nowstpidx;
    b.addstlist = st.addstlist;
    b.admklist = st.admklist;
    b.stplaymvlist = st.stplaymvlist;
    b.ststdymvlist = st.ststdymvlist;
    b.stdymklist = st.stdymklist;
    return b;
}
