// The step buttons (start, back five, back, forward, forward five, end, and jump where the room has
// it) of every room kind the program's own factory makes, and of the draughts study window: each
// shows its direction picture of the loaded skin, no sign in text, and keeps its hint.
#include "CShellFormEnv.h"

#include "CDlgPDQPStudy.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDQiPu.h"
#include "CPexaRoomFactory.h"
#include "CQXMPDDesk.h"
#include "CTenroResourceMIX.h"
#include "CTenroContext.h"

#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace steppictures {
using namespace shellenv;

struct TStepCase
{
    const char *name;
    TRoomKind kind;
    int game;  // the client's game kind; -3 the draughts study window
    int steps; // step buttons the room has at least (rooms without a record to step through have none)
    bool jump; // the jump button takes picture 6 as well
};

void PrintTo(const TStepCase &c, std::ostream *os)
{
    *os << c.name;
}

// Step names in picture order; "Btn_goPres5", "SBtn_goPres" and "SpBtn_GoPres" alike.
const QStringList kSteps = {"start", "pres5", "pres", "next", "next5", "end", "jump"};
const char *const kHints[] = {"HINT_GOSTART", "HINT_GOPRES5", "HINT_GOPRES", "HINT_GONEXT",
                              "HINT_GONEXT5", "HINT_GOEND",   "HINT_GOJUMP"};

// Premultiplied both, as the icon keeps them.
QImage argb(const QImage &i)
{
    return i.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const TStepCase kCases[] = {
    {"PlayGo", TRoomKind::PlayGo, 0, 6, false},
    {"CntGmGo", TRoomKind::CntGmGo, 0, 6, true},
    {"VRGmGo", TRoomKind::VRGmGo, 0, 0, false},
    {"BocGo", TRoomKind::BocGo, 0, 6, true},
    {"BocLkOnGo", TRoomKind::BocLkOnGo, 0, 6, false},
    {"QPPcGo", TRoomKind::QPPcGo, 0, 6, false},
    {"SchoolGo", TRoomKind::SchoolGo, 0, 6, true},
    {"SchoolLkOnGo", TRoomKind::SchoolLkOnGo, 0, 0, false},
    {"SGFMaker", TRoomKind::SGFMaker, 0, 6, true},
    {"RecdLkOnGo", TRoomKind::RecdLkOnGo, 0, 0, false},
    {"PlayCC", TRoomKind::PlayCC, 1, 6, false},
    {"CntGmCC", TRoomKind::CntGmCC, 1, 6, true},
    {"VRGmCC", TRoomKind::VRGmCC, 1, 0, false},
    {"BocCC", TRoomKind::BocCC, 1, 6, false},
    {"BocLkOnCC", TRoomKind::BocLkOnCC, 1, 6, false},
    {"QPPcCC", TRoomKind::QPPcCC, 1, 6, false},
    {"SchoolCC", TRoomKind::SchoolCC, 1, 6, false},
    {"SchoolLkOnCC", TRoomKind::SchoolLkOnCC, 1, 0, false},
    {"PlayIC", TRoomKind::PlayIC, 2, 6, false},
    {"CntGmIC", TRoomKind::CntGmIC, 2, 6, true},
    {"VRGmIC", TRoomKind::VRGmIC, 2, 0, false},
    {"BocIC", TRoomKind::BocIC, 2, 6, false},
    {"BocLkOnIC", TRoomKind::BocLkOnIC, 2, 6, false},
    {"QPPcIC", TRoomKind::QPPcIC, 2, 6, false},
    {"SchoolIC", TRoomKind::SchoolIC, 2, 6, false},
    {"SchoolLkOnIC", TRoomKind::SchoolLkOnIC, 2, 0, false},
    {"PlayPD", TRoomKind::PlayPD, 3, 4, false},
    {"CntGmPD", TRoomKind::CntGmPD, 3, 4, false},
    {"QPPcPD", TRoomKind::QPPcPD, 3, 4, false},
    // the draughts study window, opened with a record
    {"StudyPD", TRoomKind::QPPcPD, -3, 4, false},
};

class StepPictures : public ::testing::TestWithParam<TStepCase>
{
protected:
    TLoadedForm env;
    std::unique_ptr<TPexaRoomFactory> rooms;
    TQXMForm *f = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(env.load(std::abs(GetParam().game)));
        f = env.form.get();
        rooms = std::make_unique<TPexaRoomFactory>(f);
        f->m_Tabs.m_RoomFactory = rooms.get();
    }

    QWidget *open(const TStepCase &c)
    {
        if (c.game >= 0)
            return f->m_Tabs.open_Tab(c.kind, 901, QStringLiteral("room"), -1);
        TKZPDQiPu rec;
        rec.set_StnList(QStringList{"32-28", "19-23"});
        f->pd_Desk()->toShowStudyDlg_PD(rec, 901, 1, true, 1);
        return f->pd_Desk()->get_StudyDlg();
    }

    // Which direction picture the button shows (normal and disabled both), -1 for none; its text.
    int shown(QWidget *w, QString *text) const
    {
        const TTenroResourceMIX *r = f->RES_MIX.get();
        QImage on, off;
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            *text = b->text();
            for (int k = 0; k < r->DirectBtnList.size(); ++k) {
                const QSize s = r->DirectBtnList[k].size();
                on = b->icon().pixmap(s).toImage();
                off = b->icon().pixmap(s, QIcon::Disabled).toImage();
                if (!b->icon().isNull() && argb(on) == argb(r->DirectBtnList[k])
                    && argb(off) == argb(r->DirectBtnAList.value(k)))
                    return k;
            }
            return -1;
        }
        auto *g = qobject_cast<TKZImgGdiBitBtn *>(w);
        *text = g->Caption();
        for (int k = 0; k < r->DirectBtnList.size(); ++k)
            if (!g->S_ShowPic().isNull() && argb(g->S_ShowPic()) == argb(r->DirectBtnList[k])
                && argb(g->S_DisableShowPic()) == argb(r->DirectBtnAList.value(k)))
                return k;
        return -1;
    }
};

TEST_P(StepPictures, EveryStepButtonShowsItsPictureAndHint)
{
    const TStepCase c = GetParam();
    ASSERT_GE(f->RES_MIX->DirectBtnList.size(), 7);
    QWidget *room = open(c);
    ASSERT_TRUE(room);
    static const QRegularExpression name(QStringLiteral("^S?p?Btn_(?:go|FP)(Start|Pres5|Pres|Next|Next5|End|Jump)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    int steps = 0;
    for (QWidget *w : room->findChildren<QWidget *>()) {
        if (!(qobject_cast<QPushButton *>(w) || qobject_cast<TKZImgGdiBitBtn *>(w)))
            continue;
        // by its name, or by its hint where the room leaves it unnamed
        const QRegularExpressionMatch m = name.match(w->objectName());
        int k = m.hasMatch() ? int(kSteps.indexOf(m.captured(1).toLower())) : -1;
        for (int i = 0; k < 0 && i < 7; ++i)
            if (w->toolTip() == tenroText(kHints[i]))
                k = i;
        if (k < 0 || (k == 6 && !c.jump))
            continue;
        ++steps;
        const std::string n = kSteps[k].toStdString() + " " + w->objectName().toStdString();
        QString text;
        EXPECT_EQ(shown(w, &text), k) << n;
        EXPECT_TRUE(text.isEmpty()) << n << " " << text.toStdString();
        EXPECT_EQ(w->toolTip(), tenroText(kHints[k])) << n;
    }
    EXPECT_GE(steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(AllRooms, StepPictures, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace steppictures
