/*
 * Builds and runs a modal-style form that collects a registrant's contact data, with captions
 * taken from the dictionary given at construction. The constructor lays out the fields and fills
 * the area list, and do_SetChsTp swaps the level list for another contest type. The OK handler
 * copies the trimmed inputs into the us_ members and closes with 1 only when the four text fields
 * are filled. set_Parent hides another window for the time the form is open, and done brings it
 * back, so it belongs before the showing.
 */
#include "CDlgCsmCtRgsAtcIf.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TDlgCsmCtRgsAtcIf::TDlgCsmCtRgsAtcIf(const TQXCtRgsAtIfDic &d) : dic(d)
{
    resize(542, 442);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(tenroText("QXCNT_PSOPE_APPLYCNT"));
    QWidget *c = Panel_SPF_ContBase;
    auto *g = new QGridLayout(c);
    SLbl_Note = new QLabel(QStringLiteral("    ") + dic.CTRGAT_NOTE, c);
    SLbl_Note->setWordWrap(true);
    SLbl_Note->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255,0,0);"));
    g->addWidget(SLbl_Note, 0, 0, 1, 4);
    auto edit = [c](int len) {
        auto *e = new QLineEdit(c);
        e->setMaxLength(len);
        return e;
    };
    Edt_Name = edit(30);
    Edt_Phone = edit(30);
    // The pattern also accepts an empty text, so a missing phone number is caught later by the OK
    // handler.
    Edt_Phone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edt_Phone));
    Edt_CtId = edit(30);
    Edt_Address = edit(200);
    Lbl_Name = new QLabel(dic.CTRGAT_NAME, c);
    Lbl_Phone = new QLabel(dic.CTRGAT_PHONE, c);
    Lbl_CtId = new QLabel(dic.CTRGAT_CDID, c);
    Lbl_Address = new QLabel(tenroText("LGIN_AREA_ADDR"), c);
    CBx_Area = new QComboBox(c);
    CBx_Area->setMaxVisibleItems(16);
    CBx_ScLev = new QComboBox(c);
    g->addWidget(Lbl_Name, 1, 0);
    g->addWidget(Edt_Name, 1, 1);
    g->addWidget(Lbl_Phone, 1, 2);
    g->addWidget(Edt_Phone, 1, 3);
    g->addWidget(Lbl_CtId, 2, 0);
    g->addWidget(Edt_CtId, 2, 1, 1, 3);
    g->addWidget(new QLabel(tenroText("LGIN_AREA_CAP"), c), 3, 0);
    g->addWidget(CBx_Area, 3, 1);
    g->addWidget(new QLabel(dic.CTRGAT_SCLEV, c), 3, 2);
    g->addWidget(CBx_ScLev, 3, 3);
    g->addWidget(Lbl_Address, 4, 0);
    g->addWidget(Edt_Address, 4, 1, 1, 3);
    Lbl_Nt1 = new QLabel(c);
    Lbl_Nt1->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255,0,0);"));
    g->addWidget(Lbl_Nt1, 5, 0, 1, 3);
    SBtn_Ok = new TKZImgGdiBitBtn(c);
    SBtn_Ok->set_Caption(tenroText("CAP_OK"));
    SBtn_Ok->setFixedSize(120, 34);
    g->addWidget(SBtn_Ok, 5, 3);
    CBx_ScLev->setEnabled(false);
    bool ok = false;
    const int areas = tenroText("LGIN_AREA_CT").trimmed().toInt(&ok);
    // The area count is itself a translated text. If it isn't a positive number, the list stays
    // empty and disabled, and OK then reports area "1".
    if (ok && areas > 0) {
        for (int i = 1; i <= std::min(areas, TQXCtRgsAtIfDic::kMaxEntries); ++i)
            CBx_Area->addItem(tenroText(QStringLiteral("LGIN_AREA_%1").arg(i)));
        CBx_Area->setCurrentIndex(0);
    } else {
        CBx_Area->setEnabled(false);
    }
    connect(SBtn_Ok, &TKZImgGdiBitBtn::clicked, this, &TDlgCsmCtRgsAtcIf::SBtn_OkClick);
    // QComboBox emits activated only for a user's choice, so the setCurrentIndex calls inside
    // skip_Separator don't call it again.
    connect(CBx_ScLev, &QComboBox::activated, this, &TDlgCsmCtRgsAtcIf::skip_Separator);
    // Comes last because it clears Lbl_Nt1 and fills CBx_ScLev, which must exist by then.
    do_SetChsTp(0);
}

