/*
 * Keeps the records of all clubs by id and the pending club entries by a composed key, and works
 * out each club's championship counters and honour points. A club enters through add_GroupInfo,
 * from a caller or from the ini loader, and is either filed as a deep copy or written into the
 * record already listed. Both ways copy the championship lines, sum them into counters and turn
 * the counters into honour texts, in that order, since each step reads what the one before it
 * wrote. The maps own the records, so a pointer from a lookup holds until its entry is erased or
 * the list is cleared.
 */
#include "CKZQXGroupListMng.h"
#include "CTenroUtils.h"

#include "CKZHanvoLogicDef.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <limits>

namespace {
// More clubs than this in a descriptor file is a damaged count, not a list.
constexpr int32_t GRPDSC_MAXCOUNT = 100000;
// The descriptor file is a small table; a larger file is not one.
constexpr qint64 GRPDSC_MAXBYTES = 16 * 1024 * 1024;

// Sections and keys of an ini text, looked up without regard to case as the platform did.
class TIniText
{
public:
    // Parses the whole text once into a flat table keyed by section and key in upper case. The
    // line break joining the two cannot occur inside a split line, so different pairs cannot
    // collide. A line "QxGrpAllCnt = 12" under "[gpbs]" is stored as "GPBS", line break,
    // "QXGRPALLCNT" with the value "12".
    explicit TIniText(const QString &text)
    {
        QString section;
        for (QString line : text.split(QLatin1Char('\n'))) {
            // The split is at the line feed only, so trimming also takes off the carriage return
            // of a CRLF text.
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                section = line.mid(1, line.size() - 2).trimmed().toUpper();
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Drops lines without an equals sign and lines whose key would be empty.
            if (eq <= 0)
                continue;
            const QString key = section + QLatin1Char('\n') + line.left(eq).trimmed().toUpper();
            // The first value of a repeated key wins, also when its section is opened a second
            // time.
            if (!values_.contains(key))
                values_.insert(key, line.mid(eq + 1).trimmed());
        }
    }
    QString readString(const QString &section, const QString &key, const QString &def) const
    {
        return values_.value(section.toUpper() + QLatin1Char('\n') + key.toUpper(), def);
    }
    // The default answers for a missing key and for a value that is not a decimal number or does
    // not fit into 32 bits.
    int32_t readInteger(const QString &section, const QString &key, int32_t def) const
    {
        const auto it = values_.constFind(section.toUpper() + QLatin1Char('\n') + key.toUpper());
        if (it == values_.constEnd())
            return def;
        bool ok = false;
        const int32_t v = it->toInt(&ok);
        return ok ? v : def;
    }

private:
    QHash<QString, QString> values_;
};

// Sums in 64 bits and then clamps, so a counter at 2147483647 stays there when 5 is added instead
// of wrapping to a negative number.
void addSat(int32_t &counter, int32_t count)
{
    const int64_t sum = int64_t(counter) + count;
    counter =
        int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Weighs score contests with 1, 10, 20 and 30 points and unit contests with 20, 40, 60 and 80.
// Three wins at score level 2 and two at unit level 1 give 3 * 10 + 2 * 20 = 70. Each factor is
// widened before the multiplication, so full counters do not overflow.
int64_t honour(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t l1, int32_t l2, int32_t l3, int32_t l4)
{
    return int64_t(s1) + int64_t(s2) * 10 + int64_t(s3) * 20 + int64_t(s4) * 30 + int64_t(l1) * 20 + int64_t(l2) * 40
           + int64_t(l3) * 60 + int64_t(l4) * 80;
}
} // namespace

// Written out because the championship list holds unique pointers, which cannot be copied by
// default. The counters are not taken from the source: they start at zero through their
// initializers and are summed again from the cloned lines.
KZUsGrp_GrpInfo::KZUsGrp_GrpInfo(const KZUsGrp_GrpInfo &other)
    : qxgrp_id(other.qxgrp_id), qxgrp_name(other.qxgrp_name), qxgrp_imgidx(other.qxgrp_imgidx),
      qxgrp_crtusid(other.qxgrp_crtusid), qxgrp_crtusname(other.qxgrp_crtusname), qxgrp_crtdate(other.qxgrp_crtdate),
      qxgrp_usercount(other.qxgrp_usercount), qxgrp_govtcount(other.qxgrp_govtcount),
      qxgrp_ccvtcount(other.qxgrp_ccvtcount), qxgrp_icvtcount(other.qxgrp_icvtcount), qxgrp_note(other.qxgrp_note)
{
    for (const auto &c : other.qxgrp_chmplist)
        add_ChmpObj(*c);
    set_ChmpCts();
    set_Honor();
}

void KZUsGrp_GrpInfo::update_GrpInfo(const KZUsGrp_GrpInfo *other)
{
    // An update never changes the id, which is the map key of a listed club. The test for the same
    // object matters too: del_AllChmpObj would empty the very list that is copied next.
    if (!other || other == this || other->qxgrp_id != qxgrp_id)
        return;
    qxgrp_name = other->qxgrp_name;
    qxgrp_crtusid = other->qxgrp_crtusid;
    qxgrp_crtusname = other->qxgrp_crtusname;
    qxgrp_crtdate = other->qxgrp_crtdate;
    qxgrp_imgidx = other->qxgrp_imgidx;
    qxgrp_usercount = other->qxgrp_usercount;
    qxgrp_govtcount = other->qxgrp_govtcount;
    qxgrp_ccvtcount = other->qxgrp_ccvtcount;
    qxgrp_icvtcount = other->qxgrp_icvtcount;
    qxgrp_note = other->qxgrp_note;
    del_AllChmpObj();
    for (const auto &c : other->qxgrp_chmplist)
        add_ChmpObj(*c);
    // set_ChmpCts adds to what is there, so the counters must be zeroed first. Otherwise a club
    // with 2 wins that is updated to 3 would show 5.
    clr_ChmpCts();
    set_ChmpCts();
    set_Honor();
}

int32_t KZUsGrp_GrpInfo::get_LogoImgIdx(int32_t logocount) const
{
    // Logos are numbered from 1: with 10 logos loaded, number 3 gives 3 + 400 - 1 = 402, while 0
    // and 11 give -1.
    if (qxgrp_imgidx >= 1 && qxgrp_imgidx <= logocount)
        return qxgrp_imgidx + 400 - 1;
    return -1;
}

void KZUsGrp_GrpInfo::clr_ChmpCts()
{
    for (int32_t chs = CHSTP_GO; chs <= CHSTP_ICHS; ++chs)
        for (int32_t lev = 0; lev < 4; ++lev) {
            *chmpCounter(chs, CHMPLEV_SCR_1 + lev) = 0;
            *chmpCounter(chs, CHMPLEV_LS_1 + lev) = 0;
        }
}

// Maps a game kind and a level code to the counter member, or to null when either is out of range.
// Levels 31 to 34 pick a score counter and 41 to 44 a unit counter, so 33 - 31 = 2 is the third
// score counter. The kind is the row index, so the kind codes must run from 0 to 2 in the order of
// the rows.
int32_t *KZUsGrp_GrpInfo::chmpCounter(int32_t chstype, int32_t cntlev)
{
    int32_t *scr[3][4] = {{&qxgrp_govct_scr_1, &qxgrp_govct_scr_2, &qxgrp_govct_scr_3, &qxgrp_govct_scr_4},
                          {&qxgrp_ccvct_scr_1, &qxgrp_ccvct_scr_2, &qxgrp_ccvct_scr_3, &qxgrp_ccvct_scr_4},
                          {&qxgrp_icvct_scr_1, &qxgrp_icvct_scr_2, &qxgrp_icvct_scr_3, &qxgrp_icvct_scr_4}};
    int32_t *ls[3][4] = {{&qxgrp_govct_ls_1, &qxgrp_govct_ls_2, &qxgrp_govct_ls_3, &qxgrp_govct_ls_4},
                         {&qxgrp_ccvct_ls_1, &qxgrp_ccvct_ls_2, &qxgrp_ccvct_ls_3, &qxgrp_ccvct_ls_4},
                         {&qxgrp_icvct_ls_1, &qxgrp_icvct_ls_2, &qxgrp_icvct_ls_3, &qxgrp_icvct_ls_4}};
    if (chstype < CHSTP_GO || chstype > CHSTP_ICHS)
        return nullptr;
    if (cntlev >= CHMPLEV_SCR_1 && cntlev < CHMPLEV_SCR_1 + 4)
        return scr[chstype][cntlev - CHMPLEV_SCR_1];
    if (cntlev >= CHMPLEV_LS_1 && cntlev < CHMPLEV_LS_1 + 4)
        return ls[chstype][cntlev - CHMPLEV_LS_1];
    return nullptr;
}

// Lines with an unknown kind or level get no counter and are left out. Calling this twice without
// clr_ChmpCts counts the lines twice.
void KZUsGrp_GrpInfo::set_ChmpCts()
{
    for (const auto &c : qxgrp_chmplist)
        if (int32_t *counter = chmpCounter(c->chstype, c->cntlev))
            addSat(*counter, c->chmpcts);
}

// The total is added from the 64-bit sums before they become text. It has to run again after each
// change of the counters, as the texts do not follow by themselves.
void KZUsGrp_GrpInfo::set_Honor()
{
    const int64_t go = honour(qxgrp_govct_scr_1, qxgrp_govct_scr_2, qxgrp_govct_scr_3, qxgrp_govct_scr_4,
                              qxgrp_govct_ls_1, qxgrp_govct_ls_2, qxgrp_govct_ls_3, qxgrp_govct_ls_4);
    const int64_t cc = honour(qxgrp_ccvct_scr_1, qxgrp_ccvct_scr_2, qxgrp_ccvct_scr_3, qxgrp_ccvct_scr_4,
                              qxgrp_ccvct_ls_1, qxgrp_ccvct_ls_2, qxgrp_ccvct_ls_3, qxgrp_ccvct_ls_4);
    const int64_t ic = honour(qxgrp_icvct_scr_1, qxgrp_icvct_scr_2, qxgrp_icvct_scr_3, qxgrp_icvct_scr_4,
                              qxgrp_icvct_ls_1, qxgrp_icvct_ls_2, qxgrp_icvct_ls_3, qxgrp_icvct_ls_4);
    qxgrp_Honor_Ct_GO = QString::number(go);
    qxgrp_Honor_Ct_CC = QString::number(cc);
    qxgrp_Honor_Ct_IC = QString::number(ic);
    qxgrp_Honor_Ct = QString::number(go + cc + ic);
}

// A listed club is updated in place, so pointers to it that were given out earlier stay good. A
// new one goes through the copy constructor, which also derives its counters and honour texts.
int32_t TKZQXGroupListMng::add_GroupInfo(const KZUsGrp_GrpInfo *info)
{
    if (!info)
        return 0;
    if (KZUsGrp_GrpInfo *listed = get_GroupInfo(info->qxgrp_id)) {
        listed->update_GrpInfo(info);
        return 2;
    }
    Group_ListMap.emplace(info->qxgrp_id, std::make_unique<KZUsGrp_GrpInfo>(*info));
    return 1;
}

KZUsGrp_GrpInfo *TKZQXGroupListMng::get_GroupInfo(int32_t grpid) const
{
    const auto it = Group_ListMap.find(grpid);
    return it != Group_ListMap.end() ? it->second.get() : nullptr;
}

// Exact and case-sensitive. The map is walked in id order, so of two clubs with one name the lower
// id is found.
KZUsGrp_GrpInfo *TKZQXGroupListMng::get_GroupInfoByName(const QString &name) const
{
    for (const auto &kv : Group_ListMap)
        if (kv.second->qxgrp_name == name)
            return kv.second.get();
    return nullptr;
}

// An empty text is contained in every name and so lists all clubs, in id order.
QList<KZUsGrp_GrpInfo *> TKZQXGroupListMng::get_GrpList_BySrName(const QString &text) const
{
    QList<KZUsGrp_GrpInfo *> list;
    for (const auto &kv : Group_ListMap)
        if (kv.second->qxgrp_name.contains(text, Qt::CaseSensitive))
            list.append(kv.second.get());
    return list;
}

QList<KZUsGrp_GrpInfo *> TKZQXGroupListMng::get_GroupList() const
{
    QList<KZUsGrp_GrpInfo *> list;
    for (const auto &kv : Group_ListMap)
        list.append(kv.second.get());
    return list;
}

void TKZQXGroupListMng::iniGps_WithIniFile(const QString &fileName)
{
    // The old list goes before the file is tried, so a file that cannot be opened or is too large
    // leaves an empty list.
    clr_GroupList();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly) || f.size() > GRPDSC_MAXBYTES)
        return;
    const TIniText ini(TTenroUtils::decode_FileTextLoose(f.readAll()));
    // Only the upper end is limited here; a count of zero or less simply means that the loop does
    // not run.
    const int32_t count =
        std::min(ini.readInteger(QStringLiteral("GPBS"), QStringLiteral("QXGRPALLCNT"), 0), GRPDSC_MAXCOUNT);
    const QString sec = QStringLiteral("GPCLR");
    for (int32_t i = 1; i <= count; ++i) {
        KZUsGrp_GrpInfo info;
        const QString n = QString::number(i);
        // A missing entry is filled from its number: entry 3 without keys gets the id 3 + 405 =
        // 408, the name "GPNAM_3" and the image 3. When two entries share an id, add_GroupInfo
        // lets the later one overwrite the earlier.
        info.qxgrp_id = ini.readInteger(sec, QStringLiteral("GPIDX_") + n, i + 405);
        const QString nameKey = QStringLiteral("GPNAM_") + n;
        info.qxgrp_name = ini.readString(sec, nameKey, nameKey);
        info.qxgrp_imgidx = ini.readInteger(sec, QStringLiteral("GPIMG_") + n, i);
        add_GroupInfo(&info);
    }
}

