// The hall frame: its controls, the tab buttons that stand in for page tabs, the club page and
// its attention flash, and the default host that talks to the server directly.
#include "CFrameHall.h"

#include "CDlgMngFnc.h"
#include "dlgfrms/CDialogFaceImgs.h"
#include "CKZGnrlMainSnd.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZTxtHoriScrollCtrl.h"
#include "CKZChatPaneGuard.h"
#include "CKZWebBSUtil.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroTabStrip.h"
#include "IResources.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The white veil over the top strip's part of the window's picture, top and bottom.
constexpr int kTopVeilAlpha = 158, kTopVeilBtmAlpha = 98;
// the page buttons' strip: the window's picture under an even white veil
constexpr int kPgStripVeilAlpha = 218;
} // namespace

// ---- construction ----------------------------------------------------------------------------

TFrameHall::TFrameHall(QWidget *parent, IHallHost *host, const TKZWordShield *shield)
    : QWidget(parent), m_Host(host), m_Shield(shield)
{
    setObjectName(QStringLiteral("FrameHall"));
    // The order counts: ini_HallCtrls wires up widgets that build_Controls makes, and the club
    // page must be off before the tabs are set. The three reSet calls then press one button per
    // group and open its page: hall chat, all rooms, all users. Page numbers start at 1 for the
    // information pages and at 0 for rooms and users.
    build_Controls();
    ini_HallCtrls();
    set_GpPageVisible(false);
    reSet_TabBtnDown(1);
    reSet_TabBtnDown_Us(0);
    reSet_TabBtnDown_Rm(0);
}

namespace {
// The centring belongs to the list, not to each cell: thousands of rows do not each keep (and
// free again) a value per column for it.
class THallRow final : public QTreeWidgetItem
{
public:
    // Both bounds are column indexes and both are included: THallRow(2, 4) centres columns 2, 3
    // and 4. A first greater than last centres nothing.
    THallRow(int first, int last) : m_First(first), m_Last(last) { }
    QVariant data(int column, int role) const override
    {
        // An alignment set on the item itself wins; otherwise the centre value is made when the
        // view asks for it and is not stored. Roles other than alignment, and columns outside the
        // range, go straight to the base class.
        if (role == Qt::TextAlignmentRole && column >= m_First && column <= m_Last) {
            const QVariant own = QTreeWidgetItem::data(column, role);
            return own.isValid() ? own : QVariant(int(Qt::AlignCenter));
        }
        return QTreeWidgetItem::data(column, role);
    }

private:
    int m_First, m_Last;
};
} // namespace

// The row comes back without a parent, so it belongs to the caller until it is added to a tree,
// which then deletes it with its other rows.
QTreeWidgetItem *TFrameHall::new_Row(int firstCentred, int lastCentred)
{
    return new THallRow(firstCentred, lastCentred);
}

TFrameHall::~TFrameHall()
{
    // The child trees are deleted by the QWidget base destructor, which runs after this class's
    // own members are gone. Emptying here lets rows, maps and lists go while all of them still
    // exist.
    clear_AllList();
}

void TFrameHall::reset_WebFont()
{
    // Either pane can be null until build_Controls has reached its end, so both are tested before
    // the call.
    for (TKZWebBSUtil *pane : {SWeb_HallInfo.get(), SWebBws_GrpInfo.get()})
        if (pane)
            pane->reset_WebFont();
}

QString TFrameHall::txt(const char *key) const
{
    return tenroText(QString::fromLatin1(key));
}

int TFrameHall::gmType() const
{
    return tenroCtx().PT_GM_TYPE;
}

// The record belongs to the context, not to the frame, and may be null; the callers here test it
// before reading the user's rights.
const TTenroUserInfo *TFrameHall::ownUser() const
{
    return tenroCtx().USER_INFO;
}

// The caption key doubles as the object name, so names are not unique: the all-rooms and the
// all-users tab are both called CAP_ROOMALL. Reach the buttons through the members, not through a
// search by name. The size is fixed; callers that want a stretching button must lift the limits
// again.
TKZImgGdiBitBtn *TFrameHall::make_Btn(QWidget *parent, const QString &capkey, int w, int h)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->setObjectName(capkey);
    b->set_Caption(tenroText(capkey));
    b->setFixedSize(w, h);
    return b;
}

// The number of captions sets the number of columns, and widths pair with captions by index. A
// column without a caption asks for its listed width as it stands, since there is no text to make
// room for.
QTreeWidget *TFrameHall::make_List(QWidget *parent, const QStringList &caps, const QList<int> &widths)
{
    auto *v = new QTreeWidget(parent);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setColumnCount(int(caps.size()));
    v->setHeaderLabels(caps);
    // The designed widths, but never narrower than the column's caption.
    for (int i = 0; i < widths.size(); ++i)
        v->setColumnWidth(i,
                          caps.value(i).isEmpty() ? widths.at(i) : qMax(widths.at(i), v->header()->sectionSizeHint(i)));
    // A header reports sectionClicked only when its sections are clickable, and ini_HallCtrls
    // hangs the lists' sorting on that signal. The tree's built-in sorting is not turned on here,
    // so a click does nothing by itself.
    v->header()->setSectionsClickable(true);
    v->header()->setSortIndicatorShown(false);
    // With this policy a right click arrives as customContextMenuRequested, which ini_HallCtrls
    // connects to the room and user menus.
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    return v;
}

void TFrameHall::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    doSkin_ReTypeSetting();
}

void TFrameHall::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    doSkin_ReTypeSetting();
}

// Shares out the splitters anew on each resize and show, so a position the user dragged a handle
// to lasts only until the next of these events. The right column and the information pages keep a
// set size, and the room list takes what is left. The order matters: the last step reads the sizes
// that the step before it produced.
void TFrameHall::doSkin_ReTypeSetting()
{
    if (!Splitter1 || !Splitter2 || !Splitter3 || !Panel_RTBase)
        return;
    // The sum of the panes' sizes leaves out the splitter handles, so the parts handed back to
    // setSizes add up to room that is really there. A sum of 0 means not laid out yet, and that
    // splitter is left alone.
    const auto total = [](const QSplitter *s) {
        int n = 0;
        for (int v : s->sizes())
            n += v;
        return n;
    };
    // A splitter left to itself shares out whatever size the frame was first laid out at, so a
    // hall made for a new server in the shown window came out narrower than the first one.
    const int wide = total(Splitter1);
    // The right column gets 307 pixels, or more if its contents need it; the minimum width
    // build_Controls gives the user pane counts here. With 1000 to share and a hint of 280, the
    // split is 693 and 307.
    const int rgt = qMax(307, Splitter3->minimumSizeHint().width());
    if (wide > 0)
        Splitter1->setSizes({qMax(0, wide - rgt), rgt});
    const int lft = total(Splitter2);
    // The information pages get 302 of the height: 700 becomes 398 for the rooms and 302 below.
    // Under 302 the rooms are given 0, and the splitter fits the rest to what it has.
    if (lft > 0)
        Splitter2->setSizes({qMax(0, lft - 302), 302});
    const int rht = total(Splitter3);
    // Puts the lower edge of the room list level with the middle of the tool block. With rooms 398
    // high and a tool block of 110, the user part gets 398 + 55 = 453, and of a height of 700 the
    // broadcast pane keeps 247. The later clamps keep both parts from going below 0 in a low
    // window.
    const int top = Splitter2->sizes().value(0) + Panel_RTBase->height() / 2;
    if (rht > 0)
        Splitter3->setSizes({qMin(top, rht), qMax(0, rht - top)});
}

