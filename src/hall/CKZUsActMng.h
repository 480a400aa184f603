#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Saved accounts of this computer, shared by the launcher and the game client through the file
// "QXQp.dat" in the program folder. File layers from the disk inwards: every byte after the
// first XOR-ed with one fixed value; UTF-8 without byte-order mark; a text with the separators
// U+0001 (end of a kind), U+0006 (end of an account) and U+0007 (between fields):
//   default kind U+0001 { kind U+0006 { id U+0007 password U+0007 "1"|"0" U+0006 } U+0001 }
// The scramble only hides the passwords from a casual look; anyone who can read the file can
// read them, so the file is written readable by its owner only.

// Login kinds: by platform account number (the default) and by nickname.
inline const QString USACT_KIND_NUMBER = QStringLiteral("brelk");
inline const QString USACT_KIND_NICK = QStringLiteral("alias");

class TUsActInfo
{
public:
    QString usact_id;  // account number or nickname as typed
    QString usact_pwd; // empty whenever the password is not saved
    bool usact_svpwd = false;

    TUsActInfo() = default;
    TUsActInfo(const QString &usid, bool issvpwd, const QString &uspwd);
    explicit TUsActInfo(const TUsActInfo *usactobj); // copy; an empty entry for null

    // One account text (id, password, flag); null when it is not exactly that.
    static std::unique_ptr<TUsActInfo> crt_OneActObjWithStr(const QString &objstr);
    // The account in the file's grammar, ending with U+0006; empty for an empty id.
    QString get_ActObjSvString() const;

    // Whether a text can stand as an id or a kind in the file: not empty, no control characters.
    static bool is_StorableName(const QString &text);
    // Whether a password reads back as it was written: no control characters, no blanks at
    // either end (the reader trims them). Other passwords are not saved.
    static bool is_StorablePwd(const QString &pwd);
};

// The accounts of one login kind, index 0 the most recent login.
class TUsActMng
{
public:
    static constexpr int32_t MAX_SAVED = 9; // accounts written per kind

    QString usact_setid;
    std::vector<std::unique_ptr<TUsActInfo>> usact_lst;

    // One kind text; null when no account in it is valid. skipped (when given) grows by the
    // account texts that were not valid.
    static std::unique_ptr<TUsActMng> crt_OneActSetWithStr(const QString &objstr, int32_t *skipped = nullptr);
    // Drops the accounts past the ninth, then the kind in the file's grammar ending with
    // U+0001; empty when the kind has no account.
    QString get_ActSvString();
    void do_PackActCtSave();

    // Puts the account first (moving it when present) with the flag and the password
    // (empty when not saved).
    void add_OneActObj(const QString &usname, const QString &uspwd, bool issvpwd);
    TUsActInfo *get_OneUsAct(const QString &usid) const;
    TUsActInfo *get_OneUsAct(const QString &usid, int32_t &idx) const; // idx -1 when absent
    TUsActInfo *get_OneUsAct(int32_t idx) const;                       // null out of range
    void del_OneUsAct(const QString &usid);
    void del_OneUsAct(int32_t idx);
    void clr_AllUsAct() { usact_lst.clear(); }
    int32_t get_Count() const { return int32_t(usact_lst.size()); }
};

// Results of reading and writing the file: 0 success, positive codes are errors.
enum TUsActFileErr : int32_t {
    USACT_OK = 0,
    USACT_ERR_UNREADABLE = 1, // the file exists but could not be read
    USACT_ERR_TOOLARGE = 2,   // far larger than any store; not read
    USACT_ERR_DAMAGED = 3,    // not UTF-8, cut short or with malformed parts (those were skipped)
    USACT_ERR_WRITE = 4,      // the new file could not be written; the old one is unchanged
    USACT_ERR_KEEPBAD = 5,    // the damaged file could not be set aside; it was not replaced
};

// The whole store. A damaged file is read as far as it goes (the readable accounts are kept)
// and copied at once to "QXQp.dat.bad" so that nothing in it is lost, whatever happens to the
// file later (when the copy fails, the file is renamed so before the first write replaces it);
// get_LoadErr tells what was wrong.
class TUsActSetMng
{
public:
    enum TUsActBuild { UsAct_Client, UsAct_Launcher };

    QString uslg_seqid = USACT_KIND_NUMBER; // default kind: the kind of the last login
    QString uslg_seq_fst;                   // launcher: the default kind as last read or saved
    std::map<QString, std::unique_ptr<TUsActMng>> UsAct_ListMap;
    bool is_svLastAct = false; // launcher: a login was recorded

    // Reads rootPath/QXQp.dat. The game client then calls do_MigrateOldLogin.
    explicit TUsActSetMng(const QString &rootPath, TUsActBuild build = UsAct_Client);
    TUsActSetMng(const TUsActSetMng &) = delete;
    TUsActSetMng &operator=(const TUsActSetMng &) = delete;

    static QString file_Name() { return QStringLiteral("QXQp.dat"); }
    QString file_Path() const;
    QString get_BadCopyPath() const; // where a damaged file is set aside
    int32_t get_LoadErr() const { return ld_err; }
    // The file read was damaged or far too large; a copy of it is kept as get_BadCopyPath.
    bool is_FileDamaged() const { return ld_err == USACT_ERR_DAMAGED || ld_err == USACT_ERR_TOOLARGE; }

    // Reads the older one-login file "atuswd.dat" once (game client). readOld gives its login
    // (false when it cannot); a login by nickname is recorded in the kind "alias" with its
    // password saved. The old file is deleted afterwards, unless recording it failed.
    using TOldLoginReader = std::function<bool(bool &bynumber, QString &usname, QString &uspwd)>;
    void do_MigrateOldLogin(bool autoUsPwd, const TOldLoginReader &readOld);

    void ini_UsActFrmFile();
    // Fills the store from the bytes of a file; the result is what get_LoadErr then tells.
    int32_t ini_UsActFrmBytes(const QByteArray &raw);
    // Fills the store from a whole text; returns false when some of it was malformed.
    bool ini_UsActFrmString(const QString &actallstr);
    // A failed write is told to the player (TTenroUserDirs::tell_SaveFailed).
    int32_t save_UsActFile();
    QString crt_SvFileString();
    static QByteArray auto_desbytes(const QByteArray &incbts); // both directions

    void add_OneActSet(std::unique_ptr<TUsActMng> oneset); // replaces a list of that kind
    TUsActMng *get_OneActSet(const QString &stkey) const;
    TUsActInfo *get_OneActObj(const QString &usnm) const; // in the default kind
    TUsActInfo *get_OneActObj(int32_t sidx) const;
    void del_OneUsAct(int32_t idx); // default kind; writes nothing
    void del_OneUsAct(const QString &usname);

    // Record a login (in the default kind, or in a given kind which becomes the default) and
    // write the file when anything changed; the result is that of the write (0 when none).
    int32_t set_LstLoginAct(const QString &usname, const QString &uspwd, bool issvpwd);
    int32_t set_LstLoginAct(const QString &setid, const QString &usname, bool issvpwd, const QString &uspwd);
    // Renames the own nickname entry of the kind "alias" and writes the file.
    int32_t do_UpdNkSelf(const QString &orink, const QString &newnk);

    void clr_AllUsAct() { UsAct_ListMap.clear(); }
    void set_DftActSetAny();

private:
    int32_t write_UsActFile();
    int32_t read_File();

    QString root_path;
    TUsActBuild build_kind;
    int32_t ld_err = USACT_OK;
    bool bad_pending = false; // a damaged file is still in place and not yet set aside
};
