// The club fund dialog: gift, histories, payouts and the fund manager.
#include "CDlgQXGrpMny.h"

#include "CKZGpFundMnger.h"
#include "CKZGrpPics.h"
#include "CKZGrpUserSearch.h"
#include "CKZHanvoLogicDef.h"
#include "CKZQXContestOBJ.h"
#include "CKZUserGroup.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IKZGrpMnyNet.h"
#include "IParamTable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTextEdit>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace grpmny_detail {

QString mnyTxt(const char *key)
{
    return tenroText(key);
}

// The window's buttons: skinned picture buttons (Part of the platform's look).
TKZImgGdiBitBtn *mnyBtn(QWidget *p, const QString &cap, int w = 110)
{
    auto *b = new TKZImgGdiBitBtn(p);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(b, tenroUi().SFT_NORM, false);
    b->set_Caption(cap);
    b->setFixedSize(w, 28);
    return b;
}
// A move button: small skin A with the arrow of the club operation icons, 0 left and 1 right.
TKZImgGdiBitBtn *moveBtn(QWidget *p, bool right)
{
    // Without the picture resources the button gets empty images and is still created, so the
    // pages can connect to it in any case.
    auto *b = new TKZImgGdiBitBtn(p);
    const IResources *r = tenroUi().RES_MIX;
    const int i = right ? 1 : 0;
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, r ? r->get_ListPicture(QStringLiteral("QXGrpOpeBtnIc_List"), i) : QImage(),
                                          r ? r->get_ListPicture(QStringLiteral("QXGrpOpeBtnIc_List_A"), i) : QImage(),
                                          tenroUi().SFT_NORM, false);
    b->setFixedSize(40, 28);
    b->setToolTip(QLatin1String(right ? ">" : "<"));
    return b;
}

// The status notes: large and red, a red dark enough to read 4.5 : 1 on the light veil.
void mnyNote(QLabel *l)
{
    l->setFont(tenroUi().SFT_BIG);
    l->setStyleSheet(QStringLiteral("color:#c00000"));
}

QString mnySplit(const QString &digits)
{
    return TTenroUtils::to_splitMoneyStr(digits);
}

// Each name gets its own brackets and the results are joined by a full-width comma: A and B become
// 【 A 】，【 B 】. An empty list gives an empty string.
QString joinUsers(const QStringList &l)
{
    QStringList out;
    for (const QString &s : l)
        out << QStringLiteral("【 ") + s + QStringLiteral(" 】");
    return out.join(QStringLiteral("，"));
}

// Null as long as the context has no rule table, so callers test it before reading a limit. The
// pointer leads into the table itself; it is fetched anew for each check and not kept.
const TKZPmtRuleVals *vals()
{
    return tenroCtx().CNTRULE_DIC ? &tenroCtx().CNTRULE_DIC->get_RuleVals() : nullptr;
}

// The parameter table's note on payouts to outside users: the largest amount and the unit.
QString othUsErrNote()
{
    // Without the table there are no limits to name, so the general input error is returned
    // instead.
    const TKZPmtRuleVals *v = vals();
    if (!v)
        return mnyTxt("MNY_MNYINPUTERROR");
    // The table may carry a ready-made text for a limit. That text wins, and the grouped number is
    // used only when it is empty.
    const QString mx = v->pmt_gpdpmnyothus_max_str.isEmpty() ? mnySplit(QString::number(v->pmt_gpdpmnyothus_max))
                                                             : v->pmt_gpdpmnyothus_max_str;
    const QString un = v->pmt_gpdpmnyothus_unit_str.isEmpty() ? mnySplit(QString::number(v->pmt_gpdpmnyothus_unit))
                                                              : v->pmt_gpdpmnyothus_unit_str;
    // The unit fills both the second and the third place, because it is the smallest amount as
    // well as the step, just as dReq_DspMnyToOthUs checks it.
    return mnyTxt("USGP_MNY_DPMYOTMSGOFMSG")
        .replace(QLatin1String("%1%"), mx)
        .replace(QLatin1String("%2%"), un)
        .replace(QLatin1String("%3%"), un);
}

QTreeWidget *mnyList(QWidget *p, const QStringList &cols)
{
    auto *l = new QTreeWidget(p);
    l->setRootIsDecorated(false);
    l->setHeaderLabels(cols);
    // Dates, names and amounts are read whole: each column is as wide as its longest text.
    l->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // mnySelId and the move buttons take only the first selected row, which is right only while a
    // list cannot have two rows selected.
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setIconSize(QSize(20, 20));
    return l;
}

// Each row overload returns its texts in the order of the column heads that buildPage sets for the
// same history. A column added or moved here must be changed there too, or the texts stand under
// the wrong heads.
QStringList row(const TKZQXGroupRcMnyObj *r)
{
    return {r->sdmy_usernick, get_MnyKindCaption(r->sdmy_mytp), mnySplit(r->sdmy_count), r->sdmy_dttm, r->sdmy_note};
}
QStringList row(const TKZQXGroupWinCntObj *r)
{
    bool isnum = false;
    // The contest type arrives as text. If it is a whole number it is shown by its level caption;
    // anything else, an empty text included, is shown as it came.
    const int code = r->wct_cttp.toInt(&isnum);
    return {r->wct_bchname,
            isnum ? CKZQXContestOBJ::get_CntLevelShowStr(code) : r->wct_cttp,
            get_MnyKindCaption(r->wct_mytp),
            mnySplit(r->wct_count),
            r->wct_date,
            joinUsers(r->wct_uslst)};
}
QStringList row(const TKZQXGroupBetObj *r)
{
    return {r->gpbet_usernick, get_MnyKindCaption(r->gpbet_mytp), mnySplit(r->gpbet_count), r->gpbet_dttm};
}
QStringList row(const TKZQXGroupCstmObj *r)
{
    return {get_MnyKindCaption(r->gpctm_mytp), mnySplit(r->gpctm_count), r->gpctm_dttm, r->get_CtmReasonShowStr()};
}
// The users come as a separate argument because the two callers differ: the history passes the
// record's own list, while dRec_DspMnyOpeOK first looks up the members' names.
QStringList row(const TKZQXGroupDspMnyObj *r, const QStringList &users)
{
    return {get_MnyKindCaption(r->dpmny_mytp),
            mnySplit(r->dpmny_count),
            r->dpmny_dttm,
            r->dpmny_opuser,
            joinUsers(users),
            r->dpmny_note};
}

// With top set, each row goes to position 0, so rows A and B would end up as B, A. The callers
// that use top pass a single row; pages of history are appended and keep their order.
void mnyAddRows(QTreeWidget *l, const QList<QStringList> &rows, bool top)
{
    for (const QStringList &r : rows) {
        auto *it = new QTreeWidgetItem(r);
        if (top)
            l->insertTopLevelItem(0, it);
        else
            l->addTopLevelItem(it);
    }
}

// Returns an empty id when nothing is selected. The selection handlers use that as their test, and
// fill_Users drops an empty id, so it can be passed on without a check.
QString mnySelId(const QTreeWidget *l)
{
    const auto s = l->selectedItems();
    return s.isEmpty() ? QString() : s.first()->data(0, TDlgQXGrpMny::ROLE_USID).toString();
}

// Gives the ids in the order shown. The result is a separate list, so it stays valid when
// fill_Users clears the very widget it was read from.
QStringList mnyIds(const QTreeWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        out << l->topLevelItem(i)->data(0, TDlgQXGrpMny::ROLE_USID).toString();
    return out;
}

} // namespace grpmny_detail

using namespace grpmny_detail;

int64_t TDlgQXGrpMny::get_Commission(int64_t amount, double rate)
{
    const double c = std::nearbyint(double(amount) * rate); // the default rounding mode: ties to even
    // Written as a negated comparison so that it also catches NaN, for which every comparison is
    // false. The bound lies just under the largest int64_t value, so the cast below stays in
    // range.
    if (!(c < 9.2e18))
        return std::numeric_limits<int64_t>::max();
    return c < 0 ? 0 : int64_t(c);
}