void TFrameHall::build_Controls()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Top row: room tab buttons, user tab buttons, pairing and room creation.
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel_TopBase"));
    top->setFixedHeight(32);
    Panel_TopBase = top;
    // Made first, so that it lies under the buttons.
    Image_TopBase = new TTenroImage(top);
    Image_TopBase->setObjectName(QStringLiteral("Image_TopBase"));
    auto *tl = new QHBoxLayout(top);
    tl->setContentsMargins(2, 2, 2, 2);
    tl->setSpacing(2);
    SBtn_HallRm_All = make_Btn(top, QStringLiteral("CAP_ROOMALL"), 90, 28);
    SBtn_HallRm_Cnt = make_Btn(top, QStringLiteral("QXCNT_TBCAP_GMALL"), 90, 28);
    SBtn_HallRm_VR = make_Btn(top, QStringLiteral("CAP_RMBOCGM"), 90, 28);
    Btn_AutoReq = make_Btn(top, QStringLiteral("CAP_AUTOAPPLYGO"), 109, 29);
    Btn_CreateRoom = make_Btn(top, QStringLiteral("CAP_CREATEROOM"), 109, 29);
    SBtn_HallUs_All = make_Btn(top, QStringLiteral("CAP_ROOMALL"), 70, 28);
    SBtn_HallUs_Fd = make_Btn(top, QStringLiteral("CAP_USERFRID"), 70, 28);
    SBtn_HallUs_Ps = make_Btn(top, QStringLiteral("CAP_USERPRIS"), 70, 28);
    SBtn_HallUs_Grp = make_Btn(top, QStringLiteral("USGP_CAP"), 70, 28);
    for (auto *b : {SBtn_HallRm_All, SBtn_HallRm_Cnt, SBtn_HallRm_VR})
        tl->addWidget(b);
    // The stretch keeps the room tabs at the left edge and pushes pairing, room creation and the
    // user tabs to the right.
    tl->addStretch(1);
    tl->addWidget(Btn_AutoReq);
    tl->addWidget(Btn_CreateRoom);
    for (auto *b : {SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps, SBtn_HallUs_Grp})
        tl->addWidget(b);
    // Made last, so that it lies over the buttons' bottom edge.
    Img_TopAll_Line = new TTenroImage(top);
    // The line and the background picture are not in the strip's layout. Their geometry is set by
    // hand in reReDraw_TabLine_UsRmTop and reDraw_TopSvTrsBakImg, which therefore have to run
    // again when the strip changes size.
    Img_TopAll_Line->setObjectName(QStringLiteral("Img_TopAll_Line"));
    // The line covers the bottom two pixels of the strip; without this it would swallow clicks
    // meant for the buttons beneath it.
    Img_TopAll_Line->setAttribute(Qt::WA_TransparentForMouseEvents);
    top->installEventFilter(this);
    root->addWidget(top);

    auto *split = new QSplitter(Qt::Horizontal, this);
    Splitter1 = split;
    root->addWidget(split, 1);

    // Left: room pages above the hall information pages.
    auto *left = new QSplitter(Qt::Vertical, split);
    Splitter2 = left;
    PgCtrl_Room = new QStackedWidget(left);
    const QStringList rmcaps = {txt("USER_HALLRMCD"),
                                txt("USER_HALLTYPE"),
                                txt("USER_CHS_TYPE"),
                                txt("USER_HALLUSNUM"),
                                txt("CAP_WHITE") + QStringLiteral("（") + txt("CAP_RED") + QStringLiteral("）"),
                                txt("USER_HALLLEV"),
                                txt("CAP_BLACK"),
                                txt("USER_HALLLEV"),
                                txt("USER_HALLSTUS"),
                                QStringLiteral("    ") + txt("CAP_CHATMSGPREINTC")};
    // One width per caption above, in the same order. The last column, index 9, holds the room
    // text and is the one that gives way when the list gets narrow, so a new column belongs before
    // it.
    const QList<int> rmw = {60, 40, 30, 40, 90, 40, 90, 40, 70, 140};
    ListView_RmInfo_All = make_List(PgCtrl_Room, rmcaps, rmw);
    LstVw_GmInfoList_All = make_List(PgCtrl_Room, {QString()}, {80});
    ListView_VRRm_ALL = make_List(PgCtrl_Room, rmcaps, rmw);
    // The order of adding fixes the page index that reSet_TabBtnDown_Rm uses: 0 all rooms, 1 the
    // contest list, 2 ListView_VRRm_ALL.
    PgCtrl_Room->addWidget(ListView_RmInfo_All);
    PgCtrl_Room->addWidget(LstVw_GmInfoList_All);
    PgCtrl_Room->addWidget(ListView_VRRm_ALL);

    auto *info = new QWidget(left);
    auto *il = new QVBoxLayout(info);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(0);
    auto *pgbtns = new QWidget(info);
    pgbtns->setFixedHeight(27);
    auto *pl = new QHBoxLayout(pgbtns);
    pl->setContentsMargins(2, 0, 2, 0);
    // Made first, so that it lies under the buttons.
    ImgBk_HallBtmBtns = new TTenroImage(pgbtns);
    ImgBk_HallBtmBtns->setObjectName(QStringLiteral("ImgBk_HallBtmBtns"));
    ImgBk_HallBtmBtns->setAttribute(Qt::WA_TransparentForMouseEvents);
    const char *pgkeys[4] = {"CAP_HALLCHATMSGWINDOW", "QXCNT_LVCLM_RGSSTSIFCAP", "CAP_GRPCHAT", "QXCSMCT_CAP_N"};
    // Button i opens page i + 1, because reSet_TabBtnDown counts from 1: SBtn_TBSht[2] opens page
    // 3, the club chat.
    for (int i = 0; i < 4; ++i) {
        SBtn_TBSht[i] = make_Btn(pgbtns, QString::fromLatin1(pgkeys[i]), 100, 25);
        pl->addWidget(SBtn_TBSht[i]);
        connect(SBtn_TBSht[i], &TKZImgGdiBitBtn::clicked, this, [this, i] { reSet_TabBtnDown(i + 1); });
    }
    pl->addStretch(1);
    Pnl_HIfToolBase = pgbtns;
    Img_TbBtnLine = new TTenroImage(pgbtns);
    Img_TbBtnLine->setObjectName(QStringLiteral("Img_TbBtnLine"));
    Img_TbBtnLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    pgbtns->installEventFilter(this);
    il->addWidget(pgbtns);
    PgCtrl_HallIf = new QStackedWidget(info);
    // the pages grow and shrink as the splitter above moves the strip over the window's picture
    PgCtrl_HallIf->installEventFilter(this);
    // Page 1: hall chat.
    auto *p1 = new QWidget(PgCtrl_HallIf);
    auto *p1l = new QVBoxLayout(p1);
    p1l->setContentsMargins(0, 0, 0, 0);
    WBsw_HallInfo = new QTextBrowser(p1);
    WBsw_HallInfo->setObjectName(QStringLiteral("WBsw_HallInfo"));
    p1l->addWidget(WBsw_HallInfo, 1);
    auto *ce = new QWidget(p1);
    auto *cel = new QHBoxLayout(ce);
    cel->setContentsMargins(0, 0, 0, 0);
    Edit_Chat = new QLineEdit(ce);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(100);
    Btn_PreChatMsg = make_Btn(ce, QStringLiteral("PRECHAT_TITLE"), 56, 24);
    Btn_ChatImgs = make_Btn(ce, QStringLiteral("CAP_CHATIMGS"), 28, 24);
    cel->addWidget(Edit_Chat, 1);
    cel->addWidget(Btn_PreChatMsg);
    cel->addWidget(Btn_ChatImgs);
    p1l->addWidget(ce);
    // The pages must be added in the order of the buttons: hall chat, LstVw_RgsIf_All, the club
    // page, LstVw_CsmCnt_All. Page n sits at stack index n - 1, and other methods test for page 3
    // as the club page, so moving a page means changing those tests too.
    PgCtrl_HallIf->addWidget(p1);
    LstVw_RgsIf_All = make_List(PgCtrl_HallIf, {QString()}, {80});
    PgCtrl_HallIf->addWidget(LstVw_RgsIf_All);
    Pnl_GrpPage = new QWidget(PgCtrl_HallIf);
    auto *p3l = new QVBoxLayout(Pnl_GrpPage);
    p3l->setContentsMargins(0, 0, 0, 0);
    WBSw_GrpChatInfo = new QTextBrowser(Pnl_GrpPage);
    auto *cg = new QWidget(Pnl_GrpPage);
    auto *cgl = new QHBoxLayout(cg);
    cgl->setContentsMargins(0, 0, 0, 0);
    Edit_Chat_Grp = new QLineEdit(cg);
    Edit_Chat_Grp->setObjectName(QStringLiteral("Edit_Chat_Grp"));
    Edit_Chat_Grp->setMaxLength(100);
    Btn_PreChatMsg_Grp = make_Btn(cg, QStringLiteral("PRECHAT_TITLE"), 56, 24);
    Btn_ChatImgs_Grp = make_Btn(cg, QStringLiteral("CAP_CHATIMGS"), 28, 24);
    cgl->addWidget(Edit_Chat_Grp, 1);
    cgl->addWidget(Btn_PreChatMsg_Grp);
    cgl->addWidget(Btn_ChatImgs_Grp);
    p3l->addWidget(WBSw_GrpChatInfo, 1);
    p3l->addWidget(cg);
    PgCtrl_HallIf->addWidget(Pnl_GrpPage);
    LstVw_CsmCnt_All = make_List(PgCtrl_HallIf, {QString()}, {80});
    PgCtrl_HallIf->addWidget(LstVw_CsmCnt_All);
    il->addWidget(PgCtrl_HallIf, 1);
    Pnl_ScrTxt = new QWidget(info);
    Pnl_ScrTxt->setFixedHeight(32);
    il->addWidget(Pnl_ScrTxt);

    // Right: user pages, the tool block and the broadcast pane.
    auto *right = new QSplitter(Qt::Vertical, split);
    Splitter3 = right;
    auto *rtop = new QWidget(right);
    auto *rl = new QVBoxLayout(rtop);
    rl->setContentsMargins(0, 0, 0, 0);
    PgCtrl_User = new QStackedWidget(rtop);
    const QString ustit = txt("USER_HALLTIT");
    ListView_UsInfo_All = make_List(
        PgCtrl_User, {QString(), ustit, txt("USER_LEVEL"), txt("USER_WINCT"), txt("USER_FAILCT"), txt("USER_HALLPOS")},
        {1, 116, 42, 42, 42, 42});
    {
        // The activity column holds "对局中" whole, and the pane keeps every column in view: a
        // narrow window shrinks the room list, not the level and the counts.
        const int posw = ListView_UsInfo_All->fontMetrics().horizontalAdvance(txt("USER_PSGMING")) + 16;
        QTreeWidget *v = ListView_UsInfo_All;
        // Column 5 is widened before the widths are summed, so that the pane's minimum width below
        // already counts the wider column.
        v->setColumnWidth(5, qMax(v->columnWidth(5), posw));
        int all = 0;
        for (int i = 0; i < v->columnCount(); ++i)
            all += v->columnWidth(i);
        // The designed widths come to 1 + 116 + 4 x 42 = 285, more where a caption or the activity
        // text needs it. The scroll bar, the frame on both sides and 2 spare pixels are added, so
        // a vertical scroll bar does not push the last column out of view. doSkin_ReTypeSetting
        // meets this minimum again through the size hint of Splitter3.
        rtop->setMinimumWidth(all + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * v->frameWidth() + 2);
    }
    ListView_Us_FdList = make_List(PgCtrl_User, {QString(), ustit, txt("USER_HALLPOS")}, {4, 135, 90});
    ListView_Us_PsList = make_List(PgCtrl_User, {QString(), ustit, txt("USER_HALLPOS")}, {4, 135, 90});
    // These three get the fixed indexes 0 to 2 used by reSet_TabBtnDown_Us. The club frame joins
    // the same stack later, in set_GpPageVisible, and is picked by its pointer instead.
    PgCtrl_User->addWidget(ListView_UsInfo_All);
    PgCtrl_User->addWidget(ListView_Us_FdList);
    PgCtrl_User->addWidget(ListView_Us_PsList);
    rl->addWidget(PgCtrl_User, 1);
    auto *tools = new QWidget(rtop);
    tools->setFixedHeight(110);
    Panel_RTBase = tools;
    auto *tg = new QVBoxLayout(tools);
    tg->setContentsMargins(4, 4, 4, 4);
    auto *srow = new QHBoxLayout;
    Edt_SrchUser = new QLineEdit(tools);
    Edt_SrchUser->setObjectName(QStringLiteral("Edt_SrchUser"));
    SBtn_ToSrUser = make_Btn(tools, QStringLiteral("CAP_SEARCHBYNAME"), 90, 26);
    srow->addWidget(Edt_SrchUser, 1);
    srow->addWidget(SBtn_ToSrUser);
    tg->addLayout(srow);
    // Two rows of two: four captions of up to eight characters do not fit one row of the
    // column, and each button takes half its row.
    auto *brow = new QGridLayout;
    SBtn_CrtCnt = make_Btn(tools, QStringLiteral("QXCNT_PSOPE_APPCRTCT"), 70, 32);
    SBtn_GmRdy_All = make_Btn(tools, QStringLiteral("GAME_NMGMCAP"), 70, 32);
    SBtn_AppPSCt = make_Btn(tools, QStringLiteral("USGP_CNT_JNSCRCT"), 70, 32);
    SBtn_SelfMny = make_Btn(tools, QStringLiteral("MNY_BOXCAP"), 70, 32);
    int cell = 0;
    for (auto *b : {SBtn_CrtCnt, SBtn_GmRdy_All, SBtn_AppPSCt, SBtn_SelfMny}) {
        // make_Btn fixed the width at 70; lifting both limits lets the button fill its grid column
        // while its height stays fixed. The cell number runs row by row, so cell 2 lands in row 1,
        // column 0.
        b->setMinimumWidth(0);
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        brow->addWidget(b, cell / 2, cell % 2);
        ++cell;
    }
    brow->setColumnStretch(0, 1);
    brow->setColumnStretch(1, 1);
    tg->addLayout(brow);
    // The moderator and leave-club buttons sit on a page that is never shown.
    auto *tmpNoUse = new QWidget(this);
    tmpNoUse->hide();
    SBtn_MngTools = make_Btn(tmpNoUse, QStringLiteral("MNGS_MNGFNCCAP"), 126, 26);
    SBtn_ExtUsGrp = make_Btn(tmpNoUse, QStringLiteral("USGP_OPE_SelfLeave"), 126, 26);
    SBtn_MngTools->hide();
    SBtn_ExtUsGrp->hide();
    // The double-score buttons share that page; their clicks still reach the zone.
    static const char *const dbcaps[3] = {"QXCNT_GMREADY_GO", "QXCNT_GMREADY_CC", "QXCNT_GMREADY_IC"};
    for (int k = 0; k < 3; ++k)
        SBtn_DbScr[k] = make_Btn(tmpNoUse, QString::fromLatin1(dbcaps[k]), 126, 26);
    rl->addWidget(tools);
    WBS_HallBoc = new QTextBrowser(right);
    WBS_HallBoc->setObjectName(QStringLiteral("WBS_HallBoc"));
    // The browser would otherwise try to load a clicked link itself and replace the pane's text.
    // It still emits anchorClicked, which ini_HallCtrls passes on to wbEvt_BocToJump.
    WBS_HallBoc->setOpenLinks(false);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    // Tab buttons stay down while their page shows.
    for (TKZImgGdiBitBtn *b :
         {SBtn_HallRm_All, SBtn_HallRm_Cnt, SBtn_HallRm_VR, SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps,
          SBtn_HallUs_Grp, SBtn_TBSht[0], SBtn_TBSht[1], SBtn_TBSht[2], SBtn_TBSht[3]})
        b->set_s_AlowDown(true);

    // Timers and helpers.
    Timer_GrpAtten = new QTimer(this);
    Timer_GrpAtten->setInterval(600);
    connect(Timer_GrpAtten, &QTimer::timeout, this, &TFrameHall::flash_Tick);
    Timer_RdGm = new QTimer(this);
    Timer_RdGm->setInterval(3000);
    connect(Timer_RdGm, &QTimer::timeout, this, &TFrameHall::Timer_RdGmTimer);
    Tm_Scroll_All = new QTimer(this);
    UsCt_ScrollCtrl = new TKZTxtHoriScrollCtrl(Pnl_ScrTxt, Tm_Scroll_All);
    // These helpers must exist before ini_HallCtrls runs, which connects to the signals of
    // SWeb_HallInfo and changes its settings.
    SWeb_HallInfo = std::make_unique<TKZWebBSUtil>(this, WBsw_HallInfo);
    SWebBws_GrpInfo = std::make_unique<TKZWebBSUtil>(this, WBSw_GrpChatInfo);
    // The club pane's room links enter the room, also after the pane is cleared.
    SWebBws_GrpInfo->keep_CmimHook();

    // Buttons.
    connect(SBtn_HallRm_All, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Rm(0); });
    connect(SBtn_HallRm_Cnt, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Rm(1); });
    connect(SBtn_HallRm_VR, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Rm(2); });
    connect(SBtn_HallUs_All, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Us(0); });
    connect(SBtn_HallUs_Fd, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Us(1); });
    connect(SBtn_HallUs_Ps, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Us(2); });
    connect(SBtn_HallUs_Grp, &TKZImgGdiBitBtn::clicked, this, [this] { reSet_TabBtnDown_Us(3); });
    connect(Btn_AutoReq, &TKZImgGdiBitBtn::clicked, this, &TFrameHall::Btn_AutoReqClick);
    connect(Btn_CreateRoom, &TKZImgGdiBitBtn::clicked, this, [this] { open_DlgCrtRoom(gmType()); });
    connect(SBtn_ToSrUser, &TKZImgGdiBitBtn::clicked, this, &TFrameHall::SBtn_ToSrUserClick);
    connect(SBtn_ExtUsGrp, &TKZImgGdiBitBtn::clicked, this, &TFrameHall::SBtn_ExtUsGrpClick);
    connect(SBtn_AppPSCt, &TKZImgGdiBitBtn::clicked, this, &TFrameHall::SBtn_AppPSCtClick);
    connect(SBtn_SelfMny, &TKZImgGdiBitBtn::clicked, this, &TFrameHall::SBtn_SelfMnyClick);
    connect(SBtn_MngTools, &TKZImgGdiBitBtn::clicked, this, &TFrameHall::doShow_MngFncDlg);
    for (int k = 0; k < 3; ++k)
        connect(SBtn_DbScr[k], &TKZImgGdiBitBtn::clicked, this, [this, k] { SBtn_DbScrClick(k); });
    connect(SBtn_GmRdy_All, &TKZImgGdiBitBtn::clicked, this, [this] {
        const TTenroUserInfo *me = ownUser();
        // For a user with this right the click sends nothing; it greys out this button and
        // SBtn_AppPSCt. Everybody else, also when there is no own user record yet, goes on to the
        // ready request for the current game type.
        if (me && me->ustype_CanMnyQXCntRm()) {
            SBtn_GmRdy_All->set_S_Enabled(false);
            SBtn_AppPSCt->set_S_Enabled(false);
            return;
        }
        dts_NmGmRdyOrCnl(gmType());
    });
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TFrameHall::Edit_ChatReturn);
    connect(Edit_Chat_Grp, &QLineEdit::returnPressed, this, &TFrameHall::Edit_Chat_GrpReturn);
    // A double click on either line sends it as Enter does (the panes have their own filter).
    TKZChatPaneGuard::install(
        Edit_Chat, [this] { Edit_ChatReturn(); }, nullptr);
    TKZChatPaneGuard::install(
        Edit_Chat_Grp, [this] { Edit_Chat_GrpReturn(); }, nullptr);
    for (TKZImgGdiBitBtn *b : {Btn_ChatImgs, Btn_ChatImgs_Grp})
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, b] {
            // The picture dialog is made at the first click and then shared by both chats. It
            // opens at the button that was pressed, and a result of 1 adds the chosen picture; the
            // flag tells add_FaceCode whether the club chat's line is meant.
            if (!m_Faces)
                m_Faces = std::make_unique<TDialogFaceImgs>();
            if (m_Faces->to_Show(b) == 1)
                add_FaceCode(m_Faces->sel_img, b == Btn_ChatImgs_Grp);
        });
    // The preset texts are the main window's menu, told which chat they go to.
    for (TKZImgGdiBitBtn *b : {Btn_PreChatMsg, Btn_PreChatMsg_Grp})
        connect(b, &TKZImgGdiBitBtn::clicked, this,
                [this, b] { m_Host->popup_PreChatMsg(b == Btn_PreChatMsg_Grp ? -2 : -1, QCursor::pos()); });
}

