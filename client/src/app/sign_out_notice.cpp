// SPDX-License-Identifier: MIT
#include "sign_out_notice.h"

namespace SignOutNotice {

// Turns a sign-out loss into a dialog and puts it on the window's result host each time the
// session reports one. Only storedSession gives the failure dialog with its image; any other loss
// gives the Info one.
ResultDialog dialogFor(Session::SignOutLoss loss)
{
    const bool sessionStays = loss == Session::SignOutLoss::storedSession;
    ResultDialog dialog = sessionStays
        ? ResultDialog::failure(QStringLiteral("content/images/oops.png"), qtTrId("sign_Out_Not_Kept"),
                                qtTrId("sign_Out_Not_Kept_Details"), 0)
        : ResultDialog::of(ResultDialog::Kind::Info, QString(), qtTrId("signed_Out_Settings_Lost"),
                           qtTrId("signed_Out_Settings_Lost_Details"), 0);
    // Read at leisure: it stays until it is closed.
    dialog.buttons = {qtTrId("Generic_ok")};
    dialog.dismissOnTapOutside = true;
    return dialog;
}

void attach(Session &session, QObject *owner)
{
    // The dialog is built anew at each signal, so its texts follow the translation installed at
    // that moment.
    QObject::connect(&session, &Session::signOutNotKept, owner,
                     [](Session::SignOutLoss loss) { ResultHost::instance()->show(dialogFor(loss)); });
}

} // namespace SignOutNotice