TDlgQXGrpMny::TDlgQXGrpMny(std::function<TKZUserGroup *()> model, IKZGrpMnyNet *net)
    : m_Model(std::move(model)), m_Net(net)
{
    setObjectName(QStringLiteral("DlgQXGrpMny"));
    resize(584, 495);
    apply_MainSkin();
    veil_Content(); // its captions are dark
    // The skinned base leaves its small caption font: the dialog takes the large one, its buttons
    // and pages the normal one.
    setFont(tenroUi().SFT_BIG);
    Panel_SPF_ContBase->setFont(tenroUi().SFT_NORM);
    auto *root = new QHBoxLayout(Panel_SPF_ContBase);
    auto *left = new QVBoxLayout;
    // Position i is the caption of button i, which opens page i, so the order has to follow the
    // branches of buildPage: 0 the gift, 1 to 5 the histories, 6 payouts to members, 7 the payout
    // to an outside user, 8 the fund manager.
    const char *caps[] = {"USGP_MNY_SENDMNY",  "USGP_MNY_RCMNYHIS", "USGP_MNY_RECCNTHIS",
                          "USGP_MNY_BETHIS",   "USGP_MNY_CUSHIS",   "USGP_MNY_DSPHIS",
                          "USGP_MNY_DSOPE_IN", "USGP_MNY_DSOPE_OT", "USGP_MNY_MNGOPE"};
    for (int i = 0; i < 9; ++i) {
        SBtn[size_t(i)] = new TKZImgGdiBitBtn(this);
        TTenroDrawUtil::set_GdiBtnSkin_DwToolsBtn(SBtn[size_t(i)], tenroUi().SFT_NORM, false);
        SBtn[size_t(i)]->set_Caption(mnyTxt(caps[i]));
        SBtn[size_t(i)]->setFixedSize(120, 30);
        left->addWidget(SBtn[size_t(i)]);
        // The index is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(SBtn[size_t(i)], &TKZImgGdiBitBtn::clicked, this, [this, i] { sel_Page(i); });
    }
    left->addStretch(1);
    root->addLayout(left);
    auto *right = new QVBoxLayout;
    Panel_GrpMnyShow = new QWidget(this);
    auto *fl = new QHBoxLayout(Panel_GrpMnyShow);
    fl->addWidget(new QLabel(mnyTxt("USGP_MNY_NOWEXT"), Panel_GrpMnyShow));
    LbEdt_GpNowOwn = new QLineEdit(Panel_GrpMnyShow);
    LbEdt_GpNowOwn->setReadOnly(true);
    fl->addWidget(LbEdt_GpNowOwn);
    right->addWidget(Panel_GrpMnyShow);
    PgCtrl_All = new QStackedWidget(this);
    // The pages must be added in index order, since sel_Page uses the index as the position in the
    // stack. Adding a page also hands its ownership to the stack.
    for (int i = 0; i < 9; ++i)
        PgCtrl_All->addWidget(buildPage(i));
    right->addWidget(PgCtrl_All, 1);
    root->addLayout(right, 1);
}

TDlgQXGrpMny::~TDlgQXGrpMny() = default;

