/*
 * Drives the console in which an organiser runs their own contests: a contest list on top, seven
 * pages of controls below it and one status line. The host holds the contest data; the dialog
 * keeps the chosen id in sel_id and looks the summary and the record up again when it needs them.
 * SfOwnCmc_All notes for each listed contest whether its record has come in, and the automatic
 * selection waits until none is outstanding. A selection runs through doSel_OneCnt, which fills
 * the lists and the money page and then applies the flags worked out by TKZCsmMngRules. A request
 * that changes data locks the pages through set_Wait until an answer or the guard timer unlocks
 * them.
 */
#include "CDlgCsmCntManage.h"

#include "CCsmDtOutIcons.h"
#include "CDlgCsmCtGmTmOpe.h"
#include "CDlgMsgNtInput.h"
#include "CKZCsmCrtRules.h"
#include "CKZCsmMngRules.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntFndMng.h"
#include "CKZQXCsmCntLvRows.h"
#include "CKZQXCsmCntPmt.h"
#include "CKZQXCsmCntRwdMng.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroLangKey.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "ICsmCntMngHost.h"
#include "IResources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// Static, so a replacement set here affects every console; while it is empty, run_Modal falls back
// on QDialog::exec().
std::function<int(QDialog *)> TDlgCsmCntManage::modal_Runner;
TDlgCsmCntManage::TVtbDlgOpener TDlgCsmCntManage::vtb_DlgOpener;
// Gets the console and the contest id. A negative result brings up a message, 1 means a request is
// under way and starts the wait, and other results need no action.
std::function<int(QWidget *, const QString &)> TDlgCsmCntManage::rgs_MoveDlgOpener;
// Milliseconds, so 30000 is half a minute. set_Wait reads it at each start, so a change takes
// effect from the next request on.
int TDlgCsmCntManage::wait_GuardMs = 30000;

namespace dlgcsmcntmanage {

// First of a run of data roles kept on column 0. Rows use this one for their id; pairing rows also
// use +1 for the status and +2 and +3 for the two players, so a new role has to start above those.
constexpr int kIdRole = Qt::UserRole + 1;
// The order is the page order: entry i captions the button of page i + 1, and the page flags in
// apply_View are indexed the same way.
const char *const kPageKeys[7] = {LANG_KEY("QXCSMCT_MNG_BASE"),   LANG_KEY("QXCSMCT_CAP_CTFD"),
                                  LANG_KEY("QXCSMCT_MNG_RGST"),   LANG_KEY("QXGM_VT_MGCAP"),
                                  LANG_KEY("QXCSMCT_MNG_CTGM"),   LANG_KEY("QXCSMCT_MNG_USSC"),
                                  LANG_KEY("QXCSMCT_VTBINFO_HIS")};

QString txt(const char *key)
{
    return tenroText(key);
}

TKZImgGdiBitBtn *btn(QWidget *p, const char *key)
{
    auto *b = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
    const QString cap = tenroText(key);
    b->set_Caption(cap);
    // Width is 13 pixels per character plus 20, but at least 90: a caption of 4 characters gives
    // 72 and is raised to 90, one of 8 gives 124.
    b->setFixedSize(std::max(90, int(cap.size()) * 13 + 20), 28);
    return b;
}

// A registrant move button: no caption, the group-operation icon (0 back, 1 over) and a hint.
TKZImgGdiBitBtn *moveBtn(QWidget *p, bool right)
{
    auto *b = new TKZImgGdiBitBtn(p);
    const IResources *r = tenroUi().RES_MIX;
    // Without a resource set the button gets null images instead of a crash on the missing
    // pointer.
    const auto pic = [r](const char *list, int i) { return r ? r->get_ListPicture(QLatin1String(list), i) : QImage(); };
    const int i = right ? 1 : 0;
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic("QXGrpOpeBtnIc_List", i), pic("QXGrpOpeBtnIc_List_A", i),
                                          tenroUi().SFT_NORM, false);
    b->set_S_IconAlignment(taCenter);
    b->setToolTip(right ? QStringLiteral(">") : QStringLiteral("<"));
    b->setFixedSize(40, 28);
    return b;
}

QTreeWidget *list(QWidget *p, const QStringList &caps)
{
    auto *lv = new QTreeWidget(p);
    lv->setRootIsDecorated(false);
    lv->setHeaderLabels(caps);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return lv;
}

// Column widths in pixels; 0 shares what the fixed ones leave equally with the other 0 columns.
void sizeColumns(QTreeWidget *lv, std::initializer_list<int> widths)
{
    QHeaderView *h = lv->header();
    // The style's own minimum would otherwise widen very narrow fixed columns.
    h->setMinimumSectionSize(1);
    // Left on, this would give the spare width to the last column whatever its own mode says.
    h->setStretchLastSection(false);
    int col = 0;
    for (int w : widths) {
        // With widths 20, 36, 0, 0, 0 in a 500 pixel view, the fixed columns take 56 and the other
        // three share 444, which is 148 each.
        h->setSectionResizeMode(col, w > 0 ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (w > 0)
            lv->setColumnWidth(col, w);
        ++col;
    }
}

QLabel *note(QWidget *p, const char *name, const char *colour)
{
    auto *l = new QLabel(p);
    l->setObjectName(QLatin1String(name));
    // Plain text keeps characters such as "<" in a caption from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(colour)));
    // Notes start hidden; fill_Money decides for each contest whether they show.
    l->hide();
    return l;
}

// The reward preview: the list formats show the model's rows, the others their places under the
// captions the format's own reward page gives them.
void fill_RwdPrew(QTreeWidget *lv, const TKZQXCsmCntClrInfo &rec)
{
    lv->clear();
    const TKZQXCsmCntRwdMng *rw = rec.qxcsmct_rwdmng.get();
    const int32_t k = rec.qxcsmct_cttype;
    // The floor of 300 keeps the columns usable when the list has not been laid out yet and its
    // viewport is still small.
    const int w = std::max(300, lv->viewport()->width());
    QVector<TKZQXCsmLvRow> rows;
    TKZQXCsmLvSetup setup;
    // A place with no reward text, or a contest with no reward data, reads "0" rather than staying
    // blank.
    auto place = [rw](int32_t seq) {
        const QString s = rw ? rw->get_OneRwdInfo_ShowStr(seq) : QString();
        return s.isEmpty() ? QStringLiteral("0") : s;
    };
    auto named = [&rows, &place](const QString &cap, int32_t seq) {
        rows << TKZQXCsmLvRow{{TKZQXLvCell{cap}, TKZQXLvCell{place(seq)}}};
    };
    switch (k) {
    case CSMCT_PDB:
        setup = TKZQXCsmCntLvRows::ini_LstVwColumn_Pdb(w);
        if (rw)
            rows = TKZQXCsmCntLvRows::toShowData_Rwd_PDB(*rw);
        break;
    case CSMCT_PLG:
        setup = TKZQXCsmCntLvRows::ini_LstVwColumn_Plg(w);
        if (rw)
            rows = TKZQXCsmCntLvRows::toShowData_Rwd_PLG(*rw);
        break;
    case CSMCT_PRT:
        setup = TKZQXCsmCntLvRows::ini_LstVwColumn(w);
        if (rw)
            rows = TKZQXCsmCntLvRows::toShowData_Rwd(*rw);
        break;
    default: {
        setup = TKZQXCsmCntLvRows::ini_LstVwColumn(w);
        // The two text columns split the width with 30 pixels left over: at 300 they get 150 and
        // 120.
        setup.columns[1].width = w / 2;
        setup.columns[2].width = w - w / 2 - 30;
        // The captions are still set up below, so a contest without reward data shows an empty
        // table with headings.
        if (!rw)
            break;
        if (k == CSMCT_FQ) {
            named(txt("QXCSMCT_CAP_RW_1"), 1);
            named(txt("QXCSMCT_CAP_RW_2"), 2);
        } else if (k == CSMCT_GDB) {
            const bool grp = rw->Is_RwdToGrpAll;
            named(txt(grp ? "QXCSMCT_CAP_RWGP1" : "QXCSMCT_CAP_RWSGM1"), 1);
            named(txt(grp ? "QXCSMCT_CAP_RWGP2" : "QXCSMCT_CAP_RWSGM2"), 2);
        } else if (k == CSMCT_GPG) {
            // Set counts of 3 and 4 are taken as they are and other values count as two teams, so
            // 0 gives rows for teams 1 and 2.
            const int32_t teams = rec.qxcsmct_setcount == 3 ? 3 : rec.qxcsmct_setcount == 4 ? 4 : 2;
            for (int32_t i = 1; i <= teams; ++i)
                named(TTenroUtils::fill_Pmt(txt("QXCSMCT_CAP_RKGP"), 1, QStringLiteral(" %1 ").arg(i)), i);
        }
        break;
    }
    }
    TKZQXCsmCntTreeBinding::iniLstVw(lv, setup);
    for (const TKZQXCsmLvRow &r : rows) {
        auto *it = new QTreeWidgetItem(lv);
        // Cell c goes to tree column c + 1, because column 0 is left blank in these lists.
        for (int c = 0; c < r.cells.size(); ++c) {
            it->setText(c + 1, r.cells.at(c).text);
            it->setTextAlignment(c + 1, Qt::AlignCenter);
        }
    }
}

// A null item gives an empty id, so callers can pass a current item or a search result without
// testing it first.
QString rowId(const QTreeWidgetItem *it)
{
    return it ? it->data(0, kIdRole).toString() : QString();
}

// maxlen counts the "," separators too.
QLineEdit *amountEdit(QWidget *p, int maxlen = 13)
{
    auto *e = new QLineEdit(p);
    // With the commas counted, 13 characters hold ten digits, as in 1,234,567,890, and 11 hold
    // nine, as in 999,999,999.
    e->setMaxLength(maxlen);
    e->setAlignment(Qt::AlignCenter);
    // textEdited fires for the user's typing but not for setText, so the rewrite below does not
    // call this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        // an amount is digits only; the thousands commas are put in again
        QString digits;
        for (const QChar c : t)
            if (c >= u'0' && c <= u'9')
                digits += c;
        int32_t caret = 0;
        const QString s = TTenroUtils::LbEdt_ValChange(digits, caret);
        // Text that is already in the right form is left alone, which also leaves the caret where
        // the user has it. When it is rewritten, the caret goes in after setText, because setText
        // moves it to the end.
        if (s != t) {
            e->setText(s);
            e->setCursorPosition(caret);
        }
    });
    return e;
}

