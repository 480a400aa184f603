/*
 * Builds the zone's panel: a strip of three tab buttons over a stack of three lists, with a notice
 * pane below and a hidden set of registration buttons. Button clicks, double clicks on rows and
 * timer expiries are handed to the zone core, whose button states are copied back on refresh. Rows
 * are written through adapter objects, one for each list, and the hall can lend lists of its own
 * that get a second set of adapters. The core holds plain pointers to the registration adapters,
 * so these are detached before they are destroyed.
 */
#include "CFmQXArea.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroTabStrip.h"
#include "CTenroUiEnv.h"
#include "IResources.h"
#include "CKZQXCntZoneLists.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// The zone's one-shot timers: one QTimer per id, firing into the core.
class TFmQXArea::TTimers : public IQXCntZoneTimers
{
public:
    // The QTimers are children of the owner, which deletes them; the array only refers to them.
    // This object is made before the core, which works because owner->core() is evaluated when a
    // timer fires and not while connecting.
    explicit TTimers(TFmQXArea *owner) : m_Owner(owner)
    {
        for (int32_t id = 0; id < TKZQXCntZoneCore::TIMER_COUNT; ++id) {
            auto *t = new QTimer(owner);
            t->setSingleShot(true);
            // The id is captured by value, so each timer reports its own number. Naming the owner
            // as context ends the connection when the owner goes.
            QObject::connect(t, &QTimer::timeout, owner, [owner, id] { owner->core().on_Timer(id); });
            m_Timers[id] = t;
        }
    }
    void start(int32_t id, int32_t ms) override
    {
        // An unknown id is ignored. Starting a timer that is already running restarts it with the
        // new interval.
        if (QTimer *t = at(id))
            t->start(ms);
    }
    void stop(int32_t id) override
    {
        if (QTimer *t = at(id))
            t->stop();
    }
    bool isActive(int32_t id) const override
    {
        // Repeats the range check of at(), which is not const and so can't be called from here.
        const QTimer *t = id >= 0 && id < TKZQXCntZoneCore::TIMER_COUNT ? m_Timers[id] : nullptr;
        return t && t->isActive();
    }

private:
    // Valid ids run from 0 to TIMER_COUNT - 1; others give null, which start and stop treat as
    // nothing to do.
    QTimer *at(int32_t id) { return id >= 0 && id < TKZQXCntZoneCore::TIMER_COUNT ? m_Timers[id] : nullptr; }
    TFmQXArea *m_Owner;
    QTimer *m_Timers[TKZQXCntZoneCore::TIMER_COUNT] = {};
};

