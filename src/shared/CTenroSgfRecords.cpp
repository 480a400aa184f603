/*
 * Derives the viewing kind that a kept courseware or recording carries and turns kinds and lengths
 * into display text. Both copy_Of functions copy the whole entry and then overwrite its kind
 * through tenro_ViewKind, so a kind already set on the source does not survive. The caption
 * functions read that stored kind.
 */
#include "CTenroSgfRecords.h"

#include "CTenroContext.h"

namespace tenrosgfrecords {

QString view_Caption(int32_t lktp)
{
    return tenroText(lktp == 1 ? "CAP_LKFREE" : "MNY_CONDCAP");
}

} // namespace tenrosgfrecords

int32_t tenro_ViewKind(bool islock, bool iscsmf, int32_t grpid)
{
    return islock || iscsmf || grpid >= kTenroFirstClubId ? 2 : 1;
}

// Hours are not split off: 125 gives 2 and 5, 3600 gives 60 and 0.
QString get_VidTmLengthStr(int32_t secs)
{
    // A negative length from a damaged entry shows as none.
    const int32_t s = qMax(0, secs);
    QString text = tenroText("KZREC_TMDSC");
    text.replace(QStringLiteral("%1%"), QString::number((s - s % 60) / 60));
    text.replace(QStringLiteral("%2%"), QString::number(s % 60));
    return text;
}

TTenroSgfUnInfo TTenroSgfUnInfo::copy_Of(const TTenroSgfUnInfo &src)
{
    TTenroSgfUnInfo c = src;
    c.qpun_lktp = tenro_ViewKind(src.qpun_islock, src.qpun_iscsmf, src.qpun_grpid);
    return c;
}

QString TTenroSgfUnInfo::get_dwTpShowStr() const
{
    return tenrosgfrecords::view_Caption(qpun_lktp);
}

TTenroVidInfo TTenroVidInfo::copy_Of(const TTenroVidInfo &src)
{
    TTenroVidInfo c = src;
    c.vid_lktp = tenro_ViewKind(src.vid_islock, src.vid_iscsmf, src.vid_grpid);
    return c;
}

QString TTenroVidInfo::get_dwTpShowStr() const
{
    return tenrosgfrecords::view_Caption(vid_lktp);
}
