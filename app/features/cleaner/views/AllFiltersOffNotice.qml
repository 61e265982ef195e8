import QtQuick
import ZmKit
import App

// Shown when the downloads filter hides every file of the category.
Item {
    id: root
    objectName: "cleaner.junk.allFiltersOff"
    property string text: ""
    property string actionText: ""
    signal showAll()
    implicitHeight: notice.implicitHeight + 48

    Column {
        id: notice
        anchors.centerIn: parent
        spacing: 10
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ZmGlyph.FilterX
            size: 32
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            textStyle: Zm.theme.bodySmall
        }
        TarvoButton {
            objectName: "cleaner.junk.allFiltersOff.showAll"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: "text"
            text: root.actionText
            onClicked: root.showAll()
        }
    }
}
