/*
 * Builds, packs, unpacks and checks lesson recordings. A unit is a kind byte, the sound length S,
 * S bytes of sound, a four-byte tag for the sound type, the time value and then action frames,
 * each led by its own length; the 32-bit numbers are big-endian. crt_HanvoRecData goes through
 * crt_RawUnit and crt_CompsMsgData, and save_RecdFile writes the result. load_RecdFile goes the
 * other way through load_RecdData, crt_DeCompsMsgData and read_RecdUnit, filling the caller's unit
 * only on success. The single-value readers take an unpacked unit.
 */
#include "CTenroRecdUtils.h"
#include "CTenroSaveFile.h"

#include "CTenroUtils.h"
#include "CTenroVoiceFrames.h"
#include "IVoiceCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <zlib.h>

namespace {

// No terminating zero follows these bytes and TAG_GSM begins with one, so they are compared and
// appended with an explicit length of 4.
const char TAG_GSM[4] = {'\x00', '\x04', '\xB5', '\x27'};
const char TAG_PCM[4] = {'\x01', '\x33', '\x03', '\xD0'};
const char TAG_ILBC[4] = {'\x01', '\x33', '\x2D', '\x27'};

// Offsets inside a unit; S is the sound length.
constexpr qsizetype OFS_SNDLEN = 1;
// The tag stands at 5 + S, the time value at 9 + S and the first action at 13 + S; for 100 bytes
// of sound that is 105, 109 and 113.
constexpr qsizetype OFS_SOUND = 5;
constexpr qsizetype HEAD_BYTES = 13; // kind, S, tag, time value

inline qint32 rd32(const QByteArray &b, qsizetype pos)
{
    return qFromBigEndian<qint32>(b.constData() + pos);
}

inline void ap32(QByteArray &b, qint32 v)
{
    char buf[4];
    qToBigEndian<qint32>(v, buf);
    b.append(buf, 4);
}

bool tag_At(const QByteArray &b, qsizetype pos, const char *tag)
{
    // Subtracting from the size keeps a large pos from overflowing; a buffer under four bytes
    // makes the limit negative, so no pos passes.
    return pos >= 0 && pos <= b.size() - 4 && std::equal(tag, tag + 4, b.constData() + pos);
}

// The sound length when it and the fields after it fit inside the unit; -1 otherwise.
qint64 sound_Len(const QByteArray &unit)
{
    if (unit.size() < HEAD_BYTES)
        return -1;
    const qint32 s = rd32(unit, OFS_SNDLEN);
    // A unit of 113 bytes takes a sound of at most 100; 101 would push the time value past the
    // end.
    if (s < 0 || qint64(s) > qint64(unit.size()) - HEAD_BYTES)
        return -1;
    return s;
}

void set_Err(QString *errtxt, const char *text)
{
    if (errtxt)
        *errtxt = QString::fromLatin1(text);
}

const char *tag_Of(int sdtype)
{
    switch (sdtype) {
    case TTenroRecdUtils::SDTYPE_GSM: return TAG_GSM;
    case TTenroRecdUtils::SDTYPE_PCM: return TAG_PCM;
    case TTenroRecdUtils::SDTYPE_ILBC: return TAG_ILBC;
    default: return nullptr;
    }
}

} // namespace

// The frames still carry their length fields, so joined they form the action part of a unit again,
// without those that were dropped.
QByteArray TTenroRecdUnit::get_ActionBytes() const
{
    QByteArray out;
    qsizetype n = 0;
    for (const QByteArray &f : frames)
        n += f.size();
    out.reserve(n);
    for (const QByteArray &f : frames)
        out.append(f);
    return out;
}

// ---- building ----

QByteArray TTenroRecdUtils::crt_RawUnit(int chetype, int sdtype, const QByteArray &sound, qint32 tmval,
                                        const QByteArray &msgbts)
{
    const char *tag = tag_Of(sdtype);
    // The length field is a signed 32-bit number, so a longer sound cannot be described and gives
    // an empty result, like an unknown kind or type.
    if (chetype < RECD_GO || chetype > RECD_ICHESS || !tag || sound.size() > 0x7FFFFFFF)
        return {};
    QByteArray unit;
    unit.reserve(HEAD_BYTES + sound.size() + msgbts.size());
    unit.append(char(chetype));
    ap32(unit, qint32(sound.size()));
    unit.append(sound);
    unit.append(tag, 4);
    ap32(unit, tmval);
    unit.append(msgbts);
    return unit;
}

