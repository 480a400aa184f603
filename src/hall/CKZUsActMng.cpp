/*
 * Keeps the saved logins in memory as kinds, with the accounts of a kind ordered from the most
 * recent login, and moves them to and from one file. Loading unscrambles the bytes, decodes them
 * and splits the text into kinds, accounts and fields; parts that do not parse are skipped and
 * noted, and the load result decides whether the old file must be set aside before the next write.
 * Saving builds the same layers in reverse and replaces the whole file. Recording a login reorders
 * the list and writes when something changed. Account pointers handed out belong to the store and
 * end with their entry, which a save can also trim away.
 */
#include "CKZUsActMng.h"
#include "CTenroSaveFile.h"
#include "CTenroUserDirs.h"

#include "CTenroStrUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace {
// The separators are control characters and there is no escaping, so the grammar holds because
// names and passwords containing control characters are refused before writing.
const QChar SEP_KIND(0x0001);
const QChar SEP_ACT(0x0006);
const QChar SEP_FIELD(0x0007);
// The same value in both programs.
const char SCRAMBLE = char(0x6B);
// Nine accounts per kind take a few kilobytes; anything this large is not a store of ours.
const qint64 MAX_FILE = 1024 * 1024;

// Covers everything below U+0020, which includes the three separators as well as tabs and line
// ends.
bool hasControl(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20)
            return true;
    return false;
}
} // namespace

// ---------------------------------------------------------------- TUsActInfo

TUsActInfo::TUsActInfo(const QString &usid, bool issvpwd, const QString &uspwd)
    : usact_id(usid), usact_pwd(issvpwd ? uspwd : QString()), usact_svpwd(issvpwd)
{
}

// Goes through the three-argument constructor, so a password held without its save flag is not
// copied.
TUsActInfo::TUsActInfo(const TUsActInfo *usactobj)
{
    if (usactobj)
        *this = TUsActInfo(usactobj->usact_id, usactobj->usact_svpwd, usactobj->usact_pwd);
}

bool TUsActInfo::is_StorableName(const QString &text)
{
    return !text.isEmpty() && !hasControl(text);
}

bool TUsActInfo::is_StorablePwd(const QString &pwd)
{
    return !hasControl(pwd) && CTenroStrUtils::trim_Ctl(pwd) == pwd;
}

std::unique_ptr<TUsActInfo> TUsActInfo::crt_OneActObjWithStr(const QString &objstr)
{
    // The shortest valid account has four characters: a one-letter id, a separator, an empty
    // password, a second separator and the flag.
    if (objstr.size() <= 3)
        return nullptr;
    QString s = objstr;
    s.remove(SEP_ACT);
    QStringList parts;
    // The password field may be empty but must be present. A separator too many or too few makes
    // the count differ from three, and the account is refused rather than read with shifted
    // fields.
    if (!CTenroStrUtils::get_SplitStrLst(s, SEP_FIELD, false, parts) || parts.size() != 3 || parts.at(0).isEmpty())
        return nullptr;
    // Bytes that were not UTF-8: the account cannot be trusted to log in with.
    if (s.contains(QChar::ReplacementCharacter))
        return nullptr;
    auto act = std::make_unique<TUsActInfo>();
    act->usact_id = parts.at(0);
    act->usact_pwd = parts.at(1);
    // Any flag other than "1" reads as not saved; a password standing beside such a flag is left
    // out at the next write.
    act->usact_svpwd = parts.at(2) == QLatin1String("1");
    return act;
}

QString TUsActInfo::get_ActObjSvString() const
{
    // An id with a separator in it would shift every field after it.
    if (!is_StorableName(usact_id))
        return QString();
    // A password that would not read back unchanged is written as not saved: id "bob" with
    // password " x" gives bob, an empty field and 0.
    const bool sv = usact_svpwd && is_StorablePwd(usact_pwd);
    return usact_id + SEP_FIELD + (sv ? usact_pwd : QString()) + SEP_FIELD + (sv ? QLatin1Char('1') : QLatin1Char('0'))
           + SEP_ACT;
}

// ---------------------------------------------------------------- TUsActMng

