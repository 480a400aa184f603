/*
 * Checks the stored form of a recording by building units, damaging them and reading them back.
 * Game kind, sound, a sound tag, a time value and action frames are joined into one raw unit,
 * compressed with zlib and saved; reading runs the same path backwards. Most expectations are
 * fixed bytes or sizes, so a change made to both writer and reader still shows up. The damage
 * tests work at three depths: the compressed stream, the head of the unit and the frames behind
 * it. The last tests feed older unit layouts through the converters, with a fake save target in
 * place of the file dialog.
 */
#include "CFullDisk.h"
#include "CKeptRecdUnit.h"
#include "CRecdTestUtils.h"
#include "CTenroRecdUtils.h"
#include "IRecdSaveTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace recdtest;

namespace {

// The first four bytes give the length of what follows, big-endian: 0x26 is 38, so the frame takes
// 42 bytes in all. Inside, 0x19 is the message type 25 and 0x6D the head operation 109; the two 05
// entries of length zero are Nulls, the first of them the body.
const QByteArray GO_NEXT_25 = hex("00000026 30 00000021 02 00000004 00000019 30 00000009 02 00000004 0000006D"
                                  " 05 00000000 05 00000000");
// In this order the tags are reported as sound types 1, 2 and 3.
const QByteArray TAG_GSM = hex("0004B527");
const QByteArray TAG_PCM = hex("013303D0");
const QByteArray TAG_ILBC = hex("01332D27");

// With n bytes of sound the tag starts at 5 + n, the time value at 9 + n and the actions at 13 +
// n, so a unit without sound has a 13-byte head. The length field is taken from the sound itself;
// cases that need a wrong length put their bytes together by hand.
QByteArray unit(int kind, const QByteArray &sound, const QByteArray &tag, qint32 tm, const QByteArray &acts)
{
    return QByteArray(1, char(kind)) + be32(qint32(sound.size())) + sound + tag + be32(tm) + acts;
}

// Four well-formed frames of different kinds, the count that the round-trip and conversion tests
// expect back.
QByteArray sample_Actions()
{
    return TTenroRecdUtils::crtMsgBts_IniA(19, {{1, 3, 3}}, {{QChar('A'), 4, 4}})
           + TTenroRecdUtils::crtMsgBts_GoStone(5, 15, 15, 2) + TTenroRecdUtils::crtMsgBts_ShowTxt(9, "\u4f60\u597d")
           + GO_NEXT_25;
}

// The pattern wraps at 256 and repeats only after 256 bytes, so sound that comes back shifted by a
// few bytes does not compare equal.
QByteArray voice(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7);
    return b;
}

} // namespace