// Club 12, user "u7" and GRPOPE_APP give "12-u7-1". As the operation is part of the key, an
// application and an invitation of the same user for the same club are separate entries.
QString KZUsGrp_AppOrVteInfo::get_InfoKey() const
{
    return QString::number(qxapvt_gp_id) + QLatin1Char('-') + qxapvt_user_id + QLatin1Char('-')
           + QString::number(qxapvt_opetype);
}

bool TKZQXGroupOpeInfoList::add_GroupOpeInfo(const KZUsGrp_AppOrVteInfo *info)
{
    if (!info)
        return false;
    const QString key = info->get_InfoKey();
    if (KZUsGrp_AppOrVteInfo *listed = get_GroupOpeInfo(key)) {
        listed->update_AppOrVteInfo(info);
        return false;
    }
    GroupOpeInfo_ListMap.emplace(key, std::make_unique<KZUsGrp_AppOrVteInfo>(*info));
    return true;
}

KZUsGrp_AppOrVteInfo *TKZQXGroupOpeInfoList::get_GroupOpeInfo(const QString &key) const
{
    const auto it = GroupOpeInfo_ListMap.find(key);
    return it != GroupOpeInfo_ListMap.end() ? it->second.get() : nullptr;
}

// Ordered by key text and not by club number, so "10-u7-1" comes before "9-u7-1".
QList<KZUsGrp_AppOrVteInfo *> TKZQXGroupOpeInfoList::get_GroupOpeInfoList() const
{
    QList<KZUsGrp_AppOrVteInfo *> list;
    for (const auto &kv : GroupOpeInfo_ListMap)
        list.append(kv.second.get());
    return list;
}
