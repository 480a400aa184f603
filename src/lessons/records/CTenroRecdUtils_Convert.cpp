#include "CTenroRecdUtils.h"
#include "IRecdSaveTarget.h"

#include "CTenroVoiceFrames.h"
#include "IVoiceCodec.h"

#include <QtEndian>

namespace {

// Offers the save dialog and writes; false only when a chosen file could not be written.
bool offer_Save(IRecdSaveTarget *target, int chetype, const QByteArray &cmdata)
{
    if (!target || cmdata.isEmpty())
        return !cmdata.isEmpty();
    const QString path = target->ask_SavePath(TTenroRecdUtils::get_RecdFileFilter(chetype));
    if (path.isEmpty())
        return true;
    return TTenroRecdUtils::save_RecdFile(path, cmdata);
}

QByteArray inflate_Quiet(const QByteArray &cmdata)
{
    try {
        return TTenroRecdUtils::crt_DeCompsMsgData(cmdata);
    } catch (const ERecdDamaged &) {
        return {};
    }
}

} // namespace

bool TTenroRecdUtils::traOldToNew(const QByteArray &cmdata, IRecdSaveTarget *target)
{
    const QByteArray old = inflate_Quiet(cmdata);
    if (old.size() <= 12)
        return false;
    const qint32 s = qFromBigEndian<qint32>(old.constData() + 1);
    if (s < 0 || qint64(s) > old.size() - 5)
        return false;
    // A unit that already carries a tag is not of the oldest layout; a second tag would break it.
    if (chkDataType_Snd(old, 5 + qsizetype(s)) >= 1)
        return false;
    const int kind = quint8(old.at(0));
    const QByteArray unit =
        crt_RawUnit(kind, SDTYPE_GSM, old.mid(5, s), qint32(s / GSM_BytesPerSec), old.mid(5 + qsizetype(s)));
    if (unit.isEmpty())
        return false;
    return offer_Save(target, kind, crt_CompsMsgData(unit));
}

bool TTenroRecdUtils::traOldToNew2(const QByteArray &cmdata, IVoiceCodec *encoder, IRecdSaveTarget *target)
{
    const QByteArray old = inflate_Quiet(cmdata);
    TTenroRecdUnit rd;
    // Only PCM is coded again: coding voice frames or GSM as if they were samples gives noise.
    if (!read_RecdUnit(old, rd) || rd.sdtype != SDTYPE_PCM || !encoder || !encoder->ilbc_init())
        return false;
    const int frames = int(rd.sound.size() / PCM_FrameBytes);
    int total = 0;
    const QByteArray voice = TTenroVoiceFrames::ilbc_EncodeFrames(*encoder, rd.sound, frames, total);
    if (total != frames * IVoiceCodec::FRAME_BYTES)
        return false; // the coder failed on a frame
    // The whole action part is kept as it was, frames that do not parse included.
    const QByteArray actions = old.mid(13 + rd.sound.size());
    const QByteArray cm = crt_HanvoRecData(rd.chetype, voice, actions, rd.tmval, qint32(voice.size()));
    return offer_Save(target, rd.chetype, cm);
}
