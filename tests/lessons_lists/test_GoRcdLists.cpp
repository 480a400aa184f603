// The Go recording and courseware lists: entries kept with their viewing kind, the Go type
// tree, the courseware's own wording and refusals, and the waits that give the controls back.
#include "CDialogServVied.h"
#include "CFmSchLmtGrp.h"
#include "CKZHanvoLogicDef.h"
#include "CKZPagedListView.h"
#include "CTENROLangDic.h"
#include "CTenroSgfRecords.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"
#include "IRcdListHost.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace test_gorcdlists {

class FGoRcdHost : public IRcdListHost
{
public:
    QStringList sent;
    void snd_VidList(int32_t c, int32_t k, const QString &t, int32_t g, int32_t m, int32_t p) override
    {
        sent << QStringLiteral("list%1:%2,%3,%4,%5,%6").arg(c).arg(k).arg(t).arg(g).arg(m).arg(p);
    }
    void snd_VidInfo(int32_t c, const QString &id, const QString &pwd) override
    {
        sent << QStringLiteral("info%1:%2,%3").arg(c).arg(id, pwd);
    }
    void snd_GrpOwnList(int32_t r, int32_t c) override { sent << QStringLiteral("2102:%1,%2").arg(r).arg(c); }
    void doSnd_UsCms_Qry(int a, int b, int c, int d, const QString &k, const QString &o) override
    {
        sent << QStringLiteral("2408:%1,%2,%3,%4,%5,%6").arg(a).arg(b).arg(c).arg(d).arg(k, o);
    }
    QStringList take() { return std::exchange(sent, {}); }
};

TTenroSgfUnInfo unit(const QString &id, bool lock = false, bool fee = false, int32_t grp = 0)
{
    TTenroSgfUnInfo u;
    u.qpun_id = id;
    u.qpun_name = "c" + id;
    u.qpun_islock = lock;
    u.qpun_iscsmf = fee;
    u.qpun_grpid = grp;
    return u;
}

QStringList lang_Lines()
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/resources/TENROL/lang.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

} // namespace test_gorcdlists

using namespace test_gorcdlists;

// Read from a reply every entry is free; the kept copy of a locked, paid or club 401 entry is
// conditional. Lengths in minutes and seconds.
TEST(GoRcdEntries, ViewKindAndLength)
{
    TDlgEnvGuard env;
    struct Case
    {
        bool lock, fee;
        int32_t grp, kind;
    };
    const Case cases[] = {{false, false, 0, 1},   {true, false, 0, 2},    {false, true, 0, 2},
                          {false, false, 401, 2}, {false, false, 399, 1}, {false, false, 400, 2}};
    for (const Case &c : cases) {
        const TTenroSgfUnInfo raw = unit("1", c.lock, c.fee, c.grp);
        EXPECT_EQ(raw.qpun_lktp, 1);
        EXPECT_EQ(TTenroSgfUnInfo::copy_Of(raw).qpun_lktp, c.kind) << c.grp;
        TTenroVidInfo v;
        v.vid_islock = c.lock;
        v.vid_iscsmf = c.fee;
        v.vid_grpid = c.grp;
        EXPECT_EQ(TTenroVidInfo::copy_Of(v).vid_lktp, c.kind);
        EXPECT_EQ(TTenroVidInfo::copy_Of(v).get_dwTpShowStr(), env.T(c.kind == 1 ? "CAP_LKFREE" : "MNY_CONDCAP"));
    }
    TTenroVidInfo odd;
    odd.vid_lktp = 0;
    EXPECT_EQ(odd.get_dwTpShowStr(), env.T("MNY_CONDCAP"));
    auto len = [&](int a, int b) {
        return env.T("KZREC_TMDSC").replace("%1%", QString::number(a)).replace("%2%", QString::number(b));
    };
    EXPECT_EQ(get_VidTmLengthStr(59), len(0, 59));
    EXPECT_EQ(get_VidTmLengthStr(3600), len(60, 0));
    EXPECT_EQ(get_VidTmLengthStr(-5), len(0, 0));
    std::vector<std::unique_ptr<TTenroVidInfo>> l;
    l.push_back(std::make_unique<TTenroVidInfo>());
    clr_AllListIf(&l);
    EXPECT_TRUE(l.empty());
    clr_AllListIf<std::vector<std::unique_ptr<TTenroVidInfo>>>(nullptr);
}

