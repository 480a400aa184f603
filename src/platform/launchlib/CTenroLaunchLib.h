#pragma once
#include "ILaunchLib.h"

// The launch library on Linux: single-instance objects are lock files in the user's runtime
// folder, in a subfolder named after a digest of the program folder, so that copies of the
// programs in other folders (and tests running side by side) never meet. A lock left by a
// process that died counts as free. Programs start detached from the program folder.
class TTenroLaunchLib : public ILaunchLib
{
public:
    // programFolder: the folder of the running programs; the single-instance objects made
    // without a folder argument belong to it.
    explicit TTenroLaunchLib(const QString &programFolder);

    QString Get_StExePmt_Hall() override;
    QString Get_StExePmt_PEXA() override;
    int32_t is_SExeBeRuning_Hall(const QString &folder, uint8_t flag) override;
    int32_t is_SExeBeRuning_OneGM(int32_t gameKind, const QString &folder, uint8_t flag) override;
    void doCrtMutxObj_Hall() override;
    void doDelMutxObj_Hall() override;
    void doCrtMutxObj_OChs(int32_t gameKind) override;
    void doDelMutxObj_OChs(int32_t gameKind) override;
    bool do_StartApp_UpGrade(const QString &folder) override;
    bool do_StartApp_OneGmPwd(const QString &folder, int32_t gameKind, const QString &userId, const QString &gameKey,
                              const QString &password, QString *ticketFile, QString *why) override;
    QString take_StartPassword(const QString &folder, const QString &ticket) override;
    int32_t do_EndApp_AllGm(const QString &folder) override;

    // The private runtime subfolder of a program folder (made with owner-only access).
    static QString runtimeFolder(const QString &folder);
    // The same when it is ours alone (no link, owned by us, closed to others); empty otherwise.
    static QString privateRuntimeFolder(const QString &folder);

    static constexpr int32_t GAME_KINDS = 5;

private:
    QString m_folder;
};