namespace {
QImage smallIcon(const char *list, int i)
{
    // Without a resource store this gives a null image, so the skins can be set up before or
    // without pictures; callers need no test of their own.
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(QString::fromLatin1(list), i) : QImage();
}

// Works on a copy, because the fonts in the interface settings are shared and must not turn bold
// for other users of them.
QFont boldOf(const QFont &f)
{
    QFont b = f;
    b.setBold(true);
    return b;
}
} // namespace

// Gives the controls their fonts, pictures and colours from the shared interface settings. It
// makes no connections, unlike ini_HallCtrls, which calls it first.
void TFrameHall::ini_HallSkins()
{
    const TTenroUiEnv &ui = tenroUi();
    setFont(ui.SFT_NORM);
    for (QWidget *w : {static_cast<QWidget *>(PgCtrl_Room), static_cast<QWidget *>(PgCtrl_User),
                       static_cast<QWidget *>(PgCtrl_HallIf)})
        w->setFont(ui.SFT_NORM);
    Edit_Chat->setFont(ui.SFT_BIG);
    Edit_Chat_Grp->setFont(ui.SFT_BIG);
    Edt_SrchUser->setFont(boldOf(ui.SFT_XBIG));
    // A side effect to know about: running the skin setup again drops whatever the user has typed
    // into the search line.
    Edt_SrchUser->clear();

    using D = TTenroDrawUtil;
    const QFont big = boldOf(ui.SFT_BIG), xbig = boldOf(ui.SFT_XBIG);
    for (TKZImgGdiBitBtn *b : {Btn_AutoReq, Btn_CreateRoom, SBtn_GmRdy_All, SBtn_AppPSCt})
        D::set_GdiBtnSkin_LightB(b, big, false);
    D::set_GdiBtnSkin_LightA(SBtn_ToSrUser, smallIcon(TResName::SBtnIcnList, 22), smallIcon(TResName::SBtnIcnAList, 22),
                             big, false);
    // The two big tool buttons carry their picture above the caption.
    const std::pair<TKZImgGdiBitBtn *, int> picBtns[] = {{SBtn_CrtCnt, 26}, {SBtn_SelfMny, 33}};
    for (const auto &[b, icon] : picBtns) {
        D::set_GdiBtnSkin_LightB(b, smallIcon(TResName::SBtnIcnList, icon), smallIcon(TResName::SBtnIcnAList, icon),
                                 xbig, false);
        // The picture goes above the caption before the row height is measured below, since the
        // buttons' size hints decide that height.
        b->set_S_ShowPicLayout(blGlyphTop);
        b->to_rePaint();
    }
    // Their rows grow to hold picture and caption, and the tool block with them.
    const int rowH = qMax(32, qMax(SBtn_CrtCnt->sizeHint().height(), SBtn_SelfMny->sizeHint().height()));
    // All four buttons share one height so that both rows of the grid match, although two of the
    // buttons carry no picture.
    for (TKZImgGdiBitBtn *b : {SBtn_CrtCnt, SBtn_GmRdy_All, SBtn_AppPSCt, SBtn_SelfMny})
        b->setFixedHeight(rowH);
    // The 110 pixels of the tool block allow for two rows of 32; the surplus is added once per
    // row. A row height of 50 gives 110 + 2 x 18 = 146. Starting from the constant and not from
    // the current height keeps a second run from growing the block again.
    if (QWidget *tools = SBtn_CrtCnt->parentWidget())
        tools->setFixedHeight(110 + 2 * (rowH - 32));
    D::set_GdiBtnSkin_LightB(SBtn_ExtUsGrp, ui.SFT_BIG, false);
    D::set_GdiBtnSkin_LightB(SBtn_MngTools, ui.SFT_BIG, false);
    for (TKZImgGdiBitBtn *b : {Btn_PreChatMsg, Btn_PreChatMsg_Grp})
        D::set_GdiBtnSkin_Dark(b, ui.SFT_NORM, false);

    // The page buttons and the top tab buttons look like tabs; the pressed one is the page shown.
    const QFont tab = boldOf(ui.SFT_NORM);
    // The first page button is given as the pressed one because page 1 is the page opened at the
    // start; the constructor then confirms it with reSet_TabBtnDown(1). The top tabs below take
    // their present state from Down() instead.
    for (TKZImgGdiBitBtn *b : SBtn_TBSht)
        D::set_GdiBtnSkin_TabNm(b, tab, b == SBtn_TBSht[0]);
    // The top tabs: dark and see-through over the strip's picture; the club tab carries its button
    // icon, the contest games' tab the contest zone's menu picture (the same in both states).
    for (TKZImgGdiBitBtn *b : {SBtn_HallRm_All, SBtn_HallRm_VR, SBtn_HallUs_All, SBtn_HallUs_Fd, SBtn_HallUs_Ps})
        D::set_GdiBtnSkin_TabNm_Dk(b, tab, Image_TopBase, b->Down());
    D::set_GdiBtnSkin_TabNm_Dk(SBtn_HallUs_Grp, tab, smallIcon(TResName::SBtnIcnList, 27),
                               smallIcon(TResName::SBtnIcnAList, 27), Image_TopBase, SBtn_HallUs_Grp->Down());
    const QImage cnt = smallIcon(TResName::SMenuIconList, 7);
    D::set_GdiBtnSkin_TabNm_Dk(SBtn_HallRm_Cnt, tab, cnt, cnt, Image_TopBase, SBtn_HallRm_Cnt->Down());
}

