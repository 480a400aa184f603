#include "CDialogSysInfoQuery.h"
#include "CKZClickLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWrdLabel.h"
#include "DlgTestEnv.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
struct TFastTicks
{
    int saved = TDialogSysInfoQuery::tick_IntervalMs;
    explicit TFastTicks(int ms) { TDialogSysInfoQuery::tick_IntervalMs = ms; }
    ~TFastTicks() { TDialogSysInfoQuery::tick_IntervalMs = saved; }
};

// Opens the box window-modally and collects the button captions after every tick until it closes.
struct TRun
{
    QStringList captions;
    int result = -1;
    void run(TDialogSysInfoQuery &box, TKZImgGdiBitBtn *watched)
    {
        TFinishSpy fin(&box);
        QObject::connect(box.Timer1, &QTimer::timeout, &box, [&] { captions << watched->Caption(); });
        box.open();
        ASSERT_TRUE(fin.wait(5000));
        result = fin.results.first();
    }
};
} // namespace

TEST(MsgBoxes, CountDownShowsTwentyThreeToZeroThenRefuses)
{
    TDlgEnvGuard env;
    TFastTicks fast(2);
    TDialogSysInfoQuery2 box;
    box.set_ShowInfo(QStringLiteral("是否接受？"));
    TRun r;
    r.run(box, box.Btn_Cancel);
    EXPECT_EQ(r.result, 2);
    ASSERT_EQ(r.captions.size(), 25); // 24 numbers, then the closing tick
    EXPECT_EQ(r.captions.first(), env.T("CAP_REFUSE") + "（23）");
    EXPECT_EQ(r.captions[23], env.T("CAP_REFUSE") + "（0）");
    EXPECT_EQ(box.Btn_OK->Caption(), env.T("GAME_AGREE"));
}

TEST(MsgBoxes, ZeroClosesAtFirstTickAndNegativeWaits)
{
    TDlgEnvGuard env;
    TFastTicks fast(2);
    {
        TDialogSysInfoQuery2 box;
        box.set_ShowTime(0);
        TRun r;
        r.run(box, box.Btn_Cancel);
        EXPECT_EQ(r.result, 2);
        EXPECT_EQ(r.captions, QStringList{env.T("CAP_REFUSE")});
    }
    {
        TDialogSysInfoQuery2 box;
        box.set_ShowTime(-1);
        box.set_ShowTime(5); // never turned back on
        EXPECT_FALSE(box.Auto_TM_Refuse);
        TFinishSpy fin(&box);
        box.open();
        EXPECT_FALSE(box.Timer1->isActive());
        EXPECT_FALSE(fin.wait(50));
        emit box.Btn_OK->clicked();
        ASSERT_EQ(fin.size(), 1);
        EXPECT_EQ(fin.results.first(), 1);
    }
}

TEST(MsgBoxes, OnlyQuitButtonCountsOnOkAndExpiryStillRefuses)
{
    TDlgEnvGuard env;
    TFastTicks fast(2);
    TDialogSysInfoQuery2 box;
    box.set_ShowTime(2);
    box.set_OnlyShowQuitBtn(true);
    EXPECT_TRUE(box.Btn_Cancel->isHidden());
    EXPECT_EQ(box.Btn_OK->x(), (box.width() - box.Btn_OK->width()) / 2);
    TRun r;
    r.run(box, box.Btn_OK);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.captions,
              (QStringList{env.T("CAP_OK") + "（1）", env.T("CAP_OK") + "（0）", env.T("CAP_OK") + "（0）"}));
}

TEST(MsgBoxes, CloseButtonAndEnter)
{
    TDlgEnvGuard env;
    TDialogSysInfoQuery2 box;
    box.set_ShowTime(-1);
    TFinishSpy fin(&box);
    box.open();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &enter);
    EXPECT_EQ(fin.size(), 0) << "Enter never answers";
    emit box.Img_Close->clicked();
    ASSERT_EQ(fin.size(), 1);
    EXPECT_EQ(fin.results.first(), 2);
}

