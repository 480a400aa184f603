#pragma once
#include <QWidget>

#include "CKZFitLabel.h"
class TTenroImage;

// The title panel of a game-terms dialog: the versus picture behind the proposer (left, dark red)
// and the answerer (right-aligned, blue), both in the extra-large font. Each name has the room of
// its half beside the middle of the picture; a long one is drawn over two lines or smaller there,
// never under the other name.
class TKZReqPlayers : public QWidget
{
public:
    // vs names the versus picture among the program's pictures.
    TKZReqPlayers(QWidget *parent, const QString &vs);

    TTenroImage *Image1 = nullptr;
    TKZFitLabel *Label_Req = nullptr, *Label_Acp = nullptr;

    // A dialog's background picture (named among the program's pictures), stretched over the
    // whole dialog as it is laid out.
    static TTenroImage *crt_FormBack(QWidget *form, const QString &bg);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *e) override;
};
