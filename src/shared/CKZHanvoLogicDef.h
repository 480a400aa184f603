#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// Codes shared by the whole client, the contest level scale and the routines that caption them.

// Game kinds.
constexpr int32_t CHSTP_GO = 0;
constexpr int32_t CHSTP_CCHS = 1;
constexpr int32_t CHSTP_ICHS = 2;
constexpr int32_t CHSTP_PD = 3;
constexpr int32_t CHSTP_WZQ = 4;

// Money kinds.
constexpr int32_t MNYTP_GOLD = 1;
constexpr int32_t MNYTP_SILVER = 2;
constexpr int32_t MNYTP_COPPER = 3;
constexpr int32_t MNYTP_DMD = 4;

// Rule sets, take-backs, colour asked for, request mode.
constexpr int32_t GMRULE_CHN = 1;
constexpr int32_t GMRULE_JPN = 2;
constexpr int32_t PERMREGT_YES = 1;
constexpr int32_t PERMREGT_NO = 2;
constexpr int32_t STONECOL_ANY = 0;
constexpr int32_t STONECOL_BLACK = 1;
constexpr int32_t STONECOL_WHITE = 2;
constexpr int32_t REQMOD_DLG = 1;

// Bet sides.
constexpr int32_t BETSIDE_NONE = 0;
constexpr int32_t BETSIDE_FST = 1;
constexpr int32_t BETSIDE_SCT = 2;
constexpr int32_t BETSIDE_EQF = 3;

// Answers of the room-entry rule.
constexpr int32_t RMIN_FREE = 0;
constexpr int32_t RMIN_REFUSED = 1;
constexpr int32_t RMIN_PWDFEE = 2;
constexpr int32_t RMIN_PWD = 3;

// Login account kind marks.
inline const QString LGAC_ALIAS = QStringLiteral("alias");
inline const QString LGAC_BRELK = QStringLiteral("brelk");

// Game types.
constexpr int32_t GMTP_CONT = 1;
constexpr int32_t GMTP_FDSP = 2;
constexpr int32_t GMTP_DBUSSCR = 3;
constexpr int32_t GMTP_DEFAULT = 10;
constexpr int32_t GMTP_SCRCT = 11;
constexpr int32_t GMTP_JSCT = 12;
constexpr int32_t GMTP_PS = 13;
constexpr int32_t GMTP_PSUNT = 14;
constexpr int32_t GMTP_JS = 15;
constexpr int32_t GMTP_JSUNT = 16;
constexpr int32_t GMTP_CSMGENRAL = 20;

// Contest levels 1..14.
constexpr int32_t CNTLEV_COUNT = 14;
constexpr int32_t CNTLEV_TOPSCORE = 999999999;

// Colours as 0xAARRGGBB; an alpha of 0 stands for the list's own default colour.
using TKZColor = uint32_t;
constexpr TKZColor CLR_DEFAULT = 0;
constexpr TKZColor kzRgb(uint32_t rgb)
{
    return 0xFF000000u | (rgb & 0xFFFFFFu);
}
constexpr TKZColor CLR_BLACK = kzRgb(0x000000);
constexpr TKZColor CLR_RED = kzRgb(0xFF0000);
constexpr TKZColor CLR_BLUE = kzRgb(0x0000FF);
constexpr TKZColor CLR_GREY = kzRgb(0x808080);
constexpr TKZColor CLR_MAROON = kzRgb(0x800000);
constexpr TKZColor CLR_PURPLE = kzRgb(0x800080);
constexpr TKZColor CLR_LVGREEN = kzRgb(0x006300);
constexpr TKZColor CLR_LVBROWN = kzRgb(0xA95901);

bool is_ChessType(int32_t value);
bool is_MnyKind(int32_t value);

int32_t get_ScrLevIdx(int32_t score, int32_t chstype);
QString get_LevCaption(int32_t level, int32_t chstype);
QString get_ScrLevCaption(int32_t score, int32_t chstype);
QString get_LevRangeCaption(int32_t level, int32_t chstype);
QStringList get_GoLevRangeCapList();
int32_t get_LevByCaption(int32_t chstype, const QString &caption);
QString get_ScrRangeCaption(int32_t low, int32_t high);

int32_t get_PsScrBand(int32_t score);
QString get_PsScrBandCap(int32_t score);
TKZColor get_PsScrBandColor(int32_t score);

QString get_MnyKindCaption(int32_t mnykind);
QString get_RwdMnyCaption(int32_t mnykind, const QString &amount);
bool is_SelfMnyEnough(int32_t mnykind, int32_t amount);
int32_t chk_MnyFeeVal(int32_t mnykind, int32_t amount, QString &message);
int32_t chk_CanInRoom(bool islock, bool iscsmmny, int32_t lmtgrp, bool msgflag, QString &message);

QString get_WinSideCaption(int32_t chstype, int32_t side);
QString get_ChessTypeCaption(int32_t chstype, bool isshort);
int32_t get_ChessTypeImgIdx(int32_t chstype);
int32_t get_ChessTypeIconIdx(int32_t chstype);
// Index of the game kind in the resource loader's menu icons; -1 for no kind.
int32_t get_ChessTypeMenuIconIdx(int32_t chstype);
QString get_AppTitle();
int32_t get_LotBuyAllowance();
int32_t get_RwdBoxAllowance(int32_t goscr, int32_t ccscr, int32_t icscr);

class TSQXQPListInfo;
void clr_GmListInfoList(std::vector<std::unique_ptr<TSQXQPListInfo>> *list);

// A decimal 64-bit number; false for anything else.
bool kz_ToInt64(const QString &text, int64_t &value);
// A decimal 32-bit number, 0 for anything else.
int32_t kz_ToInt32Or0(const QString &text);
