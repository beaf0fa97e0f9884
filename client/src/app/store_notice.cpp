// SPDX-License-Identifier: MIT
#include "store_notice.h"

namespace StoreNotice {

AtStart atStart(bool signedIn, bool unwritable, bool valuesLost)
{
    // Its text also says that the folder may be full or read-only.
    if (valuesLost)
        return {AtStart::Kind::valuesLost, {}, {}};
    if (!unwritable)
        return {};
    return {AtStart::Kind::unwritable, qtTrId("sign_In_Not_Kept"),
            signedIn ? qtTrId("sign_In_Not_Kept_Details") : qtTrId("sign_In_Not_Kept_Signed_Out_Details")};
}

} // namespace StoreNotice
