// A left double click on a room's board buttons, as the mouse gives it (press, release, double
// click, release), for every room kind the program's own factory makes: the toggles (coordinates,
// full screen, tool bar, board flip) act once, as the image buttons do; the back and forward step
// buttons of the rooms that take a double click as two steps act twice.
#include "CShellFormEnv.h"

#include "CKZImgGdiBitBtn.h"
#include "CKZUiScript.h"
#include "CPexaRoomFactory.h"
#include "CTenroContext.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dblclickroombuttons {
using namespace shellenv;

struct TBtnCase
{
    const char *name;
    TRoomKind kind;
    int game;               // the client's game kind
    QStringList twiceSteps; // step buttons a double click moves twice
};

void PrintTo(const TBtnCase &c, std::ostream *os)
{
    *os << c.name;
}

// The clicks b (a push button or an image button) gives while act runs.
template <class F> int clicks_During(QWidget *b, F act)
{
    int n = 0;
    QMetaObject::Connection c;
    if (auto *pb = qobject_cast<QAbstractButton *>(b))
        c = QObject::connect(pb, &QAbstractButton::clicked, b, [&n] { ++n; });
    else if (auto *ib = qobject_cast<TKZImgGdiBitBtn *>(b))
        c = QObject::connect(ib, &TKZImgGdiBitBtn::clicked, b, [&n] { ++n; });
    act();
    QObject::disconnect(c);
    return n;
}
// A room's button by name, of either kind.
QWidget *room_Btn(QWidget *room, const QString &name)
{
    if (auto *b = room->findChild<QPushButton *>(name))
        return b;
    return room->findChild<TKZImgGdiBitBtn *>(name);
}

const QStringList kFour = {"Btn_goPres5", "Btn_goPres", "Btn_goNext", "Btn_goNext5"};
// A step button by its hint (some rooms leave them unnamed): Btn_goPres5 has HINT_GOPRES5.
QWidget *step_Btn(QWidget *room, const QString &name, bool images)
{
    const QString hint = tenroText(("HINT_GO" + name.mid(6).toUpper()).toLatin1().constData());
    for (QPushButton *b : room->findChildren<QPushButton *>())
        if (b->objectName() == name || (!hint.isEmpty() && b->toolTip() == hint))
            return b;
    // image step buttons by name, where the case looks at them
    return images ? room->findChild<TKZImgGdiBitBtn *>(name) : nullptr;
}
const QStringList kToggles = {"Btn_ShowCodP", "Btn_FullScreenP", "Btn_ShowTools", "Btn_TrsBoard"};

const TBtnCase kCases[] = {
    {"PlayGo", TRoomKind::PlayGo, 0, {}},
    {"CntGmGo", TRoomKind::CntGmGo, 0, {}},
    {"VRGmGo", TRoomKind::VRGmGo, 0, {}},
    {"BocGo", TRoomKind::BocGo, 0, kFour},
    {"BocLkOnGo", TRoomKind::BocLkOnGo, 0, {"Btn_goNext"}},
    {"QPPcGo", TRoomKind::QPPcGo, 0, kFour},
    {"SchoolGo", TRoomKind::SchoolGo, 0, {}},
    {"SchoolLkOnGo", TRoomKind::SchoolLkOnGo, 0, {}},
    {"SGFMaker", TRoomKind::SGFMaker, 0, kFour},
    {"RecdLkOnGo", TRoomKind::RecdLkOnGo, 0, {}},
    {"RecdLkOnCC", TRoomKind::RecdLkOnCC, 1, {}},
    {"RecdLkOnIC", TRoomKind::RecdLkOnIC, 2, {}},
    {"PlayCC", TRoomKind::PlayCC, 1, kFour},
    {"CntGmCC", TRoomKind::CntGmCC, 1, kFour},
    {"VRGmCC", TRoomKind::VRGmCC, 1, {}},
    {"BocCC", TRoomKind::BocCC, 1, kFour},
    {"BocLkOnCC", TRoomKind::BocLkOnCC, 1, kFour},
    {"QPPcCC", TRoomKind::QPPcCC, 1, kFour},
    {"SchoolCC", TRoomKind::SchoolCC, 1, kFour},
    {"SchoolLkOnCC", TRoomKind::SchoolLkOnCC, 1, {}},
    {"PlayIC", TRoomKind::PlayIC, 2, {}},
    {"CntGmIC", TRoomKind::CntGmIC, 2, {}},
    {"VRGmIC", TRoomKind::VRGmIC, 2, {}},
    {"BocIC", TRoomKind::BocIC, 2, {}},
    {"BocLkOnIC", TRoomKind::BocLkOnIC, 2, kFour},
    {"QPPcIC", TRoomKind::QPPcIC, 2, kFour},
    {"SchoolIC", TRoomKind::SchoolIC, 2, kFour},
    {"SchoolLkOnIC", TRoomKind::SchoolLkOnIC, 2, {}},
    {"PlayPD", TRoomKind::PlayPD, 3, {}},
    {"CntGmPD", TRoomKind::CntGmPD, 3, {}},
    {"QPPcPD", TRoomKind::QPPcPD, 3, {}},
};

