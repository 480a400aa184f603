/*
 * Holds the class controls of a school room that do not depend on its game. The instance part
 * builds the settings menu and the absence clock on the owner widget: picks go out through
 * callbacks, and the checks change only when the room calls the setters. The clock runs from
 * start_CountDown through one-second ticks until stop_CountDown hides it. The static part keeps no
 * state of its own: it orders and fills the user list, settles the own hand and the row pictures,
 * and decides which user-menu items are offered, all from what the caller passes in.
 */
#include "CSclClassCtrl.h"

#include "CKZTimeShow.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QAction>
#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QIcon>
#include <QWidget>

TSclClassCtrl::TSclClassCtrl(QWidget *owner, bool teacher) : QObject(owner)
{
    PMnu_SclSet = new QMenu(owner);
    PMnu_SclSet->setObjectName(QStringLiteral("PMnu_SclSet"));
    QMenu *cap = PMnu_SclSet->addMenu(tenroText("MENU_SDRC_CAP"));
    Menu_SdRcCap = cap->menuAction();
    Menu_SdRc_UDP = cap->addAction(tenroText("MENU_SDRC_UDP"));
    Menu_SdRc_TCP = cap->addAction(tenroText("MENU_SDRC_TCP"));
    Menu_SdRc_UDP->setObjectName(QStringLiteral("Menu_SdRc_UDP"));
    Menu_SdRc_TCP->setObjectName(QStringLiteral("Menu_SdRc_TCP"));
    for (QAction *a : {Menu_SdRc_UDP, Menu_SdRc_TCP})
        a->setCheckable(true);
    // A pick only asks: the room sets the check pictures once it has changed (or not).
    connect(Menu_SdRc_UDP, &QAction::triggered, this, [this] {
        if (on_RecvMode)
            on_RecvMode(true);
    });
    connect(Menu_SdRc_TCP, &QAction::triggered, this, [this] {
        if (on_RecvMode)
            on_RecvMode(false);
    });
    // Without teacher the four permission actions stay null, which set_PmChecks relies on.
    if (teacher) {
        PMnu_SclSet->addSeparator();
        Menu_Set_PDgm = PMnu_SclSet->addAction(tenroText("SCM_PMS_DGM"));
        Menu_Set_FDgm = PMnu_SclSet->addAction(tenroText("SCM_FBT_DGM"));
        PMnu_SclSet->addSeparator();
        Menu_Set_PHnd = PMnu_SclSet->addAction(tenroText("SCM_PMS_HND"));
        Menu_Set_FHnd = PMnu_SclSet->addAction(tenroText("SCM_FBT_HND"));
        // The callback is passed as a pointer to member and read only when the item is picked, so
        // the room may assign on_PmDgm and on_PmHnd after construction.
        const auto pick = [this](QAction *a, std::function<void(bool)> TSclClassCtrl::*cb, bool on) {
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, cb, on] {
                if (this->*cb)
                    (this->*cb)(on);
            });
        };
        pick(Menu_Set_PDgm, &TSclClassCtrl::on_PmDgm, true);
        pick(Menu_Set_FDgm, &TSclClassCtrl::on_PmDgm, false);
        pick(Menu_Set_PHnd, &TSclClassCtrl::on_PmHnd, true);
        pick(Menu_Set_FHnd, &TSclClassCtrl::on_PmHnd, false);
    }
    set_RecvChecks(true);

    STmS_OwDisNet = new QLabel(owner);
    STmS_OwDisNet->setObjectName(QStringLiteral("STmS_OwDisNet"));
    STmS_OwDisNet->setStyleSheet(QStringLiteral("color: #9f0000"));
    QFont f = STmS_OwDisNet->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    f.setBold(true);
    STmS_OwDisNet->setFont(f);
    STmS_OwDisNet->hide();
    Timer_OwDsNet = new QTimer(this);
    Timer_OwDsNet->setInterval(1000);
    connect(Timer_OwDsNet, &QTimer::timeout, this, [this] { Timer_OwDsNetTimer(); });
}

TSclClassCtrl::~TSclClassCtrl() = default;

void TSclClassCtrl::set_RecvChecks(bool udp)
{
    Menu_SdRc_UDP->setChecked(udp);
    Menu_SdRc_TCP->setChecked(!udp);
}

void TSclClassCtrl::set_PmChecks(bool pmdgm, bool pmhnd)
{
    // The four permission items are made together, so one null test stands for them all.
    if (!Menu_Set_PDgm)
        return;
    Menu_Set_PDgm->setChecked(pmdgm);
    Menu_Set_FDgm->setChecked(!pmdgm);
    Menu_Set_PHnd->setChecked(pmhnd);
    Menu_Set_FHnd->setChecked(!pmhnd);
}