QByteArray TTenroRecdUtils::crt_HanvoRecData(int chetype, const QByteArray &soundbts, const QByteArray &msgbts,
                                             qint32 tmval, qint32 sdbtsize)
{
    // The count of voice bytes used must lie inside the buffer handed over.
    if (sdbtsize < 0 || sdbtsize > soundbts.size())
        return {};
    const QByteArray unit = crt_RawUnit(chetype, SDTYPE_ILBC, soundbts.left(sdbtsize), tmval, msgbts);
    // Must be caught here: zlib packs an empty input into a valid, non-empty stream, which would
    // then pass for a recording.
    if (unit.isEmpty())
        return {};
    return crt_CompsMsgData(unit);
}

QByteArray TTenroRecdUtils::crt_TENROMsgUnit(const QByteArray &msg1, const QByteArray &msg2, qsizetype msg2size)
{
    // With 10 bytes in msg2, a size of 25 takes all 10 and -1 takes none.
    return msg1 + msg2.left(std::clamp<qsizetype>(msg2size, 0, msg2.size()));
}

QByteArray TTenroRecdUtils::crt_TENROMsgUnit(const QByteArray &msg1, const QByteArray &msg2)
{
    return msg1 + msg2;
}

QByteArray TTenroRecdUtils::crt_CompsMsgData(const QByteArray &msgbts)
{
    // compressBound is the worst case, so the output cannot run out of room. outlen goes in as the
    // capacity and comes back as the packed size.
    uLongf outlen = compressBound(uLong(msgbts.size()));
    QByteArray out(qsizetype(outlen), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef *>(out.data()), &outlen,
                             reinterpret_cast<const Bytef *>(msgbts.constData()), uLong(msgbts.size()), 9);
    if (rc != Z_OK)
        return {};
    out.resize(qsizetype(outlen));
    return out;
}

// ---- reading ----

QByteArray TTenroRecdUtils::crt_DeCompsMsgData(const QByteArray &msgbts, qsizetype maxout)
{
    // inflateInit reads the allocator and input fields, so they must be set beforehand; zeros
    // choose zlib's own allocator.
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw ERecdDamaged("the inflater could not start");
    struct EndGuard
    {
        z_stream *z;
        ~EndGuard() { inflateEnd(z); }
    } guard{&zs};

    // One byte of room past the bound tells a stream that ends at the bound from one that goes on.
    const qsizetype cap = std::max<qsizetype>(maxout, 0) + 1;
    // zlib counts in uInt, so input and output are handed over in pieces of at most 1 GiB.
    constexpr qsizetype STEP = qsizetype(1) << 30;
    const char *src = msgbts.constData();
    qsizetype inleft = msgbts.size();
    QByteArray out;
    qsizetype used = 0;
    for (;;) {
        if (zs.avail_in == 0 && inleft > 0) {
            const qsizetype n = std::min(inleft, STEP);
            zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(src));
            zs.avail_in = uInt(n);
            src += n;
            inleft -= n;
        }
        if (used == out.size()) {
            if (used >= cap)
                throw ERecdDamaged("the recording inflates past its size limit");
            // Starts at 64 KiB and doubles up to the cap: a maxout of 100000 gives 65536, then
            // 100001 bytes.
            out.resize(std::min(cap, std::max<qsizetype>(64 * 1024, used * 2)));
        }
        const qsizetype room = std::min(out.size() - used, STEP);
        // Set again each round, since resize may have moved the buffer.
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        zs.avail_out = uInt(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        used += room - qsizetype(zs.avail_out);
        if (used > maxout)
            throw ERecdDamaged("the recording inflates past its size limit");
        if (rc == Z_STREAM_END)
            break;
        // Z_BUF_ERROR is left out because it only means no progress; the next round brings input
        // or room, or the test below ends the loop.
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR || rc == Z_MEM_ERROR)
            throw ERecdDamaged("the compressed recording is damaged");
        // Output room left but no input to fill it: the stream stops before its end.
        if (zs.avail_in == 0 && inleft == 0 && zs.avail_out > 0)
            throw ERecdDamaged("the compressed recording is truncated");
    }
    out.resize(used);
    return out;
}

void TTenroRecdUtils::crt_DeCompsMsgData2(const QByteArray &msgbts, QByteArray &outbts, qsizetype maxout)
{
    // A throw comes before the assignment, so outbts then keeps its old content.
    outbts = crt_DeCompsMsgData(msgbts, maxout);
}

int TTenroRecdUtils::chkDataType_Snd(const QByteArray &msgbts, qsizetype stpos)
{
    if (stpos < 0 || msgbts.size() - 4 < stpos)
        return -1;
    if (Is_SdType_Gsm(msgbts, stpos))
        return SDTYPE_GSM;
    if (Is_SdType_ILBC(msgbts, stpos))
        return SDTYPE_PCM;
    if (Is_SdType_ILBC_New(msgbts, stpos))
        return SDTYPE_ILBC;
    return -1;
}

bool TTenroRecdUtils::Is_SdType_Gsm(const QByteArray &msgbts, qsizetype stpos)
{
    return tag_At(msgbts, stpos, TAG_GSM);
}

