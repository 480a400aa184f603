#include "CDlgGrpCtRgsNt.h"
#include "CTenroContext.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TDlgGrpCtRgsNt::TDlgGrpCtRgsNt() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlgGrpCtRgsNt"));
    setWindowTitle(tenroText("CAP_SYSTIPSHEAD"));
    setFixedSize(434, 299);
    auto *lay = new QVBoxLayout(this);
    Lbl_Note = new QLabel(QStringLiteral("    ") + tenroText("USGP_MSG_URCTNT"), this);
    Lbl_Note->setWordWrap(true);
    Lbl_Note->setTextFormat(Qt::PlainText);
    QFont f = Lbl_Note->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Lbl_Note->setFont(f);
    lay->addWidget(Lbl_Note, 1);
    // The box's own text is its label: a click on it toggles the box.
    Chk_NoNote = new QCheckBox(tenroText("USGP_MSG_URNTNT"), this);
    Chk_NoRgs = new QCheckBox(tenroText("USGP_MSG_URNTRS"), this);
    QFont b = Chk_NoRgs->font();
    b.setBold(true);
    Chk_NoRgs->setFont(b);
    Chk_NoRgs->setStyleSheet(QStringLiteral("color: #FF0000;"));
    lay->addWidget(Chk_NoNote);
    lay->addWidget(Chk_NoRgs);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    SBtn_Ok = new QPushButton(tenroText("CAP_CLOSE"), this);
    row->addWidget(SBtn_Ok);
    lay->addLayout(row);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TDlgGrpCtRgsNt::Timer1Timer);
    connect(SBtn_Ok, &QPushButton::clicked, this, &TDlgGrpCtRgsNt::SBtn_OkClick);
}

TDlgGrpCtRgsNt::~TDlgGrpCtRgsNt() = default;

void TDlgGrpCtRgsNt::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    show_Count();
    Timer1->start();
}

void TDlgGrpCtRgsNt::show_Count()
{
    SBtn_Ok->setText(tenroText("CAP_CLOSE") + QStringLiteral(" (  ") + QString::number(tmdw_ct)
                     + QStringLiteral("  )"));
}

void TDlgGrpCtRgsNt::Timer1Timer()
{
    --tmdw_ct;
    if (tmdw_ct >= 0) {
        show_Count();
        return;
    }
    Timer1->stop();
    done(2);
}

void TDlgGrpCtRgsNt::SBtn_OkClick()
{
    if (Chk_NoNote->isChecked())
        act_note = false;
    if (Chk_NoRgs->isChecked())
        act_gpct = false;
    Timer1->stop();
    done(1);
}