void TSclClassCtrl::popup_SetMenu(QWidget *btn, bool playing)
{
    Menu_SdRcCap->setEnabled(playing);
    if (btn)
        PMnu_SclSet->popup(btn->mapToGlobal(QPoint(btn->width(), 6)));
}

// ---- the teacher's absence

void TSclClassCtrl::place_Clock(QWidget *line)
{
    QWidget *room = qobject_cast<QWidget *>(parent());
    if (!room || !line)
        return;
    // Nested layouts are children in the room's object tree and are found too. indexOf sees only
    // what a layout holds directly, so the match is the innermost box around the line.
    for (QBoxLayout *l : room->findChildren<QBoxLayout *>()) {
        const int at = l->indexOf(line);
        if (at < 0)
            continue;
        // a row of its own: the line beside it may be as wide as the column
        if (auto *outer = qobject_cast<QBoxLayout *>(l->parent()); outer && l->direction() == QBoxLayout::LeftToRight) {
            // The line sits in a horizontal row inside another box: the clock goes into that outer
            // box, just after the whole row.
            outer->insertWidget(outer->indexOf(l) + 1, STmS_OwDisNet);
        } else {
            l->insertWidget(at + 1, STmS_OwDisNet);
        }
        return;
    }
}

void TSclClassCtrl::show_Clock()
{
    // minutes and seconds, as the count-downs of the clock displays show them
    STmS_OwDisNet->setText(TKZTimeShow::get_TmText(std::max<int32_t>(0, OwDs_Left), 2));
}

// A negative time counts as 0. Starting again while the clock runs replaces the time left and
// begins a fresh second, since QTimer::start restarts a running timer.
void TSclClassCtrl::start_CountDown(int32_t seconds)
{
    OwDs_Left = std::max<int32_t>(0, seconds);
    show_Clock();
    STmS_OwDisNet->show();
    STmS_OwDisNet->raise();
    Timer_OwDsNet->start();
}

void TSclClassCtrl::stop_CountDown()
{
    Timer_OwDsNet->stop();
    OwDs_Left = 0;
    STmS_OwDisNet->hide();
}

bool TSclClassCtrl::count_DownShown() const
{
    // isHidden tells whether the label itself was hidden, so a running clock counts as shown even
    // while the room's window is not on the screen.
    return !STmS_OwDisNet->isHidden();
}

// The tick that brings the count to 0 still shows it, and the next one stops the timer: started
// with 2, the clock shows 2, 1, 0 and the third tick stops it.
void TSclClassCtrl::Timer_OwDsNetTimer()
{
    // Reaching 0 ends nothing: the server says whether the teacher came back or not.
    if (OwDs_Left <= 0) {
        Timer_OwDsNet->stop();
        return;
    }
    --OwDs_Left;
    show_Clock();
}

// ---- the user list

bool TSclClassCtrl::less_User(const TOrder &o, const TTenroUserInfo &a, const TTenroUserInfo &b)
{
    // Each rule decides only when exactly one of the two has the property.
    const auto first = [](bool pa, bool pb) { return pa != pb ? (pa ? -1 : 1) : 0; };
    // r is -1 when a goes first, 1 when b does and 0 while undecided; a later rule is tried only
    // at 0.
    int r = 0;
    if (o.working && !o.owner.isEmpty())
        r = first(a.user_id == o.owner, b.user_id == o.owner);
    if (!r && !o.me.isEmpty())
        r = first(a.user_id == o.me, b.user_id == o.me);
    // When the teacher holds the microphone this rule is skipped, as the first one has already
    // placed him.
    if (!r && o.sound && o.working && !o.mic.isEmpty() && o.mic != o.owner)
        r = first(a.user_id == o.mic, b.user_id == o.mic);
    if (!r && o.hand)
        r = first(o.hand(a), o.hand(b));
    if (r)
        return r < 0;
    // Without the callback for the column both values stay 0, so the two users count as equal.
    int64_t va = 0, vb = 0;
    switch (o.comp) {
    case 1:
        if (o.score)
            va = o.score(a), vb = o.score(b);
        break;
    case 2:
    case 3:
        if (o.count)
            va = o.count(a, o.comp), vb = o.count(b, o.comp);
        break;
    // The own organisation goes first whatever asc says; two users both in it or both outside it
    // are equal, and an ownorg of 0 turns the rule off.
    default: return o.ownorg != 0 && a.user_orgid == o.ownorg && b.user_orgid != o.ownorg;
    }
    // Both directions compare strictly, so equal values put neither user first, as a sort needs.
    // Scores 30 and 10 with asc false put 30 first.
    return o.asc ? va < vb : va > vb;
}

