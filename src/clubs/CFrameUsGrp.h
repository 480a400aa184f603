#pragma once
#include "IKZGrpTreeView.h"
#include "IKZGrpWnds.h"

#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class QTextBrowser;
class TKZImgGdiBitBtn;
class TKZUserGroup;
class IKZGrpFrameHost;

// What the club menu shows for a club role.
struct TGrpMenuShow
{
    bool set = false, mny = true, cnt = true, ext = true;
    static TGrpMenuShow by_Role(int32_t role);
};

// What the member menu shows for one member (see set_PopMenu_GpUsOpe).
struct TGrpUsMenuShow
{
    bool playapply = false, usinfo = false, shuspos = false, addfd = false, addps = false, sdmsg = false,
         trsmny = false, treeope = false, leave = false;
    // The one game entry that can be used: the client's game kind; -1 none.
    int32_t apply_chstype = -1;
};

// The club page of the hall: the club's caption and logo, the club menu, the tree of units and
// members drawn from the club model, and the member menu. The club chat shows in the hall's
// club pane; this frame formats and sends it. The frame keeps no member records: tree rows hold
// user ids and unit ids and find their records in the model when used.
class TFrameUsGrp : public QWidget, public IKZGrpFrame, public IKZGrpTreeView
{
    Q_OBJECT
public:
    static constexpr int32_t GRP_CHAT_ROOM = -2;
    static constexpr int32_t DGTP_GRPSET = 41, DGTP_GRPMNY = 42, DGTP_GRPCNT = 43;
    // Roles of the tree items' data.
    static constexpr int ROLE_USID = Qt::UserRole + 1, ROLE_UNITID = Qt::UserRole + 2;
    // A unit row's game-kind picture (an index of the tree pictures; -1 none).
    static constexpr int ROLE_KINDPIC = Qt::UserRole + 3;
    // A row's own picture (an index of the tree pictures); the row shows it when drawn.
    static constexpr int ROLE_PIC = Qt::UserRole + 4;
    // A row's frame colour (a TKZColor; alpha 0 none): member rows are framed in a shade darker
    // than the tree, unit rows in the tree's own colour.
    static constexpr int ROLE_BORDER = Qt::UserRole + 5;

    TFrameUsGrp(QWidget *parent, IKZGrpFrameHost *host);
    ~TFrameUsGrp() override;

    // ---- IKZGrpFrame
    void qxgrp_RecGpSfInfo(int32_t gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                           const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist) override;
    void reUpdate_GrpTitleDscShow() override;
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgm) override;

    // ---- IKZGrpTreeView
    void grpTree_Repaint() override;
    TKZColor grpTree_Color() const override;
    TKZColor grpTree_UsRowColor() const override;

    void reSet_GrpMenuShow();
    void set_PopMenu_GpUsOpe();
    // The member menu as it would be set up for a member; pure of widgets.
    TGrpUsMenuShow get_UsMenuShow() const;
    void Show_UsWebOpeMenu(const QString &usid);
    void Show_UsScmDgmDlg(const QString &dgmid);
    void add_WebShowMsg(const QString &html);
    // The web font setting again, on the chat pane.
    void reset_WebFont();
    void qxgrp_Web_SendChatInfo(const QString &text);
    void qxgrp_toLeaveOff();
    void do_RepaintTree();
    // Selects the member row of a user id as a mouse press would (tests and the chat pane).
    bool sel_TreeUser(const QString &usid);

    bool TreeVw_Sel = true;
    QString Sel_UsID, Sel_UsNick;

    QWidget *Panel_UsGrp_Mng = nullptr;
    QLabel *Image_SfGrp = nullptr, *Label_GpShowCap = nullptr;
    TKZImgGdiBitBtn *SBtn_GpSet = nullptr;
    QTreeWidget *TrVw_UsGrpList = nullptr;
    QWidget *Panel_UsGrp_MsgBase = nullptr;
    QTextBrowser *WBSw_GrpChatInfo = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QMenu *PMenu_Gp = nullptr, *PopMenu_User = nullptr, *MenuUs_PlayApply = nullptr;
    QAction *GpMenu_Set = nullptr, *N1 = nullptr, *GpMenu_Mny = nullptr, *N2 = nullptr, *GpMenu_Cnt = nullptr,
            *N3 = nullptr, *GpMenu_Ext = nullptr;
    QAction *MenuUs_PlayApplyAct = nullptr, *MenuUs_AplyGO = nullptr, *MenuUs_AplyCCHS = nullptr,
            *MenuUs_AplyICHS = nullptr, *MenuUs_AplyPD = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_ShUsPos = nullptr,
            *MnItem_Split_1 = nullptr, *MenuUs_UsAddFd = nullptr, *MenuUs_UsSetPris = nullptr,
            *MnItem_Split_2 = nullptr, *MenuUs_SdMsg = nullptr, *MnItem_Split_3 = nullptr, *MenuUs_TrsMoney = nullptr,
            *MnItem_Split_4 = nullptr, *MenuUs_AllExPandTree = nullptr, *MenuUs_AllCollpseTree = nullptr,
            *MnItem_Split_5 = nullptr, *Menu_LeaveSelf = nullptr;

    void SBtn_GpSetClick();
    void MenuUs_AllExPandTreeClick();
    void MenuUs_AllCollpseTreeClick();
    void TrVw_UsGrpListDblClick(QTreeWidgetItem *item);
    void Edit_ChatKeyPress();

protected:
    void contextMenu_Tree(const QPoint &pos);
    // A left press on a unit of the tree opens or closes it.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    IKZGrpFrameHost *m_Host;
    TKZUserGroup *model() const;
    void itemPressed(QTreeWidgetItem *item);
    void setAllExpanded(bool on);
};
