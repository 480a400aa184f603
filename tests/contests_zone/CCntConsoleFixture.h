/*
 * Lets a console test run without a server or a visible modal dialog. The fake host owns a real
 * contest manager, answers questions from fields the test sets, and keeps the messages and dialog
 * titles it is given. addSeries fills that manager, and the pairing builders supply what its
 * callback puts into a level. A dialog gets the send log's hook, which turns each request into one
 * line of text to compare.
 */
#pragma once
// A contest manager with a personal and a club-team knockout series, a recording host and the
// dialog fakes, for the console and the participants' view.
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CTenroUserOBJ.h"
#include "DlgTestEnv.h"
#include "IQXCntConsoleHost.h"

#include <QDialog>
#include <map>
#include <stdexcept>

namespace cntconsole_fixture {

// The two roots differ only in the fourth field, 1 for the personal and 2 for the club-team
// series.
inline const QString PSROOT = QStringLiteral("1~x~0~1~2026~3~0501");
inline const QString GPROOT = QStringLiteral("1~x~0~2~2026~3~0501");
inline const QString PSLV = QStringLiteral("2~x~0~22~0601");
inline const QString GPLV = QStringLiteral("2~x~0~41~0601");

class TFakeConsoleHost : public IQXCntConsoleHost
{
public:
    // No list views at all: the manager only keeps records here.
    TFakeConsoleHost() : mng(nullptr, nullptr, {}) { }
    // The interface is const but hands out a changeable manager. The cast is valid because the
    // host objects are not themselves const.
    TKZQXCntGmMng *cnt_Mng() const override { return const_cast<TKZQXCntGmMng *>(&mng); }
    TKZQXCntSelfInfo *cnt_SelfInfo() const override { return const_cast<TKZQXCntSelfInfo *>(&self); }
    bool can_RgsQXScrCnt() const override { return scrActive; }
    QString err_Text(int32_t code) const override { return code == 7 ? QStringLiteral("err7") : QString(); }
    void show_Msg(const QString &text) override { msgs << text; }
    QString grp_Name(int32_t grpid) const override
    {
        auto f = groups.find(grpid);
        return f != groups.end() ? f->second : QString();
    }
    // Club 1 gives 101 and an unknown club -1. With logosFail set it throws instead, to break off
    // the filling of a level midway.
    int32_t grp_LogoIdx(int32_t grpid) const override
    {
        if (logosFail)
            throw std::runtime_error("no club logos");
        return groups.count(grpid) ? grpid + 100 : -1;
    }
    // club logos from 100, and the Go icon (9)
    QImage icon_Img(int32_t idx) const override
    {
        return idx >= 100 || idx == 9 ? TDlgFakeRes::solid(Qt::red, 18, 18) : QImage();
    }
    // Returns at once instead of waiting for the user. Whatever a test wants from the dialog it
    // reads in onModal, while the dialog surely exists; the pointer kept in modal does not keep it
    // alive.
    void show_Modal(QDialog *dlg) override
    {
        modalTitles << dlg->windowTitle();
        modal = dlg;
        if (onModal)
            onModal(dlg);
    }
    QString self_Id() const override { return QStringLiteral("me1"); }
    QString self_Nick() const override { return QStringLiteral("Me"); }
    bool self_IsPtMng() const override { return ptMng; }

    TKZQXCntGmMng mng;
    TKZQXCntSelfInfo self;
    bool scrActive = false, ptMng = false, logosFail = false;
    QStringList msgs, modalTitles;
    QDialog *modal = nullptr;
    std::function<void(QDialog *)> onModal;
    std::map<int32_t, QString> groups;
};

// Ids are made from the nicknames, so player A has the id Aid.
inline TKZQXCntUsVsTableInfo usVt(const QString &gmid, int32_t status, const QString &n1 = QStringLiteral("A"),
                                  const QString &n2 = QStringLiteral("B"))
{
    TKZQXCntUsVsTableInfo v;
    v.usvt_gmid = gmid;
    v.usvt_gmstus = status;
    v.usvt_usid_1 = n1 + QStringLiteral("id");
    v.usvt_usnick_1 = n1;
    v.usvt_usid_2 = n2 + QStringLiteral("id");
    v.usvt_usnick_2 = n2;
    v.usvt_otherinfo = QStringLiteral("note of ") + gmid;
    return v;
}

// Clubs 1 and 2 are Red and Blue, the names tests also put into the host's groups.
inline TKZQXCntGrpVsTableInfo grpVt(const QString &id, int32_t status)
{
    TKZQXCntGrpVsTableInfo v;
    v.gpvt_seqid = id;
    v.gpvt_gmstus = status;
    v.gpvt_grpid_1 = 1;
    v.gpvt_grpname_1 = QStringLiteral("Red");
    v.gpvt_bchname_1 = QStringLiteral("North");
    v.gpvt_grpid_2 = 2;
    v.gpvt_grpname_2 = QStringLiteral("Blue");
    v.gpvt_bchname_2 = QStringLiteral("South");
    return v;
}

// Adds a series root with one level of the given stage; the level is handed to `edit` first.
inline void addSeries(TKZQXCntGmMng &m, const QString &root, const QString &lvid, int32_t stage, bool active,
                      const std::function<void(TKZQXContestInfo &)> &edit = {})
{
    TKZQXContestInfo r(root), lv(lvid);
    r.qxcnt_info = QStringLiteral("series ") + root;
    r.qxcnt_allinfo = QStringLiteral("all one\nall two");
    r.qxcnt_stginfo = QStringLiteral("stage text");
    // Without the parent id the manager would not store the level with this root.
    lv.qxcnt_prntseqid = root;
    lv.qxcnt_nowstage = stage;
    lv.qxcnt_Isactive = active;
    lv.qxcnt_stg_Isactive = active;
    lv.qxcnt_allinfo = QStringLiteral("level text");
    // Runs after the defaults, so it may overwrite them, and before the add, so the manager
    // receives the finished level.
    if (edit)
        edit(lv);
    std::vector<const TKZQXContestInfo *> levels{&lv};
    m.add_NewJSContest(&r, &levels);
}

struct TSendLog
{
    QStringList sent;
    std::function<void(const QString &, const QStringList &)> hook()
    {
        // Arguments are joined with a bar, so an empty last one still shows: 2 and an empty text
        // give "2|". The hook holds a pointer to this log, which must outlive the dialog using it.
        return [this](const QString &op, const QStringList &a) { sent << op + QLatin1Char(' ') + a.join('|'); };
    }
};

} // namespace cntconsole_fixture