namespace fmqxarea {

// The menu pictures of the three top buttons.
constexpr int32_t kTopBtnIcons[3] = {10, 7, 6};
// The white veil over the strip's part of the window's picture, top and bottom.
constexpr int kTopVeilAlpha = 98, kTopVeilBtmAlpha = 158;

QTreeWidget *make_List(QWidget *parent, const char *name)
{
    auto *v = new QTreeWidget(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setRootIsDecorated(false);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->header()->setStretchLastSection(true);
    return v;
}

} // namespace fmqxarea

// The core receives raw pointers to the timers and the self info, so both must be built first. C++
// initialises members in the order the class declares them, not the order written here, so the
// declarations must keep the core after those two.
TFmQXArea::TFmQXArea(QWidget *parent, IQXCntZoneHost *host, TKZQXCntGmMng *mng)
    : QWidget(parent), QXCnt_SelfPtPMng(std::make_unique<TKZQXCntSelfInfo>()),
      m_Timers(std::make_unique<TTimers>(this)),
      m_Core(std::make_unique<TKZQXCntZoneCore>(host, m_Timers.get(), mng, QXCnt_SelfPtPMng.get()))
{
    setObjectName(QStringLiteral("TFmQXArea"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    // The top strip: the tab buttons on a veiled part of the window's picture, the tab line below.
    Pnl_FmAll_Top = new QWidget(this);
    Pnl_FmAll_Top->setObjectName(QStringLiteral("Pnl_FmAll_Top"));
    Pnl_FmAll_Top->setFixedHeight(36);
    Image_TopBase = new TTenroImage(Pnl_FmAll_Top);
    Image_TopBase->setObjectName(QStringLiteral("Image_TopBase"));
    for (int i = 0; i < 3; ++i) {
        auto *b = new TKZImgGdiBitBtn(Pnl_FmAll_Top);
        b->resize(110, 34);
        b->set_s_AlowDown(true);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { reSetDown_TabBtns_TopAll(i); });
        btnlist_topall[i] = b;
    }
    // Made last, so that it lies over the buttons (the children are not restacked while shown).
    Img_TopAll_Line = new TTenroImage(Pnl_FmAll_Top);
    Img_TopAll_Line->setObjectName(QStringLiteral("Img_TopAll_Line"));
    Img_TopAll_Line->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Resizing or showing the strip reaches eventFilter, which fits the picture and the tab line
    // to the new width.
    Pnl_FmAll_Top->installEventFilter(this);
    lay->addWidget(Pnl_FmAll_Top);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("Splitter2"));
    PgCtrl_QxGmInfoList = new QStackedWidget(split);
    LstVw_CsmCnt_All = fmqxarea::make_List(PgCtrl_QxGmInfoList, "LstVw_CsmCnt_All");
    LstVw_GmInfoList_All = fmqxarea::make_List(PgCtrl_QxGmInfoList, "LstVw_GmInfoList_All");
    LstVw_RgsIf_All = fmqxarea::make_List(PgCtrl_QxGmInfoList, "LstVw_RgsIf_All");
    // The order of adding sets the page index: 0 contests, 1 games, 2 registrations. The tab
    // buttons use the same numbers, so buttons, captions and pages must be reordered together.
    for (QTreeWidget *v : {LstVw_CsmCnt_All, LstVw_GmInfoList_All, LstVw_RgsIf_All})
        PgCtrl_QxGmInfoList->addWidget(v);
    WBSw_QXCntTopInfo = new QTextBrowser(split);
    WBSw_QXCntTopInfo->setObjectName(QStringLiteral("WBSw_QXCntTopInfo"));
    // Without this a clicked link would make the browser load its target in place of the notices.
    WBSw_QXCntTopInfo->setOpenLinks(false);
    WBSw_QXCntTopInfo->installEventFilter(this);
    // The scroll area and its viewport are separate widgets, so both are watched for the reload
    // key.
    WBSw_QXCntTopInfo->viewport()->installEventFilter(this);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    lay->addWidget(split, 1);
    SWebBws_QXCntTopInfo = std::make_unique<TKZWebBSUtil>(this, WBSw_QXCntTopInfo);
    // The notices and standings cannot be brought back: the menu has the font entries only.
    SWebBws_QXCntTopInfo->hide_ClrCnt();
    m_GmRows = std::make_unique<TKZQXCntGmTreeView>(LstVw_GmInfoList_All);
    m_CsmRows = std::make_unique<TKZQXCntCsmTreeView>(LstVw_CsmCnt_All);
    m_RgsRows = std::make_unique<TKZQXCntRgsTreeView>(LstVw_RgsIf_All);
    // Kept as a member so that set_HallLists can give the same source to the hall's adapters
    // later. It copies the host pointer, so the host must live as long as pictures are asked for;
    // a null host yields an empty image.
    m_Icons = [host](int32_t idx) { return host ? host->list_Icon(idx) : QImage(); };
    m_GmRows->icons = m_CsmRows->icons = m_RgsRows->icons = m_Icons;
    m_Core->set_RgsView(m_RgsRows.get());
    connect(LstVw_CsmCnt_All, &QTreeWidget::itemDoubleClicked, this, &TFmQXArea::LstVw_CsmCnt_AllDblClick);
    connect(LstVw_GmInfoList_All, &QTreeWidget::itemDoubleClicked, this,
            [this] { ListView_GmInfo_DblClick(LstVw_GmInfoList_All); });

    // The registration buttons stay hidden: the hall shows the client's; they keep the state.
    Panel_RtBase = new QWidget(this);
    Panel_RtBase->hide();
    // The loop index is the kind the core expects, and reFresh_ScrCntBtns later reads the state of
    // the same index.
    for (int k = 0; k < TKZQXCntZoneCore::KIND_COUNT; ++k) {
        auto *b = new TKZImgGdiBitBtn(Panel_RtBase);
        b->setFixedSize(198, 40);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, k] { m_Core->do_RgsOrCnlPsCnt(k); });
        SBtn_AppCt_PS[k] = b;
    }
    for (int k = 0; k < TKZQXCntZoneCore::JS_KIND_COUNT; ++k) {
        auto *b = new TKZImgGdiBitBtn(Panel_RtBase);
        b->setFixedSize(198, 40);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, k] { m_Core->do_JsBtnClick(k); });
        SBtn_AppCtIn_JS[k] = b;
    }
    // Comes last because it uses the tab buttons, the strip's picture, the page stack, the
    // registration buttons and the core.
    ini_AllCapAndSkin();
}

