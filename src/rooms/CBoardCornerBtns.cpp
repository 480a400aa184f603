#include "CBoardCornerBtns.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

TBoardCornerBtns::TBoardCornerBtns(QWidget *panel, std::function<void()> fullscreen, std::function<void()> coordinates)
    : QObject(panel), Panel(panel)
{
    Btn_FullScreenP = make("Btn_FullScreenP", "CAP_FULLSCREEN", 3);
    Btn_ShowCodP = make("Btn_ShowCodP", "HINT_BOARDCOD", 2);
    connect(Btn_FullScreenP, &QPushButton::clicked, this, [f = std::move(fullscreen)] {
        if (f)
            f();
    });
    connect(Btn_ShowCodP, &QPushButton::clicked, this, [f = std::move(coordinates)] {
        if (f)
            f();
    });
    panel->installEventFilter(this);
    place();
}

QPushButton *TBoardCornerBtns::make(const char *name, const char *hint, int pic)
{
    auto *b = new QPushButton(Panel);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(18, 18);
    b->setToolTip(tenroText(hint));
    b->setFocusPolicy(Qt::NoFocus);
    if (pic >= 0)
        TTenroDrawUtil::set_BtnPicture(b, TResName::NormToolsBtnList, TResName::NormToolsBtnAList, pic);
    return b;
}

QPushButton *TBoardCornerBtns::add_ToolsBtn(QWidget *bar, std::function<void()> toggled)
{
    Bar = bar;
    Btn_ShowTools = make("Btn_ShowTools", "HINT_HIDETOOLBAR", 1);
    connect(Btn_ShowTools, &QPushButton::clicked, this, [this, f = std::move(toggled)] {
        Bar->setVisible(Bar->isHidden());
        sync_ToolsBtn();
        if (f)
            f();
    });
    sync_ToolsBtn();
    place();
    return Btn_ShowTools;
}

QPushButton *TBoardCornerBtns::add_TurnBtn(std::function<void()> turn)
{
    // The tool pictures have no turn: the button keeps its sign.
    Btn_TrsBoard = make("Btn_TrsBoard", "HINT_TRSBOARD", -1);
    Btn_TrsBoard->setText(QString(QChar(0x21C5)));
    connect(Btn_TrsBoard, &QPushButton::clicked, this, [f = std::move(turn)] {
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

void TBoardCornerBtns::show_ToolsState(QPushButton *btn, bool barShown)
{
    if (!btn)
        return;
    btn->setToolTip(tenroText(barShown ? "HINT_HIDETOOLBAR" : "HINT_SHOWTOOLBAR"));
    TTenroDrawUtil::set_BtnPicture(btn, TResName::NormToolsBtnList, TResName::NormToolsBtnAList, barShown ? 1 : 0);
}

void TBoardCornerBtns::set_StepPictures(const QList<QPushButton *> &btns)
{
    const IResources *r = tenroUi().RES_MIX;
    int i = 0;
    for (QPushButton *b : btns) {
        const int k = i++;
        if (!b || !r || r->get_ListPicture(QStringLiteral("DirectBtnList"), k).isNull())
            continue;
        TTenroDrawUtil::set_BtnPicture(b, "DirectBtnList", "DirectBtnAList", k);
        b->setText(QString());
    }
}

void TBoardCornerBtns::set_StepPictures(const QList<TKZImgGdiBitBtn *> &btns)
{
    const IResources *r = tenroUi().RES_MIX;
    int i = 0;
    for (TKZImgGdiBitBtn *b : btns) {
        const int k = i++;
        const QImage pic = b && r ? r->get_ListPicture(QStringLiteral("DirectBtnList"), k) : QImage();
        if (pic.isNull())
            continue;
        TTenroDrawUtil::set_GdiBtnSkin_SmBtnA(b, pic, r->get_ListPicture(QStringLiteral("DirectBtnAList"), k),
                                              tenroUi().SFT_NORM, false);
        b->set_Caption(QString());
    }
}

void TBoardCornerBtns::place()
{
    const int w = Panel->width(), h = Panel->height();
    Btn_FullScreenP->move(w - 20, 3);
    // the coordinates keep their place above the toggle's, whether the room has the toggle or not
    int y = h - 20;
    for (QPushButton *b : {Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard}) {
        if (b)
            b->move(w - 20, y);
        y -= Step;
    }
    for (QPushButton *b : {Btn_FullScreenP, Btn_ShowTools, Btn_ShowCodP, Btn_TrsBoard})
        if (b)
            b->raise();
}

bool TBoardCornerBtns::eventFilter(QObject *obj, QEvent *ev)
{
    // a board drawn into the panel later comes above the buttons: raised again when shown too
    if (obj == Panel
        && (ev->type() == QEvent::Resize || ev->type() == QEvent::Show || ev->type() == QEvent::ChildAdded))
        place();
    return QObject::eventFilter(obj, ev);
}
