// The hall after login: 5,000 users and 2,000 rooms arrive as their list messages (frame bytes),
// are decoded, dispatched to a new hall frame and shown sorted. The resident memory of the
// filled hall is reported as counters: the heap the filled lists hold and the process's resident set.
#include "CFrameHall.h"

#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace hallbench {
// The hall on its own: the main window's part answers nothing.
class TBenchHallHost : public IHallHost
{
public:
    // The answers are fixed and immediate, so the hall never waits for a window or a person while
    // it is being measured.
    bool can_OpenNewRoom() override { return true; }
    bool is_RoomOpen(int) const override { return false; }
    void dotrs_CloseCurRoom(int, bool) override { }
    void dotrs_AppComInRoom(int) override { }
    void dotrs_AppCrtSCLRM(const QString &, bool, const QString &, int, int, int) override { }
    void dotrs_SendChatTxtMsg(int, const QString &) override { }
    void dotrs_ReqUserInfo(const QString &, int, bool) override { }
    void dotrs_ReqAddUserToSAct(int, const QString &) override { }
    void dotrs_ReqDelUserToSAct(int, const QString &) override { }
    bool dotrs_GMApply(int, const QString &) override { return false; }
    void dotrs_ShowReqSdMsgDlg(const QString &) override { }
    void show_Msg(const QString &, int) override { }
    void show_SearchUserDlg() override { }
    void open_SendMny(const QString &) override { }
    void toShowDlg_SelfMny() override { }
    void set_ShopBtnEnabled(bool) override { }
    void popup_PreChatMsg(int, const QPoint &) override { }
    QString cnt_GmRoomText(const QString &) const override { return {}; }
    bool *mng_RecSwitch() override { return nullptr; }
    QString own_ClubName() const override { return {}; }
    // Gives 2 at once, with no dialog to hold up the run.
    int ask_Sure(const QString &, int) override { return 2; }
    void dSnd_GnGrp_UserLeave() override { }
    void sgrp_GpUsInCome(const QString &) override { }
    void sgrp_GpUsOutLeave(const QString &) override { }
    const TKZWordShield *word_Shield() const override { return nullptr; }
    QWidget *crt_GrpFrame(QWidget *) override { return nullptr; }
    void open_Url(const QString &) override { }
    QStringList self_PlgNotes() const override { return {}; }
    QIcon list_Icon(int) const override { return {}; }
    void show_StudyDgm(const TKZHanvoSmcDgm &) override { }
    void show_CsmClrInfo(const QString &) override { }
    void get_UsLevAndIcon(const QString &, int, QString &, QString &) override { }
};

// Finds the VmRSS line and takes its number, which Linux gives in kB: "VmRSS:   5120 kB" loses its
// six-character label, is trimmed and yields 5120. Gives 0 if the file cannot be opened or has no
// such line.
long rss_Kb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The fields have no names on the wire, so their order and number matter: two strings, five groups
// of four values, then eleven more, 33 in all.
std::unique_ptr<TTENRONETSERObject> user_Rec(int i)
{
    auto q = ser_Seq(ser_Str(QStringLiteral("u%1").arg(i)), ser_Str(QStringLiteral("player%1").arg(i)));
    for (int g = 0; g < 5; ++g) {
        // The different cycle lengths mix the values and still leave ties for sorting: user 100
        // gets 10, 3 and 11.
        q->add(ser_Int(i % 30));
        q->add(ser_Int(i % 97));
        q->add(ser_Int(i % 89));
        q->add(ser_Bool(true));
    }
    q->add(ser_Int(1 + i % 3));
    // Only every 500th user gets the 8, which makes ten among 5,000.
    q->add(ser_Int(i % 500 == 0 ? 8 : 0));
    q->add(ser_Int(0));
    q->add(ser_Int(i % 40));
    // Every seventh user gets a value from 400 to 404, the others 0: user 14 gets 404, user 15
    // gets 0.
    q->add(ser_Int(i % 7 == 0 ? 400 + i % 5 : 0));
    q->add(ser_Str(QStringLiteral("1")));
    for (int s = 0; s < 5; ++s)
        q->add(ser_Int(0));
    return q;
}