TEST(MsgBoxes, LongTextGrowsTheBox)
{
    TDlgEnvGuard env;
    const QString longText = QString(QStringLiteral("很长的消息内容")).repeated(30);
    TDialogSysInfoQuery2 b2;
    b2.set_ShowTime(-1);
    b2.show(); // the content panel laid out
    b2.set_ShowInfo(longText);
    const int lh = b2.Label_Info->height();
    EXPECT_GT(b2.Label_Info->drawLines().size(), 2);
    for (const QString &l : b2.Label_Info->drawLines())
        EXPECT_LE(QFontMetrics(b2.Label_Info->Font()).horizontalAdvance(l), b2.Panel_SPF_ContBase->width() - 30);
    EXPECT_GT(QFontMetrics(b2.Label_Info->Font()).horizontalAdvance(b2.Label_Info->drawLines().first()),
              b2.Panel_SPF_ContBase->width() - 100)
        << "lines use the width there is";
    EXPECT_EQ(b2.height(), lh + 126);
    EXPECT_EQ(b2.Btn_OK->y(), lh + 36);
    TDialogSysInfoQuery3 b3;
    b3.set_ShowInfo(longText);
    EXPECT_EQ(b3.height(), b3.Label_Info->height() + 166);
    EXPECT_EQ(b3.Btn_Cancel->y(), b3.Label_Info->height() + 76);
    EXPECT_EQ(b3.Lbl_NotRmd->y(), b3.Label_Info->height() + 36);
}

TEST(MsgBoxes, DoNotRemindReadAfterClosingThroughTheModalPath)
{
    TDlgEnvGuard env(false); // the real boxes
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kNotRemind;
    a.text = QStringLiteral("比赛即将开始");
    a.onlyOk = true;
    a.showTime = -1;
    a.notRemindCaption = QStringLiteral("不再提醒");
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<TDialogSysInfoQuery3 *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Lbl_NotRmd->text(), QStringLiteral("不再提醒"));
        emit box->Lbl_NotRmd->clicked();
        emit box->Lbl_NotRmd->clicked();
        emit box->Lbl_NotRmd->clicked();
        emit box->Img_Close->clicked(); // any way of closing
    });
    EXPECT_EQ(tenro_AskBox(a), 2);
    EXPECT_TRUE(a.notRemind);
}

// A notice nobody waits for: the call returns at once with the box up and modal, so that the
// caller's events go on; its count-down closes and frees it.
TEST(MsgBoxes, NoticeNobodyWaitsForReturnsAtOnceAndGoesByItself)
{
    TDlgEnvGuard env(false); // the real boxes
    TFastTicks fast(2);
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = QStringLiteral("对方已返回，对局继续。");
    a.onlyOk = true;
    a.showTime = 20;
    a.noWait = true;
    EXPECT_EQ(TDialogSysInfoQuery::ask_Modal(a), 0);
    QPointer<TDialogSysInfoQuery> box = qobject_cast<TDialogSysInfoQuery *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->Label_Info->Caption().contains(a.text));
    QEventLoop loop;
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(box.isNull());
}

