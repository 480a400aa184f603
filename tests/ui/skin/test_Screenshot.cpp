// A skinned window with a title bar, image buttons in each face, a word label, clocks and a popup,
// shot under Xvfb (the test runs itself there) and kept as an artifact for looking at.
#include "CFileLangDic.h"
#include "CKPopupWndBase.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXGroup.h"
#include "CKZTimeShow.h"
#include "CKZTxtHoriScrollCtrl.h"
#include "CKZWrdLabel.h"
#include "CSPanelSkinForm.h"
#include "CTenroContext.h"
#include "ILangDic.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "FakeResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Two tests build the same demo window with build_Demo and capture it in different ways. The first
// starts its own executable again under xvfb-run, with TENRO_SKIN_SHOT naming the picture file;
// that child shows the window, has import shoot the screen and exits, and the parent then checks
// the file. The second grabs the form inside the running process and also checks the button faces.
// Both set up the skin environment and the dictionary before build_Demo and delete the popup and
// the form themselves, while those guards are still alive.
QString artifactDir()
{
    const QString d = QDir::cleanPath(QStringLiteral(TENRO_BIN_DIR "/../artifacts"));
    QDir().mkpath(d);
    return d;
}

// Runs a nested event loop until the timer ends it, so painting and timers go on during the wait;
// a plain sleep would leave the window undrawn.
void waitMs(int ms)
{
    QEventLoop l;
    QTimer::singleShot(ms, &l, &QEventLoop::quit);
    l.exec();
}

// Every position follows from size, and what lies outside the rounded corners stays transparent.
QImage goBoard(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, size, size);
    wood.setColorAt(0, QColor(238, 196, 122));
    wood.setColorAt(1, QColor(214, 164, 90));
    p.setPen(QPen(QColor(120, 80, 30), 1));
    p.setBrush(wood);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the outline is
    // sharp and not cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 4, 4);
    const int n = 13, m = 22;
    // 13 lines have 12 gaps. For size 436 the step is (436 - 44) / 12 = 32.67, which puts the last
    // line at 414, again 22 from the edge.
    const qreal step = (size - 2.0 * m) / (n - 1);
    p.setPen(QPen(QColor(60, 40, 20), 1));
    for (int i = 0; i < n; ++i) {
        p.drawLine(QPointF(m, m + i * step), QPointF(size - m, m + i * step));
        p.drawLine(QPointF(m + i * step, m), QPointF(m + i * step, size - m));
    }
    p.setBrush(QColor(60, 40, 20));
    for (QPoint s : {QPoint(3, 3), QPoint(9, 3), QPoint(6, 6), QPoint(3, 9), QPoint(9, 9)})
        p.drawEllipse(QPointF(m + s.x() * step, m + s.y() * step), 2.5, 2.5);
    // Stones use the same zero-based line indices as the star points: {3, 3} lies at 22 + 3 *
    // 32.67 = 120 in both directions.
    const struct
    {
        int x, y;
        bool black;
    } stones[] = {
        {3, 3, true},   {9, 9, false}, {9, 3, true},   {3, 9, false}, {4, 9, true},   {4, 10, false}, {5, 10, true},
        {3, 10, false}, {6, 9, true},  {10, 5, false}, {9, 6, true},  {10, 6, false}, {10, 7, true},  {6, 3, false},
    };
    // Just under half a step: at 32.67 the diameter is about 30.7, so neighbouring stones keep a
    // gap of about two pixels.
    const qreal r = step * 0.47;
    for (const auto &s : stones) {
        const QPointF c(m + s.x * step, m + s.y * step);
        // The gradient centre sits up and to the left of the stone's centre, which gives the
        // highlight.
        QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
        g.setColorAt(0, s.black ? QColor(110, 110, 110) : Qt::white);
        g.setColorAt(1, s.black ? QColor(8, 8, 8) : QColor(196, 196, 190));
        p.setPen(Qt::NoPen);
        // The translucent shadow is drawn before the stone, which then covers all but its lower
        // right rim.
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c + QPointF(1.5, 1.5), r, r);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    return img;
}

