/*
 * A small fixed-size popup that shows the result of a territory judgement over its parent's board:
 * two totals, two prisoner counts and a line naming who leads and by how much. The constructor
 * builds it hidden. set_OrbitInfo fills in the numbers and show_AtRight places and reveals it, so
 * a caller normally fills before showing. The button and Escape both go through close(), and
 * closeEvent then tells the parent room, provided the popup was showing and the room is of a kind
 * that takes part.
 */
#include "CDialogOrbitJudgeShow.h"

#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace dialogorbitjudge {

// Without a valid colour the label keeps the palette it inherits; the default QColor() is invalid
// and means just that. The parent p owns the label.
QLabel *label(QWidget *p, int x, int y, const QString &text, bool bold, const QColor &col = QColor())
{
    auto *l = new QLabel(text, p);
    l->setGeometry(x, y, 48, 24);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    if (col.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, col);
        l->setPalette(pal);
    }
    return l;
}

// The rooms whose boards the popup reports on: teacher's and listener's school rooms, the
// broadcast room and its look-on room, the lesson playback room.
bool is_JudgeRoom(int tp)
{
    return tp == 1 || tp == 4 || tp == FRMTP_BROADCAST || tp == FRMTP_BROADCAST_LKON || tp == FRMTP_GOLESSON_LKON;
}

} // namespace dialogorbitjudge

TDialogOrbitJudgeShow::TDialogOrbitJudgeShow(QWidget *parent) : QFrame(parent)
{
    namespace d = dialogorbitjudge;
    setObjectName(QStringLiteral("TDialogOrbitJudgeShow"));
    setWindowTitle(tenroText("CAP_ORBITJUDGE"));
    // A single fixed border around an opaque face: it covers the board beneath it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // A child widget does not paint its own window background by default, so the tiled brush set
    // below shows only with this on.
    setAutoFillBackground(true);
    setFixedSize(233, 190);
    // An explicit hide keeps Qt from showing this child along with its parent.
    hide();
    // The main window's large font and the tiled background picture of the skin's popups.
    setFont(tenroUi().SFT_BIG);
    const IResources *res = tenroUi().RES_MIX;
    // With no resources or no picture the image is null and the popup keeps its plain palette
    // face.
    const QImage bak = res ? res->get_ListPicture(QStringLiteral("bak_bmpList"), 7) : QImage();
    if (!bak.isNull()) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, QBrush(bak));
        setPalette(pal);
    }
    // The labels come after setFont because label() starts from the font each new label inherits
    // and only changes its weight.
    d::label(this, 18, 10, tenroText("CAP_BLACK"), true);
    d::label(this, 170, 10, tenroText("CAP_WHITE"), true);
    d::label(this, 94, 42, tenroText("HINT_ORBITSCR"), false);
    d::label(this, 94, 75, tenroText("CAP_STONEDEADS"), false);
    Label_BKSC = d::label(this, 18, 42, QStringLiteral("0"), true, QColor(128, 0, 0));
    Label_WTSC = d::label(this, 170, 42, QStringLiteral("0"), true, QColor(128, 0, 0));
    Label_BKDead = d::label(this, 18, 75, QStringLiteral("0"), true, QColor(0, 0, 255));
    Label_WTDead = d::label(this, 170, 75, QStringLiteral("0"), true, QColor(0, 0, 255));
    Shp_Res = new QLabel(this);
    Shp_Res->setGeometry(14, 105, 205, 32);
    Shp_Res->setAlignment(Qt::AlignCenter);
    Shp_Res->setStyleSheet(QStringLiteral("background:rgb(7,66,124);color:white;border:1px solid white;"
                                          "border-radius:6px;letter-spacing:4px;"));
    Btn_Close = new QPushButton(tenroText("CAP_CLOSE"), this);
    Btn_Close->setGeometry(58, 146, 123, 34);
    connect(Btn_Close, &QPushButton::clicked, this, &QWidget::close);
}

QString TDialogOrbitJudgeShow::get_LeadLine(int32_t bktotal, int32_t wttotal)
{
    // Widened first, since the difference of two 32-bit totals may not fit in 32 bits. Totals of
    // 60 and 52 give 8 on the black line; 52 and 60 give -8, printed as 8 on the white line. Equal
    // totals take the white line with 0.
    const qint64 d = qint64(bktotal) - qint64(wttotal);
    if (d > 0)
        return tenroText("MSG_BLACKPRE") + QStringLiteral(" : ") + QString::number(d) + QStringLiteral("  ")
               + tenroText("MSG_GAMEOVERJPN");
    return tenroText("MSG_WHITEPRE") + QStringLiteral(" : ") + QString::number(-d) + QStringLiteral("  ")
           + tenroText("MSG_GAMEOVERJPN");
}

void TDialogOrbitJudgeShow::set_OrbitInfo(int32_t bktotal, int32_t wttotal, int32_t bkdead, int32_t wtdead,
                                          int32_t bkcapt, int32_t wtcapt)
{
    (void)bkdead;
    (void)wtdead;
    Label_BKSC->setText(QString::number(bktotal));
    Label_WTSC->setText(QString::number(wttotal));
    // Each side's prisoners: black has captured white stones.
    Label_BKDead->setText(QString::number(wtcapt));
    Label_WTDead->setText(QString::number(bkcapt));
    Shp_Res->setText(get_LeadLine(bktotal, wttotal));
}

void TDialogOrbitJudgeShow::show_AtRight()
{
    // In a parent of 800 by 600 the popup lands at x = 800 - 233 - 2 = 565 and y = (600 - 190) / 2
    // = 205. The place is worked out anew at each call.
    if (QWidget *p = parentWidget())
        move(p->width() - width() - 2, (p->height() - height()) / 2);
    show();
    raise();
}

void TDialogOrbitJudgeShow::tell_Room()
{
    // The cast gives null for a missing parent or one that is no room frame, and then nobody is
    // told.
    auto *room = dynamic_cast<TTenroFrameInterface *>(parentWidget());
    if (!room || !dialogorbitjudge::is_JudgeRoom(room->get_RoomType()))
        return;
    if (auto *r = dynamic_cast<IOrbitJudgeRoom *>(room))
        r->toclose_OrbitJudge();
}

void TDialogOrbitJudgeShow::closeEvent(QCloseEvent *e)
{
    // Shown on a tab that is not in front still counts as shown.
    const bool wasShown = !isHidden();
    // The shown state is read before this call, so closing an already hidden popup does not notify
    // the room.
    QFrame::closeEvent(e);
    if (wasShown)
        tell_Room();
}

void TDialogOrbitJudgeShow::keyPressEvent(QKeyEvent *e)
{
    // Escape closes it, as it closes a box.
    if (e->key() == Qt::Key_Escape) {
        close();
        // Returning here keeps Escape from the base class, which would pass the unhandled key on
        // to the parent.
        return;
    }
    QFrame::keyPressEvent(e);
}
