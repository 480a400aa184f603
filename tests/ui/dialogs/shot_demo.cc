// Shows a message box, a game invitation and a chat pane with a face, and saves pictures of them
// into the folder given as the first argument (run under Xvfb by the screenshot test).
#include "CFileLangDic.h"
#include "CDialogSysInfoQuery.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWebBSUtil.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "ILangDic.h"
#include "IResources.h"
#include "dlgfrms/CDialogInvate.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

namespace {
// Blends a at the top edge into b at the bottom. The gradient ends at h, so it spans any height,
// from the 24 pixel default to the 168 of the invitation background. A new QImage holds undefined
// pixels; here the fill covers them all, so no clearing is needed.
QImage grad(const QColor &a, const QColor &b, int w = 60, int h = 24)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(img.rect(), g);
    return img;
}

QImage ball(const QColor &c, int s = 16)
{
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the circle are never painted and would otherwise show whatever the new
    // image's memory held.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The light spot sits up and left of the middle: for s = 16 its centre is at 5.6 and the
    // colour reaches plain c at a radius of 9.6.
    QRadialGradient g(s * 0.35, s * 0.35, s * 0.6);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.setPen(QPen(c.darker(150), 1));
    // The inset keeps the outline inside the image: for s = 16 the circle runs from 1.5 to 14.5,
    // and the 1 pixel pen reaches from 1 to 15.
    p.drawEllipse(QRectF(1.5, 1.5, s - 3, s - 3));
    return img;
}

// A smiling face as the chat's face pictures look.
QImage face()
{
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 214, 70));
    p.setPen(QPen(QColor(190, 130, 20), 1.2));
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8.5, 9.5), 1.6, 2.2);
    p.drawEllipse(QPointF(15.5, 9.5), 1.6, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 40, 10), 1.6));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 200 and sweeping 140 ends at 340 by way of 270, the lowest point, which makes
    // the mouth smile.
    p.drawArc(QRectF(6, 8, 12, 10), 200 * 16, 140 * 16);
    return img;
}

// Paints every picture on request, so the demo needs no resource files. Names and ids without a
// case of their own still get a drawn image, never a null one.
class TRes : public IResources
{
public:
    // The tens of the id choose the shape and its last digit the colour. 6031 / 10 is 603, a
    // cross, and being odd it is drawn yellowish; 6020 gives 602, which has no branch and falls
    // through to the square. 7001 is tested first and is the only narrower picture.
    QImage get_ProgramPng(int id) const override
    {
        QImage img(id == 7001 ? 22 : 26, 22, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(id % 2 ? QColor(255, 230, 160) : Qt::white, 2));
        if (id == 7001) {
            p.drawImage(0, 0, ball(QColor(40, 40, 40), 22));
        } else if (id / 10 == 603) {
            p.drawLine(8, 6, 18, 16);
            p.drawLine(18, 6, 8, 16);
        } else if (id / 10 == 600) {
            p.drawLine(8, 15, 18, 15);
        } else {
            p.drawRect(8, 6, 10, 10);
        }
        return img;
    }
    QImage get_Picture(const QString &n) const override
    {
        if (n.startsWith(QLatin1String("Invate_"))) {
            QImage img(55, 55, QImage::Format_ARGB32_Premultiplied);
            img.fill(QColor(226, 190, 120));
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QColor(90, 60, 20));
            // Five lines each way, 11 pixels apart, fall at 6, 17, 28, 39 and 50, which leaves a
            // margin inside the 55 pixel picture.
            for (int i = 0; i < 5; ++i) {
                p.drawLine(6, 6 + i * 11, 50, 6 + i * 11);
                p.drawLine(6 + i * 11, 6, 6 + i * 11, 50);
            }
            p.drawImage(12, 12, ball(QColor(20, 20, 20), 20));
            p.drawImage(23, 23, ball(QColor(235, 235, 230), 20));
            return img;
        }
        if (n == QLatin1String("bkimg_ivtdlg"))
            return grad(QColor(250, 244, 228), QColor(222, 206, 170), 547, 168);
        // Only the ending tells the highlighted look from the normal one, so any name with this
        // prefix gets a matching pair.
        if (n.startsWith(QLatin1String("BTNBKLGTA")))
            return n.endsWith(QLatin1String("HOT")) ? grad(QColor(255, 250, 226), QColor(244, 214, 142))
                                                    : grad(QColor(250, 250, 246), QColor(214, 222, 206));
        return grad(QColor(236, 244, 252), QColor(186, 208, 232));
    }
    // The index matters for SBtnIcnList alone, where 0 is green and everything else red; the other
    // lists return the same picture for any index.
    QImage get_ListPicture(const QString &l, int i) const override
    {
        if (l == QLatin1String("SBtnIcnList"))
            return ball(i == 0 ? QColor(40, 160, 60) : QColor(200, 50, 40));
        if (l == QLatin1String("SBtnIcnAList"))
            return ball(QColor(150, 150, 150));
        return grad(QColor(120, 90, 60), QColor(96, 70, 44));
    }
    int get_ListCount(const QString &) const override { return 16; }
};