// The type follows the tag, not the method name: chkDataType_Snd reports this match as SDTYPE_PCM,
// and that of Is_SdType_ILBC_New as SDTYPE_ILBC.
bool TTenroRecdUtils::Is_SdType_ILBC(const QByteArray &msgbts, qsizetype stpos)
{
    return tag_At(msgbts, stpos, TAG_PCM);
}

bool TTenroRecdUtils::Is_SdType_ILBC_New(const QByteArray &msgbts, qsizetype stpos)
{
    return tag_At(msgbts, stpos, TAG_ILBC);
}

// The result decides: sdtype is left untouched for a unit of 12 bytes or less, and may hold a type
// although -1 is returned, for instance when the kind is unknown.
int TTenroRecdUtils::checkDataType(const QByteArray &msgbts, int &sdtype)
{
    if (msgbts.size() <= 12)
        return -1;
    const qint32 s = rd32(msgbts, OFS_SNDLEN);
    sdtype = s < 0 ? -1 : chkDataType_Snd(msgbts, OFS_SOUND + qsizetype(s));
    // A sound length that leaves no room for the time value makes the unit unreadable.
    if (sound_Len(msgbts) < 0)
        return -1;
    const int kind = quint8(msgbts.at(0));
    if (sdtype >= 1 && kind >= RECD_GO && kind <= RECD_ICHESS)
        return kind;
    return -1;
}

QByteArray TTenroRecdUtils::get_SoundData(const QByteArray &vdbts, int sdtype)
{
    // sdtype is not compared with the unit's own tag. An empty sound and a damaged length both
    // give an empty array.
    if (!Is_SdType_Ok(sdtype) || vdbts.size() <= 4)
        return {};
    const qint64 s = sound_Len(vdbts);
    if (s <= 0)
        return {};
    return vdbts.mid(OFS_SOUND, qsizetype(s));
}

void TTenroRecdUtils::set_SoundData2(const QByteArray &vdbts, int sdtype, QByteArray &sdbts, IVoiceCodec *decoder)
{
    sdbts.clear();
    const QByteArray snd = get_SoundData(vdbts, sdtype);
    if (snd.isEmpty())
        return;
    if (sdtype != SDTYPE_ILBC) {
        sdbts = snd;
        return;
    }
    // The decoded size, two bytes a sample, is worked out first so that the limit applies before
    // any decoding; ten frames of 160 samples would make 3200 bytes. An incomplete last frame does
    // not count.
    const qsizetype pcmlen = snd.size() / IVoiceCodec::FRAME_BYTES * IVoiceCodec::FRAME_SAMPLES * 2;
    if (!decoder || pcmlen > MAX_PcmBytes || !decoder->ilbc_init())
        return;
    qsizetype got = 0;
    sdbts = TTenroVoiceFrames::ilbc_DecodeFrames(*decoder, snd, snd.size(), got);
}

qint32 TTenroRecdUtils::get_RecTmVal(const QByteArray &vdbts)
{
    const qint64 s = sound_Len(vdbts);
    if (s < 0)
        return -1;
    return rd32(vdbts, qsizetype(9 + s));
}

