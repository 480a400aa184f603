#pragma once
#include <QString>

class TKZQXGameInfo;
class TKZQXContestInfo;

// A list view of contest games (the zone's or the hall's), as the contest manager drives it.
class IQXCntGmListView
{
public:
    virtual ~IQXCntGmListView() = default;
    virtual void begin_Update() = 0;
    virtual void end_Update() = 0;
    // Creates or rewrites the row that shows the game; the row carries the stored game.
    virtual void set_GmRow(TKZQXGameInfo *game) = 0;
    virtual void del_GmRow(const QString &gmid) = 0;
};

// A list view of club contests.
class IQXCntCsmListView
{
public:
    virtual ~IQXCntCsmListView() = default;
    virtual void begin_Update() = 0;
    virtual void end_Update() = 0;
    // Creates or rewrites the contest's row; the row carries the stored record.
    virtual void set_CntRow(TKZQXContestInfo *cnt) = 0;
    virtual void del_CntRow(const QString &cntid) = 0;
    // Sorts the rows by TKZQXCntLstVwRules::cmp_CsmRows.
    virtual void sort_Rows() = 0;
};
