import QtQuick
import ZmKit
import App

// The open-source notices over the window; its back button returns to what was below.
ZelmorLicenseViewer {
    objectName: "page-licenses"
    property string argument: ""
    applicationName: "Zelmor Tarvo"
    onCloseRequested: Shell.pages.pop()
}
