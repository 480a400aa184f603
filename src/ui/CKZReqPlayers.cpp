/*
 * Shows two players' names on either side of a versus picture and supplies a stretched background
 * for a form. Pictures come by name from the shared resources, and both labels share a font and a
 * light plate. The background follows its form through an event filter, while the player strip
 * lays itself out in resizeEvent.
 */
#include "CKZReqPlayers.h"
#include "CKZFitLabel.h"
#include "CTenroImage.h"
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QFontMetrics>

#include <algorithm>

#include <QEvent>

namespace {
constexpr int kMargin = 8, kMiddle = 96; // the versus mark in the middle of the picture

// Being a child of back, the filter dies with the picture it moves, and Qt drops a destroyed
// filter from the form by itself.
class TFollowSize : public QObject
{
public:
    TFollowSize(QWidget *form, QWidget *back) : QObject(back), m_back(back) { form->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Show is handled as well as Resize, so the picture fits on first display and goes below
        // children added after it.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
            m_back->setGeometry(static_cast<QWidget *>(o)->rect());
            m_back->lower();
        }
        // False lets the form handle the event as usual.
        return false;
    }

private:
    QWidget *m_back;
};

// A missing picture leaves the plain background.
QImage picture(const QString &name)
{
    const IResources *res = tenroUi().RES_MIX;
    return res ? res->get_Picture(name) : QImage();
}
} // namespace

TTenroImage *TKZReqPlayers::crt_FormBack(QWidget *form, const QString &name)
{
    const QImage bg = picture(name);
    auto *img = new TTenroImage(form);
    img->Stretch = true;
    if (!bg.isNull())
        img->set_Picture(bg);
    img->setGeometry(form->rect());
    img->lower();
    // No pointer is kept, since the picture owns the filter.
    new TFollowSize(form, img);
    return img;
}

TKZReqPlayers::TKZReqPlayers(QWidget *parent, const QString &name) : QWidget(parent)
{
    const QImage vs = picture(name);
    Image1 = new TTenroImage(this);
    Image1->Stretch = true;
    if (!vs.isNull())
        Image1->set_Picture(vs);
    Label_Req = new TKZFitLabel(this);
    Label_Acp = new TKZFitLabel(this);
    Label_Req->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label_Acp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // a light plate keeps the names readable over the darker parts of the picture
    for (TKZFitLabel *l : {Label_Req, Label_Acp}) {
        l->setFont(tenroUi().SFT_XBIG);
        l->set_Plate(QColor(255, 255, 255, 225));
    }
    Label_Req->setStyleSheet(QStringLiteral("color:#800000;"));
    Label_Acp->setStyleSheet(QStringLiteral("color:#0000ff;"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TKZReqPlayers::sizeHint() const
{
    // room for two lines of a long name
    return {415, std::max(59, 2 * QFontMetrics(tenroUi().SFT_XBIG).height() + 8)};
}

void TKZReqPlayers::resizeEvent(QResizeEvent *)
{
    Image1->setGeometry(rect());
    // At a width of 415 each label gets (415 - 96) / 2 - 8 = 151 pixels: the left one starts at 8,
    // the right one at 256, leaving the middle free.
    const int half = (width() - kMiddle) / 2 - kMargin;
    Label_Req->setGeometry(kMargin, 2, half, height() - 4);
    Label_Acp->setGeometry(width() - kMargin - half, 2, half, height() - 4);
}
