#pragma once

#include "CTENROSEROBJ.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class IVoiceCodec;
class IRecdGoBoard;
class IRecdXQBoard;
class IRecdSaveTarget;
class TACMWaveOut;

// A recording that cannot be read: damaged or truncated compressed data, or a stream that
// inflates past the bound its reader allows.
class ERecdDamaged : public std::runtime_error
{
public:
    explicit ERecdDamaged(const std::string &what) : std::runtime_error(what) { }
};

// Items of the initial-state actions.
struct TRecdGoStone
{
    qint32 stcol = 0; // 1 black, 2 white
    qint32 posx = 0;
    qint32 posy = 0;
};

struct TRecdGoMark
{
    QChar mkchr;
    qint32 posx = 0;
    qint32 posy = 0;
};

// A Chinese-chess or chess piece placed in set-up.
struct TRecdPiece
{
    qint32 posx = 0;
    qint32 posy = 0;
    qint32 stcol = 0;
    qint32 sttype = 0;
};

struct TRecdMark
{
    QString admk;
    qint32 posx = 0;
    qint32 posy = 0;
};

// A Chinese-chess move, or a chess move with its promotion value (bgchg).
struct TRecdMove
{
    qint32 srcx = 0;
    qint32 srcy = 0;
    qint32 dstx = 0;
    qint32 dsty = 0;
    qint32 bgchg = 0;
};

// The fields of one checked, uncompressed lesson record unit.
struct TTenroRecdUnit
{
    int chetype = -1;         // 1 Go, 2 Chinese chess, 3 chess
    int sdtype = -1;          // 1 GSM 6.10, 2 PCM, 3 voice frames of 38 bytes
    QByteArray sound;         // as stored, not converted
    qint32 tmval = 0;         // length in whole seconds
    QList<QByteArray> frames; // the action frames that parse, in file order
    int dropped = 0;          // whole frames that did not parse

    QByteArray get_ActionBytes() const;
};

// Every operation on lesson recordings: the unit (header, sound, action frames, zlib), its files
// and the action records. No instance is ever made.
class TTenroRecdUtils
{
public:
    TTenroRecdUtils() = delete;

    enum : int { RECD_GO = 1, RECD_CCHESS = 2, RECD_ICHESS = 3 };
    enum : int { SDTYPE_GSM = 1, SDTYPE_PCM = 2, SDTYPE_ILBC = 3 };
    // What the lesson players of every game show for a recording they cannot play (no actions, or
    // no sound output for it): a plain text, not one of the language dictionary.
    static QString rec_DataError() { return QStringLiteral("rec data error"); }
    // The time under a dragged thumb as the lesson players show it: "00:00:00" for the start.
    // Their clock and length labels show the clock text itself, "0" for none.
    static QString rec_ClockText(qint32 seconds);
    // Largest uncompressed unit a reader accepts (and largest file it reads): hours of PCM voice.
    static constexpr qsizetype MAX_UnitBytes = qsizetype(128) * 1024 * 1024;
    // Largest PCM that decoding voice frames may produce.
    static constexpr qsizetype MAX_PcmBytes = qsizetype(256) * 1024 * 1024;
    // Most action frames read from one unit; a real lesson has a few thousand.
    static constexpr int MAX_Frames = 200000;
    // Longest action frame: decoding a frame costs several times its size, and no record text
    // of a lesson comes near it.
    static constexpr qint32 MAX_FrameBytes = 8 * 1024 * 1024;
    static constexpr qsizetype GSM_BytesPerSec = 1625;
    static constexpr qsizetype PCM_FrameBytes = 320;

    // --- building ---
    // Builds and compresses a unit with voice frames as its sound; empty for a kind other than
    // 1-3 or a sound length outside the buffer given.
    static QByteArray crt_HanvoRecData(int chetype, const QByteArray &soundbts, const QByteArray &msgbts, qint32 tmval,
                                       qint32 sdbtsize);
    static QByteArray crt_TENROMsgUnit(const QByteArray &msg1, const QByteArray &msg2, qsizetype msg2size);
    static QByteArray crt_TENROMsgUnit(const QByteArray &msg1, const QByteArray &msg2);
    // The zlib stream of the bytes at level 9.
    static QByteArray crt_CompsMsgData(const QByteArray &msgbts);
    // An uncompressed unit from its parts with any sound-type tag (1-3); empty for a bad kind or type.
    static QByteArray crt_RawUnit(int chetype, int sdtype, const QByteArray &sound, qint32 tmval,
                                  const QByteArray &msgbts);

    // --- reading ---
    // Inflates a whole zlib stream; throws ERecdDamaged when it does not inflate, ends early or
    // would grow past maxout bytes.
    static QByteArray crt_DeCompsMsgData(const QByteArray &msgbts, qsizetype maxout = MAX_UnitBytes);
    // The same into outbts, which is set only on success.
    static void crt_DeCompsMsgData2(const QByteArray &msgbts, QByteArray &outbts, qsizetype maxout = MAX_UnitBytes);