// Call this once per frame: it makes the menus and the connections, and a second run would make
// each click act twice.
void TFrameHall::ini_HallCtrls()
{
    ini_HallSkins();
    // Hides the tab only; its page stays in the stack, so the index of the pages does not shift.
    SBtn_HallRm_VR->hide();
    SBtn_AppPSCt->set_S_Enabled(false);
    SBtn_ExtUsGrp->set_S_Enabled(false);
    for (QTreeWidget *v : {ListView_RmInfo_All, ListView_VRRm_ALL}) {
        connect(v, &QTreeWidget::itemDoubleClicked, this, [this, v] { ListView_RmInfo_AllDblClick(v); });
        // Room rows keep their room id in column 0 under Qt::UserRole. Pressing a row stores it in
        // AppComIn_RmID, and the room menu's entry reads that member when it is triggered, so the
        // last pressed row is the room asked for.
        connect(v, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *it) {
            if (it)
                AppComIn_RmID = it->data(0, Qt::UserRole).toInt();
        });
        // PopMenu_Room is made further down; the handler reads the member when the click comes, so
        // connecting first does no harm. A right click below the last row finds no item and opens
        // no menu.
        connect(v, &QTreeWidget::customContextMenuRequested, this, [this, v](const QPoint &p) {
            if (QTreeWidgetItem *it = v->itemAt(p)) {
                AppComIn_RmID = it->data(0, Qt::UserRole).toInt();
                PopMenu_Room->popup(v->viewport()->mapToGlobal(p));
            }
        });
    }
    connect(ListView_RmInfo_All->header(), &QHeaderView::sectionClicked, this,
            &TFrameHall::ListView_RmInfo_AllColumnClick);
    connect(ListView_UsInfo_All->header(), &QHeaderView::sectionClicked, this,
            &TFrameHall::ListView_UsInfo_AllColumnClick);
    // Both lists share one handler; the number tells it which list was clicked and matches the
    // user page numbers, 1 and 2.
    connect(ListView_Us_FdList->header(), &QHeaderView::sectionClicked, this,
            [this] { ListView_Us_PsListColumnClick(1); });
    connect(ListView_Us_PsList->header(), &QHeaderView::sectionClicked, this,
            [this] { ListView_Us_PsListColumnClick(2); });

    PopMenu_Room = new QMenu(this);
    connect(PopMenu_Room->addAction(txt("MENU_CMINROOM")), &QAction::triggered, this,
            [this] { m_Host->dotrs_AppComInRoom(AppComIn_RmID); });

    PopMenu_User = new QMenu(this);
    // The keys must stand in the order of TUsMenuItem, because one index picks the caption, the
    // slot in MnUs and the command given to doMenu. The loop stops before MI_Mng, whose key names
    // the submenu made below.
    const char *mkeys[MI_Count] = {"MENU_PLAYAPPLY", "MENU_USINFO_CAP", "MENU_SHUSPOS", "MENU_ADDFD",
                                   "MENU_ADDPRS",    "MENU_KZDMSG",     "MENU_TRSMNY",  "MENU_MNGOPCP"};
    for (int i = 0; i < MI_Mng; ++i) {
        MnUs[i] = PopMenu_User->addAction(txt(mkeys[i]));
        connect(MnUs[i], &QAction::triggered, this, [this, i] { doMenu(TUsMenuItem(i)); });
    }
    // The moderator's submenu: mute and kick, each on its page of the moderator dialog.
    QMenu *mng = PopMenu_User->addMenu(txt(mkeys[MI_Mng]));
    // A submenu's own entry is also an action, so storing it keeps MnUs complete and lets the
    // submenu be handled like the plain entries.
    MnUs[MI_Mng] = mng->menuAction();
    MnUsMng_FbtMsg = mng->addAction(txt("MENU_FBTMSGALL"));
    MnUsMng_TickOff = mng->addAction(txt("MENU_TICKOFFPTFM"));
    connect(MnUsMng_FbtMsg, &QAction::triggered, this, [this] {
        // USID_SHOW is read when the entry is chosen, not when it is connected. An empty id means
        // there is no user to act on, and no dialog opens.
        if (!USID_SHOW.isEmpty())
            dShowMngDlg_FbtMsg(USID_SHOW);
    });
    connect(MnUsMng_TickOff, &QAction::triggered, this, [this] {
        if (!USID_SHOW.isEmpty())
            dShowMngDlg_TickOff(USID_SHOW);
    });
    for (QTreeWidget *v : {ListView_UsInfo_All, ListView_Us_FdList, ListView_Us_PsList}) {
        // User rows carry the user id as text in column 0 under Qt::UserRole. The false marks a
        // call from a list; a click on a name in the hall chat passes true. The point is relative
        // to the viewport and must be mapped to the screen for the menu.
        connect(v, &QTreeWidget::customContextMenuRequested, this, [this, v](const QPoint &p) {
            if (QTreeWidgetItem *it = v->itemAt(p))
                open_UserMenu(it->data(0, Qt::UserRole).toString(), false, v->viewport()->mapToGlobal(p));
        });
        connect(v, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it) {
            if (!it)
                return;
            USID_SHOW = it->data(0, Qt::UserRole).toString();
            // The look-up may find nothing. The request still goes out then; it is held back only
            // for a user who is found and is an ordinary moderator.
            const TTenroUserInfo *u = get_UserInfo_InAll(USID_SHOW);
            if (!(u && u->ustype_IsNormMng()))
                m_Host->dotrs_ReqUserInfo(USID_SHOW, 0, true);
        });
    }

    PopMenu_WBOpe = new QMenu(this);
    connect(PopMenu_WBOpe->addAction(txt("MENU_INCFTSIZE")), &QAction::triggered, this,
            [this] { SWeb_HallInfo->inc_WbFtSize(); });
    connect(PopMenu_WBOpe->addAction(txt("MENU_DECFTSIZE")), &QAction::triggered, this,
            [this] { SWeb_HallInfo->dec_WbFtSize(); });
    connect(PopMenu_WBOpe->addAction(txt("MENU_DFTFTSIZE")), &QAction::triggered, this,
            [this] { SWeb_HallInfo->dft_WbFtSize(); });
    connect(PopMenu_WBOpe->addAction(txt("MENU_CLRWBINFO")), &QAction::triggered, this, &TFrameHall::clr_HallInfoWB);
    MnWBOpe_AutoScroll = PopMenu_WBOpe->addAction(txt("CAP_INFO_AUTOSCROL"));
    MnWBOpe_AutoScrollNot = PopMenu_WBOpe->addAction(txt("CAP_INFO_AUTOSCROLNOT"));
    MnWBOpe_AutoScroll->setCheckable(true);
    MnWBOpe_AutoScrollNot->setCheckable(true);
    MnWBOpe_AutoScroll->setChecked(true);
    // Choosing a checkable entry flips its own mark before this runs, so picking the one already
    // ticked would clear it. Setting both marks in both handlers keeps exactly one ticked.
    connect(MnWBOpe_AutoScroll, &QAction::triggered, this, [this] {
        hallinfo_autoscroll = true;
        MnWBOpe_AutoScroll->setChecked(true);
        MnWBOpe_AutoScrollNot->setChecked(false);
    });
    connect(MnWBOpe_AutoScrollNot, &QAction::triggered, this, [this] {
        hallinfo_autoscroll = false;
        MnWBOpe_AutoScroll->setChecked(false);
        MnWBOpe_AutoScrollNot->setChecked(true);
    });
    // The room lists keep their columns inside: a narrow hall narrows the room text column.
    for (QTreeWidget *v : {ListView_RmInfo_All, ListView_VRRm_ALL}) {
        v->viewport()->installEventFilter(this);
        connect(v->header(), &QHeaderView::sectionResized, this, [this, v](int col) {
            // The last column is the one that gets adjusted to fit, so reacting to its own resize
            // would call the adjustment again from inside itself.
            if (col != v->columnCount() - 1)
                reSize_RmInfoColumn();
        });
    }
    // The panes' own context menus and F5 never reach the browsers (see eventFilter).
    for (QTextBrowser *b : {WBsw_HallInfo, WBSw_GrpChatInfo, WBS_HallBoc}) {
        b->setContextMenuPolicy(Qt::NoContextMenu);
        // Key presses such as F5 go to the browser, mouse events to its viewport, so the filter
        // has to sit on both.
        b->installEventFilter(this);
        b->viewport()->installEventFilter(this);
    }
    connect(SWeb_HallInfo.get(), &TKZWebBSUtil::userClicked, this,
            [this](const QString &usid) { open_UserMenu(usid, true, QCursor::pos()); });
    connect(SWeb_HallInfo.get(), &TKZWebBSUtil::roomClicked, this,
            [this](int rmid) { m_Host->dotrs_AppComInRoom(rmid); });
    connect(SWeb_HallInfo.get(), &TKZWebBSUtil::dgmClicked, this, &TFrameHall::show_ScmDgmStudyDlg);
    connect(SWeb_HallInfo.get(), &TKZWebBSUtil::cntPlgClicked, this, [this](const QString &cntid) {
        if (m_Host)
            m_Host->show_CsmClrInfo(cntid);
    });
    SWeb_HallInfo->Report_MainWnd = false;
    connect(WBS_HallBoc, &QTextBrowser::anchorClicked, this, [this](const QUrl &u) { wbEvt_BocToJump(u.toString()); });
    reDraw_RdyGmBtn(gmType(), true);
}