std::unique_ptr<TTENRONETSERObject> room_Rec(int i)
{
    // Repeats every ten rooms, so four rooms in ten are of type 3 and each other type listed has
    // one. Room numbers start at 1, as i + 1 is sent.
    static const int types[] = {3, 3, 3, 3, 1, 2, 11, 23, 9, 21};
    return ser_Seq(ser_Int(i + 1), ser_Int(types[i % 10]), ser_Int(i % 12), ser_Int(i % 5),
                   ser_Str(QStringLiteral("a%1").arg(i)), ser_Str(QString::number(i % 20)), ser_Int(0),
                   ser_Str(QStringLiteral("b%1").arg(i)), ser_Str(QString::number(i % 18)), ser_Int(0),
                   ser_Int(1 + i % 3), ser_Str(QStringLiteral("room %1").arg(i)), ser_Bool(false), ser_Int(0),
                   ser_Str(QString()), ser_Bool(false), ser_Bool(false), ser_Bool(false), ser_Int(0));
}

// Takes over the body and returns the finished bytes, so the loop below starts from what would
// come off the network.
QByteArray frame_Of(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
{
    return ser_Message(kind, msgid, std::move(body))->create_NETMessage();
}

void BM_HallFilledFromLists(benchmark::State &state)
{
    TBenchHallHost host;
    TTENRONETTransActionRoot::clear_AllTrs();
    TTENRONETTransActionRoot::reg_CoreTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean bean;
    TTenroUserInfo me;
    // This is also the id of the first record from user_Rec, so the own user appears in the list.
    me.user_id = QStringLiteral("u0");
    me.user_nickname = QStringLiteral("player0");
    // The context keeps a pointer to a local, which is why it is set back to null at the end.
    tenroCtx().USER_INFO = &me;

    const int nUsers = int(state.range(0)), nRooms = int(state.range(1));
    auto users = ser_Seq();
    for (int i = 0; i < nUsers; ++i)
        users->add(user_Rec(i));
    auto rooms = ser_Seq();
    for (int i = 0; i < nRooms; ++i)
        rooms->add(room_Rec(i));
    const QByteArray userBytes = frame_Of(2, 101, std::move(users));
    const QByteArray roomBytes = frame_Of(2, 102, std::move(rooms));

    // Memory of one filled hall: heap in use with the hall filled, less with it empty.
    double heapKb = 0;
    {
        // This hall lives in a block of its own, so it is gone before the timed passes begin.
        TFrameHall hall(nullptr, &host);
        gnrlTargets().frame_hall = &hall;
        // Taken after the hall is built, so the empty hall's own memory is not counted. uordblks
        // is the C library's count of bytes in allocated blocks.
        const size_t before = mallinfo2().uordblks;
        // The message is a temporary and is freed when the statement ends, so the heap figure does
        // not include it.
        TTENRONETTransActionRoot::do_ReceiveTrs(TTENRONETSERMessage(userBytes));
        TTENRONETTransActionRoot::do_ReceiveTrs(TTENRONETSERMessage(roomBytes));
        hall.doUsListSort_IniLog();
        heapKb = double(mallinfo2().uordblks - before) / 1024.0;
        gnrlTargets().frame_hall = nullptr;
    }
    long rssFilled = 0;
    for (auto _ : state) {
        // Each pass fills a new hall, so building it and taking it down are timed as well.
        TFrameHall hall(nullptr, &host);
        gnrlTargets().frame_hall = &hall;
        TTENRONETTransActionRoot::do_ReceiveTrs(TTENRONETSERMessage(userBytes));
        TTENRONETTransActionRoot::do_ReceiveTrs(TTENRONETSERMessage(roomBytes));
        hall.doUsListSort_IniLog();
        benchmark::DoNotOptimize(hall.ListView_UsInfo_All);
        // The rooms are split over two row orders, whose sizes must add up to the number sent. An
        // error does not leave the pass at once, so the lines below still clear the target.
        if (hall.user_RowOrder(1).size() != nUsers
            || hall.room_RowOrder().size() + hall.room_RowOrder(true).size() != nRooms)
            state.SkipWithError("lists not complete");
        // Keeps the highest reading of all passes, taken while the hall is still filled.
        rssFilled = std::max(rssFilled, rss_Kb());
        gnrlTargets().frame_hall = nullptr;
    }
    state.counters["hall_heap_kB"] = heapKb;
    state.counters["process_rss_kB"] = double(rssFilled);
    state.counters["bytes_in"] = double(userBytes.size() + roomBytes.size());
    tenroCtx().USER_INFO = nullptr;
}
// The arguments are users first, then rooms, as range(0) and range(1) read them.
BENCHMARK(BM_HallFilledFromLists)->Args({5000, 2000})->Unit(benchmark::kMillisecond);
} // namespace hallbench