// Members are destroyed only after this body has run, so the core and the adapters still exist for
// both calls, whatever order they are destroyed in.
TFmQXArea::~TFmQXArea()
{
    // The counts' controller must not outlive the list it draws into.
    m_Core->set_RgsView(nullptr);
    m_Core->set_HallRgsView(nullptr);
}

IQXCntGmListView *TFmQXArea::gmView() const
{
    return m_GmRows.get();
}

// Null until the hall has given a games list. The next set_HallLists replaces the adapter, so
// don't keep the pointer across that call.
IQXCntGmListView *TFmQXArea::hallGmView() const
{
    return m_HallGmRows.get();
}

std::vector<IQXCntCsmListView *> TFmQXArea::csmViews() const
{
    // The hall's list first, then the zone's: they are kept in step.
    std::vector<IQXCntCsmListView *> v;
    // The result has one entry without a hall list and two with one. The form keeps ownership of
    // the adapters.
    if (m_HallCsmRows)
        v.push_back(m_HallCsmRows.get());
    v.push_back(m_CsmRows.get());
    return v;
}

void TFmQXArea::LstVw_CsmCnt_AllDblClick(QTreeWidgetItem *item)
{
    const QString id = TKZQXCntCsmTreeView::cnt_Id(item);
    // A row that yields no contest id is skipped, so the core is asked only with a real id.
    if (!id.isEmpty())
        m_Core->doLstVw_ReqCsmClrInfo(id);
}

// Serves both the zone's and the hall's games list. It goes by the selection, not the clicked
// item, and uses only the first selected row.
void TFmQXArea::ListView_GmInfo_DblClick(QTreeWidget *view)
{
    if (!view || view->topLevelItemCount() == 0)
        return;
    const QList<QTreeWidgetItem *> sel = view->selectedItems();
    if (!sel.isEmpty())
        m_Core->toCmin_SelGmRm(TKZQXCntGmTreeView::gm_Id(sel.first()));
}