// Tolerant reading: a bad frame length ends the loop and the messages before it are returned,
// while read_RecdUnit refuses the whole unit. Only parsed messages count towards MAX_Frames here.
std::vector<std::unique_ptr<TTENRONETSERMessage>> TTenroRecdUtils::get_MSGData(const QByteArray &vdbts)
{
    std::vector<std::unique_ptr<TTENRONETSERMessage>> out;
    const qint64 s = sound_Len(vdbts);
    if (s < 0)
        return out;
    qsizetype pos = HEAD_BYTES + qsizetype(s);
    while (vdbts.size() - pos > 4 && int(out.size()) < MAX_Frames) {
        const qint32 len = rd32(vdbts, pos);
        if (len < 0 || len > vdbts.size() - pos - 4 || len > MAX_FrameBytes)
            break; // the frame runs past the end: the rest is damaged
        auto msg = std::make_unique<TTENRONETSERMessage>(vdbts.constData() + pos, qsizetype(len) + 4);
        if (msg->MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
            out.push_back(std::move(msg));
        pos += qsizetype(len) + 4;
    }
    return out;
}

bool TTenroRecdUtils::read_RecdUnit(const QByteArray &unit, TTenroRecdUnit &out, QString *errtxt)
{
    if (unit.size() < HEAD_BYTES) {
        set_Err(errtxt, "The recording is too short.");
        return false;
    }
    // Filled apart and moved to out at the end, so a failure leaves out as it was.
    TTenroRecdUnit rd;
    rd.chetype = quint8(unit.at(0));
    if (rd.chetype < RECD_GO || rd.chetype > RECD_ICHESS) {
        set_Err(errtxt, "The recording is of an unknown game kind.");
        return false;
    }
    const qint64 s = sound_Len(unit);
    if (s < 0) {
        set_Err(errtxt, "The recording's sound runs past its end.");
        return false;
    }
    rd.sdtype = chkDataType_Snd(unit, OFS_SOUND + qsizetype(s));
    if (!Is_SdType_Ok(rd.sdtype)) {
        set_Err(errtxt, "The recording's sound is of an unknown type.");
        return false;
    }
    rd.sound = unit.mid(OFS_SOUND, qsizetype(s));
    rd.tmval = rd32(unit, qsizetype(9 + s));
    qsizetype pos = HEAD_BYTES + qsizetype(s);
    // Trailing bytes too few for a frame length were always ignored.
    while (unit.size() - pos > 4) {
        const qint32 len = rd32(unit, pos);
        // Checked before the length is used: with 20 bytes left a frame may claim 16 at most, as
        // its length field takes 4.
        if (len < 0 || len > unit.size() - pos - 4) {
            set_Err(errtxt, "The recording's actions are truncated.");
            return false;
        }
        if (len > MAX_FrameBytes) {
            set_Err(errtxt, "The recording holds an action too long to be one.");
            return false;
        }
        // Dropped frames count too, so a unit full of unreadable ones also meets the limit.
        if (rd.frames.size() + rd.dropped >= MAX_Frames) {
            set_Err(errtxt, "The recording holds too many actions.");
            return false;
        }
        const QByteArray frame = unit.mid(pos, qsizetype(len) + 4);
        if (TTENRONETSERMessage(frame).MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
            rd.frames.append(frame);
        else
            ++rd.dropped;
        pos += qsizetype(len) + 4;
    }
    out = std::move(rd);
    return true;
}

bool TTenroRecdUtils::load_RecdData(const QByteArray &cmdata, TTenroRecdUnit &out, QString *errtxt, int wantkind,
                                    qsizetype maxout)
{
    QByteArray unit;
    try {
        unit = crt_DeCompsMsgData(cmdata, maxout);
    } catch (const ERecdDamaged &e) {
        if (errtxt)
            *errtxt = QString::fromUtf8(e.what());
        return false;
    }
    TTenroRecdUnit rd;
    if (!read_RecdUnit(unit, rd, errtxt))
        return false;
    // A wantkind of 0 takes any game.
    if (wantkind != 0 && rd.chetype != wantkind) {
        set_Err(errtxt, "The recording is of another game.");
        return false;
    }
    out = std::move(rd);
    return true;
}

bool TTenroRecdUtils::load_RecdFile(const QString &path, TTenroRecdUnit &out, QString *errtxt, int wantkind)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (errtxt)
            *errtxt = f.errorString();
        return false;
    }
    if (f.size() > MAX_UnitBytes) {
        set_Err(errtxt, "The recording file is too large.");
        return false;
    }
    // Asks for at most one byte past the limit, so the read stays bounded even if the file has
    // grown since size() was read.
    const QByteArray data = f.read(MAX_UnitBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        if (errtxt)
            *errtxt = f.errorString();
        return false;
    }
    return load_RecdData(data, out, errtxt, wantkind);
}

bool TTenroRecdUtils::save_RecdFile(const QString &path, const QByteArray &cmdata, QString *errtxt)
{
    if (cmdata.isEmpty()) {
        set_Err(errtxt, "There is no recording to save.");
        return false;
    }
    const QFileInfo fi(path);
    // mkpath also makes missing parents and succeeds when the folder exists.
    if (!QDir().mkpath(fi.absolutePath())) {
        set_Err(errtxt, "The recording's folder cannot be made.");
        return false;
    }
    return TTenroSaveFile::write_Whole(path, cmdata, errtxt);
}

QString TTenroRecdUtils::rec_ClockText(qint32 seconds)
{
    return seconds <= 0 ? QStringLiteral("00:00:00") : TTenroUtils::get_TimeStringShow(seconds);
}

QString TTenroRecdUtils::get_RecdFileExt(int chetype)
{
    switch (chetype) {
    case RECD_GO: return QStringLiteral("sgd");
    case RECD_CCHESS: return QStringLiteral("cgd");
    case RECD_ICHESS: return QStringLiteral("igd");
    default: return {};
    }
}

QString TTenroRecdUtils::get_RecdFileFilter(int chetype)
{
    const QString ext = get_RecdFileExt(chetype);
    if (ext.isEmpty())
        return {};
    // arg fills both places from the one extension; for Go this gives (*.sgd)|*.sgd.
    return QStringLiteral("(*.%1)|*.%1").arg(ext);
}

QString TTenroRecdUtils::get_RecdFolder(const QString &progdir)
{
    // Only names the folder; save_RecdFile makes it when it writes.
    return QDir(progdir).filePath(QStringLiteral("self"));
}
