/*
 * Builds the waiting strip: a background picture, an optional animation and one centred line of
 * text. The animation runs from bytes held by the resource object; when they are missing, the
 * strip shows text alone. Key and close events are filtered so that the user cannot dismiss it,
 * while a close() from the program still works.
 */
#include "CDialogWaitSvInfo.h"
#include "CSBevelButton.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "CTenroResourceMIX.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>

TDialogWaitSvInfo::TDialogWaitSvInfo()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    const TTenroUiEnv &env = tenroUi();
    setFixedSize(386, 52);
    setFont(env.SFT_BIG);
    Panel_Bak = new QWidget(this);
    Panel_Bak->setGeometry(rect());
    Image_Bg = new TTenroImage(Panel_Bak);
    Image_Bg->setGeometry(Panel_Bak->rect());
    Image1 = new QLabel(Panel_Bak);
    Image1->move(14, 8);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Label1 = new QLabel(Panel_Bak);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(58, 0);
    Label1->setFont(env.SFT_BIG);
    Btn_Ok = new TSBevelButton(Panel_Bak);
    Btn_Ok->set_Caption(tenroText(QStringLiteral("CAP_WSUDPDLGQUIT")));
    Btn_Ok->hide();
    connect(Btn_Ok, &TSBevelButton::clicked, this, [this] { done(1); });

    // The wait picture belongs to the concrete resource class, not the interface. A null or
    // different resource object makes the cast yield null and skips the animation.
    if (const auto *res = dynamic_cast<const TTenroResourceMIX *>(env.RES_MIX); res && !res->atimg_wait.isEmpty()) {
        gif_buf = new QBuffer(this);
        // QMovie reads frames from the buffer while it plays, so the buffer must live as long as
        // the movie; both are children of the dialog.
        gif_buf->setData(res->atimg_wait);
        gif_buf->open(QIODevice::ReadOnly);
        gif = new QMovie(gif_buf, QByteArray(), this);
        if (gif->isValid()) {
            // Loads the first frame so that currentImage() has a size to give the label.
            gif->jumpToFrame(0);
            Image1->resize(gif->currentImage().size());
            Image1->setMovie(gif);
            gif->start();
        }
    }
    set_ShowMsg(tenroText(QStringLiteral("MSG_WSSVUDPINFO")));
    do_PaintBkImg();
}

TDialogWaitSvInfo::~TDialogWaitSvInfo()
{
    if (gif)
        gif->stop();
}

void TDialogWaitSvInfo::set_ShowMsg(const QString &text)
{
    Label1->setText(text);
    Label1->adjustSize();
    // Centres the line again for its new height: a label 20 high in the 52 high strip goes to y
    // 16.
    Label1->move(58, (Image_Bg->height() - Label1->height()) / 2);
}

void TDialogWaitSvInfo::do_PaintBkImg()
{
    Image_Bg->set_Picture(tenroUi().Image_Bak.isNull() ? QImage() : tenroUi().Image_Bak.scaled(Image_Bg->size()));
    Image_Bg->size_PictureToCtrl();
    TTenroDrawUtil::draw_ImgRectBoard(Image_Bg, 186);
}

bool TDialogWaitSvInfo::is_Animating() const
{
    // A movie that was created but found invalid was never started, so it counts as not animating.
    return gif && gif->state() == QMovie::Running;
}

void TDialogWaitSvInfo::keyPressEvent(QKeyEvent *e)
{
    // Escape would hide the strip while the window stays locked.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TDialogWaitSvInfo::closeEvent(QCloseEvent *e)
{
    // A close asked from outside the program (the window system) is refused.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}