// Pairing rows: round, the two players, the status; the row keeps the game id.
void fillPairings(QTreeWidget *lv, const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &vts, bool checks)
{
    lv->clear();
    // Sorting a list of plain pointers leaves the order inside the record untouched; the record
    // still owns the entries, and null ones are dropped here.
    std::vector<const TKZQXCntUsVsTableInfo *> rows;
    for (const auto &v : vts)
        if (v)
            rows.push_back(v.get());
    // Lowest status first, and games with the same status keep the record's order: statuses 2, 0,
    // 2, 1 come out as 0, 1, 2, 2 with the first 2 still ahead of the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto *a, const auto *b) { return a->usvt_gmstus < b->usvt_gmstus; });
    for (const TKZQXCntUsVsTableInfo *v : rows) {
        const TKZQXCsmLvRow r = TKZQXCsmCntLvRows::row_VtbIfLst(*v);
        // The blank first cell shifts the texts by one column; the icons below are shifted by the
        // same one.
        QStringList cells{QString()};
        for (const TKZQXLvCell &c : r.cells)
            cells << c.text;
        auto *it = new QTreeWidgetItem(lv, cells);
        // A negative image index means that the cell has no icon.
        for (qsizetype i = 0; i < r.cells.size(); ++i)
            if (r.cells[i].imgidx >= 0)
                it->setIcon(int(i) + 1, TKZQXCsmCntTreeBinding::icon_Of(r.cells[i].imgidx));
        // These hidden values outlive the record lookup: the check box handler reads the status,
        // and get_GmCellLook reads the status and the player ids at each paint.
        it->setData(0, kIdRole, v->usvt_gmid);
        it->setData(0, kIdRole + 1, v->usvt_gmstus);
        it->setData(0, kIdRole + 2, v->usvt_usid_1);
        it->setData(0, kIdRole + 3, v->usvt_usid_2);
        // An item without a check state shows no box. The data roles are set before this, so a
        // handler of the change already finds the status.
        if (checks)
            it->setCheckState(0, Qt::Unchecked);
    }
}

// Draws the game list's cells as the console says; asked at every paint, so that a player who
// comes or goes, or sits down to another game, shows without a refill.
class TGmCellDelegate : public QStyledItemDelegate
{
public:
    // The callback gets row and column and is kept for the delegate's lifetime, so whatever it
    // captures has to live as long as the list does.
    TGmCellDelegate(QObject *parent, std::function<TKZQXLvCellStyle(int, int)> look)
        : QStyledItemDelegate(parent), m_Look(std::move(look))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *opt, const QModelIndex &idx) const override
    {
        // The base class fills the option from the model first; done later, it would overwrite the
        // colour and weight set below.
        QStyledItemDelegate::initStyleOption(opt, idx);
        const TKZQXLvCellStyle st = m_Look(idx.row(), idx.column());
        // CLR_DEFAULT means no colour of its own, so the palette's text colour stays.
        if (st.font != CLR_DEFAULT)
            opt->palette.setColor(QPalette::Text, QColor::fromRgb(QRgb(st.font)));
        opt->font.setBold(st.bold);
    }

private:
    std::function<TKZQXLvCellStyle(int, int)> m_Look;
};

// Adds one row per user: icon, nickname and id, with the id also kept as row data for the
// requests. Without clear the rows are appended to those already there; null users are skipped.
void fillUsers(QTreeWidget *lv, const TKZCsmUsList &us, bool clear)
{
    if (clear)
        lv->clear();
    for (const TKZQXCsmCntUserInfo *u : us) {
        if (!u)
            continue;
        auto *it = new QTreeWidgetItem(lv, {QString(), u->csmctuser_nick, u->csmctuser_id});
        it->setIcon(0, TKZQXCsmCntTreeBinding::icon_Of(u->get_UserImgIdx()));
        it->setData(0, kIdRole, u->csmctuser_id);
    }
}

} // namespace dlgcsmcntmanage

namespace mngd = dlgcsmcntmanage;

TDlgCsmCntManage::TDlgCsmCntManage(ICsmCntMngHost *host) : m_Host(host)
{
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(mngd::txt("QXCSMCT_MNGCAP"));
    QWidget *base = Panel_SPF_ContBase;
    // Its captions and notes are dark and blue: they read on the light veil, not on the skin.
    veil_Content();
    {
        // A locked box or choice stays readable on the veil, still greyer than the live ones.
        QPalette pal = base->palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(89, 89, 89));
        base->setPalette(pal);
    }
    auto *h = new QHBoxLayout(base);
    auto *left = new QVBoxLayout;
    h->addLayout(left);
    for (int i = 0; i < 7; ++i) {
        TKZImgGdiBitBtn *b = mngd::btn(base, mngd::kPageKeys[i]);
        b->setFixedSize(110, 34);
        // Lets the button stay pressed as a tab would; sel_LftToolBtn releases the others when the
        // page changes.
        b->set_s_AlowDown(true);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { sel_LftToolBtn(i + 1); });
        left->addWidget(b);
        // Appended in page order, since other methods reach the button of page n as entry n - 1.
        tsbtn_list << b;
    }
    left->addStretch(1);
    SBtn_FreSh = mngd::btn(base, "QXCNT_PSOPE_DOREQ");
    // Stays off until doSel_OneCnt finds a contest whose record is held.
    SBtn_FreSh->set_S_Enabled(false);
    connect(SBtn_FreSh, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::doRefresh_SelCnt);
    left->addWidget(SBtn_FreSh);
    auto *right = new QVBoxLayout;
    h->addLayout(right, 1);
    LstVw_SfCmc = mngd::list(base, {QString(), mngd::txt("QXCNT_LVCLM_CHSTP"), mngd::txt("QXCNT_LVCLM_CNTCAP"),
                                    mngd::txt("QXCNT_LVCLM_STGRNDCP"), mngd::txt("QXCNT_LVCLM_CNTTP")});
    LstVw_SfCmc->setColumnWidth(0, 1);
    LstVw_SfCmc->setColumnWidth(2, 300);
    LstVw_SfCmc->setFixedHeight(130);
    // A click chooses a contest; with the keyboard focus the list would box its empty first cell.
    LstVw_SfCmc->setFocusPolicy(Qt::NoFocus);
    right->addWidget(LstVw_SfCmc);
    // This signal is the normal way into doSel_OneCnt. Code that refills or removes rows blocks
    // it, so that no contest gets selected while the list is half built; a null current item
    // arrives as an empty id.
    connect(LstVw_SfCmc, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *cur) { doSel_OneCnt(mngd::rowId(cur)); });
    Pnl_Content = new QWidget(base);
    auto *cl = new QVBoxLayout(Pnl_Content);
    cl->setContentsMargins(0, 0, 0, 0);
    PgCtrl_All = new QStackedWidget(Pnl_Content);
    cl->addWidget(PgCtrl_All);
    right->addWidget(Pnl_Content, 1);
    Lbl_SfNoOwnCsmCt = new QLabel(base);
    Lbl_SfNoOwnCsmCt->setStyleSheet(QStringLiteral("color:#800000;font-weight:bold"));
    Lbl_SfNoOwnCsmCt->setFont(tenroUi().SFT_XBIG);
    right->addWidget(Lbl_SfNoOwnCsmCt);
    build_Pages();
    // One menu serves the four export buttons. Each button sets dt_ope before the popup, and
    // doDtOut reads it to find the table.
    PMnu_DtOut = new QMenu(this);
    PMnu_DtOut->addAction(TCsmDtOutIcons::icon(0), mngd::txt("DTT_XLSF"), this, [this] { doDtOut(true); });
    PMnu_DtOut->addSeparator();
    PMnu_DtOut->addAction(TCsmDtOutIcons::icon(1), mngd::txt("DTT_TXTF"), this, [this] { doDtOut(false); });
    PMnu_DtOut->setStyleSheet(QStringLiteral("QMenu { icon-size: 24px; }"));
    m_WaitGuard = new QTimer(this);
    m_WaitGuard->setSingleShot(true);
    // A lost answer must not leave the console locked.
    connect(m_WaitGuard, &QTimer::timeout, this, [this] {
        // Ending the wait here also means that an error for a registrant update that comes in
        // later is dropped, since dRec_CmC_RgsUsUpdErr acts on errors during a wait.
        if (m_Waiting) {
            m_Waiting = false;
            is_doNmCtOver = false;
            setCtrlSk_Enb(true, mngd::txt("USGP_MNY_OPEFAIL"));
        }
    });
    resize(800, 590);
    // Has to come after build_Pages, because it switches the page stack and presses one of the
    // page buttons.
    sel_LftToolBtn(1);
}

TDlgCsmCntManage::~TDlgCsmCntManage() = default;

// Pages count from 1 and the stack from 0: page(5) is stack widget 4.
QWidget *TDlgCsmCntManage::page(int i)
{
    return PgCtrl_All->widget(i - 1);
}

