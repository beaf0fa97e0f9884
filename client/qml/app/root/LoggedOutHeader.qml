// SPDX-License-Identifier: MIT
import QtQuick
import Tasklora.Shared
import Tasklora.Client

// The signed-out header row: the language selector at the end.
Item {
    id: row

    property AppBarModel model: null

    implicitHeight: selector.implicitHeight

    LanguageSelector {
        id: selector
        anchors.right: parent.right
        currentLocale: row.model ? row.model.localeCode : "en_US"
        onLanguageChosen: locale => row.model.chooseLanguage(locale)
    }
}
