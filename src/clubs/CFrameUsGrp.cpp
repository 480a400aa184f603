// The club page: tree, menus and the club chat's sending side.
#include "CFrameUsGrp.h"

#include "CKZGrpPics.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUserGroup.h"
#include "CKZWebBSUtil.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUtils.h"
#include "IKZGrpFrameHost.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frameusgrp_detail {

constexpr int kLeaveAskSecs = 20;

QString langText(const char *key)
{
    return tenroText(key);
}

// A row of the tree: its picture is read from the tree pictures whenever it is drawn, so that
// rows made while the pictures are still loading show them once they are there.
class TGrpTreeRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Only the picture index is stored on the item, under ROLE_PIC; the icon is looked up on each
    // request. A row without a valid ROLE_PIC falls through to whatever decoration the base class
    // holds.
    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::DecorationRole) {
            const QVariant pic = QTreeWidgetItem::data(0, TFrameUsGrp::ROLE_PIC);
            if (pic.isValid())
                return TKZGrpPics::tree_Icon(pic.toInt());
        }
        return QTreeWidgetItem::data(column, role);
    }
};

// A unit row shows the picture of its game kind just after its text.
class TGrpTreeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kGap = 3 * 3; // three times the row's button gap

    // The base class paints background, picture and text first; the frame and the kind picture go
    // on top. In the other order a selected row's background would cover them.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        // The row's frame: from the line above the row to its last line, across the whole row.
        const QColor border = QColor::fromRgba(index.data(TFrameUsGrp::ROLE_BORDER).toUInt());
        // A row without ROLE_BORDER reads as 0, so its alpha is 0 and no frame is drawn.
        if (border.alpha() > 0) {
            p->save();
            p->setPen(border);
            p->setBrush(Qt::NoBrush);
            const QRect r = option.rect;
            // drawRect with a one-pixel pen covers one pixel more than the given width and height.
            // A row 200 wide and 20 high at left 0, top 40 gets a frame over x 0 to 199 and y 39
            // to 59, which is the row's last line. Two framed rows in succession share the line
            // between them.
            p->drawRect(r.left(), r.top() - 1, r.width() - 1, r.height());
            p->restore();
        }
        const QIcon kind = TKZGrpPics::tree_Icon(index.data(TFrameUsGrp::ROLE_KINDPIC).toInt());
        if (kind.isNull())
            return;
        // A copy is needed because option is const and does not yet carry this row's text;
        // initStyleOption fills in the text, font and decoration size that the position below is
        // worked out from.
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget *w = opt.widget;
        const QStyle *st = w ? w->style() : QApplication::style();
        const QRect tr = st->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        // With the text area starting at 40 and a text 60 pixels wide, the picture starts at 40 +
        // 60 + 9 = 109. It is centred vertically: a 24-pixel picture in a 30-pixel row sits 3
        // pixels down.
        const int x = tr.left() + opt.fontMetrics.horizontalAdvance(opt.text) + kGap;
        const QSize sz = opt.decorationSize;
        kind.paint(p, QRect(QPoint(x, opt.rect.top() + (opt.rect.height() - sz.height()) / 2), sz));
    }
    // The extra width is reserved by the index, not by the icon, so a row whose kind picture
    // cannot be drawn yet already has room for it. Member rows carry -1 and get no extra width.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(TFrameUsGrp::ROLE_KINDPIC).toInt() >= 0)
            s.rwidth() += kGap + option.decorationSize.width();
        return s;
    }
};

} // namespace frameusgrp_detail

using namespace frameusgrp_detail;

// Both flags are set for every role but two: role 4 gets no settings entry and role 7 gets no
// leave entry. Role 5, for example, sees both.
TGrpMenuShow TGrpMenuShow::by_Role(int32_t role)
{
    TGrpMenuShow s;
    s.set = role != 4;
    s.ext = role != 7;
    return s;
}

