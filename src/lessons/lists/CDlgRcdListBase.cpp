/*
 * Lists recorded lessons in two paged views, one filled from the type tree and one from the search
 * box, and asks the host for a chosen recording. A request remembers its key, text and club, marks
 * its listing as pending and switches the controls off; take_List undoes the wait and adds the
 * rows. Opening a row runs the room checks, may ask for a password or a payment, and then waits
 * under a longer timer with a progress panel. Two single-shot timers bring the controls back when
 * no reply comes. A derived class supplies the game caption and has to call ini_Captions itself.
 */
#include "CDlgRcdListBase.h"

#include "dlgfrms/CDialogIptPwdToRm.h"
#include "CFmSchLmtGrp.h"
#include "CKZDlgRpSkinIntface.h"
#include "CKZFormStyle.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPagedListView.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IRcdListHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

namespace dlgrcdlistbase {

// Search kinds of the kind box, in its order.
constexpr int32_t kRcdBoxKeys[3] = {TDlgRcdListBase::KEY_ALL, TDlgRcdListBase::KEY_USER, TDlgRcdListBase::KEY_QPID};
// The list request's mark.
constexpr int32_t kRcdSrchMark = 1;
// Pictures of the type tree among the main window's icons: a group closed and open, a recording
// type and a courseware type.
constexpr int IMG_GROUP = 12, IMG_GROUP_OPEN = 13, IMG_RECORDING = 14, IMG_COURSEWARE = 15;

// Replaces the three placeholders in turn; one without an argument vanishes. For example "%1%m
// %2%s" with 2 and 5 gives "2m 5s".
QString rcd_Fill(QString text, const QString &a1, const QString &a2 = QString(), const QString &a3 = QString())
{
    text.replace(QStringLiteral("%1%"), a1);
    text.replace(QStringLiteral("%2%"), a2);
    text.replace(QStringLiteral("%3%"), a3);
    return text;
}

} // namespace dlgrcdlistbase

using namespace dlgrcdlistbase;

