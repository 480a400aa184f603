// The mouse over the lesson boards (teacher's lecture board, the study board and the courseware
// maker's): the stone of the side to move follows the pointer where a click would place it, the
// no-move cursor elsewhere, and the point's name follows the pointer while the right button holds it.
#include "../../go/GoBoardRig.h"
#include "CTenroLookOnStudyMng.h"
#include "CTenroSGFMakerRMMng.h"
#include "CTenroStudyRMMng.h"
#include "CTENRONETTransActionRoot.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

namespace boardhover {

// Two moves, at (3, 3) and (15, 15), so the point (9, 9) that the replay test clicks is free.
const QString kRecord = QStringLiteral("(;GM[1]FF[4]SZ[19];B[dd];W[pp])");

// One row for each manager under test. The mode functions get the base class and act on the
// manager that make of the same row built.
struct Board
{
    const char *name;
    std::function<std::unique_ptr<TTenroShowManager>(QWidget *, TTenroResourceMIX *, IGoBoardHost *)> make;
    std::function<void(TTenroShowManager &)> toStoneMode; // stones by click with the alternating tool
    std::function<void(TTenroShowManager &)> toReplay;    // a record shown, no stones by click
    std::function<void(TTenroShowManager &)> toMarkTool;  // clicks place labels
    QString heldHint;                                     // the name of E16 while the right button holds it
};

// The cast is unchecked: M must be the class the row's make returns, otherwise the behaviour is
// undefined.
template <class M> M &as(TTenroShowManager &m)
{
    return static_cast<M &>(m);
}

const Board kBoards[] = {
    {"teacher",
     [](QWidget *o, TTenroResourceMIX *r, IGoBoardHost *h) { return std::make_unique<TTenroStudyRMMng>(o, r, 19, h); },
     [](TTenroShowManager &) {}, // an empty board of its own at first
     [](TTenroShowManager &m) { as<TTenroStudyRMMng>(m).load_SGFString(kRecord); },
     [](TTenroShowManager &m) { as<TTenroStudyRMMng>(m).set_MarkMode(STUDYTOOL_LETTERS); },
     QStringLiteral(" E , 16  ")},
    {"study",
     [](QWidget *o, TTenroResourceMIX *r, IGoBoardHost *h) {
         return std::make_unique<TTenroLookOnStudyMng>(o, r, 19, h);
     },
     [](TTenroShowManager &m) {
         // This manager takes stones by click once a record is loaded and a study play has begun
         // on it; without the second call it is in the replay state used below.
         as<TTenroLookOnStudyMng>(m).ini_StonesInfo(kRecord, true);
         as<TTenroLookOnStudyMng>(m).set_ToStudyPlay();
     },
     [](TTenroShowManager &m) { as<TTenroLookOnStudyMng>(m).ini_StonesInfo(kRecord, true); },
     [](TTenroShowManager &m) { as<TTenroLookOnStudyMng>(m).set_MarkMode(24); }, QStringLiteral(" - E , 16 - ")},
    {"courseware",
     [](QWidget *o, TTenroResourceMIX *r, IGoBoardHost *h) {
         return std::make_unique<TTenroSGFMakerRMMng>(o, r, 19, h);
     },
     [](TTenroShowManager &) {}, // composing a position at first
     [](TTenroShowManager &m) { as<TTenroSGFMakerRMMng>(m).load_SGFString(kRecord); },
     [](TTenroShowManager &m) { as<TTenroSGFMakerRMMng>(m).set_MarkMode(24); }, QStringLiteral(" E , 16  ")},
};

// m is declared last and so destroyed first, while the widget, the resources and the host it was
// made with still exist.
struct Rig
{
    TGoBoardRig board{600, 600};
    TRecGoHost host;
    std::unique_ptr<TTenroShowManager> m;
    explicit Rig(const Board &b)
    {
        TTENRONETTransActionRoot::clear_AllTrs(); // nothing to send to
        m = b.make(&board.parent, board.res.get(), &host);
        m->Is_SoundPlay = false;
    }
    // The transactions are static and not part of the rig, so they are cleared here too before the
    // next one.
    ~Rig() { TTENRONETTransActionRoot::clear_AllTrs(); }
    TTenroBoardLayer *top() const { return m->Ctrl_Show->ctl_codlayer; }
    QPointF px(int x, int y) const
    {
        // Gives the centre of a cell: with a picture 600 wide and a margin of 20, c is 560 / 19 =
        // 29 and point 3 lies at 20 + 87 + 14 = 121.
        const int32_t p = m->Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m->get_BoardImgWidth() - 2 * p) / m->Go_Road;
        return QPointF(p + x * c + c / 2, p + y * c + c / 2);
    }
    // b is the button that changed and held are those down afterwards, so a press passes its
    // button twice and a release passes none as held. sendEvent() returns after the layer has
    // handled the event, so the caller can check at once.
    void mouse(QEvent::Type t, Qt::MouseButton b, QPointF at, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent e(t, at, top()->mapToGlobal(at), b, held, Qt::NoModifier);
        QCoreApplication::sendEvent(top(), &e);
    }
    void move(int x, int y, Qt::MouseButtons held = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, Qt::NoButton, px(x, y), held);
    }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, b, px(x, y), b);
        mouse(QEvent::MouseButtonRelease, b, px(x, y));
    }
    // (-1, -1) means that no hover stone is shown.
    QPoint hover() const { return {m->mouse_X, m->mouse_Y}; }
    Qt::CursorShape cursor() const { return top()->cursor().shape(); }
};