std::unique_ptr<TUsActMng> TUsActMng::crt_OneActSetWithStr(const QString &objstr, int32_t *skipped)
{
    // No lower bound on the length: a kind of one letter with an account of one letter is
    // shorter than seven characters and still valid.
    QString s = objstr;
    s.remove(SEP_KIND);
    QStringList parts;
    // The first part is the kind, so fewer than two parts means that there is no account text at
    // all.
    if (!CTenroStrUtils::get_SplitStrLst(s, SEP_ACT, false, parts) || parts.size() < 2)
        return nullptr;
    // An empty kind would lose its first account's id to the trimming of the next read.
    if (parts.at(0).isEmpty()) {
        // The accounts behind an empty kind are lost together, so they all count as skipped: four
        // parts add three.
        if (skipped)
            *skipped += int32_t(parts.size() - 1);
        return nullptr;
    }
    auto set = std::make_unique<TUsActMng>();
    set->usact_setid = parts.at(0);
    // Valid accounts keep their order from the file, which is what keeps index 0 the most recent
    // login.
    for (qsizetype k = 1; k < parts.size(); ++k) {
        if (auto act = TUsActInfo::crt_OneActObjWithStr(parts.at(k)))
            set->usact_lst.push_back(std::move(act));
        else if (skipped)
            ++*skipped;
    }
    if (set->usact_lst.empty())
        return nullptr;
    return set;
}

// Cuts from the end, where the oldest logins stand. Pointers to the dropped accounts are invalid
// afterwards.
void TUsActMng::do_PackActCtSave()
{
    if (usact_lst.size() > size_t(MAX_SAVED))
        usact_lst.resize(size_t(MAX_SAVED));
}

QString TUsActMng::get_ActSvString()
{
    // Trims the list in memory too, not just the text, which is why building the text is not a
    // const operation.
    do_PackActCtSave();
    if (!TUsActInfo::is_StorableName(usact_setid))
        return QString();
    QString acts;
    for (const auto &act : usact_lst)
        acts += act->get_ActObjSvString();
    // A kind without a single written account would read back as damaged.
    if (acts.isEmpty())
        return QString();
    // acts already ends with U+0006. Kind "alias" with the account "bob" and no password becomes
    // alias U+0006 bob U+0007 U+0007 0 U+0006 U+0001.
    return usact_setid + SEP_ACT + acts + SEP_KIND;
}

// Names are compared exactly, case included, and the first match counts.
TUsActInfo *TUsActMng::get_OneUsAct(const QString &usid, int32_t &idx) const
{
    for (size_t k = 0; k < usact_lst.size(); ++k)
        if (usact_lst[k]->usact_id == usid) {
            idx = int32_t(k);
            return usact_lst[k].get();
        }
    idx = -1;
    return nullptr;
}

TUsActInfo *TUsActMng::get_OneUsAct(const QString &usid) const
{
    int32_t idx = -1;
    return get_OneUsAct(usid, idx);
}

TUsActInfo *TUsActMng::get_OneUsAct(int32_t idx) const
{
    return idx >= 0 && size_t(idx) < usact_lst.size() ? usact_lst[size_t(idx)].get() : nullptr;
}

// An account already present is moved, not rebuilt, so pointers to it stay valid: logging in as C
// turns A, B, C into C, A, B. The list may grow past the limit here; it is cut when the text for
// the file is built.
void TUsActMng::add_OneActObj(const QString &usname, const QString &uspwd, bool issvpwd)
{
    int32_t idx = -1;
    get_OneUsAct(usname, idx);
    std::unique_ptr<TUsActInfo> act;
    if (idx >= 0) {
        act = std::move(usact_lst[size_t(idx)]);
        // The slot is empty after the move above and must go, or later searches would follow a
        // null pointer.
        usact_lst.erase(usact_lst.begin() + idx);
        act->usact_svpwd = issvpwd;
        act->usact_pwd = issvpwd ? uspwd : QString();
    } else {
        act = std::make_unique<TUsActInfo>(usname, issvpwd, uspwd);
    }
    usact_lst.insert(usact_lst.begin(), std::move(act));
}

void TUsActMng::del_OneUsAct(int32_t idx)
{
    if (idx >= 0 && size_t(idx) < usact_lst.size())
        usact_lst.erase(usact_lst.begin() + idx);
}

