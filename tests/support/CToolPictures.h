#pragma once
// The skin's tool and step pictures, each one a colour of its own, in place of the resources for
// as long as the object lives: a test reads which picture a button shows.
#include "CTenroResourceMIX.h"
#include "CBoardCornerBtns.h"
#include "CKZImgGdiBitBtn.h"
#include "CTenroUiEnv.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStringList>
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
        for (int i = 0; i < 4; ++i) {
            res.SclWvBtnList << pic(wave(i));
            res.SclWvBtnAList << pic(wave(i).darker());
        }
        for (int i = 0; i < 9; ++i) {
            res.DirectBtnList << pic(step(i));
            res.DirectBtnAList << pic(step(i).darker());
        }
        // the two small-button skins: normal, hot, pressed
        for (int i = 0; i < 3; ++i) {
            res.SMBTNList_A << pic(skinA().lighter(100 + 10 * i));
            res.SMBTNList_B << pic(skinB().lighter(100 + 10 * i));
        }
        tenroUi().RES_MIX = &res;
    }
    ~TToolPictures() { tenroUi().RES_MIX = saved; }

    static QColor tool(int i) { return QColor(20 + i * 15, 200, 40); }
    static QColor step(int i) { return QColor(40, 20 + i * 20, 220); }
    static QColor wave(int i) { return QColor(230, 120 + i * 30, 20); }
    static QColor skinA() { return QColor(150, 60, 60); }
    static QColor skinB() { return QColor(60, 60, 150); }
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
    // Which picture of the lesson rooms' sound bar the button shows, -1 for none of them.
    static int waveOf(const QPushButton *b)
    {
        for (int i = 0; i < 4; ++i)
            if (shown(b) == wave(i))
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
    // The same for the image buttons: their icon, shown.
    static QColor shown(const TKZImgGdiBitBtn *b)
    {
        const QImage img = b->S_ShowPic();
        if (!b->S_IsShowIcon() || img.isNull())
            return {};
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }
    static int stepOf(const TKZImgGdiBitBtn *b)
    {
        for (int i = 0; i < 9; ++i)
            if (shown(b) == step(i))
                return i;
        return -1;
    }
    static int toolOf(const TKZImgGdiBitBtn *b)
    {
        for (int i = 0; i < 14; ++i)
            if (shown(b) == tool(i))
                return i;
        return -1;
    }
    // 'A' or 'B' for the small-button skin the image button wears, '?' for another look.
    static char smallSkinOf(const TKZImgGdiBitBtn *b)
    {
        const QImage nm = b->S_BKNormPic();
        const QColor c = nm.isNull() ? QColor() : nm.pixelColor(0, 0);
        return c == skinA() ? 'A' : c == skinB() ? 'B' : '?';
    }
    // A board-edge button's look in short: "A" or "B" for its small skin, then "top" for the
    // picture above the caption, "hot" for a frame only under the mouse and see-through then,
    // "clear" for the panel showing through.
    static QString edgeLook(const TKZImgGdiBitBtn *b)
    {
        QStringList l{QString(QLatin1Char(smallSkinOf(b)))};
        if (b->S_ShowPicLayout() == blGlyphTop)
            l << QStringLiteral("top");
        if (!b->S_IsDrawBoard() && b->S_IsOnlyBdInHot() && b->S_IsHotTransParent())
            l << QStringLiteral("hot");
        if (b->S_bkTransparent())
            l << QStringLiteral("clear");
        return l.join(QLatin1Char(' '));
    }
};
