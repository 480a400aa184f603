/*
 * Stands in for the client's resources in tests of skinned controls. TFakeResources fills its
 * tables by name in the constructor and answers the picture and list calls from them, while title
 * pictures are drawn anew at each call. TSkinEnvGuard owns one such object, puts it with fonts,
 * skin and title pictures into the shared tenroUi() environment, and puts the former environment
 * back when it ends. The guard therefore has to outlive the use of its pictures through that
 * environment.
 */
#pragma once
// Pictures for the skinned controls, drawn here: plain colours that pixel tests can recognise,
// and title pictures and a skin that look like the client's.
#include "CTenroUiEnv.h"
#include "IResources.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

class TFakeResources : public IResources
{
public:
    // The states of a button differ in colour, so a test can tell from a pixel which one was
    // drawn. The gradients run from top to bottom, so there the expected colour depends on the
    // row.
    TFakeResources()
    {
        using namespace TResName;
        pics[BTNBKLGTA_NM] = grad(QColor(250, 250, 246), QColor(214, 222, 206));
        pics[BTNBKLGTA_HOT] = grad(QColor(255, 250, 226), QColor(244, 214, 142));
        pics[BTNBKLGTA_PRS] = grad(QColor(226, 206, 150), QColor(252, 238, 196));
        pics[BTNBKLGTB_NM] = grad(QColor(236, 244, 252), QColor(186, 208, 232));
        pics[BTNBKLGTB_HOT] = grad(QColor(246, 250, 255), QColor(200, 226, 250));
        pics[BTNBKLGTB_PRS] = grad(QColor(170, 196, 226), QColor(226, 238, 250));
        pics[BTNBKDARK_NM] = grad(QColor(86, 120, 70), QColor(40, 72, 32));
        pics[BTNBKDARK_HOT] = grad(QColor(110, 150, 86), QColor(56, 96, 44));
        pics[BTNBKDARK_PRS] = grad(QColor(36, 64, 28), QColor(80, 112, 64));
        pics[BTNBKIMG_DSB] = solid(QColor(200, 200, 200));
        pics[BTNTABRP_NM] = solid(QColor(220, 210, 180));
        pics[BTNTABRP_HOT] = solid(QColor(240, 230, 200));
        pics[BTNTABRP_PRS] = solid(QColor(250, 244, 226));
        pics[BTNTABRP_HOT_2] = solid(QColor(240, 226, 190));
        pics[BTNTABRP_HOT_3] = solid(QColor(200, 224, 244));
        // The colour shows the index: entry 0 of SMBTNList_A is (230, 230, 210) and entry 2 is
        // (190, 190, 210).
        for (int i = 0; i < 3; ++i) {
            lists[SMBTNList_A].append(solid(QColor(230 - 20 * i, 230 - 20 * i, 210)));
            lists[SMBTNList_B].append(solid(QColor(210, 230 - 20 * i, 210)));
        }
        for (int i = 0; i < 16; ++i) {
            // Steps of 37 degrees modulo 360 give the 16 icons different hues: icon 9 has 333,
            // icon 10 wraps round to 10. The grey list beside it has the same length, so one index
            // fits both.
            lists[SBtnIcnList].append(icon(QColor::fromHsv((i * 37) % 360, 200, 220)));
            lists[SBtnIcnAList].append(icon(QColor(150, 150, 150)));
            lists[NormToolsBtnList].append(icon(QColor(60, 120, 200)));
            lists[NormToolsBtnAList].append(icon(QColor(150, 150, 150)));
        }
        for (int i = 0; i < 6; ++i) {
            // Here green carries the index, from 80 for icon 0 to 180 for icon 5.
            lists[KZToolsBtnList].append(icon(QColor(200, 80 + 20 * i, 40)));
            lists[KZToolsBtnList_A].append(icon(QColor(150, 150, 150)));
        }
        lists[bak_bmpList] = {solid(QColor(120, 90, 60)), solid(QColor(96, 70, 44))};
        for (int i = 0; i < 5; ++i) {
            lists[StoneIconList_GO].append(icon(Qt::black));
            lists[StoneIconList_CC].append(icon(Qt::red));
            lists[StoneIconList_IC].append(icon(Qt::darkBlue));
        }
    }

    // The PS ids get the highlighted form of a button. An id not listed here gives a null picture.
    QImage get_ProgramPng(int id) const override
    {
        using namespace TTitleResId;
        switch (id) {
        case MIN_NM: return titleBtn(0, false);
        case MIN_PS: return titleBtn(0, true);
        case MAX_NM: return titleBtn(1, false);
        case MAX_PS: return titleBtn(1, true);
        case RST_NM: return titleBtn(2, false);
        case RST_PS: return titleBtn(2, true);
        case CLOSE_NM: return titleBtn(3, false);
        case CLOSE_PS: return titleBtn(3, true);
        case TITLE_ICON: return titleIcon();
        default: return {};
        }
    }
    // An unknown name gives a null picture and adds no entry, since value() does not insert.
    QImage get_Picture(const QString &name) const override { return pics.value(name); }
    QImage get_ListPicture(const QString &l, int i) const override
    {
        const QList<QImage> v = lists.value(l);
        // An index out of range gives a null picture, and so does an unknown list, which reads as
        // empty.
        return i >= 0 && i < v.size() ? v[i] : QImage();
    }
    int get_ListCount(const QString &l) const override { return int(lists.value(l).size()); }