    // The game kind 1-3 of an uncompressed unit, or -1; sdtype gets the sound type or -1
    // (left alone for a unit of 12 bytes or fewer).
    static int checkDataType(const QByteArray &msgbts, int &sdtype);
    static int chkDataType_Snd(const QByteArray &msgbts, qsizetype stpos);
    static bool Is_SdType_Gsm(const QByteArray &msgbts, qsizetype stpos);
    static bool Is_SdType_ILBC(const QByteArray &msgbts, qsizetype stpos);
    static bool Is_SdType_ILBC_New(const QByteArray &msgbts, qsizetype stpos);
    static bool Is_SdType_Ok(int sdtype) { return sdtype >= SDTYPE_GSM && sdtype <= SDTYPE_ILBC; }

    // The sound bytes as stored; empty for an unknown type, no sound or a length past the end.
    static QByteArray get_SoundData(const QByteArray &vdbts, int sdtype);
    // The sound as playable GSM or PCM; voice frames are decoded with the decoder given (none
    // given, or more PCM than MAX_PcmBytes, leaves sdbts empty).
    static void set_SoundData2(const QByteArray &vdbts, int sdtype, QByteArray &sdbts, IVoiceCodec *decoder);
    // The time value, or -1 when the unit has none.
    static qint32 get_RecTmVal(const QByteArray &vdbts);
    // The action messages that parse, in file order; reading stops at a frame that runs past the end.
    static std::vector<std::unique_ptr<TTENRONETSERMessage>> get_MSGData(const QByteArray &vdbts);
    // Opens a player for a sound type: GSM 6.10 for type 1, PCM for types 2 and 3. False for no
    // player or an unknown type.
    static bool SdOpen_WiSTp(TACMWaveOut *playerobj, int sdtype);

    // A whole uncompressed unit, checked: kind, sound length, tag, time value and the framing of
    // every action. False with a reason and out untouched when anything is wrong.
    static bool read_RecdUnit(const QByteArray &unit, TTenroRecdUnit &out, QString *errtxt = nullptr);
    // Inflates and checks; wantkind (1-3) refuses a unit of another game, 0 takes any.
    static bool load_RecdData(const QByteArray &cmdata, TTenroRecdUnit &out, QString *errtxt = nullptr,
                              int wantkind = 0, qsizetype maxout = MAX_UnitBytes);
    static bool load_RecdFile(const QString &path, TTenroRecdUnit &out, QString *errtxt = nullptr, int wantkind = 0);
    // Writes through a temporary file renamed into place, creating the folder; refuses empty data.
    static bool save_RecdFile(const QString &path, const QByteArray &cmdata, QString *errtxt = nullptr);
    // "sgd", "cgd", "igd" by the unit's game kind, and the file dialog filter; empty for others.
    static QString get_RecdFileExt(int chetype);
    static QString get_RecdFileFilter(int chetype);
    // The folder recordings are saved in, below the root folder given (the user's data folder).
    static QString get_RecdFolder(const QString &progdir);

    // --- converting old units (maintenance) ---
    // Oldest layout (no tag, no time value) to a GSM unit with tag and time value.
    static bool traOldToNew(const QByteArray &cmdata, IRecdSaveTarget *target);
    // PCM unit to voice frames, coded with the encoder given.
    static bool traOldToNew2(const QByteArray &cmdata, IVoiceCodec *encoder, IRecdSaveTarget *target);

    // --- Go actions ---
    static QByteArray crtMsgBts_IniA(qint32 bdsize, const QList<TRecdGoStone> &strecd,
                                     const QList<TRecdGoMark> &mkrecd);
    static QByteArray crtMsgBts_IniB(const QString &sgfstring, qint32 stdidx);
    static QByteArray crtMsgBts_IniC(const QString &sgfstring, qint32 stdidx, const QList<TRecdGoStone> &strecd,
                                     const QList<TRecdGoMark> &mkrecd);
    static QByteArray crtMsgBts_IniD(qint32 bdsize, const QList<TRecdGoStone> &strecd,
                                     const QList<TRecdGoStone> &stdystlist, const QList<TRecdGoMark> &mkrecd,
                                     const QList<TRecdGoMark> &stdymklist);
    static QByteArray crtMsgBts_GoStone(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol);
    static QByteArray crtMsgBts_GoMark(qint32 tmmark, qint32 posx, qint32 posy, QChar mkchr);
    static QByteArray crtMsgBts_ClrMark(qint32 tmmark);
    static QByteArray crtMsgBts_GoBack(qint32 tmmark);
    static QByteArray crtMsgBts_GoBack5(qint32 tmmark);
    static QByteArray crtMsgBts_GoStart(qint32 tmmark);
    static QByteArray crtMsgBts_GoNext(qint32 tmmark);
    static QByteArray crtMsgBts_GoNext5(qint32 tmmark);
    static QByteArray crtMsgBts_GoJump(qint32 tmmark, qint32 stidx);
    static QByteArray crtMsgBts_ReSizeBd(qint32 tmmark, qint32 bdsz);
    static QByteArray crtMsgBts_LoadSGF(qint32 tmmark, const QString &sgfstr);
    static QByteArray crtMsgBts_GoBeginStudy(qint32 tmmark);
    static QByteArray crtMsgBts_GoEndStudy(qint32 tmmark);
    static QByteArray crtMsgBts_GoClrBoard(qint32 tmmark);
    static QByteArray crtMsgBts_ShowTxt(qint32 tmmark, const QString &msgtxt);
    static QByteArray crtMsgBts_GO_SmcDgm(qint32 tmmark, const QString &smid, const QString &smusid,
                                          const QString &smqpinfo, const QString &smadmkinfo, const QString &smnote,
                                          const QString &smusnick, const QString &smuslevstr);