// An rdktp other than 1 is stored as 2. Captions cannot be set here, because game_CaptionKey is
// pure virtual while this constructor runs; the derived constructor calls ini_Captions instead.
TDlgRcdListBase::TDlgRcdListBase(IRcdListHost *host, int32_t chstype, int32_t rdktp)
    : Host(host), m_ChsType(chstype), m_RdKind(rdktp == 1 ? 1 : 2)
{
    resize(993, 596);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    QWidget *c = Panel_SPF_ContBase;
    fm_lmtgp = new TFmSchLmtGrp(c, m_RdKind, chstype);
    Timer_SCtrl = new QTimer(this);
    Timer_SCtrl->setSingleShot(true);
    Timer_SCtrl->setInterval(kWaitMs);
    // With the download panel up the short timer changes nothing, since that wait belongs to
    // Timer_Down.
    connect(Timer_SCtrl, &QTimer::timeout, this, [this] {
        if (!Panel_ShowInfo->isVisible())
            set_SrchCtrlEnable(true);
    });
    // A lost recording or a refusal that never came: the controls come back.
    Timer_Down = new QTimer(this);
    Timer_Down->setSingleShot(true);
    Timer_Down->setInterval(kDownWaitMs);
    connect(Timer_Down, &QTimer::timeout, this, [this] {
        set_SrchCtrlEnable(true);
        Panel_ShowInfo->hide();
    });
    fm_lmtgp->on_Refresh = [this](int32_t rdktp, int32_t chs) {
        if (Host)
            Host->snd_GrpOwnList(rdktp, chs);
    };
    fm_lmtgp->on_Changed = [this] { do_ResetSrchInGrp(); };
    Tvw_Tips = new QTreeWidget(c);
    Tvw_Tips->setHeaderHidden(true);
    Tvw_Tips->setIndentation(26);
    Tvw_Tips->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tvw_Tips->setExpandsOnDoubleClick(false);
    Label_SrchKeyType = new QLabel(c);
    ComboBox_SchKey = new QComboBox(c);
    Edit_SchText = new QLineEdit(c);
    SBtn_ToSearch = new TKZImgGdiBitBtn(c);
    PgCtrl = new QTabWidget(c);
    // Created without a parent because addTab hands them to the tab widget, which then owns them.
    LstView_All = new TKZPagedListView;
    LstView_ScrResult = new TKZPagedListView;
    PgCtrl->addTab(LstView_All, QString());
    PgCtrl->addTab(LstView_ScrResult, QString());
    Panel_ShowInfo = new QWidget(c);
    Panel_ShowInfo->setAutoFillBackground(true);
    Label_ShowInfo = new QLabel(Panel_ShowInfo);
    Label_ShowInfo->setStyleSheet(QStringLiteral("color: red;"));
    ProgressBar1 = new QProgressBar(Panel_ShowInfo);
    ProgressBar1->setRange(0, 100);
    Panel_ShowInfo->hide();
    Lbl_WtMsg = new QLabel(c);
    Lbl_WtMsg->setAlignment(Qt::AlignCenter);
    Lbl_WtMsg->setStyleSheet(QStringLiteral("color: #800000; background: #F0E8D8; border: 1px solid #806040;"));
    Lbl_WtMsg->hide();
    for (TKZPagedListView *lv : {LstView_All, LstView_ScrResult}) {
        const bool types = lv == LstView_All;
        // Each view has its own pending flag, so a page on its way for one does not stop the other
        // from scrolling, whereas m_Busy blocks both.
        lv->is_Busy = [this, types] { return m_Busy || m_PageReq[types ? 0 : 1]; };
        lv->on_NeedPage = [this, types](int page) { need_Page(types, page); };
        connect(lv, &TKZPagedListView::rowOpened, this, &TDlgRcdListBase::open_Recording);
    }
    connect(SBtn_ToSearch, &TKZImgGdiBitBtn::clicked, this, &TDlgRcdListBase::do_BtnSearch);
    connect(Edit_SchText, &QLineEdit::returnPressed, this, &TDlgRcdListBase::do_BtnSearch);
    connect(Tvw_Tips, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem *it) { it->setIcon(0, tenroUi().list_Icon(IMG_GROUP_OPEN)); });
    connect(Tvw_Tips, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem *it) { it->setIcon(0, tenroUi().list_Icon(IMG_GROUP)); });
    // Group rows have no parent item and are ignored, so a search starts from a type row alone.
    // Its text is the table's prefix followed by the type number: prefix "T" and number 12 would
    // send "T12".
    connect(Tvw_Tips, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it) {
        if (!it || it != Tvw_Tips->currentItem() || !it->parent())
            return;
        do_ReqRCByType(m_Types.prefix + QString::number(it->data(0, Qt::UserRole).toInt()));
    });
    ask_Pwd = [this](bool hasfee) { return dft_AskPwd(hasfee); };
    // Comes last, as lay_Out uses the widgets created above.
    lay_Out();
}

void TDlgRcdListBase::ini_Captions()
{
    set_S_Title(tenroText(QStringLiteral("CAP_VIDLIST")) + QStringLiteral(" - ") + tenroText(game_CaptionKey()));
    PgCtrl->setTabText(0, tenroText(QStringLiteral("CAP_SGFTYPE")));
    PgCtrl->setTabText(1, tenroText(QStringLiteral("CAP_SEARCH")));
    // These eight columns must stay in the order in which row_Cells returns its eight cells.
    const QList<QPair<QString, int>> cols = {
        {tenroText(QStringLiteral("CAP_SGFUTNUM")), 50},   {tenroText(QStringLiteral("CAP_BETOUSNK")), 90},
        {tenroText(QStringLiteral("CAP_SGFUTNAME")), 135}, {tenroText(QStringLiteral("CAP_SGFTYPE")), 90},
        {tenroText(QStringLiteral("KZREC_TMLENGTH")), 80}, {tenroText(QStringLiteral("KZREC_FILELGSD")), 80},
        {tenroText(QStringLiteral("CAP_LKTYPE")), 40},     {tenroText(QStringLiteral("CAP_UPLDTIME")), 140}};
    LstView_All->set_Columns(cols);
    LstView_ScrResult->set_Columns(cols);
    Label_SrchKeyType->setText(tenroText(QStringLiteral("CAP_SRCHKEYTYPE")) + QStringLiteral(" : "));
    // Emptied first so that a second call does not double the entries. Their order must match
    // kRcdBoxKeys, because the search turns the row index into a key.
    ComboBox_SchKey->clear();
    ComboBox_SchKey->addItem(tenroText(QStringLiteral("CAP_UNVDALL")));
    ComboBox_SchKey->addItem(tenroText(QStringLiteral("CAP_BETOUSNK")));
    ComboBox_SchKey->addItem(tenroText(QStringLiteral("CAP_SGFUTNUM")));
    SBtn_ToSearch->set_Caption(tenroText(QStringLiteral("CAP_SEARCH")));
    Lbl_WtMsg->setText(tenroText(QStringLiteral("CAP_WAITMSG_DATAREQ")));
}