// Accepts types 0 to 4 and ignores others. Asking again for the type already shown only clears the
// error line, so the level the user picked is kept.
void TDlgCsmCtRgsAtcIf::do_SetChsTp(int32_t chstp)
{
    if (chstp < 0 || chstp > 4)
        return;
    Lbl_Nt1->clear();
    if (chstp == now_chstp)
        return;
    CBx_ScLev->setEnabled(false);
    CBx_ScLev->clear();
    const QStringList *levels = dic.levelList(chstp);
    if (!levels || levels->isEmpty())
        return;
    CBx_ScLev->addItems(*levels);
    // One line more than the entries lets the whole list drop down without scrolling.
    CBx_ScLev->setMaxVisibleItems(int(levels->size()) + 1);
    CBx_ScLev->setCurrentIndex(0);
    CBx_ScLev->setEnabled(true);
    now_chstp = chstp;
}

void TDlgCsmCtRgsAtcIf::skip_Separator(int index)
{
    if (dic.CTRGAT_SPSTR.isEmpty() || index < 0)
        return;
    // An entry counts as a separator if it contains the dictionary's mark anywhere in its text,
    // not only when it equals it.
    auto isSep = [this](int i) { return CBx_ScLev->itemText(i).contains(dic.CTRGAT_SPSTR); };
    if (!isSep(index))
        return;
    // The next real entry; a separator at the end gives the nearest one before it.
    for (int i = index + 1; i < CBx_ScLev->count(); ++i)
        if (!isSep(i)) {
            CBx_ScLev->setCurrentIndex(i);
            return;
        }
    for (int i = index - 1; i >= 0; --i)
        if (!isSep(i)) {
            CBx_ScLev->setCurrentIndex(i);
            return;
        }
}

void TDlgCsmCtRgsAtcIf::set_Parent(QWidget *parent)
{
    prnt_dlg = parent;
    if (parent && parent->isVisible())
        parent->hide();
}

// Checks the fields in the order shown and stops at the first that is blank after trimming; its
// label's text goes into the message. The stores before it have been overwritten by then, while
// level and area are taken only once all four pass.
void TDlgCsmCtRgsAtcIf::SBtn_OkClick()
{
    const std::pair<QLineEdit *, QLabel *> fields[4] = {
        {Edt_Name, Lbl_Name}, {Edt_Phone, Lbl_Phone}, {Edt_CtId, Lbl_CtId}, {Edt_Address, Lbl_Address}};
    QString *stores[4] = {&us_name, &us_phone, &us_ctid, &us_address};
    for (int i = 0; i < 4; ++i) {
        *stores[i] = fields[i].first->text().trimmed();
        if (stores[i]->isEmpty()) {
            Lbl_Nt1->setText(QStringLiteral(" * ")
                             + tenroText("MSG_DATAEP_ERRIPT").replace(QStringLiteral("%1%"), fields[i].second->text())
                             + QStringLiteral(" *"));
            QApplication::beep();
            return;
        }
    }
    us_sclev = CBx_ScLev->currentText();
    // Areas are numbered from 1 as in the text keys: index 0 gives "1", the entry of LGIN_AREA_1.
    us_area = CBx_Area->count() > 0 ? QString::number(CBx_Area->currentIndex() + 1) : QStringLiteral("1");
    done(1);
}

// OK arrives here with 1 and reject with 2, so both ways of closing restore the hidden window.
void TDlgCsmCtRgsAtcIf::done(int r)
{
    TKZDlgRpSkinIntface::done(r);
    // The hidden window comes back, if it still exists.
    if (prnt_dlg && prnt_dlg->isHidden())
        prnt_dlg->show();
    // Forgotten after each closing, so the next showing needs its own set_Parent call.
    prnt_dlg = nullptr;
}
