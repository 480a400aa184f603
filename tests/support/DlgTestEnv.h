#pragma once
// The services the dialogs take from the main window, faked: the default Chinese texts, simple
// pictures, a recording main window and a scripted message-box hub.
#include "CFileLangDic.h"
#include "CTenroContext.h"
#include "CWaitUntil.h"
#include "CTenroUiEnv.h"
#include "IDialogHub.h"
#include "IDlgMainWnd.h"
#include "ILangDic.h"
#include "IResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QVector>
#include <functional>

class TDlgFakeRes : public IResources
{
public:
    static QImage solid(const QColor &c, int w = 24, int h = 24)
    {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(c);
        return img;
    }
    QImage get_ProgramPng(int) const override { return solid(QColor(90, 60, 30), 22, 22); }
    QImage get_Picture(const QString &name) const override
    {
        // These names get a larger picture whose red part comes from the name's hash, so that two
        // of them usually differ in colour; other names share one plain picture.
        if (name.startsWith(QLatin1String("Invate_")))
            return solid(QColor(qHash(name) % 256, 120, 60), 55, 55);
        return solid(QColor(200, 190, 160), 60, 24);
    }
    QImage get_ListPicture(const QString &, int i) const override
    {
        // The hue moves on 40 degrees per entry and wraps at 360, so entries 0 and 9 look the
        // same; only nine neighbouring entries can be told apart.
        return solid(QColor::fromHsv((i * 40) % 360, 180, 220), 16, 16);
    }
    int get_ListCount(const QString &) const override { return 16; }
};

// The main window as the dialogs see it; records every request.
class TDlgFakeMainWnd : public IDlgMainWnd
{
public:
    // One short tag per request, in call order: dotrs_ReqAddUserToSAct(3, "bob") leaves
    // "add3:bob". Plain queries leave nothing here.
    QStringList calls;
    bool canChat = true;
    int banSeconds = 0;
    QStringList friends, shielded;
    QVector<TDlgSrvItem> servers;
    int nowServer = 0, hallUsers = 0, maxUsers = 3000, nowCountSet = -1;
    QString loginUrl;

    void dotrs_AppComInRoom(int32_t rmid) override { calls << QStringLiteral("room:%1").arg(rmid); }
    void web_UserClick(const QString &usid) override { calls << QStringLiteral("user:") + usid; }
    void web_DgmClick(const QString &d) override { calls << QStringLiteral("dgm:") + d; }
    void web_CntPlgClick(const QString &c) override { calls << QStringLiteral("cnt:") + c; }
    QString parse_RecChatMsg(const QString &t) const override { return t; }
    QString RootPath_EXE() const override { return QStringLiteral("/opt/tenro/"); }
    void post_DelMsgDlg(int32_t id) override { calls << QStringLiteral("del2029:%1").arg(id); }
    void post_DelQXMDlg(int32_t tp) override { calls << QStringLiteral("del2032:%1").arg(tp); }
    void dotrs_UserReqSendShortMsg(const QString &u, const QString &t) override
    {
        calls << QStringLiteral("sms:") + u + QLatin1Char(':') + t;
    }
    void dotrs_ReqAddUserToSAct(int32_t k, const QString &u) override { calls << QStringLiteral("add%1:").arg(k) + u; }
    void dotrs_ReqDelUserToSAct(int32_t k, const QString &u) override { calls << QStringLiteral("del%1:").arg(k) + u; }
    // Only list kind 3 is backed by data; for other kinds the answer is false whatever friends
    // holds.
    bool is_UserInList(int32_t k, const QString &u) const override { return k == 3 && friends.contains(u); }
    bool IS_CanChatAll() const override { return canChat; }
    int32_t get_FbtMsgDwct() const override { return banSeconds; }
    bool is_InWordShield(const QString &t) const override
    {
        // A word matches anywhere in the text, so an empty string in shielded would match every
        // text.
        for (const QString &w : shielded)
            if (t.contains(w))
                return true;
        return false;
    }
    QVector<TDlgSrvItem> get_ServerList(int32_t &now) const override
    {
        // The current server goes back through the reference, the list as the return value.
        now = nowServer;
        return servers;
    }
    void set_NowServerUserCount(int32_t c) override { nowCountSet = c; }
    int32_t get_HallUserCount() const override { return hallUsers; }
    int32_t pmt_srv_maxct() const override { return maxUsers; }
    QString lgurl_LoginPage() const override { return loginUrl; }
    int32_t lgsz_w() const override { return 300; }
    void dts_DSnd_TrsSvKey(int32_t svid) override { calls << QStringLiteral("server:%1").arg(svid); }
    void doPageUrl_BuyGold() override { calls << QStringLiteral("buygold"); }
    TQXMDlgMnger *reg = nullptr;
    TQXMDlgMnger *get_QXMDlgMnger() override { return reg; }
    int get_RmBetIfDlgType() const override { return 115; }
};

