#include "CDlgSendVirMoney.h"

#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace dlgsendvirmoney_detail {
QLabel *mnyCap(QWidget *p, const char *key, int y)
{
    auto *l = new QLabel(tenroText(key), p);
    l->setGeometry(16, y, 300, 24);
    // white: an orange was too dark to read on the blue skin
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    return l;
}

QLabel *mnyBox(QWidget *p, int y)
{
    auto *l = new QLabel(p);
    l->setGeometry(16, y, 300, 28);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9cb4d0;"));
    return l;
}
} // namespace dlgsendvirmoney_detail

TDlgSendVirMoney::TDlgSendVirMoney()
{
    using namespace dlgsendvirmoney_detail;
    setFont(tenroUi().SFT_XBIG);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("MNY_TRSMNYCAP"));
    QWidget *base = Panel_SPF_ContBase;
    mnyCap(base, "MNY_SDRCUSCAP", 8);
    Shp_RecUsInfo = mnyBox(base, 34);
    mnyCap(base, "MNY_SELFOWN", 72);
    Shp_SelfOwner = mnyBox(base, 98);
    mnyCap(base, "MNY_SDCOUNT", 136);
    CBox_TrsWtMny = new QComboBox(base);
    CBox_TrsWtMny->setGeometry(16, 162, 90, 28);
    CBox_TrsWtMny->addItems({tenroText("MNY_SDSIV"), tenroText("MNY_SDCOP")});
    Edit_BtCnt = new QLineEdit(base);
    Edit_BtCnt->setGeometry(112, 162, 204, 28);
    Edit_BtCnt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), Edit_BtCnt));
    auto *note = new QLabel(tenroText("MNY_SDCOPNOTE"), base);
    note->setGeometry(16, 198, 300, 60);
    note->setWordWrap(true);
    note->setFont(tenroUi().SFT_BIG);
    note->setStyleSheet(QStringLiteral("color: rgb(254, 250, 131); font-weight: bold;"));
    SBtn_OK = new TKZImgGdiBitBtn(base);
    SBtn_Cnc = new TKZImgGdiBitBtn(base);
    for (int i = 0; i < 2; ++i) {
        TKZImgGdiBitBtn *b = i == 0 ? SBtn_OK : SBtn_Cnc;
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_XBIG, false);
        b->set_Caption(tenroText(i == 0 ? "CAP_OK" : "CAP_CANCEL"));
        b->setGeometry(60 + i * 120, 270, 100, 32);
    }
    connect(SBtn_OK, &TKZImgGdiBitBtn::clicked, this, [this] { SBtn_OKClick(); });
    connect(SBtn_Cnc, &TKZImgGdiBitBtn::clicked, this, &QWidget::close);
    connect(CBox_TrsWtMny, &QComboBox::currentIndexChanged, this, &TDlgSendVirMoney::ini_SelMnyTp);
    connect(Edit_BtCnt, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString digits = t;
        digits.remove(QLatin1Char(','));
        const QString shown = digits.isEmpty() ? QString() : TTenroUtils::to_splitMoneyStr(digits);
        if (shown != t) {
            Edit_BtCnt->setText(shown);
            Edit_BtCnt->setCursorPosition(int(shown.size()));
        }
    });
    resize(349, 359);
}

TDlgSendVirMoney::~TDlgSendVirMoney() = default;

void TDlgSendVirMoney::ini_ShowInfo(const QString &usid)
{
    sdusid = usid;
    const QString nick = nick_Of ? nick_Of(usid) : QString();
    Shp_RecUsInfo->setText(QLatin1Char(' ') + (nick.isEmpty() ? usid : nick) + QLatin1Char(' '));
    Edit_BtCnt->clear();
    CBox_TrsWtMny->setCurrentIndex(1);
    ini_SelMnyTp(1);
}

void TDlgSendVirMoney::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    CBox_TrsWtMny->setCurrentIndex(1);
    ini_SelMnyTp(1);
}

void TDlgSendVirMoney::ini_SelMnyTp(int selidx)
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const int64_t own = me ? (selidx == 0 ? me->omny_silv : me->omny_copp) : 0;
    Shp_SelfOwner->setText(TTenroUtils::to_splitMoneyStr(own));
}

void TDlgSendVirMoney::note(const QString &msg)
{
    last_Msg = msg;
    if (show_Msg)
        show_Msg(msg);
}

bool TDlgSendVirMoney::SBtn_OKClick()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me || me->ustype_IsNormMng() || me->ustype_IsQXCntMng()) {
        note(tenroText("MNY_ERRMNGOPEPMT"));
        close();
        return false;
    }
    QString amount = Edit_BtCnt->text();
    amount.remove(QLatin1Char(','));
    if (Shp_RecUsInfo->text().trimmed().isEmpty() || amount.trimmed().isEmpty()) {
        note(tenroText("MNY_SENDREQERR"));
        return false;
    }
    bool ok = false;
    const qlonglong n = amount.trimmed().toLongLong(&ok);
    if (!ok) {
        note(tenroText("MNY_MNYINPUTERROR"));
        return false;
    }
    if (n <= 0) {
        note(tenroText("MNY_SENDREQERR"));
        return false;
    }
    const bool silver = CBox_TrsWtMny->currentIndex() == 0;
    if (silver && n > me->omny_silv / 2) {
        note(tenroText("MNY_MNYSVNOTEGH"));
        return false;
    }
    if (!silver) {
        if (n > me->omny_copp / 2) {
            note(tenroText("MNY_MNYCPNOTEGH"));
            return false;
        }
        if (n % 100 != 0) {
            note(tenroText("MNY_MNYSENDCPMSTUT"));
            return false;
        }
    }
    last_Msg.clear();
    if (send_Mny)
        send_Mny(me->user_id, sdusid, true, silver ? 2 : 3, QString::number(n));
    close();
    return true;
}

void TDlgSendVirMoney::to_PaintInnerBkImg(bool)
{
    update();
}
