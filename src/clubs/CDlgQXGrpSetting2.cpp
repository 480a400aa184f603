// The club settings dialog: role rules, member lists, search and the seven pages.
#include "CDlgQXGrpSetting2.h"
#include "CKZGrpPics.h"
#include "CKZGrpUserSearch.h"

#include "CKZHanvoLogicDef.h"
#include "CKZUserGroup.h"
#include "CTenroLangKey.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "IDlgMainWnd.h"
#include "IKZGrpSetNet.h"
#include "IParamTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace grpsetting_detail {

QString txt(const char *key)
{
    return tenroText(key);
}

// Member lists show just the nickname. The user id travels with the row under ROLE_USID of column
// 0, where addRow stores it and idsOf, selId and moveSel read it back, so two members with the
// same nickname stay distinct. Single selection matters too: selId and moveSel look at the first
// selected row and would pass over any others.
QTreeWidget *makeList(QWidget *parent)
{
    auto *l = new QTreeWidget(parent);
    l->setColumnCount(1);
    l->setHeaderLabels({txt("CAP_USNICK")});
    l->setRootIsDecorated(false);
    l->setIconSize(QSize(20, 20));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// The caption over a member or unit list: bold, and blue for picks, dark red for what is to go.
enum TCapLook { CAP_BOLD, CAP_BLUE, CAP_RED };
// The look is used as an index into the colour table, so the order of TCapLook and that of the
// table must stay the same. Plain text format keeps a caption from being read as markup.
QLabel *listCap(QWidget *parent, const QString &text, TCapLook look)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    static const char *const colours[] = {"", "color:#0000ff;", "color:#800000;"};
    l->setStyleSheet(QStringLiteral("font-weight:bold;") + QLatin1String(colours[look]));
    return l;
}
QLabel *listCap(QWidget *parent, const char *key, TCapLook look)
{
    return listCap(parent, txt(key), look);
}
// The caption of an input field; a click on it goes to the field.
QLabel *fieldCap(QWidget *parent, const char *key, QWidget *field)
{
    auto *l = new QLabel(txt(key) + QStringLiteral(" : "), parent);
    l->setBuddy(field);
    return l;
}

// Buttons start disabled unless the caller asks otherwise: arrows wait for a selection and action
// buttons for a row among the picks. Those whose click handler does its own checks, such as
// search, add unit or send mail, are made with true.
QPushButton *makeBtn(QWidget *parent, const QString &cap, bool enabled = false)
{
    auto *b = new QPushButton(cap, parent);
    b->setEnabled(enabled);
    return b;
}

QStringList idsOf(const QTreeWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        out << l->topLevelItem(i)->data(0, TDlgQXGrpSetting2::ROLE_USID).toString();
    return out;
}

// An empty string means that nothing is selected; the selection handlers test for just that.
QString selId(const QTreeWidget *l)
{
    const QList<QTreeWidgetItem *> s = l->selectedItems();
    return s.isEmpty() ? QString() : s.first()->data(0, TDlgQXGrpSetting2::ROLE_USID).toString();
}

// Both calls are needed: clearing the selection alone leaves the current row in place. If a row
// was selected, this also fires itemSelectionChanged, so the handlers from wireSelection run
// before it returns, and code that sets button states should do so after the call.
void clearSel(QTreeWidget *l)
{
    l->clearSelection();
    l->setCurrentItem(nullptr);
}

} // namespace grpsetting_detail

using namespace grpsetting_detail;

// ---- rows ------------------------------------------------------------------------------------------

namespace grpsetting_detail {

// One row for a member the model holds; nothing for an unknown id. Offline members are grey.
QTreeWidgetItem *addRow(QTreeWidget *l, const TKZUserGroup *m, const QString &usid, bool top = false)
{
    // The row is built from the model's record and not from what another list displayed, so a
    // member who has left in the meantime gives nullptr and no row. Callers use that result to
    // tell a real move from a dropped one.
    const KZUsGrp_GUser *u = m ? m->getUserRcd(usid) : nullptr;
    if (!u)
        return nullptr;
    auto *it = new QTreeWidgetItem(QStringList{u->guser_name});
    it->setData(0, TDlgQXGrpSetting2::ROLE_USID, usid);
    TKZGrpPics::dress_UserRow(it, 0, *u);
    if (top)
        l->insertTopLevelItem(0, it);
    else
        l->addTopLevelItem(it);
    return it;
}

// Fills a list from ids; the "all" lists put online members first and keep the order otherwise.
void fillList(QTreeWidget *l, const TKZUserGroup *m, const std::set<QString> &ids, bool onlineFirst)
{
    // The set hands out its ids in sorted order, and the two halves keep that order. With A
    // offline, B online and C offline, onlineFirst gives B, A, C; without it everyone goes to the
    // first half and the list reads A, B, C. Ids without a record are left out.
    l->clear();
    QStringList on, off;
    for (const QString &id : ids) {
        const KZUsGrp_GUser *u = m ? m->getUserRcd(id) : nullptr;
        if (!u)
            continue;
        (onlineFirst && !u->guser_iscnt ? off : on) << id;
    }
    for (const QString &id : on + off)
        addRow(l, m, id);
}

// Moves the selected row of src to the end of dst; a row whose member is gone is only dropped.
bool moveSel(QTreeWidget *src, QTreeWidget *dst, const TKZUserGroup *m)
{
    const QList<QTreeWidgetItem *> s = src->selectedItems();
    if (s.isEmpty())
        return false;
    // The id is copied before the row is deleted, since the row owns the data it is read from.
    // Deleting a tree item also takes it out of its tree.
    const QString id = s.first()->data(0, TDlgQXGrpSetting2::ROLE_USID).toString();
    delete s.first();
    // Qt may make a neighbouring row current after the deletion; clearing it stops a second click
    // on the arrow from moving a member nobody chose.
    clearSel(src);
    return addRow(dst, m, id) != nullptr;
}

} // namespace grpsetting_detail

// ---- creation ------------------------------------------------------------------------------------------

TDlgQXGrpSetting2::TDlgQXGrpSetting2(std::function<TKZUserGroup *()> model, IKZGrpSetNet *net)
    : m_Model(std::move(model)), m_Net(net)
{
    // The net pointer is kept as it is and used without a test when a request is sent, so it has
    // to be valid for as long as the dialog lives. The model is asked for through a function at
    // each use and may be null; the lists are then simply empty.
    setObjectName(QStringLiteral("DlgQXGrpSetting2"));
    resize(720, 590);
    apply_MainSkin();
    veil_Content(); // its captions are dark
    set_S_Title(txt("USGP_ST_DLGCAP"));
    auto *root = new QHBoxLayout(Panel_SPF_ContBase);
    auto *left = new QVBoxLayout;
    // The position of a caption is the page index used by buildPage, sel_Page and to_SetShow.
    // Moving an entry means changing all of them together.
    const char *caps[] = {"USGP_ST_DPMNGCAP", "USGP_ST_USCAP",    "USGP_ST_BHADCAP", "USGP_ST_BHUSCAP",
                          "USGP_ST_BHADMCAP", "USGP_ST_BHRNMCAP", "USGP_MSG_SDGPCAP"};
    for (int i = 0; i < 7; ++i) {
        SBtn_Lft[size_t(i)] = makeBtn(this, txt(caps[i]), true);
        SBtn_Lft[size_t(i)]->setCheckable(true);
        left->addWidget(SBtn_Lft[size_t(i)]);
        connect(SBtn_Lft[size_t(i)], &QPushButton::clicked, this, [this, i] { sel_Page(i); });
    }
    left->addStretch(1);
    root->addLayout(left);
    // The pages sit in a panel of their own so that one setEnabled call can lock them all while a
    // mass mail is under way. The page buttons on the left are outside it and stay usable.
    Pnl_Content = new QWidget(this);
    auto *cl = new QVBoxLayout(Pnl_Content);
    cl->setContentsMargins(0, 0, 0, 0);
    PgCtrl = new QStackedWidget(Pnl_Content);
    for (int i = 0; i < 7; ++i)
        PgCtrl->addWidget(buildPage(i));
    cl->addWidget(PgCtrl);
    root->addWidget(Pnl_Content, 1);
    Pnl_WtInfoBase = new QWidget(this);
    auto *wl = new QVBoxLayout(Pnl_WtInfoBase);
    Lbl_WtMsg = new QLabel(txt("CAP_WAITMSG_DATAUPD"), Pnl_WtInfoBase);
    Lbl_WtMsg->setStyleSheet(QStringLiteral("color: rgb(128,0,0)"));
    wl->addWidget(Lbl_WtMsg);
    Pnl_WtInfoBase->hide();
    // This must come after the loop that builds the pages: it connects lists and buttons that
    // exist only once every buildPage call has run.
    wireSelection();

    // The cost note for the mail page is composed once, here, and kept in gpmail_sdnt_val. It
    // stays empty when there is no rule table or the fee is not above zero. The ready-made fee
    // text is preferred, and the plain number stands in when that text is empty.
    const TKZPmtRuleVals *pv = tenroCtx().CNTRULE_DIC ? &tenroCtx().CNTRULE_DIC->get_RuleVals() : nullptr;
    if (pv && pv->pmt_gpmail_csmfee > 0) {
        QString t = TTenroUtils::fill_Pmt(txt("UMIL_GPMNT2"), 1,
                                          QLatin1Char(' ') + QString::number(pv->pmt_gpmail_freect) + QLatin1Char(' '));
        const QString fee =
            pv->pmt_gpmail_csmfee_str.isEmpty() ? QString::number(pv->pmt_gpmail_csmfee) : pv->pmt_gpmail_csmfee_str;
        t = TTenroUtils::fill_Pmt(
            t, 2, QLatin1Char(' ') + TTenroUtils::fill_Pmt(txt("SMAIL_RWD_COP"), 1, fee) + QLatin1Char(' '));
        gpmail_sdnt_val = QStringLiteral("    ") + t;
    }
}

TDlgQXGrpSetting2::~TDlgQXGrpSetting2() = default;