// ---- tab buttons -------------------------------------------------------------------------------

void TFrameHall::reSet_TabBtnDown(int btidx)
{
    // A number outside 1 to 4 changes nothing. Page 3, for example, presses SBtn_TBSht[2], shows
    // stack index 2 and ends the club button's flash.
    if (btidx < 1 || btidx > 4)
        return;
    m_InfoPage = btidx;
    for (int i = 0; i < 4; ++i)
        SBtn_TBSht[i]->set_Down(i + 1 == btidx);
    PgCtrl_HallIf->setCurrentIndex(btidx - 1);
    // Drawn after the buttons have changed, because the line looks at their Down() state to find
    // the open tab.
    reReDraw_TabLine();
    if (btidx == 3)
        toStop_GpInfoNote(true);
}

void TFrameHall::reSet_TabBtnDown_Rm(int idx)
{
    // Unlike the information pages, rooms count from 0, and the number is used as the stack index
    // directly. Values outside 0 to 2 leave the page and the buttons as they are.
    if (idx < 0 || idx > 2)
        return;
    m_RoomPage = idx;
    SBtn_HallRm_All->set_Down(idx == 0);
    SBtn_HallRm_Cnt->set_Down(idx == 1);
    SBtn_HallRm_VR->set_Down(idx == 2);
    PgCtrl_Room->setCurrentIndex(idx);
    reReDraw_TabLine_UsRmTop();
}