// Builds the page for one index and stores its widgets in members that the rest of the class uses
// without a null test. The constructor therefore builds all nine pages at once, even those the
// user's role will hide. Only widgets and connections are made here; iniData_ToShow and the
// replies bring the data.
QWidget *TDlgQXGrpMny::buildPage(int idx)
{
    auto *pg = new QWidget;
    auto *g = new QGridLayout(pg);
    // Makes a field take digits and commas only and regroups the number after each keystroke: the
    // old commas go first, then mnySplit sets them again. It listens to textEdited, which Qt sends
    // for the user's typing but not for setText, so the setText in the handler does not call the
    // handler again. Whoever reads the field has to expect commas in it.
    auto digits = [pg](QLineEdit *e) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
        QObject::connect(e, &QLineEdit::textEdited, pg, [e](const QString &t) {
            e->setText(mnySplit(QString(t).remove(QLatin1Char(','))));
            e->setCursorPosition(int(e->text().size()));
        });
    };
    if (idx == 0) {
        LbEdt_SelfNowOwn = new QLineEdit(pg);
        LbEdt_SelfNowOwn->setReadOnly(true);
        LbEdt_SdGpCount = new QLineEdit(pg);
        digits(LbEdt_SdGpCount);
        LbEdt_SdGrpNote = new QLineEdit(pg);
        LbEdt_SdGrpNote->setMaxLength(60);
        SBtn_SdMnyToGrp = mnyBtn(pg, mnyTxt("USGP_MNY_SDGPOPE"));
        Memo_SdMnyRcd = new QTextEdit(pg);
        Memo_SdMnyRcd->setReadOnly(true);
        g->addWidget(new QLabel(TTenroUtils::fill_Pmt(mnyTxt("USGP_MNY_NOWSEFRM"), 1, mnyTxt("MNY_COPPER")), pg), 0, 0);
        g->addWidget(LbEdt_SelfNowOwn, 0, 1);
        g->addWidget(new QLabel(mnyTxt("USGP_MNY_SDGPCOUT"), pg), 1, 0);
        g->addWidget(LbEdt_SdGpCount, 1, 1);
        g->addWidget(new QLabel(mnyTxt("USGP_MNY_SDGPNOTECAP"), pg), 2, 0);
        g->addWidget(LbEdt_SdGrpNote, 2, 1);
        g->addWidget(SBtn_SdMnyToGrp, 3, 1);
        g->addWidget(Memo_SdMnyRcd, 4, 0, 1, 2);
        connect(SBtn_SdMnyToGrp, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::dReq_SdMnyToGrp);
    } else if (idx <= 5) {
        // Page 1 is history 0 and page 5 is history 4. The same number indexes the lists, the
        // buttons and the waiting labels.
        const int his = idx - 1;
        static const std::array<std::vector<const char *>, HIS_COUNT> cols{
            std::vector<const char *>{"CAP_USNICK", "USGP_MNY_MNYTPE", "USGP_MNY_COUNT", "USGP_MNY_DATETIME",
                                      "USGP_MNY_NOTE"},
            {"USGP_MNY_BCHNAME", "USGP_MNY_CNTTYPE", "USGP_MNY_MNYTPE", "USGP_MNY_COUNT", "USGP_MNY_DATE",
             "USGP_MNY_CNTUSLST"},
            {"USGP_MNY_BETOPUS", "USGP_MNY_MNYTPE", "USGP_MNY_BETCOUNT", "USGP_MNY_DATETIME"},
            {"USGP_MNY_MNYTPE", "USGP_MNY_COUNT", "USGP_MNY_DATETIME", "USGP_MNY_CUSRSN"},
            {"USGP_MNY_MNYTPE", "USGP_MNY_ALLCOUNT", "USGP_MNY_DATETIME", "USGP_MNY_DSPOPUS", "USGP_MNY_DSPDSTUS",
             "USGP_MNY_NOTE"}};
        QStringList heads;
        for (const char *k : cols[size_t(his)])
            heads << mnyTxt(k);
        LstVw_His[size_t(his)] = mnyList(pg, heads);
        SBtn_HisMore[size_t(his)] = mnyBtn(pg, mnyTxt("USGP_MNY_REQMORE"));
        Label_HisReqing[size_t(his)] = new QLabel(mnyTxt("CAP_WAITMSG_DATAREQ"), pg);
        mnyNote(Label_HisReqing[size_t(his)]);
        // The label stays hidden until dReq_MoreHis shows it, and his_Page decides what becomes of
        // it when an answer arrives.
        Label_HisReqing[size_t(his)]->hide();
        g->addWidget(LstVw_His[size_t(his)], 0, 0, 1, 2);
        g->addWidget(Label_HisReqing[size_t(his)], 1, 0);
        g->addWidget(SBtn_HisMore[size_t(his)], 1, 1);
        connect(SBtn_HisMore[size_t(his)], &TKZImgGdiBitBtn::clicked, this, [this, his] { dReq_MoreHis(his); });
    } else if (idx == 6) {
        CmBox_UsLstSel = new QComboBox(pg);
        LstVw_GpUsLst = mnyList(pg, {QString()});
        LstVw_DspUsLst = mnyList(pg, {mnyTxt("USGP_MNY_DSUSLSTCAP")});
        SBtn_DsMny_TrsRight = moveBtn(pg, true);
        SBtn_DsMny_TrsLeft = moveBtn(pg, false);
        Edit_DspMnyCt = new QLineEdit(pg);
        digits(Edit_DspMnyCt);
        LbEdt_DspRemark = new QLineEdit(pg);
        SBtn_DspMny = mnyBtn(pg, mnyTxt("USGP_MNY_DSOPECAP"));
        Label_DspMnyOpeNote = new QLabel(pg);
        mnyNote(Label_DspMnyOpeNote);
        g->addWidget(CmBox_UsLstSel, 0, 0);
        g->addWidget(LstVw_GpUsLst, 1, 0, 2, 1);
        g->addWidget(SBtn_DsMny_TrsRight, 1, 1);
        g->addWidget(SBtn_DsMny_TrsLeft, 2, 1);
        g->addWidget(LstVw_DspUsLst, 1, 2, 2, 1);
        // The member search, under the member list.
        LbEdt_SUser_DpMny = new QLineEdit(pg);
        // Framed, with the search picture, so that it reads as the button it is.
        SBtn_SUser_DpMny = mnyBtn(pg, mnyTxt("USGP_CAP_SRUSER"), 80);
        if (const IResources *r = tenroUi().RES_MIX)
            TTenroDrawUtil::set_GdiBtnSkin_LightA(
                SBtn_SUser_DpMny, r->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnList), 22),
                r->get_ListPicture(QString::fromLatin1(TResName::SBtnIcnAList), 22), tenroUi().SFT_NORM, false);
        // The member lists take the page's spare height: three members at least, whole.
        for (QTreeWidget *l : {LstVw_GpUsLst, LstVw_DspUsLst})
            l->setMinimumHeight(120);
        g->setRowStretch(2, 1);
        auto *srch = new QHBoxLayout;
        srch->addWidget(LbEdt_SUser_DpMny, 1);
        srch->addWidget(SBtn_SUser_DpMny);
        g->addLayout(srch, 3, 0);
        g->addWidget(new QLabel(mnyTxt("USGP_MNY_DSMNYCTCAP"), pg), 4, 0);
        g->addWidget(Edit_DspMnyCt, 4, 2);
        g->addWidget(new QLabel(mnyTxt("USGP_MNY_DSPNOTEMK"), pg), 5, 0);
        g->addWidget(LbEdt_DspRemark, 5, 2);
        g->addWidget(SBtn_DspMny, 6, 2);
        g->addWidget(Label_DspMnyOpeNote, 7, 0, 1, 3);
        connect(SBtn_SUser_DpMny, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::SBtn_SUser_DpMnyClick);
        // activated is sent only when the user chooses an entry, not when the code changes the
        // index, so code that sets the index has to call CmBox_UsLstSelChange itself.
        connect(CmBox_UsLstSel, &QComboBox::activated, this, &TDlgQXGrpMny::CmBox_UsLstSelChange);
        connect(SBtn_DsMny_TrsRight, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::SBtn_DsMny_TrsRightClick);
        connect(SBtn_DsMny_TrsLeft, &TKZImgGdiBitBtn::clicked, this, [this] {
            // The id has to be read before the row is deleted, because it is stored in the row.
            // Deleting the item also takes it out of the list, and fill_Users then builds the
            // other list again with the member at its end.
            const QString id = mnySelId(LstVw_DspUsLst);
            if (auto s = LstVw_DspUsLst->selectedItems(); !s.isEmpty())
                delete s.first();
            fill_Users(LstVw_GpUsLst, mnyIds(LstVw_GpUsLst) << id, false);
            SBtn_DsMny_TrsLeft->setEnabled(false);
            SBtn_DspMny->setEnabled(LstVw_DspUsLst->topLevelItemCount() > 0);
        });
        // The two lists never keep a selection side by side, so only one arrow is active at a
        // time. Clearing the other list runs its handler with nothing selected; that handler then
        // only turns its own arrow off, so the two do not keep calling each other.
        connect(LstVw_GpUsLst, &QTreeWidget::itemSelectionChanged, this, [this] {
            const bool s = !mnySelId(LstVw_GpUsLst).isEmpty();
            SBtn_DsMny_TrsRight->setEnabled(s);
            if (s) {
                LstVw_DspUsLst->clearSelection();
                SBtn_DsMny_TrsLeft->setEnabled(false);
            }
        });
        connect(LstVw_DspUsLst, &QTreeWidget::itemSelectionChanged, this, [this] {
            const bool s = !mnySelId(LstVw_DspUsLst).isEmpty();
            SBtn_DsMny_TrsLeft->setEnabled(s);
            if (s) {
                LstVw_GpUsLst->clearSelection();
                SBtn_DsMny_TrsRight->setEnabled(false);
            }
        });
        connect(SBtn_DspMny, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::dReq_DspMnyToUser);
    } else if (idx == 7) {
        Edt_DMyOtUs_NK = new QLineEdit(pg);
        LbEdt_DMyOtUs_Cut = new QLineEdit(pg);
        digits(LbEdt_DMyOtUs_Cut);
        LbEdt_DMyOtUs_Note = new QLineEdit(pg);
        LbEdt_DMyOtUs_Note->setMaxLength(30);
        SBtn_DMyOtUs = new TKZImgGdiBitBtn(pg);
        {
            const IResources *r = tenroUi().RES_MIX;
            TTenroDrawUtil::set_GdiBtnSkin_LightB(
                SBtn_DMyOtUs, r ? r->get_ListPicture(QLatin1String(TResName::SBtnIcnList), 0) : QImage(),
                r ? r->get_ListPicture(QLatin1String(TResName::SBtnIcnAList), 0) : QImage(), tenroUi().SFT_NORM, false);
        }
        SBtn_DMyOtUs->set_Caption(mnyTxt("USGP_MNY_SUREOK"));
        SBtn_DMyOtUs->setFixedSize(110, 28);
        SLbl_DMyOtUs_Note = new QLabel(pg);
        SLbl_DMyOtUs_Note->setWordWrap(true);
        SLbl_DMyOtUs_Note->setTextFormat(Qt::PlainText);
        // The receiver, by nickname (the default) or by user id: the radio of the other mode
        // leaves its field disabled. The layout shows only the nickname row: both radios and the
        // user-id row stay hidden, so a player names the receiver by nickname.
        auto *tgt = new QGroupBox(mnyTxt("MNY_SDRCUSCAP"), pg);
        auto *tg = new QGridLayout(tgt);
        Rbn_DMyOtUs_NK = new QRadioButton(mnyTxt("CAP_USNICK"), tgt);
        Rbn_DMyOtUs_ID = new QRadioButton(mnyTxt("CAP_USERID"), tgt);
        Edt_DMyOtUs_ID = new QLineEdit(tgt);
        // The field was created on the page and moves into the group box here, so that it lies
        // with the other receiver fields.
        Edt_DMyOtUs_NK->setParent(tgt);
        tg->addWidget(new QLabel(mnyTxt("CAP_USNICK"), tgt), 0, 0);
        tg->addWidget(Edt_DMyOtUs_NK, 0, 1);
        for (QWidget *w : {static_cast<QWidget *>(Rbn_DMyOtUs_NK), static_cast<QWidget *>(Rbn_DMyOtUs_ID),
                           static_cast<QWidget *>(Edt_DMyOtUs_ID)})
            w->hide();
        // Reads the state of both radios instead of the signal's argument. They share the parent
        // tgt, so Qt keeps them exclusive, and the toggled signal of the nickname radio alone
        // covers a change in either direction.
        auto mode = [this] {
            Edt_DMyOtUs_NK->setEnabled(Rbn_DMyOtUs_NK->isChecked());
            Edt_DMyOtUs_ID->setEnabled(Rbn_DMyOtUs_ID->isChecked());
        };
        connect(Rbn_DMyOtUs_NK, &QRadioButton::toggled, this, mode);
        // Checked after the connection is made, so the nickname field is enabled from the start
        // and dReq_DspMnyToOthUs reads the nickname by default.
        Rbn_DMyOtUs_NK->setChecked(true);
        mode();
        auto *head = new QLabel(mnyTxt("USGP_MNY_DSOTNTCP"), pg);
        head->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold"));
        g->addWidget(head, 0, 0, 1, 2);
        g->addWidget(tgt, 1, 0, 1, 2);
        g->addWidget(new QLabel(mnyTxt("MNY_SDCOUNT"), pg), 2, 0);
        g->addWidget(LbEdt_DMyOtUs_Cut, 2, 1);
        g->addWidget(new QLabel(mnyTxt("USGP_MNY_NOTE"), pg), 3, 0);
        g->addWidget(LbEdt_DMyOtUs_Note, 3, 1);
        g->addWidget(SBtn_DMyOtUs, 4, 1);
        g->addWidget(SLbl_DMyOtUs_Note, 5, 0, 1, 2);
        connect(SBtn_DMyOtUs, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::dReq_DspMnyToOthUs);
    } else {
        LstVw_DpMngLst = mnyList(pg, {mnyTxt("USGP_MNY_CANMNGMYUSLST")});
        LstVw_MnyMngUs = mnyList(pg, {mnyTxt("USGP_MNY_MNYMNGUSLST")});
        SBtn_OpMny_TsRight = moveBtn(pg, true);
        SBtn_OpMny_TsLeft = moveBtn(pg, false);
        SBtn_AuthMnyMng = mnyBtn(pg, mnyTxt("USGP_MNY_MNYMNGOPE"));
        Label_VdMnyMngNote = new QLabel(pg);
        mnyNote(Label_VdMnyMngNote);
        auto *mk = new QLabel(mnyTxt("USGP_MNY_MNYMNGOPENOTE"), pg);
        mk->setObjectName(QStringLiteral("Label_VdMnyMk"));
        mnyNote(mk);
        g->addWidget(mk, 0, 0, 1, 3);
        g->addWidget(LstVw_DpMngLst, 1, 0, 2, 1);
        g->addWidget(SBtn_OpMny_TsRight, 1, 1);
        g->addWidget(SBtn_OpMny_TsLeft, 2, 1);
        g->addWidget(LstVw_MnyMngUs, 1, 2, 2, 1);
        g->addWidget(SBtn_AuthMnyMng, 3, 2);
        g->addWidget(Label_VdMnyMngNote, 4, 0, 1, 3);
        connect(SBtn_OpMny_TsRight, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::SBtn_OpMny_TsRightClick);
        connect(SBtn_OpMny_TsLeft, &TKZImgGdiBitBtn::clicked, this, [this] {
            // Works like the left arrow of the payout page. Afterwards the right-hand list is
            // empty, so there is nobody to appoint and the apply button goes off until a candidate
            // has been moved over.
            const QString id = mnySelId(LstVw_MnyMngUs);
            if (auto s = LstVw_MnyMngUs->selectedItems(); !s.isEmpty())
                delete s.first();
            fill_Users(LstVw_DpMngLst, mnyIds(LstVw_DpMngLst) << id, false);
            SBtn_OpMny_TsLeft->setEnabled(false);
            SBtn_AuthMnyMng->setEnabled(false);
        });
        connect(LstVw_DpMngLst, &QTreeWidget::itemSelectionChanged, this, [this] {
            const bool s = !mnySelId(LstVw_DpMngLst).isEmpty();
            if (s) {
                LstVw_MnyMngUs->clearSelection();
                SBtn_OpMny_TsLeft->setEnabled(false);
            }
            // The club has one fund manager, so a candidate can move only while the right-hand
            // list is empty. To change the manager, the present one is moved left first and then
            // the new one to the right.
            SBtn_OpMny_TsRight->setEnabled(s && LstVw_MnyMngUs->topLevelItemCount() == 0);
        });
        connect(LstVw_MnyMngUs, &QTreeWidget::itemSelectionChanged, this, [this] {
            const bool s = !mnySelId(LstVw_MnyMngUs).isEmpty();
            if (s) {
                LstVw_DpMngLst->clearSelection();
                SBtn_OpMny_TsRight->setEnabled(false);
            }
            SBtn_OpMny_TsLeft->setEnabled(s);
        });
        connect(SBtn_AuthMnyMng, &TKZImgGdiBitBtn::clicked, this, &TDlgQXGrpMny::dReq_ChgFndMnger);
    }
    return pg;
}