// Each list is optional. Passing null drops that adapter, and a repeated call replaces all three
// hall adapters, even for the same lists.
void TFmQXArea::set_HallLists(QTreeWidget *games, QTreeWidget *clubs, QTreeWidget *counts)
{
    // The unique flag makes repeated calls harmless here, but Qt supports it for member functions
    // and not for lambdas. The games list below therefore compares against the remembered pointer
    // instead.
    if (clubs)
        connect(clubs, &QTreeWidget::itemDoubleClicked, this, &TFmQXArea::LstVw_CsmCnt_AllDblClick,
                Qt::UniqueConnection);
    // Given once, with the hall's frame; a later hall is a new list.
    if (games && games != m_HallGmView) {
        m_HallGmView = games;
        connect(games, &QTreeWidget::itemDoubleClicked, this, [this, games] { ListView_GmInfo_DblClick(games); });
    }
    m_HallGmRows = games ? std::make_unique<TKZQXCntGmTreeView>(games) : nullptr;
    m_HallCsmRows = clubs ? std::make_unique<TKZQXCntCsmTreeView>(clubs) : nullptr;
    if (m_HallGmRows) {
        m_HallGmRows->icons = m_Icons;
        m_HallGmRows->share_Widths(*m_GmRows);
    }
    if (m_HallCsmRows)
        m_HallCsmRows->icons = m_Icons;
    // The core's controller goes before the rows it fills.
    m_Core->set_HallRgsView(nullptr);
    // Assigning destroys the previous adapter, which is why the core was given null just before.
    m_HallRgsRows = counts ? std::make_unique<TKZQXCntRgsTreeView>(counts) : nullptr;
    if (m_HallRgsRows)
        m_HallRgsRows->icons = m_Icons;
    // Without a counts list this passes null, so the core is left with no hall view.
    m_Core->set_HallRgsView(m_HallRgsRows.get());
}

void TFmQXArea::reDraw_ListPictures()
{
    // The hall's adapters can be null, while the zone's own exist from the constructor on.
    for (TKZQXCntGmTreeView *v : {m_GmRows.get(), m_HallGmRows.get()})
        if (v)
            v->reDraw_Icons();
    for (TKZQXCntCsmTreeView *v : {m_CsmRows.get(), m_HallCsmRows.get()})
        if (v)
            v->reDraw_Icons();
    for (TKZQXCntRgsTreeView *v : {m_RgsRows.get(), m_HallRgsRows.get()})
        if (v)
            v->reDraw_Icons();
}

void TFmQXArea::ini_AllCapAndSkin()
{
    // Each key serves as the button's object name and as its caption key. The order has to match
    // the pages and kTopBtnIcons.
    static const char *const caps[3] = {"QXCSMCT_CAP_N", "QXCNT_TBCAP_GMALL", "QXCNT_LVCLM_RGSSTSIFCAP"};
    const IResources *res = tenroUi().RES_MIX;
    for (int i = 0; i < 3; ++i) {
        btnlist_topall[i]->setObjectName(QString::fromLatin1(caps[i]));
        // Without the resource object the button gets an empty image and still keeps its caption.
        const QImage icon =
            res ? res->get_ListPicture(QStringLiteral("SMenuIconList"), fmqxarea::kTopBtnIcons[i]) : QImage();
        TTenroDrawUtil::set_GdiBtnSkin_TabNm_Dk(btnlist_topall[i], QFont(tenroUi().SFT_BIG), icon, icon, Image_TopBase,
                                                false);
        btnlist_topall[i]->set_Caption(tenroText(caps[i]));
    }
    reFresh_ScrCntBtns();
    // Sets the x positions first, since the tab selection that follows keeps each button's x and
    // changes only its top and height.
    reAlign_TabBtns_TopAll();
    reSetDown_TabBtns_TopAll(0);
}

// Lays the tabs out from their current widths with a gap of 2. At 110 pixels each they start at 4,
// 116 and 228.
void TFmQXArea::reAlign_TabBtns_TopAll()
{
    int left = 4;
    for (TKZImgGdiBitBtn *b : btnlist_topall) {
        b->move(left, b->y());
        left += b->width() + 2;
    }
    reReDraw_TabLine_TopAll();
}