// Builds the title bar, the tree, the hidden chat part and the two menus, then connects them. The
// widgets and menus are children of the frame, so Qt deletes them with it. The host is only
// pointed to; model() copes with a null host, but the handlers call it directly and need a real
// one.
TFrameUsGrp::TFrameUsGrp(QWidget *parent, IKZGrpFrameHost *host) : QWidget(parent), m_Host(host)
{
    setObjectName(QStringLiteral("Frame_UsGrp"));
    resize(305, 454);
    auto *base = new QVBoxLayout(this);
    base->setContentsMargins(0, 0, 0, 0);
    base->setSpacing(0);

    Panel_UsGrp_Mng = new QWidget(this);
    Panel_UsGrp_Mng->setFixedHeight(30);
    auto *hl = new QHBoxLayout(Panel_UsGrp_Mng);
    hl->setContentsMargins(4, 3, 2, 2);
    Image_SfGrp = new QLabel(Panel_UsGrp_Mng);
    Image_SfGrp->setFixedSize(24, 24);
    Image_SfGrp->setScaledContents(true);
    Label_GpShowCap = new QLabel(Panel_UsGrp_Mng);
    // Club names are the users' own text: never read as markup.
    Label_GpShowCap->setTextFormat(Qt::PlainText);
    QFont big = Label_GpShowCap->font();
    big.setBold(true);
    Label_GpShowCap->setFont(big);
    SBtn_GpSet = new TKZImgGdiBitBtn(Panel_UsGrp_Mng);
    SBtn_GpSet->setFixedSize(38, 26);
    SBtn_GpSet->set_Caption(langText("CAP_MENU"));
    // The button stays hidden until qxgrp_RecGpSfInfo has bound a club model to the frame.
    SBtn_GpSet->hide();
    hl->addWidget(Image_SfGrp);
    hl->addWidget(Label_GpShowCap, 1);
    hl->addWidget(SBtn_GpSet);
    base->addWidget(Panel_UsGrp_Mng);

    TrVw_UsGrpList = new QTreeWidget(this);
    TrVw_UsGrpList->setObjectName(QStringLiteral("TrVw_UsGrpList"));
    TrVw_UsGrpList->setHeaderHidden(true);
    TrVw_UsGrpList->setIndentation(27);
    // Without root decoration the units have no expand arrow; the event filter opens and closes
    // them on a left press instead.
    TrVw_UsGrpList->setRootIsDecorated(false);
    TrVw_UsGrpList->setContextMenuPolicy(Qt::CustomContextMenu);
    TrVw_UsGrpList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TrVw_UsGrpList->setIconSize(QSize(24, 24));
    // setItemDelegate does not take ownership, so the tree is passed as the delegate's parent to
    // have it deleted along with the tree.
    TrVw_UsGrpList->setItemDelegate(new TGrpTreeDelegate(TrVw_UsGrpList));
    base->addWidget(TrVw_UsGrpList, 1);

    // The club chat shows in the hall's club pane; this part stays hidden.
    Panel_UsGrp_MsgBase = new QWidget(this);
    auto *ml = new QVBoxLayout(Panel_UsGrp_MsgBase);
    WBSw_GrpChatInfo = new QTextBrowser(Panel_UsGrp_MsgBase);
    // With open links on, a click would make the browser load the target and replace the chat
    // text.
    WBSw_GrpChatInfo->setOpenLinks(false);
    Edit_Chat = new QLineEdit(Panel_UsGrp_MsgBase);
    // The limit holds for text entered in this field; a direct call of qxgrp_Web_SendChatInfo is
    // not cut to it.
    Edit_Chat->setMaxLength(100);
    ml->addWidget(WBSw_GrpChatInfo, 1);
    ml->addWidget(Edit_Chat);
    Panel_UsGrp_MsgBase->setFixedHeight(260);
    Panel_UsGrp_MsgBase->hide();
    base->addWidget(Panel_UsGrp_MsgBase);

    // Each separator that can be hidden belongs to one entry: N1 follows the settings entry and N3
    // precedes the leave entry. reSet_GrpMenuShow switches them together, so no stray line is left
    // at either end of the menu.
    PMenu_Gp = new QMenu(this);
    GpMenu_Set = PMenu_Gp->addAction(langText("USGP_ST_CAP"));
    N1 = PMenu_Gp->addSeparator();
    GpMenu_Mny = PMenu_Gp->addAction(langText("USGP_ST_MNY"));
    N2 = PMenu_Gp->addSeparator();
    GpMenu_Cnt = PMenu_Gp->addAction(langText("CAP_PTQXCNT"));
    N3 = PMenu_Gp->addSeparator();
    GpMenu_Ext = PMenu_Gp->addAction(langText("USGP_SELFLEAVE"));

    PopMenu_User = new QMenu(this);
    MenuUs_PlayApply = PopMenu_User->addMenu(langText("MENU_PLAYAPPLY"));
    // The submenu's entry in the parent menu is this action. Showing or hiding the entry has to go
    // through it, not through the QMenu.
    MenuUs_PlayApplyAct = MenuUs_PlayApply->menuAction();
    MenuUs_AplyGO = MenuUs_PlayApply->addAction(langText("CAP_CPGO"));
    MenuUs_PlayApply->addSeparator();
    MenuUs_AplyCCHS = MenuUs_PlayApply->addAction(langText("CAP_CPCCHS"));
    MenuUs_PlayApply->addSeparator();
    MenuUs_AplyICHS = MenuUs_PlayApply->addAction(langText("CAP_CPICHS"));
    MenuUs_PlayApply->addSeparator();
    MenuUs_AplyPD = MenuUs_PlayApply->addAction(langText("CAP_CPPD"));
    PopMenu_User->addSeparator();
    MenuUs_Usinfo = PopMenu_User->addAction(langText("MENU_USINFO_CAP"));
    MenuUs_ShUsPos = PopMenu_User->addAction(langText("MENU_SHUSPOS"));
    MnItem_Split_1 = PopMenu_User->addSeparator();
    MenuUs_UsAddFd = PopMenu_User->addAction(langText("MENU_ADDFD"));
    MenuUs_UsSetPris = PopMenu_User->addAction(langText("MENU_ADDPRS"));
    MnItem_Split_2 = PopMenu_User->addSeparator();
    MenuUs_SdMsg = PopMenu_User->addAction(langText("MENU_KZDMSG"));
    MnItem_Split_3 = PopMenu_User->addSeparator();
    MenuUs_TrsMoney = PopMenu_User->addAction(langText("MENU_TRSMNY"));
    MnItem_Split_4 = PopMenu_User->addSeparator();
    MenuUs_AllExPandTree = PopMenu_User->addAction(langText("USGP_TVOPE_EXPDALL"));
    MenuUs_AllCollpseTree = PopMenu_User->addAction(langText("USGP_TVOPE_CLSPALL"));
    MnItem_Split_5 = PopMenu_User->addSeparator();
    Menu_LeaveSelf = PopMenu_User->addAction(langText("USGP_SELFLEAVE"));

    connect(SBtn_GpSet, &TKZImgGdiBitBtn::clicked, this, &TFrameUsGrp::SBtn_GpSetClick);
    connect(GpMenu_Set, &QAction::triggered, this, [this] { m_Host->open_GrpDlg(DGTP_GRPSET); });
    connect(GpMenu_Mny, &QAction::triggered, this, [this] { m_Host->open_GrpDlg(DGTP_GRPMNY); });
    connect(GpMenu_Cnt, &QAction::triggered, this, [this] { m_Host->open_GrpDlg(DGTP_GRPCNT); });
    connect(GpMenu_Ext, &QAction::triggered, this, &TFrameUsGrp::qxgrp_toLeaveOff);
    connect(Menu_LeaveSelf, &QAction::triggered, this, &TFrameUsGrp::qxgrp_toLeaveOff);
    const std::pair<QAction *, int32_t> applies[] = {
        {MenuUs_AplyGO, 0}, {MenuUs_AplyCCHS, 1}, {MenuUs_AplyICHS, 2}, {MenuUs_AplyPD, 3}};
    // The numbers 0 to 3 are the same ones set_PopMenu_GpUsOpe compares with apply_chstype, so
    // both places must change together. The capture is written kind = kind because a structured
    // binding cannot be captured by name alone in C++17.
    for (const auto &[act, kind] : applies)
        connect(act, &QAction::triggered, this, [this, kind = kind] {
            if (!Sel_UsID.isEmpty())
                m_Host->gm_Apply(kind, Sel_UsID);
        });
    // The handlers read Sel_UsID and Sel_UsNick when the entry is chosen, not when the menu is
    // built, so these fields must keep describing the user the menu was opened for.
    connect(MenuUs_Usinfo, &QAction::triggered, this, [this] { m_Host->req_UserInfo(Sel_UsID, 0); });
    connect(MenuUs_ShUsPos, &QAction::triggered, this, [this] { m_Host->req_UserInfo(Sel_UsID, 2); });
    connect(MenuUs_UsAddFd, &QAction::triggered, this, [this] { m_Host->add_UserToList(3, Sel_UsID); });
    connect(MenuUs_UsSetPris, &QAction::triggered, this, [this] { m_Host->add_UserToList(2, Sel_UsID); });
    // Mail is addressed by nick and not by id, which is why set_PopMenu_GpUsOpe tries to fill
    // Sel_UsNick before the menu opens.
    connect(MenuUs_SdMsg, &QAction::triggered, this, [this] { m_Host->write_Mail(Sel_UsNick); });
    connect(MenuUs_TrsMoney, &QAction::triggered, this, [this] { m_Host->send_Money(Sel_UsID); });
    connect(MenuUs_AllExPandTree, &QAction::triggered, this, &TFrameUsGrp::MenuUs_AllExPandTreeClick);
    connect(MenuUs_AllCollpseTree, &QAction::triggered, this, &TFrameUsGrp::MenuUs_AllCollpseTreeClick);
    connect(TrVw_UsGrpList, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *it, int) { itemPressed(it); });
    connect(TrVw_UsGrpList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *it, int) { TrVw_UsGrpListDblClick(it); });
    connect(TrVw_UsGrpList, &QTreeWidget::customContextMenuRequested, this, &TFrameUsGrp::contextMenu_Tree);
    // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would
    // not see the presses.
    TrVw_UsGrpList->viewport()->installEventFilter(this);
    // The model keeps each unit's open state; the picture follows it.
    auto keepOpen = [this](QTreeWidgetItem *it, bool open) {
        // The model is asked for on each call rather than captured, as the host may have none at
        // that moment. Rows with a parent are members and have no open state to keep.
        TKZUserGroup *m = model();
        if (!m || !it || it->parent())
            return;
        auto n = m->GUnitTreeNode_Map.find(it->data(0, ROLE_UNITID).toInt());
        if (n != m->GUnitTreeNode_Map.end() && n->second)
            n->second->expanded = open;
        // A unit without members keeps the closed picture even when it is expanded.
        it->setData(0, ROLE_PIC, open && it->childCount() > 0 ? GTRV_IMG_UNITOPEN : GTRV_IMG_UNITCLOSED);
    };
    connect(TrVw_UsGrpList, &QTreeWidget::itemExpanded, this, [keepOpen](QTreeWidgetItem *it) { keepOpen(it, true); });
    connect(TrVw_UsGrpList, &QTreeWidget::itemCollapsed, this,
            [keepOpen](QTreeWidgetItem *it) { keepOpen(it, false); });
    connect(Edit_Chat, &QLineEdit::returnPressed, this, &TFrameUsGrp::Edit_ChatKeyPress);
}

