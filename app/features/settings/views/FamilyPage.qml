import QtQuick
import ZmKit
import App

// The maker's product family over the window; its back button returns to what was below.
ZelmorFamilyPage {
    objectName: "page-family"
    property string argument: ""
    currentAppId: "ZELMOR_TARVO"
    labels: Settings.about.family
    onCloseRequested: Shell.pages.pop()
}
