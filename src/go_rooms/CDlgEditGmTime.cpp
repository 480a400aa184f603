#include "CDlgEditGmTime.h"

#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace dlgeditgmtime_detail {
// A period count: a whole number, no sign.
bool readCount(const QString &text, int32_t &out)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 0)
        return false;
    out = v;
    return true;
}
} // namespace dlgeditgmtime_detail

TDlgEditGmTime::TDlgEditGmTime(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDlgEditGmTime"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(337, 183);
    setFont(tenroUi().SFT_BIG);
    setWindowTitle(tenroText("VRGM_EDITTIME"));
    Label_FstTmInfo = new QLabel(this);
    Label_SctTmInfo = new QLabel(this);
    Label_GMMTTM = new QLabel(tenroText("VRGM_GMTIME"), this);
    Label_GMMTSCT = new QLabel(tenroText("VRGM_LMTSECCT"), this);
    Edit_FSTTIME = new QLineEdit(QStringLiteral("00:00:00"), this);
    Edit_SCTTIME = new QLineEdit(QStringLiteral("00:00:00"), this);
    Edit_FSTSECCT = new QLineEdit(QStringLiteral("0"), this);
    Edit_SCTSECCT = new QLineEdit(QStringLiteral("0"), this);
    for (QLineEdit *e : {Edit_FSTSECCT, Edit_SCTSECCT})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    Btn_OK = new QPushButton(tenroText("CAP_OK"), this);
    Btn_Cancel = new QPushButton(tenroText("CAP_CANCEL"), this);
    auto *g = new QGridLayout(this);
    g->addWidget(Label_FstTmInfo, 0, 1);
    g->addWidget(Label_SctTmInfo, 0, 2);
    g->addWidget(Label_GMMTTM, 1, 0);
    g->addWidget(Edit_FSTTIME, 1, 1);
    g->addWidget(Edit_SCTTIME, 1, 2);
    g->addWidget(Label_GMMTSCT, 2, 0);
    g->addWidget(Edit_FSTSECCT, 2, 1);
    g->addWidget(Edit_SCTSECCT, 2, 2);
    g->addWidget(Btn_OK, 3, 1);
    g->addWidget(Btn_Cancel, 3, 2);
    connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OKClick(); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { Btn_CancelClick(); });
}

void TDlgEditGmTime::ini_TmShowInfo(int32_t lblstyle, int32_t fsttime, int32_t fstsecct, int32_t scttime,
                                    int32_t sctsecct)
{
    const char *fst = "VRGM_EDWTTMINFO", *sct = "VRGM_EDBKTMINFO";
    if (lblstyle == EDTM_STYLE_BKWT) {
        fst = "VRGM_EDBKTMINFO";
        sct = "VRGM_EDWTTMINFO";
    } else if (lblstyle == EDTM_STYLE_RDBK) {
        fst = "VRGM_EDRDTMINFO";
        sct = "VRGM_EDBKTMINFO";
    }
    Label_FstTmInfo->setText(tenroText(fst));
    Label_SctTmInfo->setText(tenroText(sct));
    Fst_Time = fsttime;
    Fst_SecCt = fstsecct;
    Sct_Time = scttime;
    Sct_SecCt = sctsecct;
    // A clock at or below zero shows as 00:00:00 so that it can be edited and sent back unchanged.
    auto clock = [](int32_t t) { return t > 0 ? TTenroUtils::get_TimeStringShow(t) : QStringLiteral("00:00:00"); };
    Edit_FSTTIME->setText(clock(fsttime));
    Edit_SCTTIME->setText(clock(scttime));
    Edit_FSTSECCT->setText(QString::number(fstsecct));
    Edit_SCTSECCT->setText(QString::number(sctsecct));
}

bool TDlgEditGmTime::chk_TmInputVal()
{
    using namespace dlgeditgmtime_detail;
    const int32_t ft = TTenroUtils::get_TimeStringToIntVal(Edit_FSTTIME->text());
    const int32_t st = TTenroUtils::get_TimeStringToIntVal(Edit_SCTTIME->text());
    int32_t fc = 0, sc = 0;
    if (ft < 0 || st < 0 || !readCount(Edit_FSTSECCT->text(), fc) || !readCount(Edit_SCTSECCT->text(), sc))
        return false;
    Fst_Time = ft;
    Sct_Time = st;
    Fst_SecCt = fc;
    Sct_SecCt = sc;
    return true;
}

void TDlgEditGmTime::Btn_OKClick()
{
    if (chk_TmInputVal()) {
        done(1);
        return;
    }
    if (IRoomFrameHost *h = TTenroFrameInterface::get_FrameHost())
        h->Show_KZFMsgDlg(tenroText("ERR_TIMEVALERROR"));
}