// Builds one page, with idx 0 to 6 standing for pages 1 to 7 of the section headings. The page is
// created without a parent because the stacked widget takes it over when it is added. No member
// data is filled in here; load_All does that when the dialog is shown.
QWidget *TDlgQXGrpSetting2::buildPage(int idx)
{
    auto *pg = new QWidget;
    auto *g = new QGridLayout(pg);
    // Adds a search field and its button under a list. The field and button are passed as
    // references to the members to be set, while the click handler captures a copy of the field
    // pointer, because the parameter itself is gone by the time of the click.
    auto search = [&](QLineEdit *&ed, QPushButton *&btn, QTreeWidget *list, QGridLayout *into, int row) {
        ed = new QLineEdit(pg);
        btn = makeBtn(pg, txt("USGP_CAP_SRUSER"), true);
        into->addWidget(ed, row, 0);
        into->addWidget(btn, row, 1);
        connect(btn, &QPushButton::clicked, this, [this, ed = ed, list] { do_SearchUser(list, ed->text()); });
    };
    // Gives a unit page two faces in the same place: a note for a club without units, and a panel
    // with the real controls. Slots 0, 1 and 2 belong to page indexes 3, 4 and 5, and
    // bhInfo_Chg_Set shows one face and hides the other. The returned grid lies inside the panel,
    // so what is put into it vanishes along with it.
    auto noUnits = [&](int slot) {
        auto *lbl = new QLabel(txt("USGP_MSG_BHNONE"), pg);
        Lbl_NoUnits[size_t(slot)] = lbl;
        if (slot == 1)
            Label_BHNo_BAdmSet = lbl;
        g->addWidget(lbl, 0, 0, 1, 4);
        auto *base = new QWidget(pg);
        Pnl_UnitPages[size_t(slot)] = base;
        g->addWidget(base, 1, 0, 1, 4);
        return new QGridLayout(base);
    };
    switch (idx) {
    case 0: {
        LstVw_DM_AllUs = makeList(pg);
        LstVw_DM_Add = makeList(pg);
        LstVw_DM_Ndm = makeList(pg);
        LstVw_DM_Del = makeList(pg);
        SBtn_DpMng_TrsRight = makeBtn(pg, QStringLiteral(">"));
        SBtn_DpMng_TrsLeft = makeBtn(pg, QStringLiteral("<"));
        SBtn_DpMng_TrsBtm = makeBtn(pg, QStringLiteral(">"));
        SBtn_DpMng_TrsUp = makeBtn(pg, QStringLiteral("<"));
        SBtn_DpMng_Add = makeBtn(pg, txt("USGP_ST_DMADDBT"));
        SBtn_DpMng_Del = makeBtn(pg, txt("USGP_ST_DMDELBT"));
        Label_Dp_AllUser = listCap(pg, "USGP_ST_DMALLOTHER", CAP_BOLD);
        Label_Dp_Add = listCap(pg, "USGP_ST_DMADDLB", CAP_BLUE);
        Label_Dp_Ndm = listCap(pg, "USGP_ST_DMNDMLB", CAP_BOLD);
        Label_Dp_Del = listCap(pg, "USGP_ST_DMDELLB", CAP_RED);
        Label_DpMngSet_Note =
            listCap(pg, TTenroUtils::fill_Pmt(txt("USGP_ST_DMNOTE"), 1, QString::number(MAX_DPMNG)), CAP_RED);
        // Candidates and picks above, deputies and those to be relieved below; the arrows between.
        g->addWidget(Label_Dp_AllUser, 0, 0, 1, 2);
        g->addWidget(Label_Dp_Add, 0, 3);
        g->addWidget(LstVw_DM_AllUs, 1, 0, 2, 2);
        g->addWidget(SBtn_DpMng_TrsRight, 1, 2, Qt::AlignBottom);
        g->addWidget(SBtn_DpMng_TrsLeft, 2, 2, Qt::AlignTop);
        g->addWidget(LstVw_DM_Add, 1, 3, 2, 1);
        search(LbEdt_SUser_Mng, SBtn_SUser_Mng, LstVw_DM_AllUs, g, 3);
        g->addWidget(SBtn_DpMng_Add, 3, 3);
        g->addWidget(Label_Dp_Ndm, 4, 0, 1, 2);
        g->addWidget(Label_Dp_Del, 4, 3);
        g->addWidget(LstVw_DM_Ndm, 5, 0, 2, 2);
        g->addWidget(SBtn_DpMng_TrsBtm, 5, 2, Qt::AlignBottom);
        g->addWidget(SBtn_DpMng_TrsUp, 6, 2, Qt::AlignTop);
        g->addWidget(LstVw_DM_Del, 5, 3, 2, 1);
        g->addWidget(SBtn_DpMng_Del, 7, 3);
        g->addWidget(Label_DpMngSet_Note, 8, 0, 1, 4);
        // This arrow has a handler of its own because the number of deputies is limited. The other
        // three move rows without a limit and share wireArrow.
        connect(SBtn_DpMng_TrsRight, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_DpMng_TrsRightClick);
        // The last two arguments are the same for both arrows of a pair: the action button depends
        // on the picks list whichever way a row went. Taking the last pick back with the left
        // arrow therefore switches the add button off.
        wireArrow(SBtn_DpMng_TrsLeft, LstVw_DM_Add, LstVw_DM_AllUs, SBtn_DpMng_Add, LstVw_DM_Add);
        wireArrow(SBtn_DpMng_TrsBtm, LstVw_DM_Ndm, LstVw_DM_Del, SBtn_DpMng_Del, LstVw_DM_Del);
        wireArrow(SBtn_DpMng_TrsUp, LstVw_DM_Del, LstVw_DM_Ndm, SBtn_DpMng_Del, LstVw_DM_Del);
        connect(SBtn_DpMng_Add, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_DpMng_AddClick);
        connect(SBtn_DpMng_Del, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_DpMng_DelClick);
        break;
    }
    case 1: {
        LstVw_US_AllUs = makeList(pg);
        LstVw_US_Del = makeList(pg);
        SBtn_UsSet_TrsRight = makeBtn(pg, QStringLiteral(">"));
        SBtn_UsSet_TrsLeft = makeBtn(pg, QStringLiteral("<"));
        SBtn_TickOffUser = makeBtn(pg, txt("USGP_ST_USDELBT"));
        Label_US_AllUs = listCap(pg, "USGP_ST_USALLLB", CAP_BOLD);
        Label_US_Del = listCap(pg, "USGP_ST_USDELLB", CAP_RED);
        g->addWidget(Label_US_AllUs, 0, 0, 1, 2);
        g->addWidget(Label_US_Del, 0, 3);
        g->addWidget(LstVw_US_AllUs, 1, 0, 2, 2);
        g->addWidget(SBtn_UsSet_TrsRight, 1, 2, Qt::AlignBottom);
        g->addWidget(SBtn_UsSet_TrsLeft, 2, 2, Qt::AlignTop);
        g->addWidget(LstVw_US_Del, 1, 3, 2, 1);
        search(LbEdt_SUser_Nrm, SBtn_SUser_Nrm, LstVw_US_AllUs, g, 3);
        g->addWidget(SBtn_TickOffUser, 3, 3);
        wireArrow(SBtn_UsSet_TrsRight, LstVw_US_AllUs, LstVw_US_Del, SBtn_TickOffUser, LstVw_US_Del);
        wireArrow(SBtn_UsSet_TrsLeft, LstVw_US_Del, LstVw_US_AllUs, SBtn_TickOffUser, LstVw_US_Del);
        connect(SBtn_TickOffUser, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_TickOffUserClick);
        break;
    }
    case 2: {
        LstVw_BAD_All = new QTreeWidget(pg);
        LstVw_BAD_All->setRootIsDecorated(false);
        LstVw_BAD_All->setIconSize(QSize(24, 24));
        // The column order is relied on elsewhere: sort_BchList chooses its comparison by column
        // number, bch_DelOne reads the id from column 0 and bch_BchReName writes the name to
        // column 1.
        LstVw_BAD_All->setHeaderLabels(
            {txt("USGP_ST_BHCPID"), txt("USGP_ST_BHCPNAME"), txt("USGP_ST_BHCPCHSTYPE"), txt("USGP_ST_BHCPLEVEL")});
        Edit_BAD_Name = new QLineEdit(pg);
        Edit_BAD_Name->setMaxLength(20);
        CBox_BAD_ChsTp = new QComboBox(pg);
        // The position in this box is sent as the game kind of a new unit, so the order must match
        // the kinds that userScore tells apart: 0, 1 and 2.
        CBox_BAD_ChsTp->addItems({txt("CAP_CPGO"), txt("CAP_CPCCHS"), txt("CAP_CPICHS")});
        CBox_BAD_Level = new QComboBox(pg);
        for (const char *k : {"USGP_LEVEL_1", "USGP_LEVEL_2", "USGP_LEVEL_3", "USGP_LEVEL_4"})
            CBox_BAD_Level->addItem(txt(k));
        SBtn_Bch_Add = makeBtn(pg, txt("USGP_ST_BHAODADDBT"), true);
        SBtn_Bch_Del = makeBtn(pg, txt("USGP_ST_BHAODDELBT"));
        Label_BchAddOrDel_Note = new QLabel(pg);
        Label_BAD_All = listCap(pg, "USGP_ST_BHAODALL", CAP_BOLD);
        // The captions take their fields as buddies, so the fields have to exist before this
        // point.
        Label_BAD_Add = fieldCap(pg, "USGP_ST_BHAODADDLB", Edit_BAD_Name);
        Label_BAD_ChsTp = fieldCap(pg, "USGP_ST_BHAODCHSTP", CBox_BAD_ChsTp);
        Label_BAD_Level = fieldCap(pg, "USGP_ST_BHAODLEVEL", CBox_BAD_Level);
        g->addWidget(Label_BAD_All, 0, 0, 1, 4);
        g->addWidget(LstVw_BAD_All, 1, 0, 1, 4);
        g->addWidget(SBtn_Bch_Del, 2, 3);
        g->addWidget(Label_BAD_Add, 3, 0);
        g->addWidget(Label_BAD_ChsTp, 3, 1);
        g->addWidget(Label_BAD_Level, 3, 2);
        g->addWidget(Edit_BAD_Name, 4, 0);
        g->addWidget(CBox_BAD_ChsTp, 4, 1);
        g->addWidget(CBox_BAD_Level, 4, 2);
        g->addWidget(SBtn_Bch_Add, 4, 3);
        g->addWidget(Label_BchAddOrDel_Note, 5, 0, 1, 4);
        g->setColumnStretch(0, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 1);
        connect(SBtn_Bch_Add, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_Bch_AddClick);
        connect(SBtn_Bch_Del, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_Bch_DelClick);
        LstVw_BAD_All->header()->setSectionsClickable(true);
        connect(LstVw_BAD_All->header(), &QHeaderView::sectionClicked, this, &TDlgQXGrpSetting2::sort_BchList);
        connect(LstVw_BAD_All, &QTreeWidget::itemSelectionChanged, this,
                [this] { SBtn_Bch_Del->setEnabled(!LstVw_BAD_All->selectedItems().isEmpty()); });
        break;
    }
    case 3: {
        QGridLayout *b = noUnits(0);
        CBox_BHUS_Sel = new QComboBox(pg);
        LstVw_BHUS_All = makeList(pg);
        LstVw_BHUS_Add = makeList(pg);
        LstVw_BHUS_Ndm = makeList(pg);
        LstVw_BHUS_Del = makeList(pg);
        SBtn_BHUS_TrsRight = makeBtn(pg, QStringLiteral(">"));
        SBtn_BHUS_TrsLeft = makeBtn(pg, QStringLiteral("<"));
        SBtn_BHUS_TrsBtm = makeBtn(pg, QStringLiteral(">"));
        SBtn_BHUS_TrsUp = makeBtn(pg, QStringLiteral("<"));
        SBtn_BhUser_Add = makeBtn(pg, txt("USGP_ST_BHUSADDBT"));
        SBtn_BhUser_Del = makeBtn(pg, txt("USGP_ST_BHUSDELBT"));
        Label_BHUS_ScoreNote = new QLabel(pg);
        Label_BHUS_Sel = fieldCap(pg, "USGP_ST_BHUSSEL", CBox_BHUS_Sel);
        Label_BHUS_Sel->setStyleSheet(QStringLiteral("font-weight:bold"));
        Label_BHUS_All = listCap(pg, "USGP_ST_BHUSALLLB", CAP_BOLD);
        Label_BHUS_Add = listCap(pg, "USGP_ST_BHUSADDLB", CAP_BLUE);
        Label_BHUS_NDm = listCap(pg, "USGP_ST_BHUSNMD", CAP_BOLD);
        Label_BHUS_Del = listCap(pg, "USGP_ST_BHUSDELLB", CAP_RED);
        auto *sel = new QHBoxLayout;
        sel->addWidget(Label_BHUS_Sel);
        sel->addWidget(CBox_BHUS_Sel, 1);
        b->addLayout(sel, 0, 0, 1, 4);
        b->addWidget(Label_BHUS_All, 1, 0);
        b->addWidget(Label_BHUS_Add, 1, 2);
        b->addWidget(LstVw_BHUS_All, 2, 0, 2, 1);
        b->addWidget(SBtn_BHUS_TrsRight, 2, 1, Qt::AlignBottom);
        b->addWidget(SBtn_BHUS_TrsLeft, 3, 1, Qt::AlignTop);
        b->addWidget(LstVw_BHUS_Add, 2, 2, 2, 1);
        b->addWidget(SBtn_BhUser_Add, 2, 3, Qt::AlignTop);
        b->addWidget(Label_BHUS_NDm, 4, 0);
        b->addWidget(Label_BHUS_Del, 4, 2);
        b->addWidget(LstVw_BHUS_Ndm, 5, 0, 2, 1);
        b->addWidget(SBtn_BHUS_TrsBtm, 5, 1, Qt::AlignBottom);
        b->addWidget(SBtn_BHUS_TrsUp, 6, 1, Qt::AlignTop);
        b->addWidget(LstVw_BHUS_Del, 5, 2, 2, 1);
        b->addWidget(SBtn_BhUser_Del, 5, 3, Qt::AlignTop);
        b->addWidget(Label_BHUS_ScoreNote, 7, 0, 1, 2);
        b->addWidget(
            new QLabel(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHUSERLIMITNOTE"), 1, QString::number(MAX_UNITUSERS)), pg),
            8, 0, 1, 4);
        search(LbEdt_SUser_Brh, SBtn_SUser_Brh, LstVw_BHUS_All, b, 9);
        // The signal activated comes from a choice made by the user, not from setCurrentIndex.
        // Code that changes the unit itself must therefore call bhus_UnitChange or unitScoreState
        // on its own.
        connect(CBox_BHUS_Sel, &QComboBox::activated, this, [this](int pos) { bhus_UnitChange(pos); });
        connect(SBtn_BHUS_TrsRight, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_BHUS_TrsRightClick);
        wireArrow(SBtn_BHUS_TrsLeft, LstVw_BHUS_Add, LstVw_BHUS_All, SBtn_BhUser_Add, LstVw_BHUS_Add);
        wireArrow(SBtn_BHUS_TrsBtm, LstVw_BHUS_Ndm, LstVw_BHUS_Del, SBtn_BhUser_Del, LstVw_BHUS_Del);
        wireArrow(SBtn_BHUS_TrsUp, LstVw_BHUS_Del, LstVw_BHUS_Ndm, SBtn_BhUser_Del, LstVw_BHUS_Del);
        // A double click moves as the arrow does, with the same checks.
        connect(LstVw_BHUS_All, &QTreeWidget::itemDoubleClicked, this, [this] { SBtn_BHUS_TrsRightClick(); });
        connect(SBtn_BhUser_Add, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_BhUser_AddClick);
        connect(SBtn_BhUser_Del, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_BhUser_DelClick);
        break;
    }
    case 4: {
        QGridLayout *b = noUnits(1);
        CBox_BMG_Sel = new QComboBox(pg);
        LstVw_BMG_NUsList = makeList(pg);
        LstVw_BMG_NAdm = makeList(pg);
        SBtn_BMG_TrsBtm = makeBtn(pg, QStringLiteral(">"));
        SBtn_BMG_TrsUp = makeBtn(pg, QStringLiteral("<"));
        SBtn_BhAdmin_Set = makeBtn(pg, txt("USGP_ST_BHADMSETBT"));
        Label_BchAdminSet_Note =
            new QLabel(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHADMINSETNOTE"), 1, QString::number(MAX_UNITLEADERS)), pg);
        Label_BMG_Sel = fieldCap(pg, "USGP_ST_BHUSSEL", CBox_BMG_Sel);
        Label_BMG_NUsList = listCap(pg, "USGP_ST_BHUSNMD", CAP_BOLD);
        Label_BMG_NAdm = listCap(pg, "USGP_ST_BHADMCP", CAP_BLUE);
        auto *sel = new QHBoxLayout;
        sel->addWidget(Label_BMG_Sel);
        sel->addWidget(CBox_BMG_Sel, 1);
        b->addLayout(sel, 0, 0, 1, 4);
        b->addWidget(Label_BMG_NUsList, 1, 0);
        b->addWidget(Label_BMG_NAdm, 1, 2);
        b->addWidget(LstVw_BMG_NUsList, 2, 0, 2, 1);
        b->addWidget(SBtn_BMG_TrsBtm, 2, 1, Qt::AlignBottom);
        b->addWidget(SBtn_BMG_TrsUp, 3, 1, Qt::AlignTop);
        b->addWidget(LstVw_BMG_NAdm, 2, 2, 2, 1);
        b->addWidget(SBtn_BhAdmin_Set, 2, 3, Qt::AlignTop);
        b->addWidget(Label_BchAdminSet_Note, 4, 0, 1, 4);
        connect(CBox_BMG_Sel, &QComboBox::activated, this, [this](int) { bmg_UnitChange(); });
        connect(SBtn_BMG_TrsBtm, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_BMG_TrsBtmClick);
        // Taking the leader out of the right list leaves it empty, and that is a valid thing to
        // submit: SBtn_BhAdmin_SetClick then sends an empty id for the unit. That is why the set
        // button is enabled after this move as well.
        connect(SBtn_BMG_TrsUp, &QPushButton::clicked, this, [this] {
            SBtn_BMG_TrsUp->setEnabled(false);
            if (moveSel(LstVw_BMG_NAdm, LstVw_BMG_NUsList, model()))
                SBtn_BhAdmin_Set->setEnabled(true);
        });
        connect(SBtn_BhAdmin_Set, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_BhAdmin_SetClick);
        break;
    }
    case 5: {
        QGridLayout *b = noUnits(2);
        CBox_BHNM_Sel = new QComboBox(pg);
        Edit_BHNM_NewM = new QLineEdit(pg);
        Edit_BHNM_NewM->setMaxLength(20);
        SBtn_BhRenM_Set = makeBtn(pg, txt("USGP_ST_BHNNMBT"), true);
        Label_BHNM_Sel = fieldCap(pg, "USGP_ST_BHUSSEL", CBox_BHNM_Sel);
        Label_BHNM_NewM = fieldCap(pg, "USGP_ST_BHNNMLB", Edit_BHNM_NewM);
        b->addWidget(Label_BHNM_Sel, 0, 0);
        b->addWidget(CBox_BHNM_Sel, 0, 1);
        b->addWidget(Label_BHNM_NewM, 1, 0);
        b->addWidget(Edit_BHNM_NewM, 1, 1);
        b->addWidget(SBtn_BhRenM_Set, 1, 2);
        b->setColumnStretch(1, 1);
        b->setRowStretch(2, 1);
        // This box reacts to every change of index, also one made by code, so that the name field
        // follows the chosen unit. While bhInfo_Chg_Set refills the box its signals are blocked,
        // and the field is set there by hand.
        connect(CBox_BHNM_Sel, &QComboBox::currentIndexChanged, this, [this](int) {
            if (const KZUsGrp_GUnit *u = unitOf(unitAt(CBox_BHNM_Sel)))
                Edit_BHNM_NewM->setText(u->gunit_name);
        });
        connect(SBtn_BhRenM_Set, &QPushButton::clicked, this, &TDlgQXGrpSetting2::SBtn_BhRenM_SetClick);
        break;
    }
    default: {
        Edt_Sd_Title = new QLineEdit(txt("UMIL_NOTI"), pg);
        Edt_Sd_Title->setMaxLength(30);
        RhEdt_MsgGpSd = new QTextEdit(pg);
        RhEdt_MsgGpSd->setAcceptRichText(false);
        // A mass mail takes at most 200 characters.
        connect(RhEdt_MsgGpSd, &QTextEdit::textChanged, this, [this] {
            const QString t = RhEdt_MsgGpSd->toPlainText();
            if (t.size() <= 200)
                return;
            // Setting the text would emit textChanged again and enter this handler a second time,
            // hence the blocker. A paste of 250 characters ends up as its first 200.
            const QSignalBlocker block(RhEdt_MsgGpSd);
            RhEdt_MsgGpSd->setPlainText(t.left(200));
            // Replacing the whole text puts the cursor back at the start; without this line the
            // next typed character would land in front of the text.
            RhEdt_MsgGpSd->moveCursor(QTextCursor::End);
        });
        Chk_MailSdCur = new QCheckBox(txt("UMIL_GPMNT1"), pg);
        Chk_MailSdCur->setChecked(true);
        SBtn_MsgGpSd = makeBtn(pg, txt("USGP_MSG_DOSND"), true);
        Lbl_MsgGpSd_Nt = new QLabel(pg);
        Lbl_MsgGpSd_Nt->setTextFormat(Qt::PlainText);
        Lbl_MsgGpSd_Nt->setWordWrap(true);
        // The title's caption and the online box bold; the cost note bold dark red.
        Lbl_MsgGpSd_Nt->setStyleSheet(QStringLiteral("font-weight:bold;color:#800000"));
        Chk_MailSdCur->setStyleSheet(QStringLiteral("font-weight:bold"));
        auto *titleCap = new QLabel(txt("UMIL_TITE") + QStringLiteral(" : "), pg);
        titleCap->setObjectName(QStringLiteral("Lbl_Sd_Title"));
        titleCap->setStyleSheet(QStringLiteral("font-weight:bold"));
        g->addWidget(titleCap, 0, 0);
        g->addWidget(Edt_Sd_Title, 0, 1);
        g->addWidget(RhEdt_MsgGpSd, 1, 0, 1, 2);
        g->addWidget(Chk_MailSdCur, 2, 0);
        g->addWidget(SBtn_MsgGpSd, 2, 1);
        g->addWidget(Lbl_MsgGpSd_Nt, 3, 0, 1, 2);
        connect(SBtn_MsgGpSd, &QPushButton::clicked, this, &TDlgQXGrpSetting2::dNtSnd_MultMail);
        break;
    }
    }
    return pg;
}

// Enabling of the arrows by the selections (pages 1, 2, 4, 5).
void TDlgQXGrpSetting2::wireSelection()
{
    auto on = [this](QTreeWidget *l, auto f) { connect(l, &QTreeWidget::itemSelectionChanged, this, f); };
    // A selection in list a enables its arrow and takes the selection and arrow of b away.
    auto trade = [on](QTreeWidget *a, QPushButton *arrowA, QTreeWidget *b, QPushButton *arrowB) {
        // Clearing the other list fires that list's handler in turn. It finds nothing selected and
        // merely switches its own arrow off, so the two handlers do not keep calling each other.
        on(a, [a, arrowA, b, arrowB] {
            const bool s = !selId(a).isEmpty();
            arrowA->setEnabled(s);
            if (s) {
                clearSel(b);
                arrowB->setEnabled(false);
            }
        });
    };
    // Two lists that trade rows both ways.
    auto pair = [trade](QTreeWidget *a, QPushButton *arrowA, QTreeWidget *b, QPushButton *arrowB) {
        trade(a, arrowA, b, arrowB);
        trade(b, arrowB, a, arrowA);
    };
    // Picks not yet sent count towards the limit together with the present deputies. Were
    // MAX_DPMNG 5, then 3 deputies and 2 picks make 5, which is not below 5, and selecting another
    // candidate would not enable the arrow.
    on(LstVw_DM_AllUs, [this] {
        if (selId(LstVw_DM_AllUs).isEmpty()) {
            SBtn_DpMng_TrsRight->setEnabled(false);
        } else if (LstVw_DM_Add->topLevelItemCount() + int(SMap_DpMng.size()) < MAX_DPMNG) {
            SBtn_DpMng_TrsRight->setEnabled(true);
            clearSel(LstVw_DM_Add);
            SBtn_DpMng_TrsLeft->setEnabled(false);
        }
    });
    trade(LstVw_DM_Add, SBtn_DpMng_TrsLeft, LstVw_DM_AllUs, SBtn_DpMng_TrsRight);
    pair(LstVw_DM_Ndm, SBtn_DpMng_TrsBtm, LstVw_DM_Del, SBtn_DpMng_TrsUp);
    pair(LstVw_US_AllUs, SBtn_UsSet_TrsRight, LstVw_US_Del, SBtn_UsSet_TrsLeft);
    // Shows the selected member's score in the game kind of the chosen unit and hands the record
    // back, so the caller can go on to test it. With no one selected the note is emptied and the
    // result is null.
    auto scoreNote = [this](const QString &id) {
        const KZUsGrp_GUser *u = userOf(id);
        Label_BHUS_ScoreNote->setText(u ? gpsel_chstype_str + QStringLiteral(" : ") + QString::number(userScore(u))
                                        : QString());
        return u;
    };
    on(LstVw_BHUS_All, [this, scoreNote] {
        const KZUsGrp_GUser *u = scoreNote(selId(LstVw_BHUS_All));
        // Three things must hold: a known member, room in the unit and a score within the unit's
        // range. The arrow click repeats the last two and, unlike the disabled arrow, tells the
        // user which one failed.
        SBtn_BHUS_TrsRight->setEnabled(u && unitCount() < MAX_UNITUSERS && userQualifies(u));
    });
    on(LstVw_BHUS_Add, [this, scoreNote] {
        const QString id = selId(LstVw_BHUS_Add);
        if (id.isEmpty())
            return;
        scoreNote(id);
        SBtn_BHUS_TrsRight->setEnabled(false);
        clearSel(LstVw_BHUS_All);
        SBtn_BHUS_TrsLeft->setEnabled(true);
    });
    pair(LstVw_BHUS_Ndm, SBtn_BHUS_TrsBtm, LstVw_BHUS_Del, SBtn_BHUS_TrsUp);
    // A member can be moved across only while the leader list is empty. To replace a leader, the
    // present one has to be moved back first, and then the new one can be picked.
    on(LstVw_BMG_NUsList, [this] {
        const bool s = !selId(LstVw_BMG_NUsList).isEmpty();
        if (s) {
            clearSel(LstVw_BMG_NAdm);
            SBtn_BMG_TrsUp->setEnabled(false);
        }
        SBtn_BMG_TrsBtm->setEnabled(s && LstVw_BMG_NAdm->topLevelItemCount() == 0);
    });
    trade(LstVw_BMG_NAdm, SBtn_BMG_TrsUp, LstVw_BMG_NUsList, SBtn_BMG_TrsBtm);
}

// Connects an arrow that needs no check beyond the move itself. The moved row leaves nothing
// selected, so the arrow goes off again; the action button is then set by the number of rows in
// counted, which is the picks list and may be either from or to.
void TDlgQXGrpSetting2::wireArrow(QPushButton *arrow, QTreeWidget *from, QTreeWidget *to, QPushButton *action,
                                  QTreeWidget *counted)
{
    connect(arrow, &QPushButton::clicked, this, [this, arrow, from, to, action, counted] {
        moveSel(from, to, model());
        arrow->setEnabled(false);
        action->setEnabled(counted->topLevelItemCount() > 0);
    });
}

// ---- lookups -----------------------------------------------------------------------------------------------

int32_t TDlgQXGrpSetting2::ownRole() const
{
    // Without user information the role is 0 and ownId is empty. An empty id finds no member,
    // because userOf turns it away before asking the model.
    return tenroCtx().USER_INFO ? tenroCtx().USER_INFO->ustp_grp : 0;
}

QString TDlgQXGrpSetting2::ownId() const
{
    return tenroCtx().USER_INFO ? tenroCtx().USER_INFO->user_id : QString();
}

KZUsGrp_GUser *TDlgQXGrpSetting2::userOf(const QString &usid) const
{
    TKZUserGroup *m = model();
    return m && !usid.isEmpty() ? m->getUserRcd(usid) : nullptr;
}

// GUNIT_DEFAULT stands for members who are in no unit: additions move people out of it and
// removals move them back into it. It is not a unit that can be listed or edited, so it yields
// nullptr here just like an unknown id.
KZUsGrp_GUnit *TDlgQXGrpSetting2::unitOf(int32_t id) const
{
    TKZUserGroup *m = model();
    return m && id > GUNIT_DEFAULT ? m->getUnitRcd(id) : nullptr;
}

// Translates a box position into a unit id. The three unit boxes are filled in step with
// SList_CBoxItems, so one list serves them all. No choice or a position out of range gives -1, and
// callers compare the result with GUNIT_DEFAULT before they send anything.
int32_t TDlgQXGrpSetting2::unitAt(const QComboBox *box) const
{
    const int pos = box ? box->currentIndex() : -1;
    return pos >= 0 && pos < SList_CBoxItems.size() ? SList_CBoxItems.at(pos) : -1;
}

// The caption reads: name, game kind in brackets, level in angle brackets. With withRange, the
// score range follows the level, as on the page where scores decide who may join.
QString TDlgQXGrpSetting2::unitCaption(const KZUsGrp_GUnit *u, bool withRange) const
{
    QString lev = u->get_BchLevelString();
    if (withRange) {
        int32_t hi = -1, lo = -1;
        // The upper bound comes out first and the lower one second, while get_ScrRangeCaption
        // takes them the other way round. Both are integers, so the compiler would not notice a
        // swap.
        KZUsGrp_GUnit::get_GpLevUsScoreRng(u->gunit_chstype, u->gunit_level, hi, lo);
        lev += QLatin1Char(' ') + get_ScrRangeCaption(lo, hi);
    }
    return QLatin1Char(' ') + u->gunit_name + QStringLiteral(" 【") + u->get_ChsTypeString() + QStringLiteral("】")
           + QStringLiteral(" <") + lev + QLatin1Char('>');
}

// Picks the score for the game kind that unitScoreState stored last: 0, 1, and any other value
// falls to the third score. The result is meaningful only after the chosen unit has been
// evaluated, and u must not be null.
int32_t TDlgQXGrpSetting2::userScore(const KZUsGrp_GUser *u) const
{
    if (gpsel_chstype_int == 0)
        return u->guser_scoreGO;
    return gpsel_chstype_int == 1 ? u->guser_scoreCC : u->guser_scoreIC;
}

// Both ends belong to the range. With bounds of 1200 and 1500, scores of 1200 and 1500 qualify,
// while 1199 and 1501 do not.
bool TDlgQXGrpSetting2::userQualifies(const KZUsGrp_GUser *u) const
{
    const int32_t s = userScore(u);
    return gpsel_levscore_min <= s && s <= gpsel_levscore_max;
}

// Members marked for removal still count, since they stay in the unit until the removal is carried
// out. With 20 members, 3 of them marked, and 4 picks, the lists hold 17, 3 and 4 rows, which
// makes 24.
int TDlgQXGrpSetting2::unitCount() const
{
    return LstVw_BHUS_Ndm->topLevelItemCount() + LstVw_BHUS_Del->topLevelItemCount()
           + LstVw_BHUS_Add->topLevelItemCount();
}

// Derives everything that depends on the unit chosen on page 4: game kind, score range and the two
// texts. It has to run after each change of that box, because userScore and userQualifies work
// from the stored values and do not look at the box.
void TDlgQXGrpSetting2::unitScoreState()
{
    gpsel_chstype_str.clear();
    bhus_scnotrng_str.clear();
    const KZUsGrp_GUnit *u = unitOf(unitAt(CBox_BHUS_Sel));
    if (!u)
        return;
    KZUsGrp_GUnit::get_GpLevUsScoreRng(u->gunit_chstype, u->gunit_level, gpsel_levscore_max, gpsel_levscore_min);
    gpsel_chstype_int = u->gunit_chstype;
    const char *keys[] = {"QXCNT_USSCOR_GO", "QXCNT_USSCOR_CC", "QXCNT_USSCOR_IC"};
    // The kind indexes the array above, so a value outside 0 to 2 must not get through; the
    // caption of the score then stays empty.
    if (gpsel_chstype_int >= 0 && gpsel_chstype_int <= 2)
        gpsel_chstype_str = txt(keys[gpsel_chstype_int]);
    // Only parameters 2 and 3 are filled in here. Parameter 1 is the member's name, which is not
    // known until SBtn_BHUS_TrsRightClick refuses someone.
    QString t = TTenroUtils::fill_Pmt(txt("USGP_ERR_USSCORENOTINGPLEV2"), 2, u->get_ChsTypeString());
    bhus_scnotrng_str = TTenroUtils::fill_Pmt(t, 3, get_ScrRangeCaption(gpsel_levscore_min, gpsel_levscore_max));
}

// ---- boxes ------------------------------------------------------------------------------------------------

void TDlgQXGrpSetting2::Show_KZFMsgDlg(const QString &text)
{
    // Callers may pass a text that turned out empty; no box is opened for it.
    if (text.isEmpty())
        return;
    TKZBoxAsk a;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    tenro_AskBox(a);
}

void TDlgQXGrpSetting2::Show_NPMsgDlg(const QString &text, int32_t seconds)
{
    TKZDlgRpSkinIntface::Show_NPMsgDlg(text, seconds);
}

// ---- showing, role rules and pages ----------------------------------------------------------------------------

void TDlgQXGrpSetting2::showEvent(QShowEvent *e)
{
    // The data is loaded before the role rules are applied, because to_SetShow places a branch
    // manager on his own unit and needs the filled unit list for that. The wait panel is reset
    // first, in case the dialog was hidden while a mail was still being sent.
    TKZDlgRpSkinIntface::showEvent(e);
    Pnl_WtInfoBase->hide();
    Pnl_Content->setEnabled(true);
    load_All();
    to_SetShow();
}

void TDlgQXGrpSetting2::closeEvent(QCloseEvent *e)
{
    // The base class goes first, since it may refuse the close; the event tells afterwards whether
    // it was accepted. The flag m_Closed limits the notice to the main window to one, even if the
    // dialog is closed again.
    TKZDlgRpSkinIntface::closeEvent(e);
    // The main window removes the dialog from its register and frees it after the close.
    if (e->isAccepted() && !m_Closed) {
        m_Closed = true;
        if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
            m->post_DelQXMDlg(DLGTP_GRPSET);
    }
}

// Rebuilds the five id sets from the model and then all the lists. Holding ids instead of record
// pointers means that a record dropped by the model leaves nothing dangling here. The member sets
// overlap: SMap_NormUser and SMap_DpMng go by role, while SMap_BchUser holds those who are in no
// unit, so a plain member without a unit is in two of them.
void TDlgQXGrpSetting2::load_All()
{
    TKZUserGroup *m = model();
    SMap_NormUser.clear();
    SMap_DpMng.clear();
    SMap_BchUser.clear();
    SMap_BchMng.clear();
    SMap_BnchInfo.clear();
    if (m) {
        std::map<QString, KZUsGrp_GUser *> a, b, c, d;
        // The four maps are told apart by position alone: plain members, deputies, members without
        // a unit and unit leaders.
        m->get_AllUserInfoList(a, b, c, d);
        for (const auto &kv : a)
            SMap_NormUser.insert(kv.first);
        for (const auto &kv : b)
            SMap_DpMng.insert(kv.first);
        for (const auto &kv : c)
            SMap_BchUser.insert(kv.first);
        for (const auto &kv : d)
            SMap_BchMng.insert(kv.first);
        std::map<int32_t, KZUsGrp_GUnit *> units;
        m->get_AllBnchInfoList(units);
        for (const auto &kv : units)
            SMap_BnchInfo.insert(kv.first);
    }
    usNorm_Chg_Set();
    LstVw_BAD_All->clear();
    // The unit table is filled here once; later bch_AddOne and bch_DelOne change single rows of
    // it. bhInfo_Chg_Set renews the unit boxes and the member lists but leaves this table as it
    // is.
    for (int32_t id : SMap_BnchInfo)
        unitRow(unitOf(id));
    bhInfo_Chg_Set();
}

// Decides by the own role which pages are offered. A plain member or someone without a role is
// turned out at once. A branch manager gets index 3 alone; a deputy gets 2, 3, 4 and 6 and starts
// at 2; for any other role nothing is hidden here and index 0 comes first.
void TDlgQXGrpSetting2::to_SetShow()
{
    const int32_t role = ownRole();
    if (role == USTPGRP_MEMBER || role == USTPGRP_NONE) {
        close();
        return;
    }
    int first = 0;
    if (role == USTPGRP_BRCHMNG) {
        for (int i : {0, 1, 2, 4, 5, 6})
            m_BtnHidden[size_t(i)] = true;
        first = 3;
    } else if (role == USTPGRP_DPMNG) {
        for (int i : {0, 1, 5})
            m_BtnHidden[size_t(i)] = true;
        Label_BHNo_BAdmSet->setText(txt("USGP_MSG_BHNONETOADM"));
        first = 2;
    }
    for (int i = 0; i < 7; ++i)
        SBtn_Lft[size_t(i)]->setVisible(!m_BtnHidden[size_t(i)]);
    sel_Page(first);
    // Last, because it fixes the unit box of page 4 on the manager's own unit, whichever unit the
    // loading had selected.
    if (role == USTPGRP_BRCHMNG)
        bhUser_SelfBchAdmin_Show();
}

// Answers from the role rules and not from the widget's isVisible, which is false for every child
// as long as the dialog itself is hidden. An index out of range counts as not offered.
bool TDlgQXGrpSetting2::page_BtnVisible(int idx) const
{
    return idx >= 0 && idx < 7 && !m_BtnHidden[size_t(idx)];
}

void TDlgQXGrpSetting2::sel_Page(int idx)
{
    if (!page_BtnVisible(idx))
        return;
    PgCtrl->setCurrentIndex(idx);
    // All seven buttons are set, the clicked one too: a checkable button toggles on a click, so a
    // second click on the current page's button would otherwise leave it unchecked.
    for (int i = 0; i < 7; ++i)
        SBtn_Lft[size_t(i)]->setChecked(i == idx);
    // Coming back to the mail page restores the cost note, which the result of an earlier mail may
    // have replaced.
    if (idx == 6)
        Lbl_MsgGpSd_Nt->setText(gpmail_sdnt_val);
}

int TDlgQXGrpSetting2::cur_Page() const
{
    return PgCtrl->currentIndex();
}

bool TDlgQXGrpSetting2::do_SearchUser(QTreeWidget *list, const QString &text)
{
    return TKZGrpUserSearch::run(list, text, [this](const QString &t) { Show_KZFMsgDlg(t); });
}

// ---- pages 1 and 2: deputy managers and removals -------------------------------------------------------------

void TDlgQXGrpSetting2::SBtn_DpMng_TrsRightClick()
{
    // The limit is tested again at the click, by the same sum as in the selection handler. When it
    // is reached the user gets the limit text, and either way the selection is dropped and the
    // arrow waits for a new one.
    if (selId(LstVw_DM_AllUs).isEmpty())
        return;
    if (LstVw_DM_Add->topLevelItemCount() + int(SMap_DpMng.size()) < MAX_DPMNG) {
        if (moveSel(LstVw_DM_AllUs, LstVw_DM_Add, model()))
            SBtn_DpMng_Add->setEnabled(true);
    } else {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_ST_DMNOTE"), 1, QString::number(MAX_DPMNG)));
    }
    clearSel(LstVw_DM_AllUs);
    SBtn_DpMng_TrsRight->setEnabled(false);
}

namespace grpsetting_detail {
// The ids of a picks list whose members are plain members; false (with nothing) when one of
// them holds a role.
bool plainIds(const QTreeWidget *l, const TKZUserGroup *m, QStringList &out)
{
    // A member no longer in the model is passed over without spoiling the rest: of the picks A, B
    // and C with B gone, A and C are returned. If C holds a role, out is emptied again and the
    // result is false, so a caller cannot send part of the picks by mistake.
    out.clear();
    for (const QString &id : idsOf(l)) {
        const KZUsGrp_GUser *u = m ? m->getUserRcd(id) : nullptr;
        if (!u)
            continue;
        if (!u->usType_IsNmUser()) {
            out.clear();
            return false;
        }
        out << id;
    }
    return true;
}
} // namespace grpsetting_detail

// Prepares the picks for sending; true means that ids holds at least one plain member. Roles are
// tested now because they may have changed since the rows were picked. An empty list just disables
// the action button, a role among the picks brings up roleErrKey, and picks whose members are all
// gone end without a message.
bool TDlgQXGrpSetting2::plainPicks(QTreeWidget *picks, QPushButton *action, const char *roleErrKey, QStringList &ids)
{
    if (picks->topLevelItemCount() == 0) {
        action->setEnabled(false);
        return false;
    }
    if (!plainIds(picks, model(), ids)) {
        Show_KZFMsgDlg(txt(roleErrKey));
        return false;
    }
    return !ids.isEmpty();
}

void TDlgQXGrpSetting2::SBtn_DpMng_AddClick()
{
    QStringList ids;
    if (!plainPicks(LstVw_DM_Add, SBtn_DpMng_Add, LANG_KEY("USGP_ERR_DPMNGNOTBHMNG"), ids))
        return;
    // Nothing changes in the lists yet. The page is locked after the request, and usTypeSet_DpMng,
    // called with the ids concerned, moves them between the sets and unlocks it.
    m_Net->dSnd_GnGrp_AsDpMng(ids);
    setEnabled_DpMnySet(false);
}

void TDlgQXGrpSetting2::SBtn_DpMng_DelClick()
{
    const QStringList ids = idsOf(LstVw_DM_Del);
    if (ids.isEmpty()) {
        SBtn_DpMng_Del->setEnabled(false);
        return;
    }
    m_Net->dSnd_GnGrp_RvkDpMng(ids);
    setEnabled_DpMnySet(false);
}

void TDlgQXGrpSetting2::SBtn_TickOffUserClick()
{
    QStringList ids;
    if (!plainPicks(LstVw_US_Del, SBtn_TickOffUser, LANG_KEY("USGP_ERR_MNGCNOTTICKOFF"), ids))
        return;
    // The members stay in the sets for now. usUser_Delete takes them out and, through
    // usNorm_Chg_Set, makes the page usable again.
    m_Net->dSnd_GnGrp_TickOffUser(ids);
    setEnabled_UserSet(false);
}

// Locks or unlocks page 1. Selections are dropped in both cases. When unlocking, the buttons are
// restored from the picks that are still there, while the arrows out of the two source lists wait
// for a selection.
void TDlgQXGrpSetting2::setEnabled_DpMnySet(bool on)
{
    for (QTreeWidget *l : {LstVw_DM_AllUs, LstVw_DM_Add, LstVw_DM_Ndm, LstVw_DM_Del}) {
        l->setEnabled(on);
        clearSel(l);
    }
    if (!on) {
        for (QPushButton *b : {SBtn_DpMng_TrsRight, SBtn_DpMng_TrsLeft, SBtn_DpMng_TrsBtm, SBtn_DpMng_TrsUp,
                               SBtn_DpMng_Add, SBtn_DpMng_Del})
            b->setEnabled(false);
        return;
    }
    if (LstVw_DM_Add->topLevelItemCount() > 0) {
        SBtn_DpMng_TrsLeft->setEnabled(true);
        SBtn_DpMng_Add->setEnabled(true);
    }
    if (LstVw_DM_Del->topLevelItemCount() > 0) {
        SBtn_DpMng_TrsUp->setEnabled(true);
        SBtn_DpMng_Del->setEnabled(true);
    }
}

void TDlgQXGrpSetting2::setEnabled_UserSet(bool on)
{
    for (QTreeWidget *l : {LstVw_US_AllUs, LstVw_US_Del}) {
        l->setEnabled(on);
        clearSel(l);
    }
    if (!on) {
        SBtn_UsSet_TrsRight->setEnabled(false);
        SBtn_UsSet_TrsLeft->setEnabled(false);
    }
    // Clearing the lists does not settle this button, since it depends on rows and not on a
    // selection: it is enabled when the page is unlocked and at least one row waits for removal.
    SBtn_TickOffUser->setEnabled(on && LstVw_US_Del->topLevelItemCount() > 0);
}

// Redraws pages 1 and 2 from the sets and unlocks them. Picks that were not sent are dropped,
// because a change of roles or membership may have made them invalid. The same set of plain
// members feeds the candidate list on both pages.
void TDlgQXGrpSetting2::usNorm_Chg_Set()
{
    TKZUserGroup *m = model();
    LstVw_DM_Add->clear();
    LstVw_DM_Del->clear();
    fillList(LstVw_DM_AllUs, m, SMap_NormUser, true);
    fillList(LstVw_DM_Ndm, m, SMap_DpMng, false);
    setEnabled_DpMnySet(true);
    LstVw_US_Del->clear();
    fillList(LstVw_US_AllUs, m, SMap_NormUser, true);
    setEnabled_UserSet(true);
}

void TDlgQXGrpSetting2::usTypeSet_DpMng(const QStringList &ids, bool appoint)
{
    // An empty list means that no one changed. The page still has to be unlocked, and leaving the
    // lists alone keeps the user's picks.
    if (ids.isEmpty()) {
        setEnabled_DpMnySet(true);
        return;
    }
    for (const QString &id : ids) {
        std::set<QString> &from = appoint ? SMap_NormUser : SMap_DpMng;
        std::set<QString> &to = appoint ? SMap_DpMng : SMap_NormUser;
        // The id is inserted on the other side only if it was really found on the first. A
        // repeated or unknown id therefore changes nothing, and no one ends up in both sets.
        if (from.erase(id))
            to.insert(id);
    }
    usNorm_Chg_Set();
}

void TDlgQXGrpSetting2::usUser_Delete(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    // A removed member may have held any role, so the id is erased from all four sets; erasing an
    // absent id does no harm. The redraw waits until every id is out.
    for (const QString &id : ids) {
        SMap_NormUser.erase(id);
        SMap_BchUser.erase(id);
        SMap_DpMng.erase(id);
        SMap_BchMng.erase(id);
    }
    usNorm_Chg_Set();
    bhUser_Chg_Set();
}

void TDlgQXGrpSetting2::usNewUser_ComIn(const QString &usid)
{
    const KZUsGrp_GUser *u = userOf(usid);
    // The insert doubles as a test: a second notice for the same member finds the id already
    // present and adds no duplicate rows. New rows are appended one by one, without a rebuild, so
    // picks the user has gathered so far survive.
    if (!u || !SMap_NormUser.insert(usid).second)
        return;
    addRow(LstVw_DM_AllUs, model(), usid);
    addRow(LstVw_US_AllUs, model(), usid);
    if (!SMap_BchUser.insert(usid).second)
        return;
    addRow(LstVw_BHUS_All, model(), usid);
}

void TDlgQXGrpSetting2::usNewUser_DoDel(const QString &usid)
{
    // When it is the own account that leaves the club, there is nothing left to administer and the
    // dialog closes.
    if (usid == ownId()) {
        close();
        return;
    }
    // The record must still be in the model at this point: once it is gone, the method returns
    // here and the sets keep the id. The club's creator is not removed.
    const KZUsGrp_GUser *u = userOf(usid);
    if (!u || u->usType_IsCrt())
        return;
    // The model drops the record right after this call: every list that may show him is rebuilt
    // from the maps without him.
    SMap_NormUser.erase(usid);
    SMap_DpMng.erase(usid);
    SMap_BchMng.erase(usid);
    SMap_BchUser.erase(usid);
    usNorm_Chg_Set();
    bhUser_Chg_Set();
}

// ---- pages 3 and 6: units ------------------------------------------------------------------------------------

void TDlgQXGrpSetting2::unitRow(const KZUsGrp_GUnit *u)
{
    if (!u)
        return;
    // The game kind shows as its picture only.
    auto *it = new QTreeWidgetItem(
        QStringList{QString::number(u->gunit_id), u->gunit_name, QString(), u->get_BchLevelString()});
    // The unit id is stored as data next to its displayed text, under the same role that holds the
    // user id in member lists. Deleting, sorting and renaming find the unit through it.
    it->setData(0, ROLE_USID, u->gunit_id);
    it->setIcon(2, TKZGrpPics::tree_Icon(u->get_BchCheImgIdx()));
    it->setToolTip(2, u->get_ChsTypeString());
    for (int c = 0; c < 4; ++c)
        it->setTextAlignment(c, Qt::AlignCenter);
    LstVw_BAD_All->addTopLevelItem(it);
}

void TDlgQXGrpSetting2::sort_BchList(int col)
{
    if (LstVw_BAD_All->topLevelItemCount() < 2)
        return;
    // The direction flips with every click on a header, whichever column is hit. Ids 3, 1, 2 come
    // out as 1, 2, 3 while Sort_FQ is true and as 3, 2, 1 after the next click.
    Sort_FQ = !Sort_FQ;
    Comp_Sort = col;
    QList<QTreeWidgetItem *> rows;
    // Taking the rows out leaves them alive and owned by nobody, so all of them have to go back
    // into the tree below.
    while (LstVw_BAD_All->topLevelItemCount() > 0)
        rows << LstVw_BAD_All->takeTopLevelItem(0);
    const auto key = [this](const QTreeWidgetItem *it) { return unitOf(it->data(0, ROLE_USID).toInt()); };
    // Rows are compared by the values in the model and not by their text, so unit 10 follows unit
    // 9 and levels go by rank. The falling order comes from swapping the two operands; units that
    // compare equal keep their order in both directions because the sort is stable.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem *x, const QTreeWidgetItem *y) {
        const KZUsGrp_GUnit *a = key(Sort_FQ ? x : y), *b = key(Sort_FQ ? y : x);
        if (!a || !b)
            return false;
        switch (Comp_Sort) {
        case 0: return a->gunit_id < b->gunit_id;
        case 1: return a->gunit_name.compare(b->gunit_name, Qt::CaseInsensitive) < 0;
        case 2: return a->gunit_chstype < b->gunit_chstype;
        case 3: return a->gunit_level < b->gunit_level;
        default: return false;
        }
    });
    LstVw_BAD_All->addTopLevelItems(rows);
    clearSel(LstVw_BAD_All);
}