// Message boxes answered by a script: records each question, answers with the next result.
class TDlgScriptHub : public IDialogHub
{
public:
    QVector<TKZBoxAsk> asked;
    QVector<int> answers;
    int ask(TKZBoxAsk &a) override
    {
        asked << a;
        // Answers are used up from the front. Once none is left, further boxes get 2, so a dialog
        // never waits for a click.
        return answers.isEmpty() ? 2 : answers.takeFirst();
    }
};

// Puts the fakes into the context and the UI services, and takes them out again.
struct TDlgEnvGuard
{
    TFileLangDic dic;
    TDlgFakeRes res;
    TDlgFakeMainWnd mainWnd;
    TDlgScriptHub hub;
    // Taken while the members are initialised, before the constructor body changes anything, so
    // these copies hold the state to go back to.
    TTenroContext savedCtx = tenroCtx();
    TTenroUiEnv savedUi = tenroUi();

    explicit TDlgEnvGuard(bool scriptedBoxes = true)
    {
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().DLG_MAINWND = &mainWnd;
        // Without scripted boxes the context has no hub at all, and hub.asked stays empty.
        tenroCtx().DIALOG_HUB = scriptedBoxes ? &hub : nullptr;
        tenroCtx().AUDIO = nullptr;
        TTenroUiEnv &ui = tenroUi();
        ui.RES_MIX = &res;
        ui.ini_Fonts(QStringLiteral("WenQuanYi Micro Hei"), 9);
        QImage skin(320, 240, QImage::Format_ARGB32_Premultiplied);
        skin.fill(QColor(196, 156, 100));
        ui.S_SkinBakGdiBmp = skin;
        // The fake ignores the id, so every title picture is the same 22 x 22 block; tests cannot
        // tell the title buttons apart by picture.
        ui.TitlePics.icimg = res.get_ProgramPng(0);
        ui.TitlePics.pcls = ui.TitlePics.pclsps = res.get_ProgramPng(0);
        ui.TitlePics.pmin = ui.TitlePics.pminps = ui.TitlePics.pnm = ui.TitlePics.pnmps = res.get_ProgramPng(0);
        ui.TitlePics.pmax = ui.TitlePics.pmaxps = res.get_ProgramPng(0);
    }
    ~TDlgEnvGuard()
    {
        // This runs before the members are destroyed, so the globals have stopped pointing at the
        // fakes by the time those go.
        tenroCtx() = savedCtx;
        tenroUi() = savedUi;
    }
    QString T(const char *key) const { return dic.get_String(QLatin1String(key)); }
};

#include <QDialog>
// The results a dialog finished with.
struct TFinishSpy
{
    QVector<int> results;
    explicit TFinishSpy(QDialog *d)
    {
        // The connection ends with the dialog, but the lambda writes into this very spy: it must
        // not be copied, moved or destroyed while the dialog can still finish.
        QObject::connect(d, &QDialog::finished, d, [this](int r) { results << r; });
    }
    bool wait(int ms = 5000)
    {
        // Results are not cleared, so this returns at once if the dialog has already finished, and
        // a second wait does not wait for a second result.
        return tenro_WaitUntil([this] { return !results.isEmpty(); }, ms);
    }
    int size() const { return int(results.size()); }
};

#include "IDlgCreator.h"
#include <QPointer>
#include <QTimer>
// Makes plain dialogs that close themselves as soon as they run.
class TDlgFakeCreator : public IDlgCreator
{
public:
    QStringList made;
    QPointer<QDialog> last;
    QDialog *selfClosing(const QString &what)
    {
        made << what;
        auto *d = new QDialog;
        d->setProperty("guess_idx", 2);
        // The timer fires from the event loop, so the dialog closes with result 1 only after the
        // caller has started running it. With d as context, nothing fires if the dialog is deleted
        // first.
        QTimer::singleShot(0, d, [d] { d->done(1); });
        // The dialog has no parent, so its deletion is up to whoever asked for it; last then turns
        // null by itself.
        last = d;
        return d;
    }
    QDialog *crt_SysRdRwdIf(const QString &title, const QImage &, const QString &text, int showtm) override
    {
        return selfClosing(QStringLiteral("rwd:%1:%2:%3").arg(title, text).arg(showtm));
    }
    QDialog *crt_GuessFstDlg(int chstype, bool isfst) override
    {
        return selfClosing(QStringLiteral("guess:%1:%2").arg(chstype).arg(isfst));
    }
    int get_GuessIdx(const QDialog *d) const override { return d->property("guess_idx").toInt(); }
    QDialog *crt_RmBetIfAll() override { return selfClosing(QStringLiteral("bet")); }
};
