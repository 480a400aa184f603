/*
 * Builds a column of small image buttons at the right edge of a board panel and dresses similar
 * buttons that rooms placed themselves. The constructor makes two buttons, while add_ToolsBtn and
 * add_TurnBtn add the others later; all come from make, and each addition ends in place, which
 * lays out whichever buttons exist. An event filter on the panel calls place again when the panel
 * is resized, shown or given a child. The static functions keep no state and look pictures up by
 * their index in the skin's lists.
 */
#include "CBoardCornerBtns.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "IResources.h"

#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QWidget>

namespace {
QImage toolPic(const char *list, int i)
{
    const IResources *r = tenroUi().RES_MIX;
    return r && i >= 0 ? r->get_ListPicture(QLatin1String(list), i) : QImage();
}

// Both pictures must exist: with either one missing the button keeps the picture and the icon flag
// it had, which add_TurnBtn relies on.
void setToolPic(TKZImgGdiBitBtn *b, int i)
{
    const QImage icon = toolPic(TResName::NormToolsBtnList, i), dsb = toolPic(TResName::NormToolsBtnAList, i);
    if (icon.isNull() || dsb.isNull())
        return;
    b->set_S_ShowPic(icon);
    b->set_S_DisableShowPic(dsb);
    b->set_S_IsShowIcon(true);
    b->to_rePaint();
}
} // namespace

TBoardCornerBtns::TBoardCornerBtns(QWidget *panel, Skin skin, std::function<void()> fullscreen,
                                   std::function<void()> coordinates)
    : QObject(panel), Panel(panel), Look(skin)
{
    Btn_FullScreenP = make("Btn_FullScreenP", "CAP_FULLSCREEN", 3);
    Btn_ShowCodP = make("Btn_ShowCodP", "HINT_BOARDCOD", 2);
    connect(Btn_FullScreenP, &TKZImgGdiBitBtn::clicked, this, [f = std::move(fullscreen)] {
        if (f)
            f();
    });
    connect(Btn_ShowCodP, &TKZImgGdiBitBtn::clicked, this, [f = std::move(coordinates)] {
        if (f)
            f();
    });
    // Installed only after both buttons exist: adding a child sends the panel ChildAdded, and
    // place uses Btn_FullScreenP without a null test.
    panel->installEventFilter(this);
    place();
}

TKZImgGdiBitBtn *TBoardCornerBtns::make(const char *name, const char *hint, int pic)
{
    auto *b = new TKZImgGdiBitBtn(Panel);
    b->setObjectName(QLatin1String(name));
    // With the 20 pixel offsets in place, 18 pixels leave a margin of 2 at the panel's edge.
    b->setFixedSize(18, 18);
    b->setToolTip(tenroText(hint));
    b->setFocusPolicy(Qt::NoFocus);
    // over the board: the panel shows through, a frame only under the mouse
    const QFont &f = tenroUi().SFT_NORM;
    if (Look == SmallB)
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(b, f, true);
    else
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, f, true);
    b->set_S_ShowPicLayout(blGlyphTop);
    b->set_DrawBoard(false);
    b->set_OnlyBdInHot(true);
    b->set_HotTransParent(true);
    setToolPic(b, pic);
    return b;
}

TKZImgGdiBitBtn *TBoardCornerBtns::add_ToolsBtn(QWidget *bar, std::function<void()> toggled)
{
    Bar = bar;
    Btn_ShowTools = make("Btn_ShowTools", "HINT_HIDETOOLBAR", 1);
    connect(Btn_ShowTools, &TKZImgGdiBitBtn::clicked, this, [this, f = std::move(toggled)] {
        // isHidden tells the bar's own state even while a parent is hidden, so the toggle does not
        // depend on the room being on screen.
        Bar->setVisible(Bar->isHidden());
        sync_ToolsBtn();
        if (f)
            f();
    });
    sync_ToolsBtn();
    place();
    return Btn_ShowTools;
}

TKZImgGdiBitBtn *TBoardCornerBtns::add_TurnBtn(std::function<void()> turn)
{
    // Tool picture 13 turns the board; a skin without it leaves the button its sign.
    Btn_TrsBoard = make("Btn_TrsBoard", "HINT_TRSBOARD", 13);
    // The icon flag shows whether make found both pictures, since setToolPic sets it only then.
    if (!Btn_TrsBoard->S_IsShowIcon())
        Btn_TrsBoard->set_Caption(QString(QChar(0x21C5)));
    connect(Btn_TrsBoard, &TKZImgGdiBitBtn::clicked, this, [f = std::move(turn)] {
        if (f)
            f();
    });
    place();
    return Btn_TrsBoard;
}

void TBoardCornerBtns::set_Step(int step)
{
    Step = step;
    place();
}

void TBoardCornerBtns::sync_ToolsBtn()
{
    if (Btn_ShowTools && Bar)
        show_ToolsState(Btn_ShowTools, !Bar->isHidden());
}

