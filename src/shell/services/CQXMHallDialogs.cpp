/*
 * Builds the hall's dialogs and joins them to the window by callbacks, so that the dialogs
 * themselves send nothing and reach the records, the connection and the message boxes through the
 * form. wire runs once and ties the login frame to the form's signals; hook runs for a hall frame
 * and gives it its room dialog. The settings and search dialogs are found again through the dialog
 * manager, while the login frame and the money dialog are held here by guarded pointers that turn
 * null when the widget is deleted.
 */
#include "CQXMHallDialogs.h"
#include "CQXMForm.h"
#include "CQXMWalletDesk.h"

#include "CDialogUserInfo.h"
#include "CDlgToSrchUser.h"
#include "CDlgCrtNewRm.h"
#include "CDlgSdMVolCtrl.h"
#include "CDlgSendVirMoney.h"
#include "CDlgSetting.h"
#include "CKZHotKeySetting.h"
#include "CFrameHall.h"
#include "CFrameLogin.h"
#include "CDlgUsFaceSel.h"
#include "CKZQXUSRgsIf.h"
#include "CKZWordShield.h"
#include "CTenroResourceMIX.h"
#include "CKZGnrlTrsBean.h"
#include "CKZCChsTrsBean.h"
#include "CKZIChsTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMDlgMnger.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"

#include <QPointer>
#include <QVBoxLayout>

TQXMHallDialogs::TQXMHallDialogs(TQXMForm &form) : m_F(form)
{
}

// Defined here and not in the header, because the unique_ptr to the registration record needs the
// complete type to delete it.
TQXMHallDialogs::~TQXMHallDialogs() = default;

void TQXMHallDialogs::wire()
{
    m_UserInfoDlgMaker = [this]() -> QWidget * {
        auto *dlg = new TDialogUserInfo;
        dlg->list_Icon = [this](int idx) { return m_F.get_ListIcon(idx); };
        dlg->req_UserRecords = [this](int chstype, const QString &usid, const QString &usnick) {
            // Each game kind asks through its own sender. A kind outside 0 to 3 sends nothing, and
            // neither does one of kinds 1 to 3 whose bean does not exist.
            if (chstype == 0)
                m_F.m_Records.req_UserRecords(usid, usnick, 0);
            else if (chstype == 1 && m_F.cchsTrsBean())
                m_F.cchsTrsBean()->dts_CChsAppUserQPList(usid, usnick, 0);
            else if (chstype == 2 && ichsTrsBean())
                ichsTrsBean()->dts_IChsAppUserQPList(usid, usnick, 0);
            else if (chstype == 3 && m_F.GnrlTrs_Bean)
                m_F.GnrlTrs_Bean->dSnd_QPALL_UsQpList(usid, chstype, 0);
        };
        return dlg;
    };
    QObject::connect(&m_F, &TQXMForm::sig_ShowLoginFrame, &m_F, [this] { open_Login(); });
    QObject::connect(&m_F, &TQXMForm::sig_ShowHall, &m_F, [this] { free_Login(); });
    QObject::connect(&m_F, &TQXMForm::sig_LoginStart, &m_F, [this](int) {
        // A choice needs at least two servers; with one, the login goes on without the list.
        if (m_F.SrvLst_Login.get_ServerCount() >= 2)
            show_ServerChoice();
    });
    QObject::connect(&m_F, &TQXMForm::sig_LoginSvLstEnable, &m_F, [this](bool on) {
        if (frame_login)
            frame_login->do_SetEnbSvLst(on);
    });
    QObject::connect(&m_F, &TQXMForm::sig_LoginFrameRgsIf, &m_F, [this](int mode) {
        // The mode is applied to a frame, so one is made first if the login area has none.
        if (!frame_login)
            open_Login();
        frame_login->doSet_IsLoginFc(mode, false);
    });
    // Any answer to a search (an error of any code, a card that did not read) gives it back.
    QObject::connect(&m_F, &TQXMForm::sig_SrchUserEnable, &m_F, [this] {
        // The answer may come after the dialog is gone; the lookup then gives null and nothing is
        // done.
        if (auto *d =
                m_F.QXMDlg_Mnger ? qobject_cast<TDlgToSrchUser *>(m_F.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER)) : nullptr)
            d->enable_Search();
    });
    QObject::connect(&m_F, &TQXMForm::sig_LoginFrameRgsErr, &m_F, [this](int code) {
        if (frame_login)
            frame_login->do_RgsErr(code);
    });
}