// The model holds a pointer to this frame in Ctrl_TrVw, which would dangle once the frame is gone.
// The host is still called here, so it must outlive the frame.
TFrameUsGrp::~TFrameUsGrp()
{
    if (TKZUserGroup *m = model())
        m->unbind_TreeView(this);
}

// Null when there is no host or the host has no model. Nothing is cached, so callers check the
// result each time.
TKZUserGroup *TFrameUsGrp::model() const
{
    return m_Host ? m_Host->grp_Model() : nullptr;
}

// ---- club information ------------------------------------------------------------------------

void TFrameUsGrp::qxgrp_RecGpSfInfo(int32_t gid, const QString &, const QString &, const QString &,
                                    const QList<KZUsGrp_GUnit *> &, const QList<KZUsGrp_GUser *> &)
{
    // The main window has filled the model from the same message; the frame binds its tree.
    TKZUserGroup *m = model();
    if (!m)
        return;
    // From here on the model can reach this frame; the destructor undoes the binding.
    m->Ctrl_TrVw = this;
    m->Color_TvUs = grpTree_UsRowColor();
    for (auto &kv : m->GUnitTreeNode_Map)
        if (kv.second)
            kv.second->expanded = true;
    // This draws only if the model's Trv_Repnt is already set. do_RepaintTree is the call that
    // sets it first.
    grpTree_Repaint();
    SBtn_GpSet->show();
    reUpdate_GrpTitleDscShow();
    // A null logo leaves the picture that is already shown.
    const QPixmap logo = m_Host->grp_Logo(gid);
    if (!logo.isNull())
        Image_SfGrp->setPixmap(logo);
}

