import QtQuick
import QtQuick.Controls
import ZmKit

// The selected notice: header with id pill, paragraph count and copy button, then the
// selectable text.
Item {
    id: root
    objectName: "license-detail-pane"
    required property var viewer
    property string confirmation: ""

    Rectangle {
        id: header
        width: parent.width
        height: 66
        color: "transparent"
        Row {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Rectangle {
                width: 32; height: 32; radius: DesktopTokens.borderRadiusSm
                color: Qt.alpha(Zm.theme.primaryColor, 0.10)
                border.color: Qt.alpha(Zm.theme.primaryColor, 0.25)
                ZmIcon { anchors.centerIn: parent; glyph: ZmGlyph.Package; size: 16; color: Zm.theme.primaryColor }
            }
            Column {
                width: root.width - 24 - 32 - 12 - 12 - copy.width - 16
                spacing: 2
                ZmLabel { width: parent.width; text: root.viewer.selectedPackage; font.family: Qt.application.font.family; font.pixelSize: 16; font.weight: Font.DemiBold; color: Zm.theme.textPrimary; elide: Text.ElideRight }
                Row {
                    spacing: 8
                    Rectangle {
                        visible: root.viewer.selectedLicenseId !== ""
                        width: pill.implicitWidth + 16
                        height: pill.implicitHeight + 4
                        radius: 999
                        color: Qt.alpha(Zm.theme.primaryColor, 0.12)
                        ZmLabel { id: pill; anchors.centerIn: parent; text: root.viewer.selectedLicenseId; font.family: Qt.application.font.family; font.pixelSize: 11; font.weight: Font.DemiBold; font.letterSpacing: 0.3; color: Zm.theme.primaryColor }
                    }
                    ZmLabel { text: root.viewer.paragraphCountText; font.family: Qt.application.font.family; font.pixelSize: 11; color: Zm.theme.textSecondary }
                }
            }
            // A button to the keyboard and to screen readers too: Tab, Space, Return, press.
            HoverWidget {
                id: copy
                objectName: "license-copy"
                width: copyRow.implicitWidth + 24
                height: copyRow.implicitHeight + 14
                radius: DesktopTokens.borderRadiusSm
                anchors.verticalCenter: parent.verticalCenter
                accessibleName: "Copy"
                onTapped: {
                    root.confirmation = root.viewer.copySelected()
                    confirmationTimer.restart()
                }
                Rectangle {
                    anchors.fill: parent
                    radius: DesktopTokens.borderRadiusSm
                    color: copy.hovered ? Qt.alpha(Zm.theme.primaryColor, 0.08) : Zm.theme.baseColor
                    Behavior on color { ColorAnimation { duration: ZmMotion.duration(120); easing.type: Easing.OutCubic } }
                }
                Row {
                    id: copyRow
                    anchors.centerIn: parent
                    spacing: 6
                    ZmIcon { glyph: ZmGlyph.Copy; size: 14; color: copy.hovered ? Zm.theme.primaryColor : Zm.theme.textSecondary }
                    ZmLabel { text: "Copy"; Accessible.ignored: true; font.family: Qt.application.font.family; font.pixelSize: 12; font.weight: Font.DemiBold; color: copy.hovered ? Zm.theme.primaryColor : Zm.theme.textSecondary }
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Zm.theme.borderColor }
    }
    ListView {
        id: notice
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        topMargin: 16
        bottomMargin: 24
        model: root.viewer.selectedParagraphs
        ScrollBar.vertical: ZmScrollBar {}
        // Each paragraph is read as text, and can be selected.
        delegate: TextEdit {
            required property var modelData
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.text
            Accessible.readOnly: true
            Accessible.selectableText: true
            x: 24 + (modelData.indent > 0 ? 14 * modelData.indent : 0)
            width: notice.width - 48 - (modelData.indent > 0 ? 14 * modelData.indent : 0)
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: modelData.text + "\n"
            font.family: ZmFonts.mono
            font.pixelSize: 12
            font.weight: modelData.indent < 0 ? Font.DemiBold : Font.Normal
            horizontalAlignment: modelData.indent < 0 ? TextEdit.AlignHCenter : TextEdit.AlignLeft
            color: Zm.theme.textPrimary
        }
    }
    Rectangle {
        visible: root.confirmation !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: confirmText.implicitWidth + 24
        height: 32
        radius: DesktopTokens.borderRadiusSm
        color: Zm.theme.chromeColor
        ZmLabel { id: confirmText; anchors.centerIn: parent; text: root.confirmation; font.family: Qt.application.font.family; font.pixelSize: 12; color: Zm.theme.textPrimary }
    }
    Timer { id: confirmationTimer; interval: 2000; onTriggered: root.confirmation = "" }
}
