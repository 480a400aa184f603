#include "CFrameICHSSclBase.h"

#include "CACMWaveIn.h"
#include "CKZICSclLkOnMng.h"
#include "CTenroUtils.h"
#include "CTenroVoiceFrames.h"
#include "IVoiceCodec.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TFrameICHSSclBase::TFrameICHSSclBase(QWidget *aowner, IICSclRoomHost *host, IICBoardHost *boardhost,
                                     TTenroResourceMIX *resmix)
    : TTenroFrameInterface(aowner), Host(host), BoardHost(boardhost), ResMix(resmix)
{
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    Panel_LeftBase = new QWidget(this);
    Panel_LeftBase->setObjectName(QStringLiteral("Panel_LeftTopBase"));
    Panel_LeftBase->setMinimumSize(400, 400);
    Panel_Tools = new QWidget(this);
    Panel_Tools->setObjectName(QStringLiteral("Panel_LeftBotmBase"));
    left->addWidget(Panel_LeftBase, 1);
    left->addWidget(Panel_Tools);
    root->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    Label_RmOwnerInfo = new QLabel(this);
    Label_RmOwnerInfo->setObjectName(QStringLiteral("Label_RmOwnerInfo"));
    Label_RmOwnerInfo->setTextFormat(Qt::PlainText);
    Label_RmOwnerInfo->setStyleSheet(QStringLiteral("color: darkred"));
    ListView_UserAll = new QTreeWidget(this);
    ListView_UserAll->setObjectName(QStringLiteral("ListView_UserAll"));
    doUs_LstVw_IniAllColumns(ListView_UserAll);
    WB_RmOwnerMsg = new QTextBrowser(this);
    WB_RmOwnerMsg->setObjectName(QStringLiteral("WB_RmOwnerMsg"));
    WB_RmOwnerMsg->setOpenLinks(false);
    WB_ChatInfo = new QTextBrowser(this);
    WB_ChatInfo->setObjectName(QStringLiteral("WB_ChatInfo"));
    WB_ChatInfo->setOpenLinks(false);
    auto *bottom = new QHBoxLayout;
    Btn_RStudy = new QPushButton(tenroText("CAP_STUDYGO"), this);
    Btn_RExtRoom = new QPushButton(tenroText("CAP_EXITROOM"), this);
    Btn_RExtRoom->setObjectName(QStringLiteral("Btn_RExtRoom"));
    bottom->addWidget(Btn_RStudy);
    bottom->addStretch();
    bottom->addWidget(Btn_RExtRoom);
    right->addWidget(Label_RmOwnerInfo);
    right->addWidget(ListView_UserAll, 1);
    right->addWidget(WB_RmOwnerMsg, 1);
    right->addWidget(WB_ChatInfo, 1);
    Edt_Chat = new QLineEdit(this);
    Edt_Chat->setObjectName(QStringLiteral("Edt_Chat"));
    Edt_Chat->setMaxLength(200);
    connect(Edt_Chat, &QLineEdit::returnPressed, this, [this] { send_Chat(); });
    right->addWidget(Edt_Chat);
    Lay_RoomBtns = new QHBoxLayout;
    right->addLayout(Lay_RoomBtns);
    right->addLayout(bottom);
    root->addLayout(right, 1);

    Btn_SdRc = new QPushButton(tenroText("MENU_SDRC_CAP"), this);
    Btn_SdRc->setObjectName(QStringLiteral("Btn_SdRc"));
    auto *sdrc = new QMenu(Btn_SdRc);
    QAction *udp = sdrc->addAction(tenroText("MENU_SDRC_UDP"), this, [this] { choose_RecvMode(true); });
    QAction *tcp = sdrc->addAction(tenroText("MENU_SDRC_TCP"), this, [this] { choose_RecvMode(false); });
    udp->setCheckable(true);
    tcp->setCheckable(true);
    connect(sdrc, &QMenu::aboutToShow, this, [this, udp, tcp] {
        udp->setChecked(Is_recSound_Udp);
        tcp->setChecked(!Is_recSound_Udp);
    });
    Btn_SdRc->setMenu(sdrc);
    bottom->insertWidget(1, Btn_SdRc);
    connect(Btn_RStudy, &QPushButton::clicked, this, [this] { crt_StudyWindow(); });
    connect(Btn_RExtRoom, &QPushButton::clicked, this, [this] { exit_Room(); });
    Panel_LeftBase->installEventFilter(this);
}

TFrameICHSSclBase::~TFrameICHSSclBase()
{
    Panel_LeftBase->removeEventFilter(this);
    if (ACWave_In)
        ACWave_In->Close();
}

// ---- voice

bool TFrameICHSSclBase::is_OtherUser() const
{
    return ListView_UserAll->topLevelItemCount() > 1;
}