void TFmQXArea::reSetDown_TabBtns_TopAll(int index)
{
    // An index outside 0 to 2 leaves the current tab and page as they are.
    if (index < 0 || index >= 3)
        return;
    // The pressed tab stands up over the line and opens onto its page. Every tab ends at the strip's
    // bottom edge: the two rows below it would only be clipped away.
    const int H = Pnl_FmAll_Top->height();
    for (int i = 0; i < 3; ++i) {
        TKZImgGdiBitBtn *b = btnlist_topall[i];
        // With the strip 36 high, the pressed tab gets top 1 and height 35, the others top 3 and
        // height 33, so all of them end at 36.
        b->setGeometry(b->x(), i == index ? 1 : 3, b->width(), i == index ? H - 1 : H - 3);
        b->set_Down(i == index);
    }
    PgCtrl_QxGmInfoList->setCurrentIndex(index);
    // Drawn after the loop, when every button has its final geometry and pressed state.
    reReDraw_TabLine_TopAll();
}

void TFmQXArea::reReDraw_TabLine_TopAll()
{
    // Covers the strip's last two rows: y is 34 for a height of 36.
    Img_TopAll_Line->setGeometry(0, Pnl_FmAll_Top->height() - 2, Pnl_FmAll_Top->width(), 2);
    TTenroTabStrip::draw_TabLine(Img_TopAll_Line, QColor(0x86, 0x86, 0x86), palette().color(QPalette::Button),
                                 QList<TKZImgGdiBitBtn *>(std::begin(btnlist_topall), std::end(btnlist_topall)));
}

void TFmQXArea::reDraw_SkinImg()
{
    reDraw_TopBakImg();
}

void TFmQXArea::reDraw_TopBakImg()
{
    // Stops two rows short of the bottom, where the tab line lies. The lower bound keeps the
    // height at 1 or more even if the strip is very low.
    Image_TopBase->setGeometry(0, 0, Pnl_FmAll_Top->width(), std::max(1, Pnl_FmAll_Top->height() - 2));
    // The part of the window's picture under the strip, under a white veil.
    TTenroTabStrip::draw_SkinUnder(Image_TopBase, fmqxarea::kTopVeilAlpha, fmqxarea::kTopVeilBtmAlpha);
    // The buttons were given this picture as their background in ini_AllCapAndSkin, so they are
    // redrawn after it and before the line.
    for (TKZImgGdiBitBtn *b : btnlist_topall)
        b->reDraw_BkChanged();
    reReDraw_TabLine_TopAll();
}

int TFmQXArea::current_Page() const
{
    return PgCtrl_QxGmInfoList->currentIndex();
}

// Copies caption and enabled state from the core. Nothing here follows later changes by itself, so
// this must be called again after the core's button states change.
void TFmQXArea::reFresh_ScrCntBtns()
{
    for (int k = 0; k < TKZQXCntZoneCore::KIND_COUNT; ++k) {
        const TKZQXCntZoneBtn &s = m_Core->psBtn(k);
        SBtn_AppCt_PS[k]->set_Caption(tenroText(s.caption));
        SBtn_AppCt_PS[k]->set_S_Enabled(s.enabled);
    }
    for (int k = 0; k < TKZQXCntZoneCore::JS_KIND_COUNT; ++k) {
        const TKZQXCntZoneBtn &s = m_Core->jsBtn(k);
        SBtn_AppCtIn_JS[k]->set_Caption(tenroText(s.caption));
        SBtn_AppCtIn_JS[k]->set_S_Enabled(s.enabled);
    }
}

void TFmQXArea::add_Notice(const QString &html)
{
    SWebBws_QXCntTopInfo->add_WebShowMsg(html);
}

void TFmQXArea::reset_WebFont()
{
    SWebBws_QXCntTopInfo->reset_WebFont();
}

bool TFmQXArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Pnl_FmAll_Top) {
        // Only these two events cause a redraw. The strip's events then continue to normal
        // handling, so the filter doesn't swallow the resize.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            reDraw_TopBakImg();
        return QWidget::eventFilter(watched, event);
    }
    // The pane is written by the zone alone: a reload key would empty it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5)
        return true;
    return QWidget::eventFilter(watched, event);
}
