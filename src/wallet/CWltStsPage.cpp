/*
 * Shows props in a grid of places with paging; each place offers one props to buy or, in the
 * recycle type, to hand back or use. TWltStsPage keeps the id list and showFrom hands every place
 * an id, from which the place fills its picture, texts and buttons through the props manager.
 * Clicks travel the other way: a place checks the count and calls its Fclick_Op or Fclick_Use, and
 * the page passes that on to its own callback. Nothing is sent from here, so the owner sets the
 * page's callbacks and reports cart changes through setSfOwn_Count_AfRcy.
 */
#include "CWltStsPage.h"

#include "CKZImgGdiBitBtn.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"

#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

TWltStsOnePnl::TWltStsOnePnl(const TQXPropsTMnger *props, QWidget *parent) : QWidget(parent), m_props(props)
{
    setFixedSize(PNL_W, PNL_H);
    QFont f = tenroUi().SFT_NORM;
    f.setBold(true);
    setFont(f);
    Img_Sts = new TTenroImage(this);
    Img_Sts->Stretch = true;
    Img_Sts->setGeometry(5, 2, 86, 86);
    Img_Sts->installEventFilter(this);
    Lbl_Nm = new QLabel(this);
    Lbl_Nm->setAlignment(Qt::AlignCenter);
    Lbl_Nm->setGeometry(0, 90, PNL_W, 16);
    Lbl_SPc = new QLabel(this);
    Lbl_SPc->setAlignment(Qt::AlignCenter);
    Lbl_SPc->setGeometry(0, 107, PNL_W, 16);
    Edt_Ct = new QLineEdit(QStringLiteral("1"), this);
    Edt_Ct->setMaxLength(3);
    Edt_Ct->setValidator(new QIntValidator(0, 999, Edt_Ct));
    Edt_Ct->setAlignment(Qt::AlignCenter);
    SBtn_Op = new TKZImgGdiBitBtn(this);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(SBtn_Op, f, false);
    connect(SBtn_Op, &TKZImgGdiBitBtn::clicked, this, &TWltStsOnePnl::do_RcyOrBuySts);
    SBtn_DoUse = new TKZImgGdiBitBtn(this);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(SBtn_DoUse, f, false);
    SBtn_DoUse->set_Caption(tenroText(QStringLiteral("STS_DOUSE")));
    connect(SBtn_DoUse, &TKZImgGdiBitBtn::clicked, this, &TWltStsOnePnl::do_UseSts);
    set_StsPnlType(PRPPNL_BUY);
    setEmpty();
}

// Arranges the widgets for one panel type: the recycle type puts the own count and the edit above
// the picture and the use button below it, the other types put name and price under the picture.
void TWltStsOnePnl::set_StsPnlType(int32_t type)
{
    stlst_type = type;
    if (type == PRPPNL_RCY) {
        Lbl_SPc->setStyleSheet(QStringLiteral("color:#8b0000"));
        Lbl_SPc->setGeometry(0, 1, PNL_W, 16);
        Edt_Ct->setGeometry(4, 19, 40, 18);
        SBtn_Op->setGeometry(48, 16, 44, 24);
        SBtn_Op->set_Caption(tenroText(QStringLiteral("STS_RETSYS")));
        Img_Sts->move(5, 39);
        // The picture moved to 39 ends at 39 + 86 = 125, so the button starts at 127 and takes 160
        // - 2 - 127 = 31 pixels.
        SBtn_DoUse->setGeometry(4, 127, 88, PNL_H - 2 - 127);
        Lbl_Nm->setVisible(false);
        SBtn_DoUse->setVisible(true);
    } else {
        Lbl_SPc->setStyleSheet(QStringLiteral("color:black"));
        Lbl_SPc->setGeometry(0, 107, PNL_W, 16);
        Img_Sts->move(5, 2);
        Edt_Ct->setGeometry(4, 128, 40, 24);
        SBtn_Op->setGeometry(48, 128, 44, 24);
        SBtn_Op->set_Caption(
            tenroText(type == PRPPNL_DMD ? QStringLiteral("MNY_DOCHGD") : QStringLiteral("STS_DOBUY")));
        Lbl_Nm->setVisible(true);
        SBtn_DoUse->setVisible(false);
    }
    Edt_Ct->setReadOnly(false);
    Lbl_SPc->setVisible(true);
    Edt_Ct->setVisible(true);
    SBtn_Op->setVisible(true);
    // The lines above show widgets without asking whether a props is set, so a place without one
    // is emptied again. A filled place keeps its texts and picture until setFm_PtObj runs.
    if (pts_id == 0)
        setEmpty();
}

