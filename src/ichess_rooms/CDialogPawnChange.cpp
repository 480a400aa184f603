/*
 * Lets the player pick the piece a pawn turns into and keeps the pick in change_type, which starts
 * as the queen. Clicks on the four picture labels reach choose through the event filter, and both
 * choose and set_StoneCol end in draw_Pieces, which renders the labels afresh from change_type and
 * img_color. The OK button merely ends the dialog, since the choice is already stored at the
 * click. Piece pictures come from the resource object's current 2D or 3D set, with letters as the
 * fallback.
 */
#include "CDialogPawnChange.h"

#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace dialogpawnchange {
// The three tables run in parallel, and the label array in the constructor follows the same order,
// so a reordering must touch them all. Index 2, for example, is type 4, letter N and Image_Knight.
constexpr int32_t kTypes[] = {2, 3, 4, 5};
const char *const kKeys[] = {"CAP_ICHSST_WH", "CAP_ICHSST_XG", "CAP_ICHSST_MA", "CAP_ICHSST_CE"};
const char kLetters[] = {'Q', 'B', 'N', 'R'};
constexpr int kImgW = 68, kImgH = 90;
} // namespace dialogpawnchange

using namespace dialogpawnchange;

TDialogPawnChange::TDialogPawnChange(QWidget *owner, TTenroResourceMIX *resmix) : QDialog(owner), m_Res(resmix)
{
    setObjectName(QStringLiteral("TDialogPawnChange"));
    setWindowTitle(tenroText("CAP_ICHST_PWCMSG"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (m_Res)
        m_Bak = m_Res->get_ListPicture(QLatin1String(TResName::bak_bmpList), 8);
    auto *grid = new QGridLayout(this);
    QLabel **imgs[] = {&Image_Queen, &Image_Bishop, &Image_Knight, &Image_Rook};
    for (int i = 0; i < 4; ++i) {
        auto *img = new QLabel(this);
        img->setFixedSize(kImgW, kImgH);
        img->setCursor(Qt::PointingHandCursor);
        img->installEventFilter(this);
        *imgs[i] = img;
        grid->addWidget(img, 0, i);
        auto *cap = new QLabel(tenroText(kKeys[i]), this);
        cap->setAlignment(Qt::AlignCenter);
        grid->addWidget(cap, 1, i);
    }
    Btn_Ok = new QPushButton(tenroText("CAP_OK"), this);
    grid->addWidget(Btn_Ok, 2, 1, 1, 2);
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { done(1); });
    // Gives the labels their pictures from the default queen and white; set_StoneCol(1) on a new
    // dialog returns early and would not draw them.
    draw_Pieces();
}

void TDialogPawnChange::paintEvent(QPaintEvent *e)
{
    // The pieces' pictures are clear around them: they stand on this same ground.
    QPainter p(this);
    TTenroDrawUtil::draw_BakImg(p, rect(), m_Bak);
    QDialog::paintEvent(e);
}

void TDialogPawnChange::set_StoneCol(int32_t stcol)
{
    // A colour other than 1 or 2 leaves the present one standing, so img_color keeps to the two
    // values piece_Image can turn into an index.
    if (stcol == img_color || (stcol != 1 && stcol != 2))
        return;
    img_color = uint8_t(stcol);
    draw_Pieces();
}

void TDialogPawnChange::choose(int32_t type)
{
    if (type == change_type || type < 2 || type > 5)
        return;
    change_type = uint8_t(type);
    draw_Pieces();
}

bool TDialogPawnChange::eventFilter(QObject *obj, QEvent *e)
{
    // A plain QLabel has no click signal, hence the filter. The press is consumed once it matches
    // a picture; other events take the normal path.
    if (e->type() == QEvent::MouseButtonPress)
        for (int32_t t : kTypes)
            if (obj == image_Of(t)) {
                choose(t);
                return true;
            }
    return QDialog::eventFilter(obj, e);
}

QLabel *TDialogPawnChange::image_Of(int32_t type) const
{
    switch (type) {
    case 2: return Image_Queen;
    case 3: return Image_Bishop;
    case 4: return Image_Knight;
    case 5: return Image_Rook;
    default: return nullptr;
    }
}

QImage TDialogPawnChange::piece_Image(int32_t type) const
{
    if (!m_Res)
        return {};
    // Within a set: white 1 queen, 2 bishop, 3 knight, 4 rook; black 7-10.
    const int idx = (img_color == 1 ? 1 : 7) + (type - 2);
    const QList<QList<QImage>> &sets = m_Res->IC_IsStone3D ? m_Res->IC_3DStoneList : m_Res->IC_PtStoneList;
    const int setidx = m_Res->IC_IsStone3D ? m_Res->IC_NowStImg3DIdx : m_Res->IC_NowStImg2DIdx;
    // The set number and the piece index are both checked, because a set may be absent or short;
    // the null image returned then makes draw_Pieces use a letter. A black rook asks for 7 + (5 -
    // 2) = 10, so its set needs at least 11 pictures.
    if (setidx < 0 || setidx >= sets.size() || idx >= sets[setidx].size())
        return {};
    return sets[setidx][idx];
}

void TDialogPawnChange::draw_Pieces()
{
    ++m_DrawCount;
    for (int i = 0; i < 4; ++i) {
        const int32_t type = kTypes[i];
        QImage pic(kImgW, kImgH, QImage::Format_ARGB32_Premultiplied);
        pic.fill(Qt::transparent);
        QPainter p(&pic);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect inner(4, 4, kImgW - 8, kImgH - 8);
        const QImage piece = piece_Image(type);
        if (!piece.isNull()) {
            // Kept in proportion and standing on the bottom edge: a flat piece stays square.
            const QSize sz = piece.size().scaled(inner.size(), Qt::KeepAspectRatio);
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. With inner at
            // 4,4 sized 60 x 82, a square piece scales to 60 x 60 and its top lies at 85 + 1 - 60
            // = 26, so it ends on row 85.
            p.drawImage(QRect(inner.left() + (inner.width() - sz.width()) / 2, inner.bottom() + 1 - sz.height(),
                              sz.width(), sz.height()),
                        piece);
        } else {
            p.setPen(img_color == 1 ? Qt::darkGray : Qt::black);
            QFont f = p.font();
            f.setPixelSize(36);
            p.setFont(f);
            p.drawText(inner, Qt::AlignCenter, QString(QChar(kLetters[i])));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(type == change_type ? QColor(255, 0, 0) : QColor(204, 204, 204), 2));
        p.drawRect(QRect(1, 1, kImgW - 2, kImgH - 2));
        p.end();
        image_Of(type)->setPixmap(QPixmap::fromImage(pic));
    }
}