// The Go type tree: seven categories of eight, keys 10000 + 100 x category + type, searched
// with the recording or the courseware head text.
TEST(GoRcdLists, TypeTreeAndKeys)
{
    TDlgEnvGuard env;
    const QStringList lines = lang_Lines();
    TTENROLangDic dic(&lines);
    dic.ini_allIf();
    FGoRcdHost host;
    TDialogServVied dlg(&host);
    dlg.set_TypeTable(go_RcdTypeTable(&dic, dic.HDSTR_TENROREC));
    ASSERT_EQ(dlg.Tvw_Tips->topLevelItemCount(), 7);
    QTreeWidgetItem *type = dlg.Tvw_Tips->topLevelItem(2)->child(4);
    ASSERT_TRUE(type);
    dlg.Tvw_Tips->setCurrentItem(type);
    emit dlg.Tvw_Tips->itemDoubleClicked(type, 0);
    EXPECT_EQ(host.take(), QStringList{"list0:1000," + dic.HDSTR_TENROREC + "10205,0,1,0"});
    // A type with nothing in it says so in its list, until another type is asked for.
    dlg.add_UnListInfoToList(1000, 0, 1, QList<TTenroVidInfo>{});
    EXPECT_EQ(dlg.LstView_All->empty_Note(), env.T("MSG_NOVIDINLIST"));
    EXPECT_EQ(dlg.PgCtrl->currentWidget(), dlg.LstView_All);
    QTreeWidgetItem *other = dlg.Tvw_Tips->topLevelItem(2)->child(3);
    ASSERT_TRUE(other);
    dlg.Tvw_Tips->setCurrentItem(other);
    emit dlg.Tvw_Tips->itemDoubleClicked(other, 0);
    EXPECT_EQ(host.take().size(), 1);
    EXPECT_TRUE(dlg.LstView_All->empty_Note().isEmpty());
    TDialogServSGFUN un(&host);
    un.set_TypeTable(go_RcdTypeTable(&dic, dic.HDSTR_TENROQPUN));
    type = un.Tvw_Tips->topLevelItem(0)->child(0);
    un.Tvw_Tips->setCurrentItem(type);
    emit un.Tvw_Tips->itemDoubleClicked(type, 0);
    EXPECT_EQ(host.take(), QStringList{"list0:1000," + dic.HDSTR_TENROQPUN + "10001,0,1,0"});
    EXPECT_EQ(go_RcdTypeTable(nullptr, "GR").texts.size(), 0);
}

// The type tree's pictures come from the main window's icons: a group closed or open, and a
// recording or a courseware type.
TEST(GoRcdLists, TypeTreePictures)
{
    TDlgEnvGuard env;
    QList<QImage> icons;
    for (int i = 0; i < 20; ++i) {
        QImage cell(18, 18, QImage::Format_ARGB32);
        cell.fill(QColor(10 * i, 0, 0));
        icons << cell;
    }
    tenroUi().IMGLIST_ICONS = icons;
    auto red = [](const QTreeWidgetItem *it) { return it->icon(0).pixmap(18, 18).toImage().pixelColor(9, 9).red(); };
    const QStringList lines = lang_Lines();
    TTENROLangDic dic(&lines);
    dic.ini_allIf();
    FGoRcdHost host;
    TDialogServVied rec(&host);
    rec.set_TypeTable(go_RcdTypeTable(&dic, dic.HDSTR_TENROREC));
    TDialogServSGFUN un(&host);
    un.set_TypeTable(go_RcdTypeTable(&dic, dic.HDSTR_TENROQPUN));
    QTreeWidgetItem *group = rec.Tvw_Tips->topLevelItem(0);
    ASSERT_TRUE(group && group->child(0));
    EXPECT_EQ(red(group), 120);
    EXPECT_EQ(red(group->child(0)), 140);
    EXPECT_EQ(red(un.Tvw_Tips->topLevelItem(0)->child(0)), 150);
    group->setExpanded(true);
    EXPECT_EQ(red(group), 130);
    group->setExpanded(false);
    EXPECT_EQ(red(group), 120);
}