void TDlgCsmCntManage::build_Pages()
{
    // All seven empty pages go in first, so that page(i) finds its widget in each block below
    // whatever the order of the blocks.
    for (int i = 0; i < 7; ++i)
        PgCtrl_All->addWidget(new QWidget(PgCtrl_All));
    // 1: stages and the stage text.
    {
        QWidget *p = page(1);
        auto *g = new QGridLayout(p);
        SBtn_BsMng_RgsStop = mngd::btn(p, "QXCSMCT_REGSTSTOP");
        SBtn_BsMng_RgsCntn = mngd::btn(p, "QXCSMCT_REGSTCNTE");
        SBtn_BsMng_CtStart = mngd::btn(p, "QXCSMCT_NSTART");
        SBtn_BsMng_RvcCnt = mngd::btn(p, "QXCSMCT_RVKCSMCT");
        SBtn_GdbNmOver = mngd::btn(p, "QXCSMCT_NMOVCNT");
        g->addWidget(SBtn_BsMng_RgsStop, 0, 0);
        g->addWidget(SBtn_BsMng_RgsCntn, 0, 1);
        g->addWidget(SBtn_BsMng_CtStart, 0, 2);
        g->addWidget(SBtn_BsMng_RvcCnt, 0, 3);
        // Shares the cell with the revoke button above. apply_View shows or hides each by its own
        // flag.
        g->addWidget(SBtn_GdbNmOver, 0, 3);
        Lbl_CtStgInfoCap = new QLabel(mngd::txt("QXCNT_STGIF_CAPNOTE"), p);
        // On a light plate: the page's skin behind it is too dark for the dark red alone.
        Lbl_CtStgInfoCap->setStyleSheet(
            QStringLiteral("QLabel { color: #800000; font-weight: bold; background: rgba(255, 255, 255, 208); "
                           "border-radius: 4px; padding: 1px 4px; }"));
        g->addWidget(Lbl_CtStgInfoCap, 1, 0, 1, 4, Qt::AlignLeft);
        Memo_GmMng_VtbLst = new QPlainTextEdit(p);
        g->addWidget(Memo_GmMng_VtbLst, 2, 0, 1, 4);
        // Setting the shortened text fires this signal once more, but 100 characters no longer
        // exceed the limit, so it ends there. Pasting 130 characters keeps the first 100.
        connect(Memo_GmMng_VtbLst, &QPlainTextEdit::textChanged, this, [this] {
            const QString t = Memo_GmMng_VtbLst->toPlainText();
            if (t.size() > 100)
                Memo_GmMng_VtbLst->setPlainText(t.left(100));
        });
        SBtn_GmMng_UpStgIf = mngd::btn(p, "QXCSMCT_UPSTGIF");
        g->addWidget(SBtn_GmMng_UpStgIf, 3, 3);
        // The stage codes do not follow the button order: stop sends 2, continue 1, start 3 and
        // revoke 4.
        connect(SBtn_BsMng_RgsStop, &TKZImgGdiBitBtn::clicked, this, [this] { dSnd_StgOpe(2); });
        connect(SBtn_BsMng_RgsCntn, &TKZImgGdiBitBtn::clicked, this, [this] { dSnd_StgOpe(1); });
        connect(SBtn_BsMng_CtStart, &TKZImgGdiBitBtn::clicked, this, [this] { dSnd_StgOpe(3); });
        connect(SBtn_BsMng_RvcCnt, &TKZImgGdiBitBtn::clicked, this, [this] { dSnd_StgOpe(4); });
        connect(SBtn_GdbNmOver, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_GdpNmOver);
        connect(SBtn_GmMng_UpStgIf, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_CmC_StgIfUpd);
    }
    // 2: funds.
    {
        QWidget *p = page(2);
        auto *g = new QGridLayout(p);
        g->addWidget(new QLabel(mngd::txt("QXCSMCT_NOWINJTCUT"), p), 0, 0);
        Edt_BsMng_SfIjt = new QLineEdit(p);
        Edt_BsMng_SfIjt->setReadOnly(true);
        g->addWidget(Edt_BsMng_SfIjt, 0, 1);
        g->addWidget(new QLabel(mngd::txt("QXCSMCT_ADDINJTMNY"), p), 1, 0);
        Edt_BsMng_Addivt = mngd::amountEdit(p);
        g->addWidget(Edt_BsMng_Addivt, 1, 1);
        SBtn_BsMng_Addivt = mngd::btn(p, "QXCSMCT_ADDINJTMNY");
        g->addWidget(SBtn_BsMng_Addivt, 1, 2);
        CkBx_BsMng_PmtIjtMny = new QCheckBox(mngd::txt("QXCSMCT_PMTTHDIJT"), p);
        g->addWidget(CkBx_BsMng_PmtIjtMny, 2, 0, 1, 2);
        Pnl_BsMng_OthSdMny = new QWidget(p);
        auto *pg = new QGridLayout(Pnl_BsMng_OthSdMny);
        pg->addWidget(new QLabel(mngd::txt("QXCSMCT_THDIJTMIN"), Pnl_BsMng_OthSdMny), 0, 0);
        // Shorter limit than the amount above: nine digits with their two commas.
        Edt_BsMng_IJtMnyMin = mngd::amountEdit(Pnl_BsMng_OthSdMny, 11);
        pg->addWidget(Edt_BsMng_IJtMnyMin, 0, 1);
        Chk_OwnSigWin = new QCheckBox(mngd::txt("QXCSMCT_SEFMNYUSID"), Pnl_BsMng_OthSdMny);
        pg->addWidget(Chk_OwnSigWin, 1, 0);
        Edt_BsMng_AsgWin = new QLineEdit(Pnl_BsMng_OthSdMny);
        Lbl_BsMng_AsgWin = new QLabel(mngd::txt("CAP_USNICK") + QStringLiteral(" : "), Pnl_BsMng_OthSdMny);
        Lbl_BsMng_AsgWin->setBuddy(Edt_BsMng_AsgWin);
        auto *nick = new QHBoxLayout;
        nick->addWidget(Lbl_BsMng_AsgWin);
        nick->addWidget(Edt_BsMng_AsgWin, 1);
        pg->addLayout(nick, 1, 1);
        Cbx_BsMng_AsgWin = new QComboBox(Pnl_BsMng_OthSdMny);
        // The team the organiser's money backs (the round format names a player instead).
        Lbl_BsMng_SfDtWin = new QLabel(mngd::txt("QXCSMCT_SEFMNYCHG"), Pnl_BsMng_OthSdMny);
        Lbl_BsMng_SfDtWin->setBuddy(Cbx_BsMng_AsgWin);
        pg->addWidget(Lbl_BsMng_SfDtWin, 2, 0);
        pg->addWidget(Cbx_BsMng_AsgWin, 2, 1);
        SBtn_BsMng_IjtDoUpd = mngd::btn(Pnl_BsMng_OthSdMny, "QXCSMCT_UPJTIFOK");
        pg->addWidget(SBtn_BsMng_IjtDoUpd, 3, 1);
        g->addWidget(Pnl_BsMng_OthSdMny, 3, 0, 1, 3);
        g->addWidget(new QLabel(mngd::txt("QXCSMCT_CAP_FDRG"), p), 4, 0);
        // red and green darkened to 4.5 : 1 on the page's ground
        Lab_Gdb_RwdIsGp = mngd::note(p, "Lab_Gdb_RwdIsGp", "rgb(0,64,0)");
        g->addWidget(Lab_Gdb_RwdIsGp, 4, 1, 1, 2);
        LstVw_RwdPrew = mngd::list(p, {mngd::txt("QXCSMCT_CAP_RANK"), mngd::txt("QXCSMCT_CAP_BONUS")});
        g->addWidget(LstVw_RwdPrew, 5, 0, 1, 3);
        Lab_RwdFbd = mngd::note(p, "Lab_RwdFbd", "rgb(120,0,0)");
        g->addWidget(Lab_RwdFbd, 6, 0, 1, 3);
        // These two links answer the user's clicks. fill_Money blocks the box's own signal and
        // shows or hides the panel itself, but it relies on the second link when it ticks
        // Chk_OwnSigWin.
        connect(CkBx_BsMng_PmtIjtMny, &QCheckBox::toggled, Pnl_BsMng_OthSdMny, &QWidget::setVisible);
        connect(Chk_OwnSigWin, &QCheckBox::toggled, Edt_BsMng_AsgWin, &QWidget::setEnabled);
        connect(SBtn_BsMng_Addivt, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_CmC_AddIvt);
        connect(SBtn_BsMng_IjtDoUpd, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_CmC_UpdIvt);
    }
    // 3: registrants.
    {
        QWidget *p = page(3);
        auto *g = new QGridLayout(p);
        Cbx_RgsMng_RmUsLst = new QComboBox(p);
        g->addWidget(Cbx_RgsMng_RmUsLst, 0, 0);
        // Where there is no team to choose, the left list is captioned instead.
        Lbl_RgsMng_OriCap = new QLabel(mngd::txt("QXCSMCT_MNG_RGST"), p);
        Lbl_RgsMng_OriCap->setStyleSheet(QStringLiteral("font-weight:bold"));
        Lbl_RgsMng_OriCap->hide();
        g->addWidget(Lbl_RgsMng_OriCap, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
        Lbl_RgsMng_RmUsLst = new QLabel(mngd::txt("QXCSMCT_RMRGSLST"), p);
        Lbl_RgsMng_RmUsLst->setStyleSheet(QStringLiteral("color:#0000ff;font-weight:bold"));
        g->addWidget(Lbl_RgsMng_RmUsLst, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
        // The lists take the height; the captions sit right above them.
        g->setRowStretch(3, 1);
        LstVw_RgsMng_OriUsLst = mngd::list(p, {QString(), mngd::txt("CAP_USNICK"), QString()});
        LstVw_RgsMng_RmvUsLst = mngd::list(p, {QString(), mngd::txt("CAP_USNICK"), QString()});
        // The user id rides along for the requests; the organiser reads the nicknames.
        for (QTreeWidget *l : {LstVw_RgsMng_OriUsLst, LstVw_RgsMng_RmvUsLst}) {
            l->setHeaderHidden(true);
            l->setColumnWidth(0, 24);
            l->setColumnHidden(2, true);
        }
        // Each list spans three rows and the third one stretches, which keeps the two move buttons
        // together at the top between them.
        g->addWidget(LstVw_RgsMng_OriUsLst, 1, 0, 3, 1);
        g->addWidget(LstVw_RgsMng_RmvUsLst, 1, 2, 3, 1);
        SBtn_RgsMng_TnRgt = mngd::moveBtn(p, true);
        SBtn_RgsMng_TnLft = mngd::moveBtn(p, false);
        g->addWidget(SBtn_RgsMng_TnRgt, 1, 1);
        g->addWidget(SBtn_RgsMng_TnLft, 2, 1);
        Lbl_UsTotal = new QLabel(p);
        g->addWidget(Lbl_UsTotal, 4, 0);
        auto *bar = new QHBoxLayout;
        SBtn_DtOut_RgsUs = mngd::btn(p, "DTT_OUT");
        SBtn_RgsUs_ReSet = mngd::btn(p, "QXCSMCT_CAP_USRST");
        SBtn_RgsMng_RmUs = mngd::btn(p, "QXCSMCT_RMRGSOK");
        bar->addWidget(SBtn_DtOut_RgsUs);
        bar->addWidget(SBtn_RgsUs_ReSet);
        bar->addWidget(SBtn_RgsMng_RmUs);
        g->addLayout(bar, 5, 0, 1, 3);
        // fill_Lists blocks this signal while it rebuilds the box and then calls doSel_RgsUsCbx
        // once itself.
        connect(Cbx_RgsMng_RmUsLst, &QComboBox::currentIndexChanged, this, &TDlgCsmCntManage::doSel_RgsUsCbx);
        connect(SBtn_RgsMng_TnRgt, &TKZImgGdiBitBtn::clicked, this, [this] { move_RgsUs(true); });
        connect(SBtn_RgsMng_TnLft, &TKZImgGdiBitBtn::clicked, this, [this] { move_RgsUs(false); });
        // A chosen row may move only while the list may be edited; a double click moves it too.
        connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemSelectionChanged, this, [this] { upd_RgsMoveBtns(); });
        connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemSelectionChanged, this, [this] { upd_RgsMoveBtns(); });
        connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemDoubleClicked, this, [this] { move_RgsUs(true); });
        connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemDoubleClicked, this, [this] { move_RgsUs(false); });
        connect(SBtn_RgsMng_RmUs, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_CmC_RgsUsUpd);
        connect(SBtn_DtOut_RgsUs, &TKZImgGdiBitBtn::clicked, this, [this] {
            // Set before the popup, because the menu actions learn the table from it alone.
            dt_ope = 1;
            PMnu_DtOut->popup(SBtn_DtOut_RgsUs->mapToGlobal(QPoint(2, SBtn_DtOut_RgsUs->height() - 2)));
        });
        connect(SBtn_RgsUs_ReSet, &TKZImgGdiBitBtn::clicked, this, [this] {
            // Copied before the dialog opens: the selection can change while the opener runs.
            const QString id = sel_id;
            if (!sel_Rec()) {
                show_Msg(mngd::txt("USGP_CNT_SCRDATALOSE"));
                return;
            }
            // The console may be destroyed while the opener runs; the guarded pointer turns null
            // then, and nothing of this object is touched afterwards.
            QPointer<TDlgCsmCntManage> self(this);
            // No opener counts as a failure and shows the same message as a negative result.
            const int rc = rgs_MoveDlgOpener ? rgs_MoveDlgOpener(this, id) : -1;
            if (!self)
                return;
            if (rc < 0)
                show_Msg(mngd::txt("QXCSMCT_MSG_LMTPKNOT"));
            else if (rc == 1)
                set_Wait();
        });
    }
    // 4: pairing.
    {
        QWidget *p = page(4);
        auto *g = new QGridLayout(p);
        Rbtn_VtbOpe_SysRnd = new QRadioButton(mngd::txt("QXGM_VT_SYSRD"), p);
        Rbtn_VtbOpe_SelfOpe = new QRadioButton(mngd::txt("QXGM_VT_SFOPE"), p);
        auto *grp = new QButtonGroup(p);
        grp->addButton(Rbtn_VtbOpe_SysRnd);
        grp->addButton(Rbtn_VtbOpe_SelfOpe);
        // Default until a contest is selected; apply_View may then tick either choice.
        Rbtn_VtbOpe_SysRnd->setChecked(true);
        g->addWidget(Rbtn_VtbOpe_SysRnd, 0, 0);
        g->addWidget(Rbtn_VtbOpe_SelfOpe, 0, 1);
        SBtn_SelfOpeUsGmOdr = mngd::btn(p, "CAP_ClrInfo");
        g->addWidget(SBtn_SelfOpeUsGmOdr, 0, 2);
        g->addWidget(new QLabel(mngd::txt("QXCNT_PSOPE_LSTVSTBCAP"), p), 1, 0, 1, 3);
        LstVw_VtbIf_OpeRst = mngd::list(p, {QString(), mngd::txt("QXCNT_LVCLM_RNDCAP"), mngd::txt("QXGM_VT_USCPA"),
                                            mngd::txt("QXGM_VT_USCPB"), mngd::txt("QXCNT_LVCLM_STATS")});
        g->addWidget(LstVw_VtbIf_OpeRst, 2, 0, 1, 3);
        SBtn_DtOut_NowVtb = mngd::btn(p, "DTT_OUT");
        g->addWidget(SBtn_DtOut_NowVtb, 1, 2);
        connect(SBtn_SelfOpeUsGmOdr, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_CmC_CsVtbLst);
    }
    // 5: games.
    {
        QWidget *p = page(5);
        auto *g = new QGridLayout(p);
        ChkBx_GmVtSelAll = new QCheckBox(mngd::txt("CAP_SELALL"), p);
        g->addWidget(ChkBx_GmVtSelAll, 0, 0);
        auto *cap = new QLabel(mngd::txt("QXCSMCT_NWRDVTBIF"), p);
        cap->setStyleSheet(QStringLiteral("color:#0000ff;font-weight:bold"));
        g->addWidget(cap, 0, 1, 1, 3);
        LstVw_GmMng_VtbLst = mngd::list(p, {QString(), mngd::txt("QXCNT_LVCLM_RNDCAP"), mngd::txt("QXGM_VT_USCPA"),
                                            mngd::txt("QXGM_VT_USCPB"), mngd::txt("QXCNT_LVCLM_STATS")});
        LstVw_GmMng_VtbLst->setSelectionMode(QAbstractItemView::MultiSelection);
        mngd::sizeColumns(LstVw_GmMng_VtbLst, {20, 36, 0, 0, 0});
        // The look is found by row number. That works because the list is flat, so a model row and
        // a top-level item index are the same thing.
        LstVw_GmMng_VtbLst->setItemDelegate(new mngd::TGmCellDelegate(
            LstVw_GmMng_VtbLst, [this](int row, int col) { return get_GmCellLook(row, col); }));
        g->addWidget(LstVw_GmMng_VtbLst, 1, 0, 1, 4);
        SBtn_GmTmUpd = mngd::btn(p, "QXCSMCT_MNG_GMTMEDT");
        SBtn_GmMng_CrtGmRm = mngd::btn(p, "QXCSMCT_PREOPGMRM");
        SBtn_GmMng_RvkGmRm = mngd::btn(p, "QXCSMCT_RVKGMRM");
        SBtn_GmMng_GmReady = mngd::btn(p, "QXCSMCT_GMREADY");
        g->addWidget(SBtn_GmTmUpd, 2, 0);
        g->addWidget(SBtn_GmMng_CrtGmRm, 2, 1);
        g->addWidget(SBtn_GmMng_RvkGmRm, 2, 2);
        g->addWidget(SBtn_GmMng_GmReady, 2, 3);
        // Uses clicked, not toggled: fill_Pairings clears this box in code, and that must not
        // count as the user unticking every game.
        connect(ChkBx_GmVtSelAll, &QCheckBox::clicked, this, &TDlgCsmCntManage::do_SelAllNorNowGmVtb);
        // A game in play, over or without a second side can never stay checked.
        connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem *it, int col) {
            // The box sits in column 0, and the status was stored there when the row was filled.
            // Unticking raises this signal again, but the state is no longer Checked, so it stops
            // after one round.
            if (col == 0 && it->checkState(0) == Qt::Checked
                && !TKZCsmMngRules::is_Checkable(it->data(0, mngd::kIdRole + 1).toInt()))
                it->setCheckState(0, Qt::Unchecked);
        });
        // A click on a row ticks or unticks it; a click on the box itself already does.
        connect(LstVw_GmMng_VtbLst, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem *it, int col) {
            // A tick set here also passes through the handler above, so clicking the row of a game
            // that may not be checked leaves it unticked.
            if (col != 0)
                it->setCheckState(0, it->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
        connect(SBtn_GmTmUpd, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCntManage::dSnd_CmC_GmTmUpd);
        // The three game buttons share doOpeVtb and differ by code: 4 prepares the rooms, 5
        // revokes them and 6 is the ready call.
        connect(SBtn_GmMng_CrtGmRm, &TKZImgGdiBitBtn::clicked, this, [this] { doOpeVtb(4); });
        connect(SBtn_GmMng_RvkGmRm, &TKZImgGdiBitBtn::clicked, this, [this] { doOpeVtb(5); });
        connect(SBtn_GmMng_GmReady, &TKZImgGdiBitBtn::clicked, this, [this] { doOpeVtb(6); });
    }
    // 6, 7: results and history.
    {
        QWidget *p = page(6);
        auto *g = new QVBoxLayout(p);
        Cbx_UsScr_UsLst = new QComboBox(p);
        g->addWidget(Cbx_UsScr_UsLst);
        connect(Cbx_UsScr_UsLst, &QComboBox::currentIndexChanged, this, &TDlgCsmCntManage::doSel_OneGpUsr);
        LstVw_UsScr = new QTreeWidget(p);
        TKZQXCsmCntTreeBinding::iniLstVw(LstVw_UsScr, TKZQXCsmCntLvRows::iniLstVw_RgsUsLst(640));
        g->addWidget(LstVw_UsScr);
        SBtn_DtOut_UsScr = mngd::btn(p, "DTT_OUT");
        g->addWidget(SBtn_DtOut_UsScr, 0, Qt::AlignRight);
        QWidget *h = page(7);
        auto *hl = new QVBoxLayout(h);
        // The history sorts by its own rule: the latest round first.
        LstVw_VtbIf_His = new QTreeWidget(h);
        LstVw_VtbIf_His->setSelectionBehavior(QAbstractItemView::SelectRows);
        TKZQXCsmCntTreeBinding::iniLstVw(LstVw_VtbIf_His, TKZQXCsmCntLvRows::iniLstVw_VtbIfLst(640));
        hl->addWidget(LstVw_VtbIf_His);
        SBtn_DtOut_HisVtb = mngd::btn(h, "DTT_OUT");
        hl->addWidget(SBtn_DtOut_HisVtb, 0, Qt::AlignRight);
    }
    // Each export button names its table and offers the two file kinds.
    const std::pair<TKZImgGdiBitBtn *, int> outs[] = {
        {SBtn_DtOut_UsScr, 2}, {SBtn_DtOut_NowVtb, 3}, {SBtn_DtOut_HisVtb, 4}};
    for (const auto &[b, ope] : outs)
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, b = b, ope = ope] {
            dt_ope = ope;
            PMnu_DtOut->popup(b->mapToGlobal(QPoint(2, b->height() - 2)));
        });
}

