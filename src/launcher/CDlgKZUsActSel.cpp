#include "CDlgKZUsActSel.h"
#include "IQPUsActStore.h"

#include "CTenroContext.h"
#include "CTenroUiEnv.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The row under the mouse or chosen is written in the extra-large font (bold, blue and framed by
// the list's style sheet); every row is as high as that font needs, so none is cut.
class THotRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        o.state |= QStyle::State_Selected;
        return QStyledItemDelegate::sizeHint(o, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
            option->font = tenroUi().SFT_XBIG;
            option->font.setBold(true);
            option->fontMetrics = QFontMetrics(option->font);
        }
    }
};

} // namespace

TDlgKZUsActSel::TDlgKZUsActSel(QWidget *parent) : TKPopupWndBase(parent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    LstVw_UsAct = new QTreeWidget(this);
    LstVw_UsAct->setColumnCount(2);
    LstVw_UsAct->setHeaderHidden(true);
    LstVw_UsAct->setRootIsDecorated(false);
    LstVw_UsAct->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstVw_UsAct->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstVw_UsAct->setCursor(Qt::PointingHandCursor);
    LstVw_UsAct->setFont(tenroUi().SFT_BIG);
    LstVw_UsAct->setMouseTracking(true);
    LstVw_UsAct->setItemDelegate(new THotRowDelegate(LstVw_UsAct));
    lay->addWidget(LstVw_UsAct);
    connect(LstVw_UsAct, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *it) { sel_Act(LstVw_UsAct->indexOfTopLevelItem(it)); });
    LstVw_UsAct->viewport()->installEventFilter(this);
}

bool TDlgKZUsActSel::eventFilter(QObject *o, QEvent *e)
{
    if (o == LstVw_UsAct->viewport()) {
        if (e->type() == QEvent::Enter) {
            // Once the mouse is over the list only the row under it is marked, not also the
            // preselected one.
            LstVw_UsAct->clearSelection();
            LstVw_UsAct->setCurrentItem(nullptr);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // A click beside the rows chooses nothing.
            const auto *me = static_cast<QMouseEvent *>(e);
            if (!LstVw_UsAct->itemAt(me->position().toPoint()))
                set_ModalResult(mrCancel);
        }
    }
    return TKPopupWndBase::eventFilter(o, e);
}

void TDlgKZUsActSel::ini_UsActData()
{
    clr_AllSBtn();
    LstVw_UsAct->clear();
    if (!ussetmng_obj)
        return;
    usact_setid = ussetmng_obj->get_DftKind();
    for (int i = 0; i < ussetmng_obj->get_Count(); ++i) {
        QString id, pwd;
        bool sv = false;
        if (!ussetmng_obj->get_Act(i, id, pwd, sv))
            continue;
        auto *it = new QTreeWidgetItem(LstVw_UsAct);
        it->setText(1, id);
        auto *b = new QToolButton(LstVw_UsAct->viewport());
        b->setObjectName(QStringLiteral("slbtn_%1").arg(i));
        b->setAutoRaise(true);
        b->setText(QStringLiteral("×"));
        b->setToolTip(tenroText("LGIN_USDEL_NT"));
        b->setFixedSize(20, 20);
        connect(b, &QToolButton::clicked, this, [this, b] {
            bool ok = false;
            const int idx = b->objectName().mid(6).toInt(&ok);
            if (ok)
                del_Act(idx);
        });
        sbtn_list << b;
    }
    const int rows = LstVw_UsAct->topLevelItemCount();
    const int h = rows > 0 ? LstVw_UsAct->sizeHintForRow(0) : 20;
    resize(width(), std::max(1, rows) * std::max(h, 22) + 8);
    place_Buttons();
}

bool TDlgKZUsActSel::can_ShowDlg() const
{
    return LstVw_UsAct->topLevelItemCount() > 0;
}

QTreeWidgetItem *TDlgKZUsActSel::get_ActShowItem(const QString &usname) const
{
    for (int i = 0; i < LstVw_UsAct->topLevelItemCount(); ++i)
        if (LstVw_UsAct->topLevelItem(i)->text(1) == usname)
            return LstVw_UsAct->topLevelItem(i);
    return nullptr;
}

void TDlgKZUsActSel::clr_AllSBtn()
{
    qDeleteAll(sbtn_list);
    sbtn_list.clear();
}

void TDlgKZUsActSel::prepare_Show()
{
    // Set at the first show: the login dialog, which makes this list, shows sooner without a
    // style sheet to apply.
    if (LstVw_UsAct->styleSheet().isEmpty())
        LstVw_UsAct->setStyleSheet(
            QStringLiteral("QTreeWidget::item:hover, QTreeWidget::item:selected { color: blue; font-weight: bold;"
                           " border: 1px dotted rgb(0,128,255); }"));
    is_delact = false;
    sel_usidx = -1;
    sel_usact.clear();
    LstVw_UsAct->setColumnWidth(0, 6);
    LstVw_UsAct->setColumnWidth(1, std::max(10, LstVw_UsAct->width() - 10));
    QTreeWidgetItem *it = get_ActShowItem(dft_usname);
    if (!it && LstVw_UsAct->topLevelItemCount() > 0)
        it = LstVw_UsAct->topLevelItem(0);
    LstVw_UsAct->setCurrentItem(it);
}

void TDlgKZUsActSel::del_Act(int idx)
{
    if (!ussetmng_obj)
        return;
    ussetmng_obj->del_OneUsAct(idx);
    is_delact = true;
    ini_UsActData();
    Q_EMIT sig_ActDeleted();
    if (!can_ShowDlg())
        set_ModalResult(mrCancel);
}

void TDlgKZUsActSel::sel_Act(int idx)
{
    if (idx < 0 || idx >= LstVw_UsAct->topLevelItemCount())
        return;
    sel_usact = LstVw_UsAct->topLevelItem(idx)->text(1);
    sel_usidx = idx;
    set_ModalResult(mrOk);
}

void TDlgKZUsActSel::on_Closed()
{
    if (is_delact && ussetmng_obj)
        ussetmng_obj->save_UsActFile();
}

void TDlgKZUsActSel::showEvent(QShowEvent *e)
{
    TKPopupWndBase::showEvent(e);
    place_Buttons();
}

void TDlgKZUsActSel::resizeEvent(QResizeEvent *e)
{
    TKPopupWndBase::resizeEvent(e);
    place_Buttons();
}

void TDlgKZUsActSel::place_Buttons()
{
    for (int i = 0; i < sbtn_list.size() && i < LstVw_UsAct->topLevelItemCount(); ++i) {
        const QRect r = LstVw_UsAct->visualItemRect(LstVw_UsAct->topLevelItem(i));
        sbtn_list.at(i)->move(LstVw_UsAct->viewport()->width() - 28, r.top() + (r.height() - 20) / 2);
        sbtn_list.at(i)->show();
    }
}
