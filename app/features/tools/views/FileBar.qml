import QtQuick
import ZmKit
import App

// The bar above a file tool: the chosen file's name, path and size with a clear button,
// or the note that none is chosen; at the right end the button that chooses one.
Item {
    id: root
    property fileBarView bar
    property bool clearEnabled: true
    signal choose()
    signal cleared()

    implicitHeight: 56

    ZmLabel {
        visible: !root.bar.hasFile
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.bar.noFile
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textSecondary
    }
    ZmIcon {
        id: fileIcon
        visible: root.bar.hasFile
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.File
        size: 18
        color: Zm.theme.textSecondary
    }
    Column {
        visible: root.bar.hasFile
        anchors.left: fileIcon.right
        anchors.leftMargin: 10
        anchors.right: size.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZmLabel {
            objectName: "tools.file.name"
            width: parent.width
            text: root.bar.name
            textStyle: Zm.theme.bodyMedium
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            text: root.bar.path
            textStyle: Zm.theme.bodySmall
            font.family: ZmFonts.mono
            color: Zm.theme.textSecondary
            elide: Text.ElideMiddle
        }
    }
    ZmLabel {
        id: size
        anchors.right: clear.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.bar.hasFile && root.bar.size !== ""
        width: visible ? implicitWidth : 0
        text: root.bar.size
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
    }
    TarvoIconButton {
        id: clear
        objectName: "tools.file.clear"
        anchors.right: choose.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.bar.hasFile
        enabled: root.clearEnabled
        width: visible ? 28 : 0
        icon: ZmGlyph.X
        tooltip: root.bar.clearTip
        onClicked: root.cleared()
    }
    TarvoButton {
        id: choose
        objectName: "tools.file.choose"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.bar.chooseEnabled
        icon: ZmGlyph.File
        text: root.bar.chooseLabel
        onClicked: root.choose()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
}