// The byte layout of a unit and of one action frame, as peers and stored files have them.
TEST(RecdUnit, LayoutOfFrameAndUnit)
{
    // The builder and the parser are each held to the same literal bytes; checking them only
    // against each other would let a shared mistake pass.
    EXPECT_EQ(TTenroRecdUtils::crtMsgBts_GoNext(25), GO_NEXT_25);
    TTENRONETSERMessage m(GO_NEXT_25);
    ASSERT_EQ(m.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    EXPECT_EQ(m.MSG_Type->get_Value(), 25);
    EXPECT_EQ(m.get_Head_Operation(), 109);
    EXPECT_EQ(m.MSG_Body->get_Type(), SER_TAG_NULL);

    // The time 600 comes back as 00000258, and the empty sound leaves a zero length directly
    // before the tag.
    const QByteArray cm = TTenroRecdUtils::crt_HanvoRecData(1, {}, GO_NEXT_25, 600, 0);
    ASSERT_GE(cm.size(), 2);
    EXPECT_EQ(quint8(cm[0]), 0x78); // zlib header, best compression
    EXPECT_EQ(quint8(cm[1]), 0xDA);
    const QByteArray raw = TTenroRecdUtils::crt_DeCompsMsgData(cm);
    // 13 bytes of head and the 42-byte frame.
    EXPECT_EQ(raw.size(), 55);
    EXPECT_EQ(raw.left(13), hex("01 00000000 01332D27 00000258"));
    EXPECT_EQ(raw.mid(13), GO_NEXT_25);
}

// Written to a file and read back: every field as it went in.
TEST(RecdUnit, FileRoundTrip)
{
    QTemporaryDir tmp;
    // 461 bytes, five more than twelve 38-byte voice frames: storage has to keep the odd tail, as
    // only decoding works in whole frames.
    const QByteArray snd = voice(38 * 12 + 5);
    const QByteArray acts = sample_Actions();
    // Each kind has its own file extension, so the three passes leave three files, which the count
    // after the loop relies on.
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        const QString path =
            TTenroRecdUtils::get_RecdFolder(tmp.path()) + "/lesson." + TTenroRecdUtils::get_RecdFileExt(kind);
        // The writer hands over its whole buffer and the count of bytes used.
        const QByteArray cm =
            TTenroRecdUtils::crt_HanvoRecData(kind, snd + QByteArray(100, 'x'), acts, 1234, qint32(snd.size()));
        QString err;
        ASSERT_TRUE(TTenroRecdUtils::save_RecdFile(path, cm, &err)) << err.toStdString();
        TTenroRecdUnit rd;
        // The last argument is the game kind the caller expects; a file of another kind is
        // refused, as the end of this test shows.
        ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(path, rd, &err, kind)) << err.toStdString();
        EXPECT_EQ(rd.chetype, kind);
        EXPECT_EQ(rd.sdtype, TTenroRecdUtils::SDTYPE_ILBC);
        EXPECT_EQ(rd.sound, snd);
        EXPECT_EQ(rd.tmval, 1234);
        EXPECT_EQ(rd.frames.size(), 4);
        EXPECT_EQ(rd.dropped, 0);
        // The kept frames put together again must give the action part byte for byte, length
        // fields included.
        EXPECT_EQ(rd.get_ActionBytes(), acts);

        // The single-purpose readers find their way through the raw unit from its bytes alone and
        // have to agree with what load_RecdFile filled in.
        const QByteArray raw = TTenroRecdUtils::crt_DeCompsMsgData(cm);
        int sdtype = 0;
        EXPECT_EQ(TTenroRecdUtils::checkDataType(raw, sdtype), kind);
        EXPECT_EQ(sdtype, 3);
        EXPECT_EQ(TTenroRecdUtils::get_RecTmVal(raw), 1234);
        EXPECT_EQ(TTenroRecdUtils::get_SoundData(raw, sdtype), snd);
        const auto msgs = TTenroRecdUtils::get_MSGData(raw);
        // An assertion and not an expectation, because the lines below index up to msgs[3].
        ASSERT_EQ(msgs.size(), 4u);
        EXPECT_EQ(msgs[0]->MSG_Type->get_Value(), 0);
        EXPECT_EQ(msgs[1]->MSG_Type->get_Value(), 5);
        EXPECT_EQ(render(*msgs[2]->MSG_Body), QString("S'\u4f60\u597d'"));
        EXPECT_EQ(msgs[3]->get_Head_Operation(), 109);
    }
    // Only the saved files are left: no temporary file beside them.
    EXPECT_EQ(QDir(TTenroRecdUtils::get_RecdFolder(tmp.path())).entryList(QDir::Files).size(), 3);
    TTenroRecdUnit rd;
    EXPECT_FALSE(TTenroRecdUtils::load_RecdFile(TTenroRecdUtils::get_RecdFolder(tmp.path()) + "/lesson.sgd", rd,
                                                nullptr, 2)); // of another game
}

