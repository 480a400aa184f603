/*
 * Gives wallet and betting tests a logged-in user, a few texts and a recording props host.
 * WalletEnv points the global user at its own member for its lifetime and fills the global props
 * name list. FakePropsHost answers queries from its public fields and writes requests to a log,
 * which a test reads whole or through with(). The PrintTo overloads at the end make failed
 * comparisons of such strings and lists readable.
 */
#pragma once
#include "CQXBetToolsDef.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"
#include "ILangDic.h"
#include "IPropsHost.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <ostream>

// The logged-in user and the props name list for one test; both put back afterwards.
class WalletEnv
{
public:
    // The current user pointer is saved before the body replaces it. The new one refers to a
    // member, so the environment must outlive whatever still reads the global user.
    WalletEnv() : m_prevUser(tenroCtx().USER_INFO)
    {
        tenroCtx().USER_INFO = &user;
        // Texts are stored by key; a test that needs other wording can insert it into dic after
        // construction.
        dic.texts.insert(QStringLiteral("STS_STUNT_CAP"), QStringLiteral("%1% x%2%"));
        dic.texts.insert(QStringLiteral("MNY_GOLD"), QStringLiteral("gold"));
        dic.texts.insert(QStringLiteral("MNY_SILVER"), QStringLiteral("silver"));
        dic.texts.insert(QStringLiteral("MNY_COPPER"), QStringLiteral("copper"));
        dic.texts.insert(QStringLiteral("USIF_CLRIF_QXPTCAP"), QStringLiteral("diamond"));
        // Each entry pairs a props id with its name as "id=name".
        CQXBetToolsDef::set_PropsNameList({QStringLiteral("1001=Flower"), QStringLiteral("1002=Egg"),
                                           QStringLiteral("2002=Key A"), QStringLiteral("2006=Key B"),
                                           QStringLiteral("3001=Face card"), QStringLiteral("3003=Go clear"),
                                           QStringLiteral("3010=Go up")});
    }
    // The user pointer gets its saved value back, while the name list is left empty.
    ~WalletEnv()
    {
        tenroCtx().USER_INFO = m_prevUser;
        CQXBetToolsDef::set_PropsNameList({});
    }
    // A copy would reset the globals in its own destructor while the original still relied on
    // them.
    WalletEnv(const WalletEnv &) = delete;
    WalletEnv &operator=(const WalletEnv &) = delete;

    FakeLangDic dic;
    TTenroUserInfo user;

private:
    TTenroUserInfo *m_prevUser;
};

// Records what the manager asks of the windows around it.
class FakePropsHost : public IPropsHost
{
public:
    // The wallet window counts as visible only if it also exists, so visible alone has no effect
    // once exists is false.
    bool exists = true;
    bool visible = false;
    int32_t levLimit = 0;
    QStringList faces; // face ids whose pictures exist
    QStringList log;

    bool wallet_Exists() const override { return exists; }
    bool wallet_IsVisible() const override { return exists && visible; }
    void wallet_UpdStsPnl_All() override { log << QStringLiteral("all"); }
    // The flag is written as a number, so a call with true reads "self_all:1".
    void wallet_UpdStsPnl_Self_All(bool clr) override { log << QStringLiteral("self_all:%1").arg(clr); }
    void wallet_UpdStsPnl_Self(int32_t kind) override { log << QStringLiteral("self:%1").arg(kind); }
    void wallet_ClearCart(int32_t type) override { log << QStringLiteral("cart:%1").arg(type); }
    void wallet_ShowWait() override { log << QStringLiteral("wait"); }
    void wallet_HideWait() override { log << QStringLiteral("unwait"); }
    // The entry has the number before the text, although the parameters come the other way round.
    // Putting the text in last also keeps a "%1" inside it from being replaced.
    void wallet_ShowMsg(const QString &t, int32_t s) override { log << QStringLiteral("wmsg:%1:%2").arg(s).arg(t); }
    void wallet_ShowMsgImg(const QString &f, const QString &t, int32_t s) override
    {
        log << QStringLiteral("wimg:%1:%2:%3").arg(f).arg(s).arg(t);
    }
    void main_ShowMsg(const QString &t, int32_t s) override { log << QStringLiteral("mmsg:%1:%2").arg(s).arg(t); }
    void notice_ShowImgAndStr(const QString &f, const QString &t, int32_t s) override
    {
        log << QStringLiteral("notice:%1:%2:%3").arg(f).arg(s).arg(t);
    }
    bool has_UsFace(const QString &f) const override { return faces.contains(f); }
    void hall_SetWalletBtnEnabled(bool e) override { log << QStringLiteral("btn:%1").arg(e); }
    void hall_UpdSelfRow() override { log << QStringLiteral("row"); }
    // Both names go in with a single arg() call, so a nickname that contains "%2" is logged as it
    // stands.
    void accounts_UpdNick(const QString &o, const QString &n) override
    {
        log << QStringLiteral("nick:%1>%2").arg(o, n);
    }
    void lottery_ReshSelfSts() override { log << QStringLiteral("lottery"); }
    void betDlg_ReshSelfSts() override { log << QStringLiteral("betdlg"); }
    void open_InfoPropsDlg(int32_t id) override { log << QStringLiteral("dlg:%1").arg(id); }
    int32_t get_LevUpLimit(int32_t) const override { return levLimit; }
    void send_StsLck(int32_t m, int32_t id) override { log << QStringLiteral("sndlck:%1:%2").arg(m).arg(id); }
    void send_StsUsInf(int32_t m, int32_t id, const QString &t) override
    {
        log << QStringLiteral("sndinf:%1:%2:%3").arg(m).arg(id).arg(t);
    }

    // Entries of the log that start with the prefix.
    QStringList with(const QString &prefix) const
    {
        // Anchoring the pattern matters because some entry names contain others: "msg:" must not
        // return "wmsg:" or "mmsg:" entries, which a plain substring filter would. Escaping makes
        // punctuation in the prefix literal. Matches keep their log order.
        return log.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)));
    }
};

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stay in the global
// namespace beside Qt's types. The separator shows where one entry ends and the next begins.
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