void TDlgQXGrpSetting2::SBtn_Bch_AddClick()
{
    TKZUserGroup *m = model();
    // Trimming comes before the checks, so a name of blanks counts as empty and surrounding blanks
    // do not make a taken name look new. The checks run in the order empty, duplicate, limit, and
    // the first that fails is the one reported.
    const QString name = Edit_BAD_Name->text().trimmed();
    if (name.isEmpty()) {
        Show_KZFMsgDlg(txt("USGP_ERR_GPBCHNAMEEMP"));
        return;
    }
    if (m && m->getUnitRcdByName(name)) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_ERR_GPBCHDUPNM"), 1, name));
        return;
    }
    if (m && m->get_BnchCount_ExtDft() >= MAX_UNITS) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHNMCTLMT"), 1, QString::number(MAX_UNITS)));
        return;
    }
    // The kind is sent as the box position, the level as position plus one: the first entry of the
    // level box is level 1.
    m_Net->dSnd_GnGrp_CrtNewBranch(name, CBox_BAD_ChsTp->currentIndex(), CBox_BAD_Level->currentIndex() + 1);
    setEnabled_BchAddOrDel(false);
    Label_BchAddOrDel_Note->setText(txt("USGP_MSG_DATAUPDWTRSP"));
}

void TDlgQXGrpSetting2::SBtn_Bch_DelClick()
{
    const QList<QTreeWidgetItem *> s = LstVw_BAD_All->selectedItems();
    if (s.isEmpty())
        return;
    const KZUsGrp_GUnit *u = unitOf(s.first()->data(0, ROLE_USID).toInt());
    // The unit has already gone from the model, so just its leftover row is cleared away and no
    // request is sent.
    if (!u) {
        delete s.first();
        clearSel(LstVw_BAD_All);
        SBtn_Bch_Del->setEnabled(false);
        return;
    }
    // A unit that is waiting for a match, playing one or entered in a club contest may not be
    // deleted. Each case has its own message, and the request goes out only when none applies.
    const int32_t st = u->gunit_cnt_scr.ctgrp_cntstus;
    if (st == GRPCTST_WAIT) {
        Show_KZFMsgDlg(txt("USGP_MSG_BCHRGSSCR"));
        return;
    }
    if (st == GRPCTST_PLAY || st == GRPCTST_PLAY2) {
        Show_KZFMsgDlg(txt("USGP_MSG_BCHINSCR"));
        return;
    }
    if (u->Is_InQxGrpJS()) {
        Show_KZFMsgDlg(txt("USGP_MSG_BCHRGSJS"));
        return;
    }
    m_Net->dSnd_GnGrp_DelBranch(u->gunit_id);
    setEnabled_BchAddOrDel(false);
    Label_BchAddOrDel_Note->setText(txt("USGP_MSG_DATAUPDWTRSP"));
}