void TQXMHallDialogs::open_Login()
{
    free_Login();
    // Made once and kept when the frame is made anew. The frame gets only a plain pointer to it,
    // so the record must not be replaced while a frame lives.
    if (!USRGSIF_DIC) {
        QStringList regs = m_F.RES_MIX ? m_F.RES_MIX->UsAdClrIfDic_List : QStringList();
        USRGSIF_DIC = std::make_unique<TKZQXUSRgsIf>(&regs);
    }
    // A widget takes one layout, and this panel outlives its login frames, so the layout is made
    // the first time and reused.
    if (!m_F.Panel_FrameLogin->layout()) {
        auto *lay = new QVBoxLayout(m_F.Panel_FrameLogin);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    auto *fl = new TFrameLogin(m_F.Panel_FrameLogin, USRGSIF_DIC.get(), m_F.WORDSHIELD_DIC.get());
    m_F.Panel_FrameLogin->layout()->addWidget(fl);
    fl->on_LoginSv = [this](const QString &svid) { m_F.m_Connection.optLogin_Rdy(svid); };
    fl->show_Msg = [this](const QString &text) { m_F.m_Boxes.show_Msg(text); };
    fl->send_RgsIf = [this](const TKZQXUSRgsIf &r) {
        // Without the bean neither the record goes out nor is the connection told that it was
        // sent.
        if (!m_F.GnrlTrs_Bean)
            return;
        m_F.GnrlTrs_Bean->dSnd_Grl_SpUsRgsIf(QString(), QString(), r.rs_usnick, r.rs_sx, r.rs_faceid, r.rs_area_id,
                                             r.rs_lv_go, r.rs_lv_cc, r.rs_lv_ic, r.rs_lv_pd, r.rs_lv_wzq);
        m_F.m_Connection.dts_SentSpUsRgsIf();
    };
    fl->pick_Face = [this]() -> QString {
        if (!m_F.RES_MIX)
            return {};
        // The dialog runs its own event loop and may be deleted during it, for instance with its
        // window. The guarded pointer shows this, and the pick then counts as none, like any
        // ending other than OK.
        QPointer<TDlgUsFaceSel> pick = new TDlgUsFaceSel(m_F.RES_MIX->QXUSFaceSel_Html);
        pick->move(m_F.geometry().center() - pick->rect().center());
        const int rc = pick->ShowModal();
        if (!pick)
            return {};
        const QString id = rc == TKPopupWndBase::mrOk ? pick->sel_img : QString();
        pick->deleteLater();
        return id;
    };
    fl->show();
    frame_login = fl;
}

void TQXMHallDialogs::show_ServerChoice()
{
    if (m_F.SrvLst_Login.get_ServerCount() == 0)
        return;
    // The form may have closed the login area since; the list needs a frame to show in.
    if (!frame_login)
        open_Login();
    QList<QPair<QString, QString>> servers;
    for (const auto &sv : m_F.SrvLst_Login.Server_List)
        servers.append({sv->Server_ID, sv->Server_Name});
    frame_login->ini_AllSrvIf(servers);
}

void TQXMHallDialogs::free_Login()
{
    // Posted: the frame may be what called in (a click on its own button).
    if (frame_login) {
        // Hidden at once, because the posted deletion waits for the event loop and the old frame
        // would show beside a new one until then.
        frame_login->hide();
        frame_login->deleteLater();
    }
    // Cleared without waiting for the deletion, so that later signals do not reach the dying frame
    // and open_Login can set a new one.
    frame_login = nullptr;
}

void TQXMHallDialogs::hook(TFrameHall *fh)
{
    // Title-bar buttons, made once the texts are loaded: settings, playback and microphone volume.
    if (m_F.Panel_SPF_TitlBase && !m_F.Panel_SPF_TitlBase->findChild<QWidget *>(QStringLiteral("SBtn_Mn_Setting"))) {
        const char *caps[3] = {"CAP_SETTING", "CAP_SDVOL_WAVE", "CAP_SDVOL_MIC"};
        for (int i = 0; i < 3; ++i) {
            auto *btn = new TKZImgGdiBitBtn(m_F.Panel_SPF_TitlBase);
            btn->set_Caption(tenroText(caps[i]));
            // Buttons 60 wide at steps of 64 leave a gap of 4: they start at 320, 384 and 448.
            btn->setGeometry(320 + i * 64, 4, 60, 22);
            // The first button's name is the one looked for above; it keeps a later hall from
            // adding a second set. The others become SBtn_Mn_Vol1 and SBtn_Mn_Vol2.
            btn->setObjectName(i == 0 ? QStringLiteral("SBtn_Mn_Setting") : QStringLiteral("SBtn_Mn_Vol%1").arg(i));
            QObject::connect(btn, &TKZImgGdiBitBtn::clicked, &m_F, [this, btn, i] {
                if (i == 0)
                    show_Settings();
                else
                    m_F.m_Boxes.show_Volume(btn, i == 2);
            });
            btn->show();
        }
        m_F.m_Session.place_TitleButtons();
    }
    // Guarded, since the callback below runs a modal dialog during which the frame can be deleted.
    QPointer<TFrameHall> hall(fh);
    fh->run_CrtRoomDlg = [this, hall](int chstype, TFrameHall::TCrtRoomResult &r) {
        // 2 stands for no room to make and leaves r untouched; 1 is returned only once r is
        // filled.
        if (!hall)
            return 2;
        TDlgCrtNewRm dlg(&hall->ListMng_Room_VR);
        dlg.set_ChsType(chstype);
        dlg.move(m_F.geometry().center() - dlg.rect().center());
        const int rc = dlg.exec();
        // The hall may have gone with a lost connection while the dialog was open.
        if (rc != 1 || !hall)
            return 2;
        r.c_rmtp = dlg.c_rmtp;
        r.c_islock = dlg.c_islock;
        r.c_issound = dlg.c_issound;
        r.c_isbcogs = dlg.c_isbcogs;
        r.c_pwd = dlg.c_pwd;
        r.c_rmnturl = dlg.c_rmnturl;
        r.c_rmmsg = dlg.c_rmmsg;
        // No group chosen is sent as the text 0: a c_grpid of 7 gives "7", and 0 or a negative one
        // gives "0".
        r.c_grpid = dlg.c_grpid > 0 ? QString::number(dlg.c_grpid) : QStringLiteral("0");
        r.c_alrmnum = dlg.c_alrmnum;
        r.c_mnytp = dlg.c_mnytp;
        r.c_mnyct = dlg.c_mnyct;
        return 1;
    };
}

void TQXMHallDialogs::show_Settings()
{
    if (!m_F.QXMDlg_Mnger)
        return;
    // One settings dialog at a time: an open one is restored if minimized and brought to the
    // front, with what was entered in it kept.
    if (auto *open = qobject_cast<TDlgSetting *>(m_F.QXMDlg_Mnger->get_Dlg(DGTP_USSETTING))) {
        if (open->isMinimized())
            open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // The key's text is asked for through a callback, so the dialog needs no access to the hot-key
    // object, which may be null.
    auto *dlg = new TDlgSetting(m_F.SETTING_DIC.get(), [this] {
        // A refused key is unset but keeps the text of the combination it was refused.
        const TKZHotKeySetting *k = m_F.KZHotKey_Obj.get();
        return k && k->hky_issetted ? k->hkey_showstr : tenroText("CAP_HKNULL");
    });
    dlg->on_SetOK = [this](std::unique_ptr<TTENROSettingInfoDic> set) {
        if (!set)
            return;
        // The skin is the window's own setting, which applying the dialog's others leaves alone:
        // kept first, so that the next start shows it too.
        m_F.m_Settings.doSave_SkinSet(set->INFO_APPSKIN_BKIMG);
        m_F.m_Settings.set_SelfSysSetting(*set);
    };
    dlg->on_SetDefault = [this] { m_F.m_Settings.set_SelfSettingToDft(); };
    // A preview only repaints the background; nothing is saved until the dialog is confirmed.
    dlg->on_SkinPreview = [this](int, const QImage &pic) { m_F.m_Tools.reDraw_BkImg(pic); };
    // Registered before it is shown, so that the next call finds this dialog and does not make
    // another.
    m_F.QXMDlg_Mnger->add_Dlg(DGTP_USSETTING, dlg, true);
    m_F.m_Boxes.show_Centered(dlg);
}

void TQXMHallDialogs::show_SendMoney(const QString &usid)
{
    if (!m_F.USER_INFO || usid.isEmpty())
        return;
    // The target's role is known only through the hall's list; one who is not listed there passes
    // this check.
    const TTenroUserInfo *target = m_F.frame_hall ? m_F.frame_hall->get_UserInfo_InAll(usid) : nullptr;
    if (target && (target->ustype_IsNormMng() || target->ustype_IsQXCntMng())) {
        m_F.m_Boxes.show_Msg(tenroText("ERR_QXADM_NOTAPPGM"));
        return;
    }
    if (m_F.USER_INFO->ustype_IsNormMng() || m_F.USER_INFO->ustype_IsQXCntMng()) {
        m_F.m_Boxes.show_Msg(tenroText("MNY_ERRMNGOPEPMT"));
        return;
    }
    if (!Dlg_SdMoney) {
        Dlg_SdMoney = new TDlgSendVirMoney;
        // The flags are passed along because setParent without them would clear the window flags
        // and embed the dialog in the form as a plain child.
        Dlg_SdMoney->setParent(&m_F, Dlg_SdMoney->windowFlags());
        Dlg_SdMoney->show_Msg = [this](const QString &text) { m_F.m_Boxes.show_Msg(text); };
        Dlg_SdMoney->nick_Of = [this](const QString &id) {
            const TTenroUserInfo *u = m_F.frame_hall ? m_F.frame_hall->get_UserInfo_InAll(id) : nullptr;
            return u ? u->user_nickname : QString();
        };
        // The order changes on the way: the dialog gives byid third, the wallet desk takes it
        // last.
        Dlg_SdMoney->send_Mny = [](const QString &from, const QString &to, bool byid, int kind, const QString &amount) {
            TQXMWalletDesk::dts_QXMny_AppSendMny(from, to, kind, amount, byid);
        };
    }
    // An open transfer keeps its recipient; a call for another user is ignored until the dialog is
    // closed.
    if (Dlg_SdMoney->isVisible())
        return;
    Dlg_SdMoney->ini_ShowInfo(usid);
    m_F.m_Boxes.show_Centered(Dlg_SdMoney.data());
}

void TQXMHallDialogs::show_SearchUser()
{
    if (!m_F.QXMDlg_Mnger)
        return;
    auto *dlg = qobject_cast<TDlgToSrchUser *>(m_F.QXMDlg_Mnger->get_Dlg(DGTP_SRCHUSER));
    // Only a visible dialog is brought to the front. A registered but hidden one is reused below
    // and centred again, callbacks included.
    if (dlg && dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
        return;
    }
    if (!dlg) {
        dlg = new TDlgToSrchUser;
        dlg->req_UserInfo = [this](const QString &text, bool byid) { m_F.m_Mod.req_UserInfo(text, 1, byid); };
        dlg->show_Msg = [this](const QString &text) { m_F.m_Boxes.show_Msg(text); };
        m_F.QXMDlg_Mnger->add_Dlg(DGTP_SRCHUSER, dlg, true);
    }
    m_F.m_Boxes.show_Centered(dlg);
}