void TFrameUsGrp::reUpdate_GrpTitleDscShow()
{
    if (TKZUserGroup *m = model())
        Label_GpShowCap->setText(m->get_GrpShowCap());
}

// ---- tree ------------------------------------------------------------------------------------

TKZColor TFrameUsGrp::grpTree_Color() const
{
    return kzRgb(0xFFFFFF);
}

// The mask passes only the low 24 bits on, so a colour of 0xFFFFFFFF would reach the helper as
// 0xFFFFFF.
TKZColor TFrameUsGrp::grpTree_UsRowColor() const
{
    // A shade of the tree's own colour, so that member rows read as framed on any tree colour.
    return kzRgb(TTenroDrawUtil::trs_DfColorToDepper(grpTree_Color() & 0xFFFFFFu));
}

// Rebuilds all rows from the model's nodes. clear() deletes the old items, so the selected member
// is remembered by id and looked for again among the new rows. No item pointer may be kept across
// this call.
void TFrameUsGrp::grpTree_Repaint()
{
    TKZUserGroup *m = model();
    // While Trv_Repnt is off the old rows stay as they are, which lets a caller change several
    // nodes before one redraw.
    if (!m || !m->Trv_Repnt)
        return;
    const QString sel = Sel_UsID;
    TrVw_UsGrpList->setUpdatesEnabled(false);
    // With signals blocked, expanding the new rows does not run keepOpen, which would write to the
    // model and replace the pictures just set. The block lasts to the end of the method.
    const QSignalBlocker block(TrVw_UsGrpList);
    TrVw_UsGrpList->clear();
    QList<QTreeWidgetItem *> tops;
    QList<QTreeWidgetItem *> open;
    QTreeWidgetItem *selItem = nullptr;
    for (const auto &root : m->Trv_Nodes.roots) {
        TKZGrpRowDraw d;
        // A unit the model gives no drawing data for is left out together with all its members,
        // because this skips the child loop too.
        if (!m->get_RowDrawInfo(root.get(), d))
            continue;
        auto *ui = new TGrpTreeRow(QStringList{d.text});
        ui->setData(0, ROLE_UNITID, root->unit ? root->unit->gunit_id : 0);
        ui->setData(0, ROLE_PIC, d.imgidx);
        ui->setData(0, ROLE_KINDPIC, d.chsimgidx);
        ui->setData(0, ROLE_BORDER, uint(d.border));
        for (const auto &child : root->children) {
            TKZGrpRowDraw cd;
            if (!child->user || !m->get_RowDrawInfo(child.get(), cd))
                continue;
            // Passing ui as parent appends the row and hands over its ownership, so no addChild is
            // needed.
            auto *ci = new TGrpTreeRow(ui, QStringList{cd.text});
            ci->setData(0, ROLE_USID, child->user->guser_id);
            ci->setData(0, ROLE_PIC, cd.imgidx);
            ci->setData(0, ROLE_KINDPIC, -1);
            ci->setData(0, ROLE_BORDER, uint(cd.border));
            if (!child->user->guser_iscnt)
                ci->setForeground(0, TTenroDrawUtil::get_GoneUserColor());
            if (!sel.isEmpty() && child->user->guser_id == sel)
                selItem = ci;
        }
        tops.append(ui);
        // Open units are only collected here: setExpanded has no effect on an item that is not yet
        // in a tree. They are expanded after addTopLevelItems.
        if (root->expanded)
            open.append(ui);
    }
    TrVw_UsGrpList->addTopLevelItems(tops);
    for (QTreeWidgetItem *it : open)
        it->setExpanded(true);
    // If the member is no longer among the rows, no row becomes current, but Sel_UsID keeps its
    // value.
    if (selItem)
        TrVw_UsGrpList->setCurrentItem(selItem);
    TrVw_UsGrpList->setUpdatesEnabled(true);
}

