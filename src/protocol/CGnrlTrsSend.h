#pragma once

#include "CKZGnrlTrsBean.h"
#include "CTENRONETUtils.h"

#include <QList>
#include <QStringList>

// Request helpers of the general message classes (kind 0 on the main connection).

// Needs at least as many parameters as kinds; extra parameters are ignored.
inline void gnrl_SendAtLeast(int msgid, const QStringList &p, const QList<int> &kinds)
{
    if (p.size() < kinds.size())
        return;
    TTENRONETUtils::do_SendMsg(0, msgid, p.mid(0, kinds.size()), kinds);
}

// Needs exactly as many parameters as kinds.
inline void gnrl_SendExactly(int msgid, const QStringList &p, const QList<int> &kinds)
{
    if (p.size() != kinds.size())
        return;
    TTENRONETUtils::do_SendMsg(0, msgid, p, kinds);
}

// A body of one value: the first parameter.
inline void gnrl_SendOne(int msgid, const QStringList &p, int kind)
{
    if (p.isEmpty())
        return;
    TTENRONETUtils::do_SendMsg(0, msgid, p.first(), kind);
}

constexpr int VT_I = NET_VT_INTEGER;
constexpr int VT_S = NET_VT_STRING;
constexpr int VT_B = NET_VT_BOOLEAN;