void TDlgRcdListBase::set_TypeTable(const TRcdTypeTable &t)
{
    m_Types = t;
    Tvw_Tips->clear();
    // An empty group is skipped but still uses up its index, which keeps texts[g] and keys[g] in
    // step.
    for (int g = 0; g < t.texts.size(); ++g) {
        const QStringList &grp = t.texts[g];
        if (grp.isEmpty())
            continue;
        auto *top = new QTreeWidgetItem(Tvw_Tips, QStringList{grp[0]});
        top->setIcon(0, tenroUi().list_Icon(IMG_GROUP));
        for (int i = 1; i < grp.size(); ++i) {
            auto *it = new QTreeWidgetItem(top, QStringList{grp[i]});
            it->setIcon(0, tenroUi().list_Icon(m_RdKind == 1 ? IMG_COURSEWARE : IMG_RECORDING));
            const QList<int32_t> keys = g < t.keys.size() ? t.keys[g] : QList<int32_t>();
            // Text 0 is the group caption, so text i belongs to key i - 1: the first type, i = 1,
            // takes keys[0]. A type without a number gets 0.
            it->setData(0, Qt::UserRole, i - 1 < keys.size() ? keys[i - 1] : 0);
        }
    }
}

void TDlgRcdListBase::lay_Out()
{
    QWidget *c = Panel_SPF_ContBase;
    const int w = c->width(), h = c->height();
    const int lw = 225;
    // The club list opens only while the restriction is ticked; otherwise just its first row.
    const int gh = fm_lmtgp->Is_ShowGpList() && fm_lmtgp->ChkBox_LmGrp->isChecked() ? 168 : fm_lmtgp->hgt_min;
    fm_lmtgp->setGeometry(4, 4, lw, gh);
    // The tree ends 100 pixels above the bottom, leaving room for the three search rows. With h =
    // 560 and gh = 168 it starts at 176 and is 284 high, ending at 460, while the first search row
    // starts at 470. A small dialog still gets a height of 40.
    Tvw_Tips->setGeometry(4, gh + 8, lw, qMax(40, h - gh - 8 - 100));
    Label_SrchKeyType->setGeometry(4, h - 90, 90, 24);
    ComboBox_SchKey->setGeometry(96, h - 90, lw - 92, 24);
    Edit_SchText->setGeometry(4, h - 62, lw, 24);
    SBtn_ToSearch->setGeometry(4 + (lw - 100) / 2, h - 34, 100, 28);
    PgCtrl->setGeometry(lw + 10, 4, w - lw - 14, h - 8);
    // Centred over the list area to the right of the left column, not over the whole dialog.
    Panel_ShowInfo->setGeometry(lw + 10 + (w - lw - 14 - 400) / 2, (h - 70) / 2, 400, 70);
    Label_ShowInfo->setGeometry(8, 6, 384, 24);
    ProgressBar1->setGeometry(8, 36, 384, 22);
    Lbl_WtMsg->setGeometry(lw + 10 + (w - lw - 14 - 260) / 2, (h - 40) / 2, 260, 40);
}

void TDlgRcdListBase::resizeEvent(QResizeEvent *e)
{
    TKZDlgRpSkinIntface::resizeEvent(e);
    lay_Out();
}

void TDlgRcdListBase::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}

// The first show asks for the clubs and runs the first search. Later shows keep the rows and only
// end a wait left over from before, hiding the progress panel too.
void TDlgRcdListBase::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    to_PaintInnerBkImg(true);
    if (!is_ini_gpmsch) {
        is_ini_gpmsch = true;
        if (Host)
            Host->snd_GrpOwnList(m_RdKind, m_ChsType);
    } else {
        fm_lmtgp->Btn_Fresh->setEnabled(true);
    }
    // With the captions set and nothing typed, the key box stands at its first entry, so this
    // first search goes out as KEY_ALL with an empty text.
    if (!is_ini_srch) {
        is_ini_srch = true;
        do_BtnSearch();
    } else {
        set_SrchCtrlEnable(true);
        Panel_ShowInfo->hide();
    }
}