// Forces a redraw by setting the flag that grpTree_Repaint tests. Without a model nothing is
// drawn.
void TFrameUsGrp::do_RepaintTree()
{
    if (TKZUserGroup *m = model())
        m->Trv_Repnt = true;
    grpTree_Repaint();
}

// Changes the open state in the model's units, not in the tree rows, and then rebuilds the tree
// once from that. The selection is emptied before the redraw, so grpTree_Repaint has no member to
// select again.
void TFrameUsGrp::setAllExpanded(bool on)
{
    TKZUserGroup *m = model();
    if (m) {
        m->Trv_Repnt = false;
        for (auto &kv : m->GUnitTreeNode_Map)
            if (kv.second)
                kv.second->expanded = on;
    }
    TrVw_UsGrpList->clearSelection();
    Sel_UsID.clear();
    Sel_UsNick.clear();
    do_RepaintTree();
}

void TFrameUsGrp::MenuUs_AllExPandTreeClick()
{
    setAllExpanded(true);
}

void TFrameUsGrp::MenuUs_AllCollpseTreeClick()
{
    setAllExpanded(false);
}

// Keeps the selection fields in step with the tree. Only a member row, one with a parent, yields a
// user; a unit row or null empties both fields and drops the highlight. The nick stays empty if
// the model has no record for the id. TreeVw_Sel marks the tree as the source, which adds the tree
// entries to the user menu.
void TFrameUsGrp::itemPressed(QTreeWidgetItem *item)
{
    TreeVw_Sel = true;
    Sel_UsID.clear();
    Sel_UsNick.clear();
    if (item && item->parent()) {
        Sel_UsID = item->data(0, ROLE_USID).toString();
        if (TKZUserGroup *m = model())
            if (const KZUsGrp_GUser *u = m->getUserRcd(Sel_UsID))
                Sel_UsNick = u->guser_name;
    } else {
        TrVw_UsGrpList->clearSelection();
    }
}

