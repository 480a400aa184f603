#include "CBoardCornerBtns.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "IResources.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

TBoardCornerBtns::TBoardCornerBtns(QWidget *panel, std::function<void()> fullscreen, std::function<void()> coordinates)
    : QObject(panel), Panel(panel)
{
    const auto mk = [panel](const char *name, const char *hint, int pic) {
        auto *b = new QPushButton(panel);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(18, 18);
        b->setToolTip(tenroText(hint));
        b->setFocusPolicy(Qt::NoFocus);
        TTenroDrawUtil::set_BtnPicture(b, TResName::NormToolsBtnList, TResName::NormToolsBtnAList, pic);
        return b;
    };
    Btn_FullScreenP = mk("Btn_FullScreenP", "CAP_FULLSCREEN", 3);
    Btn_ShowCodP = mk("Btn_ShowCodP", "HINT_BOARDCOD", 2);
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

void TBoardCornerBtns::place()
{
    const int w = Panel->width(), h = Panel->height();
    Btn_FullScreenP->move(w - 20, 3);
    Btn_ShowCodP->move(w - 20, h - 45);
    Btn_FullScreenP->raise();
    Btn_ShowCodP->raise();
}

bool TBoardCornerBtns::eventFilter(QObject *obj, QEvent *ev)
{
    // a board drawn into the panel later comes above the buttons: raised again when shown too
    if (obj == Panel
        && (ev->type() == QEvent::Resize || ev->type() == QEvent::Show || ev->type() == QEvent::ChildAdded))
        place();
    return QObject::eventFilter(obj, ev);
}
