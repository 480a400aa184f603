/*
 * Moves registrants between the two sides or up to four teams of a club contest. ini_AllData
 * copies the registrants into sides and has to run first, since the origin box and the lists are
 * filled from there. Choosing an origin or destination empties m_Picked, pick and unpick change
 * it, and all four finish in fill_Lists, which redraws the lists and sets the buttons. The Move
 * button checks the picks against the contest record, looked up afresh, before it sends their ids.
 * The balance button, present for sides only, ignores the picks and sends what csmmove::balance
 * chooses.
 */
#include "CDlgCmRgsUsOpe.h"

#include "CCsmSubDlgRules.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CTenroContext.h"
#include "IQXCntEnv.h"

#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace cdlgcmrgsusope {

// Column 2 carries the user id, which pick reads back to identify a row, so the column order here
// has to match the one fill writes.
QTreeWidget *newList(QWidget *parent)
{
    auto *l = new QTreeWidget(parent);
    l->setHeaderLabels({QString(), tenroText("CAP_USNICK"), tenroText("CAP_USERID")});
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setColumnWidth(0, 24);
    return l;
}

void fill(QTreeWidget *l, const std::vector<TCsmVtbUser> &users)
{
    // Signals stay blocked while the rows are replaced, so upd_Buttons does not run on a
    // half-filled list. The caller has to run it afterwards, as fill_Lists does.
    const QSignalBlocker b(l);
    l->clear();
    for (const TCsmVtbUser &u : users)
        (new QTreeWidgetItem(l, {QString(), u.nick, u.id}))->setIcon(0, TKZQXCsmCntTreeBinding::icon_Of(u.img));
}

TKZImgGdiBitBtn *newBtn(QWidget *parent, const QString &cap, int w)
{
    auto *b = new TKZImgGdiBitBtn(parent);
    b->set_Caption(cap);
    b->setFixedSize(w, 28);
    return b;
}

} // namespace cdlgcmrgsusope