// The one switch for the waiting state. Switching off starts the short timer; switching on stops
// both timers, so an old timeout cannot cut into a later wait. A caller that waits for a download
// has to exchange the short timer for Timer_Down after this call.
void TDlgRcdListBase::set_SrchCtrlEnable(bool on)
{
    m_Busy = !on;
    Tvw_Tips->setEnabled(on);
    SBtn_ToSearch->setEnabled(on);
    PgCtrl->setEnabled(on);
    // The courseware list keeps its key box while it waits.
    ComboBox_SchKey->setEnabled(on || m_RdKind == 1);
    Lbl_WtMsg->setVisible(!on);
    if (!on)
        Lbl_WtMsg->raise();
    if (on) {
        Timer_SCtrl->stop();
        Timer_Down->stop();
    } else {
        Timer_SCtrl->start();
    }
}

void TDlgRcdListBase::do_BtnSearch()
{
    const int ki = ComboBox_SchKey->currentIndex();
    // No selection, index -1, counts as a search for everything.
    const int32_t key = ki >= 0 && ki < 3 ? kRcdBoxKeys[ki] : KEY_ALL;
    const QString text = Edit_SchText->text().trimmed();
    // The text was trimmed, so blanks alone count as empty and are refused for a user or number
    // search.
    if (text.isEmpty() && key != KEY_ALL) {
        Show_NPMsgDlg(tenroText(QStringLiteral("MSG_SRCHDATA_NOTEMPTY")), 20);
        return;
    }
    do_ReqRCByOther(key, text);
}

void TDlgRcdListBase::do_ReqRCByOther(int32_t key, const QString &text)
{
    const int32_t grp = fm_lmtgp->get_GrpSel();
    // Keys below 1000 are refused, as is an empty text unless everything is asked for.
    if (key < KEY_TYPE || (text.isEmpty() && key != KEY_ALL))
        return;
    // The same key, text and club as last time are not sent again, so the rows already listed
    // stay. A change in one of the three starts a new search.
    if (key == srch_oth_tp && text == srch_oth_data && grp == m_ReqGrp)
        return;
    srch_oth_tp = key;
    srch_oth_data = text;
    m_ReqGrp = grp;
    LstView_ScrResult->clr_Rows();
    // The wait is set up before sending, so a reply that arrived from within snd_VidList would
    // still find the flag and the controls to reset.
    m_PageReq[1] = true;
    set_SrchCtrlEnable(false);
    if (Host)
        Host->snd_VidList(m_ChsType, key, text, grp, kRcdSrchMark, 0);
}

void TDlgRcdListBase::do_ReqRCByType(const QString &typetext)
{
    const int32_t grp = fm_lmtgp->get_GrpSel();
    // Double-clicking the type already listed does nothing unless the club has changed.
    if (typetext.isEmpty() || (typetext == srch_type_data && grp == m_ReqGrp))
        return;
    srch_type_data = typetext;
    m_ReqGrp = grp;
    LstView_All->clr_Rows();
    m_PageReq[0] = true;
    set_SrchCtrlEnable(false);
    if (Host)
        Host->snd_VidList(m_ChsType, KEY_TYPE, typetext, grp, kRcdSrchMark, 0);
}

// Called by a view that wants more rows. It repeats the last key and text of that view, with the
// page number the view asks for.
void TDlgRcdListBase::need_Page(bool types, int page)
{
    const int32_t grp = fm_lmtgp->get_GrpSel();
    TKZPagedListView *lv = types ? LstView_All : LstView_ScrResult;
    // Another club since the last request: the search starts over and is waited for; a further
    // page of the same listing comes while the list stays in use.
    if (grp != m_ReqGrp) {
        page = 0;
        lv->clr_Rows();
        m_ReqGrp = grp;
        set_SrchCtrlEnable(false);
    }
    // Set for further pages too: the controls stay on then, and this flag alone keeps the view
    // from asking for the same page twice.
    m_PageReq[types ? 0 : 1] = true;
    if (Host)
        Host->snd_VidList(m_ChsType, types ? KEY_TYPE : srch_oth_tp, types ? srch_type_data : srch_oth_data, grp,
                          kRcdSrchMark, page);
}

// A changed club sends nothing by itself. Only the layout follows, as the club box may open or
// close; the next request compares the selected club with m_ReqGrp and notices the change.
void TDlgRcdListBase::do_ResetSrchInGrp()
{
    lay_Out();
}