// ---- rows of members ------------------------------------------------------------------------------------

void TDlgQXGrpMny::fill_Users(QTreeWidget *l, const QStringList &ids, bool sort)
{
    // Replaces the whole content of the list. Ids that are empty or no longer known to the club
    // are left out, so the list may end up shorter than ids. With sort set, members with
    // guser_iscnt come first and each group keeps its order: if only b of a, b, c has it, the
    // result is b, a, c. Without sort the given order stays.
    TKZUserGroup *m = model();
    l->clear();
    QStringList on, off;
    for (const QString &id : ids) {
        const KZUsGrp_GUser *u = m && !id.isEmpty() ? m->getUserRcd(id) : nullptr;
        if (u)
            (sort && !u->guser_iscnt ? off : on) << id;
    }
    for (const QString &id : on + off) {
        // Neither the club nor the record can be null here, since an id got into on or off only
        // after its record had been found.
        const KZUsGrp_GUser *u = m->getUserRcd(id);
        auto *it = new QTreeWidgetItem(QStringList{u->guser_name});
        // This is the value that mnySelId and mnyIds read back; a row without it would count as no
        // selection.
        it->setData(0, ROLE_USID, id);
        TKZGrpPics::dress_UserRow(it, 0, *u);
        l->addTopLevelItem(it);
    }
}

// ---- showing, roles and the club it follows ----------------------------------------------------------------------

void TDlgQXGrpMny::Show_KZFMsgDlg(const QString &text)
{
    // An empty text shows no box, so a caller may pass on a message without testing it.
    if (text.isEmpty())
        return;
    TKZBoxAsk a;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    tenro_AskBox(a);
}

void TDlgQXGrpMny::showEvent(QShowEvent *e)
{
    // The data is loaded on every showing, so a change of club, role or fund while the dialog was
    // closed is taken in, and the dialog opens on the gift page again.
    TKZDlgRpSkinIntface::showEvent(e);
    iniData_ToShow();
}

// Compares the club in the model with the one whose data is on show. It runs on each showing and
// at the start of the history replies, so rows of two clubs are not mixed in one list. Having no
// club counts as number 0.
void TDlgQXGrpMny::follow_Club()
{
    TKZUserGroup *m = model();
    const int32_t gid = m ? m->group_id : 0;
    // The title names the club whenever the dialog follows it, the first showing included: the
    // histories may have been asked for the club before (and so taken its number) without one.
    if (m)
        set_S_Title(TTenroUtils::fill_Pmt(mnyTxt("USGP_MNY_TITLE"), 1, m->group_name));
    if (gid == m_GrpId)
        return;
    // Another club (or a new login): nothing of the former club stays on show.
    m_GrpId = gid;
    for (QTreeWidget *l : LstVw_His)
        l->clear();
    Memo_SdMnyRcd->clear();
    SLbl_DMyOtUs_Note->clear();
    Label_DspMnyOpeNote->clear();
    Label_VdMnyMngNote->clear();
    // The histories are loaded again only if someone had asked for them before. m_GrpId already
    // holds the new number here, which matters because dReq_AllHisRcdFirst can call the dRec_His
    // methods directly and they call this method again; the comparison above then ends that inner
    // call at once.
    if (m_HisAsked)
        dReq_AllHisRcdFirst();
}