// Locks page 3 while a request is open and frees it afterwards. The delete button is off in both
// cases, as no unit is selected any more. The note is cleared only on unlocking; on locking, the
// callers write their waiting text right after this call.
void TDlgQXGrpSetting2::setEnabled_BchAddOrDel(bool on)
{
    LstVw_BAD_All->setEnabled(on);
    Edit_BAD_Name->setEnabled(on);
    SBtn_Bch_Add->setEnabled(on);
    clearSel(LstVw_BAD_All);
    if (on)
        Label_BchAddOrDel_Note->clear();
    SBtn_Bch_Del->setEnabled(false);
}

void TDlgQXGrpSetting2::bch_AddOne(const KZUsGrp_GUnit *unit)
{
    // A unit already in the set is ignored, so a repeated notice adds no second row. The row is
    // built from the model's own record, which means the model must hold the unit before this is
    // called.
    if (!unit || unit->gunit_id == GUNIT_DEFAULT || !SMap_BnchInfo.insert(unit->gunit_id).second)
        return;
    unitRow(unitOf(unit->gunit_id));
    setEnabled_BchAddOrDel(true);
    bhInfo_Chg_Set();
}

void TDlgQXGrpSetting2::bch_DelOne(int32_t bchid)
{
    // Unlocking comes before the tests, so an answer about a unit that is not listed still frees
    // the page.
    setEnabled_BchAddOrDel(true);
    if (bchid == GUNIT_DEFAULT || LstVw_BAD_All->topLevelItemCount() == 0)
        return;
    SMap_BnchInfo.erase(bchid);
    for (int i = 0; i < LstVw_BAD_All->topLevelItemCount(); ++i)
        if (LstVw_BAD_All->topLevelItem(i)->text(0) == QString::number(bchid)) {
            delete LstVw_BAD_All->takeTopLevelItem(i);
            break;
        }
    // The members of the deleted unit become free for other units, and its leader also turns back
    // into a plain member. They are read from the model by unit id, so this has to run while the
    // model still lists them under that unit. The redraw of the member lists is left to
    // bch_DelOne_Ok.
    if (TKZUserGroup *m = model())
        for (const KZUsGrp_GUser *u : m->get_AllBnchUser(bchid)) {
            if (u->usType_IsBhMng() && SMap_BchMng.erase(u->guser_id))
                SMap_NormUser.insert(u->guser_id);
            SMap_BchUser.insert(u->guser_id);
        }
}

