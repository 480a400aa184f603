#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The profile values that the login frame sends after a first login, with the choice lists of
// areas and levels offered in its combo boxes.
class TKZQXUSRgsIf
{
public:
    // Counts above this in the registration dictionary are taken as this many.
    static constexpr int32_t MAX_CHOICES = 500;

    QString rs_usnick;
    QString rs_faceid = QStringLiteral("U10001");
    int32_t rs_sx = 1;
    int32_t rs_sx_m = 0;
    int32_t rs_sx_f = 0;
    int32_t rs_area_id = 100;
    int32_t rs_lv_go = 1, rs_lv_cc = 1, rs_lv_ic = 1, rs_lv_pd = 1, rs_lv_wzq = 1;
    QStringList lstss_area, lstss_go, lstss_cc, lstss_ic;
    QList<int32_t> lstid_area, lstid_go, lstid_cc, lstid_ic;
    QString lvntstr_go, lvntstr_cc, lvntstr_ic;

    // dict: the registration dictionary (name=value lines) or null. It is read once and emptied,
    // so the lists are built only once; an empty one counts as none.
    explicit TKZQXUSRgsIf(QStringList *dict = nullptr);

    // Stores the ids at the indexes chosen; an index outside its list keeps the id. Draughts
    // chooses from the chess levels, gomoku from the Go levels.
    void set_arlvids(int32_t area, int32_t go, int32_t cc, int32_t ic, int32_t pd, int32_t wzq);

private:
    void readChoices(const QStringList &dict, const QString &countKey, int32_t countDef, const QString &capStem,
                     const QString &idStem, int32_t idDef, QStringList &caps, QList<int32_t> &ids);
};