// Takes the first row with this id. setCurrentItem does not emit itemPressed, so the handler is
// called directly to fill the selection fields. When no row matches, the selection stays as it
// was.
bool TFrameUsGrp::sel_TreeUser(const QString &usid)
{
    for (int i = 0; i < TrVw_UsGrpList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *u = TrVw_UsGrpList->topLevelItem(i);
        for (int j = 0; j < u->childCount(); ++j)
            if (u->child(j)->data(0, ROLE_USID).toString() == usid) {
                TrVw_UsGrpList->setCurrentItem(u->child(j));
                itemPressed(u->child(j));
                return true;
            }
    }
    return false;
}

// Unit rows are ignored here because they have no parent; they react to the single press in
// eventFilter.
void TFrameUsGrp::TrVw_UsGrpListDblClick(QTreeWidgetItem *item)
{
    if (!item || !item->parent())
        return;
    const QString usid = item->data(0, ROLE_USID).toString();
    if (!usid.isEmpty())
        m_Host->req_UserInfo(usid, 0);
}

// Toggles a unit on a left press, before the tree handles the same press. The event is passed on
// and not consumed, so the tree still selects the row and emits itemPressed. Rows without
// children, members among them, are not toggled.
bool TFrameUsGrp::eventFilter(QObject *o, QEvent *e)
{
    if (o == TrVw_UsGrpList->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        QTreeWidgetItem *it = TrVw_UsGrpList->itemAt(m->position().toPoint());
        if (m->button() == Qt::LeftButton && it && it->childCount() > 0)
            it->setExpanded(!it->isExpanded());
    }
    return QWidget::eventFilter(o, e);
}

// The order matters: itemPressed sets the user that set_PopMenu_GpUsOpe reads. A click on empty
// space gives a null item, so the menu opens without a user. pos is in viewport coordinates, hence
// the mapping from the viewport and not from the tree.
void TFrameUsGrp::contextMenu_Tree(const QPoint &pos)
{
    itemPressed(TrVw_UsGrpList->itemAt(pos));
    set_PopMenu_GpUsOpe();
    PopMenu_User->popup(TrVw_UsGrpList->viewport()->mapToGlobal(pos));
}

// ---- menus -------------------------------------------------------------------------------------

