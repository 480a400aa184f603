/*
 * Builds and runs the view of one club contest, with pages for base data, funds, registrants,
 * pairings and manager tools. One set of widgets serves the different formats: the build step
 * hides what a format does not use, and a fill copies the host's record into the pages. The view
 * keeps the contest's id rather than its record and asks the host for the record again whenever it
 * needs it. A user action checks the record against the rules, sends a request through the host
 * and locks the view or some inputs; the matching answer method unlocks them, with a timer as
 * fallback. Message boxes and dialogs run their own event loop, so code that uses members after
 * one first checks that the view still exists.
 */
#include "CDlgCsmCtIFCore.h"

#include "CDlgCmRtLmtInfo.h"
#include "CDlgCmRwdIf.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntLvRows.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "ICsmCtIfHost.h"
#include "IResources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace csmctif_core {

// Cells of the main window's small icons: the manager's and the contest manager's marks.
constexpr int32_t ICON_NMMNGER = 5, ICON_CTMNGER = 16;
// Texts come by key. Some hold a %1% placeholder, which the calling code replaces with a name or
// number, or removes.
QString K(const char *key)
{
    return tenroText(key);
}
// The views' buttons: light skin B in the window's font; a small-button icon where one is given.
TKZImgGdiBitBtn *btn(const QString &cap, int icon = -1, bool skinA = false)
{
    // Made without a parent. The layout it is later added to hands it to that layout's widget,
    // which then owns it.
    auto *b = new TKZImgGdiBitBtn;
    // Without an icon index, or while no resources are loaded, both pictures stay null images and
    // the skin is set without an icon.
    const QImage ic =
        icon >= 0 && tenroUi().RES_MIX ? tenroUi().RES_MIX->get_ListPicture(TResName::SBtnIcnList, icon) : QImage();
    // The disabled picture sits in a second list at the same index as the normal one.
    const QImage dsb =
        icon >= 0 && tenroUi().RES_MIX ? tenroUi().RES_MIX->get_ListPicture(TResName::SBtnIcnAList, icon) : QImage();
    if (skinA)
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, ic, dsb, tenroUi().SFT_NORM, false);
    else
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, ic, dsb, tenroUi().SFT_NORM, false);
    b->set_Caption(cap);
    b->setMinimumHeight(28);
    return b;
}
// A page button of the left column: the tool skin, held down while its page shows.
TKZImgGdiBitBtn *pageBtn(const QString &cap)
{
    auto *b = new TKZImgGdiBitBtn;
    TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(b, tenroUi().SFT_NORM, false);
    // sel_Page sets the down state to mark the current page, and doRefresh_SelCnt reads it back to
    // find that page again.
    b->set_s_AlowDown(true);
    b->set_Caption(cap);
    b->setMinimumHeight(30);
    return b;
}
// May be null, so callers test the result before they read from it.
const TTenroUserInfo *me()
{
    return tenroCtx().USER_INFO;
}
QLineEdit *ro_Edit()
{
    auto *e = new QLineEdit;
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    QFont f; // only the weight: the size is the window's
    f.setBold(true);
    e->setFont(f);
    return e;
}
// Caption and note looks. Pure red reads 4 : 1 on the light pages; the red here is darker.
const QString DKRED_BOLD = QStringLiteral("color:#800000;font-weight:bold");
const QString BLUE_BOLD = QStringLiteral("color:#0000ff;font-weight:bold");
const QString RED = QStringLiteral("color:#c00000");
const QString RED_BOLD = QStringLiteral("color:#c00000;font-weight:bold");
QLabel *plain_Label(const QString &text = QString())
{
    auto *l = new QLabel(text);
    // User texts (names, notes) never render as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}
QTreeWidget *list_View()
{
    auto *v = new QTreeWidget;
    v->setRootIsDecorated(false);
    // Lets Qt measure one row and use its height for the rest, which keeps long lists quick. It
    // holds only while the rows of a list are equally high.
    v->setUniformRowHeights(true);
    return v;
}
QPlainTextEdit *memo(bool ro)
{
    auto *m = new QPlainTextEdit;
    m->setReadOnly(ro);
    return m;
}
QString side_Name(const TKZQXCsmCntClrInfo &r, int i)
{
    // value() gives an empty string when the list has no entry i, so callers may ask for a side
    // the contest does not have. i counts from 0, while the side numbers sent to the host count
    // from 1.
    return r.qxcsmct_gpnmlist.value(i);
}
// Money edits take digits and keep their "," separators.
void money_Edit(QLineEdit *e)
{
    // textEdited comes only from typing, not from setText, so the rewrite below does not call this
    // handler again. Typing 5 after "1,234" gives "1,2345"; the digits 12345 are taken out and
    // formatted anew.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        QString d = t;
        d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        // An emptied field stays empty instead of turning into a formatted zero.
        const QString f = d.isEmpty() ? QString() : TTenroUtils::to_splitMoneyStr(d);
        // setText moves the cursor to the end, so a text that is already in form is left alone and
        // the cursor stays where the user put it.
        if (f != t)
            e->setText(f);
    });
}
// The memo's lines joined as one note.
QString memo_Text(const QPlainTextEdit *m)
{
    // The editor parts its lines with a bare line feed, and the note is sent with carriage return
    // and line feed: lines a and b go out as "a\r\nb".
    return m->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
}
// How long a request may stay unanswered before m_WaitGuard unlocks the view: 60000 ms, one
// minute.
constexpr int WAIT_GUARD_MS = 60000;
// The frame round a side choice of the register-by-nickname page: a press on it chooses the side.
class TSideFrame : public QFrame
{
public:
    explicit TSideFrame(QRadioButton *choice) : m_Choice(choice)
    {
        auto *l = new QHBoxLayout(this);
        l->setContentsMargins(8, 4, 8, 4);
        l->addWidget(choice);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The border and margins of the frame count as part of the choice. setChecked lets the
        // button group clear the previous choice and emits toggled, which recolours the frames.
        if (e->button() == Qt::LeftButton)
            m_Choice->setChecked(true);
        QFrame::mousePressEvent(e);
    }

private:
    // The layout makes the button a child of this frame, so the pointer stays valid as long as the
    // frame exists.
    QRadioButton *m_Choice;
};
} // namespace csmctif_core

// kind carries what differs between the formats, such as the contest type, the caption key and
// whether current and past pairings have separate pages. The widgets are built once for it here;
// no contest is shown until to_ShowCntClrInfo stores an id.
TDlgCsmCtIFCore::TDlgCsmCtIFCore(ICsmCtIfHost *host, const TKind &kind)
    : TDlgCsmCtIfInterface(host, kind.dlgtype), m_Kind(kind)
{
    // Stands until a contest is shown; fill_Base then replaces it with the contest's name and
    // kinds.
    set_S_Title(csmctif_core::K("QXCNT_INFOCAP") + QStringLiteral(" 【 ") + csmctif_core::K(kind.tpkey)
                + QStringLiteral(" 】"));
    resize(720, 590);
    veil_Content(); // its captions and notes are dark
    // The window takes the program's large font, its pages the normal one.
    setFont(tenroUi().SFT_BIG);
    Panel_SPF_ContBase->setFont(tenroUi().SFT_NORM);
    build_Ui();
    // Owned by the view and used for one request at a time. Starting it while it runs restarts the
    // full minute, and end_Wait stops it.
    m_WaitGuard = new QTimer(this);
    m_WaitGuard->setSingleShot(true);
    // A lost answer does not leave the view locked for ever.
    connect(m_WaitGuard, &QTimer::timeout, this, [this] {
        // Registering and injecting switch off their own inputs besides starting the guard, so
        // unlocking the panel alone would leave those inputs dead.
        set_RgsSelEnabled(true);
        set_IjtInputsEnabled(true);
        end_Wait(csmctif_core::K("USGP_MNY_OPEFAIL"));
    });
    // Has to follow build_Ui, since it uses the page stack and the left buttons.
    sel_Page(PG_BASE);
}

TDlgCsmCtIFCore::~TDlgCsmCtIFCore() = default;

// Null when no contest is shown, when there is no host or when the host no longer has the record.
// The pointer should not be kept across a message box or dialog, because the host may drop or
// replace the record in the meantime.
const TKZQXCsmCntClrInfo *TDlgCsmCtIFCore::rec() const
{
    return cnt_seqid.isEmpty() || !host() ? nullptr : host()->csm_Record(cnt_seqid);
}

TKZQXCsmCntClrInfo *TDlgCsmCtIFCore::rec_Mut() const
{
    // The texts and exports of the record cache what they build; the view changes nothing else.
    return const_cast<TKZQXCsmCntClrInfo *>(rec());
}

// Asked again at each use instead of being stored, so a changed user counts from the next call on.
// Without a user the answer is no.
bool TDlgCsmCtIFCore::is_Mng() const
{
    const TTenroUserInfo *u = csmctif_core::me();
    return u && u->ustype_IsQXCntMng();
}