TEST(BoardHover, TheStoneToPlayFollowsTheMouse)
{
    for (const Board &b : kBoards) {
        SCOPED_TRACE(b.name);
        Rig r(b);
        b.toStoneMode(*r.m);
        // Qt delivers moves without a pressed button only to widgets that track the mouse. The
        // events sent here bypass that rule, so it is checked by itself.
        ASSERT_TRUE(r.top()->hasMouseTracking());
        r.move(9, 9);
        EXPECT_EQ(r.hover(), QPoint(9, 9));
        EXPECT_NE(r.cursor(), Qt::ForbiddenCursor);
        r.mouse(QEvent::MouseMove, Qt::NoButton, QPointF(1, 1)); // the board's margin
        EXPECT_EQ(r.hover(), QPoint(-1, -1));
        EXPECT_EQ(r.cursor(), Qt::ForbiddenCursor);
        r.move(9, 9);
        r.click(9, 9);
        EXPECT_NE(r.m->Logic_Board->get_StoneColor(9, 9), STONE_EMPTY);
        EXPECT_EQ(r.hover(), QPoint(-1, -1)) << "the stone stands where the hover stone was";
        r.move(9, 9);
        EXPECT_EQ(r.hover(), QPoint(-1, -1));
        EXPECT_EQ(r.cursor(), Qt::ForbiddenCursor) << "no move on an occupied point";
        r.move(10, 9);
        EXPECT_EQ(r.hover(), QPoint(10, 9));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(r.top(), &leave);
        EXPECT_EQ(r.hover(), QPoint(-1, -1));
        // Set on the same board, so the tool has to end the stone mode rather than start without
        // it.
        b.toMarkTool(*r.m);
        r.move(11, 9);
        EXPECT_EQ(r.hover(), QPoint(-1, -1)) << "a label tool shows no stone";
        EXPECT_EQ(r.cursor(), Qt::ArrowCursor);
    }
}

TEST(BoardHover, NoStoneWhereClicksPlaceNone)
{
    for (const Board &b : kBoards) {
        SCOPED_TRACE(b.name);
        Rig r(b);
        b.toReplay(*r.m);
        r.move(9, 9);
        EXPECT_EQ(r.hover(), QPoint(-1, -1));
        EXPECT_EQ(r.cursor(), Qt::ForbiddenCursor);
        // The cursor alone could be wrong, so the click shows that the point really takes no
        // stone.
        r.click(9, 9);
        EXPECT_EQ(r.m->Logic_Board->get_StoneColor(9, 9), STONE_EMPTY);
    }
}

TEST(BoardHover, PointNameFollowsTheHeldRightButton)
{
    for (const Board &b : kBoards) {
        SCOPED_TRACE(b.name);
        Rig r(b);
        b.toStoneMode(*r.m);
        QLabel *hint = r.m->Label_Hint;
        ASSERT_NE(hint, nullptr);
        r.mouse(QEvent::MouseButtonPress, Qt::RightButton, r.px(3, 15), Qt::RightButton);
        EXPECT_FALSE(hint->isHidden());
        // Column 3 is D, and row 15 counted from 1 at the top is 16. The first text is the same on
        // the three boards; the one after a move differs on the study board.
        EXPECT_EQ(hint->text(), QStringLiteral(" D , 16  "));
        // Kept to see that the label moves right along with the pointer.
        const QPoint first = hint->pos();
        r.move(4, 15, Qt::RightButton);
        EXPECT_EQ(hint->text(), b.heldHint);
        EXPECT_GT(hint->x(), first.x());
        EXPECT_EQ(r.m->Logic_Board->get_StoneColor(3, 15), STONE_EMPTY) << "a right click places nothing";
        r.mouse(QEvent::MouseButtonRelease, Qt::RightButton, r.px(4, 15));
        EXPECT_TRUE(hint->isHidden());
        r.move(5, 15);
        EXPECT_TRUE(hint->isHidden()) << "without the button the name stays away";
    }
}

} // namespace boardhover
