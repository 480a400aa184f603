#pragma once

#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

class TTENRONETSERMessage;

// Base of every message class: decodes one received message or sends one request.
// Message classes hold no state and live for one call.
class TTENRONETTransActionBean
{
public:
    virtual ~TTENRONETTransActionBean() = default;
    // 0 on success, otherwise an error code (1 to 99998 is shown to the user).
    virtual int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) { return 0; }
    virtual void do_SendTrs(const QStringList &parmeters) { }

    // One is made for every message: small ones reuse freed blocks instead of the heap.
    static void *operator new(size_t size);
    static void operator delete(void *ptr, size_t size);
};

using TTrsBeanMaker = std::unique_ptr<TTENRONETTransActionBean> (*)();

template <class T> std::unique_ptr<TTENRONETTransActionBean> make_TrsBean()
{
    return std::make_unique<T>();
}

// One family's factories: receive rows keyed by (kind, message id), send rows by request id.
// Lookup finds the first row registered for a key; a row of any kind matches every kind.
class TTrsBeanTable
{
public:
    static constexpr int ANY_KIND = -1;

    void add_RecRow(int kind, int msgid, TTrsBeanMaker maker);
    void add_SendRow(int trsid, TTrsBeanMaker maker);
    std::unique_ptr<TTENRONETTransActionBean> get_RecBean(int kind, int msgid) const;
    std::unique_ptr<TTENRONETTransActionBean> get_SendBean(int trsid) const;
    int get_RecRowCount() const { return m_RecRows; }
    int get_SendRowCount() const { return int(m_Send.size()); }

private:
    // The rows of one message id in registration order: a chain through m_Rows.
    struct TRow
    {
        int kind;
        int next; // the id's next row, or -1
        TTrsBeanMaker maker;
    };
    int *head_Of(int msgid);
    const int *find_Head(int msgid) const;
    // Message ids index the chains' heads directly over the span registered; an id far outside
    // a family's range is looked up in m_Far.
    static constexpr int FLAT_Max = 60000;
    std::vector<TRow> m_Rows;
    std::vector<int> m_Flat;
    int m_FlatLo = 0;
    std::unordered_map<int, int> m_Far;
    std::unordered_map<int, TTrsBeanMaker> m_Send;
    int m_RecRows = 0;
};

struct TFamilyTables;

// Message families by id range (message ids on receipt, request ids on sending).
enum class TNetFamily { General, CChess, IChess, Draughts, Gomoku, None };

// The dispatcher. Every subsystem registers its message classes at start-up
// (reg_RecTrs / reg_SendTrs); the family table is chosen by the id's range. A class:
//   class TSAct_Foo : public TTENRONETTransActionBean {
//       int do_ReceiveTrs(const TTENRONETSERMessage &m) override { relay->dRec_Foo(m.get_BdSeq().get_Int(0)); return 0; }
//       void do_SendTrs(const QStringList &p) override { TTENRONETUtils::do_SendMsg(0, 77, p, {NET_VT_INTEGER}); }
//   };
//   R::reg_SendTrs<TSAct_Foo>(1077); R::reg_RecTrs<TSAct_Foo>(1, 78);
// Body reads throw on a missing item or a value of another kind; the dispatcher hands that
// to the exception handler and goes on with the next message.
class TTENRONETTransActionRoot
{
public:
    TTENRONETTransActionRoot() = delete;

    static TNetFamily get_Family(int id);

    static void do_ReceiveTrs(const TTENRONETSERMessage &recmsg);
    // A request id without a send class sends nothing: it is logged and counted, so that a
    // sender whose class was never registered does not look as if it had worked.
    static void do_SendTrs(int trsID, const QStringList &parmeters);
    // The parameterless form: request 1002 is the logout; other ids send nothing and are reported alike.
    static void do_SendTrs(int trsID);
    // Requests dropped for want of a send class since start (or clear_AllTrs), and the last such id.
    static int get_UnsentCount();
    static int get_LastUnsentId();
    // A request whose class could not build or write it is reported and counted alike.
    static void report_SendFailed(int trsID, const char *why);

    // Registration; false when the id lies in a range that has no message classes.
    static bool reg_RecTrs(int kind, int msgid, TTrsBeanMaker maker);
    static bool reg_SendTrs(int trsid, TTrsBeanMaker maker);
    template <class T> static bool reg_RecTrs(int kind, int msgid) { return reg_RecTrs(kind, msgid, &make_TrsBean<T>); }
    template <class T> static bool reg_SendTrs(int trsid) { return reg_SendTrs(trsid, &make_TrsBean<T>); }
    // Registers the classes of the protocol core itself (error reply, login, session, ports).
    static void reg_CoreTrs();
    // Empties every table (tests).
    static void clear_AllTrs();
    // Keeps every table as it stands and puts it back when it goes (tests that register classes
    // of their own or empty the tables).
    class TKeeper
    {
    public:
        TKeeper();
        ~TKeeper();
        TKeeper(const TKeeper &) = delete;
        TKeeper &operator=(const TKeeper &) = delete;

    private:
        std::unique_ptr<TFamilyTables> m_Saved;
    };

    static std::unique_ptr<TTENRONETTransActionBean> get_RecTrsBean(int kind, int msgid);
    static std::unique_ptr<TTENRONETTransActionBean> get_SendTrsBean(int trsid);
    static std::unique_ptr<TTENRONETTransActionBean> get_CCHSRecTrsBean(int kind, int msgid);
    static std::unique_ptr<TTENRONETTransActionBean> get_CCHSSendTrsBean(int trsid);
    static std::unique_ptr<TTENRONETTransActionBean> get_ICHSRecTrsBean(int kind, int msgid);
    static std::unique_ptr<TTENRONETTransActionBean> get_ICHSSendTrsBean(int trsid);
    static std::unique_ptr<TTENRONETTransActionBean> get_RecTrsBean_PD(int kind, int msgid);
    static std::unique_ptr<TTENRONETTransActionBean> get_SendTrsBean_PD(int trsid);
    static std::unique_ptr<TTENRONETTransActionBean> get_RecTrsBean_WZQ(int kind, int msgid);
    static std::unique_ptr<TTENRONETTransActionBean> get_SendTrsBean_WZQ(int trsid);

private:
    static TTrsBeanTable *get_Table(TNetFamily fam);
    static void report_Unsent(int trsID);
};
