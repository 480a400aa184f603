// Word label, group box, shape and bevel controls, clock display, popup placement and the
// hall's player-count bar.
#include "CKPopupWndBase.h"
#include "CKZQXGroup.h"
#include "CKZTimeShow.h"
#include "CKZTxtHoriScrollCtrl.h"
#include "CKZWrdLabel.h"
#include "CSBevelButton.h"
#include "CSShapeGroup.h"
#include "CSShapeLabel.h"
#include "CTenroImage.h"
#include "FakeResources.h"
#include "SkinTestUtil.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

// Pins the plain breaking rule with a fake width function, so no expected value depends on an
// installed font. The split keeps 12 pixels of W free: at 62 a line holds 50 pixels, five
// characters of 10, and "abcdefghijk" becomes 5 + 5 + 1.
TEST(WordLabel, GreedyLineBreaking)
{
    // every character 10 pixels wide, "W" 60
    auto tw = [](const QString &s) {
        int w = 0;
        for (int i = 0; i < s.size(); ++i) {
            // The low half of a surrogate pair adds no width, so a pair measures 10 through its
            // high half. "ab" with the emoji is 30 pixels wide; "c" would still fit into the 40
            // that W = 52 leaves, but "cdef" moves down as a whole word.
            if (s.at(i).isLowSurrogate())
                continue;
            w += s.at(i) == QLatin1Char('W') ? 60 : 10;
        }
        return w;
    };
    // An empty caption still gives one empty line. In "abWcd" the W needs 60 pixels where 50 are
    // free, so no line can hold it, and "Wcd" stays together instead of being split further.
    struct Case
    {
        QString cap;
        int W;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("abcde"), 62, {QStringLiteral("abcde")}},
        {QStringLiteral("abcdefghij"), 62, {QStringLiteral("abcde"), QStringLiteral("fghij")}},
        {QStringLiteral("abcdefghijk"), 62, {QStringLiteral("abcde"), QStringLiteral("fghij"), QStringLiteral("k")}},
        {QString(), 62, {QString()}},
        {QStringLiteral("abWcd"), 62, {QStringLiteral("ab"), QStringLiteral("Wcd")}}, // too wide alone: the rest stays
        {QStringLiteral("围棋象棋国际象棋跳棋五子棋"),
         52,
         {QStringLiteral("围棋象棋"), QStringLiteral("国际象棋"), QStringLiteral("跳棋五子"), QStringLiteral("棋")}},
        // the pair counts as one character; the Latin word after it stays whole
        {QString::fromUtf8("ab\xF0\x9F\x98\x80"
                           "cdef"),
         52,
         {QString::fromUtf8("ab\xF0\x9F\x98\x80"), QStringLiteral("cdef")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TKZWrdLabel::split_CaptionLines(c.cap, c.W, tw), c.lines) << c.cap.toStdString();
}

// Chinese typography at the line's end: punctuation, numbers with their units, Latin words.
TEST(WordLabel, LineBreaksKeepPunctuationNumbersAndUnits)
{
    // Every UTF-16 unit counts 10 pixels, so the capacity of a line is (W - 12) / 10 characters:
    // 62 gives five, 92 gives eight, 102 gives nine.
    auto tw = [](const QString &s) { return int(s.size()) * 10; }; // 10 px a character
    // A forbidden break moves back to the last allowed place. "等待时间15分钟" could fill five
    // characters with "等待时间1", but that would cut the number, so the line ends after four.
    // "TENROL.rcc" has ten characters where nine fit, so it alone is cut at the full line. A space
    // at a break stays at the end of the upper line.
    const struct
    {
        const char *cap;
        int W;
        QStringList lines;
    } cases[] = {
        {"请输入账号，然后登录", 62, {"请输入账", "号，然后登", "录"}}, // "，" never starts a line
        {"请输入账号：", 62, {"请输入账", "号："}},                     // nor "："
        {"账号：10086", 62, {"账号：", "10086"}},                       // an id stays whole
        {"小明（10086）", 92, {"小明", "（10086）"}},                   // brackets stay with the id
        {"小明（ID：10086）的棋局", 72, {"小明（ID：", "10086）", "的棋局"}},
        {"对手（小明）", 42, {"对手", "（小", "明）"}}, // no line ends with "（"
        {"等待时间15分钟", 62, {"等待时间", "15分钟"}}, // a number keeps its unit
        {"共计12345个", 72, {"共计", "12345个"}},
        {"读秒 30 秒 3 次", 62, {"读秒 ", "30 秒 ", "3 次"}},
        {"文件 TENROL.rcc 没有找到！",
         102,
         {"文件 ", "TENROL.rc", "c 没有找到！"}}, // a name too long breaks where full
        {"中国象棋国际象棋", 52, {"中国象棋", "国际象棋"}},
        {"连接失败！\n服务器地址：127.0.0.1:7100",
         162,
         {"连接失败！", "服务器地址：",
          "127.0.0.1:7100"}}, // paragraphs                      // plain text: greedy as before
        {"（（（（（（", 32, {"（（", "（（", "（（"}}, // no allowed place: full lines
    };
    for (const auto &c : cases) {
        const QStringList got = TKZWrdLabel::split_CaptionLines(QString::fromUtf8(c.cap), c.W, tw);
        // The lines joined with "|" show in the failure text where each break really fell.
        EXPECT_EQ(got, c.lines) << c.cap << " -> " << got.join('|').toStdString();
    }
}

TEST(WordLabel, SizesItselfToItsLines)
{
    TKZWrdLabel l;
    // The metrics come from the label's own font, so the expected sizes hold for whatever font the
    // machine supplies.
    const QFontMetrics fm(l.Font());
    const QString cap = QStringLiteral("对方请求和棋，是否同意？对方请求和棋，是否同意？");
    l.set_Caption(cap);
    // Without a maximum width the caption stays on one line, however long it is.
    EXPECT_EQ(l.drawLines().size(), 1);
    EXPECT_EQ(l.width(), fm.horizontalAdvance(cap) + 12);
    EXPECT_EQ(l.height(), fm.height() + 3);
    l.set_S_MaxLineWidth(100);
    // An assertion rather than an expectation: with a single line the loop below would check
    // nothing.
    ASSERT_GT(l.drawLines().size(), 1);
    EXPECT_EQ(l.width(), 100);
    EXPECT_EQ(l.height(), int(l.drawLines().size()) * (fm.height() + 3));
    // The limit of 100 leaves 88 pixels for text. Each line must fit into them, and the first
    // character of the next line must no longer fit, which shows that no line was broken too
    // early. The last line is left out, having no successor.
    for (int i = 0; i + 1 < l.drawLines().size(); ++i) {
        const QString &s = l.drawLines()[i];
        EXPECT_LE(fm.horizontalAdvance(s), 88);
        EXPECT_GT(fm.horizontalAdvance(s + l.drawLines()[i + 1].left(1)), 88);
    }
    // Breaking may neither drop nor add characters, so the joined lines must give back the
    // caption.
    EXPECT_EQ(l.drawLines().join(QString()), cap);
    l.set_Caption(QString());
    // The expected list holds one empty string; it is not an empty list.
    EXPECT_EQ(l.drawLines(), QStringList(QString()));
}

TEST(WordLabel, UnsetCaptionShowsTheNameAndTextIsDrawnOverTheBackground)
{
    QWidget host;
    host.resize(300, 100);
    auto *bak = new TTenroImage(&host);
    // The picture fills the host and is created before the label, so the label at (20, 20) lies
    // wholly inside it and above it.
    bak->setGeometry(0, 0, 300, 100);
    bak->Picture = TFakeResources::solid(QColor(0, 128, 0), 300, 100);
    auto *l = new TKZWrdLabel(&host);
    l->setObjectName(QStringLiteral("Lbl_Info"));
    l->move(20, 20);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(l->Caption(), QStringLiteral("Lbl_Info"));
    l->set_S_BKTimageCtrl(bak);
    l->set_FontColor(Qt::white);
    // The reference is taken after both setters, so it is read only once the background and the
    // font colour are in place.
    const QImage &pic = l->Picture();
    // The top right corner is expected to be free of glyphs, so the plain background colour must
    // show there.
    EXPECT_EQ(pic.pixelColor(pic.width() - 1, 0), QColor(0, 128, 0)); // background copied under the text
    // The background has red 0 and green 128, so a pixel with both above 200 can only come from
    // the white text. The threshold leaves room for smoothed glyph edges, and the search stops at
    // the first hit.
    bool white = false;
    for (int x = 0; x < pic.width() && !white; ++x)
        for (int y = 0; y < pic.height() && !white; ++y)
            white = pic.pixelColor(x, y).green() > 200 && pic.pixelColor(x, y).red() > 200;
    EXPECT_TRUE(white);
}

// The caption's position is worked out on a resize or a change of alignment, not on a change of
// text. A longer caption therefore keeps the old left edge and is off centre until the next
// resize.
TEST(GroupBox, CentredCaptionMovesOnlyOnResizeOrAlignment)
{
    QWidget host;
    auto *g = new TKZQXGroup(&host);
    g->resize(200, 100);
    host.show();
    g->set_Caption(QStringLiteral("时间设置"));
    EXPECT_EQ(g->sCtrl_Label->x(), 12);
    g->set_S_Alignment(taCenter);
    const int left = g->sCtrl_Label->x();
    EXPECT_EQ(left, (200 - g->sCtrl_Label->width()) / 2);
    g->set_Caption(QStringLiteral("基本设置与时间设置"));
    EXPECT_EQ(g->sCtrl_Label->x(), left);
    // The image behind the caption reaches 2 pixels beyond it on each side, so it must follow the
    // label in size as well as in position.
    EXPECT_EQ(g->sCtrl_LbImg->geometry(), g->sCtrl_Label->geometry().adjusted(-2, -2, 2, 2));
    g->resize(240, 100);
    EXPECT_EQ(g->sCtrl_Label->x(), (240 - g->sCtrl_Label->width()) / 2);
    // The frame starts 3 pixels below half the caption's height, so its top edge runs behind the
    // text. It leaves 2 pixels at the left, right and bottom: 240 - 4 = 236 wide, with the lower
    // end at 98 of 100.
    EXPECT_EQ(g->sCtrl_Bevel->geometry(),
              QRect(2, 3 + g->sCtrl_Label->height() / 2, 236, 100 - 3 - g->sCtrl_Label->height() / 2 - 2));
    g->set_S_Alignment(taRightJustify);
    EXPECT_EQ(g->sCtrl_Label->x(), 240 - g->sCtrl_Label->width() - 12);
}

TEST(ShapeControls, BevelButtonShapeGroupAndShapeLabel)
{
    TSBevelButton b;
    b.set_KZ_BBtnColor(0x00FF00);
    b.set_KZ_Font(QFont(), 0x0000FF);
    b.set_Enabled(false);
    // Disabling replaces the caption colour with a fixed grey. For the panel only a difference
    // from the set colour is required, not an exact value.
    EXPECT_EQ(b.captionColor(), 0xC0C0C0u);
    EXPECT_NE(b.panelColor(), 0x00FF00u);
    b.set_Enabled(true);
    // The colours set earlier survive the disabled state and come back without being set again.
    EXPECT_EQ(b.captionColor(), 0x0000FFu);
    EXPECT_EQ(b.panelColor(), 0x00FF00u);

    TSShapeGroup g;
    // Qt sends a resize event at once to a visible widget but holds it back for a hidden one, so
    // the group is shown before its size is changed.
    g.show();
    g.set_OutShape(stRectangle);
    // The two shapes are coupled in both directions: setting either one changes the other.
    EXPECT_EQ(g.InShape(), stRectangle);
    g.set_InShape(stEllipse);
    EXPECT_EQ(g.OutShape(), stEllipse);
    g.resize(200, 100);
    const int t = g.Show_Label->height() / 2;
    // Both outlines have the same size and lie one pixel apart diagonally. The outer one ends at
    // (199, 99) and the inner one at (200, 100), so the pair just fills the group, starting at
    // half the caption's height.
    EXPECT_EQ(g.Out_Shape->geometry(), QRect(0, t, 199, 99 - t));
    EXPECT_EQ(g.In_Shape->geometry(), QRect(1, t + 1, 199, 99 - t));

    TSShapeLabel s;
    s.resize(200, 40);
    s.set_Caption(QStringLiteral("准备"));
    s.set_S_Alignment(taRightJustify); // right counts as centred
    EXPECT_EQ(s.Show_Label->x(), (200 - s.Show_Label->width()) / 2);
    s.set_S_Alignment(taLeftJustify);
    EXPECT_EQ(s.Show_Label->x(), 4);
}

TEST(TimeShow, TextsAndColours)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5. Fewer fields cut off the larger units without carrying them
    // over, and a single field has no leading zero. Hours run past 24, as 90000 / 3600 = 25 shows,
    // and a time of 0 gives a bare "0" even with three fields.
    struct Case
    {
        int v, fields;
        const char *text;
    } cases[] = {
        {3725, 3, "01:02:05"},  {3725, 2, "02:05"}, {3725, 1, "5"},
        {90000, 3, "25:00:00"}, {59, 2, "00:59"},   {0, 3, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TKZTimeShow::get_TmText(c.v, c.fields), QString::fromLatin1(c.text));

    TKZTimeShow t;
    // A new display starts with the full zero text, not with the "0" that get_TmText gives for 0.
    EXPECT_EQ(t.ShowText(), QStringLiteral("00:00:00"));
    EXPECT_EQ(t.size(), QSize(86, 26));
    t.set_S_Time(-5); // nothing while the shown time is 0
    EXPECT_EQ(t.ShowText(), QStringLiteral("00:00:00"));
    t.set_S_Time(70);
    EXPECT_EQ(t.ShowText(), QStringLiteral("00:01:10"));
    EXPECT_EQ(t.InnerColor(), t.SColor_TmSup);
    // After a positive time a negative one is stored as it is but shown as "0" in the zero colour.
    // From then on the shown time counts as 0, so the following -6 is ignored and S_Time stays at
    // -5.
    t.set_S_Time(-5);
    EXPECT_EQ(t.ShowText(), QStringLiteral("0"));
    EXPECT_EQ(t.InnerColor(), t.SColor_TmZero);
    EXPECT_EQ(t.S_Time(), -5);
    t.set_S_Time(-6);
    EXPECT_EQ(t.S_Time(), -5);
    t.set_S_Enabled(false);
    // The disabled colour takes precedence over the one chosen by the time.
    EXPECT_EQ(t.InnerColor(), t.SColor_SFalse);
    t.set_S_TimeSize(4);
    EXPECT_EQ(t.S_TimeSize(), 3);
    t.set_S_TimeSize(1);
    EXPECT_EQ(t.S_TimeSize(), 1);
    // The label is centred in the 86 pixels of the control; qMax keeps one that is too wide at the
    // left edge.
    EXPECT_EQ(t.Show_Label->x(), qMax(0, (86 - t.Show_Label->width()) / 2));
}

TEST(Popup, PlacementAgainstTheWorkArea)
{
    const QRect wa(0, 0, 1000, 700);
    // The popup opens 2 pixels right of and below the cursor. At the right edge 980 + 2 + 100
    // passes 1000, so it flips to 980 - 2 - 100 = 878. At cursor height 638, 640 + 62 passes 700
    // and the popup stands on the control at 650 - 62 = 588; with the control at 30 there is no
    // room above, so it ends at the bottom, 700 - 62 = 638.
    struct Case
    {
        const char *name;
        QPoint cursor;
        QRect ctrl;
        // Zero means no given size: the width then follows the control but is at least 60, and the
        // height follows the width, 62 for 100 and 37 for 60.
        int dw, dh;
        QRect want;
    } cases[] = {
        {"defaults, 100 wide", {120, 110}, {100, 100, 100, 20}, 0, 0, {122, 112, 100, 62}},
        {"defaults, 30 wide", {120, 110}, {100, 100, 30, 20}, 0, 0, {122, 112, 60, 37}},
        {"given size", {120, 110}, {100, 100, 30, 20}, 200, 80, {122, 112, 200, 80}},
        {"flips left at the right edge", {980, 110}, {900, 100, 100, 20}, 0, 0, {878, 112, 100, 62}},
        {"flips up at the bottom", {120, 660}, {100, 650, 100, 20}, 0, 0, {122, 596, 100, 62}},
        {"above the control when crossing the bottom", {120, 638}, {100, 650, 100, 20}, 0, 0, {122, 588, 100, 62}},
        {"ends at the bottom without room above", {120, 638}, {100, 30, 100, 20}, 0, 0, {122, 638, 100, 62}},
        {"limited to the work area", {10, 10}, {0, 0, 100, 20}, 1200, 900, {0, 0, 1000, 700}},
        {"never above the work area", {500, 40}, {480, 30, 100, 20}, 100, 680, {502, 0, 100, 680}},
    };
    for (const Case &c : cases) {
        TKPopupPlace pl;
        pl.cursor = c.cursor;
        pl.ctrl = c.ctrl;
        pl.defWidth = c.dw;
        pl.defHeight = c.dh;
        pl.workArea = wa;
        EXPECT_EQ(calc_PopupRect(pl), c.want) << c.name;
    }
    TKPopupPlace narrow;
    narrow.cursor = {80, 100};
    narrow.ctrl = {60, 90, 100, 20};
    narrow.workArea = QRect(0, 0, 150, 700);
    // 82 + 100 passes the right edge at 150, and flipping left would give 80 - 2 - 100 = -22, so
    // the left edge is held at 0.
    EXPECT_EQ(calc_PopupRect(narrow).left(), 0);
}

TEST(Popup, ModalLoopEndsWithTheResultOrCancel)
{
    QWidget host;
    host.resize(300, 200);
    auto *anchor = new QWidget(&host);
    anchor->setGeometry(10, 10, 100, 20);
    host.show();
    QApplication::processEvents();
    TKPopupWndBase pop;
    // The timer is queued before the blocking call and fires inside its event loop; without it
    // ShowModalAt would not return.
    QTimer::singleShot(0, &pop, [&] { pop.set_ModalResult(1); });
    EXPECT_EQ(pop.ShowModalAt(anchor, 0, 0, false), 1);
    EXPECT_FALSE(pop.isVisible());
    // The control stays attached after the popup has closed, and the same popup object can be
    // opened again.
    EXPECT_EQ(pop.WinCtrlAttached(), anchor);
    // No size was given, so the anchor's width of 100 leads to the height of 62.
    EXPECT_EQ(pop.size(), QSize(100, 62));
    QTimer::singleShot(0, &pop, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&pop, &esc);
    });
    // Escape gives 2, so the 1 left by the first run must not carry over into this one.
    EXPECT_EQ(pop.ShowModalAt_Ctrl(anchor, 0, 0, false), 2);
    QTimer::singleShot(0, &pop, [&] { pop.close(); }); // as a click outside closes it
    EXPECT_EQ(pop.ShowModal(), 2);
    // No timer is queued here: with a null control the call has to return the cancel result by
    // itself.
    EXPECT_EQ(pop.ShowModalAt(nullptr, 0, 0, false), 2);
}