// Builds both forms of the dialog: teams get a combo box for the destination, sides a plain label
// and the balance button. The widgets of the other form stay null, so shared code has to test
// m_Teams or the pointer first.
TDlgCmRgsUsOpeBase::TDlgCmRgsUsOpeBase(bool teams) : m_Teams(teams)
{
    resize(720, 480);
    set_S_BoardSizeable(false);
    // Contest, team and player names are shown as typed, never as markup.
    Lab_Caption->setTextFormat(Qt::PlainText);
    set_S_WinIconMaxEnable(false);
    QWidget *c = Panel_SPF_ContBase;
    auto *g = new QGridLayout(c);
    auto *oriCap = new QLabel(tenroText("QXCSMCT_CAP_MVETO") + QStringLiteral(" -> "), c);
    Cbx_RgsMng_RmUsLst = new QComboBox(c);
    g->addWidget(oriCap, 0, 0);
    g->addWidget(Cbx_RgsMng_RmUsLst, 0, 1);
    if (teams) {
        Cbx_RgsMng_Dst = new QComboBox(c);
        g->addWidget(Cbx_RgsMng_Dst, 0, 3);
    } else {
        Lbl_DstName = new QLabel(c);
        Lbl_DstName->setTextFormat(Qt::PlainText);
        g->addWidget(Lbl_DstName, 0, 3);
    }
    LstVw_RgsMng_OriUsLst = cdlgcmrgsusope::newList(c);
    LstVw_RgsMng_RmvUsLst = cdlgcmrgsusope::newList(c);
    LstVw_RgsMng_RmvOri = cdlgcmrgsusope::newList(c);
    LstVw_RgsMng_RmvOri->setSelectionMode(QAbstractItemView::NoSelection);
    SBtn_RgsMng_TnRgt = cdlgcmrgsusope::newBtn(c, QStringLiteral(">>"), 40);
    SBtn_RgsMng_TnLft = cdlgcmrgsusope::newBtn(c, QStringLiteral("<<"), 40);
    auto *mid = new QVBoxLayout;
    mid->addStretch(1);
    mid->addWidget(SBtn_RgsMng_TnRgt);
    mid->addWidget(SBtn_RgsMng_TnLft);
    mid->addStretch(1);
    g->addWidget(LstVw_RgsMng_OriUsLst, 1, 0, 1, 2);
    g->addLayout(mid, 1, 2);
    g->addWidget(LstVw_RgsMng_RmvUsLst, 1, 3);
    g->addWidget(LstVw_RgsMng_RmvOri, 1, 4);
    Lbl_SumNt_A = new QLabel(c);
    Lbl_SumNt_A->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(128,0,0);"));
    Lbl_SumNt_B = new QLabel(c);
    Lbl_SumNt_B->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,0,255);"));
    g->addWidget(Lbl_SumNt_A, 2, 0, 1, 2);
    g->addWidget(Lbl_SumNt_B, 2, 4);
    auto *bar = new QHBoxLayout;
    if (!teams) {
        SBtn_SysMove = cdlgcmrgsusope::newBtn(c, tenroText("QXCSMCT_CAP_SUSRT"), 130);
        bar->addWidget(SBtn_SysMove);
        connect(SBtn_SysMove, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRgsUsOpeBase::SBtn_SysMoveClick);
    }
    bar->addStretch(1);
    SBtn_Move = cdlgcmrgsusope::newBtn(c, tenroText("QXCSMCT_CAP_USRTM"), 110);
    SBtn_Close = cdlgcmrgsusope::newBtn(c, tenroText("CAP_CANCEL"), 110);
    bar->addWidget(SBtn_Move);
    bar->addWidget(SBtn_Close);
    g->addLayout(bar, 3, 0, 1, 5);

    // activated fires on a user's choice and not on setCurrentIndex, so choose_Origin and
    // choose_Destination can set the index without being called again.
    connect(Cbx_RgsMng_RmUsLst, &QComboBox::activated, this, &TDlgCmRgsUsOpeBase::choose_Origin);
    if (Cbx_RgsMng_Dst)
        connect(Cbx_RgsMng_Dst, &QComboBox::activated, this, &TDlgCmRgsUsOpeBase::choose_Destination);
    // Gives -1 when no row is current, a value that pick and unpick both ignore.
    auto cur = [](QTreeWidget *l) { return l->currentItem() ? l->indexOfTopLevelItem(l->currentItem()) : -1; };
    connect(SBtn_RgsMng_TnRgt, &TKZImgGdiBitBtn::clicked, this, [this, cur] { pick(cur(LstVw_RgsMng_OriUsLst)); });
    connect(SBtn_RgsMng_TnLft, &TKZImgGdiBitBtn::clicked, this, [this, cur] { unpick(cur(LstVw_RgsMng_RmvUsLst)); });
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemDoubleClicked, this,
            [this, cur] { pick(cur(LstVw_RgsMng_OriUsLst)); });
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemDoubleClicked, this,
            [this, cur] { unpick(cur(LstVw_RgsMng_RmvUsLst)); });
    connect(LstVw_RgsMng_OriUsLst, &QTreeWidget::itemSelectionChanged, this, &TDlgCmRgsUsOpeBase::upd_Buttons);
    connect(LstVw_RgsMng_RmvUsLst, &QTreeWidget::itemSelectionChanged, this, &TDlgCmRgsUsOpeBase::upd_Buttons);
    connect(SBtn_Move, &TKZImgGdiBitBtn::clicked, this, &TDlgCmRgsUsOpeBase::SBtn_MoveClick);
    connect(SBtn_Close, &TKZImgGdiBitBtn::clicked, this, [this] { done(2); });
}

// Ids, nicknames and icon indexes are copied into sides and csmobj is not kept; later steps find
// the record again by cnt_id. A null record closes the dialog with 2.
void TDlgCmRgsUsOpeBase::ini_AllData(const TKZQXCsmCntClrInfo *csmobj)
{
    if (!csmobj) {
        done(2);
        return;
    }
    cnt_id = csmobj->qxcsmct_seqid;
    set_S_Title(tenroText("QXCSMCT_CAP_USRST") + QStringLiteral("『 ") + csmobj->qxcsmct_name + QStringLiteral("』"));
    TKZCsmUsList l[4];
    if (m_Teams)
        csmobj->get_RgsUsLst(&l[0], &l[1], &l[2], &l[3]);
    else
        csmobj->get_RgsUsLst(&l[0], &l[1]);
    // Teams are held to 2 to 4 because l has four lists and a move needs a second team: a stored
    // count of 6 gives 4, and 0 gives 2.
    const int n = m_Teams ? std::clamp(int(csmobj->qxcsmct_setcount), 2, 4) : 2;
    sides.assign(size_t(n), {});
    for (int s = 0; s < n; ++s)
        for (const TKZQXCsmCntUserInfo *u : l[s])
            sides[size_t(s)].push_back({u->csmctuser_id, u->csmctuser_nick, u->get_UserImgIdx()});
    Cbx_RgsMng_RmUsLst->clear();
    // Entry s stands for side or team s + 1. origin and the destination captions rely on this
    // order.
    for (int s = 0; s < n; ++s) {
        const QString name = csmobj->qxcsmct_gpnmlist.value(s);
        Cbx_RgsMng_RmUsLst->addItem(m_Teams ? QStringLiteral("  【  ") + name + QStringLiteral("  】") : name);
    }
    // Judged on the counts as loaded, while the click itself works from the record's current
    // lists.
    if (SBtn_SysMove)
        SBtn_SysMove->setEnabled(csmmove::canBalance(int(sides[0].size()), int(sides[1].size())));
    Cbx_RgsMng_RmUsLst->setCurrentIndex(0);
    // The explicit call is needed because setting the index does not emit activated; it fills the
    // destination and the lists.
    choose_Origin(0);
}

