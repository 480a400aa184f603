/*
 * Replaces the launch library and the message boxes with scripted fakes. A guard installs each
 * fake in global state and takes it out in its destructor, so it must outlive the code that uses
 * the fake. Every load gets a new TFakeQPLaunchLib, but all of them point at the guard's one
 * TFakeQPLibState, where a test sets answers beforehand and reads the calls afterwards.
 */
#pragma once
#include "CKZQPExeStDllFnc.h"
#include "IDialogHub.h"
#include "ILaunchLib.h"

#include "CTenroContext.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A launch library that records its calls and answers as scripted; shared by every load.
struct TFakeQPLibState
{
    bool loadable = true;
    int32_t hallRunning = 0;
    QString hallToken = QStringLiteral("tok");
    bool updaterOk = true;
    bool clientOk = true;
    // The password ticket that could not be written, when set.
    QString ticketFile;
    QList<int> running;
    QStringList calls;
};

class TFakeQPLaunchLib : public ILaunchLib
{
public:
    explicit TFakeQPLaunchLib(TFakeQPLibState *st) : s(st) { }
    QString Get_StExePmt_Hall() override
    {
        s->calls << "hallToken";
        return s->hallToken;
    }
    QString Get_StExePmt_PEXA() override
    {
        s->calls << "pexaToken";
        return QStringLiteral("ptok");
    }
    int32_t is_SExeBeRuning_Hall(const QString &, uint8_t) override
    {
        s->calls << "hall?";
        return s->hallRunning;
    }
    int32_t is_SExeBeRuning_OneGM(int32_t k, const QString &, uint8_t flag) override
    {
        // Kind 1 asked with flag 1 is logged as "running?1/1".
        s->calls << QString("running?%1/%2").arg(k).arg(flag);
        return s->running.contains(k) ? 1 : 0;
    }
    void doCrtMutxObj_Hall() override { s->calls << "lockHall"; }
    void doDelMutxObj_Hall() override { s->calls << "unlockHall"; }
    void doCrtMutxObj_OChs(int32_t) override { }
    void doDelMutxObj_OChs(int32_t) override { }
    bool do_StartApp_UpGrade(const QString &) override
    {
        s->calls << "updater";
        return s->updaterOk;
    }
    bool do_StartApp_OneGmPwd(const QString &folder, int32_t k, const QString &usid, const QString &key,
                              const QString &pwd, QString *ticketFile, QString *why) override
    {
        // A ticket path does not fail the start by itself; the result still comes from clientOk.
        // Both out pointers must be valid here.
        if (!s->ticketFile.isEmpty()) {
            *ticketFile = s->ticketFile;
            *why = QStringLiteral("no room");
        }
        // Folder /p/, kind 1, user 10001, key gk and password pw give "start:/p/|1|10001|gk|pw".
        s->calls << QString("start:%1|%2|%3|%4|%5").arg(folder).arg(k).arg(usid, key, pwd);
        return s->clientOk;
    }
    QString take_StartPassword(const QString &, const QString &) override { return {}; }
    int32_t do_EndApp_AllGm(const QString &) override
    {
        // The list is counted but not emptied, so later queries still find the same kinds running.
        s->calls << "endGames";
        return int32_t(s->running.size());
    }

private:
    TFakeQPLibState *s;
};

// Installs the fake library loader for the life of the object.
struct TFakeQPLibGuard
{
    TFakeQPLibState st;
    TFakeQPLibGuard()
    {
        // The loader captures this guard and hands out pointers into st, so the guard must stay at
        // one address while installed.
        CKZQPExeStDllFnc::set_LibLoader([this](const QString &) -> std::unique_ptr<ILaunchLib> {
            if (!st.loadable)
                return nullptr;
            return std::make_unique<TFakeQPLaunchLib>(&st);
        });
    }
    ~TFakeQPLibGuard() { CKZQPExeStDllFnc::set_LibLoader({}); }
};

// Records every box and answers with a fixed result.
class TScriptHub : public IDialogHub
{
public:
    QStringList texts;
    int answer = 1;
    int ask(TKZBoxAsk &a) override
    {
        texts << a.text;
        return answer;
    }
};

struct TScriptHubGuard
{
    TScriptHub hub;
    IDialogHub *old;
    // The earlier hub is saved before the body overwrites it, so nested guards must end in reverse
    // order.
    TScriptHubGuard() : old(tenroCtx().DIALOG_HUB) { tenroCtx().DIALOG_HUB = &hub; }
    ~TScriptHubGuard() { tenroCtx().DIALOG_HUB = old; }
};

// A program folder with the default resource libraries.
inline bool tenro_MakeProgramFolder(const QTemporaryDir &dir, bool withPexa)
{
    const QString bin = QString::fromUtf8(TENRO_BIN_DIR) + QLatin1Char('/');
    // QFile::copy does not overwrite, so a folder that already holds the file makes this fail.
    if (!QFile::copy(bin + "SQPLGMG.sds", dir.filePath("SQPLGMG.sds")))
        return false;
    for (const char *lib :
         {"TENROL", "KZQPPT", "TENROS", "TENROBN", "TENROP", "TENROF", "TENROK", "KZPTS", "TENROC", "TENROEXE"}) {
        const QString name = QString::fromLatin1(lib) + QStringLiteral(".rcc");
        if (!QFile::copy(bin + name, dir.filePath(name)))
            return false;
    }
    if (withPexa) {
        // Opening for writing is enough to create the file, which stays empty.
        QFile f(dir.filePath(QStringLiteral("Pexa")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}