// The wish is also kept as a property because a widget's isVisible() is false while its window is
// hidden. page_Visible must give the right answer before the dialog is on screen too.
void TDlgQXGrpMny::setPageShown(int idx, bool on)
{
    SBtn[size_t(idx)]->setVisible(on);
    SBtn[size_t(idx)]->setProperty("tenro_hidden", !on);
}

bool TDlgQXGrpMny::page_Visible(int idx) const
{
    // The range test comes first, so a wrong index never reaches the array. A button whose
    // property was never set counts as visible.
    return idx >= 0 && idx < 9 && !SBtn[size_t(idx)]->property("tenro_hidden").toBool();
}

bool TDlgQXGrpMny::SBtn_SUser_DpMnyClick()
{
    // Searches the rows now in the member list, not the club, so the unit chosen in the combo box
    // limits what can be found. The function passed in lets the search show its messages through
    // this dialog.
    return TKZGrpUserSearch::run(LstVw_GpUsLst, LbEdt_SUser_DpMny->text(),
                                 [this](const QString &t) { Show_KZFMsgDlg(t); });
}

void TDlgQXGrpMny::set_SelfOwnMny(int64_t copper)
{
    LbEdt_SelfNowOwn->setText(TTenroUtils::to_splitMoneyStr(copper));
}

void TDlgQXGrpMny::iniData_ToShow()
{
    // Comes first, so that the fields of a former club are cleared before the new values are
    // written.
    follow_Club();
    TKZUserGroup *m = model();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    LbEdt_SelfNowOwn->setText(TTenroUtils::to_splitMoneyStr(me ? me->omny_copp : int64_t(0)));
    LbEdt_SdGpCount->clear();
    set_GrpMnyCunt(m ? m->group_mnycount : QString());
    // The user id must not be empty, otherwise a user without an id would count as fund manager of
    // a club that has none set.
    const bool fundMng = m && me && !me->user_id.isEmpty() && me->user_id == m->group_mnyopeusid;
    const bool creator = me && me->ustype_IsQXGroupCrt();
    // Fund manager and creator both see the fund, the gift page and the five histories. Pages 6
    // and 7, the payouts, need the fund manager, and page 8 needs the creator; someone who is both
    // sees everything. Other users get the gift page and histories 2 and 4 only.
    if (fundMng || creator) {
        Panel_GrpMnyShow->show();
        // Everything is switched on first and then taken away by role, because an earlier showing
        // may have hidden pages under another role.
        for (int i = 0; i < 9; ++i)
            setPageShown(i, true);
        if (!fundMng) {
            setPageShown(6, false);
            setPageShown(7, false);
        }
        if (creator)
            ini_GrpMngUsListData();
        else
            setPageShown(8, false);
        ini_GrpUserListData();
    } else {
        for (int i = 1; i < 9; ++i)
            setPageShown(i, i == 2 || i == 4);
        Panel_GrpMnyShow->hide();
    }
    // Page 0 is not hidden for any role, so this choice is not refused by sel_Page.
    sel_Page(0);
}

void TDlgQXGrpMny::sel_Page(int idx)
{
    // A hidden page is refused here as well, so a call from code cannot open what the role does
    // not allow.
    if (!page_Visible(idx))
        return;
    PgCtrl_All->setCurrentIndex(idx);
    for (int i = 0; i < 9; ++i)
        SBtn[size_t(i)]->set_Down(i == idx);
}

int TDlgQXGrpMny::cur_Page() const
{
    return PgCtrl_All->currentIndex();
}

void TDlgQXGrpMny::set_GrpMnyCunt(const QString &fund)
{
    LbEdt_GpNowOwn->setText(mnySplit(fund));
}

// ---- histories ----------------------------------------------------------------------------------------------

void TDlgQXGrpMny::dReq_AllHisRcdFirst()
{
    // Noted before the club is tested. If there is no club yet, follow_Club sees the flag when one
    // appears and asks for the histories then.
    m_HisAsked = true;
    TKZUserGroup *m = model();
    if (!m || !m->GpFnd_Mnger)
        return;
    // Takes the club's number right away, so that follow_Club, called from the dRec_His methods
    // below, finds no change and does not clear the lists they are about to fill.
    m_GrpId = m->group_id;
    const TKZGpFundMnger &f = *m->GpFnd_Mnger;
    // For each history, records the fund manager object already holds are shown at once, and
    // otherwise a page is requested. The dRec_His methods append and do not replace, so the lists
    // have to be empty when this runs.
    if (f.brq_rcm)
        dRec_HisRcMnyRcd(f.get_RcMnyList());
    else
        dReq_MoreHis(HIS_RCM);
    if (f.brq_wct)
        dRec_HisWnCntRcd(f.get_WnCntList());
    else
        dReq_MoreHis(HIS_WCT);
    if (f.brq_bet)
        dRec_HisBetRsRcd(f.get_BetRsList());
    else
        dReq_MoreHis(HIS_BET);
    if (f.brq_cum)
        dRec_HisCumstRcd(f.get_CumstList());
    else
        dReq_MoreHis(HIS_CUM);
    if (f.brq_drp)
        dRec_HisDpMnyRcd(f.get_DpMnyList());
    else
        dReq_MoreHis(HIS_DRP);
}

void TDlgQXGrpMny::dReq_MoreHis(int his)
{
    if (his < 0 || his >= HIS_COUNT)
        return;
    // The list and its button are locked while the answer is awaited, and his_Page unlocks them.
    // That keeps a second click from asking for the same page again.
    Label_HisReqing[size_t(his)]->show();
    SBtn_HisMore[size_t(his)]->setEnabled(false);
    LstVw_His[size_t(his)]->setEnabled(false);
    TKZUserGroup *m = model();
    if (!m || !m->GpFnd_Mnger)
        return;
    TKZGpFundMnger &f = *m->GpFnd_Mnger;
    switch (his) {
    case HIS_RCM:
        // A request goes out only if none is under way and the history has not been read to its
        // end. The other cases follow the same pattern with their own pair of flags.
        if (!f.rcmny_reqing && !f.rcmny_rqengh)
            f.dReq_MoreRcMnyRcd();
        break;
    case HIS_WCT:
        if (!f.wncnt_reqing && !f.wncnt_rqengh)
            f.dReq_MoreWnCntRcd();
        break;
    case HIS_BET:
        if (!f.betrs_reqing && !f.betrs_rqengh)
            f.dReq_MoreBetRsRcd();
        break;
    case HIS_CUM:
        if (!f.cumst_reqing && !f.cumst_rqengh)
            f.dReq_MoreCumstRcd();
        break;
    // The other four kinds have cases of their own, so HIS_DRP is the one handled here.
    default:
        if (!f.dpmny_reqing && !f.dpmny_rqengh)
            f.dReq_MoreDpMnyRcd();
        break;
    }
}

// Ends the waiting state that dReq_MoreHis set. If the history is complete, the label says so and
// the button stays off; otherwise the label goes and more can be requested. The second parameter
// is not used.
void TDlgQXGrpMny::his_Page(int his, int)
{
    TKZUserGroup *m = model();
    const TKZGpFundMnger *f = m ? m->GpFnd_Mnger.get() : nullptr;
    // The flags are picked by position, so they must stand in the order of the HIS_ constants.
    const bool full = f
                      && std::array<bool, HIS_COUNT>{f->rcmny_rqengh, f->wncnt_rqengh, f->betrs_rqengh, f->cumst_rqengh,
                                                     f->dpmny_rqengh}[size_t(his)];
    LstVw_His[size_t(his)]->setEnabled(true);
    if (full) {
        Label_HisReqing[size_t(his)]->setText(mnyTxt("USGP_MNY_HISDATAFULL"));
        Label_HisReqing[size_t(his)]->show();
        SBtn_HisMore[size_t(his)]->setEnabled(false);
    } else {
        Label_HisReqing[size_t(his)]->hide();
        SBtn_HisMore[size_t(his)]->setEnabled(true);
    }
}