// The popup of the demo: a framed list of servers.
class TDemoPopup : public TKPopupWndBase
{
public:
    TDemoPopup() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    // Composes the picture in an image, because draw_Frame works on one, and copies it to the
    // widget in a single step.
    void paintEvent(QPaintEvent *) override
    {
        QImage img(size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(252, 246, 232));
        TTenroDrawUtil::draw_Frame(img, img.rect(), 40, false);
        QPainter p(&img);
        p.setFont(tenroUi().SFT_NORM);
        const QStringList rows = {QStringLiteral("电信一区  (流畅)"), QStringLiteral("电信二区  (繁忙)"),
                                  QStringLiteral("网通一区  (流畅)"), QStringLiteral("教育网专区")};
        for (int i = 0; i < rows.size(); ++i) {
            // Rows are 22 high at a pitch of 24. The fourth runs from 78 to 100, inside the popup
            // height of 104 that build_Demo sets.
            const QRect r(4, 6 + i * 24, width() - 8, 22);
            // The third row is drawn as the chosen one, with no input behind it.
            if (i == 2) {
                p.fillRect(r, QColor(238, 200, 120));
                p.setPen(QColor(128, 0, 0));
            } else {
                p.setPen(Qt::black);
            }
            p.drawText(r.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, rows[i]);
        }
        // Painting on img must end before the second painter reads it.
        p.end();
        QPainter w(this);
        w.drawImage(0, 0, img);
    }
};

// Puts its own dictionary into the global context for its lifetime. The member saved takes the old
// pointer before the constructor body replaces it, and the destructor puts it back, so widgets
// that use the dictionary should be gone by then.
struct TLangGuard
{
    TFileLangDic dic;
    ILangDic *saved = tenroCtx().LANG_DIC;
    TLangGuard() { tenroCtx().LANG_DIC = &dic; }
    ~TLangGuard() { tenroCtx().LANG_DIC = saved; }
};

// A window the test composes of skin pictures, not a product screen: its pictures carry "mock"
// in their names.
struct TDemo
{
    TSPanelSkinForm *form = nullptr;
    // Created without a parent, so deleting the form does not delete it; the tests do that
    // separately.
    TDemoPopup *popup = nullptr;
    TKZImgGdiBitBtn *btns[4] = {};
    TKZImgGdiBitBtn *srvBtn = nullptr;
};