void TDlgQXGrpSetting2::bch_DelOne_Ok()
{
    usNorm_Chg_Set();
    bhInfo_Chg_Set();
}

// Refills the three unit boxes together with SList_CBoxItems, selects the first unit in each and
// renews the pages that depend on them. Called after units were loaded, added or removed, since
// any of these shifts the positions.
void TDlgQXGrpSetting2::bhInfo_Chg_Set()
{
    SList_CBoxItems.clear();
    // The blockers live until the method returns. Without them, clearing and refilling the rename
    // box would run its handler in the middle, when the boxes and the id list do not match yet.
    const QSignalBlocker b1(CBox_BHUS_Sel), b2(CBox_BMG_Sel), b3(CBox_BHNM_Sel);
    CBox_BHUS_Sel->clear();
    CBox_BMG_Sel->clear();
    CBox_BHNM_Sel->clear();
    std::vector<const KZUsGrp_GUnit *> units;
    // Units without a record are dropped before anything is added, so that a position stands for
    // the same unit in the id list and in all three boxes.
    for (int32_t id : SMap_BnchInfo)
        if (const KZUsGrp_GUnit *u = unitOf(id))
            units.push_back(u);
    for (QWidget *p : Pnl_UnitPages)
        p->setVisible(!units.empty());
    for (QLabel *l : Lbl_NoUnits)
        l->setVisible(units.empty());
    if (units.empty()) {
        // With no unit left the member lists still have to be emptied of the last unit's people
        // and the free members shown anew.
        bhUser_Chg_Set();
        return;
    }
    for (const KZUsGrp_GUnit *u : units) {
        SList_CBoxItems << u->gunit_id;
        CBox_BHNM_Sel->addItem(unitCaption(u, false));
        CBox_BMG_Sel->addItem(unitCaption(u, false));
        CBox_BHUS_Sel->addItem(unitCaption(u, true));
    }
    CBox_BHUS_Sel->setCurrentIndex(0);
    CBox_BMG_Sel->setCurrentIndex(0);
    CBox_BHNM_Sel->setCurrentIndex(0);
    unitScoreState();
    bhUser_Chg_Set();
    // A branch manager is left out here, because bhUser_Chg_Set has just set the box to his own
    // unit, and opening position 0 could show another one.
    if (ownRole() != USTPGRP_BRCHMNG)
        bhus_UnitChange(0);
    if (const KZUsGrp_GUnit *u = unitOf(unitAt(CBox_BHNM_Sel)))
        Edit_BHNM_NewM->setText(u->gunit_name);
}

