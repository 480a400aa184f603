#pragma once
// The skin's tool and step pictures, each one a colour of its own, in place of the resources for
// as long as the object lives: a test reads which picture a button shows.
#include "CTenroResourceMIX.h"
#include "CBoardCornerBtns.h"
#include "CTenroUiEnv.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

struct TToolPictures
{
    QTemporaryDir dir;
    TTenroResourceMIX res{dir.path(), 0, false};
    IResources *saved = tenroUi().RES_MIX;

    TToolPictures()
    {
        for (int i = 0; i < 14; ++i) {
            res.NormToolsBtnList << pic(tool(i));
            res.NormToolsBtnAList << pic(tool(i).darker());
        }
        for (int i = 0; i < 9; ++i) {
            res.DirectBtnList << pic(step(i));
            res.DirectBtnAList << pic(step(i).darker());
        }
        tenroUi().RES_MIX = &res;
    }
    ~TToolPictures() { tenroUi().RES_MIX = saved; }

    static QColor tool(int i) { return QColor(20 + i * 15, 200, 40); }
    static QColor step(int i) { return QColor(40, 20 + i * 20, 220); }
    static QImage pic(const QColor &c)
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(c);
        return img;
    }
    // The colour in the middle of the button's picture; invalid without a picture.
    static QColor shown(const QPushButton *b)
    {
        if (b->icon().isNull())
            return {};
        const QImage img = b->icon().pixmap(b->iconSize()).toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }
    // Which tool picture the button shows, -1 for none of them.
    static int toolOf(const QPushButton *b)
    {
        for (int i = 0; i < 14; ++i)
            if (shown(b) == tool(i))
                return i;
        return -1;
    }
    static int stepOf(const QPushButton *b)
    {
        for (int i = 0; i < 9; ++i)
            if (shown(b) == step(i))
                return i;
        return -1;
    }
};