void TUsActMng::del_OneUsAct(const QString &usid)
{
    int32_t idx = -1;
    get_OneUsAct(usid, idx);
    // An unknown name arrives here as -1, which the index version ignores.
    del_OneUsAct(idx);
}

// ---------------------------------------------------------------- TUsActSetMng

TUsActSetMng::TUsActSetMng(const QString &rootPath, TUsActBuild build) : root_path(rootPath), build_kind(build)
{
    TTenroUserDirs::remove_SaveLeftovers(root_path, file_Name());
    ini_UsActFrmFile();
}

QString TUsActSetMng::file_Path() const
{
    return QDir(root_path).filePath(file_Name());
}

QString TUsActSetMng::get_BadCopyPath() const
{
    return file_Path() + QStringLiteral(".bad");
}

// XOR with the same value undoes itself, so one routine serves reading and writing: 0x41 becomes
// 0x2A, and 0x2A becomes 0x41 again. The loop starts at 1 because the first byte is stored as it
// is.
QByteArray TUsActSetMng::auto_desbytes(const QByteArray &incbts)
{
    QByteArray out = incbts;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = char(out[i] ^ SCRAMBLE);
    return out;
}

void TUsActSetMng::ini_UsActFrmFile()
{
    clr_AllUsAct();
    uslg_seqid = USACT_KIND_NUMBER;
    ld_err = read_File();
    // Any load error marks the file, including one that could not be opened. Such a file is not
    // copied here, so the next write tries to rename it instead.
    bad_pending = ld_err != USACT_OK;
    if (is_FileDamaged()) {
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(get_BadCopyPath());
        if (QFile::copy(file_Path(), get_BadCopyPath()))
            bad_pending = false;
    }
    // The launcher compares later logins with this value to see whether the default kind in the
    // file has to change.
    if (build_kind == UsAct_Launcher)
        uslg_seq_fst = uslg_seqid;
}

int32_t TUsActSetMng::read_File()
{
    const QFileInfo fi(file_Path());
    // A missing file is a normal first start: the store stays empty and nothing is reported.
    if (!fi.exists())
        return USACT_OK;
    QFile f(fi.filePath());
    if (!fi.isFile() || !f.open(QIODevice::ReadOnly))
        return USACT_ERR_UNREADABLE;
    // Checked before reading, so that a huge file is not loaded into memory.
    if (f.size() > MAX_FILE)
        return USACT_ERR_TOOLARGE;
    const QByteArray raw = f.readAll();
    // readAll gives back what it got even when reading failed, so the error state has to be asked
    // for separately.
    if (f.error() != QFileDevice::NoError)
        return USACT_ERR_UNREADABLE;
    return ini_UsActFrmBytes(raw);
}

int32_t TUsActSetMng::ini_UsActFrmBytes(const QByteArray &raw)
{
    // Stateless makes a character cut off at the end of the data an error instead of a rest kept
    // for a further call.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder returns a proxy and converts when a QString is made from it. The variable must
    // therefore be a QString, and hasError can be asked only afterwards.
    const QString text = dec(auto_desbytes(raw));
    const bool utf8 = !dec.hasError();
    // Parsed even after a decoding error, so that the undamaged accounts are still kept.
    const bool whole = ini_UsActFrmString(text);
    ld_err = whole && utf8 ? USACT_OK : USACT_ERR_DAMAGED;
    return ld_err;
}

bool TUsActSetMng::ini_UsActFrmString(const QString &actallstr)
{
    clr_AllUsAct();
    uslg_seqid = USACT_KIND_NUMBER;
    if (actallstr.isEmpty())
        return true;
    // Every text that the programs write ends with the end of a kind; one that does not was
    // cut short.
    bool whole = actallstr.endsWith(SEP_KIND);
    QStringList parts;
    // The shortest valid text has ten characters: a one-letter default kind and its separator,
    // then a one-letter kind, its separator, an account of five with its end mark, and the end of
    // the kind.
    if (actallstr.size() > 9 && CTenroStrUtils::get_SplitStrLst(actallstr, SEP_KIND, false, parts)
        && parts.size() >= 2) {
        uslg_seqid = parts.at(0);
        int32_t skipped = 0;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            // When a kind occurs twice in the text, the later list replaces the earlier one.
            if (auto set = TUsActMng::crt_OneActSetWithStr(parts.at(k), &skipped))
                add_OneActSet(std::move(set));
            else
                whole = false;
        }
        // A kind that was accepted may still have lost some accounts; those make the text count as
        // malformed as well.
        whole = whole && skipped == 0;
    } else {
        whole = false;
    }
    // The default kind may name a list that is absent or was refused; without this step the
    // lookups in the default kind would find nothing although accounts exist.
    if (!get_OneActSet(uslg_seqid) && !UsAct_ListMap.empty())
        set_DftActSetAny();
    return whole;
}

