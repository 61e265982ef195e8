import QtQuick
import ZmKit
import App

// A thin line between groups of rows.
Item {
    implicitHeight: 17
    Rectangle {
        y: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
}
