// School-room and voice relays: the teacher's board actions to the listeners' rooms, voice
// out over the main connection and in over UDP or TCP, stone sounds by the setting.
#include "CQXMForm.h"

void TQXMForm::doNt_Rec_SoundData(int, const QByteArray &)
{
}
void TQXMForm::play_GoSound(const QByteArray &)
{
}
bool TQXMForm::Is_HaveVoiceRm()
{
    return false;
}
void TQXMForm::update_RoomSoundAffect()
{
}
