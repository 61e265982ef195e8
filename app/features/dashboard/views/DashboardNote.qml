import QtQuick
import ZmKit
import App

// The dashboard's quiet note: monospace, 12 pixels, secondary colour.
ZmLabel {
    objectName: "dashboard.note"
    textStyle: Zm.theme.mono(12, Zm.theme.textSecondary, 1.3)
    wrapMode: Text.Wrap
}