TEST(RecdUnit, BuildRefusals)
{
    // Kinds run from 1 to 3, so 0 and 4 are the nearest values outside. An empty result is how the
    // builder reports a refusal.
    EXPECT_TRUE(TTenroRecdUtils::crt_HanvoRecData(0, {}, GO_NEXT_25, 1, 0).isEmpty());
    EXPECT_TRUE(TTenroRecdUtils::crt_HanvoRecData(4, {}, GO_NEXT_25, 1, 0).isEmpty());
    // A used count past the buffer, or below zero, would copy bytes that are not there.
    EXPECT_TRUE(TTenroRecdUtils::crt_HanvoRecData(1, voice(10), {}, 1, 11).isEmpty());
    EXPECT_TRUE(TTenroRecdUtils::crt_HanvoRecData(1, voice(10), {}, 1, -1).isEmpty());
    // The third argument limits how much of the second part is appended: 2 takes "cd" of "cde", 9
    // is cut to the three bytes present, and leaving it out takes them all.
    EXPECT_EQ(TTenroRecdUtils::crt_TENROMsgUnit("ab", "cde", 2), QByteArray("abcd"));
    EXPECT_EQ(TTenroRecdUtils::crt_TENROMsgUnit("ab", "cde", 9), QByteArray("abcde"));
    EXPECT_EQ(TTenroRecdUtils::crt_TENROMsgUnit("ab", "cde"), QByteArray("abcde"));

    // An empty recording is not written over a file, and leaves none behind.
    QTemporaryDir tmp;
    const QString path = tmp.filePath("x.sgd");
    QString err;
    // A refused build returns empty bytes, so this check also keeps a caller that ignored the
    // refusal from leaving an empty file.
    EXPECT_FALSE(TTenroRecdUtils::save_RecdFile(path, {}, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(TTenroRecdUtils::get_RecdFileFilter(3), QString("(*.igd)|*.igd"));
    EXPECT_TRUE(TTenroRecdUtils::get_RecdFileExt(0).isEmpty());
}

// A short lesson recording saved on a full disk: the save fails, no file is left, and the
// recording stays held, so that it can be written once there is room (or to another file).
TEST(RecdUnit, AShortRecordingOnAFullDiskIsKept)
{
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    // Built before the disk is filled, so that the failure below can only come from writing.
    const QByteArray cm = TTenroRecdUtils::crt_HanvoRecData(1, voice(38 * 50), sample_Actions(), 1000, 38 * 50);
    ASSERT_GT(cm.size(), 100);
    // A recording this small may fit whole into a write buffer, in which case the full disk is
    // noticed only at the flush or close; the save has to report that too.
    ASSERT_LT(cm.size(), 16 * 1024);
    ASSERT_TRUE(disk.fill());
    const QString path = disk.path("lesson.sgd");
    TKeptRecdUnit kept;
    QString err;
    EXPECT_FALSE(kept.keep_AndWrite(path, cm, &err));
    EXPECT_FALSE(err.isEmpty());
    // The failed write must not let go of the data, which is the only copy once the caller's
    // buffer is gone.
    EXPECT_TRUE(kept.is_Kept());
    EXPECT_FALSE(QFile::exists(path));
    // Removing one filler file makes the room for the second attempt.
    ASSERT_TRUE(QFile::remove(disk.path("filler1")));
    // This call gets a path and no data, so what it writes can only be the unit held since the
    // failed attempt.
    EXPECT_TRUE(kept.write(path, &err)) << err.toStdString();
    EXPECT_FALSE(kept.is_Kept());
    // Loading the file shows that the held bytes were written whole, not just that a file
    // appeared.
    TTenroRecdUnit rd;
    EXPECT_TRUE(TTenroRecdUtils::load_RecdFile(path, rd, &err, 1)) << err.toStdString();
}

TEST(RecdUnit, CheckDataTypeCases)
{
    // sdtype starts at 99 to tell three results apart. It stays 99 when the unit is shorter than
    // the 13-byte head, becomes -1 when the sound length or the tag is bad, and holds the real
    // type when the tag was read but the kind or the time value fails. In the last case 4 bytes of
    // sound put the tag at 9 to 12, which leaves 2 of the 4 bytes the time value needs.
    struct Case
    {
        const char *name;
        QByteArray unit;
        int kind;
        int sdtype; // 99: left alone
    };
    const Case cases[] = {
        {"12 bytes", QByteArray(1, 1) + be32(0) + TAG_ILBC + QByteArray(3, 0), -1, 99},
        {"13 bytes, no sound", unit(1, {}, TAG_ILBC, 0, {}), 1, 3},
        {"gsm chess", unit(3, voice(65), TAG_GSM, 1, {}), 3, 1},
        {"pcm chinese chess", unit(2, voice(320), TAG_PCM, 1, GO_NEXT_25), 2, 2},
        {"game kind 0", unit(0, {}, TAG_ILBC, 0, {}), -1, 3},
        {"game kind 4", unit(4, {}, TAG_ILBC, 0, {}), -1, 3},
        {"unknown tag", unit(1, voice(4), hex("01332D28"), 0, {}), -1, -1},
        {"negative sound length", QByteArray(1, 1) + be32(-5) + TAG_ILBC + be32(0) + GO_NEXT_25, -1, -1},
        {"sound past the end", QByteArray(1, 1) + be32(1000) + TAG_ILBC + be32(0) + GO_NEXT_25, -1, -1},
        // The tag fits but the time value does not.
        {"no time value", QByteArray(1, 1) + be32(4) + "abcd" + TAG_ILBC + "xy", -1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int sdtype = 99;
        EXPECT_EQ(TTenroRecdUtils::checkDataType(c.unit, sdtype), c.kind);
        EXPECT_EQ(sdtype, c.sdtype);
        TTenroRecdUnit rd;
        QString err;
        // read_RecdUnit has to accept exactly the units that checkDataType accepts, and give an
        // error text exactly when it refuses.
        EXPECT_EQ(TTenroRecdUtils::read_RecdUnit(c.unit, rd, &err), c.kind > 0);
        EXPECT_EQ(err.isEmpty(), c.kind > 0);
        if (c.kind < 0) {
            // Readers give nothing rather than reading past the end.
            EXPECT_EQ(rd.chetype, -1);
            EXPECT_TRUE(TTenroRecdUtils::get_MSGData(c.unit).empty());
        }
    }
    // A sound length of 1000 puts the time value far outside the unit, and -1 is the answer for a
    // time that cannot be read.
    EXPECT_EQ(TTenroRecdUtils::get_RecTmVal(QByteArray(1, 1) + be32(1000) + TAG_ILBC + be32(7)), -1);
    EXPECT_EQ(TTenroRecdUtils::get_RecTmVal(unit(1, {}, TAG_ILBC, 7, {})), 7);
    EXPECT_EQ(TTenroRecdUtils::chkDataType_Snd(TAG_PCM, 0), 2);
    // From offset 1 only three of the tag's four bytes are left, and a negative offset is refused
    // as well.
    EXPECT_EQ(TTenroRecdUtils::chkDataType_Snd(TAG_PCM, 1), -1);
    EXPECT_EQ(TTenroRecdUtils::chkDataType_Snd(TAG_PCM, -1), -1);
}

// The action part: which frames are read, which dropped, where reading stops.
namespace {
// Runs both readers over one unit, since they treat damage differently: get_MSGData lists the
// frames up to the point where it must stop, while read_RecdUnit refuses the whole unit. A
// readable of -1 stands for that refusal, and dropped is then not compared.
void expect_Actions(const QByteArray &u, int listed, int readable, int dropped)
{
    EXPECT_EQ(int(TTenroRecdUtils::get_MSGData(u).size()), listed);
    TTenroRecdUnit rd;
    // A marker value, to show that a refused unit leaves the caller's object as it was.
    rd.tmval = 77;
    QString err;
    const bool ok = TTenroRecdUtils::read_RecdUnit(u, rd, &err);
    EXPECT_EQ(ok, readable >= 0);
    if (ok) {
        EXPECT_EQ(rd.frames.size(), readable);
        EXPECT_EQ(rd.dropped, dropped);
    } else {
        EXPECT_EQ(rd.tmval, 77); // nothing of a damaged unit is handed out
        EXPECT_FALSE(err.isEmpty());
    }
}
} // namespace

TEST(RecdUnit, ActionFrameCases)
{
    // Its length field is right, so a reader can step over it to the next frame; only the content
    // fails to parse.
    const QByteArray bad = be32(5) + hex("0500000000"); // a Null, not a Sequence of four
    const QByteArray stone = TTenroRecdUtils::crtMsgBts_GoStone(3, 1, 2, 1);
    struct Case
    {
        const char *name;
        QByteArray acts;
        int listed;   // get_MSGData
        int readable; // read_RecdUnit: frames kept, -1 refused
        int dropped;
    };
    // A frame whose extent is known is dropped and counted, and reading goes on. Once the length
    // itself cannot be followed, the start of the next frame is unknown and the unit is refused.
    // The truncated frame announces 38 bytes but has 26 after its length field. The huge length
    // would pass the 32-bit limit if the position were added to it in 32 bits. Four bytes at the
    // very end are ignored without being counted.
    const Case cases[] = {
        {"empty", {}, 0, 0, 0},
        {"only frames that do not parse", bad + bad, 0, 0, 2},
        {"bad frame between good ones", stone + bad + GO_NEXT_25, 2, 2, 1},
        {"zero length frame", stone + be32(0) + GO_NEXT_25, 2, 2, 1},
        {"four trailing bytes", stone + hex("00000001"), 1, 1, 0},
        {"truncated last frame", stone + GO_NEXT_25.left(30), 1, -1, 0},
        {"negative frame length", stone + be32(-2) + GO_NEXT_25, 1, -1, 0},
        {"huge frame length", stone + be32(0x7FFFFFF0) + GO_NEXT_25, 1, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expect_Actions(unit(1, voice(38), TAG_ILBC, 10, c.acts), c.listed, c.readable, c.dropped);
    }
    // A frame longer than any action is damage, even when its bytes are all there.
    const QByteArray longtxt(TTenroRecdUtils::MAX_FrameBytes, 'a');
    // The text alone is as long as the limit, so the headers around it push the frame over.
    const QByteArray big = ser_Message(1, 117, ser_Str(QString::fromLatin1(longtxt)))->create_NETMessage();
    expect_Actions(unit(1, {}, TAG_ILBC, 1, stone + big + stone), 1, -1, 0);
    // 40 bytes are left for the headers around the text. The assertion below subtracts 4 because
    // the length field is not part of the length it gives.
    const QByteArray fits =
        ser_Message(1, 117, ser_Str(QString::fromLatin1(longtxt.left(longtxt.size() - 40))))->create_NETMessage();
    ASSERT_LE(fits.size() - 4, TTenroRecdUtils::MAX_FrameBytes);
    expect_Actions(unit(1, {}, TAG_ILBC, 1, stone + fits), 2, 2, 0);
}

TEST(RecdUnit, InflateFailures)
{
    const QByteArray good = TTenroRecdUtils::crt_CompsMsgData(unit(1, voice(3000), TAG_ILBC, 5, sample_Actions()));
    QByteArray flipped = good;
    // Two neighbouring bytes change in the middle of the stream, so the zlib header stays valid
    // and the damage is met only while inflating or at the checksum.
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x5A);
    flipped[good.size() / 2 + 1] = char(flipped[good.size() / 2 + 1] ^ 0xA5);
    // Eight MiB of zeros shrink to a few KB, so the size of the input says nothing about the size
    // of the output; the bound has to be applied while inflating.
    const QByteArray bomb = TTenroRecdUtils::crt_CompsMsgData(QByteArray(8 * 1024 * 1024, '\0'));
    EXPECT_LT(bomb.size(), 20000);
    struct Case
    {
        const char *name;
        QByteArray data;
        qsizetype maxout;
    };
    // Cutting 6 bytes removes the four-byte checksum and the last two bytes of the compressed
    // data, so the stream never reaches its end. The final case inflates to 1001 bytes against a
    // bound of 1000.
    const Case cases[] = {
        {"empty", {}, 1 << 20},
        {"not zlib", QByteArray("plain text, not a recording"), 1 << 20},
        {"damaged", flipped, 1 << 20},
        {"truncated", good.left(good.size() - 6), 1 << 20},
        {"header only", good.left(2), 1 << 20},
        {"past the bound", bomb, 1 << 20},
        {"one byte past the bound", TTenroRecdUtils::crt_CompsMsgData(QByteArray(1001, 'a')), 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(TTenroRecdUtils::crt_DeCompsMsgData(c.data, c.maxout), ERecdDamaged);
        // The output is replaced only after success; a caller keeps what it had when the call
        // throws.
        QByteArray out("kept");
        EXPECT_THROW(TTenroRecdUtils::crt_DeCompsMsgData2(c.data, out, c.maxout), ERecdDamaged);
        EXPECT_EQ(out, QByteArray("kept"));
        TTenroRecdUnit rd;
        QString err;
        // Here the exception must not get out: load_RecdData turns it into false with an error
        // text and leaves the unit unfilled.
        EXPECT_FALSE(TTenroRecdUtils::load_RecdData(c.data, rd, &err, 0, c.maxout));
        EXPECT_FALSE(err.isEmpty());
        EXPECT_EQ(rd.chetype, -1);
    }
    // A stream that ends exactly at the bound is whole.
    EXPECT_EQ(
        TTenroRecdUtils::crt_DeCompsMsgData(TTenroRecdUtils::crt_CompsMsgData(QByteArray(1000, 'a')), 1000).size(),
        1000);
    // Large but honest data inflates in full.
    EXPECT_EQ(TTenroRecdUtils::crt_DeCompsMsgData(bomb).size(), 8 * 1024 * 1024);
}

TEST(RecdUnit, SoundData)
{
    TFakeVoiceCodec codec;
    // Two whole frames and 10 bytes of a third.
    QByteArray snd(38 * 2 + 10, '\0');
    // Low byte first, so this is the sample 0x1234. The fake codec repeats a frame's first two
    // bytes as its first sample and gives the frame's index as the second, which shows which frame
    // each block of output came from.
    snd[0] = 0x34;
    snd[1] = 0x12;
    snd[38] = char(0xFF);
    snd[39] = char(0x7F);
    const QByteArray u = unit(1, snd, TAG_ILBC, 1, {});
    QByteArray pcm("old");
    TTenroRecdUtils::set_SoundData2(u, 3, pcm, &codec);
    // Two whole frames give 320 bytes each; the 10 bytes of the third give nothing.
    ASSERT_EQ(pcm.size(), 2 * 320);
    EXPECT_EQ(codec.inits, 1);
    EXPECT_EQ(pcm.left(4), hex("3412 0000")); // little-endian samples, frame index 0
    EXPECT_EQ(pcm.mid(320, 4), hex("FF7F 0100"));
    // Without a codec voice frames cannot be decoded, and the earlier samples are cleared so that
    // they are not played again.
    TTenroRecdUtils::set_SoundData2(u, 3, pcm, nullptr);
    EXPECT_TRUE(pcm.isEmpty());

    // PCM is handed out as stored, so no codec is needed. The type argument decides: the same unit
    // asked for as type 0 gives nothing.
    const QByteArray p = unit(2, voice(640), TAG_PCM, 1, {});
    TTenroRecdUtils::set_SoundData2(p, 2, pcm, nullptr);
    EXPECT_EQ(pcm, voice(640));
    TTenroRecdUtils::set_SoundData2(p, 0, pcm, nullptr);
    EXPECT_TRUE(pcm.isEmpty());

    const QByteArray nosnd = unit(1, {}, TAG_ILBC, 4, GO_NEXT_25);
    EXPECT_TRUE(TTenroRecdUtils::get_SoundData(nosnd, 3).isEmpty());
    TTenroRecdUtils::set_SoundData2(nosnd, 3, pcm, &codec);
    EXPECT_TRUE(pcm.isEmpty());
    EXPECT_EQ(TTenroRecdUtils::get_RecTmVal(nosnd), 4);
    EXPECT_TRUE(TTenroRecdUtils::get_SoundData(QByteArray(1, 1) + be32(9999) + TAG_ILBC + be32(1), 3).isEmpty());
}

namespace {
// Stands in for the save dialog: it keeps the filter it was asked with and answers with a preset
// path, where an empty path means cancelled.
class TFakeSaveTarget : public IRecdSaveTarget
{
public:
    QString path;
    QString filter;
    QString ask_SavePath(const QString &f) override
    {
        filter = f;
        return path;
    }
};
} // namespace

TEST(RecdUnit, ConvertOldestLayout)
{
    QTemporaryDir tmp;
    TFakeSaveTarget target;
    target.path = tmp.filePath("conv.cgd");
    // 4975 bytes. The oldest layout has no time value, so the converter has to take it from the
    // sound: GSM runs at 1625 bytes a second, 4975 / 1625 gives 3, and the 100 bytes left over do
    // not count.
    const QByteArray gsm = voice(1625 * 3 + 100);
    const QByteArray acts = sample_Actions();
    // Neither tag nor time value: the actions follow the sound directly.
    const QByteArray old = QByteArray(1, 2) + be32(qint32(gsm.size())) + gsm + acts;
    ASSERT_TRUE(TTenroRecdUtils::traOldToNew(TTenroRecdUtils::crt_CompsMsgData(old), &target));
    EXPECT_EQ(target.filter, QString("(*.cgd)|*.cgd"));
    TTenroRecdUnit rd;
    // No expected kind is passed, so the kind is taken from the file and checked below.
    ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(target.path, rd));
    EXPECT_EQ(rd.chetype, 2);
    EXPECT_EQ(rd.sdtype, 1);
    EXPECT_EQ(rd.sound, gsm);
    EXPECT_EQ(rd.tmval, 3);
    EXPECT_EQ(rd.get_ActionBytes(), acts);

    // A unit that already has its tag is not converted a second time; damaged data fails.
    const QByteArray again = TTenroRecdUtils::crt_CompsMsgData(unit(2, gsm, TAG_GSM, 3, acts));
    EXPECT_FALSE(TTenroRecdUtils::traOldToNew(again, &target));
    EXPECT_FALSE(TTenroRecdUtils::traOldToNew("junk", &target));
    // Cancelling the dialog is no failure.
    target.path.clear();
    EXPECT_TRUE(TTenroRecdUtils::traOldToNew(TTenroRecdUtils::crt_CompsMsgData(old), &target));
}

TEST(RecdUnit, ConvertPcmToVoiceFrames)
{
    QTemporaryDir tmp;
    TFakeSaveTarget target;
    target.path = tmp.filePath("conv.igd");
    TFakeVoiceCodec codec;
    // 1060 bytes are three blocks of 320 and a rest of 100. Each block becomes one 38-byte voice
    // frame and the rest is left out, hence the 114 bytes expected below.
    QByteArray pcm(320 * 3 + 100, '\0');
    pcm[320] = 0x22; // first sample of frame 1, little-endian
    // The last frame does not parse. Finding it counted as dropped after the conversion shows that
    // the action part was copied and not rebuilt from its readable frames.
    const QByteArray acts = sample_Actions() + be32(5) + hex("0500000000");
    const QByteArray old = unit(3, pcm, TAG_PCM, 42, acts);
    ASSERT_TRUE(TTenroRecdUtils::traOldToNew2(TTenroRecdUtils::crt_CompsMsgData(old), &codec, &target));
    TTenroRecdUnit rd;
    ASSERT_TRUE(TTenroRecdUtils::load_RecdFile(target.path, rd));
    EXPECT_EQ(rd.chetype, 3); // the game kind stays
    EXPECT_EQ(rd.sdtype, 3);
    EXPECT_EQ(rd.sound.size(), 3 * 38);
    EXPECT_EQ(quint8(rd.sound[38]), 0x22);
    EXPECT_EQ(rd.tmval, 42);
    EXPECT_EQ(rd.frames.size(), 4);
    EXPECT_EQ(rd.dropped, 1); // the action part is carried over as it was

    // Voice frames or GSM are not samples: no second coding.
    const QByteArray ilbc = unit(1, voice(76), TAG_ILBC, 1, {});
    EXPECT_FALSE(TTenroRecdUtils::traOldToNew2(TTenroRecdUtils::crt_CompsMsgData(ilbc), &codec, &target));
    // Without a codec there is nothing to code the samples with, so the conversion fails.
    EXPECT_FALSE(TTenroRecdUtils::traOldToNew2(TTenroRecdUtils::crt_CompsMsgData(old), nullptr, &target));
}
