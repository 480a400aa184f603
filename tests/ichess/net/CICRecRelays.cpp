#include "CICRecRelays.h"

#include "CTENROSEROBJ.h"

QString fmt(int32_t v)
{
    return QString::number(v);
}
QString fmt(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
QString fmt(const QString &v)
{
    return v.isEmpty() ? QStringLiteral("''") : v;
}
QString fmt(const QByteArray &v)
{
    return QStringLiteral("bytes:") + QString::fromLatin1(v.toHex());
}
QString fmt(QPoint v)
{
    return QStringLiteral("%1.%2").arg(v.x()).arg(v.y());
}
QString fmt(const TKZIChsGameRuleInfo &v)
{
    return QStringLiteral("R(%1,%2,%3,%4,%5,%6)")
        .arg(v.time_base)
        .arg(v.time_step)
        .arg(v.time_sec)
        .arg(v.game_type)
        .arg(v.regt_count)
        .arg(v.stone_col);
}

namespace ic_rec_relays {
template <class L, class F> QString join(const char *tag, const L &l, F each)
{
    QStringList parts;
    for (const auto &e : l)
        parts << each(e);
    return QString::fromLatin1(tag) + u'{' + parts.join(u';') + u'}';
}
} // namespace ic_rec_relays

QString fmt(const TICMoveList &v)
{
    return ic_rec_relays::join("M", v, [](const KZIC_MOVPOS &m) {
        return QStringLiteral("%1-%2/%3").arg(fmt(m.src_pos), fmt(m.dst_pos)).arg(m.pwn_chg);
    });
}
QString fmt(const TICMarkList &v)
{
    return ic_rec_relays::join("K", v,
                               [](const KZIC_MARK &m) { return QStringLiteral("%1@%2").arg(m.mk_val, fmt(m.mk_pos)); });
}
QString fmt(const TICPieceList &v)
{
    return ic_rec_relays::join("P", v, [](const KZIC_Stone &s) {
        return QStringLiteral("%1:%2/%3").arg(fmt(s.c_pos)).arg(s.c_col).arg(s.c_type);
    });
}
QString fmt(const QStringList &v)
{
    return QStringLiteral("U{") + v.join(u',') + u'}';
}
QString fmt(const TKZHanvoSmcDgm &d)
{
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(d.sdgm_stdidx)
        .arg(d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note);
}
QString fmt(const TICDgmList &v)
{
    return ic_rec_relays::join("D", v, [](const TKZHanvoSmcDgm &d) { return fmt(d); });
}
QString fmt(const QList<KZIChsQPList_Info> &v)
{
    return ic_rec_relays::join("E", v, [](const KZIChsQPList_Info &e) {
        return QStringList{e.ichsqp_id,
                           e.ichsqp_dt,
                           e.ichsqp_wtuserid,
                           e.ichsqp_wtnick,
                           QString::number(e.ichsqp_wtlevel),
                           e.ichsqp_bkuserid,
                           e.ichsqp_bknick,
                           QString::number(e.ichsqp_bklevel),
                           QString::number(e.ichsqp_gmtype),
                           e.ichsqp_result}
            .join(u':');
    });
}
QString fmt(const QList<KZICVRGmQPList_Info> &v)
{
    return ic_rec_relays::join("V", v, [](const KZICVRGmQPList_Info &e) {
        return QStringList{QStringLiteral("id=") + e.ichsqp_id,
                           e.ichsqp_dt,
                           e.ichsqp_gmname,
                           QStringLiteral("wt=") + e.ichsqp_wtname + u'/' + e.ichsqp_wtlevel,
                           QStringLiteral("bk=") + e.ichsqp_bkname + u'/' + e.ichsqp_bklevel,
                           e.ichsqp_result,
                           QString::number(e.ichsqp_dgmcount)}
            .join(u':');
    });
}
QString fmt(const QList<TKZICSgfUnInfo> &v)
{
    return ic_rec_relays::join("W", v, [](const TKZICSgfUnInfo &e) {
        return QStringList{e.qpun_id,          e.qpun_usid,        e.qpun_name,
                           e.qpun_tpid,        e.qpun_updatime,    e.qpun_langug,
                           fmt(e.qpun_islock), fmt(e.qpun_iscsmf), QString::number(e.qpun_grpid)}
            .join(u':');
    });
}
QString fmt(const QList<TKZICVidInfo> &v)
{
    return ic_rec_relays::join("Y", v, [](const TKZICVidInfo &e) {
        return QStringList{e.vid_id,
                           e.vid_usid,
                           e.vid_name,
                           e.vid_tpid,
                           e.vid_updatime,
                           e.vid_langug,
                           QString::number(e.vid_tmlength),
                           fmt(e.vid_islock),
                           fmt(e.vid_iscsmf),
                           QString::number(e.vid_grpid)}
            .join(u':');
    });
}

TICRecRelays::TICRecRelays() : m_Prev(ichsTargets())
{
    ichsTargets() = TKZIChsTargets{this, this, this, this, this, this, this, this};
}

TICRecRelays::~TICRecRelays()
{
    ichsTargets() = m_Prev;
}