// Called once, by the constructor. The pages go into the stack in the order of the PG_ numbers,
// because sel_Page uses the page number as the stack index. Widgets are created for formats that
// do not use them too and only hidden, so the fill methods can set them without testing for null.
void TDlgCsmCtIFCore::build_Ui()
{
    auto *root = new QHBoxLayout(Panel_SPF_ContBase);
    auto *left = new QVBoxLayout;
    // In page order: entry i captions the button that opens page i.
    static const char *pgkeys[5] = {"QXCSMCT_UIF_BASE", "QXCSMCT_UIF_FUND", "QXCSMCT_UIF_USER", "QXCSMCT_VTBINFO_NOW",
                                    "QXCSMCT_VTBINFO_HIS"};
    for (int i = 0; i < 5; ++i) {
        const char *key = pgkeys[i];
        // With a single pairing table the last button takes the general pairings caption, and the
        // button for current pairings is hidden below.
        if (!m_Kind.nowHisApart && i == PG_VTBHIS)
            key = "QXCSMCT_VTBINFO_CAP";
        SBtn_Lft[size_t(i)] = csmctif_core::pageBtn(csmctif_core::K(key));
        connect(SBtn_Lft[size_t(i)], &TKZImgGdiBitBtn::clicked, this, [this, i] { sel_Page(i); });
        left->addWidget(SBtn_Lft[size_t(i)]);
    }
    SBtn_Lft[PG_VTBNOW]->setVisible(m_Kind.nowHisApart);
    left->addStretch(1);
    SBtn_Lft_ReFresh = csmctif_core::btn(csmctif_core::K("QXCNT_PSOPE_DOREQ"), 22);
    SBtn_Lft_ToMng = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNGCAP"), 15);
    connect(SBtn_Lft_ReFresh, &TKZImgGdiBitBtn::clicked, this, [this] { doRefresh_SelCnt(); });
    connect(SBtn_Lft_ToMng, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_ShowMngPage(false); });
    left->addWidget(SBtn_Lft_ReFresh);
    left->addWidget(SBtn_Lft_ToMng);
    root->addLayout(left);
    auto *right = new QVBoxLayout;
    Lbl_SysIf = csmctif_core::plain_Label();
    right->addWidget(Lbl_SysIf);
    PgCtrl_All = new QStackedWidget;
    right->addWidget(PgCtrl_All, 1);
    root->addLayout(right, 1);

    // ---- base information
    auto *pb = new QWidget;
    auto *fb = new QFormLayout(pb);
    auto *marks = new QHBoxLayout;
    Img_ChsType = new QLabel;
    Img_MngVd = new QLabel;
    // Stays hidden until mngvd_setVdImg finds a validation state that has an icon.
    Img_MngVd->hide();
    marks->addWidget(Img_ChsType);
    marks->addWidget(Img_MngVd);
    marks->addStretch(1);
    fb->addRow(marks);
    Edt_BsIf_CtNm = csmctif_core::ro_Edit();
    Edt_BsIf_OwUser = csmctif_core::ro_Edit();
    Lbl_CntCrtTime = csmctif_core::plain_Label();
    // The name's caption carries the format (and, once a contest is shown, its series and game kind).
    Lbl_BsIf_CtNm = csmctif_core::plain_Label(csmctif_core::K("QXCNT_LVCLM_CNTNAME") + QStringLiteral(" 【 ")
                                              + csmctif_core::K(m_Kind.tpkey) + QStringLiteral(" 】"));
    fb->addRow(Lbl_BsIf_CtNm, Edt_BsIf_CtNm);
    fb->addRow(csmctif_core::K("QXCSMCT_OWNUSER") + QStringLiteral(" ( ") + csmctif_core::K("CAP_USNICK")
                   + QStringLiteral(" )"),
               Edt_BsIf_OwUser);
    fb->addRow(csmctif_core::K("QXCNT_PSOPE_CRTTM"), Lbl_CntCrtTime);
    auto *sidesRow = new QGridLayout;
    // The number of sides is known only once a record is shown, so MAXSIDES rows are built here
    // and fill_Base shows as many as the contest needs.
    for (int i = 0; i < MAXSIDES; ++i) {
        Edt_BsIf_Set[size_t(i)] = csmctif_core::ro_Edit();
        Edt_BsIf_UsLmt[size_t(i)] = csmctif_core::ro_Edit();
        SBtn_BsIf_UsLmt[size_t(i)] = csmctif_core::btn(csmctif_core::K("CAP_ClrInfo_N"));
        // These buttons end up under one parent widget, so Qt's own exclusive rule keeps a single
        // one checked and no button group is needed.
        RBtn_Rgs[size_t(i)] = new QRadioButton;
        // The best-of-N series draws its two registration choices in the sides' colours.
        if (m_Kind.cttype == CSMCT_FQ && i < 2)
            RBtn_Rgs[size_t(i)]->setStyleSheet(i == 0 ? QStringLiteral("color:#cc0000;font-weight:bold")
                                                      : QStringLiteral("color:#0000ff;font-weight:bold"));
        Lbl_BsIf_UsLmt[size_t(i)] = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_USRGSLMT_CAP"));
        Lbl_BsIf_Set[size_t(i)] = csmctif_core::plain_Label();
        Lbl_BsIf_Set[size_t(i)]->hide();
        // i is the side counted from 0, which is how doShowDlg_RgsLmt indexes the restriction
        // list.
        connect(SBtn_BsIf_UsLmt[size_t(i)], &TKZImgGdiBitBtn::clicked, this, [this, i] { doShowDlg_RgsLmt(i); });
        // clicked comes from the user only. When fill_Base checks a side by code this does not
        // run, and fill_Base sets the register button itself.
        connect(RBtn_Rgs[size_t(i)], &QRadioButton::clicked, this, [this] { upd_RgsBtn(); });
        sidesRow->addWidget(RBtn_Rgs[size_t(i)], i, 0);
        sidesRow->addWidget(Lbl_BsIf_Set[size_t(i)], i, 1);
        sidesRow->addWidget(Edt_BsIf_Set[size_t(i)], i, 2);
        sidesRow->addWidget(Lbl_BsIf_UsLmt[size_t(i)], i, 3);
        sidesRow->addWidget(Edt_BsIf_UsLmt[size_t(i)], i, 4);
        sidesRow->addWidget(SBtn_BsIf_UsLmt[size_t(i)], i, 5);
    }
    fb->addRow(sidesRow);
    Edt_BsIf_CtRdCut = csmctif_core::ro_Edit();
    fb->addRow(csmctif_core::K("QXCSMCT_PITRNDCUT"), Edt_BsIf_CtRdCut);
    Edt_BsIf_TmAll = csmctif_core::ro_Edit();
    Edt_BsIf_TmStep = csmctif_core::ro_Edit();
    Edt_BsIf_TmSnd = csmctif_core::ro_Edit();
    Edt_BsIf_SOffOpe = csmctif_core::ro_Edit();
    Edt_BsIf_NowStage = csmctif_core::ro_Edit();
    LbEdt_MaxNum = csmctif_core::ro_Edit();
    Lbl_BsIf_TmStep = csmctif_core::plain_Label(csmctif_core::K("GAME_ONESTEPTIME"));
    fb->addRow(csmctif_core::K("GAME_TIMEBASE"), Edt_BsIf_TmAll);
    fb->addRow(Lbl_BsIf_TmStep, Edt_BsIf_TmStep);
    fb->addRow(csmctif_core::K("GAME_TIMESECCTST"), Edt_BsIf_TmSnd);
    // Kept because whole rows, caption and field together, are shown or hidden later, both here
    // and in fill_Base.
    m_BaseForm = fb;
    // The best-of-N format notes its first-move rule beside the draw handling.
    Lbl_StdOffNote = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_MSG_STFNT_FQ"));
    // A shade darker than plain green, which read 4 : 1 on the veiled skin.
    Lbl_StdOffNote->setStyleSheet(QStringLiteral("color:#006400"));
    Lbl_StdOffNote->setVisible(m_Kind.cttype == CSMCT_FQ);
    auto *soffRow = new QHBoxLayout;
    soffRow->addWidget(Edt_BsIf_SOffOpe, 1);
    soffRow->addWidget(Lbl_StdOffNote);
    fb->addRow(csmctif_core::K("QXCSMCT_STDRSTOPE"), soffRow);
    fb->addRow(csmctif_core::K("QXCNT_NOWSTG_CAP"), Edt_BsIf_NowStage);
    fb->addRow(csmctif_core::K("QXCSMCT_CAP_MAXGCT"), LbEdt_MaxNum);
    Lbl_FullScrNote = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_CHSFULL_NOTE"));
    Lbl_GONoJudge = csmctif_core::plain_Label(csmctif_core::K("GAME_NOTPMTORBIT"));
    Lbl_UsRgsAdIf = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_RGSATTIF_NOTE"));
    fb->addRow(Lbl_FullScrNote);
    fb->addRow(Lbl_GONoJudge);
    Memo_BsIf_Note = csmctif_core::memo(true);
    Memo_BsIf_StgNote = csmctif_core::memo(true);
    fb->addRow(csmctif_core::K("QXCNT_OPE_JSALLINFO"), Memo_BsIf_Note);
    fb->addRow(csmctif_core::K("QXCNT_STGIF_CAP"), Memo_BsIf_StgNote);
    auto *rgsRow = new QHBoxLayout;
    SBtn_BsIf_Rgs = csmctif_core::btn(csmctif_core::K("USGP_CNT_JNCNTSEL"));
    SBtn_BsIf_RdyGm = csmctif_core::btn(csmctif_core::K("GAME_CTGMRDY"));
    connect(SBtn_BsIf_Rgs, &TKZImgGdiBitBtn::clicked, this, [this] { doSnd_AppRgsCt(); });
    connect(SBtn_BsIf_RdyGm, &TKZImgGdiBitBtn::clicked, this, [this] { doSnd_GmRdyOrCnl(); });
    rgsRow->addWidget(Lbl_UsRgsAdIf, 1);
    rgsRow->addWidget(SBtn_BsIf_RdyGm);
    rgsRow->addWidget(SBtn_BsIf_Rgs);
    fb->addRow(rgsRow);
    PgCtrl_All->addWidget(pb);

    // ---- funds
    auto *pf = new QWidget;
    auto *vf = new QVBoxLayout(pf);
    auto *ff = new QFormLayout;
    Edt_FdIf_OwMny = csmctif_core::ro_Edit();
    Edt_BsIf_RgsMny = csmctif_core::ro_Edit();
    ff->addRow(csmctif_core::K("QXCSMCT_OWRGMNY_CAP"), Edt_FdIf_OwMny);
    ff->addRow(csmctif_core::K("QXCSMCT_USRGSMNY_CAP"), Edt_BsIf_RgsMny);
    vf->addLayout(ff);
    // The best-of-N series calls its reward table the prize setting.
    SBtn_FdIf_RwdClrIf =
        csmctif_core::btn(csmctif_core::K(m_Kind.cttype == CSMCT_FQ ? "QXCSMCT_CAP_FDRG" : "QXCSMCT_RWDCLRIF"));
    connect(SBtn_FdIf_RwdClrIf, &TKZImgGdiBitBtn::clicked, this, [this] { doShowDlg_RwdInfo(); });
    // Betting on a club contest is not open: the button is there, always off.
    SBtn_FdIf_Bet = csmctif_core::btn(csmctif_core::K("QXCSMCT_BETCNT_CAP"));
    SBtn_FdIf_Bet->setEnabled(false);
    auto *fb2 = new QHBoxLayout;
    fb2->addWidget(SBtn_FdIf_RwdClrIf);
    fb2->addWidget(SBtn_FdIf_Bet);
    fb2->addStretch(1);
    vf->addLayout(fb2);
    Lab_RwdNote = csmctif_core::plain_Label(
        QStringLiteral("    ")
        + csmctif_core::K("QXCSMCT_CAP_PGRWN").replace(QStringLiteral("%1%"), csmctif_core::K("QXCSMCT_CAP_PGSTG")));
    Lab_RwdNote->setWordWrap(true);
    Lab_RwdNote->setStyleSheet(QStringLiteral("color:#0000ff"));
    vf->addWidget(Lab_RwdNote);
    Lbl_FdIf_PmtIjt = csmctif_core::plain_Label();
    vf->addWidget(Lbl_FdIf_PmtIjt);
    // One panel holds the injection widgets, so fill_Funds can take them away together when the
    // contest shows no injections.
    Pnl_TshBs_22 = new QWidget;
    auto *vi = new QVBoxLayout(Pnl_TshBs_22);
    auto *fi = new QFormLayout;
    Edt_FdIf_IJtMnyMin = csmctif_core::ro_Edit();
    Edt_FdIf_OwDtWin = csmctif_core::ro_Edit();
    fi->addRow(csmctif_core::K("QXCSMCT_THDIJTMIN"), Edt_FdIf_IJtMnyMin);
    Lbl_FdIf_OwDtWin = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_OWRGMNYDT_CAP").remove(QStringLiteral("%1%"))
                                                 + QStringLiteral(" : "));
    fi->addRow(Lbl_FdIf_OwDtWin, Edt_FdIf_OwDtWin);
    vi->addLayout(fi);
    auto *hi = new QHBoxLayout;
    // fill_Funds fills it with one entry per side in side order, so entry 0 stands for side 1.
    // doSnd_IjtCt relies on this when it sends the index plus one.
    CBx_FdIf_IjtSet = new QComboBox;
    // The round format has no sides to choose; there the user types whom the money is for, and
    // this field takes the place of the chooser.
    Edt_FdIf_SelfDtWin = new QLineEdit;
    Lbl_FdIf_SelfDtWin = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_SEFMNYUSID"));
    Edt_FdIf_IJtCut = new QLineEdit(QStringLiteral("0"));
    csmctif_core::money_Edit(Edt_FdIf_IJtCut);
    SBtn_FdIf_IJtMny = csmctif_core::btn(csmctif_core::K("QXCSMCT_JTADDMNY_CAP"));
    connect(SBtn_FdIf_IJtMny, &TKZImgGdiBitBtn::clicked, this, [this] { doSnd_IjtCt(); });
    Lbl_FdIf_IJtCut = csmctif_core::plain_Label(
        csmctif_core::K(m_Kind.cttype == CSMCT_PRT ? "QXCSMCT_JTMNYCUT_CAP" : "USGP_MNY_COUNT"));
    hi->addWidget(CBx_FdIf_IjtSet);
    hi->addWidget(Lbl_FdIf_SelfDtWin);
    hi->addWidget(Edt_FdIf_SelfDtWin);
    hi->addWidget(Lbl_FdIf_IJtCut);
    hi->addWidget(Edt_FdIf_IJtCut, 1);
    hi->addWidget(SBtn_FdIf_IJtMny);
    vi->addLayout(hi);
    auto *gi = new QGridLayout;
    for (int i = 0; i < MAXSIDES; ++i) {
        LstVw_FdIf_IjtIfSet[size_t(i)] = csmctif_core::list_View();
        // The column set has to fit the call that fills the list: reFresh_IjtInfo uses the RDT
        // form for the same format, CSMCT_PRT.
        TKZQXCsmCntTreeBinding::iniLstVw(LstVw_FdIf_IjtIfSet[size_t(i)],
                                         m_Kind.cttype == CSMCT_PRT ? TKZQXCsmCntLvRows::iniLstVw_CsmJitMny_RDT(300)
                                                                    : TKZQXCsmCntLvRows::iniLstVw_CsmJitMny(220));
        Lbl_JtMnySum[size_t(i)] = csmctif_core::plain_Label();
        gi->addWidget(LstVw_FdIf_IjtIfSet[size_t(i)], 1, i);
        gi->addWidget(Lbl_JtMnySum[size_t(i)], 2, i);
    }
    // The choosers sit above the first two lists. Only the team format shows them, since it can
    // have more teams than the two lists it displays.
    for (int k = 0; k < 2; ++k) {
        CBx_FdIf_IjtLst[size_t(k)] = new QComboBox;
        CBx_FdIf_IjtLst[size_t(k)]->setVisible(m_Kind.cttype == CSMCT_GPG);
        gi->addWidget(CBx_FdIf_IjtLst[size_t(k)], 0, k);
        // Only the player's own choice changes what a list shows.
        connect(CBx_FdIf_IjtLst[size_t(k)], &QComboBox::activated, this, [this, k](int team) {
            // Stored before the refresh, because reFresh_IjtInfo rebuilds the choosers and sets
            // their entry from m_IjtLstTeam; the other way round the choice would jump back.
            m_IjtLstTeam[size_t(k)] = team;
            reFresh_IjtInfo();
        });
    }
    vi->addLayout(gi, 1);
    SBtn_DtOut_IjtIf = csmctif_core::btn(csmctif_core::K("DTT_OUT"));
    // The export buttons pass a number that do_Export tells apart in dt_ope: 1 registrants, 3
    // current pairings, 4 past pairings, 5 injections.
    connect(SBtn_DtOut_IjtIf, &TKZImgGdiBitBtn::clicked, this, [this] { pop_DtOut(SBtn_DtOut_IjtIf, 5); });
    vi->addWidget(SBtn_DtOut_IjtIf, 0, Qt::AlignRight);
    vf->addWidget(Pnl_TshBs_22, 1);
    PgCtrl_All->addWidget(pf);

    // ---- registrants
    auto *pu = new QWidget;
    auto *vu = new QVBoxLayout(pu);
    auto *gu = new QGridLayout;
    for (int i = 0; i < MAXSIDES; ++i) {
        LstVw_UsIf_RgsLst[size_t(i)] = csmctif_core::list_View();
        // The league has its own columns, and fill_Users picks the matching fill call by the same
        // format test.
        TKZQXCsmCntTreeBinding::iniLstVw(LstVw_UsIf_RgsLst[size_t(i)],
                                         m_Kind.cttype == CSMCT_PLG ? TKZQXCsmCntLvRows::iniLstVw_UsrIfLst_Plg(480)
                                                                    : TKZQXCsmCntLvRows::iniLstVw_RgsUsLst(220));
        Lbl_UsTotal[size_t(i)] = csmctif_core::plain_Label();
        // Teams 3 and 4 go under teams 1 and 2, so that every list keeps its caption's width.
        const bool twoByTwo = m_Kind.cttype == CSMCT_GPG;
        // Integer division puts two lists in a row, with a grid row for the totals below each. For
        // i = 3 the list goes to 3 / 2 * 2 = 2 and column 1, its total to row 3. The other formats
        // stay in row 0, one column per side.
        const int row = twoByTwo ? i / 2 * 2 : 0, col = twoByTwo ? i % 2 : i;
        gu->addWidget(LstVw_UsIf_RgsLst[size_t(i)], row, col);
        gu->addWidget(Lbl_UsTotal[size_t(i)], row + 1, col);
    }
    vu->addLayout(gu, 1);
    Lbl_UsSeqNote = csmctif_core::plain_Label(csmctif_core::K("QXCNT_MSG_USSEQNT"));
    Lbl_UsSeqNote->setWordWrap(true);
    Lbl_UsSeqNote->setStyleSheet(QStringLiteral("color:#cc0000"));
    vu->addWidget(Lbl_UsSeqNote);
    Lbl_GTmLstNt = csmctif_core::plain_Label();
    Lbl_GTmLstNt->setWordWrap(true);
    Lbl_DwTsNt = csmctif_core::plain_Label();
    for (QLabel *l : {Lbl_GTmLstNt, Lbl_DwTsNt})
        l->setStyleSheet(QStringLiteral("color:#800000"));
    vu->addWidget(Lbl_GTmLstNt);
    vu->addWidget(Lbl_DwTsNt);
    SBtn_DtOut_RgsUs = csmctif_core::btn(csmctif_core::K("DTT_OUT"));
    connect(SBtn_DtOut_RgsUs, &TKZImgGdiBitBtn::clicked, this, [this] { pop_DtOut(SBtn_DtOut_RgsUs, 1); });
    // The league's players declare themselves ready from their list as well.
    SBtn_BsIf_RdyGm2 = csmctif_core::btn(csmctif_core::K("GAME_CTGMRDY"));
    connect(SBtn_BsIf_RdyGm2, &TKZImgGdiBitBtn::clicked, this, [this] { doSnd_GmRdyOrCnl(); });
    auto *usBtns = new QHBoxLayout;
    usBtns->addStretch(1);
    usBtns->addWidget(SBtn_BsIf_RdyGm2);
    usBtns->addWidget(SBtn_DtOut_RgsUs);
    vu->addLayout(usBtns);
    PgCtrl_All->addWidget(pu);

    // ---- pairings: current and past (or one table)
    auto pairPage = [this](QTreeWidget *&lv, QCheckBox *&chk, TKZImgGdiBitBtn *&rm, TKZImgGdiBitBtn *&out, int list) {
        auto *pg = new QWidget;
        auto *v = new QVBoxLayout(pg);
        lv = csmctif_core::list_View();
        TKZQXCsmCntTreeBinding::iniLstVw(lv, m_Kind.cttype == CSMCT_PLG ? TKZQXCsmCntLvRows::iniLstVw_VtbIfLst_Plg(480)
                                                                        : TKZQXCsmCntLvRows::iniLstVw_VtbIfLst(480));
        v->addWidget(lv, 1);
        auto *h = new QHBoxLayout;
        chk = new QCheckBox(csmctif_core::K("CAP_SELALL"));
        rm = csmctif_core::btn(csmctif_core::K("CAP_RMNOSV"), 1, true);
        out = csmctif_core::btn(csmctif_core::K("DTT_OUT"));
        // The handlers outlive this call, so they capture plain copies of the pointers and not the
        // reference parameters.
        QTreeWidget *view = lv;
        QCheckBox *box = chk;
        TKZImgGdiBitBtn *btn = out;
        // Bound to clicked, so that fill_Pairings can clear the box by code without changing the
        // check marks of the rows.
        connect(chk, &QCheckBox::clicked, this,
                [view, box] { TKZQXCsmCntTreeBinding::VtbLstVw_DoSelAllOrNot(view, box->isChecked()); });
        connect(rm, &TKZImgGdiBitBtn::clicked, this, [this, view] { doSnd_Mng_RmDel(view); });
        connect(out, &TKZImgGdiBitBtn::clicked, this, [this, btn, list] { pop_DtOut(btn, list); });
        // itemChanged is emitted for changes made by code as well as for a click on a row's check
        // box.
        connect(lv, &QTreeWidget::itemChanged, this,
                [](QTreeWidgetItem *it, int) { TKZQXCsmCntTreeBinding::VtbLstVw_DoItemChecked(it); });
        h->addWidget(chk);
        h->addWidget(rm);
        h->addStretch(1);
        h->addWidget(out);
        v->addLayout(h);
        return pg;
    };
    PgCtrl_All->addWidget(pairPage(LstVw_VtbIf_Now, ChkBx_GmVtSelAll_Nw, SBtn_RmDel_Nw, SBtn_DtOut_NowVtb, 3));
    QWidget *his = pairPage(LstVw_VtbIf_His, ChkBx_GmVtSelAll_Hs, SBtn_RmDel_Hs, SBtn_DtOut_HisVtb, 4);
    SLbl_CtResult = csmctif_core::plain_Label();
    SLbl_CtResult->setStyleSheet(QStringLiteral("color:#c00000"));
    // The cast relies on pairPage having given the page a QVBoxLayout. Position 0 puts the result
    // line above the table.
    static_cast<QVBoxLayout *>(his->layout())->insertWidget(0, SLbl_CtResult);
    PgCtrl_All->addWidget(his);

    // ---- management
    PgCtrl_Mng = new QTabWidget;
    TbSht_MngBase = new QWidget;
    auto *fm = new QFormLayout(TbSht_MngBase);
    Edt_Cnt_SeqId = csmctif_core::ro_Edit();
    fm->addRow(csmctif_core::K("QXCNT_LVCLM_CNTID"), Edt_Cnt_SeqId);
    Memo_CntPreDel = csmctif_core::memo(false);
    connect(Memo_CntPreDel, &QPlainTextEdit::textChanged, this, [this] {
        // The revoke reason takes at most 50 characters.
        const QString t = Memo_CntPreDel->toPlainText();
        // Setting the shortened text emits textChanged again. That second call finds 50 characters
        // and stops, so the handler does not loop.
        if (t.size() > 50)
            Memo_CntPreDel->setPlainText(t.left(50));
    });
    fm->addRow(csmctif_core::K("QXCSMCT_MNG_RVKCTRSN"), Memo_CntPreDel);
    auto *hm = new QGridLayout;
    SBtn_CntPreDel = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_CTPREDEL"));
    SBtn_CntDestroy = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_CTDEL"));
    SBtn_GdbNmOver = csmctif_core::btn(csmctif_core::K("QXCSMCT_NMOVCNT"));
    SBtn_Mng_EdRgs = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_EDRGLT"));
    SBtn_Mng_ToVd = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_CTTOVD"));
    SBtn_Mng_VdOk = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_CTTOOK"));
    SBtn_GmStart = csmctif_core::btn(csmctif_core::K("QXCSMCT_CAP_STGBGN"));
    SBtn_GmStop = csmctif_core::btn(csmctif_core::K("QXCSMCT_CAP_STGSTP"));
    hm->addWidget(SBtn_CntPreDel, 0, 0);
    hm->addWidget(SBtn_CntDestroy, 0, 1);
    hm->addWidget(SBtn_GdbNmOver, 0, 2);
    hm->addWidget(SBtn_Mng_EdRgs, 1, 0);
    hm->addWidget(SBtn_Mng_ToVd, 1, 1);
    hm->addWidget(SBtn_Mng_VdOk, 1, 2);
    hm->addWidget(SBtn_GmStart, 2, 0);
    hm->addWidget(SBtn_GmStop, 2, 1);
    fm->addRow(hm);
    auto *destroyNote = csmctif_core::plain_Label(QStringLiteral("    ") + csmctif_core::K("QXCSMCT_MNG_CTDELNOTE"));
    destroyNote->setWordWrap(true);
    destroyNote->setObjectName(QStringLiteral("SLbl_CntDestroyNote"));
    destroyNote->setStyleSheet(csmctif_core::RED);
    // addRow made this caption from a string, so the form has to be asked for the label.
    if (auto *l = qobject_cast<QLabel *>(fm->labelForField(Memo_CntPreDel)))
        l->setStyleSheet(csmctif_core::BLUE_BOLD);
    fm->addRow(destroyNote);
    connect(SBtn_CntPreDel, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_PreDel(); });
    connect(SBtn_CntDestroy, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_Destroy(); });
    connect(SBtn_GdbNmOver, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_NmOver(); });
    connect(SBtn_Mng_EdRgs, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_EdRgs(); });
    // The mark, 1 or 2, selects the check in doMng_Vd and is sent on to the host as it is.
    connect(SBtn_Mng_ToVd, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_Vd(1); });
    connect(SBtn_Mng_VdOk, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_Vd(2); });
    connect(SBtn_GmStart, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_PlgActv(true); });
    connect(SBtn_GmStop, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_PlgActv(false); });
    PgCtrl_Mng->addTab(TbSht_MngBase, csmctif_core::K("QXCSMCT_MNG_BASE"));

    TbSht_MngUsRgs = new QWidget;
    auto *vr = new QVBoxLayout(TbSht_MngUsRgs);
    auto *munkn = csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_MNG_MUNKN"));
    munkn->setObjectName(QStringLiteral("Lbl_MURgNote"));
    munkn->setStyleSheet(csmctif_core::DKRED_BOLD);
    vr->addWidget(munkn);
    Memo_MUsNkLst = csmctif_core::memo(false);
    vr->addWidget(Memo_MUsNkLst, 1);
    auto *hr = new QHBoxLayout;
    for (int i = 0; i < MAXSIDES; ++i) {
        RBtn_MURgs[size_t(i)] = new QRadioButton;
        Shape_MURgs[size_t(i)] = new csmctif_core::TSideFrame(RBtn_MURgs[size_t(i)]);
        // The name is what the "#Shape1" selector below matches. It limits the border to the
        // frame; a rule without a name would reach the button inside as well.
        Shape_MURgs[size_t(i)]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        hr->addWidget(Shape_MURgs[size_t(i)]);
    }
    // Each choice in its own frame: one group keeps them exclusive.
    auto *sides = new QButtonGroup(this);
    for (QRadioButton *b : RBtn_MURgs)
        sides->addButton(b);
    RBtn_MURgs[0]->setChecked(true);
    // The chosen side and its frame in its colour, the caption bold: red, blue, green and purple for
    // sides 1 to 4; the other frames grey.
    auto mark = [this] {
        // Indexed by side, so it needs a colour for each of the MAXSIDES choices.
        static const char *const colours[MAXSIDES] = {"#cc0000", "#0000ff", "#008000", "#800080"};
        for (int i = 0; i < MAXSIDES; ++i) {
            QRadioButton *b = RBtn_MURgs[size_t(i)];
            const QLatin1String col(colours[i]);
            b->setStyleSheet(b->isChecked() ? QStringLiteral("color:%1;font-weight:bold").arg(col) : QString());
            // For i = 0 and a checked button this gives "#Shape1{border:1px solid #cc0000}".
            Shape_MURgs[size_t(i)]->setStyleSheet(QStringLiteral("#Shape%1{border:1px solid %2}")
                                                      .arg(i + 1)
                                                      .arg(b->isChecked() ? QString(col) : QStringLiteral("#a0a0a4")));
        }
    };
    // A change of choice emits toggled twice, from the button left and from the one chosen. mark
    // redraws the whole set each time, so the order of the two calls does not matter.
    for (QRadioButton *b : RBtn_MURgs)
        connect(b, &QRadioButton::toggled, this, mark);
    // The first choice was checked before the signal was connected, so the first drawing has to be
    // started by hand.
    mark();
    SBtn_MngUsRgs = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_MUSRG"));
    connect(SBtn_MngUsRgs, &TKZImgGdiBitBtn::clicked, this, [this] { doSnd_Mng_URgsOpe(); });
    hr->addStretch(1);
    hr->addWidget(SBtn_MngUsRgs);
    vr->addLayout(hr);
    PgCtrl_Mng->addTab(TbSht_MngUsRgs, csmctif_core::K("QXCSMCT_MNG_MUSRG"));

    TbSht_MngCtSpcf = new QWidget;
    auto *vs = new QVBoxLayout(TbSht_MngCtSpcf);
    // The special game times in their group, with its note; the game count below.
    SGrp_GTmSet = new QGroupBox(QStringLiteral("  ") + csmctif_core::K("QXCSMCT_MNG_SPGTM") + QStringLiteral("  "));
    auto *vg = new QVBoxLayout(SGrp_GTmSet);
    SLbl_GTmNote = csmctif_core::plain_Label(QStringLiteral("      ") + csmctif_core::K("QXCSMCT_MNG_SPGTMNT"));
    SLbl_GTmNote->setWordWrap(true);
    vg->addWidget(SLbl_GTmNote);
    // One entry per line here, while the record keeps the entries in one string parted by
    // semicolons. fill_Mng splits that string, and chk_SpcTimes gets the lines when they are sent.
    Memo_GTmList = csmctif_core::memo(false);
    vg->addWidget(Memo_GTmList, 1);
    auto *hs = new QHBoxLayout;
    SBtn_GTm_Ok = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_SPGTMOK"));
    SBtn_GTm_No = csmctif_core::btn(csmctif_core::K("QXCSMCT_MNG_SPGTMNO"));
    // The flag says whether to clear: this button sends the list in the memo, the other one
    // empties the stored list.
    connect(SBtn_GTm_Ok, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_SpcTimes(false); });
    connect(SBtn_GTm_No, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_SpcTimes(true); });
    hs->addStretch(1);
    hs->addWidget(SBtn_GTm_Ok);
    hs->addWidget(SBtn_GTm_No);
    vg->addLayout(hs);
    vs->addWidget(SGrp_GTmSet, 1);
    auto *hc = new QHBoxLayout;
    Edt_PlgDwTns = new QLineEdit;
    // One character matches the 1~9 shown beside the field. It does not keep letters out, so
    // chk_DwTns still judges the content.
    Edt_PlgDwTns->setMaxLength(1);
    Edt_PlgDwTns->setMaximumWidth(40);
    SBtn_PlgDwTns = csmctif_core::btn(csmctif_core::K("CAP_SETTING"));
    connect(SBtn_PlgDwTns, &TKZImgGdiBitBtn::clicked, this, [this] { doMng_DwTns(); });
    hc->addWidget(csmctif_core::plain_Label(csmctif_core::K("QXCSMCT_MNG_DWTNS")));
    hc->addWidget(Edt_PlgDwTns);
    hc->addWidget(csmctif_core::plain_Label(QStringLiteral("1~9")));
    hc->addStretch(1);
    hc->addWidget(SBtn_PlgDwTns);
    vs->addLayout(hc);
    PgCtrl_Mng->addTab(TbSht_MngCtSpcf, csmctif_core::K("QXCSMCT_MNG_SPCAP"));
    PgCtrl_All->addWidget(PgCtrl_Mng);

    // From here to the end the widgets are styled and the ones this format does not use are
    // hidden. The format of a view does not change, so most of these settings hold for its whole
    // life.
    const bool plg = m_Kind.cttype == CSMCT_PLG;
    SBtn_BsIf_RdyGm->setVisible(plg);
    SBtn_BsIf_RdyGm2->setVisible(plg);
    // The status line and the permission note bold dark red, the creation time bold blue under its
    // dark red caption, the stage and the board count bold red, the notes red (large in the
    // best-of-N view).
    for (QLabel *l : {Lbl_SysIf, Lbl_FdIf_PmtIjt})
        l->setStyleSheet(csmctif_core::DKRED_BOLD);
    if (auto *l = qobject_cast<QLabel *>(fb->labelForField(Lbl_CntCrtTime)))
        l->setStyleSheet(csmctif_core::DKRED_BOLD);
    Lbl_CntCrtTime->setStyleSheet(csmctif_core::BLUE_BOLD);
    for (QLineEdit *e : {Edt_BsIf_NowStage, LbEdt_MaxNum})
        e->setStyleSheet(csmctif_core::RED_BOLD);
    const bool fq = m_Kind.cttype == CSMCT_FQ;
    for (QLabel *l : {Lbl_FullScrNote, Lbl_GONoJudge, destroyNote}) {
        // In the best-of-N view the two game notes turn bold; the note on destroying takes the
        // larger font but keeps its normal weight.
        l->setStyleSheet(fq && l != destroyNote ? csmctif_core::RED_BOLD : csmctif_core::RED);
        if (fq)
            l->setFont(tenroUi().SFT_XBIG);
    }
    Lab_RwdNote->setVisible(plg);
    Lbl_GTmLstNt->setVisible(plg);
    Lbl_DwTsNt->setVisible(plg);
    Lbl_UsSeqNote->setVisible(m_Kind.cttype == CSMCT_PDB);
    SBtn_FdIf_Bet->setVisible(m_Kind.cttype == CSMCT_FQ || m_Kind.cttype == CSMCT_PDB || m_Kind.cttype == CSMCT_GDB
                              || m_Kind.cttype == CSMCT_GPG);
    // Tabs are addressed in the order they were added: 0 base, 1 registering by nickname, 2 the
    // league's special settings.
    PgCtrl_Mng->setTabVisible(2, plg);
    SBtn_GmStart->setVisible(plg);
    SBtn_GmStop->setVisible(plg);
    const bool gdb = m_Kind.cttype == CSMCT_GDB;
    SBtn_Mng_EdRgs->setVisible(gdb);
    SBtn_Mng_ToVd->setVisible(gdb);
    SBtn_Mng_VdOk->setVisible(gdb);
    // These three formats can be ended by a manager. Whether the button also reacts is decided
    // with each record, in fill_Mng.
    SBtn_GdbNmOver->setVisible(gdb || plg || m_Kind.cttype == CSMCT_PRT);
    // The row goes with its field: no caption without a value.
    m_BaseForm->setRowVisible(LbEdt_MaxNum, gdb);
    const bool prt = m_Kind.cttype == CSMCT_PRT;
    // The round format counts rounds, the league its stages.
    m_BaseForm->setRowVisible(Edt_BsIf_CtRdCut, prt || plg);
    if (plg) {
        if (auto *l = qobject_cast<QLabel *>(m_BaseForm->labelForField(Edt_BsIf_CtRdCut)))
            l->setText(csmctif_core::K("QXCSMCT_CAP_MXSTG"));
        Edt_BsIf_CtRdCut->setStyleSheet(QStringLiteral("color:#800000"));
    }
    if (prt) {
        // The round format's status, injection note, stage and round count stand out in red.
        for (QLabel *l : {Lbl_SysIf, Lbl_FdIf_PmtIjt})
            l->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
        for (QLineEdit *e : {Edt_BsIf_NowStage, Edt_BsIf_CtRdCut})
            e->setStyleSheet(QStringLiteral("color:#c00000;font-weight:bold"));
    }
    // The starting state only; fill_Funds decides again with each contest, since the organiser
    // does not get these inputs.
    Edt_FdIf_SelfDtWin->setVisible(prt);
    Lbl_FdIf_SelfDtWin->setVisible(prt);
    CBx_FdIf_IjtSet->setVisible(m_Kind.cttype != CSMCT_PRT);
}