void TDlgQXGrpSetting2::SBtn_BhRenM_SetClick()
{
    TKZUserGroup *m = model();
    const QString name = Edit_BHNM_NewM->text().trimmed();
    if (name.isEmpty()) {
        Show_KZFMsgDlg(txt("USGP_ERR_GPBCHNAMEEMP"));
        return;
    }
    if (m && m->getUnitRcdByName(name)) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_ERR_GPBCHDUPNM"), 1, name));
        return;
    }
    // The id is read through the box at the time of the click. Without a unit selected nothing is
    // sent and the page stays usable.
    const int32_t id = unitAt(CBox_BHNM_Sel);
    if (id <= GUNIT_DEFAULT)
        return;
    m_Net->dSnd_GnGrp_RenBchName(id, name);
    setEnabled_BchReNMSet(false);
}

// Locks the rename page between the request and the answer; bch_BchReName opens it again.
void TDlgQXGrpSetting2::setEnabled_BchReNMSet(bool on)
{
    CBox_BHNM_Sel->setEnabled(on);
    Edit_BHNM_NewM->setEnabled(on);
    SBtn_BhRenM_Set->setEnabled(on);
}

void TDlgQXGrpSetting2::bch_BchReName(int32_t bchid, const QString &)
{
    setEnabled_BchReNMSet(true);
    const int pos = SList_CBoxItems.indexOf(bchid);
    // The new name is taken from the model and the name argument is not used, so the model has to
    // be renamed before this call. Captions are changed in place, which keeps the selected unit in
    // each box.
    const KZUsGrp_GUnit *u = unitOf(bchid);
    if (pos < 0 || !u)
        return;
    CBox_BHNM_Sel->setItemText(pos, unitCaption(u, false));
    CBox_BMG_Sel->setItemText(pos, unitCaption(u, false));
    CBox_BHUS_Sel->setItemText(pos, unitCaption(u, true));
    for (int i = 0; i < LstVw_BAD_All->topLevelItemCount(); ++i)
        if (LstVw_BAD_All->topLevelItem(i)->data(0, ROLE_USID).toInt() == bchid)
            LstVw_BAD_All->topLevelItem(i)->setText(1, u->gunit_name);
    // Page 4 is opened afresh for the selected unit, which returns picks not yet sent to the list
    // of free members.
    if (ownRole() != USTPGRP_BRCHMNG)
        bhus_UnitChange(CBox_BHUS_Sel->currentIndex());
    if (const KZUsGrp_GUnit *s = unitOf(unitAt(CBox_BHNM_Sel)))
        Edit_BHNM_NewM->setText(s->gunit_name);
}