    // Mind the crossed names: pnm takes MAX_NM, the single frame, and pmax takes RST_NM, the two
    // overlapping frames.
    TSkinTitlePics titlePics() const
    {
        using namespace TTitleResId;
        TSkinTitlePics p;
        p.icimg = get_ProgramPng(TITLE_ICON);
        p.pmin = get_ProgramPng(MIN_NM);
        p.pminps = get_ProgramPng(MIN_PS);
        p.pnm = get_ProgramPng(MAX_NM);
        p.pnmps = get_ProgramPng(MAX_PS);
        p.pmax = get_ProgramPng(RST_NM);
        p.pmaxps = get_ProgramPng(RST_PS);
        p.pcls = get_ProgramPng(CLOSE_NM);
        p.pclsps = get_ProgramPng(CLOSE_PS);
        return p;
    }

    // A wooden skin with a darker title band.
    static QImage skin(int w = 320, int h = 240)
    {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(92, 58, 30));
        // Two stops this close make an edge instead of a blend: at height 240 the dark band ends
        // near row 31 and the light wood starts near row 34.
        g.setColorAt(0.13, QColor(150, 102, 56));
        g.setColorAt(0.14, QColor(226, 196, 146));
        g.setColorAt(1, QColor(196, 156, 100));
        p.fillRect(img.rect(), g);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 40; ++i) {
            QPainterPath grain;
            // The grain starts below the title band and shares out the rest: at height 240 the
            // lines are 5.1 apart, from 36 to 234.9. A height under 36 would turn the step
            // negative.
            const qreal y = 36 + i * (h - 36) / 40.0;
            grain.moveTo(0, y);
            grain.cubicTo(w / 3.0, y + 3, 2 * w / 3.0, y - 3, w, y + 1);
            p.setPen(QPen(QColor(120, 80, 40, 18 + (i % 3) * 8), 1));
            p.drawPath(grain);
        }
        return img;
    }

    static QImage solid(const QColor &c, int w = 40, int h = 20)
    {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(c);
        return img;
    }

private:
    static QImage grad(const QColor &a, const QColor &b)
    {
        QImage img(60, 24, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 24);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        p.fillRect(img.rect(), g);
        return img;
    }

    static QImage icon(const QColor &c)
    {
        QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The light spot is up and left of the middle, which makes the disc look round. The
        // corners outside the disc stay transparent.
        QRadialGradient g(6, 6, 9);
        g.setColorAt(0, c.lighter(160));
        g.setColorAt(1, c);
        p.setBrush(g);
        p.setPen(QPen(c.darker(150), 1));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        return img;
    }

    // 0 minimise, 1 maximise, 2 restore, 3 close; 26 x 22
    static QImage titleBtn(int kind, bool hover)
    {
        QImage img(26, 22, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The plate is drawn before the strokes so that they stay on top. It is red for close and
        // a faint white for the others.
        if (hover) {
            p.setPen(Qt::NoPen);
            p.setBrush(kind == 3 ? QColor(210, 50, 40, 230) : QColor(255, 255, 255, 70));
            p.drawRoundedRect(QRectF(1, 1, 24, 18), 3, 3);
        }
        p.setPen(QPen(QColor(255, 255, 255, 235), 1.6));
        p.setBrush(Qt::NoBrush);
        switch (kind) {
        case 0: p.drawLine(QPointF(8, 13), QPointF(18, 13)); break;
        case 1: p.drawRect(QRectF(8, 5, 10, 9)); break;
        case 2:
            p.drawRect(QRectF(7.5, 7.5, 8, 7));
            // An open line, not a second rectangle: it leaves out the part of the rear frame that
            // the front one hides.
            p.drawPolyline(QPolygonF({QPointF(10.5, 7.5), QPointF(10.5, 4.5), QPointF(18.5, 4.5), QPointF(18.5, 11.5),
                                      QPointF(15.5, 11.5)}));
            break;
        default: p.drawLine(QPointF(8.5, 5.5), QPointF(17.5, 14.5)); p.drawLine(QPointF(17.5, 5.5), QPointF(8.5, 14.5));
        }
        return img;
    }

    static QImage titleIcon()
    {
        QImage img(22, 22, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient b(8, 8, 11);
        b.setColorAt(0, QColor(110, 110, 110));
        b.setColorAt(1, QColor(10, 10, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(QRectF(1, 3, 13, 13));
        QRadialGradient w(13, 11, 10);
        w.setColorAt(0, Qt::white);
        w.setColorAt(1, QColor(200, 200, 196));
        p.setBrush(w);
        p.setPen(QPen(QColor(120, 120, 120), 0.6));
        // Drawn second, so the white stone covers the right part of the black one, from x = 8 to
        // 14.
        p.drawEllipse(QRectF(8, 7, 13, 13));
        return img;
    }

public:
    // A test may add the pictures it needs.
    QHash<QString, QImage> pics;
    QHash<QString, QList<QImage>> lists;
};

// Installs the fake pictures and the program fonts for the time of a test.
struct TSkinEnvGuard
{
    TFakeResources res;
    // Copied before the constructor body changes the environment, so the destructor can give back
    // what was there.
    TTenroUiEnv saved = tenroUi();
    TSkinEnvGuard()
    {
        TTenroUiEnv &env = tenroUi();
        env.RES_MIX = &res;
        env.ini_Fonts(QStringLiteral("WenQuanYi Micro Hei"), 9);
        env.S_SkinBakGdiBmp = TFakeResources::skin();
        env.S_SBkImgDwStyle = spfdws_stretch;
        env.TitlePics = res.titlePics();
    }
    // Runs before res is destroyed, so the environment is not left pointing at it. Nested guards
    // must end in reverse order, or an older state overwrites a newer one.
    ~TSkinEnvGuard() { tenroUi() = saved; }
};