void TDlgRcdListBase::add_Row(TKZPagedListView *lv, const TRcdListRow &r)
{
    // A type this program does not know has no caption.
    const QString cap = m_Types.caps.value(r.vid_tpid);
    // A row the view does not take is not remembered. m_Rows serves both views, so a recording
    // listed in each has one entry, the latest.
    if (lv->add_Row(r.vid_id, row_Cells(r, cap)))
        m_Rows.insert(r.vid_id, r);
}

QStringList TDlgRcdListBase::row_Cells(const TRcdListRow &r, const QString &typecap) const
{
    // Whole minutes and the seconds left over, without padding: 125 seconds fill in 2 and 5.
    const QString len = rcd_Fill(tenroText(QStringLiteral("KZREC_TMDSC")), QString::number(r.vid_tmlength / 60),
                                 QString::number(r.vid_tmlength % 60));
    return {r.vid_id,
            r.vid_usid,
            r.vid_name,
            typecap,
            len,
            r.vid_langug,
            tenroText(r.vid_lktp() == 1 ? QStringLiteral("CAP_LKFREE") : QStringLiteral("MNY_CONDCAP")),
            r.vid_updatime};
}

// KEY_TYPE replies go to the type view and other keys to the search view. The wait ends first,
// whether or not the page holds rows.
void TDlgRcdListBase::take_List(int32_t srchkey, int32_t sgrpid, const QList<TRcdListRow> &rows)
{
    srch_grpid = sgrpid;
    set_SrchCtrlEnable(true);
    m_PageReq[srchkey == KEY_TYPE ? 0 : 1] = false;
    TKZPagedListView *lv = srchkey == KEY_TYPE ? LstView_All : LstView_ScrResult;
    if (rows.isEmpty()) {
        // No further page: the listing is complete, so scrolling to its end asks nothing more.
        lv->end_Page(0);
        // Nothing of this kind: said in the list rather than left blank.
        if (lv->row_Count() == 0) {
            lv->set_EmptyNote(tenroText(QStringLiteral("MSG_NOVIDINLIST")));
            PgCtrl->setCurrentWidget(lv);
        }
        return;
    }
    // At most one page of rows is added, but end_Page below is told the number received: for 30
    // rows, 28 are tried and 30 reported.
    const int n = int(qMin<qsizetype>(rows.size(), TKZPagedListView::PAGE_SIZE));
    // Repainting is held back until the whole page is in.
    lv->setUpdatesEnabled(false);
    for (int i = 0; i < n; ++i)
        add_Row(lv, rows[i]);
    lv->setUpdatesEnabled(true);
    lv->end_Page(int(rows.size()));
    PgCtrl->setCurrentWidget(lv);
}

TDlgRcdListBase::TPwdAnswer TDlgRcdListBase::dft_AskPwd(bool hasfee)
{
    TPwdAnswer a;
    // exec runs its own event loop, in which the box could be destroyed. The guarded pointer then
    // turns null, and the answer stays "not ok" instead of touching a deleted object.
    QPointer<TDialogIptPwdToRm> dlg = new TDialogIptPwdToRm;
    dlg->do_SetHasCsmFee(hasfee);
    TKZFormStyle::set_StayOnTop(dlg, true);
    set_DlgInScreenCenter(dlg);
    const int r = dlg->exec();
    if (dlg) {
        a.ok = r == 1;
        // The text is read before the box is deleted.
        a.pwd = a.ok ? dlg->Edit_Pwd->text() : QString();
        delete dlg.data();
    }
    return a;
}