// ---- pages 4 and 5: unit members and leaders -------------------------------------------------------------------

void TDlgQXGrpSetting2::bhus_FillUnitMembers(int32_t unitid)
{
    // The members of a unit come from the model and not from the id sets, as no set records who is
    // in which unit. An id that is not above GUNIT_DEFAULT leaves the list empty.
    LstVw_BHUS_Ndm->clear();
    if (TKZUserGroup *m = model(); m && unitid > GUNIT_DEFAULT)
        for (const KZUsGrp_GUser *u : m->get_AllBnchUser(unitid))
            addRow(LstVw_BHUS_Ndm, m, u->guser_id);
}

void TDlgQXGrpSetting2::bhus_UnitChange(int pos)
{
    if (pos < 0 || pos >= SList_CBoxItems.size() || !unitOf(SList_CBoxItems.at(pos)))
        return;
    // Picks were chosen for the former unit and its score range, so they go back to the free
    // members. They are taken from the end and appended: picks A, B arrive as B, A. A pick whose
    // member has left gives no new row and disappears.
    unitScoreState();
    while (LstVw_BHUS_Add->topLevelItemCount() > 0) {
        QTreeWidgetItem *it = LstVw_BHUS_Add->takeTopLevelItem(LstVw_BHUS_Add->topLevelItemCount() - 1);
        addRow(LstVw_BHUS_All, model(), it->data(0, ROLE_USID).toString());
        // A row taken out of the tree belongs to the caller and must be deleted here.
        delete it;
    }
    // These rows belong to the former unit and need no move back: the member list is read anew
    // from the model for the unit at pos.
    LstVw_BHUS_Del->clear();
    bhus_FillUnitMembers(SList_CBoxItems.at(pos));
    setEnabled_BchUserSet(true);
}

void TDlgQXGrpSetting2::SBtn_BHUS_TrsRightClick()
{
    const QString id = selId(LstVw_BHUS_All);
    const KZUsGrp_GUser *u = userOf(id);
    if (!u)
        return;
    // The checks of the selection are made again here: a double click comes without them.
    if (!userQualifies(u)) {
        // The prepared text already holds the game kind and range of the unit; the name is added
        // now.
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(bhus_scnotrng_str, 1, u->guser_name));
        return;
    }
    // The test is at-or-above here, because the new member is not yet counted, but strictly above
    // when sending, where the picks are included. Were the limit 30, a unit at 29 accepts one
    // more, and the resulting 30 may be sent.
    if (unitCount() >= MAX_UNITUSERS) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHUSERLIMITNOTE"), 1, QString::number(MAX_UNITUSERS)));
        return;
    }
    moveSel(LstVw_BHUS_All, LstVw_BHUS_Add, model());
    SBtn_BHUS_TrsRight->setEnabled(false);
    SBtn_BhUser_Add->setEnabled(true);
}

void TDlgQXGrpSetting2::SBtn_BhUser_AddClick()
{
    const QStringList ids = idsOf(LstVw_BHUS_Add);
    if (ids.isEmpty()) {
        SBtn_BhUser_Add->setEnabled(false);
        return;
    }
    if (unitCount() > MAX_UNITUSERS) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHUSERLIMITNOTE"), 1, QString::number(MAX_UNITUSERS)));
        return;
    }
    const int32_t unitid = unitAt(CBox_BHUS_Sel);
    if (unitid <= GUNIT_DEFAULT)
        return;
    // Adding is a move out of GUNIT_DEFAULT into the chosen unit; removal uses the same request
    // with the two ends exchanged. The page stays locked until the lists are renewed, as
    // bch_BchUsMoveToOther does through bhUser_Chg_Set.
    m_Net->dSnd_GnGrp_MvUserToBranch(GUNIT_DEFAULT, unitid, ids);
    setEnabled_BchUserSet(false);
}

void TDlgQXGrpSetting2::SBtn_BhUser_DelClick()
{
    if (LstVw_BHUS_Del->topLevelItemCount() == 0) {
        SBtn_BhUser_Del->setEnabled(false);
        return;
    }
    QStringList ids;
    for (const QString &id : idsOf(LstVw_BHUS_Del)) {
        const KZUsGrp_GUser *u = userOf(id);
        if (!u)
            continue;
        // One leader among the picks stops the whole request, so nobody is moved. The leader has
        // to be relieved on the next page first.
        if (u->usType_IsBhMng()) {
            Show_KZFMsgDlg(txt("USGP_ERR_BHADMINNOTMV"));
            return;
        }
        ids << id;
    }
    const int32_t unitid = unitAt(CBox_BHUS_Sel);
    if (ids.isEmpty() || unitid <= GUNIT_DEFAULT)
        return;
    m_Net->dSnd_GnGrp_MvUserToBranch(unitid, GUNIT_DEFAULT, ids);
    setEnabled_BchUserSet(false);
}

void TDlgQXGrpSetting2::setEnabled_BchUserSet(bool on)
{
    // A branch manager may work on his own unit only, so unlocking the page does not unlock the
    // unit box for him.
    CBox_BHUS_Sel->setEnabled(on && ownRole() != USTPGRP_BRCHMNG);
    for (QTreeWidget *l : {LstVw_BHUS_All, LstVw_BHUS_Add, LstVw_BHUS_Ndm, LstVw_BHUS_Del}) {
        l->setEnabled(on);
        clearSel(l);
    }
    // The buttons are set after the lists, since clearing a selection runs handlers that touch the
    // arrows. The arrows then stay off until a row is selected, while the two action buttons
    // follow the rows still waiting.
    for (QPushButton *b :
         {SBtn_BHUS_TrsRight, SBtn_BHUS_TrsLeft, SBtn_BHUS_TrsBtm, SBtn_BHUS_TrsUp, SBtn_BhUser_Add, SBtn_BhUser_Del})
        b->setEnabled(false);
    if (on) {
        SBtn_BhUser_Add->setEnabled(LstVw_BHUS_Add->topLevelItemCount() > 0);
        SBtn_BhUser_Del->setEnabled(LstVw_BHUS_Del->topLevelItemCount() > 0);
    }
}