void TDlgCsmCntManage::to_PaintInnerBkImg(bool)
{
    update();
}

void TDlgCsmCntManage::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    // Each show event rebuilds the list from the host, so contests added or removed while the
    // console was hidden are picked up.
    ini_AllSelfOwnCnt();
}

// Single place to open a modal dialog from the console, so that a runner set in modal_Runner
// replaces the nested event loop.
int TDlgCsmCntManage::run_Modal(QDialog *d)
{
    return modal_Runner ? modal_Runner(d) : d->exec();
}

// Null without a host, without a selection or when the host no longer has the contest. The pointer
// is the host's; look it up again after anything that runs an event loop rather than keeping it.
const TKZQXContestInfo *TDlgCsmCntManage::sel_Base() const
{
    return m_Host && !sel_id.isEmpty() ? m_Host->get_CntBase(sel_id) : nullptr;
}

// A record counts while the host also has the contest's summary, so callers that get a record can
// count on both.
TKZQXCsmCntClrInfo *TDlgCsmCntManage::sel_Rec() const
{
    return m_Host && !sel_id.isEmpty() && sel_Base() ? m_Host->get_CntRecord(sel_id) : nullptr;
}

void TDlgCsmCntManage::show_Msg(const QString &text)
{
    Show_NPMsgDlg(text, 20);
}

