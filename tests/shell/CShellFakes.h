/*
 * Stands in for the launch library so that shell tests can start, lock and query games without
 * real processes. Tests set the answers through the public fields and afterwards read calls, where
 * the recorded steps are in the order they happened. The locks have an effect of their own:
 * locking a game kind makes the later running query answer 1 until it is unlocked.
 */
#pragma once
#include "FakeLangDic.h"
#include "ILaunchLib.h"

#include <QHash>
#include <QStringList>

// A launch library that records its calls and answers as scripted.
class TFakeLaunchLib : public ILaunchLib
{
public:
    QString token = QStringLiteral("tok");
    bool updaterOk = true;
    QList<int> running; // game kinds that already run
    QStringList calls;
    QString password = QStringLiteral("pw");

    QString Get_StExePmt_Hall() override { return {}; }
    QString Get_StExePmt_PEXA() override
    {
        calls << "token";
        return token;
    }
    int32_t is_SExeBeRuning_Hall(const QString &, uint8_t) override
    {
        calls << "hall?";
        return 0;
    }
    int32_t is_SExeBeRuning_OneGM(int32_t k, const QString &, uint8_t) override
    {
        calls << QString("running?%1").arg(k);
        return running.contains(k) ? 1 : 0;
    }
    void doCrtMutxObj_Hall() override { }
    void doDelMutxObj_Hall() override { }
    void doCrtMutxObj_OChs(int32_t k) override
    {
        calls << QString("lock%1").arg(k);
        running << k;
    }
    void doDelMutxObj_OChs(int32_t k) override
    {
        // Removes every entry of the kind, so one unlock also undoes repeated locks.
        calls << QString("unlock%1").arg(k);
        running.removeAll(k);
    }
    bool do_StartApp_UpGrade(const QString &) override
    {
        calls << "updater";
        return updaterOk;
    }
    bool do_StartApp_OneGmPwd(const QString &, int32_t, const QString &, const QString &, const QString &, QString *,
                              QString *) override
    {
        // Leaves the output pointers untouched and records nothing.
        return false;
    }
    QString take_StartPassword(const QString &, const QString &ticket) override
    {
        calls << "ticket:" + ticket;
        // Only the ticket t1 yields the password. It is not used up, so asking twice gives it
        // twice.
        return ticket == QLatin1String("t1") ? password : QString();
    }
    int32_t do_EndApp_AllGm(const QString &) override { return 0; }
};