void TDlgCsmCtIFCore::to_PaintInnerBkImg(bool)
{
    // Only schedules a repaint for the next pass of the event loop, so several calls in a row cost
    // one drawing.
    update();
}

void TDlgCsmCtIFCore::showEvent(QShowEvent *e)
{
    TDlgCsmCtIfInterface::showEvent(e);
    // The role is read again at each showing, so the manager controls follow a change of user that
    // happened while the view was hidden.
    const bool mng = is_Mng();
    SBtn_Lft_ToMng->setVisible(mng);
    for (QTreeWidget *v : {LstVw_VtbIf_Now, LstVw_VtbIf_His})
        TKZQXCsmCntTreeBinding::VtbLstVw_DoIsCheckShow(v, mng);
    for (QWidget *w : {static_cast<QWidget *>(ChkBx_GmVtSelAll_Nw), static_cast<QWidget *>(ChkBx_GmVtSelAll_Hs),
                       static_cast<QWidget *>(SBtn_RmDel_Nw), static_cast<QWidget *>(SBtn_RmDel_Hs)})
        w->setVisible(mng);
    // An end request counts for the showing that sent it. A flag left over would let a later
    // answer be reported as if this showing had asked for it.
    is_doNmCtOver = false;
}

void TDlgCsmCtIFCore::sel_Page(int page)
{
    // An out-of-range number is ignored and the current page stays.
    if (page < 0 || page >= PG_COUNT)
        return;
    // With one pairing table its rows are on the page for past pairings, so a request for the
    // current ones is led there.
    if (page == PG_VTBNOW && !m_Kind.nowHisApart)
        page = PG_VTBHIS;
    PgCtrl_All->setCurrentIndex(page);
    // The management page has no button in this column; choosing it leaves these five released.
    for (int i = 0; i < 5; ++i)
        SBtn_Lft[size_t(i)]->set_Down(i == page);
}