// Locks the pages only. The contest list, the page buttons and the status line are siblings of
// Pnl_Content, so the organiser can still change the contest and read why the pages are locked.
void TDlgCsmCntManage::setCtrlSk_Enb(bool enb, const QString &status)
{
    Pnl_Content->setEnabled(enb);
    Lbl_SfNoOwnCsmCt->setText(status);
}

// Called when a request that changes data goes out. m_Waiting keeps the pages locked even if
// another contest is selected meanwhile, because doSel_OneCnt checks it before unlocking.
void TDlgCsmCntManage::set_Wait()
{
    m_Waiting = true;
    setCtrlSk_Enb(false, mngd::txt("CAP_WAITMSG_DATAUPD"));
    // Starting a running timer restarts it, so a second request gets the full time again.
    m_WaitGuard->start(wait_GuardMs);
}

// Ends the wait after a success. The flag and timer are settled before the message is shown, so
// whatever runs during the message finds the console unlocked.
void TDlgCsmCntManage::ope_Ok(bool box)
{
    m_Waiting = false;
    m_WaitGuard->stop();
    setCtrlSk_Enb(true, mngd::txt("USGP_MNY_OPEOK"));
    if (box)
        show_Msg(mngd::txt("USGP_MNY_OPEOK"));
}

void TDlgCsmCntManage::ope_Err(int32_t code)
{
    m_Waiting = false;
    m_WaitGuard->stop();
    const QString t = TKZQXCsmCntClrInfo::getCsmOpe_ErrMsg(code);
    // A code without a text of its own puts the general failure in the status line and shows no
    // message box.
    if (t.isEmpty()) {
        setCtrlSk_Enb(true, mngd::txt("USGP_MNY_OPEFAIL"));
        return;
    }
    setCtrlSk_Enb(true, t);
    show_Msg(t);
}

// ---- the list of contests

QTreeWidgetItem *TDlgCsmCntManage::row_Of(const QString &id) const
{
    for (int i = 0; i < LstVw_SfCmc->topLevelItemCount(); ++i)
        if (mngd::rowId(LstVw_SfCmc->topLevelItem(i)) == id)
            return LstVw_SfCmc->topLevelItem(i);
    return nullptr;
}

// Writes every visible column, so it serves a new row and the refresh of an existing one alike.
void TDlgCsmCntManage::fill_Row(QTreeWidgetItem *it, const TKZQXContestInfo &sum)
{
    it->setData(0, mngd::kIdRole, sum.qxcnt_seqid);
    // The column shows its icon alone; clearing the text matters when an existing row is
    // refreshed.
    it->setText(1, QString());
    it->setIcon(1, TKZQXCsmCntTreeBinding::icon_Of(sum.get_ChsTypeIconIdx()));
    it->setText(2, sum.qxcnt_name);
    it->setText(3, sum.get_CsmCtSStr_Stage());
    it->setText(4, TKZQXCsmCntClrInfo::get_CsmCntTpStr(sum.qxcnt_type));
}

// Selects the contest, or the first row when the id is empty or no longer listed.
void TDlgCsmCntManage::select_Row(const QString &id)
{
    QTreeWidgetItem *it = row_Of(id);
    if (!it && LstVw_SfCmc->topLevelItemCount() > 0)
        it = LstVw_SfCmc->topLevelItem(0);
    // Setting the item that is already current raises no signal, so the contest is loaded
    // directly. In the other case the change of the current item calls doSel_OneCnt, and calling
    // it here as well would load it twice.
    if (it && LstVw_SfCmc->currentItem() == it)
        doSel_OneCnt(mngd::rowId(it));
    else
        LstVw_SfCmc->setCurrentItem(it);
}

// An empty table counts as complete, since nothing is outstanding.
bool TDlgCsmCntManage::all_Arrived() const
{
    for (auto it = SfOwnCmc_All.cbegin(); it != SfOwnCmc_All.cend(); ++it)
        if (!it.value())
            return false;
    return true;
}

void TDlgCsmCntManage::ini_AllSelfOwnCnt()
{
    // A request under way stays under way: its answer still ends the wait (and a normal end's
    // success is still this console's).
    const QString keep = sel_id;
    SfOwnCmc_All.clear();
    {
        // Clearing the list changes its current item; unblocked, that would run doSel_OneCnt with
        // an empty id in the middle of the rebuild.
        QSignalBlocker b(LstVw_SfCmc);
        LstVw_SfCmc->clear();
    }
    sel_id.clear();
    const std::vector<const TKZQXContestInfo *> own =
        m_Host ? m_Host->own_Contests() : std::vector<const TKZQXContestInfo *>{};
    // With no contest of their own the organiser sees just the status line: the pages are locked
    // and hidden. Adding a contest brings them back.
    if (own.empty()) {
        setCtrlSk_Enb(false, mngd::txt("QXCSMCT_SEFNOANYCSM"));
        PgCtrl_All->hide();
        return;
    }
    PgCtrl_All->show();
    QStringList missing;
    {
        QSignalBlocker b(LstVw_SfCmc);
        for (const TKZQXContestInfo *s : own) {
            if (!s)
                continue;
            fill_Row(new QTreeWidgetItem(LstVw_SfCmc), *s);
            const bool held = m_Host->get_CntRecord(s->qxcnt_seqid) != nullptr;
            // Entered for each listed contest, held or not, because an answer for an id without an
            // entry is ignored.
            SfOwnCmc_All.insert(s->qxcnt_seqid, held);
            if (!held)
                missing << s->qxcnt_seqid;
        }
    }
    if (missing.isEmpty()) {
        // Everything is at hand, so the pages open at once, unless a request is still under way;
        // then the lock and its message stay.
        setCtrlSk_Enb(!m_Waiting, m_Waiting ? mngd::txt("CAP_WAITMSG_DATAUPD") : QString());
        // Returns to the contest chosen before the rebuild, or to the first one if that has gone.
        select_Row(keep);
        return;
    }
    // Nothing is selected yet at this point. The answer to the last of the requests below does
    // that in rec_OneCsmCntClrInfo.
    setCtrlSk_Enb(false, mngd::txt("CAP_WAITMSG_DATAREQ"));
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        for (const QString &id : missing)
            bean->dSnd_CmC_ApClrIf(1, id);
}

// Marks one record as arrived. With two records outstanding, the first answer stops at the
// all_Arrived test and the second opens the pages and makes the selection.
void TDlgCsmCntManage::rec_OneCsmCntClrInfo(const QString &cntid)
{
    auto it = SfOwnCmc_All.find(cntid);
    if (it == SfOwnCmc_All.end())
        return;
    it.value() = true;
    if (!all_Arrived())
        return;
    setCtrlSk_Enb(!m_Waiting, m_Waiting ? mngd::txt("CAP_WAITMSG_DATAUPD") : QString());
    // The organiser's choice stays selected.
    select_Row(sel_id.isEmpty() ? mngd::rowId(LstVw_SfCmc->currentItem()) : sel_id);
}

void TDlgCsmCntManage::rec_ClrIfRefused(const QString &cntid)
{
    if (!SfOwnCmc_All.contains(cntid))
        return;
    // The contest is gone: its entry would block the console for ever.
    dRec_OneCntDel(cntid);
}

// Takes a new contest or a changed summary. Contests of other organisers and summaries without an
// id are turned away.
void TDlgCsmCntManage::AddOneSelfCmcBaseIf(const TKZQXContestInfo &sum)
{
    if (!m_Host || !m_Host->is_SelfOwn(sum) || sum.qxcnt_seqid.isEmpty())
        return;
    QTreeWidgetItem *it = row_Of(sum.qxcnt_seqid);
    {
        QSignalBlocker b(LstVw_SfCmc);
        // A contest already listed keeps its row and gets fresh texts, so no duplicate row
        // appears.
        if (!it)
            it = new QTreeWidgetItem(LstVw_SfCmc);
        fill_Row(it, sum);
    }
    // Already tracked: the row has been refreshed, and neither the lock nor the selection needs to
    // change.
    if (SfOwnCmc_All.contains(sum.qxcnt_seqid))
        return;
    // The pages may still be hidden from a time when the list was empty.
    PgCtrl_All->show();
    if (m_Host->get_CntRecord(sum.qxcnt_seqid)) {
        SfOwnCmc_All.insert(sum.qxcnt_seqid, true);
        if (all_Arrived()) {
            setCtrlSk_Enb(true, QString());
            select_Row(sel_id);
        }
        return;
    }
    // The entry goes in before the request is sent, so the answer finds it.
    SfOwnCmc_All.insert(sum.qxcnt_seqid, false);
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_ApClrIf(1, sum.qxcnt_seqid);
    setCtrlSk_Enb(false, mngd::txt("CAP_WAITMSG_DATAREQ"));
}

// Refreshes the row in place; a contest that is not listed or that the host does not have is left
// alone.
void TDlgCsmCntManage::addLstVw_CntInfo(const QString &cntid)
{
    QTreeWidgetItem *it = row_Of(cntid);
    const TKZQXContestInfo *s = m_Host ? m_Host->get_CntBase(cntid) : nullptr;
    if (it && s)
        fill_Row(it, *s);
}