    // Replays one Go action on a board: 1 when applied, 0 when the code is unknown or the body
    // has not the expected shape (then nothing at all is applied).
    static int do_ReplayGoAction(IRecdGoBoard &board, const TTENRONETSERMessage &msg);

    // --- Chinese-chess actions (codes 1000-1019) ---
    static QByteArray crtMB_CC_INI(qint32 rmmode, const QString &qpinfo, qint32 nowstpidx,
                                   const QList<TRecdPiece> &addstlist, const QList<TRecdMark> &admklist,
                                   const QList<TRecdMove> &stplaymvlist, const QList<TRecdMove> &ststdymvlist,
                                   const QList<TRecdMark> &stdymklist);
    static QByteArray crtMB_CC_CLRBOARD(qint32 tmmark);
    static QByteArray crtMB_CC_SETMDCBD(qint32 tmmark);
    static QByteArray crtMB_CC_ADDSTONE(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    static QByteArray crtMB_CC_ADDMARK(qint32 tmmark, qint32 posx, qint32 posy, const QString &admk);
    static QByteArray crtMB_CC_SETCBDPLAY(qint32 tmmark);
    static QByteArray crtMB_CC_SETNBDPLAY(qint32 tmmark);
    static QByteArray crtMB_CC_LOADQP(qint32 tmmark, const QString &qpstr);
    static QByteArray crtMB_CC_GONEXT(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_CC_GONEXT5(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_CC_GOEND(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_CC_GOBACK(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_CC_GOBACK5(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_CC_GOSTART(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_CC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    static QByteArray crtMB_CC_CLRMARK(qint32 tmmark);
    static QByteArray crtMB_CC_BGSTUDY(qint32 tmmark);
    static QByteArray crtMB_CC_OVSTUDY(qint32 tmmark);
    static QByteArray crtMB_CC_SHOWTXT(qint32 tmmark, const QString &msgtxt);
    static QByteArray crtMsgBts_CC_SmcDgm(qint32 tmmark, const QString &smid, const QString &smusid,
                                          const QString &smqpinfo, const QString &smadmkinfo, const QString &smnote,
                                          const QString &smusnick, const QString &smuslevstr);

    // Replays one Chinese-chess (chetype 2) or chess (3) action on a lecture board, like the Go replay.
    static int do_ReplayXQAction(IRecdXQBoard &board, int chetype, const TTENRONETSERMessage &msg);

    // --- chess actions (codes 2000-2019) ---
    static QByteArray crtMB_IC_INI(qint32 rmmode, const QString &qpinfo, qint32 nowstpidx,
                                   const QList<TRecdPiece> &addstlist, const QList<TRecdMark> &admklist,
                                   const QList<TRecdMove> &stplaymvlist, const QList<TRecdMove> &ststdymvlist,
                                   const QList<TRecdMark> &stdymklist);
    static QByteArray crtMB_IC_CLRBOARD(qint32 tmmark);
    static QByteArray crtMB_IC_SETMDCBD(qint32 tmmark);
    static QByteArray crtMB_IC_ADDSTONE(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype);
    static QByteArray crtMB_IC_ADDMARK(qint32 tmmark, qint32 posx, qint32 posy, const QString &admk);
    static QByteArray crtMB_IC_SETCBDPLAY(qint32 tmmark);
    static QByteArray crtMB_IC_SETNBDPLAY(qint32 tmmark);
    static QByteArray crtMB_IC_LOADQP(qint32 tmmark, const QString &qpstr);
    static QByteArray crtMB_IC_GONEXT(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_IC_GONEXT5(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_IC_GOEND(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_IC_GOBACK(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_IC_GOBACK5(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_IC_GOSTART(qint32 tmmark, qint32 nowstepidx);
    static QByteArray crtMB_IC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg);
    static QByteArray crtMB_IC_CLRMARK(qint32 tmmark);
    static QByteArray crtMB_IC_BGSTUDY(qint32 tmmark);
    static QByteArray crtMB_IC_OVSTUDY(qint32 tmmark);
    static QByteArray crtMB_IC_SHOWTXT(qint32 tmmark, const QString &msgtxt);
    static QByteArray crtMsgBts_IC_SmcDgm(qint32 tmmark, const QString &smid, const QString &smusid,
                                          const QString &smqpinfo, const QString &smadmkinfo, const QString &smnote,
                                          const QString &smusnick, const QString &smuslevstr);
};