int TDlgCsmCtIFCore::cur_Page() const
{
    return PgCtrl_All->currentIndex();
}

// Returns only when the box has been closed. A caller that needs members afterwards guards itself
// with a QPointer.
void TDlgCsmCtIFCore::msg(const QString &text)
{
    Show_NPMsgDlg(text, 20);
}

void TDlgCsmCtIFCore::msg_Err(int32_t errcode, bool status)
{
    // Replies that pass false for status leave the status line alone. Views with a wait note skip
    // it too, because their line is kept for the note.
    if (status && !m_Kind.waitPanel)
        Lbl_SysIf->setText(csmctif_core::K("USGP_MNY_OPEFAIL"));
    msg(TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(errcode));
}

void TDlgCsmCtIFCore::setCtrlSk_Enb(bool isenb, const QString &showstr)
{
    // Locks the whole content, left column included. The enabled state doubles as a sign of a
    // pending request: doRec_Mng_OpeOk, doRec_Mng_OpeErr and doRec_Mng_NmOverOk read it.
    Panel_SPF_ContBase->setEnabled(isenb);
    // A view with a wait note shows it only while a request is pending; the replies speak in boxes.
    if (m_Kind.waitPanel)
        Lbl_SysIf->setText(isenb ? QString() : csmctif_core::K("CAP_WAITMSG_DATAREQ"));
    else
        Lbl_SysIf->setText(showstr);
}

// Called after a request has gone out. The lock keeps the user from sending a second one before
// the first is answered, and the timer ends the lock if no answer comes.
void TDlgCsmCtIFCore::wait_Mng()
{
    setCtrlSk_Enb(false, csmctif_core::K("CAP_WAITMSG_DATAUPD"));
    m_WaitGuard->start(csmctif_core::WAIT_GUARD_MS);
}

void TDlgCsmCtIFCore::end_Wait(const QString &status)
{
    // Stopped before the view is unlocked, so that no timeout reports a failure for a request that
    // has been answered.
    m_WaitGuard->stop();
    setCtrlSk_Enb(true, status);
}

// Registering keeps the content usable, except in a view that waits behind its wait note.
void TDlgCsmCtIFCore::end_RgsWait(const QString &status)
{
    // Mirrors doSnd_AppRgsCt, which locks the panel only in a view with a wait note. In the other
    // views there is nothing to unlock, just the timer and the status line.
    if (m_Kind.waitPanel) {
        end_Wait(status);
        return;
    }
    m_WaitGuard->stop();
    Lbl_SysIf->setText(status);
}

// ---- showing

void TDlgCsmCtIFCore::to_ShowCntClrInfo(const TKZQXCsmCntClrInfo *cntinfo)
{
    // A null record means there is no contest to show: the id goes first, so later lookups find
    // nothing, and the view closes.
    if (!cntinfo) {
        cnt_seqid.clear();
        close();
        return;
    }
    // Stored before the fills, because several of them look the record up again by this id through
    // rec() or the host.
    cnt_seqid = cntinfo->qxcsmct_seqid;
    const TKZQXCsmCntClrInfo &r = *cntinfo;
    const TTenroUserInfo *u = csmctif_core::me();
    // What the user may see and do, worked out once for this showing. fill_Funds and fill_Mng read
    // it; answers that arrive later do not renew it but set their buttons directly. Without a
    // user, empty strings go in as id and nickname.
    m_State = TKZCsmCtIfRules::view_State(
        TKZCsmCtIfRules::in_Of(r, u ? u->user_id : QString(), u ? u->user_nickname : QString(), is_Mng()));
    // m_Sides drives the fills below and so has to be set before them. 2 means two sides, the team
    // format takes its count from the record, and 0 means one list without sides.
    switch (r.qxcsmct_cttype) {
    case CSMCT_FQ:
    case CSMCT_PDB:
    case CSMCT_GDB: m_Sides = 2; break;
    case CSMCT_GPG: m_Sides = TKZCsmCtIfRules::gpg_Teams(r.qxcsmct_setcount); break;
    default: m_Sides = 0; break;
    }
    Edt_Cnt_SeqId->setText(cnt_seqid);
    Lbl_SysIf->clear();
    fill_Base(r);
    fill_Funds(r);
    fill_Users(r);
    fill_Pairings(r);
    fill_Mng(r);
    // Makes the pages usable again whatever state an earlier contest left them in.
    PgCtrl_All->setEnabled(true);
    for (TKZImgGdiBitBtn *b : SBtn_Lft)
        b->setEnabled(true);
    // A fill goes back to the base page. doRefresh_SelCnt therefore notes the page before calling
    // this and restores it afterwards.
    sel_Page(PG_BASE);
    // The league opens where its user works: managers on their page, playing registrants on the players.
    if (m_Kind.cttype == CSMCT_PLG) {
        if (is_Mng())
            doMng_ShowMngPage(false);
        else if (r.Is_InGmingStg() && csmctif_core::me() && r.get_OneRgsUsInfo(csmctif_core::me()->user_id))
            sel_Page(PG_USER);
    }
}

void TDlgCsmCtIFCore::mngvd_setVdImg(const TKZQXCsmCntClrInfo &r)
{
    // Only the team two-stage contest is validated by a manager.
    if (m_Kind.cttype != CSMCT_GDB) {
        Img_MngVd->hide();
        return;
    }
    // 0 stands for not validated and hides the icon; 1 and 2 each have a picture of their own.
    switch (r.qxcsmct_mngvdst) {
    case 0: Img_MngVd->hide(); break;
    case 1:
    case 2:
        Img_MngVd->setPixmap(TKZQXCsmCntTreeBinding::icon_Of(r.qxcsmct_mngvdst == 1 ? csmctif_core::ICON_NMMNGER
                                                                                    : csmctif_core::ICON_CTMNGER)
                                 .pixmap(18, 18));
        Img_MngVd->show();
        break;
    default: break; // an unknown state leaves the icon as it was
    }
}

void TDlgCsmCtIFCore::fill_Base(const TKZQXCsmCntClrInfo &r)
{
    // A second record of the same contest, with its start time, full-screen rule and board limit.
    // It may be missing while r is there, so each use below tests it.
    const TKZQXContestInfo *b = host() ? host()->csm_BaseRecord(cnt_seqid) : nullptr;
    const char *kindKey = TKZCsmCtIfRules::kind_CaptionKey(r.qxcsmct_cttype, r.qxcsmct_rndcount, m_Kind.tpkey);
    const QString kindPart = QStringLiteral(" 『 ") + csmctif_core::K(kindKey) + QStringLiteral(" 』 『 ")
                             + get_ChessTypeCaption(r.qxcsmct_chstype, false) + QStringLiteral(" 』");
    set_S_Title(r.qxcsmct_name + kindPart);
    Lbl_BsIf_CtNm->setText(csmctif_core::K("QXCNT_LVCLM_CNTNAME") + kindPart);
    // A missing picture leaves what the icon showed.
    if (const IResources *res = tenroUi().RES_MIX) {
        const QImage kind =
            res->get_ListPicture(QStringLiteral("SMenuIconList"), get_ChessTypeMenuIconIdx(r.qxcsmct_chstype));
        if (!kind.isNull())
            Img_ChsType->setPixmap(QPixmap::fromImage(kind));
    }
    mngvd_setVdImg(r);
    Edt_BsIf_CtNm->setText(r.qxcsmct_name);
    Edt_BsIf_OwUser->setText(r.qxcsmct_owusernick);
    Lbl_CntCrtTime->setText(b ? b->qxcnt_year + QLatin1Char(' ') + b->qxcnt_bgdate + QLatin1Char(' ') + b->qxcnt_bgtime
                              : QString());
    // Clocks: Go and gomoku count byo-yomi, the chesses a time per move.
    Lbl_FullScrNote->setVisible(false);
    Lbl_GONoJudge->setVisible(false);
    // The time rule may be missing; the time fields then stay empty and the byo-yomi count reads
    // 0.
    const TKZHanvoGmTmMng *tm = r.qxcsmct_tmrule.get();
    // Kinds 0 and 4 are the two byo-yomi games. 0 is Go, whose own judging flag is read below.
    const bool byoyomi = r.qxcsmct_chstype == 0 || r.qxcsmct_chstype == 4;
    Edt_BsIf_TmAll->setText(tm ? TTenroUtils::get_TimeShowStr(tm->tm_all) : QString());
    // The step row says what its value is: byo-yomi seconds, or the seconds added per move.
    Lbl_BsIf_TmStep->setText(csmctif_core::K(byoyomi ? "GAME_TIMESECST" : "GAME_ONESTEPADSEC"));
    // The whole row goes for games without byo-yomi, so no caption is left standing without a
    // value.
    m_BaseForm->setRowVisible(Edt_BsIf_TmSnd, byoyomi);
    if (byoyomi) {
        Edt_BsIf_TmStep->setText(tm ? TTenroUtils::get_TimeShowStr(tm->tm_scnd) : QString());
        Edt_BsIf_TmSnd->setText(
            csmctif_core::K("GAME_TMSCTCAP").replace(QStringLiteral("%1%"), QString::number(tm ? tm->tm_scount : 0)));
        // Go gets the note on judging and no full-screen note; gomoku gets the full-screen note,
        // like the chesses below.
        if (r.qxcsmct_chstype == 0)
            Lbl_GONoJudge->setVisible(b && !b->qxcnt_gocanjudge);
        else
            Lbl_FullScrNote->setVisible(b && b->qxcnt_isfullscreen);
    } else {
        Edt_BsIf_TmStep->setText(tm ? TTenroUtils::get_TimeShowStr(tm->tm_stp) : QString());
        Lbl_FullScrNote->setVisible(b && b->qxcnt_isfullscreen);
    }
    Edt_BsIf_SOffOpe->setText(CKZQXContestOBJ::get_StdRstOpeStr(r.qxcsmct_stdoffopk));
    Memo_BsIf_Note->setPlainText(r.qxcsmct_allnote);
    Memo_BsIf_StgNote->setPlainText(r.qxcsmct_stgnote);
    Edt_BsIf_NowStage->setText(r.get_CsmCnt_StgClrStr());
    Edt_BsIf_CtRdCut->setText(QString::number(r.qxcsmct_rndcount));
    LbEdt_MaxNum->setText(b ? QString::number(b->qxcnt_csm_maxct) : QString());
    // Overrules the setting from build_Ui: even in the format that has a board limit, the row
    // shows only when the base record gives a limit of at least 1.
    m_BaseForm->setRowVisible(LbEdt_MaxNum, m_Kind.cttype == CSMCT_GDB && b && b->qxcnt_csm_maxct >= 1);
    // Sides or teams with their restriction; the single-list formats show the one restriction.
    const int rows = m_Sides ? m_Sides : 1;
    for (int i = 0; i < MAXSIDES; ++i) {
        // With three teams rows is 3, so i = 0 to 2 are shown and i = 3 is hidden. Without sides
        // rows is 1, which leaves the single restriction line.
        const bool shown = i < rows;
        // The best-of-N series and the personal two-group contest label each side's restriction
        // with the side's name, in the side's colour (bold in the two-group contest).
        const bool fq = m_Kind.cttype == CSMCT_FQ, pdb = m_Kind.cttype == CSMCT_PDB;
        const bool sideLabel = (fq || pdb) && i < 2;
        // The best-of-N series needs no name field, because its restriction label already carries
        // the side's name.
        Edt_BsIf_Set[size_t(i)]->setVisible(shown && m_Sides > 0 && !fq);
        // The two-group formats caption their side-name fields.
        const char *setKey = i >= 2                       ? nullptr
                             : pdb                        ? (i == 0 ? "QXCSMCT_DBSTA_N" : "QXCSMCT_DBSTB_N")
                             : m_Kind.cttype == CSMCT_GDB ? (i == 0 ? "QXCSMCT_DBSTNM_A" : "QXCSMCT_DBSTNM_B")
                                                          : nullptr;
        Lbl_BsIf_Set[size_t(i)]->setText(setKey ? csmctif_core::K(setKey) : QString());
        // A null key means this row has no caption, so the pointer itself serves as the condition.
        Lbl_BsIf_Set[size_t(i)]->setVisible(shown && setKey);
        Lbl_BsIf_UsLmt[size_t(i)]->setText(sideLabel ? csmctif_core::side_Name(r, i)
                                                     : csmctif_core::K("QXCSMCT_USRGSLMT_CAP"));
        QString lmtCss;
        if (sideLabel)
            lmtCss = (i == 0 ? QStringLiteral("color:#cc0000") : QStringLiteral("color:#0000ff"))
                     + (pdb ? QStringLiteral(";font-weight:bold") : QString());
        Lbl_BsIf_UsLmt[size_t(i)]->setStyleSheet(lmtCss);
        RBtn_Rgs[size_t(i)]->setVisible(shown && m_Sides > 0);
        Edt_BsIf_UsLmt[size_t(i)]->setVisible(shown);
        Lbl_BsIf_UsLmt[size_t(i)]->setVisible(shown);
        // The list may be shorter than the number of sides and may hold empty entries. Both count
        // as no restriction and leave the text empty.
        const TKZQXCsmCntRgsRstnInfo *lm =
            size_t(i) < r.qxcsmct_rrgslist.size() ? r.qxcsmct_rrgslist[size_t(i)].get() : nullptr;
        QString lmtext;
        // The call fills lmtext and also says whether there is a restriction. The details button
        // appears only when there is one.
        const bool restricted = lm && TKZQXCsmCntClrInfo::get_UsRgsLmt_ShowStr(lm->csmctrgs_mark, lmtext);
        Edt_BsIf_UsLmt[size_t(i)]->setText(lmtext);
        SBtn_BsIf_UsLmt[size_t(i)]->setVisible(shown && restricted);
        // Without sides the choices are hidden, so their captions are not set.
        if (shown && m_Sides > 0) {
            Edt_BsIf_Set[size_t(i)]->setText(csmctif_core::side_Name(r, i));
            // The best-of-N series marks its sides with 『』, the other formats with 【】.
            const bool fq = m_Kind.cttype == CSMCT_FQ;
            RBtn_Rgs[size_t(i)]->setText(
                csmctif_core::K("QXCSMCT_RGSTO")
                    .replace(QStringLiteral("%1%"), (fq ? QStringLiteral(" 『") : QStringLiteral(" 【"))
                                                        + csmctif_core::side_Name(r, i)
                                                        + (fq ? QStringLiteral("』") : QStringLiteral("】"))));
        }
    }
    Lbl_UsRgsAdIf->setVisible(m_Kind.cttype == CSMCT_PLG && r.qxcsmct_NdRgsAttInfo);
    // Registration: the registrant's own side is shown chosen and the button stays off.
    const TTenroUserInfo *u = csmctif_core::me();
    const TKZQXCsmCntUserInfo *self = u ? r.get_OneRgsUsInfo(u->user_id) : nullptr;
    // Asked without a side: whether registering is open at all. The register button below is
    // judged for one side.
    set_RgsSelEnabled(r.can_RgsCsmCt());
    if (self) {
        // Turns the stored side into a number from 1. The team format needs the team count for
        // this, the others just tell two sides apart.
        const int s = m_Kind.cttype == CSMCT_GPG ? TKZCsmCtIfRules::team_Of(self->csmctuser_appwhich, m_Sides)
                                                 : TKZCsmCtIfRules::side_Of(self->csmctuser_appwhich);
        // s counts from 1 and the buttons from 0, so side 2 checks RBtn_Rgs[1].
        if (m_Sides > 0)
            RBtn_Rgs[size_t(s - 1)]->setChecked(true);
        SBtn_BsIf_Rgs->setEnabled(false);
    } else {
        if (m_Sides > 0)
            RBtn_Rgs[0]->setChecked(true);
        // The first side has just been checked, so the button is judged for side 1. When the user
        // picks another side, upd_RgsBtn asks again for that one.
        SBtn_BsIf_Rgs->setEnabled(m_Sides > 0 ? r.can_RgsCsmCt(1) : r.can_RgsCsmCt());
    }
    if (m_Kind.cttype == CSMCT_PLG)
        upd_PlgBtns(r);
}

