/*
 * Shows an invitation that answers itself when the user does not. set_InvateType and set_UserInfo
 * prepare it; showEvent then centres it, starts the timer and plays the sound of the stored type,
 * so both belong before the show. Buttons, keys, reject and the last timer tick all meet in
 * finish, which stops the timer and ends the dialog with the result.
 */
#include "CDialogInvate.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IResources.h"
#include "CTenroResourceMIX.h"
#include "ITenroAudio.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

// Shared by all dialogs and read when one is shown, so a change takes effect at the next show.
int TDialogInvate::tick_IntervalMs = 150;

namespace {
// Both tables are indexed by the invitation type, 0 to 4, and must keep the same order.
const char *const kPics[] = {"Invate_Go", "Invate_CChs", "Invate_IChs", "Invate_PD", "Invate_WZQ"};
const char *const kCaps[] = {LANG_KEY("CAP_CPGO"), LANG_KEY("CAP_CPCCHS"), LANG_KEY("CAP_CPICHS"), LANG_KEY("CAP_CPPD"),
                             LANG_KEY("CAP_CPWZQ")};
} // namespace

TDialogInvate::TDialogInvate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    const TTenroUiEnv &env = tenroUi();
    setFixedSize(547, 168);
    Image_Bak = new TTenroImage(this);
    Image_Bak->setGeometry(rect());
    Image_Bak->Stretch = true;
    if (env.RES_MIX)
        Image_Bak->set_Picture(env.RES_MIX->get_Picture(QStringLiteral("bkimg_ivtdlg")));
    Image_Ivt = new TTenroImage(this);
    Image_Ivt->setGeometry(12, 12, 55, 55);
    Image_Ivt->Stretch = true;
    Label_Userinfo = new QLabel(this);
    Label_Userinfo->setGeometry(80, 20, 433, 39);
    Label_Userinfo->setWordWrap(true);
    Label_Userinfo->setFont(env.SFT_XBIG);
    Label_Userinfo->setStyleSheet(QStringLiteral("color:#00009f")); // 0x9F0000 as a VCL value
    PB1 = new QProgressBar(this);
    PB1->setGeometry(12, 80, 523, 11);
    PB1->setRange(0, 100);
    PB1->setTextVisible(false);
    But_OK = new TKZImgGdiBitBtn(this);
    But_CANCEL = new TKZImgGdiBitBtn(this);
    But_OK->setGeometry(150, 116, 110, 32);
    But_CANCEL->setGeometry(287, 116, 110, 32);
    for (TKZImgGdiBitBtn *b : {But_OK, But_CANCEL}) {
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, env.SFT_BIG, false);
        b->set_S_Font(env.SFT_BIG);
    }
    But_OK->set_Caption(tenroText(QStringLiteral("GAME_AGREE")));
    But_CANCEL->set_Caption(tenroText(QStringLiteral("CAP_REFUSE")));
    connect(But_OK, &TKZImgGdiBitBtn::clicked, this, [this] { finish(mrAccept); });
    connect(But_CANCEL, &TKZImgGdiBitBtn::clicked, this, [this] { finish(mrRefuse); });
    setWindowTitle(tenroText(QStringLiteral("GAME_REQCAP")));
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &TDialogInvate::Timer1Timer);
    set_InvateType(0);
}

void TDialogInvate::set_InvateType(int ivtp)
{
    invate_type = ivtp;
    // Picture and title fall back to entry 0 for an unknown type, but invate_type keeps the raw
    // value: type 7 looks like type 0 and makes no sound.
    const int k = ivtp >= 1 && ivtp <= 4 ? ivtp : 0;
    if (const IResources *r = tenroUi().RES_MIX)
        Image_Ivt->set_Picture(r->get_Picture(QLatin1String(kPics[k])));
    setWindowTitle(tenroText(QStringLiteral("GAME_REQCAP")) + QStringLiteral("  --  ")
                   + tenroText(QLatin1String(kCaps[k])));
}

void TDialogInvate::set_UserInfo(const QString &us_id, const QString &us_info)
{
    userid = us_id;
    Label_Userinfo->setText(us_info);
}

QByteArray TDialogInvate::get_InvateSound(int ivtp)
{
    // The sounds are fields of the concrete loader, not reached through the interface here; a null
    // or different loader makes the cast null and the result empty.
    const auto *res = dynamic_cast<const TTenroResourceMIX *>(tenroUi().RES_MIX);
    if (!res)
        return QByteArray();
    switch (ivtp) {
    case 0: return res->WAVEHANDLE_REQ;
    case 1: return res->WAVEHANDLE_CCREQ;
    case 2: return res->WAVEHANDLE_ICREQ;
    case 3: return res->WAVEHANDLE_PD;
    case 4: return res->WAVEHANDLE_WZQ;
    default: return QByteArray();
    }
}

void TDialogInvate::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry(); // the whole screen, not the work area
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    Timer1->start(tick_IntervalMs);
    // A dialog shown again starts with the full time.
    PB1->setValue(0);
    // Without a sound device the call fails and the invitation goes on silently.
    const QByteArray snd = get_InvateSound(invate_type);
    if (ITenroAudio *a = tenroCtx().AUDIO; a && !snd.isEmpty())
        a->play_WaveData(snd);
}

void TDialogInvate::Timer1Timer()
{
    // From 0, 100 ticks fill the bar and the next one ends the dialog, so the full bar is seen for
    // one step: 101 ticks of 150 ms are 15.15 s.
    if (PB1->value() < PB1->maximum()) {
        PB1->setValue(PB1->value() + 1);
        return;
    }
    finish(mrLapsed);
}

void TDialogInvate::keyPressEvent(QKeyEvent *e)
{
    // Enter accepts here without depending on a default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        finish(mrAccept);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        finish(mrRefuse);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Closing the window counts as a refusal, not as QDialog's own result 0.
void TDialogInvate::reject()
{
    finish(mrRefuse);
}

void TDialogInvate::finish(int r)
{
    // A timer left running would later call finish again with mrLapsed on a dialog already
    // answered.
    Timer1->stop();
    done(r);
}