void TDlgCsmCntManage::dRec_OneCntDel(const QString &cntid)
{
    // A deleted contest no longer waits for its record.
    SfOwnCmc_All.remove(cntid);
    QTreeWidgetItem *it = row_Of(cntid);
    // Not in the list, but its entry may have been the last one outstanding, so the pages can open
    // now.
    if (!it) {
        if (all_Arrived() && !m_Waiting && LstVw_SfCmc->topLevelItemCount() > 0)
            setCtrlSk_Enb(true, QString());
        return;
    }
    // Compared before the row goes, since sel_id decides below whether another contest has to be
    // chosen.
    const bool wasSel = cntid == sel_id;
    {
        // Deleting the current row makes Qt choose another as current; unblocked, that would load
        // a contest before the checks below have run.
        QSignalBlocker b(LstVw_SfCmc);
        delete it;
    }
    if (LstVw_SfCmc->topLevelItemCount() == 0) {
        sel_id.clear();
        setCtrlSk_Enb(false, mngd::txt("QXCSMCT_SELCTWMNG"));
        PgCtrl_All->hide();
        return;
    }
    if (wasSel) {
        sel_id.clear();
        // The first remaining row takes over. If records are still outstanding, this is left to
        // rec_OneCsmCntClrInfo.
        if (all_Arrived())
            select_Row(QString());
    } else if (all_Arrived() && !m_Waiting) {
        // Another contest stays selected, so the pages open and the present status text is kept.
        setCtrlSk_Enb(true, Lbl_SfNoOwnCsmCt->text());
    }
}

// ---- selecting

void TDlgCsmCntManage::sel_LftToolBtn(int pg)
{
    if (pg < 1 || pg > 7)
        return;
    QString status;
    if (pg == 3)
        status = mngd::txt("QXCSMCT_MSG_OPERGSNT");
    else if (pg == 4)
        if (const TKZQXCsmCntClrInfo *r = sel_Rec())
            status = r->get_CanOpVtbCtNote();
    // While the pages are locked the line says why, and a change of page must not wipe that out.
    if (!m_Waiting && Pnl_Content->isEnabled())
        Lbl_SfNoOwnCsmCt->setText(status);
    PgCtrl_All->setCurrentIndex(pg - 1);
    for (int i = 0; i < tsbtn_list.size(); ++i)
        tsbtn_list[i]->set_Down(i == pg - 1);
}

int TDlgCsmCntManage::get_ShownPage() const
{
    return PgCtrl_All->currentIndex() + 1;
}

void TDlgCsmCntManage::doRefresh_SelCnt()
{
    // Remembered first, because loading the contest again ends in apply_View, which jumps to the
    // page the rules prefer. The organiser is then put back on this page if its button is still
    // enabled.
    const int shown = get_ShownPage();
    doSel_OneCnt(sel_id);
    if (sel_Rec() && shown >= 1 && shown <= 7 && tsbtn_list[shown - 1]->S_Enabled())
        sel_LftToolBtn(shown);
}

// Loads one contest into the pages. Three outcomes: no summary locks the pages and clears the
// selection, no record locks them and may ask for it, and with both the pages are filled.
void TDlgCsmCntManage::doSel_OneCnt(const QString &cntid)
{
    // All switched off first, so that each early return below leaves no button of the previous
    // contest active.
    SBtn_FreSh->set_S_Enabled(false);
    for (TKZImgGdiBitBtn *b : tsbtn_list)
        b->set_S_Enabled(false);
    const TKZQXContestInfo *sum = m_Host && !cntid.isEmpty() ? m_Host->get_CntBase(cntid) : nullptr;
    if (!sum) {
        sel_id.clear();
        Pnl_Content->setEnabled(false);
        Lbl_SfNoOwnCsmCt->setText(mngd::txt("QXCSMCT_SELCTWMNG"));
        return;
    }
    sel_id = cntid;
    TKZQXCsmCntClrInfo *rec = m_Host->get_CntRecord(cntid);
    if (!rec) {
        Pnl_Content->setEnabled(false);
        // An id that is unknown or still outstanding is entered as outstanding and asked for;
        // rec_OneCsmCntClrInfo then completes the selection when the answer comes.
        if (!SfOwnCmc_All.value(cntid, false) || !SfOwnCmc_All.contains(cntid)) {
            SfOwnCmc_All.insert(cntid, false);
            if (TKZGnrlTrsBean *bean = gnrlTrsBean())
                bean->dSnd_CmC_ApClrIf(1, cntid);
        }
        Lbl_SfNoOwnCsmCt->setText(mngd::txt("CAP_WAITMSG_DATAREQ"));
        return;
    }
    SBtn_FreSh->set_S_Enabled(true);
    // During a wait the lists are still filled for the new choice, but the lock and its message
    // stay.
    if (!m_Waiting) {
        Pnl_Content->setEnabled(true);
        Lbl_SfNoOwnCsmCt->setText(sum->get_CsmCtSStr_IsOver() ? mngd::txt("QXCSMCT_MSG_SLCTOV") : QString());
    }
    fill_Lists(*sum, *rec);
    fill_Money(*sum, *rec);
    // Comes after the fills, because apply_View looks at the removal list that fill_Lists has just
    // emptied and sets buttons on pages that have just been filled.
    m_View = TKZCsmMngRules::get_View(TKZCsmMngSel::from(*sum, *rec));
    apply_View(m_View);
}

void TDlgCsmCntManage::apply_View(const TKZCsmMngView &v)
{
    for (int i = 0; i < 7; ++i)
        tsbtn_list[i]->set_S_Enabled(v.pages[size_t(i)]);
    SBtn_BsMng_RgsStop->set_S_Enabled(v.stop);
    SBtn_BsMng_RgsCntn->set_S_Enabled(v.cont);
    SBtn_BsMng_CtStart->set_S_Enabled(v.start);
    SBtn_BsMng_RvcCnt->set_S_Enabled(v.revoke);
    SBtn_BsMng_RvcCnt->setVisible(v.revokeVisible);
    SBtn_GdbNmOver->setVisible(v.nmOverVisible);
    SBtn_GdbNmOver->set_S_Enabled(v.nmOver);
    Memo_GmMng_VtbLst->setEnabled(v.memo);
    SBtn_GmMng_UpStgIf->set_S_Enabled(v.publish);
    SBtn_RgsUs_ReSet->setVisible(v.adjustVisible);
    SBtn_RgsUs_ReSet->set_S_Enabled(v.adjust);
    LstVw_RgsMng_OriUsLst->setEnabled(v.rgsLists);
    LstVw_RgsMng_RmvUsLst->setEnabled(v.rgsLists);
    // Needs both the right to edit and at least one registrant put aside for removal.
    SBtn_RgsMng_RmUs->set_S_Enabled(v.rgsLists && LstVw_RgsMng_RmvUsLst->topLevelItemCount() > 0);
    // The button has two captions: the arranging one for this key and the plain information one
    // for whatever else the rules give.
    const bool arrange = v.arrangeKey == QLatin1String("QXGM_VT_DOSDVTB");
    SBtn_SelfOpeUsGmOdr->set_Caption(mngd::txt(arrange ? LANG_KEY("QXGM_VT_DOSDVTB") : LANG_KEY("CAP_ClrInfo")));
    SBtn_SelfOpeUsGmOdr->set_S_Enabled(v.arrange);
    Rbtn_VtbOpe_SysRnd->setEnabled(v.radios);
    Rbtn_VtbOpe_SelfOpe->setEnabled(v.radios);
    // Other values than 1 and 2 leave the organiser's present choice as it is.
    if (v.radioChecked == 1)
        Rbtn_VtbOpe_SysRnd->setChecked(true);
    else if (v.radioChecked == 2)
        Rbtn_VtbOpe_SelfOpe->setChecked(true);
    for (TKZImgGdiBitBtn *b : {SBtn_GmMng_CrtGmRm, SBtn_GmMng_RvkGmRm, SBtn_GmMng_GmReady})
        b->set_S_Enabled(v.gameOps);
    SBtn_GmTmUpd->set_S_Enabled(v.gameTime);
    SBtn_BsMng_Addivt->set_S_Enabled(v.addMny);
    // Last, after the page buttons have been set; doRefresh_SelCnt can move back from here to the
    // page that was open.
    sel_LftToolBtn(v.shown);
}

// Called by the delegate for each painted cell, so it should stay cheap. Rows without an id get
// the default look.
TKZQXLvCellStyle TDlgCsmCntManage::get_GmCellLook(int row, int col) const
{
    const QTreeWidgetItem *it = LstVw_GmMng_VtbLst->topLevelItem(row);
    if (!it || mngd::rowId(it).isEmpty())
        return {};
    const auto act = [this, it](int role) { return m_Host ? m_Host->user_Act(it->data(0, role).toString()) : -1; };
    // The host is asked about a player just for the column that shows that player; the other
    // columns pass -1, the same value as when there is no host.
    const bool usa = col == TKZCsmMngRules::GMCLM_USA, usb = col == TKZCsmMngRules::GMCLM_USB;
    return TKZCsmMngRules::get_GmCellStyle(col, it->data(0, mngd::kIdRole + 1).toInt(),
                                           usa ? act(mngd::kIdRole + 2) : -1, usb ? act(mngd::kIdRole + 3) : -1);
}

// Shows the current pairings twice: without boxes on the pairing page and with boxes on the games
// page.
void TDlgCsmCntManage::fill_Pairings(const TKZQXCsmCntClrInfo &rec)
{
    mngd::fillPairings(LstVw_VtbIf_OpeRst, rec.qxcsmct_nowvtlist, false);
    {
        // Each value written to a row would raise itemChanged and run the check handler while the
        // row is still being built.
        QSignalBlocker b(LstVw_GmMng_VtbLst);
        mngd::fillPairings(LstVw_GmMng_VtbLst, rec.qxcsmct_nowvtlist, true);
    }
    // The new rows start unticked, so the box for selecting all has to start that way too.
    ChkBx_GmVtSelAll->setChecked(false);
}