void TDlgCsmCtIFCore::upd_PlgBtns(const TKZQXCsmCntClrInfo &r)
{
    // The record's own rule: a ready player found in a game of the contest counts as playing
    // and cannot withdraw meanwhile.
    TKZQXCsmCntClrInfo *mut = rec() == &r ? rec_Mut() : nullptr;
    // Null when r is not the very object the host holds for this contest. The rule below needs
    // that object, so without it both buttons go off.
    if (!mut) {
        set_RdyBtnsEnabled(false);
        return;
    }
    const TKZQXCsmPlgBtnState st = TKZQXCsmCntLvRows::get_PlgSelfSts_Btn(*mut);
    // An empty key leaves the caption and icons as they were; only the enabled state is set then.
    if (!st.captionKey.isEmpty())
        for (TKZImgGdiBitBtn *b : {SBtn_BsIf_RdyGm, SBtn_BsIf_RdyGm2}) {
            b->set_Caption(tenroText(st.captionKey));
            // Ready and withdraw each carry their own small icon.
            if (const IResources *r = tenroUi().RES_MIX) {
                b->set_S_ShowPic(r->get_ListPicture(TResName::SBtnIcnList, st.icon));
                b->set_S_DisableShowPic(r->get_ListPicture(TResName::SBtnIcnAList, st.icon));
            }
        }
    set_RdyBtnsEnabled(st.enabled);
}

// The same button exists on the base page and on the players' page. Switching both here keeps them
// in step.
void TDlgCsmCtIFCore::set_RdyBtnsEnabled(bool isenb)
{
    SBtn_BsIf_RdyGm->setEnabled(isenb);
    SBtn_BsIf_RdyGm2->setEnabled(isenb);
}

void TDlgCsmCtIFCore::fill_Funds(const TKZQXCsmCntClrInfo &r)
{
    Edt_FdIf_OwMny->setText(TTenroUtils::to_splitMoneyStr(r.qxcsmct_owusfund));
    Edt_BsIf_RgsMny->setText(TTenroUtils::to_splitMoneyStr(int64_t(r.qxcsmct_rstfee)));
    SBtn_Lft[PG_FUND]->setVisible(true);
    // A fill shows team 1 in the first injection list and team 2 in the second.
    m_IjtLstTeam = {0, 1};
    // Without the panel the rest of this method has nothing to fill. The note says injections are
    // not permitted only if hasIjt is set; otherwise the line stays empty.
    if (!m_State.ijtPanel) {
        Pnl_TshBs_22->setVisible(false);
        Lbl_FdIf_PmtIjt->setText(m_State.hasIjt ? csmctif_core::K("QXCSMCT_PMTTHDIJT_NO") : QString());
        return;
    }
    Lbl_FdIf_PmtIjt->clear();
    Pnl_TshBs_22->setVisible(true);
    // Both an empty string and "0" mean that the organiser has named no side to win; the row is
    // then hidden.
    const bool owwin = !(r.qxcsmct_owasgwin.isEmpty() || r.qxcsmct_owasgwin == QLatin1String("0"));
    Edt_FdIf_OwDtWin->setVisible(owwin);
    Lbl_FdIf_OwDtWin->setVisible(owwin);
    Edt_FdIf_OwDtWin->setText(owwin ? r.get_OwnAssWin_ShowStr() : QString());
    Edt_FdIf_IJtMnyMin->setText(TTenroUtils::to_splitMoneyStr(int64_t(r.qxcsmct_injetmin)));
    // The organiser (by id or by nickname) never sees the injection inputs.
    const bool inputs = m_State.ijtInputs;
    // Either the side chooser or the typed name is shown, depending on the format; the organiser
    // gets neither.
    CBx_FdIf_IjtSet->setVisible(inputs && m_Kind.cttype != CSMCT_PRT);
    Edt_FdIf_SelfDtWin->setVisible(inputs && m_Kind.cttype == CSMCT_PRT);
    Lbl_FdIf_SelfDtWin->setVisible(inputs && m_Kind.cttype == CSMCT_PRT);
    Edt_FdIf_IJtCut->setVisible(inputs);
    Lbl_FdIf_IJtCut->setVisible(inputs);
    SBtn_FdIf_IJtMny->setVisible(inputs);
    if (inputs) {
        // The names belong to the contest being shown, so the entries are built anew. In a format
        // without sides the loop adds nothing.
        CBx_FdIf_IjtSet->clear();
        for (int i = 0; i < m_Sides; ++i)
            CBx_FdIf_IjtSet->addItem(
                csmctif_core::K("QXCSMCT_JITMNYTO")
                    .replace(QStringLiteral("%1%"), QStringLiteral("  ") + csmctif_core::side_Name(r, i)));
        CBx_FdIf_IjtSet->setCurrentIndex(0);
        Edt_FdIf_SelfDtWin->clear();
        // Drops an amount typed for the contest shown before, so that it cannot be sent to this
        // one by mistake.
        Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
        SBtn_FdIf_IJtMny->setEnabled(m_State.ijtBtn);
    }
    reFresh_IjtInfo();
}

// Runs after a fill, after a choice in one of the team choosers and after a successful injection.
// It reads the record again, so the lists show what the record holds at that moment.
void TDlgCsmCtIFCore::reFresh_IjtInfo()
{
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r)
        return;
    std::array<TKZCsmIjtList, MAXSIDES> lists;
    // The call takes as many lists as there are sides. A contest with three teams goes through the
    // four-list form, and the choosers below offer only its own teams.
    if (m_Sides == 0)
        r->get_JtMnyLst(&lists[0]);
    else if (m_Sides == 2)
        r->get_JtMnyLst(&lists[0], &lists[1]);
    else
        r->get_JtMnyLst(&lists[0], &lists[1], &lists[2], &lists[3]);
    const bool chosen = m_Kind.cttype == CSMCT_GPG;
    if (chosen) {
        // Two lists, each of the team its chooser names; the choosers name the team, the totals the sum.
        for (int k = 0; k < 2; ++k) {
            QComboBox *cb = CBx_FdIf_IjtLst[size_t(k)];
            // Clearing, adding and setting the entry change the chooser's index; with signals
            // blocked, no listener hears of these steps.
            const QSignalBlocker block(cb);
            cb->clear();
            for (int t = 0; t < m_Sides; ++t)
                cb->addItem(csmctif_core::K("QXCSMCT_JTMNYIF_CAP")
                                .replace(QStringLiteral("%1%"), QStringLiteral("  ") + csmctif_core::side_Name(*r, t)));
            // Teams count from 0 here. A stored 3 does not exist in a contest of three teams, so
            // chooser k falls back to team k.
            if (m_IjtLstTeam[size_t(k)] >= m_Sides)
                m_IjtLstTeam[size_t(k)] = k;
            cb->setCurrentIndex(m_IjtLstTeam[size_t(k)]);
        }
        // A copy, because lists is overwritten while it is read. With m_IjtLstTeam {1, 0}, writing
        // team 2's list to place 0 would destroy team 1's list before the second step reads it.
        const std::array<TKZCsmIjtList, MAXSIDES> all = lists;
        for (int k = 0; k < 2; ++k)
            lists[size_t(k)] = all[size_t(m_IjtLstTeam[size_t(k)])];
    }
    // Two lists in the team format however many teams there are, otherwise one per side, and one
    // when there are no sides.
    const int cols = chosen ? 2 : m_Sides ? m_Sides : 1;
    for (int i = 0; i < MAXSIDES; ++i) {
        const bool shown = i < cols;
        LstVw_FdIf_IjtIfSet[size_t(i)]->setVisible(shown);
        Lbl_JtMnySum[size_t(i)]->setVisible(shown);
        // Cleared before the test, so a hidden list keeps no rows of an earlier contest.
        LstVw_FdIf_IjtIfSet[size_t(i)]->clear();
        if (!shown)
            continue;
        // The round format's money backs a named player.
        const bool prt = m_Kind.cttype == CSMCT_PRT;
        // The same call fills the list and returns the total of the amounts, which goes into the
        // caption below.
        const int64_t sum =
            prt ? TKZQXCsmCntTreeBinding::addDtToLstVw_CsmJitMnyRDT_Sum(LstVw_FdIf_IjtIfSet[size_t(i)],
                                                                        &lists[size_t(i)])
                : TKZQXCsmCntTreeBinding::addDtToLstVw_CsmJitMny_Sum(LstVw_FdIf_IjtIfSet[size_t(i)], &lists[size_t(i)]);
        QString cap = csmctif_core::K("CAP_BETTOTAL") + QStringLiteral(" : ") + TTenroUtils::to_splitMoneyStr(sum);
        if (prt)
            cap = csmctif_core::K("QXCSMCT_JTMNYIF_CAP").remove(QStringLiteral("%1%")) + QStringLiteral(" 【 ") + cap
                  + QStringLiteral("】");
        else if (m_Sides > 0 && !chosen)
            cap = csmctif_core::K("QXCSMCT_JTMNYIF_CAP").replace(QStringLiteral("%1%"), csmctif_core::side_Name(*r, i))
                  + QStringLiteral("  ") + cap;
        Lbl_JtMnySum[size_t(i)]->setText(cap);
    }
}

