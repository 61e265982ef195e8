import QtQuick
import ZmKit
import App

// One quiet line that describes the machine.
ZmLabel {
    objectName: "dashboard.host"
    leftPadding: 4
    rightPadding: 4
    text: Dashboard.hostLine
    textStyle: Zm.theme.mono(11, Zm.theme.textSecondary, 1.3)
    wrapMode: Text.Wrap
}
