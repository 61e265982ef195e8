import QtQuick
import ZmKit
import App

// The projects header: title, the summary and note of a listed result, the select button,
// and with folders set the idle threshold and the scan or stop button.
TabSummaryHeader {
    id: root
    property projectsTabView view
    key: "cleaner.projects"
    icon: ZmGlyph.Code
    title: root.view.title
    showSummary: root.view.showSummary
    summary: root.view.summary
    note: root.view.note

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