void TDlgCsmCtIFCore::fill_Users(const TKZQXCsmCntClrInfo &r)
{
    std::array<TKZCsmUsList, MAXSIDES> lists;
    // get_AllRgsUsLst serves a single list and also the two-sided split, which is done here one
    // registrant at a time. The team format has the record split its registrants.
    if (m_Sides == 0)
        lists[0] = r.get_AllRgsUsLst();
    else if (m_Sides == 2)
        // A registrant of a side other than "1" or "2" shows on side 2 rather than nowhere.
        for (TKZQXCsmCntUserInfo *u : r.get_AllRgsUsLst())
            lists[size_t(TKZCsmCtIfRules::side_Of(u->csmctuser_appwhich) - 1)].push_back(u);
    else
        r.get_RgsUsLst(&lists[0], &lists[1], &lists[2], &lists[3]);
    const int cols = m_Sides ? m_Sides : 1;
    for (int i = 0; i < MAXSIDES; ++i) {
        const bool shown = i < cols;
        LstVw_UsIf_RgsLst[size_t(i)]->setVisible(shown);
        Lbl_UsTotal[size_t(i)]->setVisible(shown);
        LstVw_UsIf_RgsLst[size_t(i)]->clear();
        if (!shown)
            continue;
        QTreeWidget *lv = LstVw_UsIf_RgsLst[size_t(i)];
        // The fill call has to match the columns chosen in build_Ui; the round format shares its
        // columns with the others but fills them in its own way.
        if (m_Kind.cttype == CSMCT_PLG) {
            TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst_Plg(lv, &lists[size_t(i)]);
        } else if (m_Kind.cttype == CSMCT_PRT) {
            TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst_Prt(lv, &lists[size_t(i)]);
        } else {
            TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst(lv, &lists[size_t(i)]);
        }
        // Counts the rows that really went into the list, so the figure agrees with what the user
        // sees.
        QString cap = csmctif_core::K("CAP_BETTOTAL") + QStringLiteral(" : ")
                      + QString::number(LstVw_UsIf_RgsLst[size_t(i)]->topLevelItemCount());
        // The two-group and best-of-N formats caption each list by the bare side name, without a count.
        if (m_Kind.cttype == CSMCT_PDB || m_Kind.cttype == CSMCT_FQ)
            cap = csmctif_core::K("QXCSMCT_USRGSLT_CAP").replace(QStringLiteral("%1%"), csmctif_core::side_Name(r, i));
        else if (m_Kind.cttype == CSMCT_GPG)
            // The team format brackets both the team name and the count.
            cap = csmctif_core::K("QXCSMCT_USRGSLT_CAP")
                      .replace(QStringLiteral("%1%"),
                               QStringLiteral(" 【 ") + csmctif_core::side_Name(r, i) + QStringLiteral(" 】"))
                  + QStringLiteral(" 【 ") + cap + QStringLiteral(" 】");
        else if (m_Sides > 0)
            cap = csmctif_core::K("QXCSMCT_USRGSLT_CAP")
                      .replace(QStringLiteral("%1%"),
                               QStringLiteral(" 【") + csmctif_core::side_Name(r, i) + QStringLiteral("】"))
                  + QStringLiteral("  ") + cap;
        Lbl_UsTotal[size_t(i)]->setText(cap);
    }
}

void TDlgCsmCtIFCore::fill_Pairings(const TKZQXCsmCntClrInfo &r)
{
    // Borrows plain pointers; the record goes on owning the pairings. The lists made here are
    // meant for this call only, since a replaced record would leave them dangling.
    auto raw = [](const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &v) {
        TKZCsmVtbList out;
        for (const auto &p : v)
            out.push_back(p.get());
        return out;
    };
    const TKZCsmVtbList now = raw(r.qxcsmct_nowvtlist), his = raw(r.qxcsmct_hisvtlist);
    if (m_Kind.cttype == CSMCT_PDB) {
        // The two-group format keeps the record's order in both lists.
        for (auto [lv, list] : {std::pair{LstVw_VtbIf_Now, &now}, std::pair{LstVw_VtbIf_His, &his}}) {
            lv->clear();
            for (TKZQXCntUsVsTableInfo *vt : *list)
                TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(lv, vt, false);
        }
    } else if (m_Kind.nowHisApart) {
        TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(LstVw_VtbIf_Now, &now, true);
        TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(LstVw_VtbIf_His, &his, true);
    } else {
        // One table: the past pairings, then the current ones, sorted by the list's rule.
        LstVw_VtbIf_Now->clear();
        TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(LstVw_VtbIf_His, &his, true);
        for (TKZQXCntUsVsTableInfo *vt : now)
            TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(LstVw_VtbIf_His, vt, false);
        LstVw_VtbIf_His->sortItems(0, Qt::AscendingOrder);
    }
    // Building the result text may write to the record's cache, hence the call through rec_Mut(),
    // which is null if the host no longer has the record.
    SLbl_CtResult->setText(rec_Mut() ? rec_Mut()->get_CsmCntResult_Str() : QString());
    // The rows are new and the boxes start empty. setChecked does not emit clicked, so this does
    // not run over the rows.
    ChkBx_GmVtSelAll_Nw->setChecked(false);
    ChkBx_GmVtSelAll_Hs->setChecked(false);
}

void TDlgCsmCtIFCore::fill_Mng(const TKZQXCsmCntClrInfo &r)
{
    // Tab 1 is registering by nickname. The next line goes back to the base tab, so that a hidden
    // tab does not stay selected.
    PgCtrl_Mng->setTabVisible(1, m_State.nickTab);
    PgCtrl_Mng->setCurrentIndex(0);
    // One choice per side or team; the single-list formats register without one.
    for (int i = 0; i < MAXSIDES; ++i) {
        Shape_MURgs[size_t(i)]->setVisible(m_Sides >= 2 && i < m_Sides);
        RBtn_MURgs[size_t(i)]->setVisible(m_Sides >= 2 && i < m_Sides);
        // The two-group format names its sides A and B here, not by the group names.
        RBtn_MURgs[size_t(i)]->setText(m_Kind.cttype == CSMCT_PDB && i < 2
                                           ? csmctif_core::K(i == 0 ? "QXCSMCT_DBSTA_N" : "QXCSMCT_DBSTB_N")
                                           : csmctif_core::side_Name(r, i));
    }
    // A choice left on a team this contest does not have goes back to the first.
    if (m_Sides >= 2 && !RBtn_MURgs[size_t(murgs_Side() - 1)]->isChecked())
        RBtn_MURgs[0]->setChecked(true);
    // The states below come from m_State as worked out for this fill. After an answer the doRec_
    // methods switch some of these buttons themselves.
    SBtn_MngUsRgs->setEnabled(m_State.mngRgsEnb);
    SBtn_CntPreDel->setEnabled(m_State.preDel);
    SBtn_CntDestroy->setEnabled(m_State.destroy);
    // Once the contest can be destroyed, the memo shows the note stored with it; before that it is
    // empty for the manager to write a reason.
    Memo_CntPreDel->setPlainText(m_State.destroy ? r.qxcsmct_stgnote : QString());
    SBtn_GdbNmOver->setEnabled(m_State.nmOver);
    // The editor is something a host may or may not offer, so besides the permission the host is
    // asked as well.
    SBtn_Mng_EdRgs->setEnabled(m_State.edRgs && host() && host()->has_LimitEditor());
    SBtn_Mng_ToVd->setEnabled(m_State.toVd);
    SBtn_Mng_VdOk->setEnabled(m_State.vdOk);
    SBtn_GmStart->setEnabled(m_State.gmStart);
    SBtn_GmStop->setEnabled(m_State.gmStop);
    SBtn_GTm_Ok->setEnabled(m_State.spcSet);
    SBtn_GTm_No->setEnabled(m_State.spcSet);
    SBtn_PlgDwTns->setEnabled(m_State.spcSet);
    if (m_State.hasPlg) {
        // A text of four characters or fewer counts as no list. show_PlgNotes, doRec_Mng_OpeOk and
        // doMng_SpcTimes use the same limit, so they have to change together.
        const QString t = r.qxcsmct_NdIsRTmGm.size() > 4 ? r.qxcsmct_NdIsRTmGm : QString();
        // Semicolons become line breaks and empty parts are dropped: "a;b;" shows as two lines, a
        // and b.
        Memo_GTmList->setPlainText(t.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char('\n')));
        Edt_PlgDwTns->setText(QString::number(r.qxcsmct_plgdwtns));
        show_PlgNotes(r);
    }
    SBtn_Lft_ToMng->setVisible(m_State.mngShown);
}

void TDlgCsmCtIFCore::show_PlgNotes(const TKZQXCsmCntClrInfo &r)
{
    // The players are told which games run on special times and how many games are set.
    const QString t = r.qxcsmct_NdIsRTmGm.size() > 4 ? r.qxcsmct_NdIsRTmGm : QString();
    Lbl_GTmLstNt->setText(t.isEmpty() ? QString()
                                      : csmctif_core::K("QXCSMCT_MNG_SPGTMNT2").replace(QStringLiteral("%1%"), t));
    // Shown to players as well, while the edit field with the same number sits on the managers'
    // tab.
    Lbl_DwTsNt->setText(csmctif_core::K("QXCSMCT_MNG_DWTNS") + QLatin1Char(':') + QString::number(r.qxcsmct_plgdwtns));
}

void TDlgCsmCtIFCore::doRefresh_SelCnt()
{
    // -1 means no left button is held down, as on the management page. The refresh then leaves the
    // user on the page that to_ShowCntClrInfo opens.
    int held = -1;
    for (int i = 0; i < 5; ++i)
        if (SBtn_Lft[size_t(i)]->Down()) {
            held = i;
            break;
        }
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r) {
        // The box runs its own loop, in which the view may be freed.
        QPointer<TDlgCsmCtIFCore> self(this);
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        if (!self)
            return;
        cnt_seqid.clear();
        close();
        return;
    }
    to_ShowCntClrInfo(r);
    // Has to come last, because the fill has moved the view to its opening page.
    if (held >= 0)
        sel_Page(held);
}

// ---- registering

int TDlgCsmCtIFCore::rgs_Side() const
{
    // Returns the side counted from 1, as the rules and the host take it: RBtn_Rgs[1] checked
    // gives 2.
    for (int i = 0; i < m_Sides; ++i)
        if (RBtn_Rgs[size_t(i)]->isChecked())
            return i + 1;
    // Nothing checked counts as side 1. 0 is kept for the formats without sides.
    return m_Sides > 0 ? 1 : 0;
}

void TDlgCsmCtIFCore::set_RgsSelEnabled(bool isenb)
{
    for (QRadioButton *b : RBtn_Rgs)
        b->setEnabled(isenb);
}

void TDlgCsmCtIFCore::upd_RgsBtn()
{
    const TKZQXCsmCntClrInfo *r = rec();
    // Whether registering is allowed can differ from side to side, so the answer is fetched again
    // for the chosen one.
    SBtn_BsIf_Rgs->setEnabled(r && r->can_RgsCsmCt(rgs_Side()));
}

void TDlgCsmCtIFCore::doSnd_AppRgsCt()
{
    // Off at once, so a double click cannot send two requests. The paths below then decide whether
    // the button comes back.
    SBtn_BsIf_Rgs->setEnabled(false);
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    const int side = rgs_Side();
    const TTenroUserInfo *u = csmctif_core::me();
    // The balance is passed in for the check on the fee; without a user it counts as 0.
    const TCsmCtIfCheck c = TKZCsmCtIfRules::chk_Register(*r, side, u ? u->omny_copp : 0);
    if (!c.ok) {
        // Too little money can be put right, so after the offer to buy more the button comes back
        // for another try.
        if (c.buyMny) {
            QPointer<TDlgCsmCtIFCore> self(this);
            Show_SugBuyMnyDlg(c.text);
            if (self)
                SBtn_BsIf_Rgs->setEnabled(true);
        } else {
            // The button stays off until the view is shown again.
            msg(c.text);
        }
        return;
    }
    // Stays empty unless the league asks its registrants for contact data; the request is the same
    // in both cases.
    QStringList contacts;
    if (m_Kind.cttype == CSMCT_PLG && r->qxcsmct_NdRgsAttInfo) {
        // The contest demands contact data, and without a form to collect it nothing is sent.
        if (!host()->has_ContactForm()) {
            SBtn_BsIf_Rgs->setEnabled(true);
            return;
        }
        // Id and game kind are copied, because r may no longer be valid once the form has run.
        const QString id = cnt_seqid;
        const int32_t chs = r->qxcsmct_chstype;
        QPointer<TDlgCsmCtIFCore> self(this);
        const int res = host()->open_ContactForm(chs, contacts);
        // The contest may have gone while the form was open.
        if (!self)
            return;
        // Goes on only if the form was confirmed with 1 and the view still shows the same,
        // existing contest. Otherwise the data just entered would go to a different contest.
        if (res != 1 || id != cnt_seqid || !rec()) {
            // The button comes back only while the same contest is there to register for. The
            // message that follows appears only if the user had confirmed, since a cancelled form
            // needs no explanation.
            SBtn_BsIf_Rgs->setEnabled(id == cnt_seqid && rec() != nullptr);
            if (res == 1)
                msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
            return;
        }
    }
    // Keeps the side from being changed while the request for it is under way; the error answer
    // and the timeout switch it on again.
    set_RgsSelEnabled(false);
    host()->snd_AppRgs(cnt_seqid, side, contacts);
    // A view with a wait note locks as a whole. The others stay usable, so they only set the
    // status line and start the guard themselves.
    if (m_Kind.waitPanel) {
        wait_Mng();
        return;
    }
    Lbl_SysIf->setText(csmctif_core::K("CAP_WAITMSG_DATAUPD"));
    m_WaitGuard->start(csmctif_core::WAIT_GUARD_MS);
}

void TDlgCsmCtIFCore::doRec_AppRgsCtOk()
{
    end_RgsWait(csmctif_core::K("USGP_MNY_OPEOK"));
    // The user is registered now, so side and button stay off until the next fill decides anew.
    set_RgsSelEnabled(false);
    SBtn_BsIf_Rgs->setEnabled(false);
    // A new registrant may declare readiness, so the league's ready buttons are worked out again
    // from the record.
    if (const TKZQXCsmCntClrInfo *r = rec(); r && m_Kind.cttype == CSMCT_PLG)
        upd_PlgBtns(*r);
    msg(csmctif_core::K("QXCNT_PSJSAPPOK_MSG"));
}

void TDlgCsmCtIFCore::doRec_AppRgsCtErr(int32_t errcode)
{
    end_RgsWait(csmctif_core::K("USGP_MNY_OPEFAIL"));
    set_RgsSelEnabled(true);
    // A refused registration may be tried again at once.
    SBtn_BsIf_Rgs->setEnabled(true);
    const QString e = TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(errcode);
    QPointer<TDlgCsmCtIFCore> self(this);
    // A text shorter than two characters says nothing to the user and is not shown; the status
    // line already reports the failure.
    if (e.size() >= 2)
        msg(e);
    // The refresh refills the pages, so it waits until the user has closed the box. By then the
    // view may be gone, hence the test of self.
    if (self && m_Kind.refreshOnRgsErr)
        doRefresh_SelCnt();
}

// ---- injecting

void TDlgCsmCtIFCore::set_IjtInputsEnabled(bool isenb)
{
    // The side chooser and the name field are both switched, though a format shows only one of
    // them.
    CBx_FdIf_IjtSet->setEnabled(isenb);
    Edt_FdIf_SelfDtWin->setEnabled(isenb);
    Edt_FdIf_IJtCut->setEnabled(isenb);
    SBtn_FdIf_IJtMny->setEnabled(isenb);
}