void TFrameHall::reSet_TabBtnDown_Us(int idx)
{
    if (idx < 0 || idx > 3)
        return;
    // While the club page is switched off a request for it is ignored and the present page stays.
    // This differs from the case below, where the page is on but has no frame.
    if (idx == 3 && !m_GpVisible)
        return;
    // Without a club frame to show, the club button shows all users.
    if (idx == 3 && !m_GrpFrame)
        idx = 0;
    m_UserPage = idx;
    SBtn_HallUs_All->set_Down(idx == 0);
    SBtn_HallUs_Fd->set_Down(idx == 1);
    SBtn_HallUs_Ps->set_Down(idx == 2);
    SBtn_HallUs_Grp->set_Down(idx == 3);
    // The first three pages have fixed indexes; the club frame is replaced at run time and is
    // therefore chosen by its pointer.
    if (idx < 3)
        PgCtrl_User->setCurrentIndex(idx);
    else if (m_GrpFrame)
        PgCtrl_User->setCurrentWidget(m_GrpFrame);
    reReDraw_TabLine_UsRmTop();
}

void TFrameHall::reDraw_SkinImg()
{
    reDraw_TopSvTrsBakImg();
    reDraw_RgsGmBtnsImg();
}

void TFrameHall::reDraw_RgsGmBtnsImg()
{
    ImgBk_HallBtmBtns->setGeometry(Pnl_HIfToolBase->rect());
    TTenroTabStrip::draw_SkinUnder(ImgBk_HallBtmBtns, kPgStripVeilAlpha, kPgStripVeilAlpha);
}