int TDlgCmRgsUsOpeBase::origin() const
{
    return Cbx_RgsMng_RmUsLst->currentIndex() + 1;
}

// The result counts from 1. With teams the combo index is a position in the list that
// csmmove::dstTeams gave for this origin, not a team number, so dstTeam translates it; 0 means
// that no entry is chosen.
int TDlgCmRgsUsOpeBase::destination() const
{
    if (!m_Teams)
        return origin() == 1 ? 2 : 1;
    return Cbx_RgsMng_Dst->currentIndex() < 0 ? 0 : csmmove::dstTeam(origin(), Cbx_RgsMng_Dst->currentIndex());
}

void TDlgCmRgsUsOpeBase::choose_Origin(int entry)
{
    if (entry < 0 || size_t(entry) >= sides.size())
        return;
    Cbx_RgsMng_RmUsLst->setCurrentIndex(entry);
    // The picks were copied from the previous origin's registrants and can't stand under another
    // origin.
    m_Picked.clear();
    if (m_Teams) {
        Cbx_RgsMng_Dst->clear();
        // Team numbers start at 1 and combo entries at 0, so team 3 takes its caption from entry
        // 2.
        for (int t : csmmove::dstTeams(origin(), int(sides.size())))
            Cbx_RgsMng_Dst->addItem(Cbx_RgsMng_RmUsLst->itemText(t - 1));
        Cbx_RgsMng_Dst->setCurrentIndex(0);
    } else {
        const bool toTwo = destination() == 2;
        Lbl_DstName->setText(QStringLiteral("【 ") + Cbx_RgsMng_RmUsLst->itemText(destination() - 1)
                             + QStringLiteral(" 】"));
        Lbl_DstName->setStyleSheet(toTwo ? QStringLiteral("color: rgb(0,0,255);")
                                         : QStringLiteral("color: rgb(255,0,0);"));
    }
    fill_Lists();
}

void TDlgCmRgsUsOpeBase::choose_Destination(int entry)
{
    if (!m_Teams || entry < 0 || entry >= Cbx_RgsMng_Dst->count())
        return;
    Cbx_RgsMng_Dst->setCurrentIndex(entry);
    // Every pick goes back to the origin.
    m_Picked.clear();
    fill_Lists();
}

// Picking leaves sides untouched. The origin list is worked out as its members less the picked
// ids, so a registrant who is put back reappears at the old position.
void TDlgCmRgsUsOpeBase::fill_Lists()
{
    const int o = origin(), d = destination();
    std::vector<TCsmVtbUser> left;
    for (const TCsmVtbUser &u : sides[size_t(o - 1)])
        if (std::none_of(m_Picked.begin(), m_Picked.end(), [&u](const TCsmVtbUser &p) { return p.id == u.id; }))
            left.push_back(u);
    cdlgcmrgsusope::fill(LstVw_RgsMng_OriUsLst, left);
    cdlgcmrgsusope::fill(LstVw_RgsMng_RmvUsLst, m_Picked);
    cdlgcmrgsusope::fill(LstVw_RgsMng_RmvOri,
                         d >= 1 && size_t(d) <= sides.size() ? sides[size_t(d - 1)] : std::vector<TCsmVtbUser>());
    const QString total = tenroText("CAP_BETTOTAL") + QStringLiteral(" : ");
    // The origin total includes the picked registrants: with 5 loaded and 2 picked, the list shows
    // 3 and the label still says 5. The destination total likewise leaves the picks out until they
    // are really moved.
    Lbl_SumNt_A->setText(total + QString::number(sides[size_t(o - 1)].size()));
    Lbl_SumNt_B->setText(total + QString::number(LstVw_RgsMng_RmvOri->topLevelItemCount()));
    // fill blocks the selection signals, so the buttons have to be set by hand here.
    upd_Buttons();
}