TEST(PlayerCountBar, OwnKindShownOthersKeptHidden)
{
    TSkinEnvGuard env;
    tenroUi().PT_GM_TYPE = 1;
    QWidget panel;
    panel.resize(600, 24);
    QTimer tm;
    // The timer is started first so that the check below proves that the bar's constructor stops
    // it.
    tm.start(1000);
    // The bar is declared after the panel and the timer it is given, so it is destroyed before
    // them.
    TKZTxtHoriScrollCtrl bar(&panel, &tm);
    EXPECT_FALSE(tm.isActive());
    panel.show();
    // isVisible needs every parent to be shown as well, so these checks come after panel.show().
    EXPECT_TRUE(bar.rdyCount(1)->isVisible());
    EXPECT_FALSE(bar.rdyCount(0)->isVisible());
    // A count for another kind is still written to its label, but must not make that label appear.
    bar.setUsrCount(0, 12, true);
    EXPECT_EQ(bar.rdyCount(0)->text(), QStringLiteral("12"));
    EXPECT_FALSE(bar.rdyCount(0)->isVisible());
    bar.setUsrCount(7, 12, true); // unknown kind ignored
    EXPECT_EQ(bar.rdyCaption(1)->x(), 4);
    EXPECT_EQ(bar.rdyCount(1)->x(), 4 + bar.rdyCaption(1)->width() + 4);
    const int cntLeft = bar.cntCaption(1)->x();
    // The second caption starts after the reserved width wid_usct plus 15 pixels, not after the
    // actual text, so an eight-digit count followed by a resize leaves it in place.
    EXPECT_EQ(cntLeft, bar.rdyCount(1)->x() + bar.wid_usct + 15);
    bar.setUsrCount(1, 12345678, true);
    panel.resize(700, 24);
    EXPECT_EQ(bar.cntCaption(1)->x(), cntLeft); // positions use the fixed count width
    EXPECT_EQ(bar.cntCount(1)->x(), cntLeft + bar.cntCaption(1)->width() + 4);
    EXPECT_TRUE(bar.rdyCaption(4)->text().isEmpty());
}
