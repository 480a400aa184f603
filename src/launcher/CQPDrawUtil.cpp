/*
 * Gives buttons and link labels the launcher's look. Pictures come from one resource loader,
 * colours from the class constants and default fonts from the shared UI environment. The picture
 * skins also work without a loader and then set fonts and colours but no pictures of the launcher.
 * The loader is held as a bare pointer and not owned, so its owner must reset it before the loader
 * dies.
 */
#include "CQPDrawUtil.h"
#include "CQPResourceMIX.h"

#include "CKZImgGdiBitBtn.h"

#include <QEvent>
#include <QLabel>

namespace CQPDrawUtil {
const TQPResourceMIX *g_res = nullptr;

// Hover style of the link labels.
class TLinkHover : public QObject
{
public:
    // Takes the label from the event's target and keeps no state, so one object can serve many
    // labels. Returning false lets the label handle the event as well.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *l = qobject_cast<QLabel *>(o);
        if (l && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
            const bool hot = e->type() == QEvent::Enter;
            // Starts from the label's own font, so the family and size given by draw_LkLabel stay
            // and only the weight changes.
            QFont f = l->font();
            f.setBold(hot);
            l->setFont(f);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText,
                         trs_VclColor(hot ? TQPDrawUtil::LINK_HOT_COL : TQPDrawUtil::LINK_COL, 255));
            l->setPalette(pal);
        }
        return false;
    }
};

TLinkHover &hover()
{
    static TLinkHover h;
    return h;
}

void skin(TKZImgGdiBitBtn *btn, const QImage &nm, const QImage &hot, const QImage &prs, const QImage &dsb)
{
    // A null picture is skipped, so the button keeps the one it had for that state.
    if (!nm.isNull())
        btn->set_S_BKNormPic(nm);
    if (!hot.isNull())
        btn->set_S_BKHotPic(hot);
    if (!prs.isNull())
        btn->set_S_BKPressPic(prs);
    if (!dsb.isNull())
        btn->set_S_BKDisablePic(dsb);
}
} // namespace CQPDrawUtil

void TQPDrawUtil::set_ResMix(const TQPResourceMIX *res)
{
    CQPDrawUtil::g_res = res;
}

const TQPResourceMIX *TQPDrawUtil::get_ResMix()
{
    return CQPDrawUtil::g_res;
}

void TQPDrawUtil::set_GdiBtnSkin_Login(TKZImgGdiBitBtn *btn, const QFont &btnfont)
{
    if (!btn)
        return;
    if (const TQPResourceMIX *r = CQPDrawUtil::g_res) {
        const TKZResHall &h = r->resAll_Hall;
        CQPDrawUtil::skin(btn, h.BtnLg_Nm, h.BtnLg_Hot, h.BtnLg_Prs, h.BtnLg_Dsb);
    }
    btn->set_S_Font(btnfont);
    btn->set_S_FontColor(Qt::white);
    btn->set_S_HotFontColor(Qt::white);
    btn->set_S_PrsFontColor(Qt::white);
    btn->set_Is3DInBoard(false);
}

void TQPDrawUtil::set_GdiBtnSkin_Text(TKZImgGdiBitBtn *btn, const QFont &btnfont)
{
    if (!btn)
        return;
    btn->set_DrawBoard(false);
    btn->set_DrawRndRectBoard(false);
    btn->set_Is3DInBoard(false);
    btn->set_S_bkTransparent(true);
    btn->set_S_Font(btnfont);
    // The bytes read blue, green, red: 0xB97A0C is red 12, green 122, blue 185.
    btn->set_S_FontColor(trs_VclColor(LINK_COL));
    btn->set_S_HotFontColor(trs_VclColor(LINK_HOT_COL));
}

void TQPDrawUtil::set_GdiBtnSkin_LightA(TKZImgGdiBitBtn *btn, const QFont &btnfont, bool isTransparent)
{
    if (!btn)
        return;
    if (const TQPResourceMIX *r = CQPDrawUtil::g_res)
        CQPDrawUtil::skin(btn, r->BTNBKLGTA_NM, r->BTNBKLGTA_HOT, r->BTNBKLGTA_PRS, r->BTNBKIMG_DSB);
    btn->set_S_bkTransparent(isTransparent);
    btn->set_S_Font(btnfont);
    btn->set_S_FontColor(trs_VclColor(0));
    // With red in the low byte, 128 is a dark red.
    btn->set_S_HotFontColor(trs_VclColor(128));
    btn->set_S_PrsFontColor(trs_VclColor(0));
}

void TQPDrawUtil::set_GdiBtnSkin_LightB(TKZImgGdiBitBtn *btn, const QFont &btnfont, bool isTransparent)
{
    if (!btn)
        return;
    if (const TQPResourceMIX *r = CQPDrawUtil::g_res)
        CQPDrawUtil::skin(btn, r->BTNBKLGTB_NM, r->BTNBKLGTB_HOT, r->BTNBKLGTB_PRS, r->BTNBKIMG_DSB);
    btn->set_S_bkTransparent(isTransparent);
    btn->set_S_Font(btnfont);
    btn->set_S_FontColor(trs_VclColor(0));
    btn->set_S_HotFontColor(trs_VclColor(128));
    btn->set_S_PrsFontColor(trs_VclColor(0));
}

void TQPDrawUtil::set_GdiBtnSkin_TabNm_Dcd(TKZImgGdiBitBtn *btn, const QFont &btnfont, TTenroImage *bkimgctrl,
                                           bool isdown)
{
    if (!btn)
        return;
    // The shared skin comes first, because the lines below replace its pressed picture and switch
    // off two of its settings.
    TTenroDrawUtil::set_GdiBtnSkin_TabNm_Dcd(btn, btnfont, bkimgctrl, isdown);
    if (const TQPResourceMIX *r = CQPDrawUtil::g_res)
        btn->set_S_BKPressPic(r->BTNBKLGTB_PRS);
    btn->Is_PrsGduDraw = false;
    btn->Is_GduDcd = false;
    btn->to_rePaint();
}

void TQPDrawUtil::draw_LkLabel(QLabel *slbl, const QFont *sfnt)
{
    if (!slbl)
        return;
    slbl->setFont(sfnt ? *sfnt : tenroUi().SFT_NORM);
    slbl->setCursor(Qt::PointingHandCursor);
    QPalette pal = slbl->palette();
    pal.setColor(QPalette::WindowText, trs_VclColor(LINK_COL));
    slbl->setPalette(pal);
    // A label may be drawn again: it still ends up with one filter entry, so each hover is handled
    // once.
    slbl->removeEventFilter(&CQPDrawUtil::hover());
    slbl->installEventFilter(&CQPDrawUtil::hover());
}

namespace CQPDrawUtil {
// SFT_XBIG grown by d: its pixel height when it has one (that decides), else its size.
QFont grown(int d)
{
    QFont f = tenroUi().SFT_XBIG;
    // pixelSize() is -1 for a font sized in points. With d = 3, a 20 pixel font becomes 23 pixels
    // and a 12 point font 15 points.
    if (f.pixelSize() > 0)
        f.setPixelSize(f.pixelSize() + d);
    else
        f.setPointSize(std::max(1, f.pointSize()) + d);
    return f;
}
} // namespace CQPDrawUtil

QFont TQPDrawUtil::get_SuperBigNumFont()
{
    QFont f = CQPDrawUtil::grown(3);
    f.setBold(true);
    return f;
}

QFont TQPDrawUtil::get_SuperBigNumFontX()
{
    return CQPDrawUtil::grown(8);
}
