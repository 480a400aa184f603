#pragma once
#include "CQXPropsCtInfo.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Kinds of an id; props ids share the id space of the money kinds.
constexpr int32_t PRPKIND_NONE = 0;
constexpr int32_t PRPKIND_MNY = 1;
constexpr int32_t PRPKIND_BET = 2;
constexpr int32_t PRPKIND_LCK = 3;
constexpr int32_t PRPKIND_INF = 4;

// Info props with a fixed meaning.
constexpr int32_t PRPID_CHGFACE = 3001;
constexpr int32_t PRPID_CHGNICK = 3002;
constexpr int32_t PRPID_SCRCLR_FST = 3003; // 3003-3007: game kinds 0-4
constexpr int32_t PRPID_SCRCLR_LST = 3007;
constexpr int32_t PRPID_LEVUP_FST = 3010; // 3010-3014: game kinds 0-4
constexpr int32_t PRPID_LEVUP_LST = 3014;

// Panel types of the shop and own-props pages.
constexpr int32_t PRPPNL_BUY = 1;
constexpr int32_t PRPPNL_RCY = 2;
constexpr int32_t PRPPNL_DMD = 3;

// Ids, kinds and display texts of props and money.
namespace CQXBetToolsDef {
int32_t get_PropsKind(int32_t id);
bool is_BetProps(int32_t id);
bool is_MnyKindId(int32_t id);
bool is_NoTextId(int32_t id);
// Game kind of a score-clearing or level-up props; -1 for other ids.
int32_t get_ScrClrChsType(int32_t id);
int32_t get_LevUpChsType(int32_t id);
// Partner of a lock props; 0 when it has none.
int32_t get_LckPartnerId(int32_t id);

// The props name list (name=value lines, id in decimal = name) that get_PropsName reads.
void set_PropsNameList(const QStringList &names);
const QStringList &get_PropsNameList();
// Value of the first name=value line whose name is the key; empty when there is none.
QString get_ListValue(const QStringList &list, const QString &key);

QString get_PropsName(int32_t id);
QString get_PropsNameOrNone(int32_t id);
QString get_PropsCountStr(const QString &name, int32_t count, bool money);
QString get_PropsCountStrT(const QString &name, const QString &count, bool money);
QString get_PropsIdCountStr(int32_t id, int32_t count);
QString get_PropsCtListStr(const TQXPropsCtList *list);
QString get_PropsIdListStr(const QList<int32_t> *ids);
QString get_PropsLstStrByStr(const QString &text);
QString get_PropsErrStr(int32_t code);
QString get_ScrClrOkStr(int32_t id);
QString get_LevUpOkStr(int32_t id);

void clr_PropsCtList(TQXPropsCtList *list);
void copy_PropsCtList(const TQXPropsCtList *source, TQXPropsCtList *target);
} // namespace CQXBetToolsDef