bool TFrameICHSSclBase::send_Chat()
{
    const QString text = Edt_Chat->text().trimmed();
    if (text.isEmpty() || !Host)
        return false;
    Host->send_ChatText(get_RoomNum(), text);
    rec_OwnText(text);
    Edt_Chat->clear();
    return true;
}

void TFrameICHSSclBase::choose_RecvMode(bool udp)
{
    if (Is_recSound_Udp == udp)
        return;
    Is_recSound_Udp = udp;
    if (Host)
        Host->send_RecvByUdp(get_RoomNum(), udp);
}

bool TFrameICHSSclBase::wants_Capture() const
{
    return Rm_IsSound && !Usid_Mic.isEmpty() && Usid_Mic == own_Id();
}

void TFrameICHSSclBase::upd_Capture()
{
    const bool want = wants_Capture();
    if (!want) {
        if (ACWave_In)
            ACWave_In->Close();
        return;
    }
    if (!ACWave_In && Host) {
        ACWave_In = Host->crt_WaveIn(this);
        if (ACWave_In)
            connect(ACWave_In.get(), &TACMWaveIn::OnData, this,
                    [this](const QByteArray &d, int n) { ACMWaveIn1Data(d, n); });
    }
    if (!Codec && Host)
        Codec = Host->crt_VoiceCodec();
    if (ACWave_In && ACWave_In->is_Closed() && Codec)
        ACWave_In->OpenByFormat_Ilbc();
}

void TFrameICHSSclBase::ACMWaveIn1Data(const QByteArray &data, int size)
{
    if (!Codec)
        return;
    const QByteArray pcm = data.left(std::max(0, size));
    int out = 0;
    const QByteArray coded =
        TTenroVoiceFrames::ilbc_EncodeFrames(*Codec, pcm, int(pcm.size() / TTenroVoiceFrames::PCM_FrameBytes), out);
    if (coded.isEmpty())
        return;
    rec_Coded(coded);
    if (Rm_IsSound && Usid_Mic == own_Id() && is_OtherUser() && Host)
        Host->send_Voice(get_RoomNum(), coded);
}

void TFrameICHSSclBase::set_Board(TKZICSclLkOnMng *mng)
{
    Board = mng;
}

bool TFrameICHSSclBase::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Panel_LeftBase && ev->type() == QEvent::Resize) {
        Is_PanelResize = true;
        Panel_LeftBase->update();
    } else if (obj == Panel_LeftBase && ev->type() == QEvent::Paint && Is_PanelResize) {
        Is_PanelResize = false;
        QTimer::singleShot(0, this, [this] {
            if (Board)
                Board->to_ResizeBdSize();
        });
    }
    return TTenroFrameInterface::eventFilter(obj, ev);
}

void TFrameICHSSclBase::reset_GoImg(TTenroResourceMIX *)
{
    if (Board)
        Board->to_ResizeBdSize();
}

void TFrameICHSSclBase::set_RoomNum(int32_t roomnum)
{
    TTenroFrameInterface::set_RoomNum(roomnum);
    if (Board)
        Board->Room_ID = roomnum;
}

void TFrameICHSSclBase::set_StoneSoundAffect(bool issd)
{
    if (Board)
        Board->set_StoneSoundAffect(issd);
}

// ---- users

void TFrameICHSSclBase::add_user(const TTenroUserInfo &usinfo, bool)
{
    if (usinfo.user_id.isEmpty() || doUs_LstVw_GetUsItem(ListView_UserAll, usinfo.user_id))
        return;
    doUs_LstVw_AddNew(ListView_UserAll, &usinfo);
    sort_Users();
}

void TFrameICHSSclBase::del_user(const QString &userid)
{
    delete doUs_LstVw_GetUsItem(ListView_UserAll, userid);
    Us_Hands.remove(userid);
}

QString TFrameICHSSclBase::own_Id() const
{
    const TTenroUserInfo *me = Host ? Host->get_OwnUser() : nullptr;
    return me ? me->user_id : QString();
}

void TFrameICHSSclBase::show_OwnerLine(const TTenroUserInfo &teacher)
{
    Label_RmOwnerInfo->setText(tenroText("CAP_SCLUSER") + QStringLiteral(" :  ") + teacher.user_nickname
                               + QStringLiteral(" ( ") + TTenroUserInfo::getUserICHSLevelString(teacher.user_level)
                               + QStringLiteral(" )"));
}