void TFrameUsGrp::reSet_GrpMenuShow()
{
    // The role is read each time the menu opens, so a change of role shows at the next click. The
    // entries between N1 and N3 do not depend on it.
    const TGrpMenuShow s = TGrpMenuShow::by_Role(m_Host->own_GrpRole());
    GpMenu_Set->setVisible(s.set);
    N1->setVisible(s.set);
    GpMenu_Ext->setVisible(s.ext);
    N3->setVisible(s.ext);
}

void TFrameUsGrp::SBtn_GpSetClick()
{
    reSet_GrpMenuShow();
    PMenu_Gp->popup(SBtn_GpSet->mapToGlobal(QPoint(0, SBtn_GpSet->height() + 1)));
}

// Collects the flags in steps, and each early return leaves the later ones at their defaults. For
// another member pressed in the tree who is online, in hall_InFD but not in hall_InPS, the result
// has usinfo, shuspos and trsmny but neither addfd nor addps.
TGrpUsMenuShow TFrameUsGrp::get_UsMenuShow() const
{
    TGrpUsMenuShow s;
    const bool creator = m_Host->own_GrpRole() == 7;
    if (TreeVw_Sel) {
        s.treeope = true;
        // Role 7 cannot leave the club; qxgrp_toLeaveOff applies the same rule again.
        s.leave = !creator;
    }
    if (Sel_UsID.isEmpty())
        return s;
    s.usinfo = true;
    // On the user's own row only the information entry is added to the tree entries.
    if (Sel_UsID == m_Host->own_UserId())
        return s;
    const bool online = m_Host->hall_InAll(Sel_UsID);
    s.shuspos = online;
    // For a user in this list the information and position entries remain, while mail, money and
    // play requests are withheld.
    if (m_Host->hall_InPS(Sel_UsID))
        return s;
    if (!m_Host->hall_InFD(Sel_UsID)) {
        s.addfd = true;
        s.addps = true;
    }
    s.trsmny = true;
    // The name is looked for in the selection, then in the hall, then in the club record. If all
    // three are empty the mail entry is left out, since mail needs a nick.
    QString nick = Sel_UsNick;
    if (nick.isEmpty())
        nick = m_Host->hall_Nick(Sel_UsID);
    if (nick.isEmpty())
        if (TKZUserGroup *m = model())
            if (const KZUsGrp_GUser *u = m->getUserRcd(Sel_UsID))
                nick = u->guser_name;
    s.sdmsg = !nick.isEmpty();
    // apply_chstype is set only together with playapply; it names the one kind of game this client
    // can ask for.
    if (online && m_Host->hall_CanInvite(Sel_UsID)) {
        s.playapply = true;
        s.apply_chstype = m_Host->client_ChsType();
    }
    return s;
}

void TFrameUsGrp::set_PopMenu_GpUsOpe()
{
    const TGrpUsMenuShow s = get_UsMenuShow();
    // get_UsMenuShow is const and finds the nick only for its own test. The search is repeated
    // here in the same order to store the result, because the mail entry later reads Sel_UsNick.
    if (s.sdmsg && Sel_UsNick.isEmpty()) {
        Sel_UsNick = m_Host->hall_Nick(Sel_UsID);
        if (Sel_UsNick.isEmpty())
            if (TKZUserGroup *m = model())
                if (const KZUsGrp_GUser *u = m->getUserRcd(Sel_UsID))
                    Sel_UsNick = u->guser_name;
    }
    MenuUs_PlayApplyAct->setVisible(s.playapply);
    MenuUs_PlayApplyAct->setEnabled(s.playapply);
    // One entry of the submenu at most is enabled: with apply_chstype 1 it is MenuUs_AplyCCHS, and
    // the other three stay visible but grey.
    MenuUs_AplyGO->setEnabled(s.apply_chstype == 0);
    MenuUs_AplyCCHS->setEnabled(s.apply_chstype == 1);
    MenuUs_AplyICHS->setEnabled(s.apply_chstype == 2);
    MenuUs_AplyPD->setEnabled(s.apply_chstype == 3);
    MenuUs_Usinfo->setVisible(s.usinfo);
    MenuUs_ShUsPos->setVisible(s.shuspos);
    MnItem_Split_1->setVisible(s.addfd);
    MenuUs_UsAddFd->setVisible(s.addfd);
    MenuUs_UsSetPris->setVisible(s.addps);
    MnItem_Split_2->setVisible(s.sdmsg);
    MenuUs_SdMsg->setVisible(s.sdmsg);
    MnItem_Split_3->setVisible(s.trsmny);
    MenuUs_TrsMoney->setVisible(s.trsmny);
    // This line parts the user entries from the tree entries, so both groups must be present.
    // After a click on empty space there are only tree entries, and the line would stand at the
    // top of the menu.
    MnItem_Split_4->setVisible(s.treeope && s.usinfo);
    MenuUs_AllExPandTree->setVisible(s.treeope);
    MenuUs_AllCollpseTree->setVisible(s.treeope);
    MnItem_Split_5->setVisible(s.leave);
    Menu_LeaveSelf->setVisible(s.leave);
}

