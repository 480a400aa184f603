#include "CFmNetBoc.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IWalletRoomHost.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TFmNetBoc::TFmNetBoc(QWidget *owner) : TFmEntRoomBase(owner)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Pnl_LftBase = new QWidget(this);
    lay->addWidget(Pnl_LftBase);
    auto *info = new QVBoxLayout(Pnl_LftBase);
    for (QLabel **l : {&Lbl_Title, &Lbl_Msg, &Lbl_Url}) {
        *l = new QLabel(Pnl_LftBase);
        // Room messages and addresses come from users: never read as markup.
        (*l)->setTextFormat(Qt::PlainText);
        (*l)->setWordWrap(true);
        (*l)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        info->addWidget(*l);
    }
    QFont f = Lbl_Title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    Lbl_Title->setFont(f);
    info->addStretch(1);

    Pnl_BtnUs = new QWidget(Pnl_LftBase);
    auto *bu = new QHBoxLayout(Pnl_BtnUs);
    Btn_Refresh = new QPushButton(tenroText("MNY_REFRESH"), Pnl_BtnUs);
    Btn_RExtRoom2 = new QPushButton(tenroText("CAP_EXITROOM"), Pnl_BtnUs);
    bu->addWidget(Btn_Refresh);
    bu->addWidget(Btn_RExtRoom2);
    Pnl_BtnUs->adjustSize();
    Pnl_BtnMng = new QWidget(Pnl_LftBase);
    auto *bm = new QHBoxLayout(Pnl_BtnMng);
    Btn_MngOpe = new QPushButton(tenroText("MENU_MNGOPCP"), Pnl_BtnMng);
    bm->addWidget(Btn_MngOpe);
    Pnl_BtnMng->adjustSize();
    PMnu_MngOpe = new QMenu(this);
    Mnu_UpdMsg = PMnu_MngOpe->addAction(tenroText("ROOM_UPDMSG"));
    Mnu_DelRm = PMnu_MngOpe->addAction(tenroText("VRGM_DELROOM"));
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    Pnl_BtnMng->setVisible(me && me->ustype_CanMnyQXCntRm());

    connect(Btn_Refresh, &QPushButton::clicked, this, [this] { reRefsh_WebPage_Boc(); });
    connect(Btn_RExtRoom2, &QPushButton::clicked, this, [this] { exit_Room(); });
    connect(Btn_MngOpe, &QPushButton::clicked, this,
            [this] { PMnu_MngOpe->popup(Btn_MngOpe->mapToGlobal(QPoint(0, -36))); });
    connect(Mnu_UpdMsg, &QAction::triggered, this, [this] { Mnu_UpdMsgClick(); });
    connect(Mnu_DelRm, &QAction::triggered, this, [this] { Mnu_DelRmClick(); });
}

QString TFmNetBoc::get_FrameTitleInfo()
{
    const char *key = rm_chstp == 0 ? "ROOM_NBCPGO" : rm_chstp == 1 ? "ROOM_NBCPCC" : "ROOM_NBCPIC";
    QString t = TTenroUtils::fill_Pmt(tenroText(key), 1, QString::number(Room_Num));
    if (!rm_msg.isEmpty())
        t += QStringLiteral(" 【 ") + rm_msg + QStringLiteral(" 】");
    return t;
}

void TFmNetBoc::ini_NtBocRmInfo(int32_t rmid, int32_t chstype, const QString &neturl, const QString &rmmsg)
{
    set_RoomNum(rmid);
    rm_chstp = chstype;
    rm_nturl = neturl;
    rm_msg = rmmsg;
    show_Info();
}

void TFmNetBoc::set_NetBocRmMsg(const QString &rmmsg)
{
    rm_msg = rmmsg;
    show_Info();
}

void TFmNetBoc::show_Info()
{
    Lbl_Title->setText(get_FrameTitleInfo());
    Lbl_Msg->setText(rm_msg);
    Lbl_Url->setText(rm_nturl);
}

bool TFmNetBoc::is_SafeWebUrl(const QString &url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty();
}

bool TFmNetBoc::ini_WebPage_Boc()
{
    if (!is_SafeWebUrl(rm_nturl)) {
        Lbl_Url->setText(rm_nturl + QStringLiteral("  ") + tenroText("ROOM_NBCURLBAD"));
        return false;
    }
    if (IWalletRoomHost *h = walletRoomHost())
        h->open_WebPage(rm_nturl.trimmed());
    return true;
}

void TFmNetBoc::reAlign_UsBtnPnl()
{
    const QRect r = Pnl_LftBase->rect();
    Pnl_BtnUs->move(r.width() - Pnl_BtnUs->width() - 3, r.height() - Pnl_BtnUs->height() - 3);
    Pnl_BtnMng->move(Pnl_BtnUs->x(), Pnl_BtnUs->y() - Pnl_BtnMng->height() - 3);
}

void TFmNetBoc::resizeEvent(QResizeEvent *e)
{
    TFmEntRoomBase::resizeEvent(e);
    reAlign_UsBtnPnl();
}

void TFmNetBoc::Mnu_UpdMsgClick()
{
    IWalletRoomHost *h = walletRoomHost();
    QString msg = rm_msg;
    // The message changes when the hall's room update arrives, not here.
    if (h && h->edit_RoomMsg(msg))
        h->send_EdtRmDsc(Room_Num, msg);
}

void TFmNetBoc::Mnu_DelRmClick()
{
    if (IWalletRoomHost *h = walletRoomHost())
        h->send_DelNetBocRm(Room_Num);
}