void TDlgCmRgsUsOpeBase::upd_Buttons()
{
    // An item can be current without being selected, so both are tested. After a refill neither
    // holds and both arrows go off.
    auto sel = [](QTreeWidget *l) { return l->currentItem() && l->currentItem()->isSelected(); };
    SBtn_RgsMng_TnRgt->setEnabled(sel(LstVw_RgsMng_OriUsLst));
    SBtn_RgsMng_TnLft->setEnabled(sel(LstVw_RgsMng_RmvUsLst));
    SBtn_Move->setEnabled(!m_Picked.empty());
}

// The row counts in the filtered list, not in sides. With A, B and C loaded and A already picked,
// row 0 is B, so the registrant is found by the id in the row.
void TDlgCmRgsUsOpeBase::pick(int row)
{
    QTreeWidgetItem *it = LstVw_RgsMng_OriUsLst->topLevelItem(row);
    if (!it)
        return;
    const QString id = it->text(2);
    for (const TCsmVtbUser &u : sides[size_t(origin() - 1)])
        if (u.id == id)
            m_Picked.push_back(u);
    fill_Lists();
}

// The picked list is filled straight from m_Picked, so here the row is also the index to erase.
void TDlgCmRgsUsOpeBase::unpick(int row)
{
    if (row < 0 || size_t(row) >= m_Picked.size())
        return;
    m_Picked.erase(m_Picked.begin() + row);
    fill_Lists();
}

// Looked up for each use and not stored, since the contest may change or go away while the dialog
// is open. Callers have to handle null.
const TKZQXCsmCntClrInfo *TDlgCmRgsUsOpeBase::find_Record() const
{
    const IQXCntZone *zone = qxCntEnv().ZONE;
    return zone && !cnt_id.isEmpty() ? zone->get_CsmCntClrInfo(cnt_id) : nullptr;
}

// Tests the picks twice on the current record. If the contest or even one picked registrant is
// gone, nothing is sent and the dialog closes with 2. If chk_MUsBeIjtd_UsId refuses, its text is
// shown and the dialog stays open with the picks kept.
void TDlgCmRgsUsOpeBase::SBtn_MoveClick()
{
    if (m_Picked.empty())
        return;
    QStringList ids;
    for (const TCsmVtbUser &u : m_Picked)
        ids << u.id;
    const TKZQXCsmCntClrInfo *rec = find_Record();
    const bool stale = !rec || std::any_of(ids.begin(), ids.end(), [rec](const QString &id) {
        const TKZQXCsmCntUserInfo *u = rec->get_OneRgsUsInfo(id);
        return !u;
    });
    if (stale) {
        Show_NPMsgDlg(tenroText("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    QString err;
    if (!rec->chk_MUsBeIjtd_UsId(&ids, destination(), err)) {
        Show_NPMsgDlg(err, 20);
        // With teams the button stays off until a new pick, choice or selection runs upd_Buttons
        // again.
        if (m_Teams)
            SBtn_Move->setEnabled(false);
        return;
    }
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_RgsUsMove(cnt_id, origin(), destination(), ids);
    done(1);
}

void TDlgCmRgsUsOpeBase::SBtn_SysMoveClick()
{
    if (!SBtn_SysMove)
        return;
    // Switched off first so that a second click can't send the move again. It also stays off when
    // balance finds nobody to move, and the dialog remains open for a move by hand.
    SBtn_SysMove->setEnabled(false);
    const TKZQXCsmCntClrInfo *rec = find_Record();
    if (!rec) {
        Show_NPMsgDlg(tenroText("USGP_CNT_SCRDATALOSE"), 20);
        done(2);
        return;
    }
    // The sides as the record has them now, in its order.
    TKZCsmUsList l1, l2;
    rec->get_RgsUsLst(&l1, &l2);
    QStringList s1, s2;
    for (const TKZQXCsmCntUserInfo *u : l1)
        s1 << u->csmctuser_id;
    for (const TKZQXCsmCntUserInfo *u : l2)
        s2 << u->csmctuser_id;
    const csmmove::Balance b = csmmove::balance(s1, s2);
    if (b.ids.isEmpty())
        return;
    if (TKZGnrlTrsBean *bean = gnrlTrsBean())
        bean->dSnd_CmC_RgsUsMove(cnt_id, b.from, b.to, b.ids);
    done(1);
}

void TDlgCmRgsUsOpeBase::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}