// Opens the user menu for an id that does not come from a tree press. TreeVw_Sel is switched off
// so that the expand, collapse and leave entries stay hidden, and the old nick is emptied so that
// it is not used with the new id.
void TFrameUsGrp::Show_UsWebOpeMenu(const QString &usid)
{
    TreeVw_Sel = false;
    Sel_UsID = usid;
    Sel_UsNick.clear();
    set_PopMenu_GpUsOpe();
    PopMenu_User->popup(QCursor::pos());
}

// ---- chat and diagrams ---------------------------------------------------------------------------

void TFrameUsGrp::reset_WebFont()
{
    TKZWebBSUtil::reset_WebFontFamily(WBSw_GrpChatInfo);
}

// This frame's pane gets the text with its colours adapted, while the hall receives the html as it
// came.
void TFrameUsGrp::add_WebShowMsg(const QString &html)
{
    if (html.isEmpty())
        return;
    WBSw_GrpChatInfo->append(TKZWebBSUtil::readable_Colours(html));
    m_Host->add_HallGrpMsg(html);
}

// Shielded text is not sent at all. Text that passes goes to the host, and nothing is added to the
// pane at this point.
void TFrameUsGrp::qxgrp_Web_SendChatInfo(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_Host->chat_IsShielded(text)) {
        // The tip is for the user alone: this frame's pane only.
        WBSw_GrpChatInfo->append(TKZWebBSUtil::readable_Colours(m_Host->civility_Tip()));
        return;
    }
    m_Host->send_GrpChat(text);
}

void TFrameUsGrp::Edit_ChatKeyPress()
{
    const QString t = Edit_Chat->text();
    if (t.isEmpty())
        return;
    qxgrp_Web_SendChatInfo(t);
    // The field is emptied after a shielded text as well, so the user has to type it again.
    Edit_Chat->clear();
}

// Goes through add_WebShowMsg, so the diagram's line appears in this pane and in the hall.
void TFrameUsGrp::show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgm)
{
    add_WebShowMsg(TTenroUtils::get_HtmlUsScmDgmMsgString_InHaGp(dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                                 dgm.sdgm_note, dgm.sdgm_chstype));
}

void TFrameUsGrp::Show_UsScmDgmDlg(const QString &dgmid)
{
    TKZUserGroup *m = model();
    const TKZHanvoSmcDgm *d = m ? m->List_ShowDgm.get_SmcDgm(dgmid) : nullptr;
    // Nothing opens for an unknown id, a diagram without content or a kind outside 0 to 3; a kind
    // of 4, for example, is dropped without a message.
    if (!d || d->sdgm_qpinfo.isEmpty() || d->sdgm_chstype < 0 || d->sdgm_chstype > 3)
        return;
    m_Host->show_StudyDgm(*d);
}

// ---- leaving ------------------------------------------------------------------------------------

void TFrameUsGrp::qxgrp_toLeaveOff()
{
    const int32_t role = m_Host->own_GrpRole();
    TKZUserGroup *m = model();
    // Roles 4, 5 and 6 may leave; roles below 4 and role 7 end here without a question. The check
    // does not rely on the menus, which hide the entry only for role 7.
    if (!m || role < 4 || role == 7)
        return;
    QString q = TTenroUtils::fill_Pmt(langText("USGP_MSG_SUREEXTGRP"), 1, m->group_name);
    // Only the answer 1 sends the request; with any other result the user stays in the club.
    if (m_Host->ask_Sure(q, kLeaveAskSecs) == 1)
        m_Host->send_GrpLeave();
}