void TDlgCsmCtIFCore::doSnd_IjtCt()
{
    const TKZQXCsmCntClrInfo *r = rec();
    const TKZQXContestInfo *b = r && host() ? host()->csm_BaseRecord(cnt_seqid) : nullptr;
    // The round format names a player, the others a side: entry 0 of the chooser gives "1".
    const QString target =
        m_Kind.cttype == CSMCT_PRT ? Edt_FdIf_SelfDtWin->text() : QString::number(CBx_FdIf_IjtSet->currentIndex() + 1);
    const TCsmCtIfCheck c = TKZCsmCtIfRules::chk_Inject(r, b, Edt_FdIf_IJtCut->text(), target);
    if (!c.ok) {
        if (c.buyMny)
            Show_SugBuyMnyDlg(c.text);
        else
            msg(c.text);
        return;
    }
    // Only the injection inputs are locked; the other pages stay usable while the answer is
    // awaited.
    set_IjtInputsEnabled(false);
    Lbl_SysIf->setText(csmctif_core::K("CAP_WAITMSG_DATAUPD"));
    // Sends the amount and target that the check returned, not the typed text, which still holds
    // its separators.
    host()->snd_AddIvt(cnt_seqid, QString::number(c.amount), c.target);
    m_WaitGuard->start(csmctif_core::WAIT_GUARD_MS);
}

void TDlgCsmCtIFCore::doRec_IjtCtOk(const QString &cntid, const QString &, const QString &, const QString &,
                                    const QString &)
{
    // Answers carry their contest's id. One that belongs to a contest this view no longer shows is
    // dropped, which also leaves the running timer alone.
    if (!mine(cntid))
        return;
    m_WaitGuard->stop();
    // Reads the lists from the record, so the new injection appears only if the record already
    // holds it when this answer is passed on.
    reFresh_IjtInfo();
    set_IjtInputsEnabled(true);
    Edt_FdIf_IJtCut->setText(QStringLiteral("0"));
    Lbl_SysIf->clear();
    msg(csmctif_core::K("USGP_MNY_OPEOK"));
}

void TDlgCsmCtIFCore::doRec_IjtCtErr(const QString &cntid, int32_t errcode)
{
    if (!mine(cntid))
        return;
    m_WaitGuard->stop();
    // The typed amount stays in the field, so the user can correct it and send again.
    set_IjtInputsEnabled(true);
    msg_Err(errcode);
}

// ---- management answers

void TDlgCsmCtIFCore::set_MngVdBtns()
{
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r || m_Kind.cttype != CSMCT_GDB)
        return;
    // Worked out from the record as it is now, because m_State still holds the view of the last
    // fill. No user is passed in, and only the three results used below are read.
    const TCsmCtIfState s = TKZCsmCtIfRules::view_State(TKZCsmCtIfRules::in_Of(*r, QString(), QString(), true));
    SBtn_Mng_EdRgs->setEnabled(s.edRgs && host() && host()->has_LimitEditor());
    SBtn_Mng_ToVd->setEnabled(s.toVd);
    SBtn_Mng_VdOk->setEnabled(s.vdOk);
}

void TDlgCsmCtIFCore::doRec_Mng_CtPreDelOk(const QString &cntid, const QString &)
{
    if (!mine(cntid))
        return;
    end_Wait(csmctif_core::K("MSG_VRGMINFOUPOK"));
    // Replaces what the manager typed with the note the record now holds.
    if (const TKZQXCsmCntClrInfo *r = rec())
        Memo_CntPreDel->setPlainText(r->qxcsmct_stgnote);
    // A revoked contest can be neither revoked again nor ended, only destroyed. m_State is not
    // renewed here, so the buttons are set directly.
    SBtn_CntPreDel->setEnabled(false);
    SBtn_CntDestroy->setEnabled(true);
    SBtn_GdbNmOver->setEnabled(false);
    set_MngVdBtns();
    msg(csmctif_core::K("MSG_VRGMINFOUPOK"));
}

void TDlgCsmCtIFCore::doRec_Mng_CtPreDelErr(const QString &cntid, int32_t errcode)
{
    if (!mine(cntid))
        return;
    end_Wait(csmctif_core::K("USGP_MNY_OPEFAIL"));
    msg_Err(errcode);
}

void TDlgCsmCtIFCore::doRec_Mng_CtDestroyOk(const QString &cntid)
{
    if (!mine(cntid))
        return;
    QPointer<TDlgCsmCtIFCore> self(this);
    msg(csmctif_core::K("MSG_VRGMINFOUPOK"));
    if (self)
        close();
}

void TDlgCsmCtIFCore::doRec_Mng_CtDestroyErr(const QString &cntid, int32_t errcode)
{
    if (!mine(cntid))
        return;
    end_Wait(csmctif_core::K("USGP_MNY_OPEFAIL"));
    msg_Err(errcode);
}

void TDlgCsmCtIFCore::doRec_Mng_CtVdOk(const QString &cntid)
{
    if (!mine(cntid) || m_Kind.cttype != CSMCT_GDB)
        return;
    end_Wait(csmctif_core::K("MSG_VRGMINFOUPOK"));
    // Validating changes which step is open next, so the three buttons and then the icon are taken
    // from the record again.
    set_MngVdBtns();
    if (const TKZQXCsmCntClrInfo *r = rec())
        mngvd_setVdImg(*r);
    msg(csmctif_core::K("MSG_VRGMINFOUPOK"));
}

void TDlgCsmCtIFCore::doRec_Mng_CtVdErr(const QString &cntid, int32_t errcode)
{
    if (!mine(cntid) || m_Kind.cttype != CSMCT_GDB)
        return;
    end_Wait(csmctif_core::K("USGP_MNY_OPEFAIL"));
    msg_Err(errcode);
}

void TDlgCsmCtIFCore::doDel_CsmCtClrIf()
{
    cnt_seqid.clear();
    // The host is fetched before close(), because the view may not outlast the closing. The notice
    // then appears through the host, not on this view.
    ICsmCtIfHost *h = host();
    close();
    if (h)
        h->main_Msg(csmctif_core::K("QXCSMCT_MSG_CTDEL"));
}

void TDlgCsmCtIFCore::doRec_Mng_RmDel(const QString &cntid, int32_t retcode)
{
    if (!mine(cntid))
        return;
    // This answer serves success and failure in one: 0 means done, any other value is the error
    // code.
    if (retcode != 0) {
        end_Wait(csmctif_core::K("USGP_MNY_OPEFAIL"));
        msg_Err(retcode);
        return;
    }
    end_Wait(csmctif_core::K("MSG_VRGMINFOUPOK"));
    msg(csmctif_core::K("MSG_VRGMINFOUPOK"));
}

void TDlgCsmCtIFCore::doRec_Mng_URgsOpe(const QString &cntid, int32_t, int32_t errcode, const QStringList &unklstok,
                                        const QStringList &unklstfa)
{
    if (!mine(cntid))
        return;
    // The typed nicknames go before the report takes their place in the same memo.
    Memo_MUsNkLst->clear();
    end_Wait(QString());
    const QStringList lines = TKZCsmCtIfRules::report_URgs(
        errcode, errcode ? TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(errcode) : QString(), unklstok, unklstfa);
    // Nothing to report means the record is not reloaded either.
    if (lines.isEmpty())
        return;
    Memo_MUsNkLst->setPlainText(lines.join(QLatin1Char('\n')));
    // The report is held aside during the refresh and written back afterwards, so it does not
    // depend on what the refill does to the memo.
    const QString report = Memo_MUsNkLst->toPlainText();
    doRefresh_SelCnt();
    // The refresh clears the id and closes the view when the record is gone; there is no page left
    // to show the report on.
    if (cnt_seqid.isEmpty())
        return;
    Memo_MUsNkLst->setPlainText(report);
    // The refill went back to the base tab, so the nickname tab with the report is opened again.
    doMng_ShowMngPage(true);
}

void TDlgCsmCtIFCore::doRec_Mng_OpeErr(const QString &cntid, int32_t errcode)
{
    // An enabled panel means that this view is not waiting, so the answer belongs to a request it
    // did not send.
    if (m_Kind.cttype != CSMCT_PLG || !mine(cntid) || Panel_SPF_ContBase->isEnabled())
        return;
    end_Wait(QString());
    // Code 0 ends the wait without a message.
    if (errcode != 0)
        msg_Err(errcode, false);
}

void TDlgCsmCtIFCore::doRec_Mng_OpeOk(int32_t opemark, const QString &cntid, bool)
{
    if (m_Kind.cttype != CSMCT_PLG || !mine(cntid) || Panel_SPF_ContBase->isEnabled())
        return;
    end_Wait(QString());
    if (const TKZQXCsmCntClrInfo *r = rec()) {
        // 4 is the answer to a new list of special times, 5 to a new game count. The field
        // concerned is set from the record, so it shows what was stored and not what was typed.
        if (opemark == 4) {
            const QString t = r->qxcsmct_NdIsRTmGm.size() > 4 ? r->qxcsmct_NdIsRTmGm : QString();
            Memo_GTmList->setPlainText(t.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char('\n')));
        } else if (opemark == 5) {
            Edt_PlgDwTns->setText(QString::number(r->qxcsmct_plgdwtns));
        }
        show_PlgNotes(*r);
    }
    msg(csmctif_core::K("USGP_MNY_OPEOK"));
}

void TDlgCsmCtIFCore::doRec_Mng_NmOverOk(const QString &cntid)
{
    if (!mine(cntid))
        return;
    // The league view only hides its wait panel; the other formats say the end was accepted.
    const bool asked = is_doNmCtOver;
    const bool told = asked && m_Kind.cttype != CSMCT_PLG;
    // Cleared as soon as it has been read, so a second answer does not count as asked for.
    is_doNmCtOver = false;
    // Three cases: asked for outside the league, the status line reports success; asked for in the
    // league, the lock just ends; not asked for, a lock still held by some other request is
    // released as well.
    if (told)
        end_Wait(csmctif_core::K("MSG_VRGMINFOUPOK"));
    else if (asked)
        end_Wait(QString());
    else if (!Panel_SPF_ContBase->isEnabled())
        end_Wait(QString());
    // An ended contest can be neither revoked nor ended again, but from now on it can be
    // destroyed.
    SBtn_CntPreDel->setEnabled(false);
    SBtn_GdbNmOver->setEnabled(false);
    SBtn_CntDestroy->setEnabled(true);
    // An ended contest may have its subsidy granted now.
    set_MngVdBtns();
    if (told)
        msg(csmctif_core::K("MSG_VRGMINFOUPOK"));
}

void TDlgCsmCtIFCore::doRec_Mng_NmOverErr(const QString &cntid, int32_t errcode)
{
    // A refusal this view did not ask for (its organiser's console did) is the console's to show.
    if (!mine(cntid) || !is_doNmCtOver)
        return;
    is_doNmCtOver = false;
    end_Wait(csmctif_core::K("USGP_MNY_OPEFAIL"));
    msg_Err(errcode);
}

void TDlgCsmCtIFCore::doRec_GmRdyOrCnl(bool isdordy, int32_t retcode)
{
    // This answer carries no contest id, so the format is the only thing to sort it by.
    if (m_Kind.cttype != CSMCT_PLG)
        return;
    if (retcode != 0) {
        end_Wait(QString());
        msg_Err(retcode, false);
        return;
    }
    end_Wait(QString());
    QPointer<TDlgCsmCtIFCore> self(this);
    // Only declaring readiness brings a message; withdrawing closes the view without one.
    if (isdordy)
        msg(csmctif_core::K("GAME_RDYSYSTP"));
    if (self)
        close();
}

void TDlgCsmCtIFCore::dRec_Cmc_PlgActvGm(bool isdoactv, int32_t retcode)
{
    if (m_Kind.cttype != CSMCT_PLG)
        return;
    end_Wait(QString());
    if (retcode != 0) {
        msg_Err(retcode, false);
        return;
    }
    // Start and stop exclude each other: after a start isdoactv is true, so start goes off and
    // stop comes on.
    SBtn_GmStart->setEnabled(!isdoactv);
    SBtn_GmStop->setEnabled(isdoactv);
}

// ---- management requests

void TDlgCsmCtIFCore::doMng_ShowMngPage(bool showrgs)
{
    // Checked at each call, since the button may still be there from a time when another user was
    // signed in.
    if (!is_Mng()) {
        SBtn_Lft_ToMng->setVisible(false);
        return;
    }
    // No left button belongs to this page. With all of them released, doRefresh_SelCnt finds no
    // page to go back to.
    for (TKZImgGdiBitBtn *b : SBtn_Lft)
        b->set_Down(false);
    PgCtrl_All->setCurrentIndex(PG_MNG);
    // The nickname tab opens only on request and only while it is visible; otherwise the base tab
    // does.
    PgCtrl_Mng->setCurrentIndex(showrgs && PgCtrl_Mng->isTabVisible(1) ? 1 : 0);
}

void TDlgCsmCtIFCore::doMng_PreDel()
{
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r) {
        QPointer<TDlgCsmCtIFCore> self(this);
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        if (self)
            close();
        return;
    }
    // Already over, so there is nothing to revoke and no request goes out. The view is just
    // brought into line with the record, with destroying as the next step.
    if (r->cntStg_IsOver()) {
        Memo_CntPreDel->setPlainText(r->qxcsmct_stgnote);
        SBtn_CntPreDel->setEnabled(false);
        SBtn_CntDestroy->setEnabled(true);
        return;
    }
    // Id and note are taken before the question. While the box is open the view may switch to
    // another contest, and its memo would then hold another text.
    const QString id = cnt_seqid;
    const QString note = csmctif_core::memo_Text(Memo_CntPreDel);
    QPointer<TDlgCsmCtIFCore> self(this);
    const int ok = Show_NPSelDlg(csmctif_core::K("CAP_SYSTIPSHEAD"), csmctif_core::K("QXCSMCT_MNG_SUREPRDL"),
                                 csmctif_core::K("GAME_AGREE"), csmctif_core::K("GAME_CANCEL"));
    // 1 stands for agreeing. Any other answer, a view that is gone or a changed contest ends the
    // action without a word.
    if (!self || ok != 1 || id != cnt_seqid)
        return;
    if (!rec()) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // rec() has just confirmed that the contest still exists, but the id from before the question
    // is used, which the test above has compared with the current one.
    host()->snd_PreDel(id, note);
    wait_Mng();
}

void TDlgCsmCtIFCore::doMng_Destroy()
{
    if (!rec())
        return;
    const QString id = cnt_seqid;
    QPointer<TDlgCsmCtIFCore> self(this);
    const int ok = Show_NPSelDlg(csmctif_core::K("CAP_SYSTIPSHEAD"), csmctif_core::K("QXCSMCT_MNG_SUREDESTORY"),
                                 csmctif_core::K("GAME_AGREE"), csmctif_core::K("GAME_CANCEL"));
    // Asked again after the box, as r is not kept here: the contest must be the one the user was
    // asked about and must still exist.
    if (!self || ok != 1 || id != cnt_seqid || !rec())
        return;
    host()->snd_Destroy(id);
    wait_Mng();
}