void TWltStsOnePnl::setEmpty()
{
    pts_id = 0;
    temp_ct = 0;
    // The empty picture at the height of the filled tiles' pictures: one row of pictures.
    Img_Sts->move(5, stlst_type == PRPPNL_RCY ? 39 : 2);
    Img_Sts->set_Picture(m_props ? m_props->ptimg_none : QImage());
    Img_Sts->setToolTip(QString());
    setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(Lbl_Nm), static_cast<QWidget *>(Lbl_SPc), static_cast<QWidget *>(Edt_Ct),
                       static_cast<QWidget *>(SBtn_Op), static_cast<QWidget *>(SBtn_DoUse)})
        w->setVisible(false);
}

// A props the player does not own, a missing manager and a negative count all give 0.
int32_t TWltStsOnePnl::ownCount() const
{
    const TQXPropsCtInfo *own = m_props ? m_props->get_OnePrpObj_SfOwn(pts_id) : nullptr;
    return own ? std::max(0, own->prp_count) : 0;
}

void TWltStsOnePnl::showOwnCount()
{
    // temp_ct is what can still go into the cart, not the full own count; at 0 the recycle button
    // goes off.
    Lbl_SPc->setText(QStringLiteral("【 ") + QString::number(temp_ct) + QStringLiteral(" 】"));
    SBtn_Op->set_S_Enabled(temp_ct > 0);
}

// Fills the place with a props. An id the manager has no info for empties the place, which is how
// showFrom clears the places behind the end of its list.
void TWltStsOnePnl::setFm_PtObj(int32_t id)
{
    const TQXPropsInfo *info = m_props ? m_props->get_OnePrpObj(id) : nullptr;
    if (!info) {
        setEmpty();
        return;
    }
    // Must be set before set_StsPnlType, which empties a place whose pts_id is 0, and before
    // ownCount, which looks up this id.
    pts_id = id;
    setEnabled(true);
    set_StsPnlType(stlst_type);
    m_props->doSet_PropsImg(id, Img_Sts, true);
    Img_Sts->setToolTip(m_props->getProps_TipsInfo(id, stlst_type));
    Edt_Ct->setText(QStringLiteral("1"));
    if (stlst_type == PRPPNL_RCY) {
        SBtn_DoUse->set_S_Enabled(info->can_UseDirt());
        temp_ct = ownCount();
        showOwnCount();
    } else {
        Lbl_Nm->setText(info->prp_name);
        Lbl_SPc->setText(stlst_type == PRPPNL_DMD
                             ? info->prp_dmdct_str + QLatin1Char(' ') + tenroText(QStringLiteral("USIF_CLRIF_QXPTCAP"))
                             : info->prp_buygd_str + QLatin1Char(' ') + tenroText(QStringLiteral("MNY_GOLD")));
        SBtn_Op->set_S_Enabled(true);
    }
}

