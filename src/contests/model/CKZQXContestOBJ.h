#pragma once
#include "CKZHanvoLogicDef.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// Contest types: 1..7 the platform's contests, 11..16 the club formats.
constexpr int32_t CNTTP_JSPS_ALL = 1;
constexpr int32_t CNTTP_JSGRP_ALL = 2;
constexpr int32_t CNTTP_PSSCR = 3;
constexpr int32_t CNTTP_PSJS = 4;
constexpr int32_t CNTTP_GRPSCR = 5;
constexpr int32_t CNTTP_GRPJS = 6;
constexpr int32_t CNTTP_DBUSSCR = 7;
constexpr int32_t CNTTP_CSM_PSFANQI = 11;
constexpr int32_t CNTTP_CSM_PSDBSDT = 12;
constexpr int32_t CNTTP_CSM_GRPDSDT = 13;
constexpr int32_t CNTTP_CSM_GRPPCHG = 14;
constexpr int32_t CNTTP_CSM_PSITRDT = 15;
constexpr int32_t CNTTP_CSM_PSPLG = 16;

// Stages of knockout and club contests.
constexpr int32_t CNTSTG_NOTOPEN = 1;
constexpr int32_t CNTSTG_REGIST = 2;
constexpr int32_t CNTSTG_PLAYING = 3;
constexpr int32_t CNTSTG_OVER = 99;

// Identifier kinds (part 0).
inline const QString CNTIDKD_JSALL = QStringLiteral("1");
inline const QString CNTIDKD_CNT = QStringLiteral("2");
inline const QString CNTIDKD_GAME = QStringLiteral("3");
inline const QString CNTID_SEP = QStringLiteral("~");

// Windows colour value 0x00BBGGRR as the program's colour.
constexpr TKZColor kzBgr(uint32_t bgr)
{
    return kzRgb(((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu));
}

// Free routines of the contest vocabulary: identifiers, types, levels, captions, fees.
namespace CKZQXContestOBJ {
// Parts of an identifier cut at "~" when there are more than three, else none.
QStringList get_SeqIdParts(const QString &seqid);
int32_t get_CntTypeByLevel(int32_t level);
QString get_CntTypeCaption(const QString &cnttype);
QString get_CntTypeShortCaption(const QString &cnttype);
QString get_CntLevelCaption(int32_t level);
TKZColor get_CntLevelColor(int32_t level);
QString get_CntLevelShowStr(int32_t level);
QString get_LevelLetter(int32_t n);
QString get_JSStageStr(int32_t stage);
void get_GmIdGroupLetter(const QString &gmid, QString &letter, QString &table);
int32_t get_UsLevelByScore(int32_t score, int32_t chstype);
int32_t get_JSLevelByScore(int32_t score);
int64_t get_CntFeeMny_PsScr(int32_t levidx, int32_t chstype, int32_t &mnykind);
bool chk_CntFeeMnyEnough(int32_t levidx, int32_t chstype, bool isshow, int64_t &fee, int32_t &mnykind);
int64_t get_CntFeeMny(int32_t grplevidx, int32_t chstype, int32_t &mnykind);
int32_t get_GrpScrLevelCode(int32_t grplevidx);
QStringList get_VtbOpeList_US(QVector<int32_t> &codes);
QStringList get_VtbOpeList_GRP(QVector<int32_t> &codes);
bool is_GrpLevelTpOk(int32_t level, int32_t untlevel);
int32_t get_GrpJSLevelIdx(int32_t level);
QString get_StdRstOpeStr(int32_t rule);
int32_t get_JSRoundCount(int32_t players);

// A decimal 32-bit number of an identifier part.
bool to_Int(const QString &text, int32_t &value);
} // namespace CKZQXContestOBJ