void TDlgRcdListBase::open_Recording(const QString &id)
{
    if (m_Busy || !m_Rows.contains(id))
        return;
    // A copy, not a reference: a page may arrive while the password box is open and change m_Rows.
    const TRcdListRow r = m_Rows.value(id);
    QString pwd;
    // Free recordings skip the checks and go out with an empty password.
    if (r.vid_lktp() != 1) {
        QString note;
        const int32_t code = chk_CanInRoom(r.vid_islock, r.vid_iscsmf, r.vid_grpid, true, note);
        if (code == RMIN_REFUSED) {
            Show_NPMsgDlg(note, 20);
            return;
        }
        if (code == RMIN_PWDFEE || code == RMIN_PWD) {
            const TPwdAnswer a = ask_Pwd ? ask_Pwd(code == RMIN_PWDFEE) : TPwdAnswer();
            // A cancelled box asks for nothing, paid or not.
            if (!a.ok)
                return;
            // Without the fee option an empty password ends the attempt. With RMIN_PWDFEE it is
            // sent on as it is.
            if (code == RMIN_PWD && a.pwd.isEmpty())
                return;
            pwd = a.pwd;
        }
    }
    // The order matters: this call starts the short timer, which is then stopped in favour of the
    // longer download wait.
    set_SrchCtrlEnable(false);
    Timer_SCtrl->stop();
    Timer_Down->start();
    ProgressBar1->setValue(0);
    Label_ShowInfo->clear();
    Panel_ShowInfo->show();
    Panel_ShowInfo->raise();
    if (Host)
        Host->snd_VidInfo(m_ChsType, r.vid_id, pwd);
}

// The server's price question for a paid recording. Declining it, or not having enough money, ends
// the wait and hides the panel; accepting sends the same payment data back through the host.
void TDlgRcdListBase::doRec_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                                      const QString &owusid)
{
    const QString what = m_RdKind == 1 ? QStringLiteral("KZREC_FILESGN") : QStringLiteral("KZREC_FILESGD");
    const QString text = rcd_Fill(tenroText(QStringLiteral("MNY_CSMRDNT")), tenroText(what),
                                  TTenroUtils::to_splitMoneyStr(int32_t(csmcount)), get_MnyKindCaption(csmmytp));
    if (Show_NPSelDlg(text) != 1) {
        set_SrchCtrlEnable(true);
        Panel_ShowInfo->hide();
        return;
    }
    if (is_SelfMnyEnough(csmmytp, csmcount)) {
        if (Host)
            Host->doSnd_UsCms_Qry(csmtp, csmchstp, csmmytp, csmcount, mnkey, owusid);
        // The waiting state is set up afresh, giving the download its full 30 seconds from the
        // confirmation on.
        set_SrchCtrlEnable(false);
        Timer_SCtrl->stop();
        Timer_Down->start();
        return;
    }
    set_SrchCtrlEnable(true);
    Panel_ShowInfo->hide();
    Show_SugBuyMnyDlg(rcd_Fill(tenroText(QStringLiteral("MSG_SUGS_BUYMNY_MYTP")), get_MnyKindCaption(csmmytp)));
}

void TDlgRcdListBase::doRec_UsCms_QryErr(int, int, int csmmytp, int, int errcode)
{
    // The wait ends whatever the code; one not handled below brings no message.
    set_SrchCtrlEnable(true);
    Panel_ShowInfo->hide();
    // Courseware says nothing of a wrong password: the controls only come back.
    if (errcode == 18002 && m_RdKind == 2)
        Show_SugBuyMnyDlg(tenroText(QStringLiteral("ERR_RMUNPWD")));
    else if (errcode == 18003)
        Show_SugBuyMnyDlg(rcd_Fill(tenroText(QStringLiteral("MSG_SUGS_BUYMNY_MYTP")), get_MnyKindCaption(csmmytp)));
}

void TDlgRcdListBase::do_RecGpOwnIfLst(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &rdunlst)
{
    // The club data goes in first, because the layout that follows depends on whether the club
    // list is shown.
    fm_lmtgp->do_IniGpDatas(&rdunlst);
    do_ResetSrchInGrp();
}

// Restarts the download timer only while it is running, so late bytes do not begin a new wait
// after the old one has ended.
void TDlgRcdListBase::set_UpDateProgess(qint64 total, qint64 received)
{
    // Bytes are coming: the download is not lost.
    if (Timer_Down->isActive())
        Timer_Down->start();
    // With 51200 of 204800 bytes the bar stands at 25 and the label reads 50K / 200K. An unknown
    // total, zero or less, shows as a full bar, just like a finished download.
    if (total > 0 && received < total) {
        ProgressBar1->setValue(int(std::lround(double(received) * 100.0 / double(total))));
        Label_ShowInfo->setText(tenroText(QStringLiteral("MSG_SDTDOWNING")) + QStringLiteral(" ( ")
                                + QString::number(received / 1024) + QStringLiteral("K / ")
                                + QString::number(total / 1024) + QStringLiteral("K )"));
    } else {
        ProgressBar1->setValue(100);
    }
}