void TBoardCornerBtns::show_ToolsState(TKZImgGdiBitBtn *btn, bool barShown)
{
    if (!btn)
        return;
    btn->setToolTip(tenroText(barShown ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    // The picture follows the hint: 1 while the bar is shown, 0 while it is hidden.
    setToolPic(btn, barShown ? 1 : 0);
}

void TBoardCornerBtns::set_StepPictures(const QList<QPushButton *> &btns)
{
    const IResources *r = tenroUi().RES_MIX;
    int i = 0;
    for (QPushButton *b : btns) {
        // Counted before any skip, so after a null second entry the third button still gets
        // picture 2.
        const int k = i++;
        if (!b || !r || r->get_ListPicture(QStringLiteral("DirectBtnList"), k).isNull())
            continue;
        TTenroDrawUtil::set_BtnPicture(b, "DirectBtnList", "DirectBtnAList", k);
        b->setText(QString());
    }
}

void TBoardCornerBtns::set_StepPictures(const QList<TKZImgGdiBitBtn *> &btns, bool transparent)
{
    const IResources *r = tenroUi().RES_MIX;
    int i = 0;
    for (TKZImgGdiBitBtn *b : btns) {
        const int k = i++;
        if (!b)
            continue;
        const QImage pic = r ? r->get_ListPicture(QStringLiteral("DirectBtnList"), k) : QImage();
        // Also covers a missing resource object, so r can be used below without another test. The
        // button still gets the skin here and keeps its caption.
        if (pic.isNull()) {
            TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, tenroUi().SFT_NORM, transparent);
            continue;
        }
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic, r->get_ListPicture(QStringLiteral("DirectBtnAList"), k),
                                              tenroUi().SFT_NORM, transparent);
        b->set_Caption(QString());
    }
}

void TBoardCornerBtns::skin_TurnTool(const TTenroResourceMIX *res, TKZImgGdiBitBtn *button, bool glyphtop)
{
    const int k = 13;
    // value gives a null image when the list has no entry 13, and the caption below then becomes
    // the sign.
    const QImage icon = res ? res->NormToolsBtnList.value(k) : QImage();
    const QImage dsb = res ? res->NormToolsBtnAList.value(k) : QImage();
    TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(button, icon, dsb, tenroUi().SFT_NORM, true);
    if (glyphtop)
        button->set_S_ShowPicLayout(blGlyphTop);
    button->set_DrawBoard(false);
    button->set_OnlyBdInHot(true);
    button->set_Caption(icon.isNull() ? QString(QChar(0x21C5)) : QString());
}

void TBoardCornerBtns::set_VoicePicture(QPushButton *btn, int i, const QString &glyph)
{
    if (!btn)
        return;
    // Cleared first, so that the icon test below sees only what this call set and not a picture
    // left from an earlier one.
    btn->setIcon(QIcon());
    TTenroDrawUtil::set_BtnPicture(btn, TResName::SclWvBtnList, TResName::SclWvBtnAList, i);
    btn->setText(btn->icon().isNull() ? glyph : QString());
}

void TBoardCornerBtns::skin_SideTools(const TTenroResourceMIX *res, TKZImgGdiBitBtn *tools, TKZImgGdiBitBtn *cod,
                                      TKZImgGdiBitBtn *full, TKZImgGdiBitBtn *turn)
{
    int k = 1;
    // The order ties each button to its picture number, and k advances before the null test:
    // without tools, cod still gets 2.
    for (TKZImgGdiBitBtn *b : {tools, cod, full}) {
        const QImage icon = res ? res->NormToolsBtnList.value(k) : QImage();
        const QImage dsb = res ? res->NormToolsBtnAList.value(k) : QImage();
        ++k;
        if (!b)
            continue;
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnB(b, icon, dsb, tenroUi().SFT_NORM, true);
        if (!icon.isNull())
            b->set_Caption(QString());
        b->set_S_ShowPicLayout(blGlyphTop);
        b->set_DrawBoard(false);
        b->set_OnlyBdInHot(true);
    }
    if (turn)
        skin_TurnTool(res, turn, true);
}

// In a panel of 400 by 300 with step 25, all buttons stand at x 380: full screen at y 3, the
// toggle at 280, the coordinates at 255 and the turn button at 230.
void TBoardCornerBtns::place()
{
    const int w = Panel->width(), h = Panel->height();
    Btn_FullScreenP->move(w - 20, 3);
    // the coordinates keep their place above the toggle's, whether the room has the toggle or not
    int y = h - 20;
    for (TKZImgGdiBitBtn *b : {Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard}) {
        if (b)
            b->move(w - 20, y);
        y -= Step;
    }
    for (TKZImgGdiBitBtn *b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
        if (b)
            b->raise();
}

bool TBoardCornerBtns::eventFilter(QObject *obj, QEvent *ev)
{
    // a board drawn into the panel later comes above the buttons: raised again when shown too
    if (obj == Panel
        && (ev->type() == QEvent::Resize || ev->type() == QEvent::Show || ev->type() == QEvent::ChildAdded))
        place();
    // The event is only watched, never consumed, so the panel still handles it.
    return QObject::eventFilter(obj, ev);
}