// A notice over a room's side panel: it takes nothing from the room, and it is no wider than the
// panel and stands within it, so that the board beside it stays clear; its text still fits.
TEST(MsgBoxes, NoticeOverASidePanelLeavesTheBoardClear)
{
    TDlgEnvGuard env(false); // the real boxes
    QWidget room;
    room.setGeometry(20, 20, 760, 520);
    auto *board = new QWidget(&room);
    board->setGeometry(0, 0, 500, 520);
    auto *side = new QWidget(&room);
    side->setGeometry(500, 0, 260, 520);
    room.show();
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = QStringLiteral("棋友乙 已返回，对局继续。对方不同意数子，对局继续。");
    a.onlyOk = true;
    a.showTime = 20;
    a.noWait = true;
    a.modeless = true;
    a.over = side;
    EXPECT_EQ(TDialogSysInfoQuery::ask_Modal(a), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QPointer<TDialogSysInfoQuery> box;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
            box = d;
    ASSERT_NE(box, nullptr);
    const QRect panel(side->mapToGlobal(QPoint(0, 0)), side->size());
    const QRect shown = box->frameGeometry();
    EXPECT_GE(shown.left(), panel.left()) << shown.left() << " " << panel.left();
    EXPECT_LE(shown.right(), panel.right());
    EXPECT_LE(box->Label_Info->geometry().right(), box->Panel_SPF_ContBase->width());
    EXPECT_LT(box->Label_Info->geometry().bottom(), box->Btn_OK->y());
    EXPECT_LE(box->Btn_OK->geometry().right(), box->Panel_SPF_ContBase->width());
    EXPECT_GE(box->Btn_OK->x(), 0);
    box->Btn_OK->Click();
    QEventLoop loop;
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (box)
        loop.exec();
    EXPECT_TRUE(box.isNull());
}

// The rule note as a notice over a side panel: the call returns at once and the room keeps its
// clicks; the do-not-remind mark reaches its taker when the box goes, by its button.
TEST(MsgBoxes, RuleNoteNoticeGivesItsMarkWhenItGoes)
{
    TDlgEnvGuard env(false); // the real boxes
    QWidget room;
    room.setGeometry(20, 20, 760, 520);
    auto *side = new QWidget(&room);
    side->setGeometry(500, 0, 260, 520);
    room.show();
    int calls = 0;
    bool mark = false;
    tenro_ShowNotRemindNotice(QStringLiteral("规则提示"), QStringLiteral("警告：再走一步即将判负"),
                              QStringLiteral("不再提示"), 30, side, [&](bool m) {
                                  ++calls;
                                  mark = m;
                              });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QPointer<TDialogSysInfoQuery3> box;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TDialogSysInfoQuery3 *>(w); d && d->isVisible())
            box = d;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(calls, 0);
    const QRect panel(side->mapToGlobal(QPoint(0, 0)), side->size());
    EXPECT_GE(box->frameGeometry().left(), panel.left());
    EXPECT_LE(box->frameGeometry().right(), panel.right());
    emit box->Lbl_NotRmd->clicked();
    box->Btn_OK->Click();
    QEventLoop loop;
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (box)
        loop.exec();
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(mark);
}

// A question is centred over the window the player works in: the main window, or the window that
// holds the room asking (a full-screen contest window); not over the middle of the screen.
// A question whose cause goes while it waits for the user closes unanswered, the modal box and the
// one nobody waits for; an armed question already gone shows no box at all.
TEST(MsgBoxes, AQuestionClosesWhenItsCauseGoes)
{
    TDlgEnvGuard env(false); // the real boxes
    for (const bool noWait : {false, true}) {
        auto *cause = new QObject;
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = QStringLiteral("对方请求悔棋");
        a.noWait = noWait;
        a.closer = cause;
        QPointer<TDialogSysInfoQuery> shown;
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
                    shown = d;
            delete cause;
        });
        EXPECT_EQ(TDialogSysInfoQuery::ask_Modal(a), noWait ? 0 : 2);
        if (noWait) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(!shown || !shown->isVisible()) << "noWait=" << noWait;
    }
    auto *gone = new QObject;
    const TKZBoxCloser c{gone, true};
    delete gone;
    tenro_ArmBoxCloser(c);
    TKZBoxAsk b;
    b.text = QStringLiteral("对方请求和棋");
    EXPECT_EQ(tenro_AskBox(b), 2);
    EXPECT_FALSE(tenro_TakeBoxCloser().armed);
}

TEST(MsgBoxes, QuestionCentresOnTheWindowItIsAskedFrom)
{
    TDlgEnvGuard env(false); // the real boxes
    QWidget main;
    main.setGeometry(0, 0, 600, 500);
    main.show();
    tenroUi().MainForm = &main;
    QWidget roomWnd;
    roomWnd.setGeometry(200, 100, 560, 460);
    auto *room = new QWidget(&roomWnd);
    room->setGeometry(10, 10, 300, 300);
    roomWnd.show();
    // shown and left open: looked at, then closed by its button
    const auto askOver = [](QWidget *over) -> QPointer<TDialogSysInfoQuery> {
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = QStringLiteral("确定向对方提和吗？");
        a.noWait = true;
        a.over = over;
        EXPECT_EQ(TDialogSysInfoQuery::ask_Modal(a), 0);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
                return d;
        return nullptr;
    };
    const auto closeBox = [](QPointer<TDialogSysInfoQuery> box) {
        box->Btn_Cancel->Click();
        QEventLoop loop;
        QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (box)
            loop.exec();
        EXPECT_TRUE(box.isNull());
    };
    for (QWidget *over : {static_cast<QWidget *>(nullptr), room}) {
        const QWidget *host = over ? &roomWnd : &main;
        const QPointer<TDialogSysInfoQuery> box = askOver(over);
        ASSERT_NE(box, nullptr);
        const QPoint off = box->frameGeometry().center() - host->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
        // With TENRO_LAYOUT_SHOTS naming a folder, the screen is pictured there with the box up.
        if (const QString shots = qEnvironmentVariable("TENRO_LAYOUT_SHOTS"); !shots.isEmpty())
            if (QScreen *s = QGuiApplication::primaryScreen()) {
                QApplication::processEvents();
                s->grabWindow(0).save(
                    shots
                    + (over ? QStringLiteral("/question_over_room.png") : QStringLiteral("/question_over_main.png")));
            }
        closeBox(box);
    }
}