// An empty result is valid: it is written as an empty file, which reads back as an empty store
// without an error.
QString TUsActSetMng::crt_SvFileString()
{
    if (UsAct_ListMap.empty())
        return QString();
    QString all;
    for (auto &kv : UsAct_ListMap) {
        const QString s = kv.second->get_ActSvString();
        if (s.size() > 1)
            all += s;
    }
    if (all.size() <= 1)
        return QString();
    // A default kind that is empty or holds a control character would break the grammar at its
    // very start, so the number kind stands in for it.
    const QString dft = TUsActInfo::is_StorableName(uslg_seqid) ? uslg_seqid : USACT_KIND_NUMBER;
    return dft + SEP_KIND + all;
}

int32_t TUsActSetMng::save_UsActFile()
{
    const int32_t err = write_UsActFile();
    if (err != USACT_OK)
        TTenroUserDirs::tell_SaveFailed(QStringLiteral("登录账号"), file_Path());
    return err;
}

int32_t TUsActSetMng::write_UsActFile()
{
    const QString path = file_Path();
    // Renaming moves the unreadable file out of the way without having to read it, so this also
    // serves when the earlier copy failed.
    if (bad_pending && QFileInfo::exists(path)) {
        // Keep what could not be read before the new store replaces it.
        QFile::remove(get_BadCopyPath());
        if (!QFile::rename(path, get_BadCopyPath()))
            return USACT_ERR_KEEPBAD;
    }
    bad_pending = false;
    // A failed or interrupted write (a full disk too) leaves the old store whole.
    if (!TTenroSaveFile::write_Whole(path, auto_desbytes(crt_SvFileString().toUtf8()), nullptr,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return USACT_ERR_WRITE;
    if (build_kind == UsAct_Launcher)
        uslg_seq_fst = uslg_seqid;
    return USACT_OK;
}

// Takes ownership. A list replaced here is freed, and pointers to it or its accounts become
// invalid.
void TUsActSetMng::add_OneActSet(std::unique_ptr<TUsActMng> oneset)
{
    if (!oneset)
        return;
    const QString key = oneset->usact_setid;
    UsAct_ListMap[key] = std::move(oneset);
}

TUsActMng *TUsActSetMng::get_OneActSet(const QString &stkey) const
{
    const auto it = UsAct_ListMap.find(stkey);
    return it == UsAct_ListMap.end() ? nullptr : it->second.get();
}

TUsActInfo *TUsActSetMng::get_OneActObj(const QString &usnm) const
{
    const TUsActMng *set = get_OneActSet(uslg_seqid);
    return set ? set->get_OneUsAct(usnm) : nullptr;
}

TUsActInfo *TUsActSetMng::get_OneActObj(int32_t sidx) const
{
    const TUsActMng *set = get_OneActSet(uslg_seqid);
    return set ? set->get_OneUsAct(sidx) : nullptr;
}

void TUsActSetMng::del_OneUsAct(int32_t idx)
{
    if (TUsActMng *set = get_OneActSet(uslg_seqid))
        set->del_OneUsAct(idx);
}

void TUsActSetMng::del_OneUsAct(const QString &usname)
{
    if (TUsActMng *set = get_OneActSet(uslg_seqid))
        set->del_OneUsAct(usname);
}

// Takes the last kind in the map's sort order, not the latest used: with "alias" and "brelk"
// present it is "brelk". An empty store keeps its default.
void TUsActSetMng::set_DftActSetAny()
{
    if (!UsAct_ListMap.empty())
        uslg_seqid = UsAct_ListMap.rbegin()->first;
}

// Mind the argument order: here the password comes before the flag, in the version with a kind it
// comes after.
int32_t TUsActSetMng::set_LstLoginAct(const QString &usname, const QString &uspwd, bool issvpwd)
{
    if (uslg_seqid.isEmpty())
        return USACT_OK;
    return set_LstLoginAct(uslg_seqid, usname, issvpwd, uspwd);
}

int32_t TUsActSetMng::set_LstLoginAct(const QString &setid, const QString &usname, bool issvpwd, const QString &uspwd)
{
    // USACT_OK also covers a login that was not recorded because its name or kind cannot be
    // stored.
    if (!TUsActInfo::is_StorableName(usname) || !TUsActInfo::is_StorableName(setid))
        return USACT_OK;
    // A password that would come back changed is better not saved than saved wrong.
    const bool sv = issvpwd && TUsActInfo::is_StorablePwd(uspwd);
    const QString pwd = sv ? uspwd : QString();
    // The launcher's kind last saved follows when the write succeeds, so a failed write is
    // tried again at the next login.
    const QString &was = build_kind == UsAct_Launcher ? uslg_seq_fst : uslg_seqid;
    // Must come before the assignment below: in the client, was refers to uslg_seqid itself, and
    // the comparison would then find no change.
    bool changed = setid != was;
    uslg_seqid = setid;
    TUsActMng *set = get_OneActSet(setid);
    if (!set) {
        auto fresh = std::make_unique<TUsActMng>();
        fresh->usact_setid = setid;
        // The raw pointer stays valid after the move, since the map then owns the same object.
        set = fresh.get();
        add_OneActSet(std::move(fresh));
        changed = true;
    }
    int32_t idx = -1;
    TUsActInfo *act = set->get_OneUsAct(usname, idx);
    // Index -1 (new) and any place behind the first both need the account put in front. At index 0
    // act cannot be null, so the next branch may use it. With A, B saved, a login as B gives B, A
    // and a write; repeating it unchanged writes nothing.
    if (idx != 0) {
        set->add_OneActObj(usname, pwd, sv);
        changed = true;
    } else if (act->usact_pwd != pwd || act->usact_svpwd != sv) {
        act->usact_svpwd = sv;
        act->usact_pwd = pwd;
        changed = true;
    }
    if (build_kind == UsAct_Launcher)
        is_svLastAct = true;
    return changed ? save_UsActFile() : USACT_OK;
}

int32_t TUsActSetMng::do_UpdNkSelf(const QString &orink, const QString &newnk)
{
    TUsActMng *set = get_OneActSet(USACT_KIND_NICK);
    if (!set || orink == newnk || !TUsActInfo::is_StorableName(newnk))
        return USACT_OK;
    TUsActInfo *act = set->get_OneUsAct(orink);
    if (!act)
        return USACT_OK;
    // The new name may be saved already; one entry per name.
    int32_t dup = -1;
    // Looked up before the renaming, as afterwards the search could find the renamed entry itself.
    // Renaming bob to amy in bob, amy gives dup 1, and deleting that leaves one amy; -1 deletes
    // nothing.
    set->get_OneUsAct(newnk, dup);
    act->usact_id = newnk;
    set->del_OneUsAct(dup);
    return save_UsActFile();
}

void TUsActSetMng::do_MigrateOldLogin(bool autoUsPwd, const TOldLoginReader &readOld)
{
    const QString old = QDir(root_path).filePath(QStringLiteral("atuswd.dat"));
    if (!QFileInfo::exists(old))
        return;
    // Stays false when there is nothing to record, such as a login by number or a reader that
    // fails, and the old file is then deleted as well. When it becomes true, the next start tries
    // again.
    bool keepOld = false;
    bool bynumber = true;
    QString name, pwd;
    // readOld is tested before the call because calling an empty std::function throws. bynumber
    // starts as true, so a reader that leaves it alone records nothing.
    if (autoUsPwd && readOld && readOld(bynumber, name, pwd) && !bynumber && !name.isEmpty())
        // Deleting the old file before its login is safely in the new one would lose it.
        keepOld = set_LstLoginAct(USACT_KIND_NICK, name, true, pwd) != USACT_OK;
    if (!keepOld)
        QFile::remove(old);
}