// Runs a nested event loop instead of sleeping, so that windows are painted and their timers go on
// ticking during the wait.
void waitMs(int ms)
{
    QEventLoop l;
    QTimer::singleShot(ms, &l, &QEventLoop::quit);
    l.exec();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    // Both objects are handed out below as plain pointers. Being declared before the dialogs, they
    // are destroyed after them and stay valid as long as a dialog can ask for a text or picture.
    TFileLangDic lang;
    TRes res;
    tenroCtx().LANG_DIC = &lang;
    TTenroUiEnv &ui = tenroUi();
    ui.RES_MIX = &res;
    ui.ini_Fonts(QStringLiteral("WenQuanYi Micro Hei"), 9);
    QImage skin(320, 240, QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is handed on as the skin.
        QPainter p(&skin);
        QLinearGradient g(0, 0, 0, 240);
        g.setColorAt(0, QColor(92, 58, 30));
        // Two stops this close make an almost hard edge: on 240 rows they lie at 31.2 and 33.6, so
        // a dark band of about 31 rows sits above the light body.
        g.setColorAt(0.13, QColor(150, 102, 56));
        g.setColorAt(0.14, QColor(226, 196, 146));
        g.setColorAt(1, QColor(196, 156, 100));
        p.fillRect(skin.rect(), g);
    }
    ui.S_SkinBakGdiBmp = skin;
    TSkinTitlePics &tp = ui.TitlePics;
    // Each button takes an even id for its normal picture and the next odd one for the ps picture,
    // which get_ProgramPng tells apart by pen colour.
    tp.icimg = res.get_ProgramPng(7001);
    tp.pmin = res.get_ProgramPng(6000);
    tp.pminps = res.get_ProgramPng(6001);
    tp.pnm = res.get_ProgramPng(6010);
    tp.pnmps = res.get_ProgramPng(6011);
    tp.pmax = res.get_ProgramPng(6020);
    tp.pmaxps = res.get_ProgramPng(6021);
    tp.pcls = res.get_ProgramPng(6030);
    tp.pclsps = res.get_ProgramPng(6031);
    // A thousand seconds, against the 900 ms waited before the pictures are taken.
    TDialogSysInfoQuery::tick_IntervalMs = 1000000; // keep the count still for the picture

    TDialogSysInfoQuery2 box;
    box.set_ShowInfo(QStringLiteral(
        "棋友“小明”（ID：10086）请求与您下一盘让先的友谊对局，用时 20 分钟，3 次 30 秒读秒。是否接受？"));
    box.move(20, 20);
    box.show();
    // The count and the number in the caption are set separately; change both together.
    box.Show_Time = 18;
    box.Btn_Cancel->set_Caption(box.CanCelBtn_Caption + QStringLiteral(" (18)"));

    TDialogInvate inv;
    inv.set_InvateType(0);
    inv.set_UserInfo(QStringLiteral("10086"), QStringLiteral("小明 ( 10086 ) 业余 3 段，邀请您下一盘围棋。"));
    // At 40 ms a step, the wait of 900 ms allows about 22 steps. The invitation lapses only after
    // a hundred, so it is pictured with its bar partly run.
    TDialogInvate::tick_IntervalMs = 40;
    inv.show();
    inv.move(20, 330);

    const QString facePath = out + QStringLiteral("/face_1101.png");
    // The messages refer to the face by its path, so the file has to exist before they are added.
    face().save(facePath);
    QWidget paneWnd;
    paneWnd.setWindowTitle(QStringLiteral("聊天"));
    paneWnd.resize(470, 300);
    auto *browser = new QTextBrowser(&paneWnd);
    browser->setGeometry(paneWnd.rect());
    TKZWebBSUtil pane(&paneWnd, browser);
    pane.add_CmimHook();
    const QString img = QStringLiteral("<img src=\"") + facePath + QStringLiteral("\" width=24 height=24>");
    pane.add_WebShowMsg(TTenroUtils::get_HtmlUsTextMsgString(QStringLiteral("10086"), QStringLiteral("小明"),
                                                             QStringLiteral("3段"),
                                                             QStringLiteral("大家好，今晚谁来一盘？"), true));
    // The picture tag goes in after the message is built, so the builder never handles it as
    // message text. The angle brackets in the name show how such characters come out in the pane.
    pane.add_WebShowMsg(TTenroUtils::get_HtmlUsTextMsgString(QStringLiteral("20001"), QStringLiteral("黑白<之道>"),
                                                             QStringLiteral("5段"), QStringLiteral("我来！"), true)
                            .replace(QStringLiteral("我来！"), QStringLiteral("我来！") + img));
    pane.add_WebShowMsg(
        TKZWebMsgUtil::get_CmInRmWebMsg(1205, QStringLiteral("第 1205 号房间正在进行升段赛，快来观战")));
    pane.add_WebShowMsg(TKZWebMsgUtil::get_GmRuNtWebMsg(QStringLiteral("中国规则 19 路 黑贴 3 又 3/4 子"), facePath));
    pane.add_WebShowMsg(TKZWebMsgUtil::get_GmReadySysInfo());
    paneWnd.move(600, 20);
    paneWnd.show();

    waitMs(900);
    // grab() renders each widget by itself, whatever may cover it on the screen.
    box.grab().save(out + QStringLiteral("/dialogs_msgbox.png"));
    inv.grab().save(out + QStringLiteral("/dialogs_invitation.png"));
    paneWnd.grab().save(out + QStringLiteral("/dialogs_chatpane.png"));
    // Window 0 stands for the whole screen, so this picture also shows where the windows lie. It
    // is left out if there is no primary screen.
    if (QScreen *s = QGuiApplication::primaryScreen())
        s->grabWindow(0).save(out + QStringLiteral("/dialogs_screen.png"));
    std::printf("%s\n", qPrintable(out));
    return 0;
}