// Counts the recyclable rest anew from the manager: own 5 with 2 in the cart leaves 3 and the edit
// returns to 1; with 5 in the cart the rest is 0, the edit shows 0 and the button goes off. Other
// ids and other panel types are ignored.
void TWltStsOnePnl::setSfOwn_Count_AfRcy(int32_t id, int32_t countInCart)
{
    if (id != pts_id || pts_id == 0 || stlst_type != PRPPNL_RCY)
        return;
    temp_ct = std::max(0, ownCount() - countInCart);
    Edt_Ct->setText(temp_ct > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    showOwnCount();
}

void TWltStsOnePnl::do_RcyOrBuySts()
{
    if (pts_id == 0 || !SBtn_Op->S_Enabled())
        return;
    bool ok = false;
    int32_t count = Edt_Ct->text().toInt(&ok);
    if (stlst_type != PRPPNL_RCY) {
        // When buying, an empty, unreadable or zero count becomes 1 instead of stopping the click;
        // recycling below refuses such a count.
        if (!ok || count <= 0) {
            Edt_Ct->setText(QStringLiteral("1"));
            count = 1;
        }
        if (Fclick_Op)
            Fclick_Op(pts_id, count);
        return;
    }
    if (temp_ct <= 0 || !ok || count <= 0)
        return;
    count = std::min(count, temp_ct);
    temp_ct -= count;
    // Keeps the edit within the rest: with 5 left and 3 recycled, 2 remain and the edit drops from
    // 3 to 2; with 6 left, 3 remain and the edit stays.
    if (temp_ct < count)
        Edt_Ct->setText(QString::number(temp_ct));
    showOwnCount();
    // Called last, after temp_ct is lowered, so a setSfOwn_Count_AfRcy made from inside the
    // callback has the final word.
    if (Fclick_Op)
        Fclick_Op(pts_id, count);
}

bool TWltStsOnePnl::eventFilter(QObject *o, QEvent *e)
{
    // a double click on the picture uses an own props when it can, else buys or recycles
    if (o == Img_Sts && e->type() == QEvent::MouseButtonDblClick && pts_id >= 100) {
        // A recycle place whose props cannot be used falls through to recycling. Both methods
        // check pts_id and their button again, so the double click follows the same rules as the
        // buttons.
        if (stlst_type == PRPPNL_RCY && SBtn_DoUse->S_Enabled())
            do_UseSts();
        else
            do_RcyOrBuySts();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TWltStsOnePnl::do_UseSts()
{
    if (pts_id != 0 && SBtn_DoUse->S_Enabled() && Fclick_Use)
        Fclick_Use(pts_id);
}

TWltStsPage::TWltStsPage(const TQXPropsTMnger *props, int32_t panelType, QWidget *parent)
    : QWidget(parent), m_type(panelType)
{
    for (int i = 0; i < PAGE_SIZE; ++i) {
        auto *p = new TWltStsOnePnl(props, this);
        // Four places to a row: place 5 is column 1, row 1, at x = 4 + 102 = 106 and y = 4 + 166 =
        // 170.
        p->move(4 + (i % 4) * (TWltStsOnePnl::PNL_W + 6), 4 + (i / 4) * (TWltStsOnePnl::PNL_H + 6));
        p->set_StsPnlType(panelType);
        // The page's callback is looked up at the time of the click, so it may be set or changed
        // after construction.
        p->Fclick_Op = [this](int32_t id, int32_t ct) {
            if (Fclick_Op)
                Fclick_Op(id, ct);
        };
        p->Fclick_Use = [this](int32_t id) {
            if (Fclick_Use)
                Fclick_Use(id);
        };
        stslist_fm << p;
    }
    const QFont f = tenroUi().SFT_NORM;
    SBtn_Pres = new TKZImgGdiBitBtn(this);
    SBtn_Next = new TKZImgGdiBitBtn(this);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(SBtn_Pres, f, false);
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(SBtn_Next, f, false);
    SBtn_Pres->set_Caption(QStringLiteral("< ") + tenroText(QStringLiteral("SMIL_PRSPG")));
    SBtn_Next->set_Caption(tenroText(QStringLiteral("SMIL_NXTPG")) + QStringLiteral(" >"));
    const int by = 4 + 2 * (TWltStsOnePnl::PNL_H + 6);
    SBtn_Pres->setGeometry(4, by, 90, 24);
    // 4 + 408 - 96 = 316, so the button ends at 406, flush with the right edge of the fourth
    // place.
    SBtn_Next->setGeometry(4 + 4 * (TWltStsOnePnl::PNL_W + 6) - 96, by, 90, 24);
    SBtn_Pres->set_S_Enabled(false);
    SBtn_Next->set_S_Enabled(false);
    connect(SBtn_Pres, &TKZImgGdiBitBtn::clicked, this, &TWltStsPage::doPage_Pres);
    connect(SBtn_Next, &TKZImgGdiBitBtn::clicked, this, &TWltStsPage::doPage_Next);
    setMinimumSize(4 + 4 * (TWltStsOnePnl::PNL_W + 6), by + 28);
}

void TWltStsPage::setFm_Ids(const QList<int32_t> &ids)
{
    stslist_ids = ids;
    showFrom(0);
}

// Only the ids are taken from the pairs; each place asks the manager for the own count itself.
void TWltStsPage::setFm_Ids(const TQXPropsCtList &pairs)
{
    QList<int32_t> ids;
    for (const TQXPropsCtInfo &p : pairs)
        ids << p.prp_id;
    setFm_Ids(ids);
}

void TWltStsPage::showFrom(int32_t start)
{
    const int32_t n = int32_t(stslist_ids.size());
    // With an empty list the upper bound would be -1, so it is held at 0, as std::clamp needs a
    // lower bound not above the upper one.
    page_start = std::clamp<int32_t>(start, 0, std::max(0, n - 1));
    for (int i = 0; i < PAGE_SIZE; ++i) {
        // With 10 ids and a start of 8, places 0 and 1 get the last two ids and the other six get
        // 0 and turn empty; Next goes off because 16 is not below 10.
        const int32_t k = page_start + i;
        stslist_fm[i]->setFm_PtObj(k < n ? stslist_ids[k] : 0);
    }
    SBtn_Pres->set_S_Enabled(page_start > 0);
    SBtn_Next->set_S_Enabled(page_start + PAGE_SIZE < n);
}

void TWltStsPage::doPage_Next()
{
    if (page_start + PAGE_SIZE < stslist_ids.size())
        showFrom(page_start + PAGE_SIZE);
}

void TWltStsPage::doPage_Pres()
{
    // Starting from 0, page_start moves in steps of eight, so one step back lands on the start of
    // the previous page.
    if (page_start > 0)
        showFrom(page_start - PAGE_SIZE);
}

void TWltStsPage::setSfOwn_Count_AfRcy(int32_t id, int32_t countInCart)
{
    // Every place is asked, since only the place itself knows whether it shows this id; an id on
    // another page changes nothing.
    for (TWltStsOnePnl *p : stslist_fm)
        p->setSfOwn_Count_AfRcy(id, countInCart);
}