void TDlgCsmCntManage::fill_Lists(const TKZQXContestInfo &sum, const TKZQXCsmCntClrInfo &rec)
{
    const int32_t k = sum.qxcnt_type;
    // Registrants page: the team box names the sides.
    {
        QSignalBlocker b(Cbx_RgsMng_RmUsLst);
        Cbx_RgsMng_RmUsLst->clear();
        if (k == CSMCT_PRT || k == CSMCT_PLG) {
            Cbx_RgsMng_RmUsLst->addItem(mngd::txt("QXCSMCT_MNG_USSC"));
            // Both formats have a single list of players; the one-entry box is shown for CSMCT_PLG
            // and replaced by the caption label for CSMCT_PRT.
            Cbx_RgsMng_RmUsLst->setVisible(k == CSMCT_PLG);
        } else {
            Cbx_RgsMng_RmUsLst->show();
            // The team count is kept within 2 to 4, so 0 gives 2 and 5 gives 4; the remaining
            // formats have two sides.
            const int n = k == CSMCT_GPG ? std::clamp(rec.qxcsmct_setcount, 2, 4) : 2;
            // A side without a name in the record falls back on the standard caption for its
            // format and position.
            for (int i = 0; i < n; ++i)
                Cbx_RgsMng_RmUsLst->addItem(rec.qxcsmct_gpnmlist.value(i, TKZCsmCrtRules::get_SideCap(k, i)));
        }
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
        // isHidden reads the box's own flag. isVisible would be false for each widget on a page
        // that is not in front, and the caption would then show by mistake.
        Lbl_RgsMng_OriCap->setVisible(Cbx_RgsMng_RmUsLst->isHidden());
    }
    // Called by hand, since the box's signal was blocked above.
    doSel_RgsUsCbx();
    // Participants: everyone, or one side or team.
    {
        QSignalBlocker b(Cbx_UsScr_UsLst);
        Cbx_UsScr_UsLst->clear();
        Cbx_UsScr_UsLst->addItem(mngd::txt("QXCSMCT_MNG_USSC"));
        // Entry 0 is everyone, so entry n is side n; doSel_OneGpUsr relies on that when it
        // compares the index with a player's side.
        if (k != CSMCT_PRT && k != CSMCT_PLG)
            Cbx_UsScr_UsLst->addItems(rec.qxcsmct_gpnmlist);
        Cbx_UsScr_UsLst->setEnabled(k != CSMCT_PRT && k != CSMCT_PLG);
        Cbx_UsScr_UsLst->setCurrentIndex(0);
    }
    doSel_OneGpUsr();
    // Holds borrowed pointers for the call below; the record goes on owning the entries.
    TKZCsmVtbList his;
    for (const auto &v : rec.qxcsmct_hisvtlist)
        his.push_back(v.get());
    // In this format the current pairings are listed together with the past ones.
    if (k == CSMCT_PLG)
        for (const auto &v : rec.qxcsmct_nowvtlist)
            his.push_back(v.get());
    TKZQXCsmCntTreeBinding::addDtToLstVw_VtbIfLst(LstVw_VtbIf_His, &his, true);
    fill_Pairings(rec);
    // The stage text, one line per piece.
    if (!Memo_GmMng_VtbLst->hasFocus())
        Memo_GmMng_VtbLst->setPlainText(sum.qxcnt_stginfo);
}

void TDlgCsmCntManage::fill_Money(const TKZQXContestInfo &sum, const TKZQXCsmCntClrInfo &rec)
{
    const int32_t k = sum.qxcnt_type;
    Edt_BsMng_SfIjt->setText(TTenroUtils::to_splitMoneyStr(rec.qxcsmct_owusfund));
    mngd::fill_RwdPrew(LstVw_RwdPrew, rec);
    const TKZQXCsmCntRwdMng *rw = rec.qxcsmct_rwdmng.get();
    // The league has no forfeit note; the series names its own.
    const int32_t chs = rec.qxcsmct_chstype;
    // CSMCT_FQ has its own text whatever the series. Otherwise series 0 and 4 share one text, 1
    // has another and the rest use the last.
    Lab_RwdFbd->setText(k == CSMCT_FQ          ? mngd::txt("QXCSMCT_RWDFBD_PIT")
                        : chs == 0 || chs == 4 ? mngd::txt("QXCSMCT_RWDFBD_GO")
                        : chs == 1             ? mngd::txt("QXCSMCT_RWDFBD_CC")
                                               : mngd::txt("QXCSMCT_RWDFBD_IC"));
    Lab_RwdFbd->setVisible(rw && rw->Is_RwdRulVad && k != CSMCT_PLG);
    Lab_Gdb_RwdIsGp->setText(mngd::txt(rw && rw->Is_RwdToGrpAll ? "QXCSMCT_CAP_RWGRP" : "QXCSMCT_CAP_RWSGM"));
    Lab_Gdb_RwdIsGp->setVisible(rw && k == CSMCT_GDB);
    const bool prt = k == CSMCT_PRT;
    const bool inRgs = sum.get_CsmCtSStr_IsInRgs();
    Chk_OwnSigWin->setVisible(prt);
    Edt_BsMng_AsgWin->setVisible(prt);
    Lbl_BsMng_AsgWin->setVisible(prt);
    Cbx_BsMng_AsgWin->setVisible(!prt);
    Lbl_BsMng_SfDtWin->setVisible(!prt);
    Cbx_BsMng_AsgWin->clear();
    // From here on the panel is shown or hidden directly, as the box's toggled signal does not
    // reach it.
    QSignalBlocker b(CkBx_BsMng_PmtIjtMny);
    // This format takes no money from others: the box is cleared and locked and the panel hidden,
    // so the fields inside need no values.
    if (k == CSMCT_PLG) {
        CkBx_BsMng_PmtIjtMny->setChecked(false);
        CkBx_BsMng_PmtIjtMny->setEnabled(false);
        Pnl_BsMng_OthSdMny->hide();
        return;
    }
    // Money from others has already been allowed: the settings are shown for reading and each
    // field is locked.
    if (rec.qxcsmct_pmtjnvnt) {
        CkBx_BsMng_PmtIjtMny->setChecked(true);
        CkBx_BsMng_PmtIjtMny->setEnabled(false);
        Pnl_BsMng_OthSdMny->show();
        const QString asg = rec.qxcsmct_owasgwin;
        const bool none = asg.isEmpty() || asg == QLatin1String("0");
        // Ticking the box enables the edit: ticked first, then everything is locked.
        if (prt)
            Chk_OwnSigWin->setChecked(!none);
        for (QWidget *w : std::initializer_list<QWidget *>{Lbl_BsMng_SfDtWin, Chk_OwnSigWin, Edt_BsMng_IJtMnyMin,
                                                           Edt_BsMng_AsgWin, Cbx_BsMng_AsgWin})
            w->setEnabled(false);
        if (prt) {
            Edt_BsMng_AsgWin->setText(none ? mngd::txt("QXCSMCT_SEFMNYCHG_NONE") : asg);
        } else {
            const int n = asg.toInt();
            // The stored choice counts teams from 1: "2" shows entry 1 of the name list. Text that
            // is no number becomes 0 and, like a number past the end, shows as no team.
            Cbx_BsMng_AsgWin->addItem(n >= 1 && n <= rec.qxcsmct_gpnmlist.size() ? rec.qxcsmct_gpnmlist.at(n - 1)
                                                                                 : mngd::txt("QXCSMCT_SEFMNYCHG_NONE"));
        }
        SBtn_BsMng_IjtDoUpd->set_S_Enabled(false);
    } else {
        CkBx_BsMng_PmtIjtMny->setChecked(false);
        // Can be changed during registration, and not in the round format, whose box shows below
        // just when the money has already been allowed.
        CkBx_BsMng_PmtIjtMny->setEnabled(inRgs && !prt);
        Pnl_BsMng_OthSdMny->hide();
        // The fields may still be locked from a contest shown before, so they are opened again
        // explicitly.
        for (QWidget *w : std::initializer_list<QWidget *>{Lbl_BsMng_SfDtWin, Chk_OwnSigWin, Edt_BsMng_IJtMnyMin,
                                                           Edt_BsMng_AsgWin, Cbx_BsMng_AsgWin})
            w->setEnabled(true);
        const TKZPmtRuleVals &pv = csmpmt::vals();
        Edt_BsMng_IJtMnyMin->setText(TTenroUtils::to_splitMoneyStr(int64_t(pv.csmijt_min)));
        if (prt) {
            Chk_OwnSigWin->setChecked(true);
        } else {
            Cbx_BsMng_AsgWin->addItems(rec.qxcsmct_gpnmlist);
            // Added behind the teams, so the first entries keep the team order and the last one
            // stands for backing nobody.
            Cbx_BsMng_AsgWin->addItem(mngd::txt("QXCSMCT_SEFMNYCHG_NONE"));
            Cbx_BsMng_AsgWin->setCurrentIndex(0);
        }
        SBtn_BsMng_IjtDoUpd->set_S_Enabled(inRgs);
    }
    CkBx_BsMng_PmtIjtMny->setVisible(!prt || rec.qxcsmct_pmtjnvnt);
}

// ---- registrants

void TDlgCsmCntManage::doSel_OneGpUsr()
{
    LstVw_UsScr->clear();
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec)
        return;
    TKZCsmUsList all = rec->get_AllRgsUsLst();
    // The round format keeps its scores in tenths and ranks its players by them.
    if (rec->qxcsmct_cttype == CSMCT_PRT) {
        TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst_Prt(LstVw_UsScr, &all);
        return;
    }
    const int side = Cbx_UsScr_UsLst->currentIndex();
    // Everyone in side order, or the chosen side only.
    std::stable_sort(all.begin(), all.end(), [](const TKZQXCsmCntUserInfo *a, const TKZQXCsmCntUserInfo *b) {
        // Sides are compared as numbers, and a side that is no number counts as 0 and comes first.
        // The sort is stable, so players of one side keep the record's order.
        return a && b && a->csmctuser_appwhich.toInt() < b->csmctuser_appwhich.toInt();
    });
    // Index 0, and -1 for an empty box, let everyone through; index 2 lets through the players
    // whose side is the text "2".
    for (const TKZQXCsmCntUserInfo *u : all)
        if (u && (side <= 0 || u->csmctuser_appwhich == QString::number(side)))
            TKZQXCsmCntTreeBinding::addDtToLstVw_RgsUsLst(LstVw_UsScr, u, false);
}