// Redraws pages 4 and 5 after a change of membership and unlocks page 4. Unsent picks are dropped
// on both. For a branch manager the variant tied to his own unit is used instead, as he has no
// page 5.
void TDlgQXGrpSetting2::bhUser_Chg_Set()
{
    if (ownRole() == USTPGRP_BRCHMNG) {
        bhUser_SelfBchAdmin_Show();
        return;
    }
    TKZUserGroup *m = model();
    LstVw_BHUS_Add->clear();
    LstVw_BHUS_Del->clear();
    fillList(LstVw_BHUS_All, m, SMap_BchUser, true);
    bhus_FillUnitMembers(unitAt(CBox_BHUS_Sel));
    bmg_UnitChange();
    setEnabled_BchUserSet(true);
}

void TDlgQXGrpSetting2::bhUser_SelfBchAdmin_Show()
{
    setEnabled_BchUserSet(true);
    CBox_BHUS_Sel->setEnabled(false);
    const KZUsGrp_GUser *self = userOf(ownId());
    if (!self)
        return;
    // The own unit is looked up in the id list. If it is not there, the box keeps its position,
    // but the member list is filled for -1 and so stays empty, and no other unit's members are
    // shown.
    const int pos = SList_CBoxItems.indexOf(self->guser_gunit);
    if (pos >= 0) {
        const QSignalBlocker b(CBox_BHUS_Sel);
        CBox_BHUS_Sel->setCurrentIndex(pos);
    }
    LstVw_BHUS_Add->clear();
    LstVw_BHUS_Del->clear();
    fillList(LstVw_BHUS_All, model(), SMap_BchUser, true);
    bhus_FillUnitMembers(pos >= 0 ? self->guser_gunit : -1);
    // Comes after the box has been set, because the score range is taken from the unit selected
    // there.
    unitScoreState();
}

// Splits the chosen unit's members by role: the leader goes to the right list, everyone else to
// the left. As the lists now show the state held by the model, there is nothing to submit and all
// three buttons go off.
void TDlgQXGrpSetting2::bmg_UnitChange()
{
    LstVw_BMG_NUsList->clear();
    LstVw_BMG_NAdm->clear();
    TKZUserGroup *m = model();
    const int32_t unitid = unitAt(CBox_BMG_Sel);
    if (m && unitid > GUNIT_DEFAULT)
        for (const KZUsGrp_GUser *u : m->get_AllBnchUser(unitid))
            addRow(u->usType_IsBhMng() ? LstVw_BMG_NAdm : LstVw_BMG_NUsList, m, u->guser_id);
    clearSel(LstVw_BMG_NUsList);
    SBtn_BhAdmin_Set->setEnabled(false);
    SBtn_BMG_TrsBtm->setEnabled(false);
    SBtn_BMG_TrsUp->setEnabled(false);
}

void TDlgQXGrpSetting2::SBtn_BMG_TrsBtmClick()
{
    SBtn_BMG_TrsBtm->setEnabled(false);
    // The empty leader list is tested again at the click, so the arrow cannot put a second leader
    // next to the first.
    if (LstVw_BMG_NAdm->topLevelItemCount() == 0 && moveSel(LstVw_BMG_NUsList, LstVw_BMG_NAdm, model()))
        SBtn_BhAdmin_Set->setEnabled(true);
}

void TDlgQXGrpSetting2::SBtn_BhAdmin_SetClick()
{
    if (LstVw_BMG_NUsList->topLevelItemCount() == 0 && LstVw_BMG_NAdm->topLevelItemCount() == 0) {
        Show_KZFMsgDlg(txt("USGP_MSG_BCHUSNONENOTADM"));
        return;
    }
    if (LstVw_BMG_NAdm->topLevelItemCount() > MAX_UNITLEADERS) {
        Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHADMINSETNOTE"), 1, QString::number(MAX_UNITLEADERS)));
        return;
    }
    const QStringList adm = idsOf(LstVw_BMG_NAdm);
    // An empty right list is not an error here: the empty id is sent on and asks for the unit to
    // have no leader. A unit without any members was already refused above.
    const QString id = adm.isEmpty() ? QString() : adm.first();
    if (!id.isEmpty()) {
        const KZUsGrp_GUser *u = userOf(id);
        if (!u)
            return;
        // The club's creator and the deputies cannot lead a unit as well. Someone who is a leader
        // already is turned away next, which also covers pressing the button with the leader
        // unchanged.
        if (u->usType_IsCrt() || u->usType_IsDpMng()) {
            Show_KZFMsgDlg(txt("USGP_ERR_DPMNGNOTBHMNG"));
            return;
        }
        if (u->usType_IsBhMng()) {
            Show_KZFMsgDlg(TTenroUtils::fill_Pmt(txt("USGP_MSG_BCHADMINSETPMTDP"), 1, id));
            return;
        }
    }
    const int32_t unitid = unitAt(CBox_BMG_Sel);
    if (unitid <= GUNIT_DEFAULT)
        return;
    m_Net->dSnd_GnGrp_AsOrRvkBchMng(unitid, id);
    setEnabled_BchAdminSet(false);
}

// The buttons stay off even on unlocking: after an answer there is no open change, and the next
// selection or move enables what is needed.
void TDlgQXGrpSetting2::setEnabled_BchAdminSet(bool on)
{
    CBox_BMG_Sel->setEnabled(on);
    LstVw_BMG_NUsList->setEnabled(on);
    LstVw_BMG_NAdm->setEnabled(on);
    SBtn_BMG_TrsBtm->setEnabled(false);
    SBtn_BMG_TrsUp->setEnabled(false);
    SBtn_BhAdmin_Set->setEnabled(false);
}

void TDlgQXGrpSetting2::bch_BchUsMoveToOther(const QStringList &ids, int32_t from, int32_t)
{
    // Where the members came from decides: leaving GUNIT_DEFAULT means they are no longer free,
    // while leaving a unit makes them free again, provided the model still knows them. For
    // example, ids moved from unit 7 are inserted.
    for (const QString &id : ids) {
        if (from == GUNIT_DEFAULT)
            SMap_BchUser.erase(id);
        else if (userOf(id))
            SMap_BchUser.insert(id);
    }
    bhUser_Chg_Set();
}

void TDlgQXGrpSetting2::bch_BchAdminSet(int32_t bchid, const QString &oldmng, const QString &newmng)
{
    setEnabled_BchAdminSet(true);
    // The answer may concern a unit other than the one now shown. In that case the lists and the
    // success note are left alone, while the role sets below are updated all the same.
    if (bchid == unitAt(CBox_BMG_Sel)) {
        bmg_UnitChange();
        Label_BchAdminSet_Note->setText(txt("USGP_MSG_BCHADMINSETOK"));
    }
    if (oldmng == newmng)
        return;
    // The old leader turns into a plain member and the new one stops being one, which changes who
    // may be picked on pages 1 and 2. Either id may be empty, when a unit had no leader or gets
    // none, and a member who has left is not put back.
    if (!oldmng.isEmpty() && userOf(oldmng)) {
        SMap_NormUser.insert(oldmng);
        SMap_BchMng.erase(oldmng);
    }
    if (!newmng.isEmpty() && userOf(newmng)) {
        SMap_NormUser.erase(newmng);
        SMap_BchMng.insert(newmng);
    }
    usNorm_Chg_Set();
}

// ---- page 7: mass mail --------------------------------------------------------------------------------------------

void TDlgQXGrpSetting2::dNtSnd_MultMail()
{
    TKZUserGroup *m = model();
    if (!m)
        return;
    // The check box decides who receives the mail, and the recipients are gathered at the click,
    // so the cost and the id list below rest on the same people.
    const QList<KZUsGrp_GUser *> to =
        Chk_MailSdCur->isChecked() ? m->get_GroupAllUser_InPt() : m->get_GroupAllUser(false);
    if (to.isEmpty()) {
        Show_KZFMsgDlg(txt("USGP_MSG_NULLNT"));
        return;
    }
    const TKZPmtRuleVals *pv = tenroCtx().CNTRULE_DIC ? &tenroCtx().CNTRULE_DIC->get_RuleVals() : nullptr;
    const int64_t n = to.size();
    // Up to the free number a mail costs nothing; above it every recipient is charged, not just
    // those beyond it. With 10 free and a fee of 500, 10 recipients cost 0 and 11 cost 5500.
    // Without a rule table this check is skipped.
    if (pv && pv->pmt_gpmail_csmfee > 0 && n > pv->pmt_gpmail_freect) {
        // 64 bits: a large club times a large fee does not wrap.
        const int64_t cost = n * int64_t(pv->pmt_gpmail_csmfee);
        int64_t fund = 0;
        // A fund that cannot be read counts as empty, so a mail with a cost is refused.
        if (!m->get_GrpMnyCountVal(fund))
            fund = 0;
        if (fund < cost) {
            Show_KZFMsgDlg(TTenroUtils::fill_Pmt(
                txt("UMIL_GPMNT3"), 1,
                TTenroUtils::fill_Pmt(txt("SMAIL_RWD_COP"), 1, TTenroUtils::to_splitMoneyStr(cost))));
            return;
        }
    }
    const QString title = Edt_Sd_Title->text().trimmed();
    if (title.isEmpty()) {
        Show_NPMsgDlg(TTenroUtils::fill_Pmt(txt("MSG_DATAEP_ERRIPT"), 1,
                                            QStringLiteral("【 ") + txt("UMIL_TITE") + QStringLiteral(" 】")),
                      20);
        return;
    }
    bool has = false;
    const QString text =
        TTenroUtils::get_RchEditLinesString(RhEdt_MsgGpSd->toPlainText().split(QLatin1Char('\n')), has);
    if (!has || text.trimmed().isEmpty()) {
        Show_NPMsgDlg(TTenroUtils::fill_Pmt(txt("MSG_DATAEP_ERRIPT"), 1,
                                            QStringLiteral("【 ") + txt("SMIL_CONT") + QStringLiteral(" 】")),
                      20);
        return;
    }
    // The two lists run in parallel: the nickname at a position belongs to the id at the same
    // position.
    QStringList ids, nicks;
    for (const KZUsGrp_GUser *u : to) {
        ids << u->guser_id;
        nicks << u->guser_name;
    }
    // The pages are locked before the request goes out. Should the answer arrive within the call
    // itself, dNtRec_GpMailRst unlocks them last and the dialog does not stay blocked.
    Pnl_WtInfoBase->show();
    Pnl_Content->setEnabled(false);
    m_Net->dSnd_GrpMultMail(title, text, ids, nicks);
}

void TDlgQXGrpSetting2::dNtRec_GpMailRst(int32_t retcode, int32_t csmcount)
{
    // The wait panel goes and the pages are freed whatever the result, so that a failed mail can
    // be corrected and sent again; title and text are still in their fields. The result takes the
    // place of the cost note until the page is chosen anew.
    Pnl_WtInfoBase->hide();
    Pnl_Content->setEnabled(true);
    if (retcode != 0) {
        Lbl_MsgGpSd_Nt->setText(m_Net->mail_ErrText(retcode));
        return;
    }
    Lbl_MsgGpSd_Nt->setText(
        TTenroUtils::fill_Pmt(txt("UMIL_GPMNT4"), 1,
                              TTenroUtils::fill_Pmt(txt("SMAIL_RWD_COP"), 1, TTenroUtils::to_splitMoneyStr(csmcount))));
}