// All five history replies work in this order: follow_Club clears the lists if the club has
// changed, his_Page unlocks the list, and then the rows are added. Clearing after adding would
// lose the new page. Null entries are skipped, and the page goes below the rows already there.
void TDlgQXGrpMny::dRec_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &page)
{
    follow_Club();
    his_Page(HIS_RCM, 0);
    QList<QStringList> rows;
    for (const auto *r : page)
        if (r)
            rows << row(r);
    mnyAddRows(LstVw_His[HIS_RCM], rows, false);
}

void TDlgQXGrpMny::dRec_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &page)
{
    follow_Club();
    his_Page(HIS_WCT, 0);
    QList<QStringList> rows;
    for (const auto *r : page)
        if (r)
            rows << row(r);
    mnyAddRows(LstVw_His[HIS_WCT], rows, false);
}

// Puts one new win on top without calling his_Page, so a request for older pages that is still
// running keeps its waiting state.
void TDlgQXGrpMny::addNew_WnCnt(const TKZQXGroupWinCntObj &rec)
{
    mnyAddRows(LstVw_His[HIS_WCT], {row(&rec)}, true);
}

void TDlgQXGrpMny::dRec_HisBetRsRcd(const QList<TKZQXGroupBetObj *> &page)
{
    follow_Club();
    his_Page(HIS_BET, 0);
    QList<QStringList> rows;
    for (const auto *r : page)
        if (r)
            rows << row(r);
    mnyAddRows(LstVw_His[HIS_BET], rows, false);
}

void TDlgQXGrpMny::dRec_HisCumstRcd(const QList<TKZQXGroupCstmObj *> &page)
{
    follow_Club();
    his_Page(HIS_CUM, 0);
    QList<QStringList> rows;
    for (const auto *r : page)
        if (r)
            rows << row(r);
    mnyAddRows(LstVw_His[HIS_CUM], rows, false);
}

void TDlgQXGrpMny::dRec_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &page)
{
    follow_Club();
    his_Page(HIS_DRP, 0);
    QList<QStringList> rows;
    for (const auto *r : page)
        if (r)
            rows << row(r, r->dpmny_uslst);
    // The receivers are shown just as the record lists them, without looking them up in the club.
    mnyAddRows(LstVw_His[HIS_DRP], rows, false);
}

// ---- page 1: gift to the fund ------------------------------------------------------------------------------------

void TDlgQXGrpMny::add_Log(const QString &text)
{
    Memo_SdMnyRcd->append(QStringLiteral("=========="));
    // append() takes text that looks like markup as rich text, so the characters < and & are
    // escaped to be shown as they are.
    Memo_SdMnyRcd->append(text.toHtmlEscaped());
}

void TDlgQXGrpMny::dReq_SdMnyToGrp()
{
    TKZUserGroup *m = model();
    const TKZPmtRuleVals *v = vals();
    // Two forms of the input are kept: the digits without commas, which are sent, and the number,
    // which is used for the checks.
    const QString amountText = QString(LbEdt_SdGpCount->text()).remove(QLatin1Char(','));
    int64_t amount = 0;
    if (!m || !v || !TTenroUtils::to_GetIntValBySplitMny(LbEdt_SdGpCount->text(), amount)) {
        Show_KZFMsgDlg(mnyTxt("MNY_MNYINPUTERROR"));
        return;
    }
    // A unit of 0 or less in the table is taken as 1, since the remainder below must not divide by
    // zero.
    const int64_t unit = v->pmt_vtgpmnyunt > 0 ? v->pmt_vtgpmnyunt : 1;
    // With a minimum of 1000 and a unit of 100, 900 is too small, 1050 is no multiple and 1100
    // passes.
    if (amount < v->pmt_vtgpmnymin || amount % unit != 0) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(
            TTenroUtils::fill_Pmt(mnyTxt("USGP_ERR_SDMNYTOGPVD"), 1,
                                  v->pmt_vtgpmnymin_str.isEmpty() ? mnySplit(QString::number(v->pmt_vtgpmnymin))
                                                                  : v->pmt_vtgpmnymin_str),
            2, v->pmt_vtgpmnyunt_str.isEmpty() ? mnySplit(QString::number(v->pmt_vtgpmnyunt)) : v->pmt_vtgpmnyunt_str));
        return;
    }
    // Only the amount is compared with the own copper; the server answers for anything else.
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // An amount equal to the own copper is accepted. Without user data the gift is refused with
    // the same message.
    if (!me || me->omny_copp < amount) {
        Show_KZFMsgDlg(mnyTxt("USGP_SDMNY_OVFWSF"));
        return;
    }
    m_Net->dReq_GnGrp_SdMnyToGroup(3, amountText, LbEdt_SdGrpNote->text().trimmed(), m->group_id, 1);
    // Stays off until the own gift is confirmed or refused, so that one gift is not sent twice.
    SBtn_SdMnyToGrp->setEnabled(false);
    add_Log(mnyTxt("CAP_WAITMSG_DATAUPD"));
}

// Also handles gifts made by other members. The fund and the history change for each of them, but
// the log entry and the button concern only the user's own gift.
void TDlgQXGrpMny::dRec_SdMnyToGrp(const TKZQXGroupRcMnyObj *rec, const QString &fund)
{
    follow_Club();
    // Set before the record is tested, so the amount is right even when the reply carries no
    // record.
    set_GrpMnyCunt(fund);
    if (!rec)
        return;
    // Works on a copy because the record is const and a missing time is filled in with the present
    // one for the row.
    TKZQXGroupRcMnyObj r = *rec;
    if (r.sdmy_dttm.isEmpty())
        r.sdmy_dttm = TTenroUtils::get_NowDatetimeString();
    mnyAddRows(LstVw_His[HIS_RCM], {row(&r)}, true);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me || r.sdmy_userid != me->user_id)
        return;
    add_Log(TTenroUtils::fill_Pmt(
        TTenroUtils::fill_Pmt(mnyTxt("USGP_MNY_SDMNYTOGRPOK"), 1, get_MnyKindCaption(r.sdmy_mytp)), 2,
        mnySplit(r.sdmy_count)));
    SBtn_SdMnyToGrp->setEnabled(true);
}

void TDlgQXGrpMny::dRec_SdMnyToGrp_Err(int32_t code)
{
    SBtn_SdMnyToGrp->setEnabled(true);
    // Code 13011 gets the same text as the check of the own copper in dReq_SdMnyToGrp, so the user
    // reads one message whether the client or the server refuses.
    Show_KZFMsgDlg(code == 13011 ? mnyTxt("USGP_SDMNY_OVFWSF") : mnyTxt("USGP_MNY_OPEFAIL"));
}

// ---- page 7: payouts to members -------------------------------------------------------------------------------

void TDlgQXGrpMny::ini_GrpUserListData()
{
    TKZUserGroup *m = model();
    // gpallbh_list is filled in step with the combo box. Entries 0 and 1 are fixed, so entry i
    // belongs to gpallbh_list[i - 2]: entry 4 is the unit at index 2. Both must always be rebuilt
    // together.
    gpallbh_list.clear();
    const QSignalBlocker b(CmBox_UsLstSel);
    CmBox_UsLstSel->clear();
    CmBox_UsLstSel->addItem(mnyTxt("USGP_MNY_USLSTALL"));
    CmBox_UsLstSel->addItem(mnyTxt("USGP_MNY_USLSTNOTBH"));
    if (m)
        for (const KZUsGrp_GUnit *u : m->get_GroupAllBranch())
            if (u && u->gunit_id != GUNIT_DEFAULT) {
                gpallbh_list << u->gunit_id;
                CmBox_UsLstSel->addItem(u->gunit_name);
            }
    CmBox_UsLstSel->setCurrentIndex(0);
    // Setting the index does not send activated, so the member list is filled by this direct call.
    CmBox_UsLstSelChange(0);
}