void TSclClassCtrl::add_Users(QWidget *list, const QStringList &uslist, const QStringList &hands, QSet<QString> &up,
                              const std::function<TTenroUserInfo *(const QString &)> &hall,
                              const std::function<void(const TTenroUserInfo &)> &add)
{
    // Painting is held back while rows are added, so the list is redrawn once at the end and not
    // for each user.
    if (list)
        list->setUpdatesEnabled(false);
    for (const QString &id : uslist) {
        const TTenroUserInfo *u = hall ? hall(id) : nullptr;
        if (!u)
            continue;
        // The hand is settled before add runs, so a row built there can already read it from up.
        // Ids the hall does not know were skipped above and leave up unchanged.
        if (hands.contains(id))
            up.insert(id);
        else
            up.remove(id);
        add(*u);
    }
    if (list)
        list->setUpdatesEnabled(true);
}

bool TSclClassCtrl::set_OwnHand(QPushButton *btn, bool permitted, bool &hand, bool up)
{
    if (!permitted) {
        btn->setChecked(false);
        btn->setEnabled(false);
        return false;
    }
    if (hand == up) {
        // A checkable button flips by itself on a click, so it is set back to the flag even when
        // nothing has changed.
        btn->setChecked(hand);
        return false;
    }
    hand = up;
    btn->setChecked(up);
    return true;
}

int32_t TSclClassCtrl::role_Icon(const QString &usid, bool hand, const QString &owner, const QString &mic,
                                 bool showteacher)
{
    // Tested first, because an empty id would otherwise equal an empty owner or mic.
    if (usid.isEmpty())
        return ICON_NONE;
    // The teacher is settled before the microphone: a teacher who holds it gets his own picture,
    // or none where showteacher is false, but not the microphone.
    if (usid == owner)
        return showteacher ? ICON_TEACHER : ICON_NONE;
    if (usid == mic)
        return ICON_MIC;
    return hand ? ICON_HAND : ICON_NONE;
}

void TSclClassCtrl::set_RowRole(QTreeWidgetItem *item, int32_t icon, const QIcon &pic)
{
    // The number is stored beside the picture because a QIcon cannot be turned back into it.
    item->setData(0, Qt::UserRole + 7, icon);
    item->setIcon(0, icon >= 0 ? pic : QIcon());
}

int32_t TSclClassCtrl::row_Role(const QTreeWidgetItem *item)
{
    // No item gives -2, distinct from ICON_NONE. A row whose role was never set reads 0, which is
    // none of the ICON values.
    return item ? item->data(0, Qt::UserRole + 7).toInt() : -2;
}

// ---- the user menu

TSclClassCtrl::TUserMenu TSclClassCtrl::user_Menu(bool teacher, const TTenroUserInfo *target, const TTenroUserInfo *me,
                                                  bool isfriend, bool blocked, bool sound, bool fromlist,
                                                  bool invitable)
{
    // Every item starts as not offered; the branches below only switch items on, and a missing
    // target leaves the menu empty.
    TUserMenu m;
    if (!target || target->user_id.isEmpty())
        return m;
    // With me unknown the target counts as somebody else.
    const bool other = !me || target->user_id != me->user_id;
    const bool memng = me && me->ustype_CanMnyQXCntRm();
    // The moderator's submenu is a platform manager's alone.
    const bool mngft = me && me->ustype_IsNormMng();
    if (teacher) {
        m.selmic = sound && target->us_isScl_PHand && fromlist && other;
        if (memng) {
            if (other) {
                m.sdmsg = m.usinfo = true;
                m.mngft = mngft;
                m.addfd = m.setpris = !isfriend;
            }
            // A manager in the teacher's place leaves here, so the tick-off, message-ban and money
            // items are not offered to him.
            return m;
        }
        m.usinfo = true;
        if (!other)
            return m;
        // These do not depend on the blocked list; only messages and the friend items below do.
        m.tickoff = m.forbidmsg = m.permitmsg = m.trsmoney = true;
        if (!blocked) {
            m.sdmsg = true;
            m.addfd = m.setpris = !isfriend;
        }
        return m;
    }
    // Outside the teacher's room a managing target is offered a message and nothing more, whoever
    // asks; this comes before the asker's own rights are looked at.
    if (target->ustype_CanMnyQXCntRm()) {
        m.sdmsg = true;
        return m;
    }
    if (memng) {
        if (other) {
            m.usinfo = m.sdmsg = true;
            m.mngft = mngft;
            m.addfd = m.setpris = !isfriend;
        }
        return m;
    }
    m.usinfo = true;
    if (!other)
        return m;
    m.trsmoney = true;
    // For an ordinary user a blocked target keeps just the information and money items.
    if (blocked)
        return m;
    m.sdmsg = true;
    m.addfd = m.setpris = !isfriend;
    m.playapply = invitable;
    return m;
}