class RoomButtonDblClick : public ::testing::TestWithParam<TBtnCase>
{
protected:
    TLoadedForm env;
    std::unique_ptr<TPexaRoomFactory> rooms;
    TQXMForm *f = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(env.load(GetParam().game));
        f = env.form.get();
        rooms = std::make_unique<TPexaRoomFactory>(f);
        f->m_Tabs.m_RoomFactory = rooms.get();
    }

    // The clicks the room's button gives for one double click.
    static int clicks_OfDblClick(QWidget *b)
    {
        // Rooms without a game or record keep their tools grey; the gesture is what is looked at.
        for (QWidget *w = b; w; w = w->parentWidget())
            w->setEnabled(true);
        // A panel the room has not laid out yet leaves its buttons without height.
        if (b->size().isEmpty())
            b->resize(30, 24);
        return clicks_During(b, [b] { uiscript_DblClick(b); });
    }
};

TEST_P(RoomButtonDblClick, TogglesActOnceAndTheRoomsStepButtonsTwice)
{
    const TBtnCase c = GetParam();
    TTenroFrameInterface *frm = f->m_Tabs.open_Tab(c.kind, 901, QStringLiteral("room"), -1);
    ASSERT_TRUE(frm);
    int toggles = 0;
    for (const QString &n : kToggles) {
        QWidget *b = room_Btn(frm, n);
        if (!b)
            continue;
        ++toggles;
        EXPECT_EQ(clicks_OfDblClick(b), 1) << n.toStdString();
        // A toggle that opens a window is put back, so that the next one is pressed in the room.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != f && w->isVisible() && qobject_cast<QDialog *>(w))
                w->close();
    }
    // The step buttons: twice where the room asks for it, once elsewhere.
    for (const QString &n : kFour + QStringList{"Btn_goStart", "Btn_goEnd"}) {
        // image step buttons: the Chinese-chess rooms' and the Go record viewer's
        QWidget *b = step_Btn(frm, n, c.game == 1 || c.kind == TRoomKind::QPPcGo);
        if (c.twiceSteps.contains(n)) {
            ASSERT_TRUE(b) << n.toStdString();
        }
        if (b) {
            // Without a record the room's own step greys the button at once; the clicks are what is
            // counted here (the steps themselves are seen end to end).
            if (auto *pb = qobject_cast<QAbstractButton *>(b))
                QObject::disconnect(pb, &QAbstractButton::clicked, nullptr, nullptr);
            else
                QObject::disconnect(qobject_cast<TKZImgGdiBitBtn *>(b), &TKZImgGdiBitBtn::clicked, nullptr, nullptr);
            EXPECT_EQ(clicks_OfDblClick(b), c.twiceSteps.contains(n) ? 2 : 1) << n.toStdString();
        }
    }
    // A plain click stays one click.
    for (const QString &n : kToggles)
        if (QWidget *b = room_Btn(frm, n)) {
            EXPECT_EQ(clicks_During(b, [b] { uiscript_Click(b); }), 1) << n.toStdString();
            break;
        }
    RecordProperty("toggles", toggles);
}

INSTANTIATE_TEST_SUITE_P(AllRooms, RoomButtonDblClick, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace dblclickroombuttons