void TDlgQXGrpMny::CmBox_UsLstSelChange(int idx)
{
    TKZUserGroup *m = model();
    // The picks are dropped with every change of unit. They belonged to the former list, and a
    // member could otherwise stand on both sides.
    LstVw_DspUsLst->clear();
    SBtn_DsMny_TrsRight->setEnabled(false);
    SBtn_DsMny_TrsLeft->setEnabled(false);
    SBtn_DspMny->setEnabled(false);
    QStringList ids;
    if (m) {
        QList<KZUsGrp_GUser *> us;
        if (idx == 0)
            us = m->get_GroupAllUser(true);
        else if (idx == 1)
            us = m->get_AllBnchUser(GUNIT_DEFAULT);
        else if (idx - 2 < gpallbh_list.size())
            us = m->get_AllBnchUser(gpallbh_list.at(idx - 2));
        for (const KZUsGrp_GUser *u : us)
            ids << u->guser_id;
    }
    // Up to three members keep the model's order; from four on, those with guser_iscnt are listed
    // first.
    fill_Users(LstVw_GpUsLst, ids, ids.size() > 3);
}

void TDlgQXGrpMny::SBtn_DsMny_TrsRightClick()
{
    // Read before the delete below, as the id goes with the row.
    const QString id = mnySelId(LstVw_GpUsLst);
    if (auto s = LstVw_GpUsLst->selectedItems(); !s.isEmpty())
        delete s.first();
    else
        return;
    fill_Users(LstVw_DspUsLst, mnyIds(LstVw_DspUsLst) << id, false);
    SBtn_DsMny_TrsRight->setEnabled(false);
    // Counts the rows instead of assuming one, because fill_Users leaves out a member who is no
    // longer in the club.
    SBtn_DspMny->setEnabled(LstVw_DspUsLst->topLevelItemCount() > 0);
}

void TDlgQXGrpMny::dReq_DspMnyToUser()
{
    TKZUserGroup *m = model();
    const int n = LstVw_DspUsLst->topLevelItemCount();
    if (n == 0) {
        Show_KZFMsgDlg(mnyTxt("USGP_MNY_ERRDSPNOUSER"));
        SBtn_DspMny->setEnabled(false);
        return;
    }
    // The amount is for each payee, not for all together; the text without commas is what is sent.
    const QString amountText = QString(Edit_DspMnyCt->text()).remove(QLatin1Char(','));
    int64_t amount = 0;
    if (!TTenroUtils::to_GetIntValBySplitMny(Edit_DspMnyCt->text(), amount)) {
        Show_KZFMsgDlg(mnyTxt("MNY_MNYINPUTERROR"));
        return;
    }
    // The remainder test makes 100 the smallest payout: 50 and 250 are refused, 100 and 300 pass.
    if (amount < 1 || amount % 100 != 0) {
        Show_KZFMsgDlg(mnyTxt("USGP_MNY_ERRDSPMYNOTFT"));
        return;
    }
    // Three payees at 500 need 1500, so a fund of 1400 is refused and one of 1500 is enough. The
    // division comes first because it cannot overflow, and n is at least 1 here. If get_MnyVal
    // returns false, this comparison is skipped and the request goes on.
    int64_t fund = 0;
    // payees x amount in 64 bits, checked: a product past the range is more than any fund.
    if (m && TKZGpFundMnger::get_MnyVal(m->group_mnycount, fund)
        && (amount > std::numeric_limits<int64_t>::max() / n || int64_t(n) * amount > fund)) {
        Show_KZFMsgDlg(mnyTxt("USGP_MNY_ERRDSPMOVFLOW"));
        return;
    }
    // Members may have left the club since they were picked, so only ids the model still knows are
    // sent. The fund was compared with the full number of rows, which can only be stricter than
    // needed.
    QStringList ids;
    for (const QString &id : mnyIds(LstVw_DspUsLst))
        if (m && m->getUserRcd(id))
            ids << id;
    // Nobody picked is left in the club: the page goes back to the list of all members so that the
    // choice starts from current data.
    if (ids.isEmpty()) {
        CmBox_UsLstSel->setCurrentIndex(0);
        CmBox_UsLstSelChange(0);
        Show_KZFMsgDlg(mnyTxt("USGP_MNY_ERRDSPUSCHGE"));
        return;
    }
    m_Net->dReq_GnGrp_DspMnyToUser(amountText, LbEdt_DspRemark->text().trimmed(), ids);
    SBtn_DspMny->setEnabled(false);
    Label_DspMnyOpeNote->setText(mnyTxt("CAP_WAITMSG_DATAUPD"));
    Label_DspMnyOpeNote->show();
}

void TDlgQXGrpMny::dRec_DspMnyOpeOK(const TKZQXGroupDspMnyObj *rec)
{
    SBtn_DspMny->setEnabled(true);
    Label_DspMnyOpeNote->setText(mnyTxt("USGP_MNY_OPEOK"));
    Label_DspMnyOpeNote->show();
    if (!rec)
        return;
    TKZUserGroup *m = model();
    QStringList names;
    for (const QString &id : rec->dpmny_uslst) {
        // Falls back to the id for a receiver the model does not know, so the row still names each
        // one.
        const KZUsGrp_GUser *u = m ? m->getUserRcd(id) : nullptr;
        names << (u ? u->guser_name : id);
    }
    mnyAddRows(LstVw_His[HIS_DRP], {row(rec, names)}, true);
}

// Takes the plain outcome of a payout, while dRec_DspMnyOpeOK also brings a record for the
// history. Both turn the button on again, which dReq_DspMnyToUser had switched off.
void TDlgQXGrpMny::dRec_DspMnyOpeResult(bool ok, int32_t code)
{
    SBtn_DspMny->setEnabled(true);
    if (ok) {
        Label_DspMnyOpeNote->setText(mnyTxt("USGP_MNY_OPEOK"));
        Label_DspMnyOpeNote->show();
        return;
    }
    // A refusal is told, with the server's reason where it gave one.
    QString t = mnyTxt("USGP_MNY_OPEFAIL");
    // Two codes have a reason of their own, set into a common sentence. Any other code keeps the
    // general failure text.
    if (code == 13001)
        t = TTenroUtils::fill_Pmt(mnyTxt("USGP_ERR_OPENORESULT"), 1, mnyTxt("USGP_ERR_NOFDMNGER"));
    else if (code == 13013)
        t = TTenroUtils::fill_Pmt(mnyTxt("USGP_ERR_OPENORESULT"), 1, mnyTxt("USGP_ERR_MNYOFGRFD"));
    Label_DspMnyOpeNote->setText(t);
    Label_DspMnyOpeNote->show();
}

// ---- page 8: payout to an outside user -----------------------------------------------------------------------------