void TFrameICHSSclBase::sort_Users()
{
    const QString me = own_Id();
    const auto rank = [&](const QString &id) {
        if (id == me)
            return 0;
        if (Rm_IsSound && !Usid_Mic.isEmpty() && id == Usid_Mic)
            return 1;
        return Us_Hands.contains(id) ? 2 : 3;
    };
    QList<QTreeWidgetItem *> items;
    while (ListView_UserAll->topLevelItemCount() > 0)
        items << ListView_UserAll->takeTopLevelItem(0);
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        const QString ia = doUs_LstVw_getUsid(a), ib = doUs_LstVw_getUsid(b);
        const int ra = rank(ia), rb = rank(ib);
        if (ra != rb)
            return ra < rb;
        const int c = a->text(0).compare(b->text(0), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : ia < ib;
    });
    ListView_UserAll->addTopLevelItems(items);
}

// ---- microphone, permissions and hands

void TFrameICHSSclBase::dNet_SclRc_WhoMicPw(const QString &usid, int)
{
    Usid_Mic = usid;
    sort_Users();
    upd_Capture();
    if (!usid.isEmpty() && usid == own_Id())
        add_Notice(tenroText(usid == UsId_Owner ? "SCM_PUNT10" : "SCM_PUNT9"));
}

void TFrameICHSSclBase::dNet_SclRc_PmFtDgm(bool ispms)
{
    Is_SclPmDgm = ispms;
    add_Notice(tenroText(ispms ? "SCM_PUNT5" : "SCM_PUNT4"));
}

void TFrameICHSSclBase::dNet_SclRc_PmFtHnd(bool ispms)
{
    Is_SclPmHnd = ispms;
    if (!ispms)
        Us_Hands.clear();
    sort_Users();
    add_Notice(tenroText(ispms ? "SCM_PUNT7" : "SCM_PUNT6"));
}

void TFrameICHSSclBase::dNet_SclRc_UsACHnd(const QString &usid, bool isahd)
{
    if (isahd && Is_SclPmHnd)
        Us_Hands.insert(usid);
    else
        Us_Hands.remove(usid);
    sort_Users();
}

void TFrameICHSSclBase::add_ChatLine(const QString &userid, const QString &html)
{
    if (!userid.isEmpty() && userid == UsId_Owner) {
        Owner_Html += html;
        WB_RmOwnerMsg->setHtml(Owner_Html);
        WB_RmOwnerMsg->moveCursor(QTextCursor::End);
    } else {
        add_ChatMsg(html);
    }
}

void TFrameICHSSclBase::update_user(const TTenroUserInfo &usinfo)
{
    doUs_LstVw_Update(ListView_UserAll, &usinfo);
}

QStringList TFrameICHSSclBase::user_Ids() const
{
    QStringList out;
    for (int i = 0; i < ListView_UserAll->topLevelItemCount(); ++i)
        out << doUs_LstVw_getUsid(ListView_UserAll->topLevelItem(i));
    return out;
}

// ---- panes

void TFrameICHSSclBase::add_ChatMsg(const QString &msg)
{
    Pane_Html += msg;
    WB_ChatInfo->setHtml(Pane_Html);
    WB_ChatInfo->moveCursor(QTextCursor::End);
}

void TFrameICHSSclBase::add_SysInfo(const QString &html)
{
    add_ChatMsg(html);
}

void TFrameICHSSclBase::add_Notice(const QString &text)
{
    add_ChatMsg(QStringLiteral("<div>") + text.toHtmlEscaped() + QStringLiteral("</div>"));
}

QString TFrameICHSSclBase::get_FrameTitleInfo()
{
    return QString::number(get_RoomNum()) + tenroText("USPOS_ROOMHD") + tenroText("CAP_CPICHS_AB")
           + tenroText("USPOS_RMCLASS");
}

void TFrameICHSSclBase::show_RecordInfo()
{
    if (!Board || !Board->Manul_Chs)
        return;
    const QStringList lines = Board->Manul_Chs->get_QPInfoShowStrList();
    if (lines.isEmpty())
        return;
    add_Notice(QStringLiteral("=============\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n============="));
    if (Host)
        Host->update_FormCaption();
}

void TFrameICHSSclBase::crt_StudyWindow()
{
    if (Host && Board)
        Host->toShowStudyDlg_IC(Board->get_NowStdyDlgQPString(), get_RoomNum(), false, -1);
}

void TFrameICHSSclBase::rec_UsScmDgm(const TKZHanvoSmcDgm &dgm)
{
    if (dgm.sdgm_id.isEmpty() || List_ShowDgm.add_SmcDgm(&dgm) != 1)
        return;
    rec_Dgm(dgm);
    const bool owner = !dgm.sdgm_usid.isEmpty() && dgm.sdgm_usid == UsId_Owner;
    const QString html = TTenroUtils::get_HtmlUsScmDgmMsgString(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                                dgm.sdgm_uslvstr.toHtmlEscaped(), dgm.sdgm_note, owner);
    add_ChatLine(dgm.sdgm_usid, html);
}