void TDlgCsmCtIFCore::doMng_NmOver()
{
    // Reset first, so that an early return below does not leave the mark of an older request.
    is_doNmCtOver = false;
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r) {
        QPointer<TDlgCsmCtIFCore> self(this);
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        if (self)
            close();
        return;
    }
    QString why;
    // The record fills why with the reason for a refusal, which is what the user gets to read.
    if (!r->can_GdbNmOver(why)) {
        msg(why);
        return;
    }
    const QString id = cnt_seqid;
    QPointer<TDlgCsmCtIFCore> self(this);
    const int ok = Show_NPSelDlg(csmctif_core::K("CAP_SYSTIPSHEAD"),
                                 csmctif_core::K("QXCSMCT_NMOVCNT") + QStringLiteral(" ! ")
                                     + csmctif_core::K("QXCNT_OPE_SUREOPE") + QStringLiteral(" ? "),
                                 csmctif_core::K("GAME_AGREE"), csmctif_core::K("GAME_CANCEL"));
    if (!self || ok != 1 || id != cnt_seqid || !rec())
        return;
    host()->snd_NmOver(id);
    wait_Mng();
    // Set only when the request has really gone out. doRec_Mng_NmOverOk and doRec_Mng_NmOverErr
    // use it to tell this view's own request from one made elsewhere.
    is_doNmCtOver = true;
}

void TDlgCsmCtIFCore::doMng_EdRgs()
{
    if (!is_Mng() || !host()->has_LimitEditor())
        return;
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString why;
    if (!r->mngvd_CanEdRgs(why)) {
        msg(why);
        return;
    }
    const QString id = cnt_seqid;
    QPointer<TDlgCsmCtIFCore> self(this);
    // Nothing is sent from here. Result 1 means that a change is under way, and the view then just
    // waits for its answer.
    const int res = host()->open_LimitEditor(id);
    // The contest may have been destroyed while the editor was open.
    if (self && res == 1 && id == cnt_seqid)
        wait_Mng();
}

void TDlgCsmCtIFCore::doMng_Vd(int32_t mark)
{
    if (!is_Mng())
        return;
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString why;
    // Mark 1 asks whether the contest may be validated, any other mark whether its subsidy may be
    // granted.
    const bool ok = mark == 1 ? r->mngvd_CanVd(why) : r->mngvd_CanSdRwd(why);
    if (!ok) {
        // The reason may come back empty or with a single character; the general failure text then
        // takes its place.
        msg(why.size() < 2 ? csmctif_core::K("USGP_MNY_OPEFAIL") : why);
        return;
    }
    host()->snd_VdCnt(cnt_seqid, mark);
    wait_Mng();
}

void TDlgCsmCtIFCore::doMng_PlgActv(bool start)
{
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r)
        return;
    QString why;
    // The direction goes into both the check and the request, so one method serves the start and
    // the stop button.
    if (!r->can_CtGmActv(start, why)) {
        msg(why);
        return;
    }
    host()->snd_PlgActv(cnt_seqid, start);
    wait_Mng();
}

void TDlgCsmCtIFCore::doMng_SpcTimes(bool clear)
{
    if (!is_Mng()) {
        msg(csmctif_core::K("ERR_QXCT_CTPSJSNOPW"));
        return;
    }
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r)
        return;
    if (clear) {
        // No list is stored, so clearing would change nothing and no request is sent.
        if (r->qxcsmct_NdIsRTmGm.size() <= 4) {
            msg(csmctif_core::K("MSG_OP_EQNOCHG"));
            return;
        }
        // An empty list is the request to clear the special times.
        host()->snd_SpcGtmLst(cnt_seqid, QString());
        wait_Mng();
        return;
    }
    // The stored list goes in beside the typed lines. On success c.target holds the list in the
    // form in which it is sent.
    const TCsmCtIfCheck c =
        TKZCsmCtIfRules::chk_SpcTimes(Memo_GTmList->toPlainText().split(QLatin1Char('\n')), r->qxcsmct_NdIsRTmGm);
    if (!c.ok) {
        msg(c.text);
        return;
    }
    host()->snd_SpcGtmLst(cnt_seqid, c.target);
    wait_Mng();
}

void TDlgCsmCtIFCore::doMng_DwTns()
{
    if (!is_Mng()) {
        msg(csmctif_core::K("ERR_QXCT_CTPSJSNOPW"));
        return;
    }
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r)
        return;
    const TCsmCtIfCheck c = TKZCsmCtIfRules::chk_DwTns(Edt_PlgDwTns->text(), r->qxcsmct_plgdwtns);
    if (!c.ok) {
        msg(c.text);
        return;
    }
    // The amount is held in a wider type for money. Here it comes from a field of one character,
    // so the narrowing loses nothing.
    host()->snd_SpcPlgDws(cnt_seqid, int32_t(c.amount));
    wait_Mng();
}

void TDlgCsmCtIFCore::doSnd_GmRdyOrCnl()
{
    const TTenroUserInfo *u = csmctif_core::me();
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r)
        return;
    // Users with this right do not take part as players, so the buttons go off instead of sending.
    if (u && u->ustype_CanMnyQXCntRm()) {
        set_RdyBtnsEnabled(false);
        return;
    }
    // 1 sends a declaration of readiness and 2 takes it back. In any other state there is nothing
    // to declare, so the buttons go off.
    const int st = r->qxcsmct_plgstatus_self;
    if (st != 1 && st != 2) {
        set_RdyBtnsEnabled(false);
        return;
    }
    host()->snd_PlgRdy(cnt_seqid, st == 1);
    wait_Mng();
}

void TDlgCsmCtIFCore::doSnd_Mng_RmDel(QTreeWidget *view)
{
    if (!is_Mng()) {
        msg(csmctif_core::K("ERR_QXCT_CTPSJSNOPW"));
        return;
    }
    if (!rec()) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // The rows are read from the table whose button was pressed; both pairing pages share this
    // method.
    const QStringList games = TKZQXCsmCntTreeBinding::VtbLstVw_GetChkSelAll(view);
    if (games.isEmpty()) {
        msg(csmctif_core::K("QXCSMCT_MSG_VTNOTSEL"));
        return;
    }
    // The request works on room numbers, so the ids of the checked games are translated first. If
    // none of them has a room, nothing is sent.
    const QList<int> rooms = host()->room_NumsByGmid(games);
    if (rooms.isEmpty()) {
        msg(csmctif_core::K("CAP_RMNOES"));
        return;
    }
    host()->snd_RmDel(cnt_seqid, rooms);
    wait_Mng();
}

void TDlgCsmCtIFCore::doSnd_Mng_URgsOpe()
{
    const TKZQXCsmCntClrInfo *r = rec();
    if (!r)
        return;
    const int side = murgs_Side();
    // Filled by the check below with the nicknames taken from the typed lines; the request sends
    // this list and not the memo text.
    QStringList nicks;
    const TCsmCtIfCheck c =
        TKZCsmCtIfRules::chk_URgs(*r, Memo_MUsNkLst->toPlainText().split(QLatin1Char('\n')), side, nicks);
    if (!c.ok) {
        msg(c.text);
        return;
    }
    host()->snd_URgsOpe(cnt_seqid, side, nicks);
    wait_Mng();
}

int TDlgCsmCtIFCore::murgs_Side() const
{
    // 0 tells the rules and the host that the contest has no sides to choose between.
    if (m_Sides < 2)
        return 0;
    for (int i = 0; i < m_Sides; ++i)
        if (RBtn_MURgs[size_t(i)]->isChecked())
            return i + 1;
    // Also reached when the checked button belongs to a team this contest does not have. fill_Mng
    // uses this: side 1 is returned though its button is not checked, and so the choice is reset.
    return 1;
}

// ---- detail dialogs

void TDlgCsmCtIFCore::doShowDlg_RgsLmt(int side)
{
    const TKZQXCsmCntClrInfo *r = rec();
    // side counts from 0 here, unlike the numbers sent to the host. A missing entry gives null and
    // ends in the message below.
    const TKZQXCsmCntRgsRstnInfo *lm =
        r && size_t(side) < r->qxcsmct_rrgslist.size() ? r->qxcsmct_rrgslist[size_t(side)].get() : nullptr;
    if (!lm) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // The dialog works on copies: the zone may replace its record while it is open.
    const TKZQXCsmCntClrInfo copy(r);
    // Declared before the dialog, which only gets the addresses of the copies. Locals are
    // destroyed in reverse order, so the dialog goes before the data it points to.
    const TKZQXCsmCntRgsRstnInfo lmcopy(*lm);
    std::unique_ptr<TDlgCmRtLmtInfo> dlg(TDlgCmRtLmtInfo::make_ForKind(lm->csmctrgs_mark));
    // The factory may return null for a kind of restriction; nothing is opened then.
    if (!dlg)
        return;
    dlg->to_ShowData(&copy, &lmcopy);
    host()->show_Modal(dlg.get());
}

void TDlgCsmCtIFCore::doShowDlg_RwdInfo()
{
    const TKZQXCsmCntClrInfo *r = rec();
    // The reward table is a separate object within the record and may be missing even when the
    // record is there.
    if (!r || !r->qxcsmct_rwdmng) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    std::unique_ptr<TDlgCmRwdIf> dlg(TDlgCmRwdIf::make_ForKind(r->qxcsmct_cttype));
    if (!dlg)
        return;
    dlg->set_RwdInfo(r->qxcsmct_chstype, r->qxcsmct_setcount, r->qxcsmct_rwdmng.get());
    // Notices if the dialog is deleted while it is open. The unique_ptr then has to let go of its
    // pointer, or the dialog would be deleted twice.
    QPointer<QDialog> guard(dlg.get());
    host()->show_Modal(dlg.get());
    if (!guard)
        dlg.release();
}

// ---- exports

void TDlgCsmCtIFCore::MnuDt_ToXlsClick()
{
    // Asked before a file name is chosen, so the user does not pick one in vain.
    if (!TLstvwToXLSUtil::can_DataToXLSF()) {
        msg(csmctif_core::K("DTT_MSG_NOXLS"));
        return;
    }
    do_Export(true);
}

void TDlgCsmCtIFCore::MnuDt_ToTxtClick()
{
    do_Export(false);
}

void TDlgCsmCtIFCore::do_Export(bool xls)
{
    TKZQXCsmCntClrInfo *r = rec_Mut();
    // dt_ope is set when an export button opens its menu. Any other value belongs to no list in
    // this view.
    if (dt_ope != 1 && dt_ope != 3 && dt_ope != 4 && dt_ope != 5)
        return;
    if (!r) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // Kept to notice after the file dialogs whether the view still shows the same contest.
    const QString id = cnt_seqid;
    const QString pre = QStringLiteral("『 ") + r->qxcsmct_name + QStringLiteral(" 』 ");
    // why takes the reason for a refusal; for the injections it also brings back the suggested
    // file name.
    QString suggest, why;
    // Set only for the two pairing tables. Further down, a null here means that the record writes
    // the file itself.
    QTreeWidget *lv = nullptr;
    switch (dt_ope) {
    case 1:
        if (!r->canDtOut_CntUsLst(why)) {
            msg(why);
            return;
        }
        // The round format calls its registrants by their results.
        suggest = pre + csmctif_core::K(m_Kind.cttype == CSMCT_PRT ? "QXCSMCT_MNG_USSC" : "QXCSMCT_UIF_USER");
        break;
    case 5:
        if (!r->canDtOut_IjtInfoLst(why)) {
            msg(why);
            return;
        }
        // After a successful check the text in why is the suggested name, not a reason.
        suggest = why;
        break;
    default:
        lv = dt_ope == 3 ? LstVw_VtbIf_Now : LstVw_VtbIf_His;
        // An empty table is refused before the user is asked for a file.
        if (lv->topLevelItemCount() == 0) {
            msg(csmctif_core::K("DTT_MSG_NODTT"));
            return;
        }
        suggest =
            pre
            + csmctif_core::K(dt_ope == 3 || !m_Kind.nowHisApart ? "QXCNT_PSOPE_LSTVSTBCAP" : "QXCSMCT_VTBINFO_HIS");
        break;
    }
    QPointer<TDlgCsmCtIFCore> self(this);
    // An empty name means that the user cancelled.
    const QString fn = xls ? get_SaveXLSFileName(suggest) : get_SaveTXTFileName(suggest);
    if (!self || fn.isEmpty())
        return;
    if (xls) {
        // self is tested after the call, so a view that was freed during it is noticed.
        if (!Is_CanDoSvXLSFile(fn) || !self)
            return;
    } else if (QFile::exists(fn)) {
        // The old file stays until the writer has the new one whole.
        if (Show_NPSelDlg(csmctif_core::K("DTT_MSG_FRPSE")) != 1 || !self)
            return;
    }
    // Looked up again: the record may have gone while the file was asked for.
    r = rec_Mut();
    if (!r || id != cnt_seqid) {
        msg(csmctif_core::K("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString err;
    bool ok = false;
    // Pairings are written from the rows on screen, in their present order. Registrants and
    // injections are written by the record from its own data.
    if (lv) {
        TTenroListViewData data;
        lstVw_ToTxtData(lv, data);
        const int32_t res =
            xls ? TLstvwToXLSUtil::LstvwDataToXLSFile(fn, &data) : TLstvwToXLSUtil::LstvwDataToTxtFile(fn, &data);
        // 0 is success. A missing spreadsheet program gets a text of its own, other codes one that
        // includes the file name.
        ok = res == 0;
        if (xls && res == TLstvwToXLSUtil::XLS_NOAPP)
            err = csmctif_core::K("DTT_MSG_NOXLS");
        else if (res != 0)
            err = TLstvwToXLSUtil::get_FailText(res, xls ? TLstvwToXLSUtil::get_XlsFileName(fn) : fn);
    } else if (dt_ope == 1) {
        ok = xls ? r->doDtOut_XLS_CntUs(fn, err) : r->doDtOut_Txt_CntUs(fn, err);
    } else {
        ok = xls ? r->doDtOut_XLS_IjtInfo(fn, err) : r->doDtOut_Txt_IjtInfo(fn, err);
    }
    // A writer that fails without giving a reason still has to produce a message.
    if (!ok && err.isEmpty())
        err = csmctif_core::K("DTT_MSG_XLSET");
    msg(ok ? csmctif_core::K("MSG_OPE_OK") : err);
}

// Picks the view class by dialog type. An unknown type gives null, so the caller has to test the
// result before using it.
TDlgCsmCtIFCore *make_CsmCtIfView(int32_t dlgtype, ICsmCtIfHost *host)
{
    switch (dlgtype) {
    case 65: return new TDlgCsmCtIFPsFanQi(host);
    case 66: return new TDlgCsmCtIFPsDbSetDt(host);
    case 67: return new TDlgCsmCtIFGrpDbSetDt(host);
    case 68: return new TDlgCsmCtIFGrpPsCheg(host);
    case 69: return new TDlgCsmCtIFPsItRdMt(host);
    case 72: return new TDlgCsmCtIFPlg(host);
    default: return nullptr;
    }
}