void TDlgQXGrpMny::dReq_DspMnyToOthUs()
{
    TKZUserGroup *m = model();
    const TKZPmtRuleVals *v = vals();
    // The radio decides both which field is read and how the server is told to take the name, so
    // the two cannot disagree.
    const bool byId = Rbn_DMyOtUs_ID->isChecked();
    const QString target = (byId ? Edt_DMyOtUs_ID : Edt_DMyOtUs_NK)->text().trimmed();
    if (target.isEmpty()) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(mnyTxt("MSG_DATAEP_ERRIPT"), 1,
                                             QStringLiteral("『 ") + mnyTxt(byId ? "CAP_USERID" : "CAP_USNICK")
                                                 + QStringLiteral(" 』")));
        return;
    }
    int32_t amount = 0;
    const int32_t unit = v && v->pmt_gpdpmnyothus_unit > 0 ? v->pmt_gpdpmnyothus_unit : 1;
    // Without the table nothing can be checked and the payout is refused. With a unit of 500 and a
    // maximum of 100000, 750 is no multiple, 1000 passes and 100500 is too much.
    if (!v || !TTenroUtils::to_GetIntValBySplitMny(LbEdt_DMyOtUs_Cut->text(), amount) || amount < unit
        || amount % unit != 0 || amount > v->pmt_gpdpmnyothus_max) {
        Show_KZFMsgDlg(othUsErrNote());
        return;
    }
    // The commission comes on top of the payout, and the fund has to cover both. At a rate of
    // 0.02, a payout of 1000 costs 20 more, so a fund of 1010 is refused although it would cover
    // the amount alone.
    const int64_t comm = get_Commission(amount, v->mnyfe_gptous);
    const int64_t total = int64_t(amount) + comm;
    int64_t fund = 0;
    if (m && TKZGpFundMnger::get_MnyVal(m->group_mnycount, fund) && fund < total) {
        QString t =
            TTenroUtils::fill_Pmt(mnyTxt("USGP_SDMNY_OVFCLR"), 1, TTenroUtils::to_splitMoneyStr(int64_t(amount)));
        t = TTenroUtils::fill_Pmt(t, 2, TTenroUtils::to_splitMoneyStr(comm));
        t = TTenroUtils::fill_Pmt(t, 3, TTenroUtils::to_splitMoneyStr(total));
        Show_KZFMsgDlg(mnyTxt("USGP_MNY_ERRDSPMOVFLOW") + QStringLiteral(" < ") + t + QStringLiteral(">"));
        return;
    }
    // Only the amount is sent; the commission worked out above serves the check and its message.
    m_Net->dSnd_GnGrp_DspMnyOthUs(byId, target, amount, LbEdt_DMyOtUs_Note->text().trimmed());
    SBtn_DMyOtUs->setEnabled(false);
    SLbl_DMyOtUs_Note->setText(mnyTxt("CAP_WAITMSG_DATAUPD"));
}

void TDlgQXGrpMny::dRec_DspMnyToOthUs_OK(const TKZQXGroupDspMnyObj *rec)
{
    SBtn_DMyOtUs->setEnabled(true);
    // The short text stands if the reply has no record or no receiver, because the longer one
    // needs the first entry of the user list.
    QString t = mnyTxt("MSG_OPE_OK");
    if (rec && !rec->dpmny_uslst.isEmpty()) {
        t = TTenroUtils::fill_Pmt(TTenroUtils::fill_Pmt(mnyTxt("USGP_MSG_DPMNYOTHUSOK"), 1, mnySplit(rec->dpmny_count)),
                                  2, rec->dpmny_uslst.first());
        bool ok = false;
        // The commission is text in the record. It is added to the message only if it is a number
        // above zero, so an empty field adds nothing.
        const qlonglong c = rec->dpmny_comm.toLongLong(&ok);
        if (ok && c > 0)
            t += TTenroUtils::fill_Pmt(mnyTxt("MNY_COMMSIN"), 1, mnySplit(rec->dpmny_comm)); // brackets its own
    }
    SLbl_DMyOtUs_Note->setText(t);
}

void TDlgQXGrpMny::dRec_DspMnyToOthUs_ERR(int32_t code)
{
    SBtn_DMyOtUs->setEnabled(true);
    QString t;
    switch (code) {
    case 13001: t = TTenroUtils::fill_Pmt(mnyTxt("USGP_ERR_OPENORESULT"), 1, mnyTxt("USGP_ERR_NOFDMNGER")); break;
    case 13013: t = TTenroUtils::fill_Pmt(mnyTxt("USGP_ERR_OPENORESULT"), 1, mnyTxt("USGP_ERR_MNYOFGRFD")); break;
    case 13020: t = mnyTxt("MSG_OPE_FAIL") + QStringLiteral(" : ") + mnyTxt("ERR_QXCT_CTPSUSNTEXT"); break;
    // The server's refusal of the amount is explained with the same limits note as the check in
    // dReq_DspMnyToOthUs.
    case 13021: t = mnyTxt("MSG_OPE_FAIL") + QStringLiteral(" : ") + othUsErrNote(); break;
    default: t = mnyTxt("ERR_QXCT_INISCRSYS"); break;
    }
    SLbl_DMyOtUs_Note->setText(t);
}

// ---- page 9: fund manager ----------------------------------------------------------------------------------------

void TDlgQXGrpMny::ini_GrpMngUsListData()
{
    TKZUserGroup *m = model();
    SBtn_OpMny_TsRight->setEnabled(false);
    SBtn_OpMny_TsLeft->setEnabled(false);
    SBtn_AuthMnyMng->setEnabled(false);
    // Splits the club's managers into the one who holds the fund now and the candidates. If the
    // holder is not among those managers, the right-hand list stays empty and a candidate can be
    // moved at once.
    QStringList cand, mng;
    if (m)
        for (const KZUsGrp_GUser *u : m->get_GroupAllMnger())
            (u->guser_id == m->group_mnyopeusid ? mng : cand) << u->guser_id;
    fill_Users(LstVw_DpMngLst, cand, false);
    fill_Users(LstVw_MnyMngUs, mng, false);
}

void TDlgQXGrpMny::SBtn_OpMny_TsRightClick()
{
    SBtn_OpMny_TsRight->setEnabled(false);
    const QString id = mnySelId(LstVw_DpMngLst);
    auto s = LstVw_DpMngLst->selectedItems();
    // Tested again although the arrow should be off in these cases, so that the right-hand list
    // never gets a second row.
    if (s.isEmpty() || LstVw_MnyMngUs->topLevelItemCount() > 0)
        return;
    delete s.first();
    fill_Users(LstVw_MnyMngUs, {id}, false);
    TKZUserGroup *m = model();
    // The apply button comes on only for a real change. Moving the present manager out and back
    // again leaves it off, as there is nothing to send.
    SBtn_AuthMnyMng->setEnabled(LstVw_MnyMngUs->topLevelItemCount() > 0 && m && id != m->group_mnyopeusid);
}

void TDlgQXGrpMny::dReq_ChgFndMnger()
{
    TKZUserGroup *m = model();
    const QStringList ids = mnyIds(LstVw_MnyMngUs);
    // The candidate may have left the club while the dialog was open, so the record is looked up
    // once more before sending.
    if (ids.isEmpty() || !m || !m->getUserRcd(ids.first())) {
        Show_KZFMsgDlg(mnyTxt("USGP_MNY_ERRDSPUSCHGE"));
        return;
    }
    m_Net->dReq_GnGrp_VdMnyOpeUser(ids.first());
    SBtn_AuthMnyMng->setEnabled(false);
    Label_VdMnyMngNote->setText(mnyTxt("CAP_WAITMSG_DATAUPD"));
}

void TDlgQXGrpMny::dRec_VdMnyOpeUser(const QString &usid)
{
    // The lists are rebuilt from the fund manager's id in the model, not from usid, so the model
    // must hold the new manager before this method is called.
    ini_GrpMngUsListData();
    Label_VdMnyMngNote->setText(mnyTxt("USGP_MNY_OPEOK"));
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    // The payout pages go with the office: a user who has just been appointed gains pages 6 and 7,
    // and one who has just been replaced loses them.
    const bool mine = me && usid == me->user_id;
    setPageShown(6, mine);
    setPageShown(7, mine);
    // A new fund manager needs the member list filled for the payout page. Someone who loses the
    // office while on one of these pages is sent to page 0, since hiding the button does not
    // change the page on show.
    if (mine)
        ini_GrpUserListData();
    else if (cur_Page() == 6 || cur_Page() == 7)
        sel_Page(0);
}

void TDlgQXGrpMny::dRec_VdMnyOpeUser_Err(int32_t)
{
    // The lists still hold the user's choice, so turning the button on lets the same appointment
    // be sent again.
    SBtn_AuthMnyMng->setEnabled(true);
    LstVw_DpMngLst->setEnabled(true);
    LstVw_MnyMngUs->setEnabled(true);
    Show_KZFMsgDlg(mnyTxt("USGP_MNY_OPEFAIL"));
}