// Courseware: the clubs of record kind 1, six columns, the password with its fee button, the
// courseware wording of the price, 18002 silent and 18003 shown.
TEST(GoRcdLists, CoursewareAccessAndPrice)
{
    TDlgEnvGuard env;
    TTenroUserInfo me;
    tenroCtx().USER_INFO = &me;
    FGoRcdHost host;
    TDialogServSGFUN dlg(&host);
    QVector<bool> fees;
    dlg.ask_Pwd = [&](bool fee) {
        fees << fee;
        return TDlgRcdListBase::TPwdAnswer{true, "pw"};
    };
    dlg.show();
    EXPECT_EQ(host.take(), (QStringList{"2102:1,0", "list0:1003,,0,1,0"}));
    EXPECT_EQ(dlg.LstView_All->columnCount(), 7);
    dlg.add_UnListInfoToList(1003, 0, 1, {unit("a", true, true), unit("b")});
    EXPECT_EQ(dlg.LstView_ScrResult->row_Of("a")->text(5), env.T("MNY_CONDCAP"));
    EXPECT_EQ(dlg.LstView_ScrResult->row_Of("b")->text(5), env.T("CAP_LKFREE"));
    dlg.open_Recording("a");
    EXPECT_EQ(fees, QVector<bool>{true});
    EXPECT_TRUE(dlg.ComboBox_SchKey->isEnabled()) << "the key box stays usable while downloading";
    EXPECT_EQ(host.take(), QStringList{"info0:a,pw"});
    me.omny_silv = 100;
    env.hub.answers = {1};
    dlg.doRec_UsCms_Qry(3, 0, MNYTP_SILVER, 50, "k", "o");
    EXPECT_EQ(host.take(), QStringList{"2408:3,0,2,50,k,o"});
    EXPECT_TRUE(env.hub.asked.last().text.contains(env.T("KZREC_FILESGN")));
    EXPECT_FALSE(dlg.ctrl_On()) << "waits for the courseware";
    const int before = int(env.hub.asked.size());
    dlg.doRec_UsCms_QryErr(3, 0, MNYTP_SILVER, 50, 18002);
    EXPECT_TRUE(dlg.ctrl_On());
    EXPECT_EQ(int(env.hub.asked.size()), before);
    dlg.doRec_UsCms_QryErr(3, 0, MNYTP_SILVER, 50, 18003);
    EXPECT_EQ(int(env.hub.asked.size()), before + 1);

    // the recording list asks for its clubs with kind 2 and speaks of recordings
    TDialogServVied vid(&host);
    vid.show();
    EXPECT_EQ(host.take(), (QStringList{"2102:2,0", "list0:1003,,0,1,0"}));
    env.hub.answers = {2};
    vid.doRec_UsCms_Qry(5, 0, MNYTP_SILVER, 50, "k", "o");
    EXPECT_TRUE(env.hub.asked.last().text.contains(env.T("KZREC_FILESGD")));
}

// A lost page gives the controls back after the wait; a lost download after the longer one.
TEST(GoRcdLists, LostRepliesGiveTheControlsBack)
{
    TDlgEnvGuard env;
    FGoRcdHost host;
    TDialogServVied dlg(&host);
    dlg.Timer_SCtrl->setInterval(1);
    dlg.Timer_Down->setInterval(1);
    dlg.show();
    EXPECT_FALSE(dlg.ctrl_On());
    EXPECT_TRUE(tenro_WaitUntil([&] { return dlg.ctrl_On(); }));
    TTenroVidInfo v;
    v.vid_id = "9";
    dlg.add_UnListInfoToList(1003, 0, 1, {v});
    host.take();
    dlg.open_Recording("9");
    EXPECT_EQ(host.take(), QStringList{"info0:9,"});
    EXPECT_FALSE(dlg.ctrl_On());
    EXPECT_TRUE(tenro_WaitUntil([&] { return dlg.ctrl_On() && !dlg.Panel_ShowInfo->isVisible(); }));
}
