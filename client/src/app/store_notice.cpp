// SPDX-License-Identifier: MIT
#include "store_notice.h"

namespace StoreNotice {

// Picks the start message by precedence: lost values win even when the store is also unwritable,
// which then only changes the details. With neither, the default result has kind none and empty
// texts.
AtStart atStart(bool signedIn, bool unwritable, bool valuesLost)
{
    if (valuesLost)
        return {AtStart::Kind::valuesLost, qtTrId("signed_Out_Settings_Lost"),
                unwritable ? qtTrId("signed_Out_Settings_Lost_Details") : qtTrId("signed_Out_Settings_Reset_Details")};
    if (!unwritable)
        return {};
    return {AtStart::Kind::unwritable, qtTrId("sign_In_Not_Kept"),
            signedIn ? qtTrId("sign_In_Not_Kept_Details") : qtTrId("sign_In_Not_Kept_Signed_Out_Details")};
}

} // namespace StoreNotice
