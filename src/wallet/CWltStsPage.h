/*
 * Declares one props place and the page that arranges eight of them; the page owns the id list and
 * the paging, each place its props and count, and both report clicks through callbacks.
 */
#pragma once
#include "CQXBetToolsDef.h"

#include <QList>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class TKZImgGdiBitBtn;
class TQXPropsTMnger;
class TTenroImage;

// One place of a shop page: picture, name, price or own count, a count edit and its buttons.
class TWltStsOnePnl : public QWidget
{
    Q_OBJECT
public:
    // The page computes its grid, paging buttons and minimum size from these.
    static constexpr int PNL_W = 96, PNL_H = 160;
    TWltStsOnePnl(const TQXPropsTMnger *props, QWidget *parent);

    TTenroImage *Img_Sts = nullptr;
    QLabel *Lbl_Nm = nullptr, *Lbl_SPc = nullptr;
    QLineEdit *Edt_Ct = nullptr;
    TKZImgGdiBitBtn *SBtn_Op = nullptr, *SBtn_DoUse = nullptr;
    // 0 means the place is empty.
    int32_t pts_id = 0;
    // Own count less what is in the recycle cart; used by the recycle type and never below 0.
    int32_t temp_ct = 0;
    int32_t stlst_type = PRPPNL_BUY;

    // May stay unset; a click then does nothing outside the place.
    std::function<void(int32_t id, int32_t count)> Fclick_Op;
    std::function<void(int32_t id)> Fclick_Use;

    void set_StsPnlType(int32_t type);
    void setFm_PtObj(int32_t id);
    void setSfOwn_Count_AfRcy(int32_t id, int32_t countInCart);
    void do_RcyOrBuySts();
    void do_UseSts();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void setEmpty();
    void showOwnCount();
    int32_t ownCount() const;
    // Not owned; may be null, and the place then stays empty.
    const TQXPropsTMnger *m_props;
};

// A page of eight props places with previous and next paging over an id list.
class TWltStsPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PAGE_SIZE = 8;
    TWltStsPage(const TQXPropsTMnger *props, int32_t panelType, QWidget *parent = nullptr);

    QList<TWltStsOnePnl *> stslist_fm;
    TKZImgGdiBitBtn *SBtn_Pres = nullptr, *SBtn_Next = nullptr;
    QList<int32_t> stslist_ids;
    // Index in stslist_ids of the first place's props.
    int32_t page_start = 0;

    std::function<void(int32_t id, int32_t count)> Fclick_Op;
    std::function<void(int32_t id)> Fclick_Use;

    void setFm_Ids(const QList<int32_t> &ids);
    void setFm_Ids(const TQXPropsCtList &pairs);
    void doPage_Next();
    void doPage_Pres();
    void setSfOwn_Count_AfRcy(int32_t id, int32_t countInCart);
    int32_t stlst_type() const { return m_type; }

private:
    // Refills the places and sets the paging buttons; start is clamped into the list.
    void showFrom(int32_t start);
    int32_t m_type;
};
