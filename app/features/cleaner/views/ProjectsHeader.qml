import QtQuick
import ZmKit
import App

// The projects header: title, the summary and note of a listed result, the select button,
// and with folders set the idle threshold and the scan or stop button.
AppCard {
    id: root
    objectName: "cleaner.projects.header"
    property projectsTabView view
    readonly property var s: Zm.theme.surfaces
    height: 56

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - actions.width - 12
        spacing: 10
        clip: true
        ZmIcon { glyph: ZmGlyph.Code; size: 18; color: Zm.theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.title
            textStyle: Zm.theme.titleSmall
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        JunkMonoLine {
            objectName: "cleaner.projects.summary"
            visible: root.view.showSummary
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            tone: root.s.ink
            text: root.view.summary
        }
        ZmLabel {
            objectName: "cleaner.projects.headerNote"
            visible: root.view.showSummary
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.note
            textStyle: Zm.theme.bodySmall
            color: root.s.inkMuted
        }
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        TarvoButton {
            objectName: "cleaner.projects.selectAll"
            visible: root.view.showSummary
            anchors.verticalCenter: parent.verticalCenter
            kind: "text"
            text: root.view.selectLabel
            onClicked: Cleaner.projects.toggleSelectAll()
        }
        TarvoDropdown {
            objectName: "cleaner.projects.idle"
            visible: root.view.hasFolders
            anchors.verticalCenter: parent.verticalCenter
            items: root.view.idleChoices
            value: root.view.idleDays
            changeable: root.view.controlsEnabled
            onChosen: (value) => Cleaner.projects.chooseIdleDays(value)
        }
        TarvoButton {
            objectName: root.view.scanning ? "cleaner.projects.stop" : "cleaner.projects.scan"
            visible: root.view.hasFolders
            anchors.verticalCenter: parent.verticalCenter
            height: 34
            kind: "secondary"
            enabled: root.view.scanEnabled
            icon: root.view.scanning ? ZmGlyph.Square : ZmGlyph.RefreshCw
            text: root.view.scanLabel
            onClicked: Cleaner.projects.scanOrStop()
        }
    }
}