void TFrameHall::reDraw_TopSvTrsBakImg()
{
    Image_TopBase->setGeometry(Panel_TopBase->rect());
    TTenroTabStrip::draw_SkinUnder(Image_TopBase, kTopVeilAlpha, kTopVeilBtmAlpha);
    // The top tabs are see-through over Image_TopBase, so they must be told after the picture is
    // drawn; otherwise they would go on showing the old background. The line lies on top of both
    // and comes last.
    for (TKZImgGdiBitBtn *b : top_Tabs())
        b->reDraw_BkChanged();
    reReDraw_TabLine_UsRmTop();
}

void TFrameHall::reReDraw_TabLine_UsRmTop()
{
    // The line takes the last two pixels of the strip: with a height of 32 it starts at 30.
    Img_TopAll_Line->setGeometry(0, Panel_TopBase->height() - 2, Panel_TopBase->width(), 2);
    // One tab of the room group and one of the user group can be pressed together, so the whole
    // list is passed here, while the page strip passes a single button.
    TTenroTabStrip::draw_TabLine(Img_TopAll_Line, QColor(134, 134, 134), palette().color(QPalette::Button), top_Tabs());
}

void TFrameHall::reReDraw_TabLine()
{
    Img_TbBtnLine->setGeometry(0, Pnl_HIfToolBase->height() - 2, Pnl_HIfToolBase->width(), 2);
    // White under the first pressed page button: the page it opens.
    QList<TKZImgGdiBitBtn *> pressed;
    for (TKZImgGdiBitBtn *b : SBtn_TBSht)
        if (pressed.isEmpty() && b->Down())
            pressed << b;
    TTenroTabStrip::draw_TabLine(Img_TbBtnLine, QColor(118, 118, 118), Qt::white, pressed);
}