// Refills the left list for the chosen side and empties the removal list, so registrants put aside
// but not yet sent are back in their places after a change of side.
void TDlgCsmCntManage::doSel_RgsUsCbx()
{
    LstVw_RgsMng_OriUsLst->clear();
    LstVw_RgsMng_RmvUsLst->clear();
    SBtn_RgsMng_RmUs->set_S_Enabled(false);
    SBtn_RgsMng_TnRgt->set_S_Enabled(false);
    SBtn_RgsMng_TnLft->set_S_Enabled(false);
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec)
        return;
    TKZCsmUsList l1, l2, l3, l4;
    const int32_t k = rec->qxcsmct_cttype;
    if (k == CSMCT_PRT || k == CSMCT_PLG)
        l1 = rec->get_AllRgsUsLst();
    else if (k == CSMCT_GPG)
        rec->get_RgsUsLst(&l1, &l2, &l3, &l4);
    else
        rec->get_RgsUsLst(&l1, &l2);
    const int idx = Cbx_RgsMng_RmUsLst->currentIndex();
    // Index -1 or 0 takes the first list. Lists that the format does not fill stay empty and
    // simply show no rows.
    const TKZCsmUsList &show = idx <= 0 ? l1 : idx == 1 ? l2 : idx == 2 ? l3 : l4;
    mngd::fillUsers(LstVw_RgsMng_OriUsLst, show, true);
    const int n = LstVw_RgsMng_OriUsLst->topLevelItemCount();
    Lbl_UsTotal->setVisible(n > 0);
    Lbl_UsTotal->setText(mngd::txt("CAP_BETTOTAL") + QStringLiteral(" : ") + QString::number(n));
}

// Other contests need nothing here, since their lists are filled when they are selected.
void TDlgCsmCntManage::do_FreshRgsUsLst(const QString &cntid)
{
    if (cntid == sel_id)
        doSel_RgsUsCbx();
}

// Each move button needs a selected row in its own source list and a record that still allows
// changes to the registrants.
void TDlgCsmCntManage::upd_RgsMoveBtns()
{
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    const bool may = rec && rec->Is_CanOpeRgsLst();
    SBtn_RgsMng_TnRgt->set_S_Enabled(may && !LstVw_RgsMng_OriUsLst->selectedItems().isEmpty());
    SBtn_RgsMng_TnLft->set_S_Enabled(may && !LstVw_RgsMng_RmvUsLst->selectedItems().isEmpty());
}

void TDlgCsmCntManage::move_RgsUs(bool toRemove)
{
    (toRemove ? SBtn_RgsMng_TnRgt : SBtn_RgsMng_TnLft)->set_S_Enabled(false);
    // Checked again here because a double click arrives without passing through the buttons.
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec || !rec->Is_CanOpeRgsLst())
        return;
    QTreeWidget *from = toRemove ? LstVw_RgsMng_OriUsLst : LstVw_RgsMng_RmvUsLst;
    QTreeWidget *to = toRemove ? LstVw_RgsMng_RmvUsLst : LstVw_RgsMng_OriUsLst;
    QTreeWidgetItem *it = from->currentItem();
    // The current row can be unselected, for instance after the selection was cleared; then there
    // is nothing to move.
    if (!it || !it->isSelected())
        return;
    from->clearSelection();
    // Taking the row out hands it to this method, and adding it passes it to the other list; the
    // same item moves with its icon and id. Nothing is sent until dSnd_CmC_RgsUsUpd runs.
    from->takeTopLevelItem(from->indexOfTopLevelItem(it));
    to->addTopLevelItem(it);
    to->clearSelection();
    // Leaves no row current, so the next move needs a fresh choice.
    from->setCurrentItem(nullptr);
    SBtn_RgsMng_RmUs->set_S_Enabled(LstVw_RgsMng_RmvUsLst->topLevelItemCount() > 0);
}

void TDlgCsmCntManage::dSnd_CmC_RgsUsUpd()
{
    // Off before anything else, so a second click cannot send the same removals again.
    SBtn_RgsMng_RmUs->set_S_Enabled(false);
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec || !rec->Is_CanOpeRgsLst() || LstVw_RgsMng_RmvUsLst->topLevelItemCount() == 0)
        return;
    QStringList ids;
    for (int i = 0; i < LstVw_RgsMng_RmvUsLst->topLevelItemCount(); ++i) {
        const QString id = mngd::rowId(LstVw_RgsMng_RmvUsLst->topLevelItem(i));
        // The record may have changed since the rows were put aside; those who are no longer
        // registered are left out of the request.
        if (!id.isEmpty() && rec->get_OneRgsUsInfo(id))
            ids << id;
    }
    // None of the chosen registrants is left in the record, so nothing is sent and no wait begins.
    if (ids.isEmpty()) {
        show_Msg(mngd::txt("USGP_CNT_SCRDATALOSE"));
        Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
        return;
    }
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_RgsUsUpd(rec->qxcsmct_seqid, ids);
    set_Wait();
}

void TDlgCsmCntManage::dRec_CmC_RgsUsUpd(const QString &cntid)
{
    if (!known(cntid))
        return;
    // Fills the lists again if this contest is still the one shown; the wait ends in either case.
    do_FreshRgsUsLst(cntid);
    m_Waiting = false;
    m_WaitGuard->stop();
    setCtrlSk_Enb(true, mngd::txt("USGP_MNY_OPEOK"));
}

void TDlgCsmCntManage::dRec_CmC_RgsUsUpdErr(int32_t code)
{
    // Without a wait there is nothing to end, for instance when the guard timer has already given
    // up on the request.
    if (m_Waiting)
        ope_Err(code);
}

void TDlgCsmCntManage::doDtOut_RgsUs(bool xls)
{
    TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec) {
        show_Msg(mngd::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString name;
    // name serves two purposes: the proposed file name when the export may go ahead, the reason to
    // show when it may not.
    if (!rec->canDtOut_RgsUsLst(name)) {
        show_Msg(name);
        return;
    }
    // Copied, because the record it comes from may disappear while the file picker is open.
    const QString id = rec->qxcsmct_seqid;
    QPointer<TDlgCsmCntManage> self(this);
    const QString file = xls ? get_SaveXLSFileName(name) : get_SaveTXTFileName(name);
    if (!self || file.isEmpty())
        return;
    // Spreadsheets have their own check of the file; for text files the organiser is asked before
    // an existing one is replaced.
    if (xls ? !Is_CanDoSvXLSFile(file) : !may_Replace(file))
        return;
    // The picker ran a nested loop: the record may be gone.
    TKZQXCsmCntClrInfo *again = m_Host ? m_Host->get_CntRecord(id) : nullptr;
    if (!again) {
        show_Msg(mngd::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    QString msg;
    const bool ok = xls ? again->doDtOut_XLS_RgsUs(file, msg) : again->doDtOut_Txt_RgsUs(file, msg);
    show_Msg(ok ? mngd::txt("MSG_OPE_OK") : msg);
}

bool TDlgCsmCntManage::may_Replace(const QString &file)
{
    if (!QFileInfo::exists(file))
        return true;
    QPointer<TDlgCsmCntManage> self(this);
    // 1 is the answer that allows the replacement. If the console went away during the question
    // the result is false, so the caller returns without touching it.
    return Show_NPSelDlg(mngd::txt("DTT_MSG_FRPSE")) == 1 && self;
}

void TDlgCsmCntManage::doDtOut(bool xls)
{
    // dt_ope was set by the export button that opened the menu; an unknown number does nothing.
    switch (dt_ope) {
    case 1: doDtOut_RgsUs(xls); break;
    case 2: doDtOut_List(LstVw_UsScr, LANG_KEY("QXCSMCT_MNG_USSC"), xls); break;
    case 3: doDtOut_List(LstVw_VtbIf_OpeRst, LANG_KEY("QXCNT_PSOPE_LSTVSTBCAP"), xls); break;
    case 4: doDtOut_List(LstVw_VtbIf_His, LANG_KEY("QXCSMCT_VTBINFO_HIS"), xls); break;
    default: break;
    }
}

void TDlgCsmCntManage::doDtOut_List(QTreeWidget *lv, const char *capKey, bool xls)
{
    if (!lv || lv->topLevelItemCount() == 0) {
        show_Msg(mngd::txt("DTT_MSG_NODTT"));
        return;
    }
    const TKZQXCsmCntClrInfo *rec = sel_Rec();
    if (!rec) {
        show_Msg(mngd::txt("USGP_CNT_SCRDATALOSE"));
        return;
    }
    // The rows as they are now: the picker below runs a nested loop.
    TTenroListViewData data;
    const QTreeWidgetItem *head = lv->headerItem();
    // Takes each column, the blank first one included, with its caption and present width.
    for (int c = 0; c < lv->columnCount(); ++c)
        data.Columns.append({head ? head->text(c) : QString(), int32_t(lv->columnWidth(c))});
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < lv->columnCount(); ++c)
            cells << lv->topLevelItem(i)->text(c);
        data.Items.append(cells);
    }
    // Built before the picker opens, so the record is not needed again once the nested loop has
    // run.
    const QString name = QStringLiteral("『 ") + rec->qxcsmct_name + QStringLiteral(" 』 ") + tenroText(capKey);
    QPointer<TDlgCsmCntManage> self(this);
    const QString file = xls ? get_SaveXLSFileName(name) : get_SaveTXTFileName(name);
    if (!self || file.isEmpty())
        return;
    if (xls ? !Is_CanDoSvXLSFile(file) : !may_Replace(file))
        return;
    // An existing file is replaced by the writer, never deleted first.
    const int32_t rc =
        xls ? TLstvwToXLSUtil::LstvwDataToXLSFile(file, &data) : TLstvwToXLSUtil::LstvwDataToTxtFile(file, &data);
    // 0 is success. A spreadsheet export that reports XLS_NOAPP gets its own message, and other
    // codes are turned into a text that names the file, for spreadsheets by the name
    // get_XlsFileName gives.
    if (rc == 0)
        show_Msg(mngd::txt("MSG_OPE_OK"));
    else if (xls && rc == TLstvwToXLSUtil::XLS_NOAPP)
        Show_NPSelDlg(mngd::txt("DTT_MSG_NOXLS"));
    else
        Show_NPSelDlg(TLstvwToXLSUtil::get_FailText(rc, xls ? TLstvwToXLSUtil::get_XlsFileName(file) : file));
}