// The steps depend on their order: create the controls, show the form, fill the backgrounds from
// Image_Bak, hand them to the controls, then place the popup. The popup is returned hidden. The
// caller owns the form and the popup.
TDemo build_Demo()
{
    TDemo d;
    TTenroUiEnv &env = tenroUi();
    auto *f = new TSPanelSkinForm;
    d.form = f;
    f->resize(760, 540);
    f->move(60, 50);
    f->apply_MainSkin();
    // A copy, so that bold does not spread to the shared font.
    QFont cap = env.SFT_BIG;
    cap.setBold(true);
    f->Lab_Caption->setFont(cap);
    QPalette pal = f->Lab_Caption->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    f->Lab_Caption->setPalette(pal);
    f->set_S_Title(QStringLiteral("天弈棋苑 - 围棋对局室 [ 第 128 号房间 ]"));
    // The positions are reset after the font and the text are set, as both change the room the
    // caption needs.
    f->reset_TitleCapPos();
    f->reset_CapTitlePos();
    QWidget *cont = f->Panel_SPF_ContBase;

    // the board on a darkened frame
    auto *boardFrame = new TTenroImage(cont);
    boardFrame->setGeometry(8, 8, 456, 456);
    auto *board = new TTenroImage(cont);
    // Ten pixels inside the frame on each side: 8 + 10 = 18 and 456 - 20 = 436, the size goBoard
    // is asked for.
    board->setGeometry(18, 18, 436, 436);
    board->set_Picture(goBoard(436));

    // right pane: a light veil over the skin with a chamfered frame
    auto *pane = new TTenroImage(cont);
    pane->setGeometry(474, 8, 268, 456);

    auto *grp = new TKZQXGroup(cont);
    grp->setGeometry(484, 14, 248, 118);
    grp->set_S_Font(env.SFT_NORM);
    grp->set_Caption(QStringLiteral("对局时间"));
    // Adds one player's row to the group, with y counted from the group's top, and returns the
    // clock so that the caller can change it further.
    auto mkPlayer = [&](int y, const QString &name, int secs, bool active) {
        auto *l = new QLabel(name, grp);
        l->setFont(env.SFT_BIG);
        l->move(14, y + 4);
        l->adjustSize();
        auto *t = new TKZTimeShow(grp);
        t->setGeometry(128, y, 104, 28);
        TTenroDrawUtil::set_GameTimeShow(t, &env.SFT_XBIG, active);
        t->set_S_Time(secs);
        return t;
    };
    // 755 seconds are 12:35, and the 590 below are 9:50. Rows at 32 and 72 with clocks 28 high end
    // at 100, inside the group's 118.
    mkPlayer(32, QStringLiteral("● 黑方 棋圣堂"), 755, true);
    auto *white = mkPlayer(72, QStringLiteral("○ 白方 落子无悔"), 590, false);
    white->set_S_Enabled(false);

    auto *msg = new TKZWrdLabel(cont);
    msg->move(486, 148);
    QFont mf = env.SFT_BIG;
    msg->set_Font(mf);
    msg->set_FontColor(QColor(128, 0, 0));
    // 486 + 246 = 732, the right edge of the time group above.
    msg->set_S_MaxLineWidth(246);
    msg->set_Caption(QStringLiteral("对方请求悔棋一步，是否同意？本局规则：每局最多悔棋三次，超时未答复视为拒绝。"));

    // the four faces
    const QString caps[4] = {QStringLiteral("开始对局"), QStringLiteral("申请和棋"), QStringLiteral("点目"),
                             QStringLiteral("悔棋")};
    for (int i = 0; i < 4; ++i) {
        auto *b = new TKZImgGdiBitBtn(cont);
        // i % 2 picks the column and i / 2 the row: button 3 lands at (612, 298) and ends at x
        // 730, level with the wide buttons below.
        b->setGeometry(486 + (i % 2) * 126, 258 + (i / 2) * 40, 118, 32);
        b->set_Caption(caps[i]);
        // Icons are taken three apart, so the buttons use entries 0, 3, 6 and 9 of both lists.
        TTenroDrawUtil::set_GdiBtnSkin_LightA(b, env.RES_MIX->get_ListPicture(TResName::SBtnIcnList, i * 3),
                                              env.RES_MIX->get_ListPicture(TResName::SBtnIcnAList, i * 3), env.SFT_BIG,
                                              false);
        d.btns[i] = b;
    }
    // Permission to stay down is given before the button is put down. The offscreen test later
    // expects FACE_PRESS here and FACE_DISABLE on the next button.
    d.btns[2]->set_s_AlowDown(true);
    d.btns[2]->set_Down(true);
    d.btns[3]->set_S_Enabled(false);

    auto *quit = new TKZImgGdiBitBtn(cont);
    quit->setGeometry(486, 352, 244, 34);
    quit->set_Caption(QStringLiteral("退出房间"));
    TTenroDrawUtil::set_GdiBtnSkin_Dark(quit, env.SFT_XBIG, false);

    d.srvBtn = new TKZImgGdiBitBtn(cont);
    d.srvBtn->setGeometry(486, 398, 244, 30);
    d.srvBtn->set_Caption(QStringLiteral("切换服务器 ▾"));
    TTenroDrawUtil::set_GdiBtnSkin_LightB(d.srvBtn, env.SFT_NORM, false);

    // the player-count strip
    auto *strip = new TTenroImage(cont);
    strip->setGeometry(8, 474, 734, 24);
    // This writes to the shared environment, not to this window alone.
    env.PT_GM_TYPE = 0;
    auto *bar = new TKZTxtHoriScrollCtrl(strip, nullptr);
    bar->setUsrCount(0, 1862, true);
    bar->setUsrCount(0, 342, false);

    // The form is on screen and its events are handled before anything is copied from its
    // background.
    f->show();
    QApplication::processEvents();
    TTenroDrawUtil::draw_Image_RecAndMore(boardFrame, 120, true);
    // The pane takes its part of the form's background first and its frame afterwards; the strip
    // below follows the same order.
    TTenroDrawUtil::copy_BakImg_WLgt(f->Image_Bak, pane);
    TTenroDrawUtil::draw_Image_RecAndMore(pane, -1, false);
    TTenroDrawUtil::copy_BakImg(f->Image_Bak, strip, 150, false);
    TTenroDrawUtil::draw_Image_RecAndMore(strip, -1, false);
    // From here on the pane has its picture, so the controls lying on it can take their background
    // from it.
    grp->set_S_BkImgCtrl(pane);
    msg->set_S_BKTimageCtrl(pane);
    bar->reSet_LblPos();
    for (auto *b : {d.btns[0], d.btns[1], d.btns[2], d.btns[3], quit, d.srvBtn})
        b->set_S_BKTimageCtrl(pane);
    QApplication::processEvents();
    // No pointer is over the button, so its hot face is drawn by hand. Both tests repeat this
    // shortly before they capture.
    d.btns[1]->to_drawBaseImg(TKZImgGdiBitBtn::FACE_HOT);

    d.popup = new TDemoPopup;
    // A window without a parent is placed in screen coordinates, so the button's position is
    // mapped after the form is shown. The popup opens one pixel below the button.
    const QPoint at = d.srvBtn->mapToGlobal(QPoint(0, 0));
    d.popup->setGeometry(at.x() + 60, at.y() + d.srvBtn->height() + 1, 184, 104);
    return d;
}
} // namespace