QList<TKZImgGdiBitBtn *> TFrameHall::top_Tabs() const
{
    // Used both for the backgrounds and for the line; a new top tab has to be added here as well
    // as to the layout, or it misses both.
    return {SBtn_HallRm_All, SBtn_HallRm_Cnt, SBtn_HallRm_VR, SBtn_HallUs_All,
            SBtn_HallUs_Fd,  SBtn_HallUs_Ps,  SBtn_HallUs_Grp};
}

int TFrameHall::user_Page() const
{
    return m_UserPage;
}

// ---- club page and its attention flash -----------------------------------------------------------

void TFrameHall::set_GpPageVisible(bool vis)
{
    // Set first, because reSet_TabBtnDown_Us consults it. The old club frame is dropped on every
    // call, also when the page stays visible, so a call with true asks the host for a fresh one.
    m_GpVisible = vis;
    if (m_GrpFrame) {
        PgCtrl_User->removeWidget(m_GrpFrame);
        // Taking a widget out of the stack does not delete it. The deletion waits for the event
        // loop, so a call that started in a signal of the frame itself can return first.
        m_GrpFrame->deleteLater();
        m_GrpFrame = nullptr;
    }
    // The host may be absent or return null; m_GrpFrame is then null and a later click on the club
    // tab shows all users.
    if (vis && m_Host && (m_GrpFrame = m_Host->crt_GrpFrame(PgCtrl_User))) {
        PgCtrl_User->addWidget(m_GrpFrame);
        // Removing the old frame made the stack switch to another page, so a user who had the club
        // page open is brought back to it.
        if (m_UserPage == 3)
            PgCtrl_User->setCurrentWidget(m_GrpFrame);
    }
    // The club-contest page stays for a player in no club: club contests are open to all.
    SBtn_HallUs_Grp->setVisible(vis);
    SBtn_TBSht[2]->setVisible(vis);
    if (!vis) {
        // Hiding ends the flash and leaves pages that are no longer reachable: an open club chat
        // falls back to the hall chat, an open club user page to all users. Other open pages are
        // not disturbed.
        toStop_GpInfoNote(true);
        if (m_InfoPage == 3)
            reSet_TabBtnDown(1);
        if (m_UserPage == 3)
            reSet_TabBtnDown_Us(0);
    }
}

void TFrameHall::doGrpSet_IsVisible(bool isvis)
{
    // Lighter than set_GpPageVisible: it leaves the user tab and the club frame alone. It empties
    // the club chat and returns to the hall chat for both values of isvis.
    SBtn_TBSht[2]->setVisible(isvis);
    reSet_TabBtnDown(1);
    SWebBws_GrpInfo->clr_AllWBInfo();
}

void TFrameHall::toStart_GpInfoNote()
{
    // Nothing to call attention to while the club page shows; with another main tab active the
    // button is highlighted without flashing.
    if (m_InfoPage == 3)
        return;
    setFlaBtn(false);
    if (!m_HallActive)
        return;
    // The highlight is already on, so counting starts at 1 and the first tick, at 2, shows the
    // plain look. A further call while the button flashes restarts both the count and the timer.
    atten_grp_idx = 1;
    Timer_GrpAtten->start();
}

void TFrameHall::toStop_GpInfoNote(bool isnmbtn)
{
    // The timer stops first, so no tick can change the look set here. True gives the plain tab
    // back, false leaves the highlight standing.
    Timer_GrpAtten->stop();
    setFlaBtn(isnmbtn);
}

void TFrameHall::setFlaBtn(bool isnmbtn)
{
    // The highlight is the selected-tab picture; the pressed button keeps the plain tab picture.
    // That picture is light: a white caption vanished on it, a dark red one reads.
    const bool normal = isnmbtn || SBtn_TBSht[2]->Down();
    // Without a resource store the picture stays as it was and the caption colour alone carries
    // the highlight.
    if (const IResources *r = tenroUi().RES_MIX)
        SBtn_TBSht[2]->set_S_BKNormPic(
            r->get_Picture(QString::fromLatin1(normal ? TResName::BTNTABRP_NM : TResName::SPgCtrlTabSelBk_Png)));
    SBtn_TBSht[2]->set_S_FontColor(normal ? QColor(Qt::black) : GRP_FLASH_CAPTION);
    SBtn_TBSht[2]->to_rePaint();
}

bool TFrameHall::is_GrpBtnHighlighted() const
{
    // The highlight has no flag of its own; the caption colour set by setFlaBtn is what is read
    // back. Colouring this caption elsewhere would upset the answer.
    return SBtn_TBSht[2]->S_FontColor() == GRP_FLASH_CAPTION;
}

void TFrameHall::flash_Tick()
{
    // Ten ticks alternate the look; the eleventh stops with the highlight left on.
    if (++atten_grp_idx > 10) {
        toStop_GpInfoNote(false);
        return;
    }
    // Even counts are plain, odd ones highlighted. Started at 1, the ticks give 2 plain, 3
    // highlighted and so on to 10 plain; the tick that reaches 11 ends it highlighted, about 6
    // seconds after the start at 600 ms a tick.
    setFlaBtn(atten_grp_idx % 2 == 0);
}

void TFrameHall::clear_AllList()
{
    // The queue and the flag of the automatic requests go together with the rows, so that no run
    // carries on with users who are no longer listed.
    AutoApp_UsList.clear();
    Is_AutoApping = false;
    for (QTreeWidget *v :
         {ListView_RmInfo_All, ListView_VRRm_ALL, ListView_UsInfo_All, ListView_Us_FdList, ListView_Us_PsList})
        if (v)
            v->clear();
    // Clearing a tree deletes its rows, so the maps and the user and room lists kept beside them
    // are emptied in the same call. A new list needs its line in each of these groups.
    LstItem_RmAll_Map.clear();
    LstItem_RmVRGm_Map.clear();
    LstItem_UserAll_Map.clear();
    LstItem_UserFD_Map.clear();
    LstItem_UserPS_Map.clear();
    ListMng_User_All.delete_alluser();
    ListMng_User_PS.delete_alluser();
    ListMng_User_FD.delete_alluser();
    ListMng_Room_All.delete_allroom();
    ListMng_Room_VR.delete_allroom();
}

void TFrameHall::usnote_UpdUsCt(int chstype, int uscut, bool isgmrdy)
{
    UsCt_ScrollCtrl->setUsrCount(chstype, uscut, isgmrdy);
    // The text has the form "ready type count", so type 1 with 5 users gives "ready 1 5". The
    // isgmrdy flag goes to the scroller only.
    Q_EMIT sig_Note(QStringLiteral("ready %1 %2").arg(chstype).arg(uscut));
}

void TFrameHall::dotrs_LoginInfoOver()
{
    const TTenroUserInfo *me = ownUser();
    // With no own user record the flag is false, and the tool buttons are set as for a user
    // without the right.
    toSet_TopToolBtns(me && me->ustype_CanMnyQXCntRm());
    doUsListSort_IniLog();
    update_AllCntRoomMsg();
    ini_WebBrowserCtrl();
}
