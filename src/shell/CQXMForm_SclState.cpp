// School rooms opened with their whole state: a listener's room (1/1020-1/1025) and the
// teacher's own room when the teacher comes back (1/1026).
#include "CQXMForm.h"
#include "CTenroFrameInterface.h"
#include "IGoSchoolRelay.h"
#include "IRoomRegistry.h"

namespace qxmform_sclstate {

// The open room of that number when it has that frame type; a room of another type keeps the
// number and is left alone (null, found = true).
TTenroFrameInterface *open_Of(TQXMForm &form, int32_t roomid, int frmtp, bool &found)
{
    TTenroFrameInterface *f = form.get_RoomFrame(roomid);
    found = f != nullptr;
    return f && f->get_RoomType() == frmtp ? f : nullptr;
}

// The base frame keeps the voice; the state goes to rooms that take it.
void hand_State(TTenroFrameInterface *frm, const TGoSclRmState &st)
{
    frm->set_IsSound(st.issound);
    if (auto *ini = dynamic_cast<IGoSclRmIni *>(frm))
        ini->ini_SclRmState(st);
}

} // namespace qxmform_sclstate

void TQXMForm::dotrs_CrtStudyLookOnRM(const TGoSclRmState &st)
{
    bool found = false;
    TTenroFrameInterface *frm = qxmform_sclstate::open_Of(*this, st.roomid, FRMTP_CLASS_LKON, found);
    if (!frm && !found)
        frm = dotrs_CrtStudyLookOnRM(st.roomid);
    // No frame: the school look-on room cannot be made in this build, or the number is taken.
    if (frm)
        qxmform_sclstate::hand_State(frm, st);
}

void TQXMForm::dotrs_CrtSchoolRoom(const TGoSclRmState &st)
{
    bool found = false;
    TTenroFrameInterface *frm = qxmform_sclstate::open_Of(*this, st.roomid, FRMTP_CLASS, found);
    if (!frm && !found) {
        dotrs_CrtSchoolRoom(st.roomid, st.issound);
        frm = qxmform_sclstate::open_Of(*this, st.roomid, FRMTP_CLASS, found);
    }
    if (frm)
        qxmform_sclstate::hand_State(frm, st);
}