TEST(Screenshot, SkinnedWindowUnderXvfb)
{
    // The variable tells the two roles of this test apart; without it the child would start
    // another child.
    const QString inner = qEnvironmentVariable("TENRO_SKIN_SHOT");
    if (!inner.isEmpty()) {
        // the run inside Xvfb: show the window and shoot the whole screen
        TSkinEnvGuard env;
        TLangGuard lang;
        TDemo d = build_Demo();
        d.popup->show();
        // Gives the X server time to map and paint both windows; the shorter wait below does the
        // same for the redrawn hot face.
        waitMs(800);
        d.btns[1]->to_drawBaseImg(TKZImgGdiBitBtn::FACE_HOT);
        waitMs(300);
        // Blocks until import ends, with no events handled meanwhile, so painting has to be
        // finished by now. A program that cannot start or crashes gives a negative code and fails
        // the check too.
        const int rc =
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), inner});
        EXPECT_EQ(rc, 0);
        delete d.popup;
        delete d.form;
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
        GTEST_SKIP() << "xvfb-run or import (ImageMagick) not installed";
    const QString shot = artifactDir() + QStringLiteral("/skin_mock_xvfb.png");
    // A picture left by an earlier run must not pass for this one.
    QFile::remove(shot);
    QProcess p;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("TENRO_SKIN_SHOT"), shot);
    // The child needs the X11 platform plugin even when the parent runs on another one.
    pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(pe);
    // Joins both output channels, so the failure message below carries all that the child printed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The option -a picks a free display number. The screen size is the one the picture is checked
    // against below.
    p.start(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
             QCoreApplication::applicationFilePath(),
             QStringLiteral("--gtest_filter=Screenshot.SkinnedWindowUnderXvfb")});
    ASSERT_TRUE(p.waitForFinished(90000)) << "the run under Xvfb did not end";
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    const QImage img(shot);
    ASSERT_FALSE(img.isNull()) << "no screenshot at " << shot.toStdString();
    EXPECT_EQ(img.size(), QSize(1024, 768));
    // the title band of the skin is there, and the desktop around the window is not
    const QColor title = img.pixelColor(60 + 300, 50 + 12);
    // The sample point (360, 62) is 300 right of and 12 below the form's corner at (60, 50),
    // inside the title bar; (20, 20) lies outside the window.
    EXPECT_GT(title.red(), title.blue());
    EXPECT_NE(img.pixelColor(60 + 300, 50 + 12), img.pixelColor(20, 20));
}

TEST(Screenshot, OffscreenGrabOfTheSkinnedWindow)
{
    TSkinEnvGuard env;
    TLangGuard lang;
    TDemo d = build_Demo();
    QApplication::processEvents();
    d.btns[1]->to_drawBaseImg(TKZImgGdiBitBtn::FACE_HOT);
    // Renders the form and its children alone, so the popup is not in this picture.
    const QImage img = d.form->grab().toImage();
    ASSERT_EQ(img.size(), QSize(760, 540));
    EXPECT_TRUE(img.save(artifactDir() + QStringLiteral("/skin_mock_offscreen.png")));
    // the hot face of the second button differs from the normal face of the first
    EXPECT_NE(d.btns[0]->Picture().pixelColor(60, 16), d.btns[1]->Picture().pixelColor(60, 16));
    EXPECT_EQ(d.btns[2]->now_Face(), TKZImgGdiBitBtn::FACE_PRESS);
    EXPECT_EQ(d.btns[3]->now_Face(), TKZImgGdiBitBtn::FACE_DISABLE);
    delete d.popup;
    delete d.form;
}
