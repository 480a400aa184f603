#pragma once
#include "CFakeParamTable.h"
#include "CQXPropsTMnger.h"
#include "CTenroUiEnv.h"
#include "IResources.h"
#include "IWalletRoomHost.h"
#include "WalletTestEnv.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>

// The betting dialog's and the rooms' host, recording what they ask.
class FakeRoomHost : public IWalletRoomHost
{
public:
    // Entries stand in call order and tests compare them as whole strings, so a changed format
    // breaks expectations. A bet of 80000 on side 2 in room 12 without props reads
    // "bet:12:2:80000:0".
    QStringList log;
    QSet<int> hallRooms;
    // Canned answers to the host's questions. A test sets them before the click that leads to the
    // question; by default a purchase and a room text edit are both refused.
    bool walletBtn = true, buyAnswer = false, editOk = false, active = true, dwRunning = false;
    QString editText;
    int32_t dwct = 0;
    TQXPropsTMnger *pm = nullptr;

    void send_ToBet(int32_t r, int32_t s, const QString &a, int32_t p) override
    {
        log << QStringLiteral("bet:%1:%2:%3:%4").arg(r).arg(s).arg(a).arg(p);
    }
    void send_BuyLottery(int32_t r, int32_t s, int32_t c, int32_t p) override
    {
        log << QStringLiteral("buy:%1:%2:%3:%4").arg(r).arg(s).arg(c).arg(p);
    }
    void send_OpenBox(int32_t r) override { log << QStringLiteral("open:%1").arg(r); }
    void send_EdtRmDsc(int32_t r, const QString &m) override { log << QStringLiteral("edit:%1:%2").arg(r).arg(m); }
    void send_DelNetBocRm(int32_t r) override { log << QStringLiteral("del:%1").arg(r); }
    void send_Chat(int32_t r, const QString &t) override { log << QStringLiteral("chat:%1:%2").arg(r).arg(t); }
    void show_Msg(const QString &t) override { log << QStringLiteral("msg:") + t; }
    bool ask_BuyMoney(const QString &t) override
    {
        log << QStringLiteral("ask:") + t;
        return buyAnswer;
    }
    void open_BuyGoldPage() override { log << QStringLiteral("buygold"); }
    void open_WebPage(const QString &u) override { log << QStringLiteral("web:") + u; }
    // Logs the text as it came in, before it can be overwritten. The caller's string changes only
    // when editOk is set, so a refused edit leaves it as it was.
    bool edit_RoomMsg(QString &m) override
    {
        log << QStringLiteral("editdlg:") + m;
        if (editOk)
            m = editText;
        return editOk;
    }
    bool room_InHall(int32_t r) const override { return hallRooms.contains(r); }
    // Borrowed pointers: the test keeps the users alive, and no entry may be null because the
    // lookup below dereferences them.
    QList<const TTenroUserInfo *> hall;
    const TTenroUserInfo *user_InHall(const QString &usid) const override
    {
        for (const TTenroUserInfo *u : hall)
            if (u->user_id == usid)
                return u;
        return nullptr;
    }
    bool is_InWordShield(const QString &) const override { return false; }
    IRoomUsersChatHost *usersChat = nullptr;
    IRoomUsersChatHost *room_UsersChat() override { return usersChat; }
    QString get_SysTipsWordCivility() const override { return QString(); }
    bool wallet_BtnEnabled() const override { return walletBtn; }
    void open_WalletBuyPage() override { log << QStringLiteral("shop"); }
    void exit_Room(int32_t r) override { log << QStringLiteral("exit:%1").arg(r); }
    bool is_ActiveRoom(int32_t) const override { return active; }
    void update_Caption() override { log << QStringLiteral("caption"); }
    int32_t get_RwdDwCt() const override { return dwct; }
    bool is_RwdDwCtRunning() const override { return dwRunning; }
    QString get_ErrStr_Loty(int32_t c) const override { return c == 7 ? QStringLiteral("err7") : QString(); }
    TQXPropsTMnger *props() const override { return pm; }
    void betDlg_Closed(int32_t t) override { log << QStringLiteral("closed:%1").arg(t); }

    // Returns the entries since the last call and empties the log, so consecutive steps of a test
    // can be checked apart.
    QStringList take()
    {
        QStringList l = log;
        log.clear();
        return l;
    }
};

// The user, the parameter table, the props manager and the host for one test.
class BetEnv : public WalletEnv
{
public:
    // Both earlier globals are saved in the initialiser list, before the body overwrites them. The
    // base constructor has already run, so its user can be filled here.
    BetEnv() : m_prevParams(tenroCtx().CNTRULE_DIC), m_prevHost(walletRoomHost())
    {
        tenroCtx().CNTRULE_DIC = &params;
        host.pm = &props;
        set_WalletRoomHost(&host);
        // Bets recorded under this same id count as the user's own in the tests.
        user.user_id = QStringLiteral("10086");
        user.user_nickname = QStringLiteral("me");
    }
    // Runs before the members are destroyed, so the globals stop pointing at params and host while
    // both still exist. The base destructor then puts back the user.
    ~BetEnv()
    {
        tenroCtx().CNTRULE_DIC = m_prevParams;
        set_WalletRoomHost(m_prevHost);
    }
    // Replaces the list instead of adding to it, so a second call can shrink it: 7 gives ids 1001
    // to 1007, 5 then leaves 1001 to 1005, and 0 empties it.
    void own_BetProps(int n)
    {
        props.prpids_self_bet.clear();
        for (int i = 0; i < n; ++i)
            props.prpids_self_bet.append(TQXPropsCtInfo{1001 + i, 1});
    }

    TFakeParamTable params;
    TQXPropsTMnger props;
    FakeRoomHost host;

private:
    IParamTable *m_prevParams;
    IWalletRoomHost *m_prevHost;
};

// Named pictures of the resource loader, each its own colour; installed for one test.
class NamedPictures : public IResources
{
public:
    explicit NamedPictures(QHash<QString, QImage> p) : pics(std::move(p)), m_prev(tenroUi().RES_MIX)
    {
        tenroUi().RES_MIX = this;
    }
    // Copying is deleted below because a copy's destructor would put the earlier loader back while
    // the original is still in use.
    ~NamedPictures() override { tenroUi().RES_MIX = m_prev; }
    NamedPictures(const NamedPictures &) = delete;
    NamedPictures &operator=(const NamedPictures &) = delete;

    static QImage solid(const QColor &c, int side)
    {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(c);
        return img;
    }
    QImage get_ProgramPng(int) const override { return QImage(); }
    QImage get_Picture(const QString &name) const override { return pics.value(name); }
    // Both value() calls fall back on a default, so an unknown list or an index out of range
    // yields a null image instead of a failed assertion.
    QImage get_ListPicture(const QString &list, int index) const override { return lists.value(list).value(index); }
    int get_ListCount(const QString &list) const override { return int(lists.value(list).size()); }

    // Public, so that a test can add or remove pictures while the loader is installed.
    QHash<QString, QImage> pics;
    QHash<QString, QList<QImage>> lists;

private:
    IResources *m_prev;
};