// A question is answered only by its buttons, its count-down, its close or its cause going: a box
// hidden by anything else (its window hidden or minimised, another box over it, a tab turned) is
// still asked, and the answer given once it is back is the one that counts.
TEST(MsgBoxes, AQuestionHiddenByAnythingElseStaysAsked)
{
    TDlgEnvGuard env(false); // the real boxes
    struct TCase
    {
        const char *name;
        std::function<void(QWidget &main, QStackedWidget &tabs, QDialog &box)> fire, restore;
    };
    const auto none = [](QWidget &, QStackedWidget &, QDialog &) {};
    const TCase cases[] = {
        {"its window hidden", [](QWidget &m, QStackedWidget &, QDialog &) { m.hide(); },
         [](QWidget &m, QStackedWidget &, QDialog &) { m.show(); }},
        {"its window minimised", [](QWidget &m, QStackedWidget &, QDialog &) { m.showMinimized(); },
         [](QWidget &m, QStackedWidget &, QDialog &) { m.showNormal(); }},
        {"its window's flags changed",
         [](QWidget &m, QStackedWidget &, QDialog &) { m.setWindowFlags(m.windowFlags() ^ Qt::WindowStaysOnTopHint); },
         [](QWidget &m, QStackedWidget &, QDialog &) { m.show(); }},
        {"itself hidden by a walk over the windows", [](QWidget &, QStackedWidget &, QDialog &b) { b.hide(); }, none},
        {"itself hidden with its window, then the window back",
         [](QWidget &m, QStackedWidget &, QDialog &b) {
             m.hide();
             b.hide();
         },
         [](QWidget &m, QStackedWidget &, QDialog &) { m.show(); }},
        {"another box opened and closed over it",
         [](QWidget &m, QStackedWidget &, QDialog &) {
             QDialog other(&m);
             QTimer::singleShot(0, &other, &QDialog::accept);
             other.exec();
         },
         none},
        {"another window shown and gone",
         [](QWidget &, QStackedWidget &, QDialog &) {
             auto *w = new QWidget;
             w->show();
             w->hide();
             w->deleteLater();
         },
         none},
        {"a room tab turned", [](QWidget &, QStackedWidget &t, QDialog &) { t.setCurrentIndex(1); }, none},
    };
    for (const TCase &c : cases) {
        QWidget main;
        main.setGeometry(0, 0, 600, 500);
        auto *tabs = new QStackedWidget(&main);
        tabs->addWidget(new QWidget);
        tabs->addWidget(new QWidget);
        main.show();
        tenroUi().MainForm = &main;
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = QStringLiteral("白胜：3又3/4子");
        QPointer<TDialogSysInfoQuery> box;
        bool fired = false, clicked = false;
        // Fired once the box is up, restored at the next turn, then 同意 clicked once it is back.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!fired) {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<TDialogSysInfoQuery *>(w); d && d->isVisible())
                        box = d;
                if (!box)
                    return;
                fired = true;
                c.fire(main, *tabs, *box);
                QTimer::singleShot(0, [&] { c.restore(main, *tabs, *box); });
                return;
            }
            if (box && box->isVisible() && !clicked && main.isVisible() && !main.isMinimized()) {
                clicked = true;
                box->Btn_OK->Click();
            }
        });
        poll.start();
        const int r = TDialogSysInfoQuery::ask_Modal(a);
        poll.stop();
        EXPECT_TRUE(fired) << c.name;
        EXPECT_TRUE(clicked) << c.name;
        EXPECT_EQ(r, TDialogSysInfoQuery::mrOk) << c.name;
        tenroUi().MainForm = nullptr;
    }
}
